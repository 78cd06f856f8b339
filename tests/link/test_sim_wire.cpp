// The simulated system's reader and coder, without a line: the reader is the exact inverse of
// what the PC must send, and what the coder sends reads back unchanged.
#include <gtest/gtest.h>

#include "sim/reply_layout.h"
#include "sim/wire.h"
#include "test_sim_support.h"

namespace qx::sim {
namespace {

using testing::cat;
using testing::hex;

TEST(SimWire, FrameCrcMatchesTheKnownVectors) {
  // The bytes are those the CRC covers: the body and the terminator, without DLE STX and without
  // the DLE in front of the terminator.
  struct Case {
    const char* bytes;
    std::uint16_t crc;
  } cases[] = {
      {"31 32 33 34 35 36 37 38 39", 0x31C3},  // the CRC-16/XMODEM check value
      {"52 00 01 01 FF FF 03", 0xAA6E},        // read of 0101 at level 0
      {"54 00 FF FF 03", 0x60CB},              // end of session
      {"4F 00 00 04 03", 0x8836},              // initialise toll restriction
      {"41 10 1B 05 20 03", 0x63F4},           // the DLE before ESC is left out...
      {"41 1B 05 20 03", 0x63F4},              // ...so both give the same CRC
  };
  for (const auto& c : cases) {
    const Bytes bytes = hex(c.bytes);
    EXPECT_EQ(frameCrc(bytes), c.crc) << c.bytes;
  }
}

// Feeds whole frames byte by byte and compares the decoded result. The CRC and the form of a frame
// are judged separately: a stray DLE can come with a matching CRC, and a wrong CRC with a sound
// form.
TEST(SimWire, ReaderUndoesDoublingAndRunsExactly) {
  struct Case {
    const char* name;
    Bytes wire;
    Bytes data;
    bool crcOk;
    bool wellFormed;
    std::uint8_t terminator;
  };
  // The second argument of wireFrame() is what the CRC is taken over. For a run that is the coded
  // form, not the expanded data: 41 10 1B 05 20 is summed as it stands, although it reads as 41
  // and five times 20. In 10 1B 10 10 neither the count nor the value is doubled, which gives
  // sixteen bytes of 10.
  const Case cases[] = {
      {"golden read request", hex("10 02 52 00 01 01 FF FF 10 03 AA 6E"), hex("52 00 01 01 FF FF"),
       true, true, 0x03},
      {"DLE DLE is one DLE",
       testing::wireFrame(hex("57 00 05 10 10 FF FF"), hex("57 00 05 10 FF FF")),
       hex("57 00 05 10 FF FF"), true, true, 0x03},
      {"DLE ESC n b is n times b", testing::wireFrame(hex("41 10 1B 05 20"), hex("41 10 1B 05 20")),
       hex("41 20 20 20 20 20"), true, true, 0x03},
      {"count and value of a run are taken as they are",
       testing::wireFrame(hex("57 10 1B 10 10 42"), hex("57 10 1B 10 10 42")),
       cat({hex("57"), Bytes(16, 0x10), hex("42")}), true, true, 0x03},
      {"a run of none", testing::wireFrame(hex("57 10 1B 00 AA 42"), hex("57 10 1B 00 AA 42")),
       hex("57 42"), true, true, 0x03},
      {"literal DLE then literal ESC",
       testing::wireFrame(hex("57 10 10 1B 01"), hex("57 10 1B 01")), hex("57 10 1B 01"), true,
       true, 0x03},
      {"a block closed by ETB", testing::wireFrame(hex("57 01 02"), hex("57 01 02"), 0x17),
       hex("57 01 02"), true, true, 0x17},
      {"a wrong CRC", hex("10 02 52 00 01 01 FF FF 10 03 AA 6F"), hex("52 00 01 01 FF FF"), false,
       true, 0x03},
      {"an undoubled DLE before another byte", testing::wireFrame(hex("1B 10 05"), hex("1B 10 05")),
       hex("1B"), true, false, 0x03},
      {"DLE STX starts the frame again",
       cat({hex("10 02 57 01"), testing::wireFrame(hex("52 00"), hex("52 00"))}), hex("52 00"),
       true, true, 0x03},
  };
  for (const Case& c : cases) {
    FrameReader reader;
    std::vector<ReceivedFrame> frames;
    for (std::uint8_t b : c.wire) {
      if (auto e = reader.feed(b); e && e->type == FrameReader::Event::Type::Frame) {
        frames.push_back(e->frame);
      }
    }
    // Exactly one frame, even where DLE STX cuts a first one short: the abandoned part must not be
    // reported.
    ASSERT_EQ(frames.size(), 1u) << c.name;
    EXPECT_EQ(frames[0].data, c.data) << c.name;
    EXPECT_EQ(frames[0].crcOk, c.crcOk) << c.name;
    EXPECT_EQ(frames[0].wellFormed, c.wellFormed) << c.name;
    EXPECT_EQ(frames[0].terminator, c.terminator) << c.name;
    EXPECT_FALSE(reader.insideFrame()) << c.name;
  }
}

TEST(SimWire, ReaderTellsControlPairsFromPlainBytes) {
  FrameReader reader;
  std::vector<std::pair<FrameReader::Event::Type, std::uint8_t>> events;
  // Ten bytes make six events, because a DLE yields nothing until its partner arrives. Outside a
  // frame ESC is an ordinary byte and starts no run.
  for (std::uint8_t b : hex("1B 10 05 10 06 10 15 10 04 62")) {
    if (auto e = reader.feed(b)) events.emplace_back(e->type, e->byte);
  }
  using T = FrameReader::Event::Type;
  const std::vector<std::pair<T, std::uint8_t>> expected = {{T::Plain, 0x1B},   {T::Control, 0x05},
                                                            {T::Control, 0x06}, {T::Control, 0x15},
                                                            {T::Control, 0x04}, {T::Plain, 0x62}};
  EXPECT_EQ(events, expected);
}

// Data shaped to hit every coding case: every byte value, runs of DLE, ESC and FF of the
// lengths around the coding limits, and DLE directly before ESC.
Bytes awkwardData() {
  Bytes data;
  for (int v = 0; v < 256; ++v) data.push_back(static_cast<std::uint8_t>(v));
  // A run's count is one byte, so 255 is the longest that fits in one code, and the runs of 256
  // and 300 have to be split. The whole record comes to 3654 bytes.
  for (std::size_t run : {3u, 4u, 5u, 16u, 255u, 256u, 300u}) {
    for (std::uint8_t v : {0x10, 0x1B, 0xFF, 0x00}) data.insert(data.end(), run, v);
    data.insert(data.end(), {0x10, 0x1B, 0x10, 0x10, 0x1B, 0x1B});
  }
  return data;
}

TEST(SimWire, CodedFramesReadBackUnchanged) {
  const Bytes data = awkwardData();
  for (bool runLength : {false, true}) {
    const Bytes wire = encodeFrame(data, ctl::ETX, runLength);
    FrameReader reader;
    std::optional<ReceivedFrame> frame;
    for (std::uint8_t b : wire) {
      if (auto e = reader.feed(b); e && e->type == FrameReader::Event::Type::Frame)
        frame = e->frame;
    }
    ASSERT_TRUE(frame) << runLength;
    EXPECT_EQ(frame->data, data) << runLength;
    EXPECT_TRUE(frame->crcOk) << runLength;
    EXPECT_TRUE(frame->wellFormed) << runLength;
    // Checked only with run coding, where a long run shrinks to codes of four bytes. Without it
    // the frame is longer than its data, through the framing alone.
    if (runLength) {
      EXPECT_LT(wire.size(), data.size());
    }
  }
}

TEST(SimWire, ReplyBlocksFitTheReadersBufferAndJoinToTheRecord) {
  const Bytes record = awkwardData();
  // The sizes go from 4, which just holds one coded run (DLE ESC n b), to 4000, which lies above
  // the limit of 510 and must be held down to it.
  for (std::size_t blockBytes : {4u, 17u, 256u, 510u, 4000u}) {
    const auto blocks = encodeReply(record, blockBytes, true);
    Bytes joined;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Bytes& wire = blocks[i];
      // Stored by the PC: everything after DLE STX up to the terminator, at most 512 bytes.
      EXPECT_LE(wire.size() - 4, 512u) << blockBytes;
      // The six bytes taken off are DLE STX, DLE with the terminator, and the CRC. A coded body of
      // 510 bytes plus the closing pair therefore makes the 512 the PC can store.
      EXPECT_LE(wire.size() - 6, std::max<std::size_t>(4, std::min<std::size_t>(blockBytes, 510)));
      EXPECT_EQ(wire[wire.size() - 3], i + 1 == blocks.size() ? ctl::ETX : ctl::ETB) << blockBytes;
      // A new reader for each block means that no doubled DLE or run may be split across two
      // blocks: each has to decode by itself.
      FrameReader reader;
      for (std::uint8_t b : wire) {
        if (auto e = reader.feed(b); e && e->type == FrameReader::Event::Type::Frame) {
          EXPECT_TRUE(e->frame.crcOk) << blockBytes << " block " << i;
          EXPECT_TRUE(e->frame.wellFormed) << blockBytes << " block " << i;
          joined.insert(joined.end(), e->frame.data.begin(), e->frame.data.end());
        }
      }
    }
    EXPECT_EQ(joined, record) << blockBytes;
  }
}

TEST(SimReplyLayout, NumbersAndGroups) {
  // Each half-byte is one decimal digit, so 05 10 is 510. A half-byte above 9, as in 1A or F0,
  // makes the number invalid and gives -1.
  struct Bcd {
    std::uint8_t high, low;
    int program;
  } bcd[] = {
      {0x01, 0x01, 101}, {0x05, 0x10, 510}, {0x99, 0x06, 9906}, {0x1A, 0x01, -1}, {0x01, 0xF0, -1}};
  for (const auto& c : bcd) EXPECT_EQ(programFromBcd(c.high, c.low), c.program);

  // Numbers up to 127 take one byte. Larger ones take two, with the top bit of the first set as
  // the mark: 300 is 0x012C and becomes 81 2C. That leaves 15 bits, hence 32767 as the last case.
  struct Number {
    std::uint16_t value;
    Bytes wire;
  } numbers[] = {{5, hex("05")},
                 {127, hex("7F")},
                 {133, hex("80 85")},
                 {300, hex("81 2C")},
                 {32767, hex("FF FF")}};
  for (const auto& c : numbers) {
    Bytes out;
    appendItemNumber(out, c.value);
    EXPECT_EQ(out, c.wire) << c.value;
  }
  // Each group is its item number, its data unchanged and a closing FF FF. 200 is above 127 and so
  // appears as 80 C8.
  const std::vector<std::pair<std::uint16_t, Bytes>> groups = {{3, hex("00 01 05")},
                                                               {200, hex("01 01 07")}};
  EXPECT_EQ(groupedStream(groups), hex("03 00 01 05 FF FF 80 C8 01 01 07 FF FF"));
}

}  // namespace
}  // namespace qx::sim
