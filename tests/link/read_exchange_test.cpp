/*
 * Runs Link::RequestProgram against a scripted system on a pseudo-terminal and checks the result
 * code, the bytes kept and the log entries. In a full exchange the program asks for the line with
 * DLE ENQ, sends its request and closes with DLE EOT; the system then bids with its own DLE ENQ,
 * sends blocks that are acknowledged one by one, and ends with DLE EOT. acceptRequest() plays the
 * steps before the first block, and each script goes on from there or leaves the sequence at a
 * chosen step. The peer has to be running before the request is made, because the call blocks
 * until the exchange ends. The last two tests need no peer: they write bytes straight to the line
 * and call the single wait methods.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/link/link.h"
#include "core/link/link_state.h"
#include "tests/link/support/scripted_peer.h"
#include "tests/test_timing.h"

namespace qx::link {
namespace {

using test::Bytes;
using test::PeerIo;
using test::ScriptedPeer;

// Waits of 10 s last 200 ms here; a silent step costs little, a live peer answers long before.
const ScaledClock kTestClock(50, qx::test::minWaitMs(20));

class ReadExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(link.open(pty.slavePath()).ok());
    // A global, so a value left by an earlier test would otherwise carry over into this one.
    g_access_level = 0;
  }
  int request(size_t capacity = 2048) {
    // The call gets the full capacity to write into; cutting the buffer to replyLength()
    // afterwards lets a test compare it with exactly the bytes received. The 0xEE filling makes
    // bytes counted but never written show up.
    destination.assign(capacity, 0xEE);
    const int result = link.RequestProgram(0x01, 0x01, 0xFF, 0xFF, destination, 101);
    destination.resize(static_cast<size_t>(link.replyLength()));
    return result;
  }
  test::PtyPair pty;
  CommLogList log;
  // Declared after the log that its constructor takes, so it is built after it and destroyed
  // before it.
  Link link{kTestClock, log};
  Bytes destination;
};

// The system's side up to its DLE ENQ: grants the line, takes the request.
std::optional<test::PeerFrame> acceptRequest(PeerIo& io) {
  // Any step that fails ends the handshake with nullopt, and a script that checks for this sends
  // no blocks to a program that is out of step.
  if (!io.expectPair(ENQ)) return std::nullopt;
  io.sendPair(ACK);
  auto request = io.readFrame();
  if (!request) return std::nullopt;
  io.sendPair(ACK);
  if (!io.expectPair(EOT)) return std::nullopt;
  // The roles turn here: after the program's DLE EOT the system asks for the line itself, and may
  // send its first block only once that is acknowledged.
  io.sendPair(ENQ);
  if (!io.expectPair(ACK)) return std::nullopt;
  return request;
}

TEST_F(ReadExchangeTest, ReadsAReplyOfSeveralBlocks) {
  const Bytes first{0x00, 0x01, 0x01, 0xFF, 0xFF, 0x00, 0x01, 0x02, 0x10, 0x20};
  ScriptedPeer peer(pty, [&](PeerIo& io) {
    if (!acceptRequest(io)) return;
    io.sendBlock(first, ETB);
    if (!io.expectPair(ACK)) return;
    // A run sequence whose count is DLE, then a doubled DLE.
    io.send(Bytes{0x10, 0x02, 0x41, 0x10, 0x1B, 0x10, 0x42, 0x10, 0x10, 0x10, 0x03});
    // The CRC covers neither the opening DLE STX nor the DLE before the ETX, and counts the
    // doubled DLE once. The run sequence 10 1B 10 42 goes in whole; its count 0x10 is not doubled
    // and stands for 16 bytes of 0x42.
    const uint16_t crc = Crc16Xmodem(Bytes{0x41, 0x10, 0x1B, 0x10, 0x42, 0x10, 0x03});
    io.send(Bytes{static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc & 0xFF)});
    if (!io.expectPair(ACK)) return;
    io.sendPair(EOT);
  });
  EXPECT_EQ(request(), READ_OK);
  peer.join();

  Bytes expected = first;
  expected.push_back(0x41);
  expected.insert(expected.end(), 16, 0x42);
  expected.push_back(0x10);
  EXPECT_EQ(destination, expected);
  EXPECT_TRUE(link.lastBlockReceived());
  EXPECT_EQ(log.count(), 0);
  // Byte for byte what the program sent: ENQ, the request, EOT, then an ACK per step.
  const Bytes sent{0x10, 0x05, 0x10, 0x02, 0x52, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0x10,
                   0x03, 0xAA, 0x6E, 0x10, 0x04, 0x10, 0x06, 0x10, 0x06, 0x10, 0x06};
  // Compared after join(), when the script is done with the peer's record.
  EXPECT_EQ(peer.io().received(), sent);
}

struct FaultCase {
  const char* what;
  std::function<void(PeerIo&)> script;
  int result;
  // Each entry pairs the number given to RequestProgram, here 101, with a result code; an empty
  // list means that nothing may be logged.
  std::vector<CommLogEntry> log;
  Bytes data;  // the reply when result is READ_OK
};

// The parameter is an index into faultCases().
class ReadFaults : public ReadExchangeTest, public ::testing::WithParamInterface<int> {};

// Holds no 0x10, so no byte of it needs doubling on the line.
const Bytes kReply{0x00, 0x01, 0x01, 0xFF, 0xFF, 0x00, 0x33};

std::vector<FaultCase> faultCases() {
  return {
      {"line refused with DLE NAK counts as granted",
       [](PeerIo& io) {
         io.expectPair(ENQ);
         io.sendPair(NAK);
         io.readFrame();
         io.sendPair(ACK);
         io.expectPair(EOT);
         io.sendPair(ENQ);
         io.expectPair(ACK);
         io.sendBlock(kReply, ETX);
         io.expectPair(ACK);
         io.sendPair(EOT);
       },
       READ_OK,
       {},
       kReply},
      {"request refused with DLE NAK: no DLE EOT, the reply still comes",
       [](PeerIo& io) {
         io.expectPair(ENQ);
         io.sendPair(ACK);
         io.readFrame();
         io.sendPair(NAK);
         io.sendPair(ENQ);
         io.expectPair(ACK);
         io.sendBlock(kReply, ETX);
         io.expectPair(ACK);
         io.sendPair(EOT);
       },
       READ_OK,
       {},
       kReply},
      {"bad CRC is answered with DLE NAK and read again",
       [](PeerIo& io) {
         acceptRequest(io);
         io.sendBlock(kReply, ETX, /*bad_crc=*/true);
         io.expectPair(NAK);
         io.sendBlock(kReply, ETX);
         io.expectPair(ACK);
         io.sendPair(EOT);
       },
       READ_OK,
       {},
       kReply},
      {"a block whose CRC never comes is read again",
       [](PeerIo& io) {
         acceptRequest(io);
         // A complete block of one byte, 0x41, without the two CRC bytes that should follow its
         // DLE ETX.
         io.send(Bytes{0x10, 0x02, 0x41, 0x10, 0x03});
         io.expectPair(NAK);
         io.sendBlock(kReply, ETX);
         io.expectPair(ACK);
         io.sendPair(EOT);
       },
       READ_OK,
       {},
       kReply},
      {"missing DLE EOT after the last block loses nothing",
       [](PeerIo& io) {
         acceptRequest(io);
         io.sendBlock(kReply, ETX);
         io.expectPair(ACK);
       },
       READ_OK,
       {},
       kReply},
      {"silent line: the line request gives up",
       [](PeerIo& io) { io.drain(300); },
       READ_ENQUIRY_NOT_ACKNOWLEDGED,
       {{101, 21}},
       {}},
      {"request never acknowledged",
       [](PeerIo& io) {
         io.expectPair(ENQ);
         io.sendPair(ACK);
         io.drain(300);
       },
       READ_COMMAND_NOT_ACKNOWLEDGED,
       {{101, 21}},
       {}},
      {"the system never sends DLE ENQ: every attempt fails",
       [](PeerIo& io) {
         // Each attempt starts over from the line request, so the script has to play the whole
         // opening again every time.
         for (int attempt = 0; attempt < READ_ATTEMPT_LIMIT; ++attempt) {
           io.expectPair(ENQ);
           io.sendPair(ACK);
           io.readFrame();
           io.sendPair(ACK);
           io.expectPair(EOT);
         }
       },
       READ_NO_ENQUIRY_FROM_SYSTEM,
       {{101, 22}},
       {}},
      {"every block bad: the block budget ends the read",
       [](PeerIo& io) {
         acceptRequest(io);
         // The blocks are repeated within one exchange, without a new line request. The script
         // waits for a DLE NAK after each block but the last, which uses up the budget and ends
         // the read.
         for (int i = 0; i < READ_BLOCK_FAILURE_LIMIT; ++i) {
           io.sendBlock(kReply, ETX, /*bad_crc=*/true);
           if (i + 1 < READ_BLOCK_FAILURE_LIMIT) io.expectPair(NAK);
         }
       },
       READ_COMMAND_NOT_ACKNOWLEDGED,
       {{101, 21}},
       {}},
      {"a block without an end within 512 bytes fails",
       [](PeerIo& io) {
         acceptRequest(io);
         for (int i = 0; i < READ_BLOCK_FAILURE_LIMIT; ++i) {
           io.send(Bytes{0x10, 0x02});
           // 600 bytes pass the limit of 512, and as none of them is a DLE, no end of block can be
           // found among them.
           io.send(Bytes(600, 0x41));
           if (i + 1 < READ_BLOCK_FAILURE_LIMIT) io.expectPair(NAK);
         }
       },
       READ_COMMAND_NOT_ACKNOWLEDGED,
       {{101, 21}},
       {}},
      {"a reply longer than the program can be fails the read",
       [](PeerIo& io) {
         acceptRequest(io);
         // Runs that expand to 40 x 255 bytes: more than the 2048 the receiver gives.
         Bytes block{0x10, 0x02};
         Bytes covered;
         // On the line the 40 runs take only 160 bytes, well under the 512 a block may have, so it
         // is the expanded length that fails: eight runs give 2040 bytes, and the ninth would make
         // 2295 in a buffer of 2048.
         for (int i = 0; i < 40; ++i) {
           block.insert(block.end(), {0x10, 0x1B, 0xFF, 0x41});
           covered.insert(covered.end(), {0x10, 0x1B, 0xFF, 0x41});
         }
         block.insert(block.end(), {0x10, 0x03});
         covered.push_back(0x03);
         const uint16_t crc = Crc16Xmodem(covered);
         block.insert(block.end(), {static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)});
         io.send(block);
         // The CRC is right, so asking for the block again would not help: the program closes with
         // DLE EOT instead of DLE NAK.
         io.expectPair(EOT);
       },
       READ_INCORRECT_RESPONSE,
       {{101, 24}},
       {}},
  };
}

