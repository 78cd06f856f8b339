// Read and write exchanges against the simulated system: replies framed, coded and checked as
// the PC must read them; writes decoded exactly (DLE DLE is one DLE, DLE ESC n b is n times b)
// and kept in the store for later reads.
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

// Reads every block of a reply, acknowledging each, then expects the closing DLE EOT.
Bytes readReply(PcLine& line, std::size_t* blocks = nullptr) {
  Bytes record;
  std::size_t count = 0;
  for (;;) {
    const DecodedBlock block = readBlock(line);
    EXPECT_TRUE(block.complete);
    EXPECT_TRUE(block.crcOk);
    if (!block.complete) break;
    ++count;
    record.insert(record.end(), block.data.begin(), block.data.end());
    line.write(hex("10 06"));
    if (block.terminator == 0x03) break;
  }
  EXPECT_EQ(line.read(2), hex("10 04")) << "closing EOT";
  if (blocks) *blocks = count;
  return record;
}

TEST(SimRead, GoldenRequestOf0101IsAnsweredWithAFramedRecord) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 0xFFFF, hex("00 02 AA BB 01 01 10"));
  ASSERT_TRUE(logOn(*f.line));

  const Bytes first = exchange(*f.line, hex("10 02 52 00 01 01 FF FF 10 03 AA 6E"), 0);
  EXPECT_TRUE(first.empty());
  // The header 'A', level, program, index, then the items; the data DLE goes out doubled.
  const Bytes record = hex("41 00 01 01 FF FF 00 02 AA BB 01 01 10");
  const std::uint16_t crc = frameCrcOf(cat({record, hex("03")}));
  const Bytes expected =
      cat({hex("10 02 41 00 01 01 FF FF 00 02 AA BB 01 01 10 10 10 03"),
           {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)}});
  EXPECT_EQ(f.line->read(expected.size()), expected);
  f.line->write(hex("10 06"));
  EXPECT_EQ(f.line->read(2), hex("10 04"));

  const auto frames = f.sim.receivedFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].data, hex("52 00 01 01 FF FF"));
  EXPECT_TRUE(frames[1].crcOk);
  // What the PC said after the request, as the system heard it: DLE EOT, the DLE ACK of the
  // enquiry, the DLE ACK of the reply.
  EXPECT_EQ(f.sim.log().controlsSince(1), hex("04 06 06"));
  EXPECT_TRUE(f.sim.log().controlsSince(2).empty());
}

TEST(SimRead, LongReplyComesInBlocksAndARefusedBlockComesAgain) {
  SimConfig config;
  config.replyBlockBytes = 100;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  Bytes items;
  for (int i = 0; i < 1500; ++i)
    items.push_back(static_cast<std::uint8_t>(i % 7 == 0 ? 0x10 : i / 20));
  f.sim.store().put(1801, 5, items);
  ASSERT_TRUE(logOn(*f.line));

  exchange(*f.line, plainFrame(hex("52 00 18 01 00 05")), 0);
  const DecodedBlock first = readBlock(*f.line);
  ASSERT_TRUE(first.complete);
  EXPECT_EQ(first.terminator, 0x17);
  f.line->write(hex("10 15"));  // refused: the same block again
  const DecodedBlock again = readBlock(*f.line);
  EXPECT_EQ(again.data, first.data);
  f.line->write(hex("10 06"));
  std::size_t blocks = 0;
  const Bytes rest = readReply(*f.line, &blocks);
  EXPECT_GT(blocks, 3u);
  EXPECT_EQ(cat({first.data, rest}), cat({hex("41 00 18 01 00 05"), items}));
}

TEST(SimRead, RequestWithDoubledHeaderBytes) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(1001, 0x0010, hex("00 01 07"));
  ASSERT_TRUE(logOn(*f.line));
  // Program 1001, index 0x0010: both DLE bytes doubled, the CRC over the single bytes.
  exchange(*f.line, wireFrame(hex("52 00 10 10 01 00 10 10"), hex("52 00 10 01 00 10")), 0);
  EXPECT_EQ(readReply(*f.line), hex("41 00 10 01 00 10 00 01 07"));
}

