// The modem exchange over a scripted line: the line format of the settings, the command lines
// that go out, how the modem's answers are read, and a port that does not open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/session/modem_exchange.h"
#include "tests/link/support/fake_byte_line.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::FakeByteLine;
using test::FakeLineState;

std::string formatText(const ModemLineFormat& f) {
  return std::to_string(f.rate) + " " + f.parity + " " + std::to_string(f.data_bits) + " " +
         std::to_string(f.stop_bits);
}

TEST(ModemExchange, LineFormatOfTheSettingsPositions) {
  struct Case {
    int baud, parity, data, stop;
    const char* format;
  };
  const Case cases[] = {
      {5, 0, 1, 0, "19200 N 8 1"},     {0, 1, 0, 1, "300 E 7 2"},
      {4, 2, 1, 0, "9600 O 8 1"},      {6, 3, 2, 2, "19200 N 8 1"},  // damaged settings
      {-1, -1, -1, -1, "19200 N 8 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatText(modemLineFormat(c.baud, c.parity, c.data, c.stop)), c.format);
  }
}

TEST(ModemExchange, CommandLinesAndAnswers) {
  const std::string init = std::string("RSA9T9F5K6") + std::string(10, '\0') + "\r";
  struct Case {
    const char* name;
    ModemCommandKind kind;
    std::string init;
    std::vector<std::string> answers;
    std::string written;
    int failure;
  };
  const std::vector<Case> cases = {
      {"init string, quiet modem",
       ModemCommandKind::InitializeDialog,
       "RSA9T9F5K6",
       {""},
       init,
       MODEM_OK},
      {"init string cut to 20",
       ModemCommandKind::InitializeDialog,
       "ATQ1&C1&D0&S1S0=1E0&W0&W1",
       {"OK\r\n"},
       "ATQ1&C1&D0&S1S0=1E0&\r",
       MODEM_OK},
      {"factory profile, echo and OK",
       ModemCommandKind::DefaultDialog,
       "",
       {"AT&F0\r\r\nOK\r\n"},
       "AT&F0\r",
       MODEM_OK},
      {"factory profile refused",
       ModemCommandKind::DefaultDialog,
       "",
       {"AT&F0\r\r\nERROR\r\n"},
       "AT&F0\r",
       MODEM_ANSWERED_ERROR},
      {"numeric ERROR",
       ModemCommandKind::PageDefault,
       "",
       {"4\r"},
       "AT&F0\r",
       MODEM_ANSWERED_ERROR},
      {"numeric OK", ModemCommandKind::PageDefault, "", {"0\r"}, "AT&F0\r", MODEM_OK},
      {"ERROR without line end",
       ModemCommandKind::DefaultDialog,
       "",
       {"\r\nERROR"},
       "AT&F0\r",
       MODEM_ANSWERED_ERROR},
      {"a word that only contains ERROR",
       ModemCommandKind::DefaultDialog,
       "",
       {"NOERRORS\r\nOK\r\n"},
       "AT&F0\r",
       MODEM_OK},
      {"page initialise: both lines go out, the second refused",
       ModemCommandKind::PageInitialize,
       "ATX9",
       {"OK\r\n", "ERROR\r\n"},
       "ATE0\rATX9" + std::string(16, '\0') + "\r",
       MODEM_ANSWERED_ERROR},
      {"page initialise: ATE0 refused",
       ModemCommandKind::PageInitialize,
       "",
       {"ERROR\r\n", "OK\r\n"},
       "ATE0\r" + std::string(20, '\0') + "\r",
       MODEM_ANSWERED_ERROR},
      {"endless chatter ends the read",
       ModemCommandKind::DefaultDialog,
       "",
       {std::string(500, 'x')},
       "AT&F0\r",
       MODEM_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<FakeLineState>();
    state->answers.assign(c.answers.begin(), c.answers.end());
    state->input = "stale";
    FakeByteLine line(state);
    const core::Status status = RunModemCommand(line, {c.kind, 4, c.init, {2400, 'E', 7, 1}});
    EXPECT_EQ(status.code, c.failure);
    if (c.failure == MODEM_ANSWERED_ERROR) {
      EXPECT_EQ(status.message, kModemErrorMessage);
    }
    EXPECT_EQ(state->written, c.written);
    EXPECT_EQ(state->opened_ports, std::vector<int>{4});
    EXPECT_EQ(state->setups, std::vector<std::string>{"2400 E 7 1"});
    // Stale input is dropped before each command, never between a command and its answer.
    const std::vector<std::string> one = {"open", "setup", "flush", "close"};
    const std::vector<std::string> two = {"open", "setup", "flush", "flush", "close"};
    EXPECT_EQ(state->events, c.kind == ModemCommandKind::PageInitialize ? two : one);
  }
}

TEST(ModemExchange, PortThatDoesNotOpenSendsNothing) {
  auto state = std::make_shared<FakeLineState>();
  state->open_failure = "No such device";
  FakeByteLine line(state);
  const core::Status status = RunModemCommand(line, {ModemCommandKind::DefaultDialog, 2, {}, {}});
  EXPECT_EQ(status.code, MODEM_PORT_NOT_OPENED);
  EXPECT_NE(status.message.find("COM3"), std::string::npos);
  EXPECT_NE(status.message.find("No such device"), std::string::npos);
  EXPECT_TRUE(state->written.empty());
}

}  // namespace
}  // namespace qx::link
