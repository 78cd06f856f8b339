/*
 * Turns a whole line into a 32-bit number or refuses it.
 */
#include "core/datafile/line_codec.h"

namespace qx::datafile {

bool parseNumber(std::string_view line, std::int32_t& value) {
  const char* first = line.data();
  const char* last = first + line.size();
  if (first != last && *first == '+') ++first;  // from_chars takes '-' but not '+'
  // A '-' counts only as the first character: "+-5" is refused here.
  const char* digits = first != last && *first == '-' && first == line.data() ? first + 1 : first;
  if (digits == last || *digits < '0' || *digits > '9') return false;
  auto res = std::from_chars(first, last, value);
  // "12a" is refused, but value is already 12.
  return res.ec == std::errc() && res.ptr == last;
}

}  // namespace qx::datafile