TEST_P(ReadFaults, EndsAsTheLineDid) {
  // A copy, since the vector returned by faultCases() is gone at the end of this statement and a
  // reference into it would dangle.
  const FaultCase c = faultCases()[static_cast<size_t>(GetParam())];
  ScriptedPeer peer(pty, c.script);
  const int result = request();
  peer.join();
  EXPECT_EQ(result, c.result) << c.what;
  EXPECT_EQ(log.entries(), c.log) << c.what;
  if (c.result == READ_OK) {
    EXPECT_EQ(destination, c.data) << c.what;
  }
}

// The upper bound is exclusive and taken from the list, so a case added to faultCases() runs
// without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ReadFaults,
                         ::testing::Range(0, static_cast<int>(faultCases().size())));

TEST_F(ReadExchangeTest, AbortFromAnotherThreadEndsTheReadWithoutALogEntry) {
  // The peer takes the request and then stays silent; with the real clock this would wait for
  // minutes. The abort must end it at once.
  Link real_time_link(systemClock(), log);
  // The fixture's link holds the terminal, and a second open of the same device is refused as in
  // use.
  link.ReleaseSerialObjects();
  ASSERT_TRUE(real_time_link.open(pty.slavePath()).ok());
  std::atomic<int> comm_abort{0};
  real_time_link.setAbortFlag(&comm_abort);
  ScriptedPeer peer(pty, [&](PeerIo& io) {
    io.expectPair(ENQ);
    io.sendPair(ACK);
    io.readFrame();
    // The flag is set before the waits are woken, so the read finds it set when its wait ends.
    comm_abort = 1;
    real_time_link.abortWaits();
  });
  Bytes buffer(100);
  EXPECT_EQ(real_time_link.RequestProgram(1, 1, 0xFF, 0xFF, buffer, 101), READ_ABORTED);
  peer.join();
  EXPECT_EQ(log.count(), 0);
}

