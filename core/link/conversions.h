#pragma once
// Small conversions the program receivers and senders use on item data.
#include <cstdint>
#include <span>

namespace qx::link {

// Dial-digit codes of numbers: 1-9 the digits, 10 '0', 11 '*', 12 '#', 13 'F', 14 'W', 15 'P',
// 0 the end of the number (the character 0). Codes outside the table end the number too.
char DigitCodeToChar(int code);
int CharToDigitCode(char c);  // the inverse; a character outside the table gives 0
// Toll and caller-ID code tables: 1-9 the digits, 10 '0', 15 '*', 0 the end.
char TollDigitCodeToChar(int code);
int TollCharToDigitCode(char c);

// Selector 4 or less: the low nibble of data[offset]; larger: (data[offset] >> (selector - 4))
// & 0x0F (8 for the high nibble). An offset outside data gives 0.
int GetNibble(int selector, std::span<const uint8_t> data, int offset);
// The two bits of byte from bit position (0..6) as 0..3; other positions give 0.
int GetBitPair(int position, int byte);
// The low byte of accumulator OR (value << position).
int OrBitInto(int position, int accumulator, int value);

// One item number at cursor: a byte below 0x80 is the value; otherwise two bytes give
// ((first & 0x7F) << 8) | second. Advances cursor and lowers remaining by what it took. When
// the number does not fit in what remains, returns -1 and takes the rest.
int ReadItemNumber(const uint8_t*& cursor, int& remaining);

}  // namespace qx::link
