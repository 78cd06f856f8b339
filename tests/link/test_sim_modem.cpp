// The Hayes modem in front of the simulated system: commands, dialling, the escape to command
// mode and the hang-up.
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

SimConfig modemConfig() {
  SimConfig config;
  config.modem = true;
  return config;
}

TEST(SimModem, DialLogOnEscapeAndHangUp) {
  SimFixture f(modemConfig(), 19200);  // the modem takes any rate
  ASSERT_TRUE(f.status);
  // The echo is on until ATE0.
  f.line->write("ATE0\r");
  EXPECT_EQ(f.line->readUntil("OK\r\n"), text("ATE0\r\r\nOK\r\n"));
  f.line->write("ATDT5551234\r");
  const Bytes connect = f.line->read(8);
  ASSERT_EQ(connect.size(), 8u);
  EXPECT_EQ(std::string(connect.begin() + 2, connect.begin() + 5), "CON");
  EXPECT_EQ(f.line->readUntil("\r\n"), text("T 9600\r\n"));
  EXPECT_TRUE(f.sim.modemOnline());

  // Through the modem: the console and the logon.
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
  ASSERT_TRUE(logOn(*f.line));

  // The close of a remote session: DLE ACK, the escape, the hang-up, the escape, and the
  // hang-up line once more.
  f.line->write(hex("10 06"));
  f.line->write("+++");
  EXPECT_EQ(f.line->read(6), text("\r\nOK\r\n"));
  EXPECT_FALSE(f.sim.modemOnline());
  f.line->write("ath0\r\n");
  EXPECT_EQ(f.line->read(6), text("\r\nOK\r\n"));
  EXPECT_FALSE(f.sim.loggedOn());
  f.line->write("+++");
  f.line->write("ath0\r\n");
  EXPECT_EQ(f.line->read(6), text("\r\nOK\r\n"));

  // Hung up: the system behind is out of reach.
  f.line->write(hex("1B"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  EXPECT_TRUE(f.line->quiet().empty());
  EXPECT_EQ(f.sim.log().modemCommands(),
            (std::vector<std::string>{"ATE0", "ATDT5551234", "+++", "ath0", "ath0"}));
}

TEST(SimModem, DialAnswers) {
  struct Case {
    const char* dial;
    bool noCarrier;
    std::string answer;
    bool online;
  } cases[] = {{"ATDT5551234\r", false, "\r\nCONNECT 9600\r\n", true},
               {"atdp0123\r", false, "\r\nCONNECT 9600\r\n", true},
               {"ATDT5551234\r", true, "\r\nNO CARRIER\r\n", false}};
  for (const auto& c : cases) {
    SimConfig config = modemConfig();
    config.modemNoCarrier = c.noCarrier;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    f.line->write("ATE0\r");
    f.line->readUntil("OK\r\n");
    f.line->write(c.dial);
    EXPECT_EQ(f.line->read(c.answer.size()), text(c.answer)) << c.dial;
    EXPECT_EQ(f.sim.modemOnline(), c.online) << c.dial;
    f.line->write(hex("1B"));
    ASSERT_TRUE(settled(f.sim, *f.line));
    EXPECT_EQ(f.line->quiet(), c.online ? text("\r\n>") : Bytes{}) << c.dial;
  }
}

TEST(SimModem, PlusSignsInsideAFrameAreData) {
  SimFixture f(modemConfig());
  ASSERT_TRUE(f.status);
  f.line->write("ATE0\r");
  f.line->readUntil("OK\r\n");
  f.line->write("ATDT1\r");
  f.line->readUntil("9600\r\n");
  ASSERT_TRUE(logOn(*f.line));
  const Bytes answer = exchange(*f.line, plainFrame(hex("57 00 03 02 FF FF 00 03 2B 2B 2B")), 13);
  ASSERT_EQ(answer.size(), 13u);
  EXPECT_EQ(answer[2], 'A');
  EXPECT_EQ(f.sim.store().get(302, 0xFFFF), hex("00 03 2B 2B 2B"));
  EXPECT_TRUE(f.sim.modemOnline());
}

}  // namespace
}  // namespace qx::sim
