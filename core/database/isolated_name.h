#pragma once
// A name from outside the program (a file's path, a port's device, a folder) quoted into one of
// its sentences is set apart with the Unicode isolates, so that direction marks inside the name
// cannot reorder the words beside it. Shown texts only: files and settings keep the name as it is.
#include <string>
#include <string_view>

namespace qx::core {

// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE in UTF-8, the encoding of the messages.
inline constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";
inline constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";

// The name between the isolates. A line break ends every isolate, so each line of the name is set
// apart on its own; isolates the name opens or closes unmatched are balanced inside its own pair,
// so that they can neither close it early nor keep it open past its end.
std::string isolatedName(std::string_view name);

}  // namespace qx::core
