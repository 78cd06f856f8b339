#pragma once
// Checks and messages of the built-in voice mail's options (program 8004) that need no widget:
// the accepted range of each number with the value and message it takes when left outside it,
// the pager callback number's characters, and the fax transfer extension's messages.
#include <span>
#include <string>
#include <string_view>

namespace qx::core {

struct VmOptionRange {
  int control;
  int min;
  int max;
  int replacement;  // the page's own, not the factory default
  const char* message;
};

// The ten number fields, in the order of the page's data exchange.
std::span<const VmOptionRange> vmOptionRanges();
// The range of the field with `control`, null for a control that is no number field.
const VmOptionRange* vmOptionRange(int control);

// The pager callback number keeps 0-9, '*', '#', 'M' and 'X' in their order.
bool isPagerCallbackCharacter(char c);
std::string filterPagerCallbackNumber(std::string_view text);
// What the link carries of the pager callback number.
inline constexpr int kPagerCallbackMaxChars = 12;

inline constexpr const char* kPagerCallbackInvalid =
    "There were invalid characters entered for the Pager Notification Number.  Valid characters "
    "are 0-9, #, and *.  All other characters have been removed.";
inline constexpr const char* kFaxBadFormAtField =
    "The data entered for Fax Transfer Extension is invalid and will be set to UND.";
inline constexpr const char* kFaxBadFormAtStore =
    "The Data entered for the Fax Transfer Extension is invalid and will be set to UND";
inline constexpr const char* kFaxNoMatch =
    "The extension entered for the Fax Transfer Extension is invalid.  This item's original "
    "value will be restored.";

}  // namespace qx::core
