/*
 * Runs remote sessions through a simulated modem, from the dial command through the logon to the
 * hang-up, and checks what the modem and the system behind it received. The fixture supplies the
 * link, the ports and scripted hooks; a test sets the passwords, answers and dial number first,
 * since the connect call consumes them as it runs. Results are then read from the hooks, the
 * session globals and the simulator's log. The simulator works at its own pace, so effects of a
 * hang-up are polled for, while the connect's outcome can be checked at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/database/enums.h"
#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "tests/integration/support/sim_session.h"
#include "tests/test_timing.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::SimSession;
using namespace std::chrono_literals;

constexpr const char* kPassword = "518846";

sim::SimConfig modemInFront() {
  sim::SimConfig config;
  config.modem = true;
  config.passwords = {{0, kPassword}};
  // Gives the system's identity a region of its own, so that a test can show that a remote connect
  // does not copy it into g_region.
  config.region = 'L';
  return config;
}

// A modem answers each command in its own time, and the next command's input flush must not
// come before that answer: the modem dialogue gets longer short waits than the console.
const ScaledClock kModemClock(10, qx::test::minWaitMs(300));

class RemoteTest : public SimSession {
 protected:
  RemoteTest() : SimSession(kModemClock) {}

  // The simulator reads what the program wrote in its own time: wait for it, within bounds.
  bool sawModemCommand(const std::string& wanted) const {
    return test::eventually([&] {
      // The log is fetched again on each poll, so a command that arrives during the wait is found.
      const auto commands = sim->log().modemCommands();
      return std::any_of(commands.begin(), commands.end(), [&](const std::string& c) {
        std::string lower;
        for (char ch : c)
          lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        // Searching backwards from position 0 can match only at the start: "ATH0" passes for
        // "ath0", but "ATDT555ATH01234" does not, although it contains the same letters.
        return lower.rfind(wanted, 0) == 0;
      });
    });
  }
};

TEST_F(RemoteTest, DialsLogsOnAndHangsUpAtClose) {
  struct Case {
    int dial_method;
    std::string dial_command;
  };
  // Method 0 dials by tone (ATDT), method 1 by pulse (ATDP).
  for (const Case& c : {Case{0, "ATDT5551234"}, Case{1, "ATDP5551234"}}) {
    startSim(modemInFront());
    g_modem_dial_method = c.dial_method;
    hooks = {};
    hooks.passwords = {kPassword};
    hooks.dial_number = "5551234";
    ASSERT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::Connected);
    EXPECT_TRUE(sim->modemOnline());
    EXPECT_TRUE(sim->loggedOn());
    EXPECT_EQ(g_session_control.mode(), SessionMode::Remote);
    EXPECT_TRUE(g_session_control.active());
    EXPECT_EQ(g_dial_number, "5551234");
    EXPECT_EQ(g_region, REGION_US) << "a remote identity leaves the region alone";
    EXPECT_EQ(hooks.titles.back(), TITLE_REMOTE);
    EXPECT_EQ(hooks.lastPane(0), "Remote Connection");
    EXPECT_EQ(hooks.remote_notes, 1);
    const auto commands = sim->log().modemCommands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], "ATE0");
    EXPECT_EQ(commands[1], c.dial_command);

    CloseSession(link, hooks);
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(g_session_control.online());
    EXPECT_TRUE(sawModemCommand("ath0"));
    EXPECT_TRUE(test::eventually([&] { return !sim->modemOnline(); }));
    // No end-of-session frame on a modem line: the hang-up ends it.
    EXPECT_EQ(frameKinds(), (std::vector<char>{'P'}));
    sim->stop();
  }
}

TEST_F(RemoteTest, ModemThatDoesNotConnect) {
  sim::SimConfig config = modemInFront();
  config.modemNoCarrier = true;
  startSim(config);
  hooks.passwords = {kPassword};
  EXPECT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::ModemFailed);
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{std::string(TEXT_MODEM_FAILED)}));
  EXPECT_EQ(hooks.password_prompts, 0) << "the password is asked only once the modem connected";
  EXPECT_FALSE(link.isOpen());
  EXPECT_FALSE(g_session_control.online());
}

TEST_F(RemoteTest, DialDialogCancelledOpensNothing) {
  startSim(modemInFront());
  // An empty optional is the cancelled dialog. The port must not even be opened, so the simulator
  // may not have received a single byte.
  hooks.dial_number = std::nullopt;
  EXPECT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::Cancelled);
  EXPECT_FALSE(link.isOpen());
  EXPECT_EQ(sim->bytesReceived(), 0u);
}

TEST_F(RemoteTest, EveryWayOutAfterTheModemConnectedHangsItUp) {
  struct Case {
    const char* what;
    std::deque<std::optional<std::string>> passwords;
    std::deque<bool> answers;
    ConnectOutcome outcome;
  };
  // A nullopt password is a cancelled prompt. In the second row the system refuses "wrong", and
  // the answer false declines another try. Both leave after the modem has connected, so a return
  // without a hang-up would keep the call open.
  const Case cases[] = {
      {"password prompt cancelled", {std::nullopt}, {}, ConnectOutcome::Cancelled},
      {"wrong password, not tried again", {"wrong"}, {false}, ConnectOutcome::Refused},
  };
  for (const Case& c : cases) {
    startSim(modemInFront());
    hooks = {};
    hooks.passwords = c.passwords;
    hooks.answers = c.answers;
    EXPECT_EQ(OnConnectionRemote(link, ports, hooks), c.outcome) << c.what;
    EXPECT_FALSE(link.isOpen()) << c.what;
    EXPECT_TRUE(sawModemCommand("ath0")) << c.what;
    EXPECT_TRUE(test::eventually([&] { return !sim->modemOnline(); })) << c.what;
    EXPECT_FALSE(g_session_control.online()) << c.what;
    sim->stop();
  }
}

TEST_F(RemoteTest, WrongPasswordTriedAgainRedials) {
  startSim(modemInFront());
  hooks.passwords = {"wrong", kPassword};
  hooks.answers = {true};
  EXPECT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::Connected);
  EXPECT_EQ(hooks.questions,
            (std::vector<std::string>{std::string(TEXT_REMOTE_INCORRECT_PASSWORD)}));
  EXPECT_EQ(hooks.remote_notes, 2);
  // The refused logon sends the first 'P', a 'T' follows it, and the second 'P' is the accepted
  // logon after the redial.
  EXPECT_EQ(frameKinds(), (std::vector<char>{'P', 'T', 'P'}));
  const auto commands = sim->log().modemCommands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "ATDT5551234"), 2);
  EXPECT_TRUE(sim->loggedOn());
}

TEST_F(RemoteTest, DialTextCannotCarryAnotherCommand) {
  startSim(modemInFront());
  hooks.passwords = {kPassword};
  // A carriage return ends a modem command, so sent as it stands this text would dial 555 and then
  // hang up with ATH0. Only the returns are dropped; the letters and digits stay and form one dial
  // command.
  hooks.dial_number = "555\rATH0\r1234";
  ASSERT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::Connected);
  const auto commands = sim->log().modemCommands();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[1], "ATDT555ATH01234");
  // Overlong text is cut rather than refused: 50 digits leave 40.
  EXPECT_EQ(dialText(std::string(50, '7')).size(), 40u);
}

}  // namespace
}  // namespace qx::link
