/*
 * Checks the lowest layer of the data file: writing values as lines, splitting bytes back into
 * lines, parsing a number strictly and testing whether a text fits a line limit. The writer has
 * one line ending while the reader accepts several, so files with bare LF endings can be read too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/datafile/line_codec.h"

namespace {

using namespace qx::datafile;

TEST(DatafileLines, WriterEndsEveryLineWithCrLf) {
  std::string out;
  LineWriter w(out);
  w.number(0);
  w.number(-17);
  w.number(INT32_MAX);
  w.text("");
  w.text("This is data for 01XX");
  EXPECT_EQ(out, "0\r\n-17\r\n2147483647\r\n\r\nThis is data for 01XX\r\n");
}

TEST(DatafileLines, ReaderTakesCrLfLfAndAnUnendedLastLine) {
  struct Case {
    std::string data;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r\r\n", {"a\rb\r"}},  // only the CR right before the LF ends the line
      {"", {}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    LineReader r(c.data);
    // An ending closes a line and does not open another: "a\nb\n" gives two lines, "\n" gives one
    // empty line and empty data gives none.
    std::vector<std::string> got;
    std::string_view line;
    while (r.next(line)) {
      got.emplace_back(line);
      // The line number counts from 1 and names the line just returned, not the next one.
      EXPECT_EQ(r.lineNumber(), static_cast<long>(got.size()));
    }
    EXPECT_EQ(got, c.lines) << c.data;
  }
}

TEST(DatafileLines, NumbersAreStrict) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"0", true, 0},
      {"65535", true, 65535},
      {"-5", true, -5},
      {"+7", true, 7},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"+-1", false, 0},
      {"12a", false, 0},
      {" 12", false, 0},
      {"12 ", false, 0},
      {"UND", false, 0},
      {"1.5", false, 0},
      {"--1", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects 12345, so a parse that reports success without storing its result is caught.
    std::int32_t v = 12345;
    EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(DatafileLines, FitsLineCountsTheTerminator) {
  // The limit includes one place for the terminator, so kLimit10 takes at most nine characters.
  EXPECT_TRUE(fitsLine(std::string(9, 'x'), kLimit10));
  EXPECT_FALSE(fitsLine(std::string(10, 'x'), kLimit10));
  EXPECT_TRUE(fitsLine(std::string(49, 'x'), kLimit50));
  EXPECT_FALSE(fitsLine(std::string(50, 'x'), kLimit50));
  EXPECT_TRUE(fitsLine("", kLimit10));
  EXPECT_FALSE(fitsLine("a\nb", kLimit50));
  EXPECT_FALSE(fitsLine("ab\r", kLimit50));
  EXPECT_EQ(decimalLength(0), 1);
  // The minus sign counts: -99999999 has eight digits and length 9, and INT32_MIN has ten digits
  // and length 11.
  EXPECT_EQ(decimalLength(-99999999), 9);
  EXPECT_EQ(decimalLength(999999999), 9);
  EXPECT_EQ(decimalLength(1000000000), 10);
  EXPECT_EQ(decimalLength(INT32_MIN), 11);
}

}  // namespace
