#pragma once
// The soft keys of a display telephone (program 1705) as the Soft Keys page shows them: the
// label the telephone's screen gives each SoftKeyFunction value, and the values a key click
// gives from the page's Function and Bin.
#include <span>
#include <string>
#include <string_view>

#include "core/database/database.h"

namespace qx::core {

inline constexpr int kSoftKeyBinFirst = 1;
inline constexpr int kSoftKeyBinLast = 20;
inline constexpr int kSoftKeyNameLength = 10;

// The items of the Function list, in value order ("Personal Speed Dial" last, with the bin).
std::span<const char* const> softKeyFunctionTexts();

// The first ten characters of a name.
std::string shortenName(std::string_view name);

// The label of value `value`: the fixed texts for 0 to 10; for a personal bin (11 to 30) its
// name from `blockNames` (bins 1 to 20 of the station's block) cut to ten characters when names
// are shown and it has one, else "SPD 701" to "SPD 720"; empty for any other value.
std::string softKeyLabel(int value, bool showNames, std::span<const Text> blockNames);

// A key click: the key's value, and the bin the Bin field shows next.
struct SoftKeyClick {
  int value;
  int nextBin;
};
SoftKeyClick softKeyClick(int function, int bin);

inline constexpr std::string_view kSoftKeyBinInvalid =
    "The value entered is invalid.  The bin will be reset to 1.";

}  // namespace qx::core
