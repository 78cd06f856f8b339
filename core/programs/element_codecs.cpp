#include "core/programs/element_codecs.h"

#include <algorithm>
#include <array>

namespace qx::programs {
namespace {

constexpr std::uint8_t kSixDigitMark = 0x80;

int digitCode(const std::string& text, std::size_t i) {
  return i < text.size() ? CharToDigitCode(text[i]) : 0;
}
int tollCode(const std::string& text, std::size_t i) {
  return i < text.size() ? TollCharToDigitCode(text[i]) : 0;
}

// The digit nibbles of a toll code: the low nibble of byte 0, both nibbles of byte 1, and so
// on for the second half of a six-digit code.
std::size_t tollNibbles(ByteView bytes, std::array<int, 6>& out) {
  std::size_t n = 0;
  for (std::size_t half = 0; half + 1 < bytes.size() && n + 3 <= out.size(); half += 2) {
    out[n++] = GetNibble(0, bytes, static_cast<int>(half));
    out[n++] = GetNibble(8, bytes, static_cast<int>(half + 1));
    out[n++] = GetNibble(0, bytes, static_cast<int>(half + 1));
  }
  return n;
}

void decodeTollCode(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  f.textCell(db, c) = tollCodeText(bytes);
}
void encodeTollCode(const Field& f, SystemDatabase& db, const Cell& c,
                    std::span<std::uint8_t> bytes) {
  writeTollCode(bytes, f.textCell(db, c));
}

void decodePacked(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  f.textCell(db, c) = packedDigitsText(bytes);
}
void encodePacked(const Field& f, SystemDatabase& db, const Cell& c,
                  std::span<std::uint8_t> bytes) {
  writePackedDigits(bytes, f.textCell(db, c));
}

void decodeDid(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  f.textCell(db, c) = didNumberText(bytes);
}
void encodeDid(const Field& f, SystemDatabase& db, const Cell& c, std::span<std::uint8_t> bytes) {
  writeDidNumber(bytes, f.textCell(db, c));
}

void decodeBitPair(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  f.intCell(db, c) = qx::link::GetBitPair(f.bit, bytes[0]);
}
void encodeBitPair(const Field& f, SystemDatabase& db, const Cell& c,
                   std::span<std::uint8_t> bytes) {
  int value = f.intCell(db, c);
  if ((value & 0xFF) >= 1)
    bytes[0] = static_cast<std::uint8_t>(OrBitInto(f.bit, bytes[0], value & 3));
}

}  // namespace

std::string tollCodeText(ByteView bytes) {
  std::array<int, 6> nibbles{};
  std::size_t n = tollNibbles(bytes, nibbles);
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    char c = TollDigitCodeToChar(nibbles[i]);
    if (c == '\0') break;
    text.push_back(c);
  }
  return text;
}

void writeTollCode(std::span<std::uint8_t> bytes, const std::string& text) {
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
  std::size_t digit = 0;
  for (std::size_t half = 0; half + 1 < bytes.size(); half += 2, digit += 3) {
    bytes[half] = static_cast<std::uint8_t>(tollCode(text, digit));
    bytes[half + 1] = packDigitPair(static_cast<std::uint8_t>(tollCode(text, digit + 1)),
                                    static_cast<std::uint8_t>(tollCode(text, digit + 2)));
  }
  if (bytes.size() == 4) bytes[0] = static_cast<std::uint8_t>(bytes[0] | kSixDigitMark);
}

std::string packedDigitsText(ByteView bytes) {
  std::string text;
  for (std::size_t i = 0; i < 2 * bytes.size(); ++i) {
    char c = DigitCodeToChar(GetNibble(i % 2 == 0 ? 8 : 0, bytes, static_cast<int>(i / 2)));
    if (c == '\0') break;
    text.push_back(c);
  }
  return text;
}

void writePackedDigits(std::span<std::uint8_t> bytes, const std::string& text) {
  for (std::size_t j = 0; j < bytes.size(); ++j)
    bytes[j] = packDigitPair(static_cast<std::uint8_t>(digitCode(text, 2 * j)),
                             static_cast<std::uint8_t>(digitCode(text, 2 * j + 1)));
}

std::string didNumberText(ByteView bytes) {
  std::string text;
  for (std::size_t i = 0; i < 2 * bytes.size(); ++i) {
    char c = DigitCodeToChar(GetNibble(i % 2 == 0 ? 8 : 0, bytes, static_cast<int>(i / 2)));
    text.push_back(c == '\0' ? ' ' : c);
  }
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

void writeDidNumber(std::span<std::uint8_t> bytes, const std::string& text) {
  const std::size_t places = 2 * bytes.size();
  std::string placed(places, '\0');
  if (!text.empty() && text.size() <= places)
    placed.replace(places - text.size(), text.size(), text);
  writePackedDigits(bytes, placed);
}

const ElementCodec kTollCode = {decodeTollCode, encodeTollCode};
const ElementCodec kPackedDigits = {decodePacked, encodePacked};
const ElementCodec kDidNumber = {decodeDid, encodeDid};
const ElementCodec kBitPair = {decodeBitPair, encodeBitPair};

}  // namespace qx::programs
