#pragma once
// A name as the program's messages quote it: between FIRST STRONG ISOLATE and POP DIRECTIONAL
// ISOLATE (UTF-8). For names that hold no isolates or line breaks of their own.
#include <string>
#include <string_view>

namespace qx::test {

inline const std::string kIsolateEnd = "\xE2\x81\xA9";  // POP DIRECTIONAL ISOLATE

inline std::string isolated(std::string_view name) {
  return "\xE2\x81\xA8" + std::string(name) + kIsolateEnd;
}

}  // namespace qx::test