// A system that falls silent for longer than the session allows ends the read at once, and the
// list shows the program with the entry of the step it fell silent in; the next read, with the
// silence already met, sends nothing and logs nothing.
TEST_F(ReadExchangeTest, ASystemSilentInAStepEndsTheReadWithThatStepsEntry) {
  struct Case {
    const char* what;
    std::function<void(PeerIo&)> script;
    int logged;
  };
  std::atomic<bool> over{false};  // the read has ended: the peer stops
  const Case cases[] = {
      {"silent from the line request", [](PeerIo& io) { io.drain(300); },
       COMM_RESULT_READ_ACK_ERROR},
      {"silent after the line request",
       [](PeerIo& io) {
         io.expectPair(ENQ);
         io.sendPair(ACK);
         io.drain(300);
       },
       COMM_RESULT_READ_ACK_ERROR},
      // Noise is no answer either, and keeps the wait for the system's DLE ENQ from timing out
      // before the silence allowed is over.
      {"noise instead of its DLE ENQ",
       [&over](PeerIo& io) {
         io.expectPair(ENQ);
         io.sendPair(ACK);
         io.readFrame();
         io.sendPair(ACK);
         io.expectPair(EOT);
         // Bounded at 500 rounds of 20 ms, about 10 s, in case the read never ends.
         for (int i = 0; i < 500 && !over.load(); ++i) {
           // None of these bytes is a DLE, so no control pair can begin in the noise.
           io.send(Bytes{0x7F, 0xFE, 0x55});
           std::this_thread::sleep_for(std::chrono::milliseconds(20));
         }
       },
       COMM_RESULT_READ_ENQ_ERROR},
      {"silent instead of the reply",
       [](PeerIo& io) {
         acceptRequest(io);
         io.drain(300);
       },
       COMM_RESULT_READ_ACK_ERROR},
  };
  for (const Case& c : cases) {
    // A session of its own: the silence of the case before is not this one's.
    link.ReleaseSerialObjects();
    ASSERT_TRUE(link.open(pty.slavePath()).ok());
    log.clear();
    link.port().setSilenceLimit(5000);
    over = false;
    {
      ScriptedPeer peer(pty, c.script);
      EXPECT_EQ(request(), READ_ABORTED) << c.what;
      // Set while the peer still exists, so that the noise script stops at its next check instead
      // of playing out its rounds.
      over = true;
    }
    EXPECT_TRUE(link.port().silenceExceeded()) << c.what;
    EXPECT_EQ(log.entries(), (std::vector<CommLogEntry>{{101, c.logged}})) << c.what;
    // No peer is running now; the result comes from the silence already counted in this session.
    EXPECT_EQ(request(), READ_ABORTED) << c.what;
    EXPECT_EQ(log.count(), 1) << c.what;
  }
}

