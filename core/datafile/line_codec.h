#pragma once
// The data file is one value per line. These are the line-level pieces every reader and the
// writer share: how a line is ended, split, measured and how a number line is parsed. They are
// inline: the file has a hundred thousand lines, and a call per line shows.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qx::datafile {

// Read limits count the line's terminator: a line read with limit 10 holds at most 9
// characters.
inline constexpr int kLimit10 = 10;
inline constexpr int kLimit20 = 20;
inline constexpr int kLimit50 = 50;

namespace detail {
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int decimalDigits(std::uint32_t u) {
  int n = 1;
  for (;;) {
    if (u < 10) return n;
    if (u < 100) return n + 1;
    if (u < 1000) return n + 2;
    if (u < 10000) return n + 3;
    u /= 10000;
    n += 4;
  }
}
}  // namespace detail

// The decimal form of value at `at`, which has room for 11 characters; returns its end. Written
// from its last digit back, two digits at a time; most values of a file are single digits.
inline char* formatNumber(char* at, std::int32_t value) {
  std::uint32_t u = static_cast<std::uint32_t>(value);
  if (value < 0) {
    *at++ = '-';
    u = 0u - u;
  }
  if (u < 10) {
    *at = static_cast<char>('0' + u);
    return at + 1;
  }
  char* const end = at + detail::decimalDigits(u);
  char* p = end;
  while (u >= 100) {
    const std::uint32_t pair = u % 100;
    u /= 100;
    p -= 2;
    std::memcpy(p, detail::kDigitPairs + 2 * pair, 2);
  }
  if (u >= 10) {
    std::memcpy(p - 2, detail::kDigitPairs + 2 * u, 2);
  } else {
    p[-1] = static_cast<char>('0' + u);
  }
  return end;
}

// True when text holds a CR or an LF; eight characters at a time.
inline bool hasLineBreak(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  auto holds = [](std::uint64_t w, char c) {
    const std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
    return ((x - kOnes) & ~x & kHighs) != 0;  // some byte of x is zero
  };
  const char* p = text.data();
  std::size_t n = text.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if (holds(w, '\n') || holds(w, '\r')) return true;
  }
  for (; n > 0; ++p, --n) {
    if (*p == '\n' || *p == '\r') return true;
  }
  return false;
}

// Appends lines ended by CR LF.
class LineWriter {
 public:
  explicit LineWriter(std::string& out) : m_out(out) {}
  void text(std::string_view value) {
    m_out.append(value);
    m_out.append("\r\n", 2);
  }
  void number(std::int32_t value) {
    char buf[16];
    char* end = formatNumber(buf, value);
    *end++ = '\r';
    *end++ = '\n';
    m_out.append(buf, static_cast<std::size_t>(end - buf));
  }

 private:
  std::string& m_out;
};

// Splits a buffer into lines. LF or CR LF ends a line; a last line without an end still counts.
class LineReader {
 public:
  explicit LineReader(std::string_view data)
      : m_pos(data.data()), m_end(data.data() + data.size()) {}
  // False once the buffer is exhausted.
  bool next(std::string_view& line) {
    if (m_pos >= m_end) return false;
    const char* begin = m_pos;
    const std::size_t left = static_cast<std::size_t>(m_end - m_pos);
    const void* nl = std::memchr(begin, '\n', left);
    std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - begin) : left;
    m_pos += nl ? len + 1 : len;
    if (nl && len > 0 && begin[len - 1] == '\r') --len;
    line = std::string_view(begin, len);
    ++m_line;
    return true;
  }
  // The common number line, taken at once: 1 to 9 plain digits, ended by LF, CR LF or the end
  // of the buffer. False leaves the line unread, for next() and parseNumber() to judge.
  bool plainNumber(std::int32_t& value) {
    const char* p = m_pos;
    std::uint32_t v = 0;
    while (p != m_end && static_cast<unsigned char>(*p - '0') < 10) {
      v = v * 10 + static_cast<unsigned char>(*p - '0');
      ++p;
    }
    const std::size_t digits = static_cast<std::size_t>(p - m_pos);
    if (digits == 0 || digits > 9) return false;
    if (p != m_end) {
      if (*p == '\n') {
        ++p;
      } else if (*p == '\r' && p + 1 != m_end && p[1] == '\n') {
        p += 2;
      } else {
        return false;
      }
    }
    m_pos = p;
    ++m_line;
    value = static_cast<std::int32_t>(v);
    return true;
  }
  bool atEnd() const { return m_pos >= m_end; }
  // 1-based number of the line last returned by next().
  long lineNumber() const { return m_line; }

 private:
  const char* m_pos;
  const char* m_end;
  long m_line = 0;
};

// Strict: an optional sign and decimal digits that fit 32 bits, nothing else.
bool parseNumber(std::string_view line, std::int32_t& value);

// Characters the decimal form of value takes, sign included.
inline int decimalLength(std::int32_t value) {
  char buf[16];
  return static_cast<int>(formatNumber(buf, value) - buf);
}

// True when text can stand on a line of this limit and read back unchanged.
inline bool fitsLine(std::string_view text, int limit) {
  return static_cast<int>(text.size()) <= limit - 1 && !hasLineBreak(text);
}

}  // namespace qx::datafile
