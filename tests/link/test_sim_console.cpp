// The simulated system's console over the pty: the prompt, the rate it answers at, "baud d"
// with and without the boot banner, and the identity record of "inform".
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

TEST(SimConsole, AnswersEscWithThePromptOnlyAtItsRate) {
  SimConfig config;
  config.baud = 9600;
  SimFixture f(config, 38400);
  ASSERT_TRUE(f.status) << f.status.message;
  ASSERT_TRUE(f.line->ok());
  // The probe from the top: silent at 38400 and 19200, the prompt at 9600.
  struct Step {
    int rate;
    bool answered;
  } steps[] = {{38400, false}, {19200, false}, {9600, true}, {4800, false}, {9600, true}};
  for (const auto& s : steps) {
    f.line->setBaud(s.rate);
    f.line->write(hex("1B"));
    ASSERT_TRUE(settled(f.sim, *f.line));
    if (s.answered) {
      EXPECT_EQ(f.line->read(3), text("\r\n>")) << s.rate;
    } else {
      EXPECT_TRUE(f.line->quiet().empty()) << s.rate;
    }
  }
}

TEST(SimConsole, AnswersAtAnyRateWhenRatesAreNotEmulated) {
  SimConfig config;
  config.emulateBaud = false;
  SimFixture f(config, 1200);
  ASSERT_TRUE(f.status);
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
}

TEST(SimConsole, BaudCommandSwitchesTheConsoleRate) {
  struct Case {
    const char* command;
    int rateAfter;
  } cases[] = {{"baud 1", 2400},  {"baud 2", 4800},  {"baud 3", 9600},
               {"baud 4", 19200}, {"baud 5", 38400}, {"baud 9", 9600}};
  for (const auto& c : cases) {
    SimFixture f;
    ASSERT_TRUE(f.status);
    f.line->write(std::string(c.command) + "\r");
    // Echo of the line at the rate it came at; the prompt goes at the new rate, which a PC still
    // at the old one does not hear.
    const Bytes echo = text(std::string(c.command) + "\r\n");
    EXPECT_EQ(f.line->read(echo.size()), echo) << c.command;
    if (c.rateAfter == 9600) {
      EXPECT_EQ(f.line->read(3), text("\r\n>")) << c.command;
    } else {
      EXPECT_TRUE(f.line->quiet().empty()) << c.command;
    }
    EXPECT_EQ(f.sim.consoleBaud(), c.rateAfter) << c.command;
    // The console now listens at the new rate only.
    f.line->setBaud(c.rateAfter);
    f.line->write(hex("1B"));
    EXPECT_EQ(f.line->read(3), text("\r\n>")) << c.command;
  }
}

TEST(SimConsole, BaudWithoutDigitReturnsToTheConfiguredRate) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.line->write("baud 5\r");
  f.line->readUntil("\r\n>");
  f.line->setBaud(38400);
  f.line->write("baud\r");
  EXPECT_EQ(f.line->read(6), text("baud\r\n"));
  EXPECT_TRUE(f.line->quiet().empty());
  EXPECT_EQ(f.sim.consoleBaud(), 9600);
  f.line->setBaud(9600);
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
  const auto commands = f.sim.log().consoleCommands();
  EXPECT_EQ(commands, (std::vector<std::string>{"baud 5", "baud"}));
}

TEST(SimConsole, BootBannerCarriesTwentyTwoBytesAfterBoot) {
  SimConfig config;
  config.bootBanner = true;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  f.line->write("baud 4\r");
  const Bytes echo = f.line->read(8);
  EXPECT_EQ(echo, text("baud 4\r\n"));
  const Bytes banner = f.line->read(4 + 22);
  ASSERT_EQ(banner.size(), 26u);
  EXPECT_EQ(Bytes(banner.begin(), banner.begin() + 4), text("Boot"));
  // The prompt after it goes at the new rate.
  EXPECT_TRUE(f.line->quiet().empty());
  f.line->setBaud(19200);
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
}

// An answer that is still to go when the PC has moved to another rate (the next rate of its
// probe, or a port opened again) never arrives: not then, and not once the PC is back at the
// console's rate.
TEST(SimConsole, AnAnswerLeftBehindByARateChangeNeverArrives) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.baud = 9600;
  config.clock = clock;
  SimFixture f(config, 9600);
  ASSERT_TRUE(f.status);
  f.sim.faults().delay(Step::Prompt, std::chrono::milliseconds(100), 1);
  f.line->write(hex("1B"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  f.line->setBaud(38400);
  clock->advance(std::chrono::milliseconds(200));
  // An ESC at the wrong rate, unheard: once it is counted, the system has been round its loop
  // with the prompt due.
  f.line->write(hex("1B"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  EXPECT_TRUE(f.line->quiet().empty());
  f.line->setBaud(9600);
  EXPECT_TRUE(f.line->quiet().empty());
  f.line->write(hex("1B"));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
  EXPECT_TRUE(f.line->quiet().empty());
}

TEST(SimConsole, InformGivesTheIdentityAtItsOffsets) {
  struct Case {
    const char* model;
    const char* version;
    char region;
  } cases[] = {{"QX1000", "2.05.01", 'U'}, {"QX2000", " 3.00.00", 'L'}, {"QX3000", "3.1", 'U'}};
  for (const auto& c : cases) {
    SimConfig config;
    config.model = c.model;
    config.version = c.version;
    config.region = c.region;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    f.line->write("inform\r");
    // The echo, then "inform" again and the 80-byte record right after it.
    EXPECT_EQ(f.line->read(8), text("inform\r\n"));
    EXPECT_EQ(f.line->read(6), text("inform"));
    const Bytes record = f.line->read(80);
    ASSERT_EQ(record.size(), 80u);
    EXPECT_EQ(std::string(record.begin() + 40, record.begin() + 46), c.model);
    const std::string version(c.version);
    EXPECT_EQ(
        std::string(record.begin() + 50, record.begin() + 50 + static_cast<long>(version.size())),
        version);
    EXPECT_EQ(record[59], static_cast<std::uint8_t>(c.region));
    EXPECT_EQ(f.line->read(3), text("\r\n>"));
  }
}

}  // namespace
}  // namespace qx::sim
