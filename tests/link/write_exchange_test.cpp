/*
 * Runs Link::WriteProgram over a pseudo-terminal against a scripted peer that plays the system,
 * and checks the bytes sent, the result returned and the log entries made. A script usually
 * acknowledges the line request, answers the data frames and then plays the closing, in which the
 * PC gives up the line and the system sends its reply. Scripts run beside the test and fill its
 * local variables, so the peer is joined before those are read. The log belongs to the fixture and
 * carries over between writes, so the tests that loop over cases with different outcomes clear it
 * first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/link/link.h"
#include "tests/link/support/scripted_peer.h"
#include "tests/test_timing.h"

namespace qx::link {
namespace {

using test::Bytes;
using test::PeerIo;
using test::ScriptedPeer;

// The link takes its waits from this clock, which shortens them: the silence limit of 60000 ms set
// in the noise test is reached in less than 5 s.
const ScaledClock kTestClock(50, qx::test::minWaitMs(20));

// The raw reply of a write: DLE STX, status at byte 2, error bytes 6 and 7.
Bytes writeReply(uint8_t status, uint8_t e6, uint8_t e7, size_t length = 11) {
  // The reply is padded with zeros to the requested length. The default of 11 matches the
  // reply_length that request() asks for.
  Bytes reply{0x10, 0x02, status, 0x00, 0x00, 0x00, e6, e7};
  reply.resize(length, 0x00);
  return reply;
}

// The system's closing of a write: DLE EOT from the PC, then its ENQ, the reply and its EOT.
void acceptClosing(PeerIo& io, const Bytes& reply) {
  // When an expected pair fails to come the script simply stops, and the test then fails on its
  // own checks of the result or the log.
  if (!io.expectPair(EOT)) return;
  io.sendPair(ENQ);
  if (!io.expectPair(ACK)) return;
  io.send(reply);
  // An acknowledgement is awaited only after a reply with status 'A'. After any other status the
  // script goes straight on to its DLE EOT.
  if (reply.size() > 2 && reply[2] == 'A' && !io.expectPair(ACK)) return;
  io.sendPair(EOT);
}

class WriteExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(link.open(pty.slavePath()).ok());
  }
  WriteRequest request(const Bytes& items, WriteShape shape, bool compress = false) {
    WriteRequest r;
    // The header is six bytes, 57 02 05 10 FF FF. The program number 510 is 05 10 in BCD, so its
    // low byte equals DLE and has to be doubled on the wire.
    r.header = writeHeader(2, 0x05, 0x10, 0xFFFF);
    r.data = compress ? CompressRepeats(items) : uncodedData(items);
    r.shape = shape;
    r.reply_length = 11;
    r.log_code = 510;
    return r;
  }
  // The link writes into log, so log has to be declared before it: it is then built first and
  // destroyed last.
  test::PtyPair pty;
  CommLogList log;
  Link link{kTestClock, log};
};

// The values step by 7 and repeat only after 251 bytes, so neighbours differ and a lost, repeated
// or swapped frame shows up. Byte 3 is overwritten, so n must be at least 4.
Bytes sample(size_t n) {
  Bytes items(n);
  for (size_t i = 0; i < n; ++i) items[i] = static_cast<uint8_t>(i * 7 % 251);
  items[3] = 0x10;  // a data DLE
  return items;
}

TEST_F(WriteExchangeTest, EachShapeArrivesWholeAndIsAccepted) {
  struct Case {
    const char* what;
    size_t length;
    WriteShape shape;
    std::vector<size_t> frame_data;  // data bytes per frame (after the header)
  };
  // The header travels in the first frame and isn't counted here: 330 bytes go as 250 and 80, and
  // the first frame then holds 256 bytes with its header. 600 bytes go as 250, 255 and 95.
  for (const Case& c : {Case{"single frame", 40, WriteShape::SingleFrame, {40}},
                        Case{"two blocks", 330, WriteShape::TwoBlocks, {250, 80}},
                        Case{"chunks", 600, WriteShape::Chunks, {250, 255, 95}}}) {
    const Bytes items = sample(c.length);
    const WriteRequest r = request(items, c.shape);
    std::vector<test::PeerFrame> frames;
    ScriptedPeer peer(pty, [&](PeerIo& io) {
      if (!io.expectPair(ENQ)) return;
      io.sendPair(ACK);
      for (size_t i = 0; i < c.frame_data.size(); ++i) {
        auto f = io.readFrame();
        if (!f) return;
        frames.push_back(*f);
        io.sendPair(ACK);
      }
      acceptClosing(io, writeReply('A', 0xFF, 0xFF));
    });
    const WriteResult result = link.WriteProgram(r);
    // The peer fills frames from its script, so it has to finish before they are looked at.
    peer.join();
    EXPECT_TRUE(result.accepted()) << c.what;
    EXPECT_EQ(log.count(), 0) << c.what;
    ASSERT_EQ(frames.size(), c.frame_data.size()) << c.what;
    Bytes all;
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_TRUE(frames[i].crc_ok) << c.what << " frame " << i;
      const bool last = i + 1 == frames.size();
      EXPECT_EQ(frames[i].terminator, last ? ETX : ETB) << c.what;
      // Only the first frame starts with the header. It is cut off there so that the remaining
      // data joins up to exactly the items given.
      const size_t head = i == 0 ? r.header.size() : 0;
      EXPECT_EQ(frames[i].data.size(), head + c.frame_data[i]) << c.what << " frame " << i;
      all.insert(all.end(), frames[i].data.begin() + static_cast<long>(head), frames[i].data.end());
    }
    EXPECT_EQ(Bytes(frames[0].data.begin(), frames[0].data.begin() + 6), r.header) << c.what;
    EXPECT_EQ(all, items) << c.what;
  }
}

TEST_F(WriteExchangeTest, ProgramWithDleInItsNumberIsSentDoubled) {
  const WriteRequest r = request({0x01, 0x02}, WriteShape::SingleFrame);
  ScriptedPeer peer(pty, [&](PeerIo& io) {
    io.expectPair(ENQ);
    io.sendPair(ACK);
    io.readFrame();
    io.sendPair(ACK);
    acceptClosing(io, writeReply('A', 0xFF, 0xFF));
  });
  link.WriteProgram(r);
  peer.join();
  // This looks at the raw bytes rather than a decoded frame, because decoding would hide the
  // doubling. Expected are the line request, DLE STX, the header with 05 10 10, the two items and
  // DLE ETX. The CRC and the closing follow and aren't compared.
  const Bytes sent = peer.io().received();
  const Bytes head{0x10, 0x05, 0x10, 0x02, 0x57, 0x02, 0x05, 0x10,
                   0x10, 0xFF, 0xFF, 0x01, 0x02, 0x10, 0x03};
  ASSERT_GE(sent.size(), head.size());
  EXPECT_EQ(Bytes(sent.begin(), sent.begin() + static_cast<long>(head.size())), head);
}

// The closing script takes over once the data frame has been acknowledged. The logged results are
// compared in order.
struct ClosingCase {
  const char* what;
  std::function<void(PeerIo&)> closing;
  std::vector<int> logged;
  bool accepted;
};

TEST_F(WriteExchangeTest, TheClosingLogsWhatTheSystemAnswered) {
  // Status 'A' is not enough for acceptance: with 0F in byte 6 the write fails and logs 10. Status
  // 'N' logs 4 when both error bytes are FF, but with 0F in both the more exact 9 and 10 are
  // logged instead.
  const ClosingCase cases[] = {
      {"accepted", [](PeerIo& io) { acceptClosing(io, writeReply('A', 0xFF, 0xFF)); }, {}, true},
      {"command error",
       [](PeerIo& io) { acceptClosing(io, writeReply('A', 0x0F, 0xFF)); },
       {10},
       false},
      {"unsupported program",
       [](PeerIo& io) { acceptClosing(io, writeReply('A', 0x00, 0x00)); },
       {9},
       false},
      {"unsupported and command error",
       [](PeerIo& io) { acceptClosing(io, writeReply('N', 0x0F, 0x0F)); },
       {9, 10},
       false},
      {"not accepted",
       [](PeerIo& io) { acceptClosing(io, writeReply('N', 0xFF, 0xFF)); },
       {4},
       false},
      {"reply cut before its error bytes",
       [](PeerIo& io) {
         // Four bytes end before the error bytes at 6 and 7, so the write can't count as accepted
         // in spite of its 'A'. The DLE EOT still follows, which is why no 3 is logged.
         acceptClosing(io, Bytes{0x10, 0x02, 'A', 0x00});
       },
       {4},
       false},
      {"no reply and no DLE EOT",
       [](PeerIo& io) {
         // The script stops after the PC's acknowledgement of the enquiry, so two things are
         // missing and both are logged: first the reply (4), then the DLE EOT (3).
         io.expectPair(EOT);
         io.sendPair(ENQ);
         io.expectPair(ACK);
       },
       {4, 3},
       false},
      {"no DLE ENQ after our DLE EOT", [](PeerIo& io) { io.expectPair(EOT); }, {2}, false},
      {"no closing DLE EOT",
       [](PeerIo& io) {
         // The same steps as acceptClosing() up to the acknowledged reply, but without the last
         // DLE EOT. A good reply alone does not make the write accepted.
         io.expectPair(EOT);
         io.sendPair(ENQ);
         io.expectPair(ACK);
         io.send(writeReply('A', 0xFF, 0xFF));
         io.expectPair(ACK);
       },
       {3},
       false},
  };
  for (const ClosingCase& c : cases) {
    // Besides separating the cases, this lets 9 be logged again: a repeated 9 for the same program
    // adds no entry while the first is still in the log.
    log.clear();
    ScriptedPeer peer(pty, [&](PeerIo& io) {
      io.expectPair(ENQ);
      io.sendPair(ACK);
      io.readFrame();
      io.sendPair(ACK);
      c.closing(io);
    });
    const WriteResult result = link.WriteProgram(request({1, 2, 3}, WriteShape::SingleFrame));
    peer.join();
    std::vector<int> logged;
    for (const CommLogEntry& e : log.entries()) {
      EXPECT_EQ(e.program, 510) << c.what;
      logged.push_back(e.result);
    }
    EXPECT_EQ(logged, c.logged) << c.what;
    EXPECT_EQ(result.accepted(), c.accepted) << c.what;
  }
}

TEST_F(WriteExchangeTest, UnsupportedIsLoggedOnceForRepeatedWrites) {
  // The log is deliberately not cleared between the two writes. Both are refused, but the second
  // adds nothing to the entry {510, 9}.
  for (int i = 0; i < 2; ++i) {
    ScriptedPeer peer(pty, [&](PeerIo& io) {
      io.expectPair(ENQ);
      io.sendPair(ACK);
      io.readFrame();
      io.sendPair(ACK);
      acceptClosing(io, writeReply('A', 0x00, 0x00));
    });
    EXPECT_FALSE(link.WriteProgram(request({1}, WriteShape::SingleFrame)).accepted());
  }
  EXPECT_EQ(log.entries(), (std::vector<CommLogEntry>{{510, 9}}));
}

// One letter of answers is used up per frame received, repeats included, so the string fixes both
// what is refused and how many frames may come.
struct RepeatCase {
  const char* what;
  WriteShape shape;
  size_t length;
  // Per frame the system receives, in order: 'A' ACK, 'N' NAK, 'S' silence.
  std::string answers;
  size_t frames_seen;  // frames the system then receives in all
  std::vector<int> logged;
  bool spent = false;          // an earlier frame of the sender call has used the call's NAK resend
  bool first_refused = false;  // the first of several blocks refused: nothing more went
};

TEST_F(WriteExchangeTest, RefusalsAndSilencesAreRepeatedWithinLimits) {
  // With "ANAN" the first chunk passes, the second is refused and sent again, and the refusal of
  // the third finds no resend left: four frames and a logged 1. With "NANA" in two blocks each
  // block has its own resend, so the write succeeds. Silence has a limit of its own, four sendings
  // of the same frame.
  const RepeatCase cases[] = {
      {"single frame refused once, then accepted", WriteShape::SingleFrame, 40, "NA", 2, {}},
      {"single frame refused twice", WriteShape::SingleFrame, 40, "NN", 2, {1}},
      {"single frame: silence, then accepted", WriteShape::SingleFrame, 40, "SA", 2, {}},
      {"single frame never answered", WriteShape::SingleFrame, 40, "SSSS", 4, {1}},
      {"first block refused twice (logged, not dropped)",
       WriteShape::TwoBlocks,
       330,
       "NN",
       2,
       {1},
       false,
       true},
      {"each block has its own refusal", WriteShape::TwoBlocks, 330, "NANA", 4, {}},
      {"first chunk refused once", WriteShape::Chunks, 600, "NAAA", 4, {}},
      {"further chunks share one refusal", WriteShape::Chunks, 600, "ANAN", 4, {1}},
      {"silent further chunk is sent again, not skipped", WriteShape::Chunks, 600, "ASAA", 4, {}},
      {"single frame after the call's resend: refused at once",
       WriteShape::SingleFrame,
       40,
       "N",
       1,
       {1},
       true},
      {"first chunk after the call's resend: refused at once",
       WriteShape::Chunks,
       600,
       "N",
       1,
       {1},
       true,
       true},
      {"chunks after a first block have a resend of their own",
       WriteShape::Chunks,
       600,
       "ANAA",
       4,
       {},
       true},
      {"last block after a first block has a resend of its own",
       WriteShape::TwoBlocks,
       330,
       "ANA",
       3,
       {},
       true},
  };
  for (const RepeatCase& c : cases) {
    log.clear();
    size_t seen = 0;
    ScriptedPeer peer(pty, [&](PeerIo& io) {
      io.expectPair(ENQ);
      io.sendPair(ACK);
      for (char answer : c.answers) {
        if (!io.readFrame()) return;
        ++seen;
        // 'S' matches neither line, so the script sends nothing and waits for the frame to be
        // repeated.
        if (answer == 'A') io.sendPair(ACK);
        if (answer == 'N') io.sendPair(NAK);
      }
      // The closing is played only where the write should succeed. Draining keeps the peer reading
      // for a while, so that a frame or DLE EOT too many is still received.
      if (c.logged.empty()) acceptClosing(io, writeReply('A', 0xFF, 0xFF));
      io.drain(100);
    });
    NakAllowance allowance;
    // Zero resends stand for a call that has already used its own. This touches only the first
    // frame of the write: with "ANAA" the later chunks can still be repeated once.
    if (c.spent) allowance.resends = 0;
    const WriteResult result = link.WriteProgram(request(sample(c.length), c.shape), allowance);
    peer.join();
    EXPECT_EQ(seen, c.frames_seen) << c.what;
    std::vector<int> logged;
    for (const CommLogEntry& e : log.entries()) logged.push_back(e.result);
    EXPECT_EQ(logged, c.logged) << c.what;
    EXPECT_EQ(result.accepted(), c.logged.empty()) << c.what;
    EXPECT_EQ(result.first_block_refused, c.first_refused) << c.what;
    // A refused write ends without the closing's DLE EOT.
    if (!c.logged.empty()) {
      const Bytes sent = peer.io().received();
      ASSERT_GE(sent.size(), 2u);
      EXPECT_NE(Bytes(sent.end() - 2, sent.end()), (Bytes{0x10, 0x04})) << c.what;
    }
  }
}

TEST_F(WriteExchangeTest, SilentLineEndsTheWriteWithItsLogEntry) {
  // The requests come a scaled wait apart, and a loaded machine stretches that: the peer reads
  // the ones expected with room to spare, then whatever else comes at once.
  ScriptedPeer peer(pty, [](PeerIo& io) {
    // Each line request is the pair DLE ENQ, hence two bytes per request. The wait of 10000 ms for
    // a byte is generous so that a slow machine doesn't end the loop early.
    for (int i = 0; i < 2 * WRITE_LINE_REQUEST_LIMIT && io.readByte(10000) >= 0; ++i) {
    }
    io.drain(300);
  });
  const WriteResult result = link.WriteProgram(request({1, 2}, WriteShape::SingleFrame));
  peer.join();
  EXPECT_FALSE(result.accepted());
  EXPECT_EQ(log.entries(), (std::vector<CommLogEntry>{{510, 1}}));
  // Only line requests went out: no frame, no closing.
  const Bytes sent = peer.io().received();
  Bytes requests;
  for (int i = 0; i < WRITE_LINE_REQUEST_LIMIT; ++i) requests.insert(requests.end(), {0x10, 0x05});
  EXPECT_EQ(sent, requests);
}

// Noise after the frame is no answer: bytes that make no control pair leave the frame
// unanswered, so the long wait is told (once) and the silence allowed ends the write although
// bytes keep coming.
TEST_F(WriteExchangeTest, NoiseAfterTheFrameIsNoAnswer) {
  // Set by the test and read by the peer's script while both run, hence atomic.
  std::atomic<bool> over{false};
  ScriptedPeer peer(pty, [&](PeerIo& io) {
    if (!io.expectPair(ENQ)) return;
    io.sendPair(ACK);
    if (!io.readFrame()) return;
    // A burst every 20 ms until the write has ended, for 10 s at most.
    for (int i = 0; i < 500 && !over.load(); ++i) {
      // None of these bytes is DLE, so no control pair can form, not even across two bursts.
      io.send(Bytes{0x7F, 0xFE, 0x55});
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    io.drain(100);
  });
  std::vector<bool> told;
  // The notice is due at 10000 ms and the silence limit at 60000 ms, so the notice comes first.
  // The callback receives true when the long wait begins and false when it ends.
  link.port().setLongWaitNotice(10000, [&](bool waiting) { told.push_back(waiting); });
  link.port().setSilenceLimit(60000);
  const auto start = std::chrono::steady_clock::now();
  const WriteResult result = link.WriteProgram(request({1, 2}, WriteShape::SingleFrame));
  const auto took = std::chrono::steady_clock::now() - start;
  // Must come before the join, which would otherwise wait until the noise has run its full 10 s.
  over = true;
  peer.join();
  EXPECT_TRUE(link.port().silenceExceeded());
  // The callback refers to the local variable told, while the link lives on in the fixture, so it
  // is taken out before the test returns.
  link.port().setLongWaitNotice(0, {});
  link.port().setSilenceLimit(0);
  // A write ended by silence reports aborted and still logs a 1, unlike one ended through the
  // abort flag, which logs nothing.
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(log.entries(), (std::vector<CommLogEntry>{{510, 1}}));
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  // The silence allowed, not the end of the noise, ended it.
  EXPECT_LT(took, std::chrono::seconds(5));
}

TEST_F(WriteExchangeTest, AbortEndsTheWriteWithoutALogEntry) {
  // The flag is already set when the write starts, so no peer is needed: the write ends without
  // waiting for an answer.
  std::atomic<int> comm_abort{1};
  link.setAbortFlag(&comm_abort);
  const WriteResult result = link.WriteProgram(request({1, 2}, WriteShape::SingleFrame));
  EXPECT_TRUE(result.aborted);
  EXPECT_FALSE(result.accepted());
  EXPECT_EQ(log.count(), 0);
}

}  // namespace
}  // namespace qx::link