TEST_F(ReadExchangeTest, TwoThreadsNeverShareTheLine) {
  // The peer serves two whole exchanges one after the other; interleaved bytes would break them.
  ScriptedPeer peer(pty, [&](PeerIo& io) {
    for (int i = 0; i < 2; ++i) {
      // A script that meets a wrong byte returns early and leaves a request unanswered, which
      // shows in the results below.
      if (!acceptRequest(io)) return;
      io.sendBlock(kReply, ETX);
      if (!io.expectPair(ACK)) return;
      io.sendPair(EOT);
    }
  });
  int results[2] = {-1, -1};
  std::thread other([&] {
    // A buffer of its own, because request() would have both threads write to the shared
    // destination. Each thread also fills its own slot of results, read only after the joins.
    Bytes buffer(100);
    results[1] = link.RequestProgram(1, 1, 0xFF, 0xFF, buffer, 101);
  });
  Bytes buffer(100);
  results[0] = link.RequestProgram(1, 1, 0xFF, 0xFF, buffer, 101);
  other.join();
  peer.join();
  EXPECT_EQ(results[0], READ_OK);
  EXPECT_EQ(results[1], READ_OK);
}

TEST_F(ReadExchangeTest, ConsoleTextWait) {
  struct Case {
    std::string line;
    std::string text;
    // Has to be greater than the number of bytes read up to the end of the match: the three bytes
    // of CR LF > fail with 3 and succeed with 4.
    int count;
    int expected;
  };
  // In the second case the first CR matches, the second breaks the match and is not itself taken
  // as a new start, so the LF after it finds nothing to continue.
  for (const Case& c :
       {Case{"xy\r\n>", "\r\n>", 50, 1},
        Case{"\r\r\n>", "\r\n>", 50, 0},  // the second CR restarts the match
        Case{"\r\n>", "\r\n>", 3, 0},     // matched with the last allowed one
        Case{"\r\n>", "\r\n>", 4, 1}, Case{"baud 5", "baud 4", 50, 0}, Case{"", "\r\n>", 50, 0}}) {
    pty.write(Bytes(c.line.begin(), c.line.end()));
    EXPECT_EQ(link.WaitForConsoleText(c.text, 500, c.count), c.expected)
        << c.line << " / " << c.count;
    link.port().RXFlush(0);
  }
}