TEST(SimRead, RecordsForRefusedAndEmptyReads) {
  struct Case {
    const char* name;
    bool logOnFirst;
    Bytes request;  // the read body
    Bytes record;   // what the PC decodes
  } cases[] = {
      {"not logged on", false, hex("52 00 02 01 FF FF"), hex("46 00 02 01 20 00")},
      {"another level than granted", true, hex("52 03 02 01 FF FF"), hex("46 03 02 01 20 00")},
      {"not a program number", true, hex("52 00 0A 01 FF FF"), hex("46 00 00 00 FF 00")},
      {"nothing stored", true, hex("52 00 02 01 FF FF"), hex("41 00 02 01 FF FF")},
      {"nothing stored, short header", true, hex("52 00 99 05 FF FF"), hex("41 00 99 05")},
  };
  for (const auto& c : cases) {
    SimFixture f;
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    if (c.logOnFirst) {
      ASSERT_TRUE(logOn(*f.line));
    }
    exchange(*f.line, plainFrame(c.request), 0);
    EXPECT_EQ(readReply(*f.line), c.record);
  }
}

TEST(SimWrite, FramesAreDecodedExactlyAndStored) {
  struct Case {
    const char* name;
    Bytes wire;       // body as sent, doubled and coded
    Bytes undoubled;  // body before doubling, for the CRC
    int program;
    std::uint16_t index;
    Bytes stored;
  } cases[] = {
      {"plain", hex("57 00 02 01 FF FF 00 01 05"), hex("57 00 02 01 FF FF 00 01 05"), 201, 0xFFFF,
       hex("00 01 05")},
      {"DLE DLE is one DLE", hex("57 00 01 01 FF FF 00 02 10 10 05"),
       hex("57 00 01 01 FF FF 00 02 10 05"), 101, 0xFFFF, hex("00 02 10 05")},
      {"DLE ESC n b is n times b", hex("57 00 01 01 FF FF 00 08 10 1B 08 00"),
       hex("57 00 01 01 FF FF 00 08 10 1B 08 00"), 101, 0xFFFF, cat({hex("00 08"), Bytes(8, 0)})},
      {"a run of DLEs", hex("57 00 01 01 FF FF 00 04 10 1B 04 10"),
       hex("57 00 01 01 FF FF 00 04 10 1B 04 10"), 101, 0xFFFF, hex("00 04 10 10 10 10")},
      {"a run of sixteen", hex("57 00 01 01 FF FF 00 10 10 10 1B 10 05"),
       hex("57 00 01 01 FF FF 00 10 10 1B 10 05"), 101, 0xFFFF, cat({hex("00 10"), Bytes(16, 5)})},
      {"literal DLE before literal ESC", hex("57 00 01 01 FF FF 00 02 10 10 1B"),
       hex("57 00 01 01 FF FF 00 02 10 1B"), 101, 0xFFFF, hex("00 02 10 1B")},
      {"program byte DLE doubled", hex("57 00 05 10 10 FF FF 00 01 07"),
       hex("57 00 05 10 FF FF 00 01 07"), 510, 0xFFFF, hex("00 01 07")},
      {"a run over the index byte", hex("57 00 01 01 FF 10 1B 04 FF 01"),
       hex("57 00 01 01 FF 10 1B 04 FF 01"), 101, 0xFFFF, hex("FF FF FF 01")},
      {"index in the coded tail", hex("57 00 11 01 00 03 10 1B 05 00"),
       hex("57 00 11 01 00 03 10 1B 05 00"), 1101, 0x0003, Bytes(5, 0)},
  };
  for (const auto& c : cases) {
    SimFixture f;
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(logOn(*f.line));
    const Bytes answer = exchange(*f.line, wireFrame(c.wire, c.undoubled), 12);
    ASSERT_EQ(answer.size(), 12u);
    EXPECT_EQ(answer[2], 'A');
    EXPECT_EQ(answer[6], 0xFF);
    EXPECT_EQ(answer[7], 0xFF);
    f.line->write(hex("10 06"));
    EXPECT_EQ(f.line->readUntil(hex("10 04")).size() >= 2, true);
    EXPECT_EQ(f.sim.store().get(c.program, c.index), c.stored);
  }
}

