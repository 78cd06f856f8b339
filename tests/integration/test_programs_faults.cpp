// Refusals, NAKs, bad answers and malformed replies from the simulated system.
#include "core/database/comm_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/program_table.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using Log = std::vector<std::pair<int, int>>;

// Each case runs in a session of its own: the simulator is told to refuse reads with one reason
// byte, one receiver is called, and the outcome is checked in the receive error, the log, the
// password table and the received flags.
TEST(ProgramsFaults, RefusedReadsByReason) {
  struct Case {
    const char* what;
    ReceiveOutcome (*receive)(ProgramSession&);
    std::uint8_t reason;
    int receiveError;
    Log log;
    const char* level2;  // a refused 9905 leaves the placeholders unless it aborts
  };
  // The same reason acts differently by program. 0101 logs code 24 for both 0xFF and 0x20 and
  // raises no receive error. 9905 logs nothing: 0xFF sets the receive error to 1 and leaves the
  // passwords alone, while 0x20 and 0x03 leave the error at 0 and put "7061" in the level 2
  // password.
  const Case cases[] = {
      {"0101 abort", ReceiveProgram0101, 0xFF, 0, {{101, 24}}, "2468"},
      {"0101 access denied", ReceiveProgram0101, 0x20, 0, {{101, 24}}, "2468"},
      {"9905 abort", ReceiveProgram9905, 0xFF, 1, {}, "2468"},
      {"9905 access denied", ReceiveProgram9905, 0x20, 0, {}, "7061"},
      {"9905 other", ReceiveProgram9905, 0x03, 0, {}, "7061"},
  };
  for (const Case& c : cases) {
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    // A known value that differs from the placeholder, so that kept and replaced can be told
    // apart.
    t.db->g_level2_password = "2468";
    t.comm->g_comm_abort = 0;
    t.sim.faults().refuseReads(c.reason);
    EXPECT_EQ(c.receive(t.s), ReceiveOutcome::Refused) << c.what;
    EXPECT_EQ(t.comm->g_receive_error.load(), c.receiveError) << c.what;
    EXPECT_EQ(t.logEntries(), c.log) << c.what;
    EXPECT_EQ(t.db->g_level2_password, c.level2) << c.what;
    // Holds for the 9905 cases too: putting in the placeholders does not count as having received
    // the program.
    EXPECT_FALSE(t.changes->g_program_received.any()) << c.what;
  }
}

// A refusal with 0xFF outlasts the call that met it: later receivers return Skipped without
// putting a byte on the line.
TEST(ProgramsFaults, AnAbortReasonStopsEveryLaterRequest) {
  SimSession t(MODEL_QX2000);
  ASSERT_TRUE(t.started);
  t.sim.faults().refuseReads(0xFF);
  ReceiveProgram9905(t.s);
  // Taken after the refused read, so that the bytes of its own request are not counted.
  const std::size_t before = t.sim.bytesReceived();
  EXPECT_EQ(ReceiveProgram0101(t.s), ReceiveOutcome::Skipped);
  EXPECT_EQ(ReceiveProgram9902(t.s, -1), ReceiveOutcome::Skipped);
  EXPECT_EQ(t.sim.bytesReceived(), before);
}

