#pragma once
#include <cstdint>
#include <span>

namespace qx::link {

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final XOR) in the link's form:
// a DLE whose next byte is ESC is left out, so a run marker counts as ESC n b. The byte after the
// last one is looked at when the caller's buffer has it (next_after_range), as the telephone
// system does.
uint16_t Crc16Xmodem(std::span<const uint8_t> data, int next_after_range = -1);

}  // namespace qx::link
