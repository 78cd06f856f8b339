// Scripted faults of the simulated system: NAKs, silences, noise, bad CRCs, short answers,
// dropped lines, delays, pacing and scripted refusals. Delays and pacing run on a manual clock.
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

const Bytes kWrite0201 = plainFrame(hex("57 00 02 01 FF FF 00 01 05"));

TEST(SimFaults, NakedFrameIsTakenWhenSentAgain) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  f.sim.faults().nak(1);
  f.line->write(hex("10 05"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(kWrite0201);
  EXPECT_EQ(f.line->read(2), hex("10 15"));
  EXPECT_FALSE(f.sim.store().contains(201, 0xFFFF));
  f.line->write(kWrite0201);
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 04"));
  EXPECT_EQ(f.line->read(2), hex("10 05"));
  EXPECT_EQ(f.sim.store().get(201, 0xFFFF), hex("00 01 05"));
}

TEST(SimFaults, SilencedAnswersAreNeverSent) {
  struct Case {
    const char* name;
    Step step;
    Bytes provoke;
    Bytes answer;
  } cases[] = {
      {"prompt", Step::Prompt, hex("1B"), text("\r\n>")},
      {"line grant", Step::LineGrant, hex("10 05"), hex("10 06")},
      {"every answer", Step::Any, hex("1B"), text("\r\n>")},
  };
  for (const auto& c : cases) {
    SimFixture f;
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    f.sim.faults().silence(c.step);
    f.line->write(c.provoke);
    ASSERT_TRUE(settled(f.sim, *f.line));
    EXPECT_TRUE(f.line->quiet().empty());
    f.line->write(c.provoke);  // the fault was for one answer
    EXPECT_EQ(f.line->read(c.answer.size()), c.answer);
  }
}

TEST(SimFaults, MissingSystemEnquiryThenTheExchangeStartsAgain) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 0xFFFF, hex("00 01 05"));
  ASSERT_TRUE(logOn(*f.line));
  f.sim.faults().silence(Step::SystemEnq, 1, 'R');
  const Bytes request = hex("10 02 52 00 01 01 FF FF 10 03 AA 6E");
  f.line->write(hex("10 05"));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(request);
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 04"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  EXPECT_TRUE(f.line->quiet().empty());
  // The PC starts again from its line request.
  exchange(*f.line, request, 0);
  const DecodedBlock block = readBlock(*f.line);
  EXPECT_TRUE(block.crcOk);
  EXPECT_EQ(block.data, hex("41 00 01 01 FF FF 00 01 05"));
}

// A frame the system does not answer, because it is silent or because noise on the line kept
// the frame from reaching it whole (the noise arrives instead), is not taken; its resend is.
TEST(SimFaults, UnansweredFrameIsNotTakenAndItsResendIs) {
  const Bytes junk = hex("7F FE 00 55 AA");
  for (const bool noisy : {false, true}) {
    SCOPED_TRACE(noisy ? "noise" : "silence");
    SimFixture f;
    ASSERT_TRUE(f.status);
    ASSERT_TRUE(logOn(*f.line));
    if (noisy)
      f.sim.faults().noise(Step::FrameAck, junk, 1, 'W');
    else
      f.sim.faults().silence(Step::FrameAck, 1, 'W');
    f.line->write(hex("10 05"));
    EXPECT_EQ(f.line->read(2), hex("10 06"));
    f.line->write(kWrite0201);
    if (noisy) {
      EXPECT_EQ(f.line->read(junk.size()), junk);
    }
    ASSERT_TRUE(settled(f.sim, *f.line));
    EXPECT_TRUE(f.line->quiet().empty());
    EXPECT_FALSE(f.sim.store().contains(201, 0xFFFF));
    f.line->write(kWrite0201);
    EXPECT_EQ(f.line->read(2), hex("10 06"));
    EXPECT_EQ(f.sim.store().get(201, 0xFFFF), hex("00 01 05"));
  }
}

