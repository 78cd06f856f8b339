#pragma once
// Value encodings shared by every program on the wire: program numbers in BCD, the
// ItemNumber encoding, dial-digit codes, extension numbers and fixed text fields.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/database/number_text.h"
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

// Extension numbers and destination codes: 0xFFFF is "UND", any other value its decimal digits.
// A text goes as the number it holds (qx::core::leadingNumber, which the pages read it by too);
// one that 16 bits cannot carry, a negative one included, goes as 0xFFFF, which names nothing,
// never cut down to another number.
std::string extensionText(std::uint16_t wire);
std::uint16_t extensionWire(const std::string& text);
// A 16-bit number kept as text without an undefined value, read as above; 0xFFFF for a number
// 16 bits cannot carry.
std::uint16_t numberTextWire(const std::string& text);

// Fixed text field: the bytes up to the first zero byte, at most the field's width.
std::string fieldText(ByteView field);
void writeFieldText(std::span<std::uint8_t> field, const std::string& text);
// Dial digits, one code per byte; the text ends at the first code without a character.
std::string fieldDialDigits(ByteView field);
void writeFieldDialDigits(std::span<std::uint8_t> field, const std::string& text);

}  // namespace qx::programs
