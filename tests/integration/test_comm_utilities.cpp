// The online utilities against the simulated system while the communication thread runs:
// every answer of the system is reported and logged, a missing enquiry is a failure (but for
// Initialize and Reset System, where it is the system's restart), and the thread is let go again
// after each command.
#include <algorithm>

#include "tests/integration/support/comm_session.h"
#include "tests/integration/support/scripted_dialog.h"
#include "tests/test_timing.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::CommSession;
using test::ScriptedDialog;
using Entry = std::pair<int, int>;

class UtilityTest : public CommSession {
 protected:
  std::vector<Entry> newEntries() {
    std::vector<Entry> out;
    const auto all = log.entries();
    for (std::size_t i = m_seen; i < all.size(); ++i)
      out.emplace_back(all[i].program, all[i].result);
    m_seen = all.size();
    return out;
  }
  std::vector<std::vector<uint8_t>> utilityFrames() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& f : sim->receivedFrames())
      if (f.kind() == 'O') out.push_back(f.data);
    return out;
  }

 private:
  std::size_t m_seen = 0;
};

TEST_F(UtilityTest, EveryAnswerOfTheSystemIsReportedAndLogged) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  {
    std::lock_guard lock(qx::core::databaseMutex());
    g_database.g_station_ext_number[4] = "272";
  }

  using Run = std::function<void(Link&, ScriptedDialog&)>;
  const Run cid = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnInitializeCidLog(l, d);
  };
  const Run resetPort = [](Link& l, ScriptedDialog& d) {
    d.station = 5;
    OnResetStationPort(l, d);
  };
  const Run toll = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnInitializeTollRestriction(l, d);
  };
  const Run initSystem = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnInitializeSystem(l, d);
  };
  const Run resetSystem = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnResetSystem(l, d);
  };
  using sim::Step;
  struct Case {
    const char* name;
    Run run;
    std::function<void(sim::Faults&)> fault;
    std::vector<Entry> logged;
    std::vector<std::string> shown;
    std::vector<uint8_t> operands;  // after 'O' level 00 op
  };
  const auto result = [](uint8_t r) { return [r](sim::Faults& f) { f.utilityResult(r); }; };
  const auto noAck = [](sim::Faults& f) { f.silence(Step::FrameAck, 1, 'O'); };
  const auto noEnq = [](sim::Faults& f) { f.silence(Step::SystemEnq, 1, 'O'); };
  const std::vector<uint8_t> password = {'5', '1', '8', '8', '4', '6', 0, 0};
  auto with = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"caller-ID log", cid, nullptr, {}, {TEXT_CID_INITIALIZED}, {7}},
      {"caller-ID log, access level", cid, result(0x20), {{7, 5}}, {"Incorrect Access Level"}, {7}},
      {"caller-ID log, other", cid, result(0x42), {{7, 8}}, {"Option Initialization Failed"}, {7}},
      {"caller-ID log, no ACK", cid, noAck, {{7, 1}}, {"Send Acknowledge Never Received"}, {7}},
      {"caller-ID log, no ENQ", cid, noEnq, {{7, 2}}, {"Send Enquire Never Received"}, {7}},
      {"station port 5 (272)", resetPort, nullptr, {}, {TEXT_PORT_RESET}, {5, 0x01, 0x10}},
      {"station port, access level",
       resetPort,
       result(0x20),
       {{5, 4}},
       {"Other Send Error"},
       {5, 0x01, 0x10}},
      {"station port, no such port",
       resetPort,
       result(0x0F),
       {{5, 6}},
       {"Option Invalid Port Number"},
       {5, 0x01, 0x10}},
      {"station port, password",
       resetPort,
       result(0x0E),
       {{5, 7}},
       {"Option Invalid Password"},
       {5, 0x01, 0x10}},
      {"toll restriction", toll, nullptr, {}, {TEXT_TOLL_INITIALIZED}, {4}},
      {"toll restriction, access level",
       toll,
       result(0x20),
       {{4, 5}},
       {"Incorrect Access Level"},
       {4}},
      {"toll restriction, other",
       toll,
       result(0x0F),
       {{4, 8}},
       {"Option Initialization Failed"},
       {4}},
      {"initialise system, password",
       initSystem,
       result(0x0E),
       {{0, 7}},
       {"Option Invalid Password"},
       with({0, 0xFF}, password)},
      {"initialise system, no such port",
       initSystem,
       result(0x0F),
       {{0, 6}},
       {"Option Invalid Port Number"},
       with({0, 0xFF}, password)},
      {"reset system, access level",
       resetSystem,
       result(0x20),
       {{0, 5}},
       {"Incorrect Access Level"},
       with({0, 0x00}, password)},
      {"reset system, no ACK",
       resetSystem,
       noAck,
       {{0, 1}},
       {"Send Acknowledge Never Received"},
       with({0, 0x00}, password)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each command has the thread walk the ports again (quickly: all are received).
    ASSERT_TRUE(waitIdle());
    ScriptedDialog dialog;
    if (c.fault) c.fault(sim->faults());
    const std::size_t framesBefore = utilityFrames().size();
    c.run(link, dialog);
    EXPECT_EQ(newEntries(), c.logged);
    EXPECT_EQ(dialog.messages, c.shown);
    EXPECT_EQ(dialog.closes, 0);
    const auto frames = utilityFrames();
    ASSERT_EQ(frames.size(), framesBefore + 1);
    EXPECT_EQ(std::vector<uint8_t>(frames.back().begin() + 3, frames.back().end()), c.operands);
    // The thread is let go and goes on with the session.
    EXPECT_EQ(test::threadRequests().hold, LineHold::None);
    EXPECT_FALSE(g_session_control.exitRequested());
    EXPECT_TRUE(thread->running());
    sim->faults().clear();
  }
  ASSERT_TRUE(waitIdle());
}

