// Refusals, NAKs, bad answers and malformed replies from the simulated system.
#include "core/programs/program_table.h"
#include "core/programs/system_programs.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using Log = std::vector<std::pair<int, int>>;

TEST(ProgramsFaults, RefusedReadsByReason) {
  struct Case {
    const char* what;
    ReceiveOutcome (*receive)(ProgramSession&);
    std::uint8_t reason;
    int receiveError;
    Log log;
    const char* level2;  // a refused 9905 leaves the placeholders unless it aborts
  };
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
    t.db->g_level2_password = "2468";
    t.comm->g_comm_abort = 0;
    t.sim.faults().refuseReads(c.reason);
    EXPECT_EQ(c.receive(t.s), ReceiveOutcome::Refused) << c.what;
    EXPECT_EQ(t.comm->g_receive_error.load(), c.receiveError) << c.what;
    EXPECT_EQ(t.logEntries(), c.log) << c.what;
    EXPECT_EQ(t.db->g_level2_password, c.level2) << c.what;
    EXPECT_FALSE(t.changes->g_program_received.any()) << c.what;
  }
}

TEST(ProgramsFaults, AnAbortReasonStopsEveryLaterRequest) {
  SimSession t(MODEL_QX2000);
  ASSERT_TRUE(t.started);
  t.sim.faults().refuseReads(0xFF);
  ReceiveProgram9905(t.s);
  const std::size_t before = t.sim.bytesReceived();
  EXPECT_EQ(ReceiveProgram0101(t.s), ReceiveOutcome::Skipped);
  EXPECT_EQ(ReceiveProgram9902(t.s, -1), ReceiveOutcome::Skipped);
  EXPECT_EQ(t.sim.bytesReceived(), before);
}

TEST(ProgramsFaults, MalformedRepliesMarkNothingReceived) {
  struct Case {
    const char* what;
    int program;
    Bytes record;
    ReceiveOutcome outcome;
  };
  Bytes overLong = reply(6, item(0, repeated(320, 'x')));
  overLong.resize(100100, 0);
  const Case cases[] = {
      {"shorter than its header", 9803, bytesOf({'A', 0x00}), ReceiveOutcome::Malformed},
      {"longer than a reply can be", 801, overLong, ReceiveOutcome::LinkFailed},
      {"an item cut off by the end", 801, reply(6, bytesOf({0x00, 0x81, 0x40, 'H', 'i'})),
       ReceiveOutcome::Received},
  };
  for (const Case& c : cases) {
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    t.db->g_display_message.fill("old");
    t.sim.store().putRecord(c.program, 0xFFFF, c.record);
    EXPECT_EQ(findReceiver(c.program)(t.s, -1), c.outcome) << c.what;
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

TEST(ProgramsFaults, FailedWritesAreLoggedAndKeepTheirFlags) {
  struct Case {
    const char* what;
    void (*arm)(qx::sim::Faults&);
    SendOutcome (*send)(ProgramSession&);
    int page;
    Log log;
  };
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
         f.writeAnswer({false, 0xFF, 0xFF});
       },
       SendProgram0301,
       13,
       {{301, 4}}},
      {"command error",
       [](qx::sim::Faults& f) {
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
    for (int i = 0; i < 208; ++i) t.db->g_station_ext_number[i] = std::to_string(100 + i);
    t.changes->g_page_modified[c.page] = 1;
    c.arm(t.sim.faults());
    const SendOutcome outcome = c.send(t.s);
    EXPECT_EQ(t.logEntries(), c.log) << c.what;
    EXPECT_EQ(outcome, c.log.empty() ? SendOutcome::Sent : SendOutcome::Failed) << c.what;
    EXPECT_EQ(t.changes->g_page_modified[c.page].load(), c.log.empty() ? 0 : 1) << c.what;
  }
}
