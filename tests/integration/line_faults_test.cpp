// A cable pulled in the middle of each step: the step ends with its message, the port is
// released, the session flags are back to offline, and nothing crashes.
#include <gtest/gtest.h>

#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "tests/integration/support/sim_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using sim::Step;
using test::SimSession;
using namespace std::chrono_literals;

constexpr const char* kPassword = "518846";

class LineFaultTest : public SimSession {};

TEST_F(LineFaultTest, PulledDuringConnectAndLogon) {
  struct Case {
    const char* what;
    Step step;
    uint8_t kind;
    ConnectOutcome outcome;
    std::string_view message;
  };
  // Failures before the logon end with TEXT_COMMUNICATION_ERROR, those from the logon line request
  // on with TEXT_UNABLE_TO_CONNECT. Only a missing prompt gives NoConsole; once the prompt has
  // been heard, a drop counts as a failed line. Kind 'P' ties the fault to the logon frame's
  // exchange.
  const Case cases[] = {
      {"console prompt", Step::Prompt, 0, ConnectOutcome::NoConsole, TEXT_COMMUNICATION_ERROR},
      {"rate change echo", Step::Echo, 0, ConnectOutcome::LineFailed, TEXT_COMMUNICATION_ERROR},
      {"identity", Step::Inform, 0, ConnectOutcome::LineFailed, TEXT_COMMUNICATION_ERROR},
      {"logon line request", Step::LineGrant, 0, ConnectOutcome::LineFailed,
       TEXT_UNABLE_TO_CONNECT},
      {"logon frame", Step::FrameAck, 'P', ConnectOutcome::LineFailed, TEXT_UNABLE_TO_CONNECT},
      {"logon enquiry", Step::SystemEnq, 'P', ConnectOutcome::LineFailed, TEXT_UNABLE_TO_CONNECT},
      {"logon reply", Step::LogonReply, 'P', ConnectOutcome::LineFailed, TEXT_UNABLE_TO_CONNECT},
  };
  for (const Case& c : cases) {
    startSim(sim::SimConfig{});
    sim->faults().dropLine(c.step, 1, c.kind);
    // Fresh hooks for each row: the whole message list is compared below, so a message left from
    // the row before would fail this one.
    hooks = {};
    hooks.passwords = {kPassword};
    EXPECT_EQ(OnConnectionOnline(link, ports, hooks), c.outcome) << c.what;
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{std::string(c.message)})) << c.what;
    // The simulator runs beside the test and may notice the drop later than the program does, so
    // this polls. It also shows that the armed fault really fired.
    EXPECT_TRUE(test::eventually([&] { return sim->lineDropped(); })) << c.what;
    EXPECT_FALSE(link.isOpen()) << c.what;
    EXPECT_EQ(g_session_control.mode(), SessionMode::None) << c.what;
    EXPECT_FALSE(g_session_control.active()) << c.what;
    EXPECT_EQ(hooks.sessions_started, 0) << c.what;
    sim->stop();
  }
}

TEST_F(LineFaultTest, AnswersAreJudgedOnlyOnTheBytesThatArrived) {
  struct Case {
    const char* what;
    Step step;
    size_t keep;  // bytes of the answer that reach the program
    bool phone_programming;
    ConnectOutcome outcome;
    std::string_view message;
  };
  // In the logon reply, 3 bytes are too few to know the level and count as a failed line, while 5
  // bytes of a refusal are enough to tell that it is one, though not why. For the identity, 46
  // bytes end before the model and 50 end inside it; a partial model must be treated like a
  // missing one.
  const Case cases[] = {
      {"logon reply before its level byte", Step::LogonReply, 3, false, ConnectOutcome::LineFailed,
       TEXT_UNABLE_TO_CONNECT},
      {"refusal without its reason byte", Step::LogonReply, 5, true, ConnectOutcome::Refused,
       TEXT_UNABLE_TO_CONNECT},
      {"identity cut before the model", Step::Inform, 6 + 40, false, ConnectOutcome::LineFailed,
       TEXT_COMMUNICATION_ERROR},
      {"identity cut inside the model", Step::Inform, 6 + 44, false, ConnectOutcome::LineFailed,
       TEXT_COMMUNICATION_ERROR},
  };
  for (const Case& c : cases) {
    sim::SimConfig config;
    // This setting makes the simulator refuse the logon, which gives the second row a refusal to
    // cut short.
    config.phoneProgramming = c.phone_programming;
    startSim(config);
    sim->faults().shortAnswer(c.step, c.keep);
    hooks = {};
    hooks.passwords = {kPassword};
    EXPECT_EQ(OnConnectionOnline(link, ports, hooks), c.outcome) << c.what;
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{std::string(c.message)})) << c.what;
    EXPECT_TRUE(hooks.questions.empty()) << c.what;
    EXPECT_FALSE(g_session_control.active()) << c.what;
    EXPECT_FALSE(link.isOpen()) << c.what;
    sim->stop();
  }

  // A logon answer cut after its level byte still logs on; the voice-mail byte that did not
  // come counts as none.
  startSim(sim::SimConfig{});
  sim->faults().shortAnswer(Step::LogonReply, 6);
  hooks = {};
  hooks.passwords = {kPassword};
  // Set to nonzero first, so that the 0 below proves the logon wrote it and is not a value left
  // untouched.
  g_vm_ports_in_navigation = 1;
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  EXPECT_EQ(g_vm_ports_in_navigation, 0);
}

