/*
 * Filters an entered DID number one character at a time, so "555-01*2" becomes "55501*2".
 */
#include "core/rules/system/did_entries.h"

namespace qx::core {

std::string cleanDidNumber(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char ch : text)
    if ((ch >= '0' && ch <= '9') || ch == '*') kept.push_back(ch);
  return kept;
}

}  // namespace qx::core