TEST(SimFaults, BadCrcBlockIsGoodWhenSentAgain) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 0xFFFF, hex("00 03 10 1B 22"));
  ASSERT_TRUE(logOn(*f.line));
  f.sim.faults().badCrc(1);
  exchange(*f.line, hex("10 02 52 00 01 01 FF FF 10 03 AA 6E"), 0);
  const DecodedBlock bad = readBlock(*f.line);
  ASSERT_TRUE(bad.complete);
  EXPECT_FALSE(bad.crcOk);
  f.line->write(hex("10 15"));
  const DecodedBlock good = readBlock(*f.line);
  EXPECT_TRUE(good.crcOk);
  EXPECT_EQ(good.data, hex("41 00 01 01 FF FF 00 03 10 1B 22"));
  f.line->write(hex("10 06"));
  EXPECT_EQ(f.line->read(2), hex("10 04"));
}

TEST(SimFaults, ShortAnswersAreCut) {
  struct Case {
    const char* name;
    Step step;
    std::size_t keep;
  } cases[] = {{"write answer", Step::WriteAnswer, 5}, {"logon reply", Step::LogonReply, 4}};
  for (const auto& c : cases) {
    SimFixture f;
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    if (c.step == Step::WriteAnswer) {
      ASSERT_TRUE(logOn(*f.line));
    }
    f.sim.faults().shortAnswer(c.step, c.keep);
    const Bytes frame = c.step == Step::WriteAnswer ? kWrite0201 : logonFrame("518846");
    EXPECT_EQ(exchange(*f.line, frame, c.keep).size(), c.keep);
    EXPECT_TRUE(f.line->quiet().empty());
  }
}

TEST(SimFaults, DroppedLineHangsUpTheSlave) {
  struct Case {
    const char* name;
    Step step;
    int occurrence;
    std::uint8_t kind;
  } cases[] = {{"second prompt", Step::Prompt, 2, 0},
               {"read request", Step::FrameAck, 1, 'R'},
               {"second reply block", Step::ReplyBlock, 2, 'R'}};
  for (const auto& c : cases) {
    SimConfig config;
    config.replyBlockBytes = 16;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    f.sim.faults().dropLine(c.step, c.occurrence, c.kind);
    f.line->write(hex("1B"));
    f.line->read(3);
    if (c.step == Step::Prompt) {
      f.line->write(hex("1B"));
    } else {
      ASSERT_TRUE(logOn(*f.line));
      Bytes items;  // no runs: the reply takes several blocks
      for (int i = 0; i < 100; ++i) items.push_back(static_cast<std::uint8_t>(0x20 + i));
      f.sim.store().put(101, 0xFFFF, items);
      f.line->write(hex("10 05"));
      f.line->read(2);
      f.line->write(hex("10 02 52 00 01 01 FF FF 10 03 AA 6E"));
      if (c.step == Step::ReplyBlock) {
        EXPECT_EQ(f.line->read(2), hex("10 06"));
        f.line->write(hex("10 04"));
        f.line->read(2);
        f.line->write(hex("10 06"));
        EXPECT_TRUE(readBlock(*f.line).complete);
        f.line->write(hex("10 06"));
      }
    }
    ASSERT_TRUE(waitUntil([&] { return f.sim.lineDropped(); }));
    EXPECT_TRUE(f.line->read(1, 500ms).empty());
    EXPECT_TRUE(f.line->hungUp());
  }
}

TEST(SimFaults, HangUpBetweenExchangesClosesTheLine) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));
  f.sim.hangUp();
  ASSERT_TRUE(waitUntil([&] { return f.sim.lineDropped(); }));
  EXPECT_TRUE(f.line->read(1, 500ms).empty());
  EXPECT_TRUE(f.line->hungUp());
}

