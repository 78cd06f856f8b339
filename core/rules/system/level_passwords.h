#pragma once
// The three programming passwords of program 9905 as the Passwords page takes them: what makes
// a password acceptable, the page's texts, and the placeholders that stand in the tables when
// the system would not give its passwords.
#include <array>
#include <string>
#include <string_view>

#include "core/database/builtin_passwords.h"

namespace qx::core {

// Access levels 1 to 3 as the page names them.
inline constexpr std::array<const char*, 3> kLevelPasswordNames = {
    "System Administrator 1", "System Administrator 2", "Installer"};

// Stored instead of the passwords when the system refuses to give them; while all three
// tables hold them the page's edits are disabled.
inline constexpr std::array<const char*, 3> kLevelPasswordPlaceholders = {"8195", "7061", "5839"};

enum class LevelPasswordVerdict { Accepted, NotUnique, NotANumber };

// A password of zeros alone (one to eight) is always accepted; otherwise an empty one or one
// equal to another level's is not unique, and anything but digits without a leading zero is
// not a valid number.
LevelPasswordVerdict checkLevelPassword(std::string_view password, std::string_view other1,
                                        std::string_view other2);

// The message for a refused password of `level` (1 to 3).
std::string levelPasswordMessage(LevelPasswordVerdict verdict, int level);

// The factory password of `level` (1 to 3), from the settings.
const std::string& levelPasswordDefault(const LevelPasswordDefaults& defaults, int level);

}  // namespace qx::core
