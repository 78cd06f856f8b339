#pragma once
// Passwords the program would otherwise carry built in: the PC card utility password, the
// accepted offline-programming passwords and the factory passwords of the three access levels.
// They are settings with the shipped values as defaults, kept in their own file beside the
// settings file ("passwords.cfg"), so that the settings file keeps exactly its 33 lines. The
// program only reads that file; an installer may write it by hand:
//
//   card_utility_password=518846
//   offline_password=KV7351 1        (one line per accepted password: text, blank, level)
//   level1_password=9358
//   level2_password=8647
//   level3_password=518846
//
// A missing file or key keeps the default; a value that is not acceptable keeps the default
// too. offline_password lines, when any is valid, replace the whole default list. Lines starting
// with '#' are comments. None of these values is ever logged or shown.
#include <filesystem>
#include <string>
#include <vector>

namespace qx::core {

inline constexpr std::size_t kPasswordMaxChars = 10;       // what the logon prompt accepts
inline constexpr std::size_t kCardPasswordMaxChars = 8;    // the password field of a card request
inline constexpr std::size_t kLevelPasswordMaxDigits = 8;  // program 9905 passwords
inline constexpr std::size_t kOfflinePasswordMaxCount = 64;

struct OfflinePassword {
  std::string password;
  int level = 0;  // 1..3
  bool operator==(const OfflinePassword&) const = default;
};

// Factory passwords of program 9905, by access level.
struct LevelPasswordDefaults {
  std::string level1 = "9358";    // "System Administrator 1"
  std::string level2 = "8647";    // "System Administrator 2"
  std::string level3 = "518846";  // "Installer"
  bool operator==(const LevelPasswordDefaults&) const = default;
};

struct BuiltinPasswords {
  std::string card_utility_password = "518846";
  std::vector<OfflinePassword> offline_passwords = {
      {"KV7351", 1}, {"9473", 1}, {"8647", 2}, {"9358", 3}};
  LevelPasswordDefaults level_defaults;
  bool operator==(const BuiltinPasswords&) const = default;
};

std::filesystem::path builtinPasswordsFilePath();

BuiltinPasswords readBuiltinPasswords(const std::filesystem::path& path);

// The access level of a typed offline-programming password: exact, case-sensitive match; 0
// when none matches.
int offlineAccessLevel(const BuiltinPasswords& passwords, const std::string& typed);

}  // namespace qx::core
