/*
 * Moves one shared position through the reply, so numbers and data must be read in stream order.
 */
#include "core/programs/reply_reader.h"

#include <algorithm>

namespace qx::programs {

std::optional<std::uint16_t> ReplyReader::readItemNumber() {
  if (atEnd()) return std::nullopt;
  std::uint8_t b0 = m_stream[m_pos];
  if (b0 < ITEM_NUMBER_LONG_FLAG) {
    ++m_pos;
    return b0;
  }
  if (remaining() < 2) {
    m_pos = m_stream.size();
    return std::nullopt;
  }
  std::uint8_t b1 = m_stream[m_pos + 1];
  m_pos += 2;
  // Bytes 0x81 0x05 give 0x0105, or 261; this form reaches at most 32767.
  return static_cast<std::uint16_t>(((b0 & 0x7F) << 8) | b1);
}

ByteView ReplyReader::take(std::size_t n) {
  std::size_t count = std::min(n, remaining());
  ByteView part = m_stream.subspan(m_pos, count);
  m_pos += count;
  return part;
}

}  // namespace qx::programs