// Records are planted directly in the simulator's store and then read by the ordinary receivers.
// The case that counts as received shows that a sound header is enough for the flag, even when the
// item behind it is incomplete.
TEST(ProgramsFaults, MalformedRepliesMarkNothingReceived) {
  struct Case {
    const char* what;
    int program;
    Bytes record;
    ReceiveOutcome outcome;
  };
  Bytes overLong = reply(6, item(0, repeated(320, 'x')));
  // The valid reply is padded with zeros to 100100 bytes, so its length alone makes the read fail
  // in the link, before a codec could call it malformed.
  overLong.resize(100100, 0);
  // In the last case the item announces 0x81 0x40, which is 0x0140 or 320 bytes, but just 'H' and
  // 'i' follow. The receiver accepts the reply and leaves the table as it was.
  const Case cases[] = {
      {"shorter than its header", 9803, bytesOf({'A', 0x00}), ReceiveOutcome::Malformed},
      {"longer than a reply can be", 801, overLong, ReceiveOutcome::LinkFailed},
      {"an item cut off by the end", 801, reply(6, bytesOf({0x00, 0x81, 0x40, 'H', 'i'})),
       ReceiveOutcome::Received},
  };
  for (const Case& c : cases) {
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    // A marker in the messages, to show whether a partial item overwrote them.
    t.db->g_display_message.fill("old");
    // Index 0xFFFF is where these two receivers look when they are called with -1.
    t.sim.store().putRecord(c.program, 0xFFFF, c.record);
    EXPECT_EQ(findReceiver(c.program)(t.s, -1), c.outcome) << c.what;
    // Knows just the two programs of the table above; a case for another program needs its own
    // flag here.
    const int flag = c.program == 801 ? qx::core::RECEIVED_0801 : qx::core::RECEIVED_9803;
    EXPECT_EQ(t.changes->g_program_received[flag].load(),
              c.outcome == ReceiveOutcome::Received ? 1 : 0)
        << c.what;
    if (c.outcome == ReceiveOutcome::Received) {
      EXPECT_EQ(t.db->g_display_message[0], "old") << "a 20-byte message needs its 20 bytes";
    } else {
      EXPECT_FALSE(t.logEntries().empty()) << c.what;
    }
  }
}

// The expected log decides the rest of each case. An empty log means the sender reports Sent and
// clears the page flag; an entry means it reports Failed and leaves the flag at 1, so the page is
// still due for sending.
TEST(ProgramsFaults, FailedWritesAreLoggedAndKeepTheirFlags) {
  struct Case {
    const char* what;
    void (*arm)(qx::sim::Faults&);
    SendOutcome (*send)(ProgramSession&);
    int page;
    Log log;
  };
  // A single NAK is absorbed by the resend and leaves no trace. A second one on the same frame
  // uses up the resend and is logged once with code 1, whether the write is a single frame, one of
  // a group, or a chunk.
  const Case cases[] = {
      {"one NAK is resent", [](qx::sim::Faults& f) { f.nak(1); }, SendProgram0202, 11, {}},
      {"two NAKs on a single frame",
       [](qx::sim::Faults& f) { f.nak(2); },
       SendProgram0202,
       11,
       {{202, 1}}},
      {"two NAKs on one group of eight",
       [](qx::sim::Faults& f) { f.nak(2); },
       SendProgram0511,
       35,
       {{511, 1}}},
      {"refused answer",
       [](qx::sim::Faults& f) {
         // A refused answer gives one entry, code 4, the same code as an answer cut short.
         f.writeAnswer({false, 0xFF, 0xFF});
       },
       SendProgram0301,
       13,
       {{301, 4}}},
      {"command error",
       [](qx::sim::Faults& f) {
         // A command error gives two entries for one write, 9 and then 10, and the comparison
         // depends on that order.
         f.writeAnswer({true, 0x0F, 0x20});
       },
       SendProgram0301,
       13,
       {{301, 9}, {301, 10}}},
      {"answer cut short",
       [](qx::sim::Faults& f) { f.shortAnswer(qx::sim::Step::WriteAnswer, 4, 1, 'W'); },
       SendProgram0302,
       14,
       {{302, 4}}},
      {"first chunk refused twice",
       [](qx::sim::Faults& f) { f.nak(2); },
       SendProgram0502,
       24,
       {{502, 1}}},
  };
  for (const Case& c : cases) {
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    fillFixtureDatabase(*t.db, MODEL_QX2000, 5);
    // Replaces the fixture's extensions with 100 to 307, no two alike.
    for (int i = 0; i < 208; ++i) t.db->g_station_ext_number[i] = std::to_string(100 + i);
    t.changes->g_page_modified[c.page] = 1;
    // Armed right before the send, so the NAKs or altered answers meet this sender's frames and
    // not earlier traffic.
    c.arm(t.sim.faults());
    const SendOutcome outcome = c.send(t.s);
    EXPECT_EQ(t.logEntries(), c.log) << c.what;
    EXPECT_EQ(outcome, c.log.empty() ? SendOutcome::Sent : SendOutcome::Failed) << c.what;
    EXPECT_EQ(t.changes->g_page_modified[c.page].load(), c.log.empty() ? 0 : 1) << c.what;
  }
}

