#include "core/link/crc16.h"

#include "core/link/link_codes.h"

namespace qx::link {

uint16_t Crc16Xmodem(std::span<const uint8_t> data, int next_after_range) {
  uint32_t crc = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const int next = i + 1 < data.size() ? data[i + 1] : next_after_range;
    if (data[i] == DLE && next == ESC) continue;
    crc ^= static_cast<uint32_t>(data[i]) << 8;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      if (crc & 0x10000) crc ^= 0x11021;
    }
  }
  return static_cast<uint16_t>(crc & 0xFFFF);
}

}  // namespace qx::link
