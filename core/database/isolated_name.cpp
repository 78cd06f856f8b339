#include "core/database/isolated_name.h"

namespace qx::core {
namespace {

// LRI, RLI and FSI: E2 81 A6 to E2 81 A8; PDI: E2 81 A9.
bool isIsolateStart(std::string_view s, std::size_t at) {
  return s.substr(at, 2) == "\xE2\x81" && at + 2 < s.size() &&
         static_cast<unsigned char>(s[at + 2]) >= 0xA6 &&
         static_cast<unsigned char>(s[at + 2]) <= 0xA8;
}

bool isIsolateEnd(std::string_view s, std::size_t at) {
  return s.substr(at, 3) == kPopDirectionalIsolate;
}

// The length of the paragraph separator at `at` (LF, CR, the information separators FS, GS and
// RS, NEL, PARAGRAPH SEPARATOR), 0 where there is none.
std::size_t separatorAt(std::string_view s, std::size_t at) {
  switch (static_cast<unsigned char>(s[at])) {
    case 0x0A:
    case 0x0D:
    case 0x1C:
    case 0x1D:
    case 0x1E:
      return 1;
    default:
      break;
  }
  if (s.substr(at, 2) == "\xC2\x85") return 2;
  if (s.substr(at, 3) == "\xE2\x80\xA9") return 3;
  return 0;
}

void appendLine(std::string& out, std::string_view line) {
  int open = 0;       // isolates the line opens and has not closed
  int unmatched = 0;  // isolate ends the line has with nothing of its own to close
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (isIsolateStart(line, i)) {
      ++open;
    } else if (isIsolateEnd(line, i)) {
      if (open > 0) {
        --open;
      } else {
        ++unmatched;
      }
    }
  }
  // Each unmatched end gets a start of its own before the line; each open start an end after it.
  for (int k = 0; k <= unmatched; ++k) out += kFirstStrongIsolate;
  out += line;
  for (int k = 0; k <= open; ++k) out += kPopDirectionalIsolate;
}

}  // namespace

std::string isolatedName(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2 * (kFirstStrongIsolate.size() + kPopDirectionalIsolate.size()));
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t separator = separatorAt(name, i);
    if (separator == 0) {
      ++i;
      continue;
    }
    appendLine(out, name.substr(start, i - start));
    out += name.substr(i, separator);
    i += separator;
    start = i;
  }
  appendLine(out, name.substr(start));
  return out;
}

}  // namespace qx::core