// A sender call that writes several frames has one NAK resend for all of them: once a frame was
// sent again after a NAK, a later frame that meets a NAK ends its exchange at once, is logged,
// and the next frame follows. Three NAKs: the first frame twice, both refused; the second once,
// refused; every other frame once, accepted.
TEST(ProgramsFaults, OneNakResendPerSenderCall) {
  struct Case {
    int code;  // the log code
    SendOutcome (*send)(ProgramSession&);
    std::size_t frames;  // the frames of one call
    // Stays null for senders that write their frames without a change flag. It is set for the
    // speed-dial sender, whose frame count follows the blocks marked.
    void (*mark)(qx::core::ChangeFlags&) = nullptr;
  };
  // The code is kept apart from the function because the two can differ: SendProgram1101 logs
  // under 1702.
  const Case cases[] = {
      {510, SendProgram0510, 8},
      {511, SendProgram0511, 8},
      {602, [](ProgramSession& s) { return SendProgram0602(s, -1); }, 7},
      {603, [](ProgramSession& s) { return SendProgram0603(s, -1); }, 7},
      {605, [](ProgramSession& s) { return SendProgram0605(s, -1); }, 7},
      {1002, SendProgram1002, 9},
      {1702, SendProgram1101, 3,
       [](qx::core::ChangeFlags& c) {
         // Three marked blocks give the three frames expected of this call.
         for (int b : {0, 5, 61}) c.g_speed_dial_block_modified.set(b, 1);
       }},
      {1704, SendProgram1704, 4},
      {8005, SendProgram8005, 16},
      {8006, SendProgram8006, 16},
      {8007, SendProgram8007, 8},
      {8008, SendProgram8008, 16},
      {9803, SendProgram9803, 10},
      {9805, SendProgram9805, 3},
      {9902, [](ProgramSession& s) { return SendProgram9902(s, -1); }, 8},
      {9903, [](ProgramSession& s) { return SendProgram9903(s, -1); }, 8},
      {9904, [](ProgramSession& s) { return SendProgram9904(s, -1); }, 8},
      {9905, SendProgram9905, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    if (c.mark) c.mark(*t.changes);
    t.sim.faults().nak(3);
    EXPECT_EQ(c.send(t.s), SendOutcome::Failed);
    // Two entries for three NAKs: the first frame is logged after its second refusal, the next
    // frame after its first, as no resend is left.
    EXPECT_EQ(t.logEntries(), (Log{{c.code, 1}, {c.code, 1}}));
    std::size_t written = 0;
    for (const auto& frame : t.sim.receivedFrames())
      if (frame.kind() == 'W') ++written;
    // The one resend adds one write to the normal count: 0510 with 8 frames puts 9 on the line.
    EXPECT_EQ(written, c.frames + 1);
  }
}

// The codecs' link with the notices they post kept, as the thread's link passes them on.
class NoticeRecorder final : public ProgramLink {
 public:
  // The inner link is held by reference and has to outlive the recorder.
  explicit NoticeRecorder(ProgramLink& inner) : m_inner(inner) {}
  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    return m_inner.requestProgram(program, index);
  }
  WriteResult writeFrames(const WriteCall& call) override { return m_inner.writeFrames(call); }
  std::optional<int> lastLoggedProgram() const override { return m_inner.lastLoggedProgram(); }
  void appendLog(int programCode, int resultCode) override {
    m_inner.appendLog(programCode, resultCode);
  }
  // The one call that is not handed on to the inner link; the text is kept here for the test to
  // compare.
  void postNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;

 private:
  ProgramLink& m_inner;
};

