/*
 * Builds the byte frames for the link and takes apart the blocks that come back. Payload is
 * run-coded before it is cut into chunks, and DLE bytes are doubled only when a frame is built, so
 * chunk positions count coded bytes, not wire bytes. The kind kept beside each coded byte tells
 * the stuffing step whether a DLE is data or opens a run. For incoming blocks, the scanner finds
 * the end, the decoder expands the contents and a separate pass computes the CRC.
 */
#include "core/link/frame_coder.h"

#include <algorithm>

#include "core/link/crc16.h"
#include "core/link/link_codes.h"

namespace qx::link {

// bytes and kind grow together, one kind per byte. A run longer than RLE_MAX_RUN is split, and a
// remainder shorter than RLE_MIN_RUN comes out as plain data.
CodedData CompressRepeats(std::span<const uint8_t> payload) {
  CodedData coded;
  coded.bytes.reserve(payload.size());
  coded.kind.reserve(payload.size());
  size_t i = 0;
  while (i < payload.size()) {
    const uint8_t b = payload[i];
    size_t run = 1;
    while (i + run < payload.size() && payload[i + run] == b && run < RLE_MAX_RUN) ++run;
    if (run < RLE_MIN_RUN) {
      for (size_t k = 0; k < run; ++k) {
        coded.bytes.push_back(b);
        coded.kind.push_back(CodedByte::Data);
      }
    } else {
      coded.bytes.insert(coded.bytes.end(), {DLE, ESC, static_cast<uint8_t>(run), b});
      coded.kind.insert(coded.kind.end(), {CodedByte::RunStart, CodedByte::RunBody,
                                           CodedByte::RunBody, CodedByte::RunBody});
    }
    i += run;
  }
  return coded;
}

CodedData uncodedData(std::span<const uint8_t> payload) {
  CodedData coded;
  coded.bytes.assign(payload.begin(), payload.end());
  coded.kind.assign(payload.size(), CodedByte::Data);
  return coded;
}

void StuffDleRange(const CodedData& coded, size_t from, size_t to, std::vector<uint8_t>& wire) {
  to = std::min(to, coded.size());
  for (size_t i = from; i < to; ++i) {
    // The DLE that opens a run goes out single, and so does a count or repeated value equal to
    // DLE: the decoder takes those two bytes by position.
    if (coded.bytes[i] == DLE && coded.kind[i] == CodedByte::Data) wire.push_back(DLE);
    wire.push_back(coded.bytes[i]);
  }
}

void stuffDataBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& wire) {
  for (uint8_t b : bytes) {
    if (b == DLE) wire.push_back(DLE);
    wire.push_back(b);
  }
}

// Covers the bytes as they are before stuffing, without the opening DLE STX but with the
// terminator. The clamping makes an empty or reversed range add no data.
uint16_t frameCrc(std::span<const uint8_t> header, const CodedData& coded, size_t from, size_t to,
                  uint8_t terminator) {
  to = std::min(to, coded.size());
  from = std::min(from, to);
  std::vector<uint8_t> covered(header.begin(), header.end());
  covered.insert(covered.end(), coded.bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 coded.bytes.begin() + static_cast<std::ptrdiff_t>(to));
  covered.push_back(terminator);
  return Crc16Xmodem(covered);
}

std::vector<uint8_t> buildFrame(std::span<const uint8_t> header, const CodedData& coded,
                                size_t from, size_t to, uint8_t terminator) {
  std::vector<uint8_t> wire{DLE, STX};
  wire.reserve(header.size() + (to > from ? to - from : 0) * 2 + 6);
  stuffDataBytes(header, wire);
  StuffDleRange(coded, from, to, wire);
  const uint16_t crc = frameCrc(header, coded, from, to, terminator);
  wire.insert(wire.end(),
              {DLE, terminator, static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc & 0xFF)});
  return wire;
}

std::vector<uint8_t> buildFrame(std::span<const uint8_t> body) {
  // Passed as the header, the body has its DLE bytes doubled but is never run-coded.
  return buildFrame(body, CodedData{}, 0, 0, ETX);
}

std::vector<uint8_t> buildReadRequest(uint8_t level, uint8_t program_high, uint8_t program_low,
                                      uint8_t index_high, uint8_t index_low) {
  const uint8_t body[] = {FRAME_READ_REQUEST, level,      program_high,
                          program_low,        index_high, index_low};
  return buildFrame(body);
}

std::vector<uint8_t> writeHeader(uint8_t level, uint8_t program_high, uint8_t program_low,
                                 std::optional<uint16_t> index) {
  std::vector<uint8_t> header{FRAME_WRITE, level, program_high, program_low};
  if (index) {
    header.push_back(static_cast<uint8_t>(*index >> 8));
    header.push_back(static_cast<uint8_t>(*index & 0xFF));
  }
  return header;
}

