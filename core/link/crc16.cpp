#include "core/link/crc16.h"

#include <array>

#include "core/link/link_codes.h"

namespace qx::link {
namespace {

// One step of the polynomial for every value of the high byte: the frame CRC is computed a
// byte at a time instead of a bit at a time.
constexpr std::array<uint16_t, 256> kTable = [] {
  std::array<uint16_t, 256> table{};
  for (uint32_t value = 0; value < 256; ++value) {
    uint32_t crc = value << 8;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      if (crc & 0x10000) crc ^= 0x11021;
    }
    table[value] = static_cast<uint16_t>(crc & 0xFFFF);
  }
  return table;
}();

}  // namespace

uint16_t Crc16Xmodem(std::span<const uint8_t> data, int next_after_range) {
  uint16_t crc = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const int next = i + 1 < data.size() ? data[i + 1] : next_after_range;
    if (data[i] == DLE && next == ESC) continue;
    crc = static_cast<uint16_t>((crc << 8) ^ kTable[((crc >> 8) ^ data[i]) & 0xFF]);
  }
  return crc;
}

}  // namespace qx::link
