#pragma once
// Item streams written out by hand from the programs' layouts, apart from the codecs and their
// declarations: what a sender must leave in the simulated system, and what a receiver must make
// of the same bytes when the system answers with them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/integration/test_programs_support.h"

namespace qx::programs::test::wire {

inline void put8(Bytes& out, int v) { out.push_back(static_cast<std::uint8_t>(v & 0xFF)); }
inline void put16(Bytes& out, int v) {
  put8(out, v >> 8);
  put8(out, v);
}

// The number the text begins with (blanks and a sign before the digits), as the C library
// reads it; 0 when it begins with none.
inline long long leadingNumber(const std::string& text) {
  return std::strtoll(text.c_str(), nullptr, 10);
}
// A number as two bytes; one that 16 bits cannot carry as FF FF.
inline int wireNumber(long long v) { return v >= 0 && v <= 0xFFFF ? static_cast<int>(v) : 0xFFFF; }
// A number text as two bytes, "UND" as FF FF.
inline void putExtension(Bytes& out, const std::string& text) {
  put16(out, text == "UND" ? 0xFFFF : wireNumber(leadingNumber(text)));
}
// A number text as two bytes with no undefined value.
inline void putNumber(Bytes& out, const std::string& text) {
  put16(out, wireNumber(leadingNumber(text)));
}
// A text in a field of `width` bytes, cut or padded with zero bytes.
inline void putText(Bytes& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// A value no table entry names, which a reply brought: as it came, when a byte carries it.
inline int heldByte(int v) { return v >= 0 && v <= 0xFF ? v : 0; }

// Dial-digit codes: the digits 1 to 9, 10 the digit 0, then * # F W P; 0 ends the number.
inline int dialCode(char c) {
  const std::string digits = "1234567890*#FWP";
  auto at = digits.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
// Toll and caller-ID codes know the digits and *, which is 15.
inline int tollCode(char c) {
  return c == '*' ? 15 : c == '0' ? 10 : c >= '1' && c <= '9' ? c - '0' : 0;
}
// The code of character i of the text, 0 past its end.
inline int dialAt(const std::string& text, std::size_t i) {
  return i < text.size() ? dialCode(text[i]) : 0;
}
inline int tollAt(const std::string& text, std::size_t i) {
  return i < text.size() ? tollCode(text[i]) : 0;
}
// One dial-digit code per byte.
inline void putDialDigits(Bytes& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) put8(out, dialAt(text, i));
}
// Two dial-digit codes per byte, the first in the high nibble.
inline void putPackedDigits(Bytes& out, const std::string& text, std::size_t bytes) {
  for (std::size_t j = 0; j < bytes; ++j)
    put8(out, dialAt(text, 2 * j) << 4 | dialAt(text, 2 * j + 1));
}

// Item or group numbers and lengths: one byte below 128, else 0x80 | high byte, low byte.
inline void putNumberField(Bytes& out, int v) {
  if (v < 128) {
    put8(out, v);
  } else {
    put8(out, 0x80 | (v >> 8));
    put8(out, v);
  }
}
inline void header(Bytes& out, int number, int length) {
  putNumberField(out, number);
  putNumberField(out, length);
}
// A length in the two-byte form also below 128.
inline void longHeader(Bytes& out, int number, int length) {
  put8(out, number);
  put8(out, 0x80 | (length >> 8));
  put8(out, length);
}

// A whole-program reply of groups: group number, its items, FF FF; group after group.
inline Bytes grouped(const std::vector<std::pair<int, Bytes>>& groups) {
  Bytes out;
  for (const auto& [group, items] : groups) {
    putNumberField(out, group);
    out.insert(out.end(), items.begin(), items.end());
    out.push_back(0xFF);
    out.push_back(0xFF);
  }
  return out;
}

}  // namespace qx::programs::test::wire
