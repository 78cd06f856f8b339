// Logon against the simulated system: levels by password, the refusals and the override, and
// the end of session that returns the line to the console.
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

TEST(SimLogon, ReplyCarriesLevelOrRefusalAtItsOffsets) {
  struct Case {
    const char* name;
    std::string typed;
    bool override;
    bool phoneProgramming;
    bool loggedOn;
    std::uint8_t byte3;  // the level, or 16 and more when refused
    std::uint8_t byte6;  // the refusal's reason
  } cases[] = {
      {"level 0 password", "518846", false, false, true, 0, 0x00},
      {"level 2 password", "8647", false, false, true, 2, 0x00},
      {"first 8 of a longer password", "12345678", false, false, true, 5, 0x00},
      {"wrong password", "999999", false, false, false, 0xFF, 0xFF},
      {"empty password", "", false, false, false, 0xFF, 0xFF},
      {"handset programming", "518846", false, true, false, 0xFF, 0x02},
      {"handset programming overridden", "518846", true, true, true, 0, 0x00},
      {"wrong password overriding", "111", true, true, false, 0xFF, 0xFF},
  };
  for (const auto& c : cases) {
    SimConfig config;
    config.passwords = {{0, "518846"}, {2, "8647"}, {5, "123456789"}};
    config.phoneProgramming = c.phoneProgramming;
    config.voiceMailPorts = 3;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    const Bytes reply = exchange(*f.line, logonFrame(c.typed, c.override), 50);
    ASSERT_EQ(reply.size(), 50u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 2), hex("10 02"));
    EXPECT_EQ(reply[3], c.byte3);
    if (!c.loggedOn) {
      EXPECT_EQ(reply[6], c.byte6);
    }
    EXPECT_EQ(reply[7], 3);
    f.line->write(hex("10 06"));
    EXPECT_EQ(f.line->read(2), hex("10 04"));
    EXPECT_EQ(f.sim.loggedOn(), c.loggedOn);
    if (c.loggedOn) {
      EXPECT_EQ(f.sim.accessLevel(), c.byte3);
    }
    // What the system read: the logon frame, decoded.
    const auto frames = f.sim.receivedFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].kind(), 'P');
    EXPECT_TRUE(frames[0].crcOk);
  }
}

TEST(SimLogon, ReplyIsAFrameWithAGoodCrc) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.line->write(hex("10 05"));
  f.line->read(2);
  f.line->write(logonFrame("518846"));
  f.line->read(2);
  f.line->write(hex("10 04"));
  f.line->read(2);
  f.line->write(hex("10 06"));
  const DecodedBlock reply = readBlock(*f.line);
  EXPECT_TRUE(reply.complete);
  EXPECT_TRUE(reply.crcOk);
  EXPECT_EQ(reply.terminator, 0x03);
}

TEST(SimLogon, RefusalEndingThenRetryAndOverride) {
  // A refused logon is followed by the PC's end of session and "baud"; the next attempt, with
  // the override, is logged on.
  SimConfig config;
  config.phoneProgramming = true;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  EXPECT_FALSE(logOn(*f.line));
  f.line->write(hex("10 05"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 02 54 00 FF FF 10 03 60 CB"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write("baud\r");
  EXPECT_EQ(f.line->readUntil("\r\n>"), text("baud\r\n\r\n>"));

  const Bytes reply = exchange(*f.line, logonFrame("518846", true), 50);
  ASSERT_EQ(reply.size(), 50u);
  EXPECT_EQ(reply[3], 0);
  f.line->write(hex("10 06"));
  EXPECT_EQ(f.line->read(2), hex("10 04"));
  EXPECT_TRUE(f.sim.loggedOn());
}

TEST(SimLogon, EndOfSessionReturnsToTheConsole) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  // While the session runs the console is deaf to text.
  f.line->write("inform\r");
  ASSERT_TRUE(settled(f.sim, *f.line));
  EXPECT_TRUE(f.line->quiet().empty());

  // The close of a direct session: ENQ, the end-of-session frame, EOT, "baud".
  f.line->write(hex("10 05"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 02 54 00 FF FF 10 03 60 CB"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 04"));
  f.line->write("baud\r");
  EXPECT_EQ(f.line->readUntil("\r\n>"), text("baud\r\n\r\n>"));
  EXPECT_FALSE(f.sim.loggedOn());
  const auto frames = f.sim.receivedFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].data, hex("54 00 FF FF"));
  EXPECT_TRUE(frames[1].crcOk);
}

TEST(SimLogon, EscWakesTheConsoleOfALostSession) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
  EXPECT_FALSE(f.sim.loggedOn());
}

}  // namespace
}  // namespace qx::sim
