// Reads and writes through the simulated system's own reader and coder: whatever the program
// writes is stored exactly, and read back exactly, whatever bytes it holds.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "tests/integration/support/sim_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::SimSession;
using Bytes = std::vector<uint8_t>;

// Adds a logged-on connection and the two halves of an exchange on program 1802. Both write and
// read need connect to have run first.
class ExchangeTest : public SimSession {
 protected:
  // ASSERT_EQ needs a function that returns void, and when it fails it leaves this helper, not the
  // test that called it.
  void connect(sim::SimConfig config = {}) {
    startSim(config);
    hooks.passwords = {"518846"};
    ASSERT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  }
  // Shape and compression are chosen independently, so a test can pair any framing with coded or
  // plain data.
  WriteResult write(uint16_t index, const Bytes& items, WriteShape shape, bool compress) {
    WriteRequest request;
    // 0x18 and 0x02 spell program 1802 digit by digit, while the log and the simulator's store use
    // the decimal number. The access level is the one the logon has set.
    request.header = writeHeader(static_cast<uint8_t>(g_access_level.load()), 0x18, 0x02, index);
    request.data = compress ? CompressRepeats(items) : uncodedData(items);
    request.shape = shape;
    request.reply_length = 12;
    request.log_code = 1802;
    return link.WriteProgram(request);
  }
  // The item stream of program 1802 at index, as the program reads it (after its 6-byte header).
  std::optional<Bytes> read(uint16_t index) {
    Bytes reply(70000);
    // The index travels as high byte, then low byte: 0x1010 becomes 0x10 and 0x10.
    const int result = link.RequestProgram(0x18, 0x02, static_cast<uint8_t>(index >> 8),
                                           static_cast<uint8_t>(index & 0xFF), reply, 1802);
    // The length is checked before the copy, because with less than a header the start of the
    // range would lie past its end.
    if (result != READ_OK || link.replyLength() < REPLY_HEADER_LENGTH) return std::nullopt;
    return Bytes(reply.begin() + REPLY_HEADER_LENGTH, reply.begin() + link.replyLength());
  }
};