// A level of 0604 in two blocks whose first block is refused twice sends nothing more of it;
// for the first level the installer hears that the upload did not complete. The failure is
// logged and the level stays marked.
TEST(ProgramsFaults, AFirstBlockRefusedTwiceEndsTheLevel) {
  // Level 0 is the first level, which posts the notice; level 3 stands for the levels that stay
  // silent.
  for (int level : {0, 3}) {
    SCOPED_TRACE(level);
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    NoticeRecorder link(t.transport);
    // Shares the tables and flags of t and swaps just the link, so t.changes and t.logEntries()
    // still show what the sender did.
    ProgramSession s{*t.db, *t.changes, *t.comm, *t.session, link};
    auto& table = t.db->g_toll_code_table[TOLL_FAMILY_SIX_DIGIT_ANALYSIS][level];
    for (int k = 0; k < 61; ++k) table.code[k] = "212555";
    // The counts lie in one flat array, a run of TOLL_LEVEL_COUNT entries per family, and this one
    // has to match the 61 codes filled in above.
    t.db->g_dial_code_count[TOLL_FAMILY_SIX_DIGIT_ANALYSIS * TOLL_LEVEL_COUNT + level] = 61;
    // The modified flags number the families from 1, the code tables from 0, hence the + 1.
    t.changes->g_toll_level_modified.set(TOLL_FAMILY_SIX_DIGIT_ANALYSIS + 1, level, 1);
    t.sim.faults().nak(2);
    EXPECT_EQ(SendProgram0604(s, level), SendOutcome::Failed);
    EXPECT_EQ(t.logEntries(), (Log{{604, 1}}));
    const auto frames = t.sim.receivedFrames();
    EXPECT_EQ(frames.size(), 2u) << "the first block twice, no last block";
    EXPECT_EQ(link.notices,
              level == 0 ? std::vector<std::string>{"Upload Failed To Complete.  Please Re-Connect "
                                                    "to the system and try communications again."}
                         : std::vector<std::string>{});
    EXPECT_EQ(t.changes->g_toll_level_modified.get(TOLL_FAMILY_SIX_DIGIT_ANALYSIS + 1, level), 1);
  }
}

// A call of several chunked frames ends when the system refuses the first block of one: the
// frames after it are not sent, and the program stays marked.
TEST(ProgramsFaults, AFirstBlockRefusedTwiceEndsTheCall) {
  struct Case {
    int code;
    SendOutcome (*send)(ProgramSession&);
    // Fills the tables far enough that a frame no longer fits in one block; with a frame sent
    // whole, the first-block rule would not come into play.
    void (*fill)(qx::core::SystemDatabase&, qx::core::ChangeFlags&);
  };
  const Case cases[] = {
      {1702, SendProgram1101,
       [](qx::core::SystemDatabase& db, qx::core::ChangeFlags& c) {
         for (int b : {0, 5, 61}) {
           c.g_speed_dial_block_modified.set(b, 1);
           for (int i = 0; i < 20; ++i) {
             db.g_speed_dial_block_status[b][i] = 0;
             // Gives the bins different digits, so that repeat coding has little to shorten. Bin 0
             // of block 5 gets 1000003 * 7 + 5 = 7000026.
             db.g_speed_dial_block[b].number[i] = std::to_string(1000003 * (i + 7) + b);
             db.g_speed_dial_block[b].name[i] = "Bin " + std::to_string(100 * b + i);
           }
         }
       }},
      {1704, SendProgram1704,
       [](qx::core::SystemDatabase& db, qx::core::ChangeFlags& c) {
         c.g_program_changed.set(qx::core::CHANGED_1704, 1);
         for (auto& console : db.g_dss_console)
           for (int k = 0; k < 110; ++k) {
             console.function[k] = 3;  // a Line key, each on a line of its own
             console.data[k] = k + 1;
           }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    c.fill(*t.db, *t.changes);
    // Both NAKs are used up by the first block and its resend, so nothing on the line would have
    // kept the later frames from being accepted.
    t.sim.faults().nak(2);
    EXPECT_EQ(c.send(t.s), SendOutcome::Failed);
    // One entry, unlike the unchunked case above, where the call goes on and the next frame can
    // fail as well.
    EXPECT_EQ(t.logEntries(), (Log{{c.code, 1}}));
    std::size_t written = 0;
    for (const auto& frame : t.sim.receivedFrames())
      if (frame.kind() == 'W') ++written;
    EXPECT_EQ(written, 2u) << "the first block twice, nothing after it";
  }
}
