#pragma once
// Value encodings shared by every program on the wire: program numbers in BCD, the
// ItemNumber encoding, dial-digit codes, extension numbers and fixed text fields.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/link/conversions.h"
#include "core/link/link_codes.h"

namespace qx::programs {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

using qx::link::PROGRAM_INDEX_WHOLE;
inline constexpr std::uint16_t GROUP_ITEM_END = 32767;
using qx::link::ITEM_NUMBER_LONG_FLAG;
inline constexpr std::uint16_t ITEM_NUMBER_MAX = 32767;
inline constexpr std::uint16_t EXTENSION_UND = 0xFFFF;
inline const std::string kUndText = "UND";

// A system program: its decimal number (the log code) and its two BCD bytes.
struct ProgramCode {
  int number = 0;
  constexpr std::uint8_t high() const { return bcd(number / 100); }
  constexpr std::uint8_t low() const { return bcd(number % 100); }
  static constexpr std::uint8_t bcd(int twoDigits) {
    return static_cast<std::uint8_t>(((twoDigits / 10) << 4) | (twoDigits % 10));
  }
  friend constexpr bool operator==(ProgramCode, ProgramCode) = default;
};

// ItemNumber: one byte below 0x80, otherwise two bytes big-endian with the top bit set.
// forceLong writes the two-byte form for small values too (some lengths travel that way).
void appendItemNumber(Bytes& out, unsigned value, bool forceLong = false);
std::size_t itemNumberSize(unsigned value, bool forceLong = false);

// Dial-digit and toll-digit codes, nibbles and bit packing are the link's conversions.
using qx::link::CharToDigitCode;
using qx::link::DigitCodeToChar;
using qx::link::GetNibble;
using qx::link::OrBitInto;
using qx::link::TollCharToDigitCode;
using qx::link::TollDigitCodeToChar;

int GetBit(int n, int value);
// Two dial-digit codes in one byte, the first in the high nibble.
std::uint8_t packDigitPair(std::uint8_t first, std::uint8_t second);

// The value of a text's leading decimal digits (no digits: 0), as the senders convert numbers.
long leadingNumber(const std::string& text);
// Extension numbers: 0xFFFF is "UND", any other value its decimal digits.
std::string extensionText(std::uint16_t wire);
std::uint16_t extensionWire(const std::string& text);
// A 16-bit number kept as text without an undefined value.
std::uint16_t numberTextWire(const std::string& text);

// Fixed text field: the bytes up to the first zero byte, at most the field's width.
std::string fieldText(ByteView field);
void writeFieldText(std::span<std::uint8_t> field, const std::string& text);
// Dial digits, one code per byte; the text ends at the first code without a character.
std::string fieldDialDigits(ByteView field);
void writeFieldDialDigits(std::span<std::uint8_t> field, const std::string& text);

}  // namespace qx::programs
