/*
 * Turns data into frames and arriving bytes back into events. Going out, tokenize splits the data
 * into plain bytes and runs, and encodeTokens writes them with their CRC; encodeReply does the
 * same block by block. Coming in, FrameReader takes one byte at a time, undoes the coding and
 * hands over an event when a plain byte, control pair or frame is complete. Both directions must
 * feed frameCrc the same bytes, or good frames would be refused.
 */
#include "sim/wire.h"

#include <algorithm>

namespace qx::sim {

using namespace ctl;

std::uint16_t frameCrc(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == DLE && i + 1 < bytes.size() && bytes[i + 1] == ESC) continue;
    crc ^= static_cast<std::uint32_t>(bytes[i]) << 8;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      // The wider type keeps the bit shifted out at position 16, and the XOR clears it while
      // applying the polynomial. A single byte 01 starts as 0100, reaches 10000 on the eighth
      // shift and ends as 1021.
      if (crc & 0x10000) crc ^= 0x11021;
    }
  }
  return static_cast<std::uint16_t>(crc & 0xFFFF);
}

Bytes controlPair(std::uint8_t control) { return {DLE, control}; }

namespace {

// One unit of coded data: a plain byte, or a run.
struct Token {
  std::uint8_t value;
  std::uint8_t count;  // 1 for a plain byte
  // A run takes DLE, ESC, count and value; its value is not doubled even when it is DLE, because
  // the reader takes it as it comes.
  std::size_t wireLength() const { return count > 1 ? 4 : (value == DLE ? 2 : 1); }
};

std::vector<Token> tokenize(std::span<const std::uint8_t> data, bool runLength) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t run = 1;
    while (runLength && i + run < data.size() && data[i + run] == data[i] && run < 255) ++run;
    // A coded run costs four bytes, so shorter ones go out plain. The limit of 255 keeps the count
    // in one byte: 300 equal bytes become runs of 255 and 45.
    if (run >= 4) {
      tokens.push_back({data[i], static_cast<std::uint8_t>(run)});
      i += run;
    } else {
      tokens.push_back({data[i], 1});
      ++i;
    }
  }
  return tokens;
}

Bytes encodeTokens(std::span<const Token> tokens, std::uint8_t terminator) {
  Bytes wire{DLE, STX};
  // Kept apart from the wire bytes because a doubled DLE counts once and the terminator counts
  // without its DLE: data 41 10 goes out as 41 10 10 10 03, but the CRC covers 41 10 03.
  Bytes crcBytes;
  for (const Token& t : tokens) {
    if (t.count > 1) {
      wire.insert(wire.end(), {DLE, ESC, t.count, t.value});
      crcBytes.insert(crcBytes.end(), {DLE, ESC, t.count, t.value});
    } else if (t.value == DLE) {
      wire.insert(wire.end(), {DLE, DLE});
      crcBytes.push_back(DLE);
    } else {
      wire.push_back(t.value);
      crcBytes.push_back(t.value);
    }
  }
  crcBytes.push_back(terminator);
  const std::uint16_t crc = frameCrc(crcBytes);
  wire.insert(wire.end(), {DLE, terminator, static_cast<std::uint8_t>(crc >> 8),
                           static_cast<std::uint8_t>(crc & 0xFF)});
  return wire;
}

}  // namespace

Bytes encodeFrame(std::span<const std::uint8_t> data, std::uint8_t terminator, bool runLength) {
  const auto tokens = tokenize(data, runLength);
  return encodeTokens(tokens, terminator);
}

