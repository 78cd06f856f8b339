/*
 * Encodes and decodes the small values that make up frames: item numbers, digit pairs, extension
 * numbers and fixed-width fields. The readers build new strings, while the field writers fill the
 * caller's span and never go past its end.
 */
#include "core/programs/wire_values.h"

#include <algorithm>

namespace qx::programs {

void appendItemNumber(Bytes& out, unsigned value, bool forceLong) {
  // Clamps to the 15 bits left beside the flag; larger values would spill into it.
  value = std::min<unsigned>(value, ITEM_NUMBER_MAX);
  if (value < ITEM_NUMBER_LONG_FLAG && !forceLong) {
    out.push_back(static_cast<std::uint8_t>(value));
    return;
  }
  // For example, 300 (0x012C) goes out as 0x81 0x2C.
  out.push_back(static_cast<std::uint8_t>(ITEM_NUMBER_LONG_FLAG | (value >> 8)));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

int GetBit(int n, int value) { return (n < 0 || n > 7) ? 0 : ((value >> n) & 1); }

// Digits 5 and 10 give 0x5A; only the low nibble of each argument survives.
std::uint8_t packDigitPair(std::uint8_t first, std::uint8_t second) {
  return static_cast<std::uint8_t>(((first << 4) | (second & 0x0F)) & 0xFF);
}

std::string extensionText(std::uint16_t wire) {
  return wire == EXTENSION_UND ? kUndText : std::to_string(wire);
}

std::uint16_t extensionWire(const std::string& text) {
  // "UND" is tested first, so it never reaches the number parser.
  return text == kUndText ? EXTENSION_UND : numberTextWire(text);
}

std::uint16_t numberTextWire(const std::string& text) {
  const int value = qx::core::leadingNumber(text);
  return value >= 0 && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : EXTENSION_UND;
}

std::string fieldText(ByteView field) {
  auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

void writeFieldText(std::span<std::uint8_t> field, const std::string& text) {
  // Zeroing first leaves no old bytes behind a shorter text. A text that fills the field has no
  // terminator, which fieldText accepts.
  std::fill(field.begin(), field.end(), std::uint8_t{0});
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

std::string fieldDialDigits(ByteView field) {
  std::string text;
  for (std::uint8_t code : field) {
    char c = DigitCodeToChar(code);
    if (c == '\0') break;
    text.push_back(c);
  }
  return text;
}

void writeFieldDialDigits(std::span<std::uint8_t> field, const std::string& text) {
  std::fill(field.begin(), field.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < field.size() && i < text.size(); ++i) {
    field[i] = static_cast<std::uint8_t>(CharToDigitCode(text[i]));
  }
}

}  // namespace qx::programs