TEST_F(LineFaultTest, PulledDuringTheModemDialogue) {
  struct Case {
    const char* what;
    Step step;
  };
  for (const Case& c : {Case{"modem OK", Step::ModemReply}, Case{"CONNECT", Step::ModemConnect}}) {
    sim::SimConfig config;
    config.modem = true;
    startSim(config);
    sim->faults().dropLine(c.step);
    hooks = {};
    hooks.passwords = {kPassword};
    EXPECT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::ModemFailed) << c.what;
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{std::string(TEXT_MODEM_FAILED)})) << c.what;
    EXPECT_FALSE(link.isOpen()) << c.what;
    sim->stop();
  }
}

TEST_F(LineFaultTest, PulledDuringTheSession) {
  struct Case {
    const char* what;
    Step step;
    uint8_t kind;
    int occurrence;  // counted from when the fault is armed, after the logon
  };
  // Read, write and close each ask for the line once, so the grant count picks the operation: 1 is
  // the read, 2 the write, 3 the close. The frame faults are picked by kind instead, 'R' for the
  // read and 'W' for the write.
  const Case cases[] = {
      {"read: line request", Step::LineGrant, 0, 1},
      {"read: request frame", Step::FrameAck, 'R', 1},
      {"read: reply block", Step::ReplyBlock, 'R', 1},
      {"write: line request", Step::LineGrant, 0, 2},
      {"write: frame", Step::FrameAck, 'W', 1},
      {"write: answer", Step::WriteAnswer, 'W', 1},
      {"close: line request", Step::LineGrant, 0, 3},
  };
  for (const Case& c : cases) {
    startSim(sim::SimConfig{});
    sim->store().put(101, 0xFFFF, {0x01, 0x02, 0x10, 0x10, 0x1B});
    hooks = {};
    hooks.passwords = {kPassword};
    ASSERT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected) << c.what;
    // Armed only after the logon, whose own line request would otherwise count as grant 1 and
    // shift the rows by one.
    sim->faults().dropLine(c.step, c.occurrence, c.kind);
    // Drops what the connect logged, so that an entry counted below comes from the exchanges that
    // follow.
    log.clear();

    std::vector<uint8_t> reply(4096);
    const int read = link.RequestProgram(0x01, 0x01, 0xFF, 0xFF, reply, 101);
    WriteRequest write;
    write.header = writeHeader(static_cast<uint8_t>(g_access_level.load()), 0x01, 0x01, 0xFFFF);
    write.data = CompressRepeats(std::vector<uint8_t>(40, 0x10));
    write.log_code = 101;
    const WriteResult written = link.WriteProgram(write);
    // Called even when the read or the write has already lost the line: closing must still release
    // the port and reset the session flags without an answer from the system.
    CloseSession(link, hooks);

    EXPECT_TRUE(test::eventually([&] { return sim->lineDropped(); })) << c.what;
    // Grant 3 belongs to the close, so the read and the write were over before the line went and
    // must both have succeeded.
    if (c.step == Step::LineGrant && c.occurrence == 3) {
      EXPECT_EQ(read, READ_OK) << c.what;
      EXPECT_TRUE(written.accepted()) << c.what;
    } else {
      // The failed exchange says so and leaves its entry; nothing passes as received or sent.
      EXPECT_TRUE(read != READ_OK || !written.accepted()) << c.what;
      EXPECT_GE(log.count(), 1u) << c.what;
    }
    EXPECT_FALSE(link.isOpen()) << c.what;
    EXPECT_EQ(g_session_control.mode(), SessionMode::None) << c.what;
    EXPECT_FALSE(g_session_control.active()) << c.what;
    sim->stop();
  }
}

}  // namespace
}  // namespace qx::link