std::vector<Bytes> encodeReply(std::span<const std::uint8_t> record, std::size_t blockBytes,
                               bool runLength) {
  // A block is read into at most 512 bytes, its closing pair included.
  blockBytes = std::clamp<std::size_t>(blockBytes, 4, 510);
  const auto tokens = tokenize(record, runLength);
  std::vector<Bytes> blocks;
  std::size_t start = 0;
  // Runs at least once, so an empty record still gives one empty block ending with ETX, and the
  // caller has a frame to send.
  do {
    std::size_t end = start;
    std::size_t length = 0;
    // No token is longer than 4 bytes and blockBytes is at least 4, so each pass takes a token and
    // the loop ends. With a limit of 4, tokens of 2, 1 and 2 bytes are cut after the second.
    while (end < tokens.size() && length + tokens[end].wireLength() <= blockBytes) {
      length += tokens[end].wireLength();
      ++end;
    }
    const bool last = end >= tokens.size();
    blocks.push_back(encodeTokens(std::span(tokens).subspan(start, end - start), last ? ETX : ETB));
    start = end;
  } while (start < tokens.size());
  return blocks;
}

void FrameReader::reset() {
  m_state = State::Outside;
  m_frame = {};
  m_crcBytes.clear();
}

void FrameReader::startFrame() {
  m_frame = {};
  m_crcBytes.clear();
  m_state = State::Data;
}

void FrameReader::append(std::uint8_t byte, std::size_t count) {
  // A frame that is too long is only marked; reading goes on to its terminator and CRC, so that it
  // can be refused as a whole.
  if (m_frame.data.size() + count > kMaxFrameBytes) {
    m_frame.wellFormed = false;
    return;
  }
  m_frame.data.insert(m_frame.data.end(), count, byte);
}

std::optional<FrameReader::Event> FrameReader::feed(std::uint8_t byte) {
  // Collects the bytes before they are interpreted; the DataDle state then takes out what the CRC
  // must not see. The two CRC bytes are left out.
  if (insideFrame() && m_state != State::CrcHigh && m_state != State::CrcLow) {
    if (m_crcBytes.size() >= kMaxFrameBytes) {
      m_frame.wellFormed = false;
    } else {
      m_crcBytes.push_back(byte);
    }
  }
  switch (m_state) {
    case State::Outside:
      if (byte == DLE) {
        m_state = State::OutsideDle;
        return std::nullopt;
      }
      return Event{Event::Type::Plain, byte, {}};
    case State::OutsideDle:
      if (byte == STX) {
        startFrame();
        return std::nullopt;
      }
      m_state = State::Outside;
      return Event{Event::Type::Control, byte, {}};
    case State::Data:
      if (byte == DLE) {
        m_state = State::DataDle;
      } else {
        append(byte, 1);
      }
      return std::nullopt;
    case State::DataDle:
      // The DLE that opened this pair is already in m_crcBytes; the CRC keeps one DLE for a
      // doubled DLE, and the pair itself for the ESC of a run and the terminator.
      if (byte == DLE) {
        m_crcBytes.pop_back();
        append(DLE, 1);
        m_state = State::Data;
      } else if (byte == ESC) {
        m_state = State::RunCount;
      } else if (byte == ETX || byte == ETB) {
        m_crcBytes.erase(m_crcBytes.end() - 2);  // the DLE before the terminator
        m_frame.terminator = byte;
        m_state = State::CrcHigh;
      } else if (byte == STX) {
        startFrame();  // a new frame starts over the broken one
      } else {
        // The frame is lost, but the reader stays inside it until the terminator, so its remaining
        // bytes are not mistaken for console input.
        m_frame.wellFormed = false;
        m_state = State::Data;
      }
      return std::nullopt;
    case State::RunCount:
      m_runCount = byte;
      m_state = State::RunValue;
      return std::nullopt;
    case State::RunValue:
      // A count of 0 adds nothing.
      append(byte, m_runCount);
      m_state = State::Data;
      return std::nullopt;
    case State::CrcHigh:
      m_crcHigh = byte;
      m_state = State::CrcLow;
      return std::nullopt;
    case State::CrcLow: {
      const std::uint16_t received = static_cast<std::uint16_t>((m_crcHigh << 8) | byte);
      m_frame.crcOk = frameCrc(m_crcBytes) == received;
      // The frame is moved out before reset prepares the reader for the next one.
      Event event{Event::Type::Frame, 0, std::move(m_frame)};
      reset();
      return event;
    }
  }
  return std::nullopt;
}

}  // namespace qx::sim