std::vector<uint8_t> buildUtilityFrame(uint8_t level, uint8_t operation,
                                       std::span<const uint8_t> operands) {
  std::vector<uint8_t> body{FRAME_UTILITY, level, 0x00, operation};
  body.insert(body.end(), operands.begin(), operands.end());
  return buildFrame(body);
}

std::vector<uint8_t> buildEndSessionFrame() {
  const uint8_t body[] = {FRAME_END_SESSION, 0x00, 0xFF, 0xFF};
  return buildFrame(body);
}

size_t NextChunkLength(const CodedData& coded, size_t position, bool first_chunk) {
  if (position >= coded.size()) return 0;
  const size_t limit = first_chunk ? WRITE_BLOCK_DATA_LENGTH : WRITE_CHUNK_MAX;
  size_t n = std::min(limit, coded.size() - position);
  // A run sequence is four bytes: one starting in the last three places would be cut.
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    // With n = 100 and a run starting at offset 98, back = 2 matches and the chunk shrinks to 98,
    // so the run opens the next chunk whole. A run starting four places before the end fits and
    // stays.
    if (coded.runStartsAt(position + n - back)) {
      n -= back;
      break;
    }
  }
  return n;
}

// State 0 is plain data, 1 follows a DLE, 2 follows DLE ESC and 3 follows the run's count. States
// 2 and 3 pass over count and value unexamined, so a DLE there is not taken for the start of a
// terminator.
bool BlockScanner::feed(uint8_t byte) {
  if (m_closed) return true;
  switch (m_state) {
    case 0:
      if (byte == DLE) m_state = 1;
      return false;
    case 1:
      if (byte == ETX || byte == ETB) {
        m_closed = true;
        m_terminator = byte;
        return true;
      }
      m_state = byte == ESC ? 2 : 0;
      return false;
    default:
      m_state = m_state == 2 ? 3 : 0;
      return false;
  }
}

// Counts the bytes still needed up to the terminator, without the CRC: in state 2 these are count,
// value, DLE and terminator, hence 4.
int BlockScanner::leastToClose() const {
  if (m_closed) return 0;
  switch (m_state) {
    case 0:
      return 2;
    case 1:
      return 1;
    case 2:
      return 4;
    default:
      return 3;
  }
}

BlockDecode DecodeReplyBlock(std::span<const uint8_t> source, std::span<uint8_t> destination) {
  BlockDecode result;
  auto put = [&](uint8_t b) {
    // A destination filled exactly is no overflow; the flag is set when one more byte comes, and
    // length still counts what was stored.
    if (result.length >= destination.size()) {
      result.overflow = true;
      return false;
    }
    destination[result.length++] = b;
    return true;
  };
  size_t i = 0;
  while (i < source.size()) {
    if (source[i] != DLE) {
      if (!put(source[i])) return result;
      ++i;
      continue;
    }
    if (i + 1 >= source.size()) break;
    const uint8_t control = source[i + 1];
    if (control == ETX || control == ETB) break;
    if (control == STX) {
      i += 2;
      continue;
    }
    if (control == ESC) {
      if (i + 3 >= source.size()) break;
      const uint8_t count = source[i + 2];
      const uint8_t value = source[i + 3];
      for (int k = 0; k < count; ++k)
        if (!put(value)) return result;
      i += 4;
      continue;
    }
    if (!put(control)) return result;  // DLE DLE, and DLE before any other byte
    i += 2;
  }
  return result;
}

// Undoes the doubling but leaves runs as sequences, matching what frameCrc covers. The loop stops
// once the terminator is added, so CRC bytes behind it stay out. DLE STX 0x41 DLE DLE DLE ETX is
// covered as 0x41 DLE ETX.
uint16_t receivedBlockCrc(std::span<const uint8_t> block) {
  std::vector<uint8_t> covered;
  covered.reserve(block.size());
  size_t i = 0;
  while (i < block.size()) {
    if (block[i] != DLE) {
      covered.push_back(block[i++]);
      continue;
    }
    if (i + 1 >= block.size()) break;
    const uint8_t control = block[i + 1];
    if (control == ETX || control == ETB) {
      covered.push_back(control);
      break;
    }
    if (control == STX) {
      i += 2;
      continue;
    }
    if (control == ESC) {
      covered.insert(covered.end(), {DLE, ESC});
      for (size_t k = i + 2; k < std::min(i + 4, block.size()); ++k) covered.push_back(block[k]);
      i += 4;
      continue;
    }
    covered.push_back(control);
    i += 2;
  }
  return Crc16Xmodem(covered);
}

}  // namespace qx::link
