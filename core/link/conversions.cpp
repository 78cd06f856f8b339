/*
 * Converts dial digits, bit fields and item numbers between their packed form and plain values,
 * keeping no state between calls.
 */
#include "core/link/conversions.h"

#include "core/link/link_codes.h"

namespace qx::link {

namespace {
constexpr char kDialDigits[16] = {'\0', '1', '2', '3', '4', '5', '6', '7',
                                  '8',  '9', '0', '*', '#', 'F', 'W', 'P'};
}

char DigitCodeToChar(int code) { return code >= 0 && code < 16 ? kDialDigits[code] : '\0'; }

int CharToDigitCode(char c) {
  for (int code = 1; code < 16; ++code)
    if (kDialDigits[code] == c) return code;
  return 0;
}

char TollDigitCodeToChar(int code) {
  // Codes 1 to 10 match the dial table; '*' differs, being 15 here but 11 there, where 15 is 'P'.
  if (code >= 1 && code <= 10) return kDialDigits[code];
  if (code == 15) return '*';
  return '\0';
}

int TollCharToDigitCode(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c == '0') return 10;
  if (c == '*') return 15;
  return 0;
}

int GetNibble(int selector, std::span<const uint8_t> data, int offset) {
  if (offset < 0 || static_cast<size_t>(offset) >= data.size()) return 0;
  if (selector <= 4) return data[static_cast<size_t>(offset)] & 0x0F;
  if (selector > 11) return 0;
  return (data[static_cast<size_t>(offset)] >> (selector - 4)) & 0x0F;
}

int GetBitPair(int position, int byte) {
  if (position < 0 || position > 6) return 0;
  return (byte >> position) & 0x03;
}

int OrBitInto(int position, int accumulator, int value) {
  if (position < 0 || position > 7) return accumulator & 0xFF;
  // value is not cut to one bit: 3 at position 2 sets bits 2 and 3.
  return (accumulator | (value << position)) & 0xFF;
}

int ReadItemNumber(const uint8_t*& cursor, int& remaining) {
  if (remaining <= 0) return -1;
  const uint8_t first = *cursor;
  if (first < ITEM_NUMBER_LONG_FLAG) {
    ++cursor;
    --remaining;
    return first;
  }
  if (remaining < 2) {
    // Taking the lone byte brings remaining to 0, so a loop that reads while remaining is positive
    // comes to an end.
    cursor += remaining;
    remaining = 0;
    return -1;
  }
  // The bytes 0x81 0x05 give (1 << 8) | 5 = 261.
  const int value = ((first & 0x7F) << 8) | cursor[1];
  cursor += 2;
  remaining -= 2;
  return value;
}

}  // namespace qx::link
