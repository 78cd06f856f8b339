#pragma once
// The data file is one value per line. These are the line-level pieces every reader and the
// writer share: how a line is ended, split, measured and how a number line is parsed.
#include <cstdint>
#include <string>
#include <string_view>

namespace qx::datafile {

// Read limits count the terminator, as the file format has always done: a line read with limit
// 10 holds at most 9 characters.
inline constexpr int kLimit10 = 10;
inline constexpr int kLimit20 = 20;
inline constexpr int kLimit50 = 50;

// Appends lines ended by CR LF.
class LineWriter {
 public:
  explicit LineWriter(std::string& out) : m_out(out) {}
  void text(std::string_view value);
  void number(std::int32_t value);

 private:
  std::string& m_out;
};

// Splits a buffer into lines. LF or CR LF ends a line; a last line without an end still counts.
class LineReader {
 public:
  explicit LineReader(std::string_view data) : m_data(data) {}
  // False once the buffer is exhausted.
  bool next(std::string_view& line);
  // 1-based number of the line last returned by next().
  long lineNumber() const { return m_line; }

 private:
  std::string_view m_data;
  std::size_t m_pos = 0;
  long m_line = 0;
};

// Strict: an optional sign and decimal digits that fit 32 bits, nothing else.
bool parseNumber(std::string_view line, std::int32_t& value);

// Characters the decimal form of value takes, sign included.
int decimalLength(std::int32_t value);

// True when text can stand on a line of this limit and read back unchanged.
bool fitsLine(std::string_view text, int limit);

}  // namespace qx::datafile
