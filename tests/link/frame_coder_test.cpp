#include "core/link/frame_coder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/link/crc16.h"
#include "core/link/link_codes.h"

namespace qx::link {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes repeat(size_t n, uint8_t b) { return Bytes(n, b); }
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Crc16, CheckValueAndTheRunMarkerRule) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc16Xmodem(Bytes(digits.begin(), digits.end())), 0x31C3);

  struct Case {
    Bytes data;
    uint16_t crc;
  };
  for (const Case& c : {
           Case{{0x52, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0x03}, 0xAA6E},  // read 0101, level 0
           Case{{0x54, 0x00, 0xFF, 0xFF, 0x03}, 0x60CB},              // end of session
           Case{{0x41, 0x10, 0x1B, 0x05, 0x20, 0x03}, 0x63F4},        // DLE before ESC left out
           Case{{0x41, 0x1B, 0x05, 0x20, 0x03}, 0x63F4},
       })
    EXPECT_EQ(Crc16Xmodem(c.data), c.crc);
  // A DLE at the end of the range is left out when the byte after the range is ESC.
  EXPECT_EQ(Crc16Xmodem(Bytes{0x41, 0x10}, ESC), Crc16Xmodem(Bytes{0x41}));
  EXPECT_NE(Crc16Xmodem(Bytes{0x41, 0x10}, 0x20), Crc16Xmodem(Bytes{0x41}));
}

// The polynomial bit by bit, the way the check value is defined.
uint16_t bitwiseCrc(const Bytes& data) {
  uint32_t crc = 0;
  for (uint8_t b : data) {
    crc ^= static_cast<uint32_t>(b) << 8;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      if (crc & 0x10000) crc ^= 0x11021;
    }
  }
  return static_cast<uint16_t>(crc);
}

TEST(Crc16, TheByteTableEqualsThePolynomialForEveryByteValue) {
  // Every value alone and after a prefix, so each table entry meets a nonzero CRC too.
  for (int v = 0; v < 256; ++v) {
    const Bytes one{static_cast<uint8_t>(v)};
    EXPECT_EQ(Crc16Xmodem(one), bitwiseCrc(one)) << v;
    const Bytes two{0xA5, 0x3C, static_cast<uint8_t>(v), 0x03};
    EXPECT_EQ(Crc16Xmodem(two), bitwiseCrc(two)) << v;
  }
  Bytes all;
  for (int v = 0; v < 256; ++v) all.push_back(static_cast<uint8_t>(v));  // no DLE before an ESC
  EXPECT_EQ(Crc16Xmodem(all), bitwiseCrc(all));
}