// The system restarts after Initialize or Reset System, whether it answers done first or goes
// silent at once after taking the frame: the same text, no log entry, the thread ends and the
// session is closed.
TEST_F(UtilityTest, InitializedSystemEndsTheThreadAndTheSession) {
  const std::vector<uint8_t> password = {'5', '1', '8', '8', '4', '6', 0, 0};
  struct Case {
    const char* name;
    bool initialize;
    bool restartAtOnce;  // no DLE ENQ after the frame was taken, else the reply FF
  };
  const Case cases[] = {
      {"initialise, done", true, false},
      {"initialise, restarted at once", true, true},
      {"reset, done", false, false},
      {"reset, restarted at once", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::resetProgramState();
    ASSERT_NO_FATAL_FAILURE(connect(
        MODEL_QX1000, [&](sim::SimConfig& config) { config.restartAtOnce = c.restartAtOnce; }));
    ASSERT_TRUE(waitIdle());
    ScriptedDialog dialog;
    dialog.yesNo = {true};
    c.initialize ? OnInitializeSystem(link, dialog) : OnResetSystem(link, dialog);
    EXPECT_EQ(dialog.questions, std::vector<std::string>{TEXT_ARE_YOU_SURE});
    EXPECT_EQ(dialog.messages,
              std::vector<std::string>{c.initialize ? TEXT_SYSTEM_INITIALIZED : TEXT_SYSTEM_RESET});
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_TRUE(log.entries().empty());
    std::vector<uint8_t> operands{0, static_cast<uint8_t>(c.initialize ? 0xFF : 0x00)};
    operands.insert(operands.end(), password.begin(), password.end());
    const auto frames = utilityFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 3, frames[0].end()), operands);
    // The system restarted: its session is gone, and the thread ends with it.
    EXPECT_TRUE(test::waitUntil([&] { return !sim->loggedOn(); }));
    EXPECT_TRUE(g_session_control.exitRequested());
    EXPECT_TRUE(test::waitUntil([&] { return !thread->running(); }));
    EXPECT_EQ(g_receive_busy, 0);
    // Nothing else takes the line before the Close.
    EXPECT_EQ(test::threadRequests().hold, LineHold::Interrupting);
    // A second run in the same session only clears the request.
    ScriptedDialog again;
    OnInitializeSystem(link, again);
    EXPECT_FALSE(g_session_control.exitRequested());
    EXPECT_TRUE(again.questions.empty());
    EXPECT_EQ(utilityFrames().size(), 1u);
    thread->stopAndJoin();
    link.ReleaseSerialObjects();
    sim->stop();
  }
}

TEST_F(UtilityTest, AnsweredNoSendsNothingAndLetsTheThreadGo) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  for (auto run : {OnInitializeSystem, OnResetSystem}) {
    ScriptedDialog dialog;
    dialog.yesNo = {false};
    run(link, dialog);
    EXPECT_EQ(dialog.questions, std::vector<std::string>{TEXT_ARE_YOU_SURE});
    EXPECT_EQ(dialog.lastPane(3), "");
    EXPECT_EQ(test::threadRequests().hold, LineHold::None);
    // The thread, woken by the No, has its pass (a send pass with nothing to send) before the
    // next command: one started during it would be asked whether to interrupt the send.
    ASSERT_TRUE(waitIdle());
  }
  ScriptedDialog dialog;
  dialog.yesNo = {false};
  EXPECT_EQ(OnInitializeCidLog(link, dialog), UtilityRun::Dropped);
  ASSERT_TRUE(waitIdle());
  // A region chosen and then declined changes nothing, not even the region.
  ScriptedDialog toll;
  toll.region = REGION_LATIN_AMERICA;
  toll.yesNo = {false};
  EXPECT_EQ(OnInitializeTollRestriction(link, toll), UtilityRun::Dropped);
  EXPECT_EQ(g_toll_init_declined, 1);
  {
    std::lock_guard lock(qx::core::databaseMutex());
    EXPECT_EQ(g_database.g_toll_region, REGION_US);
  }
  EXPECT_TRUE(utilityFrames().empty());
  ASSERT_TRUE(waitIdle());
}