TEST(SimFaults, DelayedAnswerWaitsForTheClock) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.clock = clock;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  f.sim.faults().delay(Step::Prompt, std::chrono::seconds(5));
  f.line->write(hex("1B"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  EXPECT_TRUE(f.line->quiet().empty());
  clock->advance(std::chrono::seconds(4));
  EXPECT_TRUE(f.line->quiet().empty());
  clock->advance(std::chrono::seconds(1));
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
}

// ESC, and the prompt it brings paced at `baud`: no byte before two character times (the ESC's
// and the answer's first), then one more character time for each further byte. (The system's
// thread may read the ESC late on a loaded machine, so more may be needed, never fewer.)
void expectPacedPrompt(SimFixture& f, ManualClock& clock, int baud) {
  SCOPED_TRACE(baud);
  const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud);
  f.line->write(hex("1B"));
  int characterTimes = 0;
  Bytes first;
  while (first.empty() && characterTimes < 10) {
    EXPECT_TRUE(f.line->quiet().empty());
    clock.advance(byteTime);
    ++characterTimes;
    first = f.line->read(1);
  }
  EXPECT_EQ(first, text("\r"));
  EXPECT_GE(characterTimes, 2);
  for (char expected : std::string("\n>")) {
    EXPECT_TRUE(f.line->quiet().empty());
    clock.advance(byteTime);
    EXPECT_EQ(f.line->read(1), Bytes{static_cast<std::uint8_t>(expected)});
  }
}

TEST(SimFaults, PacingTakesOneCharacterTimePerByteBothWays) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.clock = clock;
  config.pacingBaud = 9600;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  expectPacedPrompt(f, *clock, 9600);
}

// An answer is timed from the moment the PC's last byte arrived, not from when the system's
// thread got round to it: woken late, it has the bytes whose time has passed on the line at
// once, in the same turn as it hears the PC.
TEST(SimFaults, PacedAnswerIsTimedFromTheArrivalNotFromALateWakeUp) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.clock = clock;
  config.pacingBaud = 9600;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / 9600);
  f.line->write(hex("1B"));
  // Ten character times a step: each wake-up is late by several bytes' time.
  ASSERT_TRUE(waitUntil([&] {
    if (f.sim.bytesReceived() >= 1) return true;
    clock->advance(byteTime * 10);
    return false;
  }));
  // The clock stands still from here: what is due has been written with the ESC's hearing.
  EXPECT_EQ(f.line->read(3, 500ms), text("\r\n>"));
}

// Paced like the line, the bytes take the console's rate of the moment: the configured one,
// then the one a "baud d" command switched to.
TEST(SimFaults, PacingAtTheLineRateFollowsTheConsole) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.clock = clock;
  config.baud = 9600;
  config.paceAtLineRate = true;
  SimFixture f(config, 9600);
  ASSERT_TRUE(f.status);
  expectPacedPrompt(f, *clock, 9600);

  f.line->write("baud 5\r");
  // The echo at the old rate (the prompt goes at the new one).
  const Bytes expected = text("baud 5\r\n");
  Bytes answer;
  for (int step = 0; step < 1000 && answer.size() < expected.size(); ++step) {
    clock->advance(std::chrono::milliseconds(1));
    const Bytes more = f.line->read(expected.size() - answer.size(), 5ms);
    answer.insert(answer.end(), more.begin(), more.end());
  }
  EXPECT_EQ(answer, expected);
  ASSERT_EQ(f.sim.consoleBaud(), 38400);
  // The prompt's time comes while the PC is still at 9600: it is not heard (an ESC at the old
  // rate, unheard too, shows once it has arrived that the system has been round its loop).
  clock->advance(std::chrono::milliseconds(10));
  f.line->write(hex("1B"));
  ASSERT_TRUE(waitUntil([&] {
    clock->advance(std::chrono::milliseconds(1));
    return f.sim.bytesReceived() >= f.line->sent();
  }));
  EXPECT_TRUE(f.line->quiet().empty());
  f.line->setBaud(38400);
  expectPacedPrompt(f, *clock, 38400);
}