TEST(Frames, GoldenFramesOnTheWire) {
  struct Case {
    const char* what;
    Bytes wire;
    Bytes expected;
  };
  const Case cases[] = {
      {"read 0101 at level 0",
       buildReadRequest(0, 0x01, 0x01, 0xFF, 0xFF),
       {0x10, 0x02, 0x52, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0x10, 0x03, 0xAA, 0x6E}},
      {"end of session",
       buildEndSessionFrame(),
       {0x10, 0x02, 0x54, 0x00, 0xFF, 0xFF, 0x10, 0x03, 0x60, 0xCB}},
      {"initialize toll restriction at level 0",
       buildUtilityFrame(0, 0x04),
       {0x10, 0x02, 0x4F, 0x00, 0x00, 0x04, 0x10, 0x03, 0x88, 0x36}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.wire, c.expected) << c.what;
}

TEST(Frames, HeaderBytesEqualToDleAreDoubledAndCountedOnce) {
  struct Case {
    uint8_t ph, pl, ih, il;
    size_t wire_length;
  };
  for (const Case& c : {Case{0x05, 0x10, 0xFF, 0xFF, 13}, Case{0x01, 0x01, 0x00, 0x10, 13},
                        Case{0x10, 0x10, 0x10, 0x10, 16}, Case{0x01, 0x01, 0xFF, 0xFF, 12}}) {
    const Bytes wire = buildReadRequest(0, c.ph, c.pl, c.ih, c.il);
    EXPECT_EQ(wire.size(), c.wire_length);
    const uint16_t crc = Crc16Xmodem(Bytes{0x52, 0x00, c.ph, c.pl, c.ih, c.il, 0x03});
    EXPECT_EQ(wire[wire.size() - 2], crc >> 8);
    EXPECT_EQ(wire[wire.size() - 1], crc & 0xFF);
  }
  EXPECT_EQ(buildReadRequest(0, 0x05, 0x10, 0xFF, 0xFF),
            (Bytes{0x10, 0x02, 0x52, 0x00, 0x05, 0x10, 0x10, 0xFF, 0xFF, 0x10, 0x03,
                   static_cast<uint8_t>(Crc16Xmodem(Bytes{0x52, 0, 5, 0x10, 0xFF, 0xFF, 3}) >> 8),
                   static_cast<uint8_t>(Crc16Xmodem(Bytes{0x52, 0, 5, 0x10, 0xFF, 0xFF, 3}))}));
}

TEST(Coder, RunLengthCoding) {
  const uint8_t b = 0x41;
  struct Case {
    const char* what;
    Bytes payload;
    Bytes coded;
  };
  const Case cases[] = {
      {"3 equal bytes stay", repeat(3, b), repeat(3, b)},
      {"4 become a run", repeat(4, b), {0x10, 0x1B, 0x04, b}},
      {"255 are one run", repeat(255, b), {0x10, 0x1B, 0xFF, b}},
      {"256 are a run and a byte", repeat(256, b), {0x10, 0x1B, 0xFF, b, b}},
      {"259 are two runs", repeat(259, b), {0x10, 0x1B, 0xFF, b, 0x10, 0x1B, 0x04, b}},
      {"mixed", concat({{1, 2}, repeat(5, 0), {3, 3, 3}}), {1, 2, 0x10, 0x1B, 5, 0, 3, 3, 3}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    const CodedData coded = CompressRepeats(c.payload);
    EXPECT_EQ(coded.bytes, c.coded) << c.what;
    EXPECT_LE(coded.size(), c.payload.size()) << c.what;
  }
}

// The bytes after DLE STX of a single frame with no header.
Bytes dataOnWire(const CodedData& coded) {
  Bytes wire;
  StuffDleRange(coded, 0, coded.size(), wire);
  return wire;
}

TEST(Coder, DleDoublingOfDataAndRuns) {
  // The link always sent these bytes; where its rule misread a data DLE next to an ESC, or two
  // DLEs two apart, the telephone system read something else. Ours is read back unchanged.
  struct Case {
    const char* what;
    Bytes payload;
    bool compress;
    Bytes wire;
  };
  const Case cases[] = {
      {"DLE before DLE is doubled", {0x1B, 0x10, 0x10}, false, {0x1B, 0x10, 0x10, 0x10, 0x10}},
      {"lone DLE at position 3 is doubled",
       {0x00, 0x00, 0x1B, 0x10, 0x05},
       false,
       {0x00, 0x00, 0x1B, 0x10, 0x10, 0x05}},
      {"data DLE after a data ESC is doubled (was sent single)",
       {0x1B, 0x10, 0x05},
       false,
       {0x1B, 0x10, 0x10, 0x05}},
      {"DLEs two apart are both doubled (the second was sent single)",
       {0x10, 0x05, 0x10},
       false,
       {0x10, 0x10, 0x05, 0x10, 0x10}},
      {"data 10 1B is not a run marker (was sent as one)",
       {0x10, 0x1B, 0x05, 0x20},
       false,
       {0x10, 0x10, 0x1B, 0x05, 0x20}},
      {"run of DLEs: count and value as they are", repeat(5, 0x10), true, {0x10, 0x1B, 0x05, 0x10}},
      {"run of 16: count 0x10 as it is", repeat(16, 0x41), true, {0x10, 0x1B, 0x10, 0x41}},
      {"run, then data DLE",
       concat({repeat(4, 0x1B), {0x10, 0x07}}),
       true,
       {0x10, 0x1B, 0x04, 0x1B, 0x10, 0x10, 0x07}},
  };
  for (const Case& c : cases) {
    const CodedData coded = c.compress ? CompressRepeats(c.payload) : uncodedData(c.payload);
    EXPECT_EQ(dataOnWire(coded), c.wire) << c.what;
  }
}

TEST(Reader, DecodesBlocksAsTheSystemDoes) {
  struct Case {
    Bytes block;
    Bytes data;
  };
  const Case cases[] = {
      {{0x41, 0x10, 0x10, 0x10, 0x1B, 0x05, 0x20, 0x10, 0x17},
       {0x41, 0x10, 0x20, 0x20, 0x20, 0x20, 0x20}},
      {{0x10, 0x02, 0x41, 0x10, 0x03}, {0x41}},
      {{0x10, 0x1B, 0x00, 0x41, 0x42, 0x10, 0x03}, {0x42}},        // a run of none
      {{0x41, 0x10, 0x05, 0x42, 0x10, 0x03}, {0x41, 0x05, 0x42}},  // stray control: its byte
      {{0x41, 0x10, 0x03, 0x42}, {0x41}},                          // stops at the end
      {{0x41, 0x10}, {0x41}},                                      // cut short
  };
  for (const Case& c : cases) {
    Bytes out(64);
    const BlockDecode d = DecodeReplyBlock(c.block, out);
    out.resize(d.length);
    EXPECT_EQ(out, c.data);
    EXPECT_FALSE(d.overflow);
  }
  Bytes small(4);
  const BlockDecode d = DecodeReplyBlock(Bytes{0x10, 0x1B, 0x05, 0x41, 0x10, 0x03}, small);
  EXPECT_TRUE(d.overflow);
  EXPECT_EQ(d.length, 4u);
}

TEST(Chunks, LengthsKeepRunSequencesWhole) {
  const CodedData plain = uncodedData(Bytes(600, 0x41));
  EXPECT_EQ(NextChunkLength(plain, 0, true), 250u);
  EXPECT_EQ(NextChunkLength(plain, 250, false), 255u);
  EXPECT_EQ(NextChunkLength(plain, 505, false), 95u);
  EXPECT_EQ(NextChunkLength(plain, 600, false), 0u);

  // A run sequence starting at data offset k of a buffer of plain bytes around it.
  auto withRunAt = [](size_t k, size_t total) {
    Bytes payload;
    for (size_t i = 0; i < k; ++i) payload.push_back(static_cast<uint8_t>(i % 2 ? 0x31 : 0x32));
    payload.insert(payload.end(), 9, 0x55);
    while (payload.size() < total)
      payload.push_back(static_cast<uint8_t>(payload.size() % 2 ? 0x31 : 0x32));
    return CompressRepeats(payload);
  };
  struct Case {
    size_t run_at;
    size_t position;
    bool first;
    size_t length;
  };
  for (const Case& c :
       {Case{249, 0, true, 249}, Case{248, 0, true, 248}, Case{247, 0, true, 247},
        Case{246, 0, true, 250}, Case{250 + 252, 250, false, 252}, Case{250 + 253, 250, false, 253},
        Case{250 + 254, 250, false, 254}, Case{250 + 251, 250, false, 255}}) {
    const CodedData coded = withRunAt(c.run_at, 900);
    ASSERT_TRUE(coded.runStartsAt(c.run_at));
    EXPECT_EQ(NextChunkLength(coded, c.position, c.first), c.length) << c.run_at;
  }
  // Data bytes 10 1B are not a run marker and do not shorten a chunk.
  Bytes payload(600, 0x41);
  payload[249] = 0x10;
  payload[250] = 0x1B;
  EXPECT_EQ(NextChunkLength(uncodedData(payload), 0, true), 250u);
}

// ---- Properties: the telephone system reads back exactly what was coded. ----

Bytes randomPayload(std::mt19937& rng) {
  static const uint8_t kNasty[] = {DLE, ESC, STX, ETX, ETB, EOT, ENQ, ACK, NAK, 0x00, 0xFF};
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<int> any(0, 255);
  std::uniform_int_distribution<int> nasty(0, sizeof kNasty - 1);
  std::uniform_int_distribution<int> run_length(1, 300);
  const size_t length = std::uniform_int_distribution<size_t>(0, 1400)(rng);
  Bytes payload;
  while (payload.size() < length) {
    const int kind = pick(rng);
    const uint8_t b = kind < 5 ? kNasty[nasty(rng)] : static_cast<uint8_t>(any(rng));
    const size_t n = kind % 3 == 0 ? static_cast<size_t>(run_length(rng)) : 1;
    payload.insert(payload.end(), std::min(n, length - payload.size()), b);
  }
  return payload;
}

// Every frame of a write of coded, split as the link splits it.
struct Split {
  const char* shape;
  std::vector<std::pair<size_t, size_t>> ranges;
};
std::vector<Split> splits(const CodedData& coded) {
  std::vector<Split> out;
  out.push_back({"single frame", {{0, coded.size()}}});
  Split chunked{"chunks", {}};
  size_t pos = 0;
  bool first = true;
  do {
    const size_t n = NextChunkLength(coded, pos, first);
    chunked.ranges.push_back({pos, pos + n});
    pos += n;
    first = false;
  } while (pos < coded.size());
  out.push_back(chunked);
  const size_t first_block = NextChunkLength(coded, 0, true);
  out.push_back({"two blocks", {{0, first_block}, {first_block, coded.size()}}});
  return out;
}

TEST(CoderProperty, SystemReaderGetsBackEveryPayload) {
  std::mt19937 rng(20240601);
  const Bytes header = writeHeader(3, 0x05, 0x10, 0x1010);  // DLEs in the program and index
  for (int round = 0; round < 400; ++round) {
    const Bytes payload = randomPayload(rng);
    for (bool compress : {false, true}) {
      const CodedData coded = compress ? CompressRepeats(payload) : uncodedData(payload);
      for (const Split& split : splits(coded)) {
        Bytes received;
        for (size_t f = 0; f < split.ranges.size(); ++f) {
          const auto [from, to] = split.ranges[f];
          if (std::string(split.shape) == "chunks") {
            ASSERT_LE(to - from, f == 0 ? 250u : 255u);
          }
          const bool last = f + 1 == split.ranges.size();
          const Bytes head = f == 0 ? header : Bytes{};
          const Bytes wire = buildFrame(head, coded, from, to, last ? ETX : ETB);
          ASSERT_GE(wire.size(), 6u);
          ASSERT_EQ(wire[0], DLE);
          ASSERT_EQ(wire[1], STX);
          // The reader must close the block exactly at our terminator, not inside the data.
          BlockScanner scanner;
          size_t end = 2;
          while (end < wire.size() && !scanner.feed(wire[end])) ++end;
          ASSERT_EQ(end, wire.size() - 3) << split.shape << " round " << round;
          ASSERT_EQ(scanner.terminator(), last ? ETX : ETB);
          const std::span<const uint8_t> block(wire.data() + 2, end - 1);
          const uint16_t crc = static_cast<uint16_t>(wire[end + 1] << 8 | wire[end + 2]);
          ASSERT_EQ(receivedBlockCrc(block), crc) << split.shape;
          Bytes out(70000);
          const BlockDecode d = DecodeReplyBlock(block, out);
          ASSERT_FALSE(d.overflow);
          received.insert(received.end(), out.begin(), out.begin() + static_cast<long>(d.length));
        }
        ASSERT_GE(received.size(), header.size());
        ASSERT_TRUE(std::equal(header.begin(), header.end(), received.begin()));
        ASSERT_EQ(Bytes(received.begin() + static_cast<long>(header.size()), received.end()),
                  payload)
            << split.shape << (compress ? " compressed" : "") << " round " << round;
      }
    }
  }
}

// A reader told how many bytes are still to come sleeps until they are in: the count must never
// exceed what the block really still holds, or the read would wait out a pause at its end.
TEST(CoderProperty, TheReaderNeverExpectsMoreThanTheBlockHolds) {
  std::mt19937 rng(424242);
  const Bytes header = writeHeader(3, 0x05, 0x10, 0x1010);
  for (int round = 0; round < 300; ++round) {
    const Bytes payload = randomPayload(rng);
    for (bool compress : {false, true}) {
      const CodedData coded = compress ? CompressRepeats(payload) : uncodedData(payload);
      for (const Split& split : splits(coded)) {
        for (size_t f = 0; f < split.ranges.size(); ++f) {
          const auto [from, to] = split.ranges[f];
          const Bytes head = f == 0 ? header : Bytes{};
          const Bytes wire = buildFrame(head, coded, from, to, ETX);
          // The block after DLE STX, up to and including its terminator.
          const size_t length = wire.size() - 2 - 2;
          BlockScanner scanner;
          for (size_t read = 0; read < length; ++read) {
            ASSERT_LE(read + static_cast<size_t>(scanner.leastToClose()), length)
                << split.shape << " round " << round << " after " << read << " bytes";
            scanner.feed(wire[2 + read]);
          }
          ASSERT_TRUE(scanner.closed());
          EXPECT_EQ(scanner.leastToClose(), 0);
        }
      }
    }
  }
  // Tight where the block can end: the terminator pair, then only the terminator.
  struct Case {
    Bytes fed;
    int least;
  };
  for (const Case& c : {Case{{}, 2}, Case{{0x41}, 2}, Case{{0x41, DLE}, 1}, Case{{DLE, DLE}, 2},
                        Case{{DLE, ESC}, 4}, Case{{DLE, ESC, 0x05}, 3}, Case{{DLE, ESC, 5, 7}, 2},
                        Case{{0x41, DLE, ETB}, 0}}) {
    BlockScanner scanner;
    for (uint8_t b : c.fed) scanner.feed(b);
    EXPECT_EQ(scanner.leastToClose(), c.least) << ::testing::PrintToString(c.fed);
  }
}

// The telephone system's doubling rules written out rule by rule, for comparison where they
// are unambiguous.
Bytes referenceSingleFrameStuffing(const Bytes& src) {
  Bytes out;
  for (size_t j = 0; j < src.size(); ++j) {
    const int prev = j > 0 ? src[j - 1] : -1;
    const int next = j + 1 < src.size() ? src[j + 1] : -1;
    out.push_back(src[j]);
    if (src[j] != DLE || next == ESC) continue;
    if (prev == ESC && next != DLE && j != 3) continue;
    out.push_back(src[j]);
  }
  return out;
}
Bytes referenceRangeStuffing(const Bytes& src, size_t from, size_t to) {
  Bytes out;
  for (size_t j = from; j < to; ++j) {
    const int prev = j > 0 ? src[j - 1] : -1;
    const int prev2 = j > 1 ? src[j - 2] : -1;
    const int next = j + 1 < src.size() ? src[j + 1] : -1;
    out.push_back(src[j]);
    if (src[j] != DLE || next == ESC) continue;
    if (prev == ESC || prev2 == DLE) continue;
    out.push_back(src[j]);
  }
  return out;
}
// True when no data byte of coded could be mistaken for part of a run marker by those rules.
bool unambiguous(const CodedData& c, bool range_rule) {
  for (size_t i = 0; i < c.size(); ++i) {
    if (c.kind[i] == CodedByte::RunBody && i > 0 && c.kind[i - 1] != CodedByte::RunStart &&
        c.bytes[i] == DLE)
      return false;  // count or value equal to DLE
    if (c.kind[i] != CodedByte::Data || c.bytes[i] != DLE) continue;
    if (i + 1 < c.size() && c.bytes[i + 1] == ESC) return false;
    if (i > 0 && c.bytes[i - 1] == ESC) return false;
    if (range_rule && i > 1 && c.bytes[i - 2] == DLE) return false;
  }
  return true;
}

TEST(CoderProperty, EqualsTheReferenceBytesWhereverTheyAreUnambiguous) {
  std::mt19937 rng(7);
  int compared_single = 0, compared_range = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes payload = randomPayload(rng);
    payload.resize(std::min<size_t>(payload.size(), 40));
    for (bool compress : {false, true}) {
      const CodedData coded = compress ? CompressRepeats(payload) : uncodedData(payload);
      if (unambiguous(coded, false)) {
        ++compared_single;
        EXPECT_EQ(dataOnWire(coded), referenceSingleFrameStuffing(coded.bytes));
      }
      if (unambiguous(coded, true)) {
        ++compared_range;
        const size_t cut = coded.size() / 2;
        Bytes ours, reference;
        StuffDleRange(coded, 0, cut, ours);
        StuffDleRange(coded, cut, coded.size(), ours);
        reference = referenceRangeStuffing(coded.bytes, 0, cut);
        const Bytes rest = referenceRangeStuffing(coded.bytes, cut, coded.size());
        reference.insert(reference.end(), rest.begin(), rest.end());
        EXPECT_EQ(ours, reference);
      }
    }
  }
  // The generator must reach both kinds of buffer, or the comparison says nothing.
  EXPECT_GT(compared_single, 100);
  EXPECT_GT(compared_range, 100);
}

}  // namespace
}  // namespace qx::link