TEST(UtilityEnquiryWait, CallerIdLogWaitsTwiceAsLongForTheSystemsEnquiry) {
  // The other commands wait a second of the link's time for the enquiry, the caller-ID log two;
  // the enquiry comes half-way between. Scaled so that the margin either way, half the shorter
  // wait, is about the floor a loaded machine needs (the link's whole time at most).
  const int margin = qx::test::minWaitMs(0);
  const ScaledClock clock(std::max(1, UTILITY_REPLY_READ_MS / (2 * margin)), 0);
  const auto late = std::chrono::milliseconds(clock.waitMs(UTILITY_REPLY_READ_MS) * 3 / 2);
  for (auto [op, expected] :
       {std::pair{UTILITY_OP_INIT_CALLER_ID_LOG, UtilityExchangeResult::Outcome::Reply},
        std::pair{UTILITY_OP_INIT_TOLL_RESTRICTION, UtilityExchangeResult::Outcome::NoEnq}}) {
    sim::SimConfig config;
    config.requireLogon = false;
    config.emulateBaud = false;
    sim::Simulator sim(config);
    ASSERT_TRUE(sim.start().ok());
    CommLog log;
    Link link(clock, log);
    ASSERT_TRUE(link.open(sim.devicePath()).ok());
    sim.faults().delay(sim::Step::SystemEnq, late, 1, 'O');
    const int wait =
        op == UTILITY_OP_INIT_CALLER_ID_LOG ? UTILITY_CID_ENQ_READ_MS : UTILITY_REPLY_READ_MS;
    const auto r = RunUtilityExchange(link, 0, op, {}, wait);
    EXPECT_EQ(r.outcome, expected) << static_cast<int>(op);
    if (expected == UtilityExchangeResult::Outcome::Reply) {
      EXPECT_EQ(r.result, UTILITY_RESULT_OK);
    }
    link.ReleaseSerialObjects();
    sim.stop();
  }
}

}  // namespace
}  // namespace qx::link

namespace qx::link {
namespace {

// The system's reply to a utility frame in either shape: the short reply of ten bytes without a
// CRC, or a whole frame whose CRC is checked. The result byte is taken from both.
class UtilityReplyShape : public UtilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UtilityReplyShape, TheResultIsTakenFromEitherShape) {
  const bool tenBytes = GetParam();
  ASSERT_NO_FATAL_FAILURE(
      connect(MODEL_QX2000, [&](sim::SimConfig& c) { c.utilityReplyTenBytes = tenBytes; }));
  ASSERT_TRUE(waitIdle());
  using Run = std::function<void(Link&, ScriptedDialog&)>;
  const Run cid = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnInitializeCidLog(l, d);
  };
  const Run resetPort = [](Link& l, ScriptedDialog& d) {
    d.station = 5;
    OnResetStationPort(l, d);
  };
  const Run toll = [](Link& l, ScriptedDialog& d) {
    d.yesNo = {true};
    OnInitializeTollRestriction(l, d);
  };
  struct Case {
    const char* name;
    Run run;
    std::function<void(sim::Faults&)> fault;
    std::vector<Entry> logged;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"caller-ID log", cid, nullptr, {}, {TEXT_CID_INITIALIZED}},
      {"station port", resetPort, nullptr, {}, {TEXT_PORT_RESET}},
      {"toll restriction", toll, nullptr, {}, {TEXT_TOLL_INITIALIZED}},
      {"caller-ID log, other result",
       cid,
       [](sim::Faults& f) { f.utilityResult(0x42); },
       {{7, 8}},
       {"Option Initialization Failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(waitIdle());
    ScriptedDialog dialog;
    if (c.fault) c.fault(sim->faults());
    c.run(link, dialog);
    EXPECT_EQ(newEntries(), c.logged);
    EXPECT_EQ(dialog.messages, c.shown);
    sim->faults().clear();
  }
  // A whole frame whose CRC is wrong is no answer.
  if (!tenBytes) {
    ASSERT_TRUE(waitIdle());
    ScriptedDialog dialog;
    sim->faults().badCrc(1);
    cid(link, dialog);
    EXPECT_EQ(newEntries(), (std::vector<Entry>{{7, 8}}));
    sim->faults().clear();
  }
  // Initialize System answered FF: the system restarts and the session ends.
  ASSERT_TRUE(waitIdle());
  ScriptedDialog dialog;
  dialog.yesNo = {true};
  OnInitializeSystem(link, dialog);
  EXPECT_TRUE(newEntries().empty());
  EXPECT_EQ(dialog.closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, UtilityReplyShape, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TenBytes" : "Frame"; });

}  // namespace
}  // namespace qx::link