TEST(SimWrite, AnswerIsAsLongAsThePcReads) {
  struct Case {
    Bytes body;
    std::size_t length;
  } cases[] = {{hex("57 00 02 01 FF FF"), 36},
               {hex("57 00 01 01 FF FF"), 13},
               {hex("57 00 18 02 00 04"), 52},
               {hex("57 00 09 01 FF FF"), 12}};
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  for (const auto& c : cases) {
    const Bytes answer = exchange(*f.line, plainFrame(c.body), c.length);
    EXPECT_EQ(answer.size(), c.length);
    // The rest of the answer frame goes when the PC acknowledges, then the closing EOT.
    f.line->write(hex("10 06"));
    const Bytes tail = f.line->readUntil(hex("10 04"));
    ASSERT_GE(tail.size(), 2u);
  }
}

TEST(SimWrite, RefusedWriteEndsWithoutTheAcknowledgement) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  // Not logged on: 'F', access level at byte 6, the closing EOT without waiting for DLE ACK.
  const Bytes answer = exchange(*f.line, plainFrame(hex("57 00 02 01 FF FF 00 01 05")), 36);
  ASSERT_EQ(answer.size(), 36u);
  EXPECT_EQ(answer[2], 'F');
  EXPECT_EQ(answer[6], 0x20);
  EXPECT_EQ(f.line->read(2), hex("10 04"));
  EXPECT_FALSE(f.sim.store().contains(201, 0xFFFF));
}

TEST(SimWrite, BlocksAreJoinedAndARefusedBlockIsSentAgain) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  Bytes first = hex("57 00 06 04 00 03");
  Bytes data1, data2;
  for (int i = 0; i < 250; ++i) data1.push_back(static_cast<std::uint8_t>(0x20 + i % 90));
  for (int i = 0; i < 40; ++i) data2.push_back(static_cast<std::uint8_t>(0x30 + i));
  first.insert(first.end(), data1.begin(), data1.end());

  f.line->write(hex("10 05"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(plainFrame(first, 0x17));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  Bytes broken = plainFrame(data2);
  broken.back() ^= 1;
  f.line->write(broken);
  EXPECT_EQ(f.line->read(2), hex("10 15"));
  f.line->write(plainFrame(data2));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 04"));
  EXPECT_EQ(f.line->read(2), hex("10 05"));
  f.line->write(hex("10 06"));
  const Bytes answer = f.line->read(16);
  ASSERT_EQ(answer.size(), 16u);
  EXPECT_EQ(answer[2], 'A');
  EXPECT_EQ(f.sim.store().get(604, 3), cat({data1, data2}));

  const auto frames = f.sim.receivedFrames();
  ASSERT_EQ(frames.size(), 4u);  // the logon, the first block, the broken and the good last
  EXPECT_FALSE(frames[1].continuation);
  EXPECT_TRUE(frames[3].continuation);
  EXPECT_FALSE(frames[2].crcOk);
}

TEST(SimWrite, PerIndexWritesReadBackAsOneGroupedProgram) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  // A fixture of the whole program with groups 1 and 3; the PC then writes levels 0 and 3.
  f.sim.store().put(601, 0xFFFF, hex("01 00 01 11 FF FF 03 00 01 33 FF FF"));
  ASSERT_TRUE(logOn(*f.line));
  for (const Bytes& body : {hex("57 00 06 01 00 00 00 01 AA"), hex("57 00 06 01 00 03 00 01 BB")}) {
    exchange(*f.line, plainFrame(body), 21);
    f.line->write(hex("10 06"));
    f.line->readUntil(hex("10 04"));
  }
  exchange(*f.line, plainFrame(hex("52 00 06 01 FF FF")), 0);
  EXPECT_EQ(readReply(*f.line),
            hex("41 00 06 01  00 00 01 AA FF FF  01 00 01 11 FF FF  03 00 01 BB FF FF"));
}

}  // namespace
}  // namespace qx::sim