TEST(SimFaults, StalledFrameIsForgottenAfterItsTimeOut) {
  auto clock = std::make_shared<ManualClock>();
  SimConfig config;
  config.clock = clock;
  SimFixture f(config);
  ASSERT_TRUE(f.status);
  f.line->write(hex("10 02 52 00"));
  ASSERT_TRUE(settled(f.sim, *f.line));
  clock->advance(std::chrono::seconds(3));
  f.line->write(hex("1B"));  // no longer frame data: the console wakes
  EXPECT_EQ(f.line->read(3), text("\r\n>"));
}

TEST(SimFaults, ScriptedRefusals) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  ASSERT_TRUE(logOn(*f.line));

  f.sim.faults().refuseReads(0xFF);
  exchange(*f.line, hex("10 02 52 00 01 01 FF FF 10 03 AA 6E"), 0);
  const DecodedBlock refused = readBlock(*f.line);
  EXPECT_EQ(refused.data, hex("46 00 01 01 FF 00"));
  f.line->write(hex("10 06"));
  EXPECT_EQ(f.line->read(2), hex("10 04"));

  f.sim.faults().writeAnswer({true, 0x0F, 0x20});
  const Bytes answer = exchange(*f.line, kWrite0201, 36);
  ASSERT_EQ(answer.size(), 36u);
  EXPECT_EQ(answer[2], 'A');
  EXPECT_EQ(answer[6], 0x0F);
  EXPECT_EQ(answer[7], 0x20);
  f.line->write(hex("10 06"));
  f.line->readUntil(hex("10 04"));

  f.sim.faults().utilityResult(0x20);
  const Bytes reply = exchange(*f.line, plainFrame(hex("4F 00 00 07")), 10);
  ASSERT_EQ(reply.size(), 10u);
  EXPECT_EQ(reply[6], 0x20);
}

// A refusal armed for one program at one index leaves the reads of other indexes alone and is
// used up by the reads it names.
TEST(SimFaults, RefusalOfOneProgramAtOneIndex) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 4, hex("00 01 05"));
  f.sim.store().put(101, 5, hex("00 01 06"));
  ASSERT_TRUE(logOn(*f.line));
  f.sim.faults().refuseRead(101, 5, 0x00, 2);
  const Bytes at4 = plainFrame(hex("52 00 01 01 00 04"));
  const Bytes at5 = plainFrame(hex("52 00 01 01 00 05"));
  for (const auto& [request, answer] :
       {std::pair{at4, 'A'}, std::pair{at5, 'F'}, std::pair{at4, 'A'}, std::pair{at5, 'F'},
        std::pair{at5, 'A'}}) {
    exchange(*f.line, request, 0);
    const DecodedBlock block = readBlock(*f.line);
    ASSERT_FALSE(block.data.empty());
    EXPECT_EQ(block.data[0], answer);
    f.line->write(hex("10 06"));
    EXPECT_EQ(f.line->read(2), hex("10 04"));
  }
}

// A program the system never gives: every read of it is refused until the faults are cleared,
// and the next read is answered.
TEST(SimFaults, RefusalForEverEndsWithClear) {
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 5, hex("00 01 06"));
  ASSERT_TRUE(logOn(*f.line));
  f.sim.faults().refuseRead(101, 5, 0x00, kAlways);
  const Bytes at5 = plainFrame(hex("52 00 01 01 00 05"));
  const auto answer = [&] {
    exchange(*f.line, at5, 0);
    const DecodedBlock block = readBlock(*f.line);
    f.line->write(hex("10 06"));
    EXPECT_EQ(f.line->read(2), hex("10 04"));
    return block.data.empty() ? 0 : block.data[0];
  };
  for (int read = 0; read < 5; ++read) EXPECT_EQ(answer(), 'F');
  f.sim.faults().clear();
  EXPECT_EQ(answer(), 'A');
}

}  // namespace
}  // namespace qx::sim
