#include "core/datafile/line_codec.h"

#include <charconv>
#include <cstring>

namespace qx::datafile {

void LineWriter::text(std::string_view value) {
  m_out.append(value);
  m_out.append("\r\n", 2);
}

void LineWriter::number(std::int32_t value) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  m_out.append(buf, static_cast<std::size_t>(res.ptr - buf));
  m_out.append("\r\n", 2);
}

bool LineReader::next(std::string_view& line) {
  if (m_pos >= m_data.size()) return false;
  const char* begin = m_data.data() + m_pos;
  const std::size_t left = m_data.size() - m_pos;
  const void* nl = std::memchr(begin, '\n', left);
  std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - begin) : left;
  m_pos += nl ? len + 1 : len;
  if (nl && len > 0 && begin[len - 1] == '\r') --len;
  line = std::string_view(begin, len);
  ++m_line;
  return true;
}

bool parseNumber(std::string_view line, std::int32_t& value) {
  const char* first = line.data();
  const char* last = first + line.size();
  if (first != last && *first == '+') ++first;  // from_chars takes '-' but not '+'
  const char* digits = first != last && *first == '-' && first == line.data() ? first + 1 : first;
  if (digits == last || *digits < '0' || *digits > '9') return false;
  auto res = std::from_chars(first, last, value);
  return res.ec == std::errc() && res.ptr == last;
}

int decimalLength(std::int32_t value) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return static_cast<int>(res.ptr - buf);
}

bool fitsLine(std::string_view text, int limit) {
  return static_cast<int>(text.size()) <= limit - 1 &&
         text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace qx::datafile