// The cast keeps the low eight bits, so position 256 starts again at 0 and every value occurs
// twice.
Bytes everyByteValueTwice() {
  Bytes bytes(512);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

// Gives the same bytes for the same seed on every platform: the mt19937 sequence is fixed by the
// standard, and the remainders avoid the library's own distributions, which may differ.
Bytes controlHeavy(uint32_t seed, size_t length) {
  // Repeated entries weight the choice: 0x10 fills three of the ten places and 0x1B two.
  static const uint8_t kBytes[] = {0x10, 0x1B, 0x02, 0x03, 0x17, 0x10, 0x10, 0x1B, 0x00, 0xFF};
  std::mt19937 rng(seed);
  Bytes bytes;
  while (bytes.size() < length) {
    const uint8_t b = kBytes[rng() % sizeof kBytes];
    // About one pick in four becomes a run of 1 to 300 equal bytes, which gives the coder
    // something to compress; the others add a single byte.
    const size_t run = rng() % 4 == 0 ? 1 + rng() % 300 : 1;
    // The last run is cut to fit: with 1400 of 1500 bytes filled, a run of 250 adds 100.
    bytes.insert(bytes.end(), std::min(run, length - bytes.size()), b);
  }
  return bytes;
}

TEST_F(ExchangeTest, WhatIsWrittenIsStoredAndReadBackExactly) {
  connect();
  struct Case {
    const char* what;
    Bytes items;
    WriteShape shape;
    bool compress;
  };
  const Case cases[] = {
      {"all byte values, one frame", everyByteValueTwice(), WriteShape::SingleFrame, false},
      {"all byte values, chunks", everyByteValueTwice(), WriteShape::Chunks, false},
      {"all byte values, coded, two blocks", everyByteValueTwice(), WriteShape::TwoBlocks, true},
      {"control bytes and runs, coded, chunks", controlHeavy(1, 1500), WriteShape::Chunks, true},
      {"control bytes and runs, coded, one frame", controlHeavy(2, 200), WriteShape::SingleFrame,
       true},
      {"data 10 1B and a DLE after a data ESC",
       {0x10, 0x1B, 0x05, 0x20, 0x1B, 0x10, 0x05, 0x10, 0x05, 0x10},
       WriteShape::SingleFrame,
       false},
  };
  uint16_t index = 0;
  for (const Case& c : cases) {
    // A new index for each case, so that data left by an earlier one cannot satisfy the checks.
    ++index;
    const WriteResult result = write(index, c.items, c.shape, c.compress);
    EXPECT_TRUE(result.accepted()) << c.what;
    // Looks into the simulator's store before reading back; otherwise a coding error that write
    // and read share could cancel itself out.
    EXPECT_EQ(sim->store().get(1802, index), c.items) << c.what;
    EXPECT_EQ(read(index), c.items) << c.what;
  }
  for (const auto& frame : sim->receivedFrames()) EXPECT_TRUE(frame.crcOk);
  EXPECT_EQ(log.count(), 0u);
}

// A line that takes each byte's ten bits: the program waits for as many bytes as a block can
// still need, and every reply still arrives whole, however its bytes fall.
TEST_F(ExchangeTest, APacedLineCarriesEveryReplyWholeAndRecoversItsFaults) {
  sim::SimConfig config;
  config.paceAtLineRate = true;
  connect(config);
  ASSERT_GT(link.port().currentBaudRate(), 0);
  struct Case {
    const char* what;
    Bytes items;
    // May be empty, for a case that runs without a fault.
    std::function<void(sim::Faults&)> arm;
  };
  const Case cases[] = {
      {"all byte values", everyByteValueTwice(), {}},
      {"control bytes and runs over several blocks", controlHeavy(5, 1200), {}},
      {"a single item", {0x10}, {}},
      {"a block with a bad CRC", controlHeavy(6, 600), [](sim::Faults& f) { f.badCrc(1); }},
      {"a block cut short", controlHeavy(7, 600),
       [](sim::Faults& f) { f.shortAnswer(sim::Step::ReplyBlock, 5, 1, 'R'); }},
  };
  uint16_t index = 20;
  for (const Case& c : cases) {
    // Puts the items straight into the store, so that the read alone is tested.
    sim->store().put(1802, ++index, c.items);
    // Calling an empty std::function throws, hence the check. The fault is armed after the logon,
    // so it strikes the read.
    if (c.arm) c.arm(sim->faults());
    EXPECT_EQ(read(index), c.items) << c.what;
  }
  // Faults that were recovered must leave no entry in the log.
  EXPECT_EQ(log.count(), 0u);
}

TEST_F(ExchangeTest, IndexEqualToDleIsCarriedDoubled) {
  connect();
  // The items hold a 0x10 as well, so the DLE value occurs in both index bytes and in the data.
  const Bytes items{0x01, 0x10, 0x02};
  EXPECT_TRUE(write(0x1010, items, WriteShape::SingleFrame, false).accepted());
  EXPECT_EQ(sim->store().get(1802, 0x1010), items);
  EXPECT_EQ(read(0x1010), items);
}

TEST_F(ExchangeTest, SystemFaultsAreRecoveredWithinTheLimits) {
  struct Case {
    const char* what;
    std::function<void(sim::Faults&)> arm;
  };
  const Case cases[] = {
      {"request refused once", [](sim::Faults& f) { f.nak(1); }},
      {"reply block with a bad CRC", [](sim::Faults& f) { f.badCrc(1); }},
      {"reply block cut short",
       [](sim::Faults& f) { f.shortAnswer(sim::Step::ReplyBlock, 5, 1, 'R'); }},
      {"reply block lost", [](sim::Faults& f) { f.silence(sim::Step::ReplyBlock, 1, 'R'); }},
      {"line request lost", [](sim::Faults& f) { f.silence(sim::Step::LineGrant, 1); }},
  };
  const Bytes items = controlHeavy(3, 900);
  for (const Case& c : cases) {
    // Every fault gets its own simulator and session, so one that was not used up cannot reach the
    // next case.
    connect();
    sim->store().put(1802, 7, items);
    c.arm(sim->faults());
    EXPECT_EQ(read(7), items) << c.what;
    CloseSession(link, hooks);
    sim->stop();
  }
}

TEST_F(ExchangeTest, WriteRefusedOnceIsSentAgain) {
  connect();
  // Armed after connecting, so the refusal meets the write and not the logon.
  sim->faults().nak(1);
  const Bytes items = controlHeavy(4, 700);
  EXPECT_TRUE(write(3, items, WriteShape::Chunks, true).accepted());
  EXPECT_EQ(sim->store().get(1802, 3), items);
}

TEST_F(ExchangeTest, AnswersOfTheSystemAreLogged) {
  connect();
  struct Case {
    sim::WriteAnswer answer;
    std::vector<CommLogEntry> logged;
  };
  // The same small write meets three different answers. None counts as accepted, and each leaves
  // exactly one entry for program 1802, with code 10, 4 or 9.
  for (const Case& c :
       {Case{{true, 0x0F, 0xFF}, {{1802, 10}}}, Case{{false, 0xFF, 0xFF}, {{1802, 4}}},
        Case{{true, 0x00, 0x00}, {{1802, 9}}}}) {
    // The whole log is compared below, so entries of the previous answer have to go first.
    log.clear();
    sim->faults().writeAnswer(c.answer);
    EXPECT_FALSE(write(1, {1, 2, 3}, WriteShape::SingleFrame, false).accepted());
    EXPECT_EQ(log.entries(), c.logged);
  }
}

TEST_F(ExchangeTest, RefusedReadIsACompleteExchange) {
  connect();
  sim->store().put(1802, 2, {1, 2});
  sim->faults().refuseReads(0x20);
  Bytes reply(100);
  // Calls the link directly, because the read helper strips the header and with it the status byte
  // checked below. READ_OK says that the exchange was completed, not that the system granted the
  // read.
  EXPECT_EQ(link.RequestProgram(0x18, 0x02, 0x00, 0x02, reply, 1802), READ_OK);
  // Makes sure a byte has arrived before the first one is judged.
  ASSERT_GE(link.replyLength(), 1);
  EXPECT_EQ(reply[0], REPLY_FAILED);
}

}  // namespace
}  // namespace qx::link
