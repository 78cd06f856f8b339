/*
 * Checks the small converters between wire bytes and program values: dial and toll digit codes in
 * both directions, four-bit, two-bit and one-bit fields, and item numbers of one or two bytes.
 * Each test runs a table of literal values and also feeds input outside the valid range, which
 * must give a fixed result.
 */
#include "core/link/conversions.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx::link {
namespace {

TEST(Conversions, DialDigitsBothWays) {
  struct Case {
    int code;
    char c;
  };
  for (const Case& k : {Case{0, '\0'}, Case{1, '1'}, Case{9, '9'}, Case{10, '0'}, Case{11, '*'},
                        Case{12, '#'}, Case{13, 'F'}, Case{14, 'W'}, Case{15, 'P'}}) {
    EXPECT_EQ(DigitCodeToChar(k.code), k.c) << k.code;
    EXPECT_EQ(CharToDigitCode(k.c), k.code) << k.code;
  }
  EXPECT_EQ(DigitCodeToChar(16), '\0');
  EXPECT_EQ(DigitCodeToChar(-1), '\0');
  // An unknown character gives 0, the same code as '\0', so the result alone cannot tell the two
  // apart.
  EXPECT_EQ(CharToDigitCode('X'), 0);
}

TEST(Conversions, TollDigitsBothWays) {
  struct Case {
    int code;
    char c;
  };
  for (const Case& k : {Case{0, '\0'}, Case{1, '1'}, Case{9, '9'}, Case{10, '0'}, Case{15, '*'}}) {
    EXPECT_EQ(TollDigitCodeToChar(k.code), k.c) << k.code;
    EXPECT_EQ(TollCharToDigitCode(k.c), k.code) << k.code;
  }
  // Codes 11 to 14, dial characters in the other table, have no toll character.
  for (int code : {11, 12, 13, 14, 16}) EXPECT_EQ(TollDigitCodeToChar(code), '\0') << code;
  EXPECT_EQ(TollCharToDigitCode('#'), 0);
}

TEST(Conversions, NibblesAndBitFields) {
  const std::vector<uint8_t> data{0xA5, 0x3C};
  struct Case {
    int selector, offset, value;
  };
  // Selector 6 takes the middle four bits: 0xA5 >> 2 is 0x29, low nibble 9. Offsets outside the
  // data give 0.
  for (const Case& k : {Case{4, 0, 0x5}, Case{0, 1, 0xC}, Case{8, 0, 0xA}, Case{8, 1, 0x3},
                        Case{6, 0, 0x9}, Case{8, 2, 0}, Case{8, -1, 0}})
    EXPECT_EQ(GetNibble(k.selector, data, k.offset), k.value) << k.selector << "/" << k.offset;

  EXPECT_EQ(GetBitPair(0, 0b10110110), 0b10);
  EXPECT_EQ(GetBitPair(2, 0b10110110), 0b01);
  EXPECT_EQ(GetBitPair(6, 0b10110110), 0b10);
  // A pair starting at bit 7 would need a bit 8, so it gives 0.
  EXPECT_EQ(GetBitPair(7, 0xFF), 0);
  EXPECT_EQ(GetBitPair(-1, 0xFF), 0);

  EXPECT_EQ(OrBitInto(0, 0, 1), 0x01);
  EXPECT_EQ(OrBitInto(7, 0x01, 1), 0x81);
  EXPECT_EQ(OrBitInto(3, 0x100, 1), 0x08);  // only the low byte is kept
}

TEST(Conversions, ItemNumbersOneOrTwoBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    int value;
    int taken;
  };
  // A set top bit means two bytes with 15 value bits: 81 2C is 0x012C, 300. A lone 0x81 gives -1
  // yet is still consumed.
  for (const Case& k : {Case{{0x05}, 0x05, 1}, Case{{0x7F}, 0x7F, 1}, Case{{0x80, 0x85}, 0x85, 2},
                        Case{{0x81, 0x2C}, 300, 2}, Case{{0xFF, 0xFF}, 0x7FFF, 2},
                        Case{{0x81}, -1, 1}, Case{{}, -1, 0}}) {
    const uint8_t* cursor = k.bytes.data();
    int remaining = static_cast<int>(k.bytes.size());
    EXPECT_EQ(ReadItemNumber(cursor, remaining), k.value);
    EXPECT_EQ(cursor - k.bytes.data(), k.taken);
    EXPECT_EQ(remaining, static_cast<int>(k.bytes.size()) - k.taken);
  }
}

}  // namespace
}  // namespace qx::link