TEST_F(ReadExchangeTest, ControlPairWaits) {
  struct Case {
    Bytes line;
    // ack and strict judge the first pair that comes: 1 for DLE ACK, otherwise 2 and -1. enq and
    // ack_or_nak pass over other pairs, so 10 04 10 05 gives 2 and -1 for the first two but 1 for
    // enq. All four give 0 when no whole pair arrives.
    int ack, strict, enq, ack_or_nak;
  };
  for (const Case& c : {Case{{0x10, 0x06}, 1, 1, 0, 1}, Case{{0x10, 0x15}, 2, -1, 0, 2},
                        Case{{0x41, 0x10, 0x05}, 2, -1, 1, 0}, Case{{0x10}, 0, 0, 0, 0},
                        Case{{0x10, 0x04, 0x10, 0x05}, 2, -1, 1, 0}, Case{{}, 0, 0, 0, 0}}) {
    pty.write(c.line);
    EXPECT_EQ(link.WaitDleAck(200), c.ack);
    // A wait can stop with bytes unread, such as the 10 05 after 10 04; left there, they would
    // come ahead of the next wait's input.
    link.port().RXFlush(0);
    pty.write(c.line);
    EXPECT_EQ(link.WaitDleAckStrict(200), c.strict);
    link.port().RXFlush(0);
    pty.write(c.line);
    EXPECT_EQ(link.WaitDleEnq(200), c.enq);
    link.port().RXFlush(0);
    pty.write(c.line);
    EXPECT_EQ(link.WaitDleAckOrNak(200), c.ack_or_nak);
    link.port().RXFlush(0);
  }
}

}  // namespace
}  // namespace qx::link
