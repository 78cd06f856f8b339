// The on-demand stages: their chaining in one pass, the group the installer opened meanwhile
// served first, the stages it skipped picked up in the fallback order within the same pass, and
// the messages of a stage in their order.
#include <algorithm>
#include <atomic>
#include <mutex>

#include "core/database/station_fetch.h"
#include "tests/integration/support/comm_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;
using test::CommSession;

// Records, at every message the thread posts, the stages that have newly become done. A stage
// posts its progress just before it counts as done, so it ran in the pass of the message before
// the one that first sees it done.
class StageOrderTest : public CommSession {
 protected:
  struct Done {
    int stage;
    long pass;
  };

  void SetUp() override {
    CommSession::SetUp();
    sink.onPost = [this](CommMessage) {
      std::lock_guard lock(m_mutex);
      const long pass = thread ? thread->passes() : -1;
      for (int st = 0; st < RECEIVE_STAGE_COUNT; ++st) {
        const bool done = st == RECEIVE_STAGE_STATIONS ? g_station_fetched[0] != 0
                          : st == RECEIVE_STAGE_TRUNKS ? g_trunk_fetched[0] != 0
                                                       : g_stage_done[static_cast<size_t>(st)] != 0;
        if (done && !m_seen[static_cast<size_t>(st)]) {
          m_seen[static_cast<size_t>(st)] = true;
          m_done.push_back({st, m_lastPass});
        }
      }
      m_lastPass = pass;
    };
  }
  std::vector<Done> done() {
    std::lock_guard lock(m_mutex);
    return m_done;
  }
  static std::vector<int> stagesOf(const std::vector<Done>& d) {
    std::vector<int> out;
    for (const Done& x : d) out.push_back(x.stage);
    return out;
  }

 private:
  std::mutex m_mutex;
  std::array<bool, RECEIVE_STAGE_COUNT> m_seen{};
  std::vector<Done> m_done;
  long m_lastPass = -1;
};

TEST_F(StageOrderTest, EveryStageRunsInChainOrderWithinTheFirstPass) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  const auto d = done();
  std::vector<int> chain(RECEIVE_STAGE_COUNT);
  for (int i = 0; i < RECEIVE_STAGE_COUNT; ++i) chain[static_cast<size_t>(i)] = i;
  EXPECT_EQ(stagesOf(d), chain);
  for (const Done& x : d) EXPECT_EQ(x.pass, 0) << x.stage;
}

TEST_F(StageOrderTest, VoiceMailOpenedDuringTheDownloadIsServedFirstThenTheRestAtOnce) {
  // The installer opened the Voice Mail group before the thread's first pass.
  ASSERT_NO_FATAL_FAILURE(
      connect(MODEL_QX2000, {}, [] { g_session_control.requestStage(RECEIVE_STAGE_VOICE_MAIL); }));
  ASSERT_TRUE(waitIdle());
  const auto d = done();
  const std::vector<int> expected = {
      RECEIVE_STAGE_0101, RECEIVE_STAGE_VOICE_MAIL, RECEIVE_STAGE_8004, RECEIVE_STAGE_8005,
      RECEIVE_STAGE_8006, RECEIVE_STAGE_8007, RECEIVE_STAGE_8008,
      // the fallback order of what was skipped
      RECEIVE_STAGE_1201, RECEIVE_STAGE_1002, RECEIVE_STAGE_TIMERS, RECEIVE_STAGE_CALLER_ID,
      RECEIVE_STAGE_DID, RECEIVE_STAGE_STATIONS, RECEIVE_STAGE_TRUNKS, RECEIVE_STAGE_TOLL,
      RECEIVE_STAGE_1704, RECEIVE_STAGE_1101};
  EXPECT_EQ(stagesOf(d), expected);
  ASSERT_EQ(d.size(), expected.size());
  // The stages the open group made wait follow in the same pass: the line never waits a pass.
  for (const Done& x : d) EXPECT_EQ(x.pass, 0) << x.stage;
}

TEST_F(StageOrderTest, TollStageTellsTheMenuAroundItsDownloadThenRefreshesAndUndoes) {
  // The Toll Restriction sheet waits for its data; Initialize Toll Restriction, deferred, asked
  // for Undo.
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_toll_region_locked = 1;
  }
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000, {}, [] {
    g_session_control.groupWaits(WAITING_TOLL_RESTRICTION);
    g_session_control.deferCommand(PENDING_INIT_TOLL, /*undoAfterToll=*/true);
  }));
  ASSERT_TRUE(waitIdle());
  const auto posted = messages();
  const std::vector<CommMessage> tollStage = {WM_COMM_TOLL_MENU,        WM_COMM_TOLL_MENU,
                                              WM_COMM_RECEIVE_PROGRESS, WM_COMM_REFRESH_GROUP,
                                              WM_COMM_TOLL_MENU,        WM_COMM_UNDO};
  EXPECT_NE(std::search(posted.begin(), posted.end(), tollStage.begin(), tollStage.end()),
            posted.end());
  EXPECT_EQ(std::count(posted.begin(), posted.end(), WM_COMM_REFRESH_GROUP), 1);
  EXPECT_EQ(std::count(posted.begin(), posted.end(), WM_COMM_UNDO), 1);
  EXPECT_FALSE(test::threadRequests().undoAfterToll);
  std::lock_guard lock(databaseMutex());
  EXPECT_EQ(g_database.g_toll_region_locked, 0);
}

// The Timers sheet waits for its stage while the Stations group waits for a station's data: the
// stage refreshes nothing; the station's fetch refreshes its own group.
TEST_F(StageOrderTest, NoStageIsRefreshedWhileTwoGroupsWait) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000, {}, [] {
    g_session_control.groupWaits(WAITING_TIMERS);
    g_session_control.requestItem(qx::session::ItemKind::Station, 1, /*groupWaits=*/true);
  }));
  ASSERT_TRUE(waitIdle());
  const auto posted = messages();
  EXPECT_EQ(std::count(posted.begin(), posted.end(), WM_COMM_REFRESH_GROUP), 1);
  EXPECT_EQ(g_session_control.takeRefresh(), WAITING_STATIONS);
}

// The station and trunk stages read the station and trunk the pages show, not the first port:
// the refresh of the Stations group that waits comes with that station's programs in, and the
// first port follows with the others.
TEST_F(CommSession, StationAndTrunkStagesReadTheItemsShown) {
  std::atomic<int> refreshes = 0;
  std::atomic<bool> shownCameFirst = false;
  sink.onPost = [&](CommMessage message) {
    if (message != WM_COMM_REFRESH_GROUP || refreshes++ != 0) return;
    shownCameFirst = stationDataReceived(g_change_flags, 100, MODEL_QX2000);
  };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000, {}, [] {
    g_session_control.setCurrentStation(100);
    g_session_control.setCurrentTrunk(30);
    g_session_control.groupWaits(WAITING_STATIONS);
  }));
  ASSERT_TRUE(waitIdle());
  EXPECT_GE(refreshes.load(), 1);
  EXPECT_TRUE(shownCameFirst);
  const auto all = reads();
  auto firstIndexOf = [&](int program) {
    const auto it = std::find_if(all.begin() + static_cast<std::ptrdiff_t>(logonReads), all.end(),
                                 [program](const auto& r) { return r.first == program; });
    return it == all.end() ? -1 : it->second;
  };
  EXPECT_EQ(firstIndexOf(1801), 99);
  EXPECT_EQ(firstIndexOf(1003), 216 + 29);  // a trunk's place in the port space
  EXPECT_TRUE(stationDataReceived(g_change_flags, 1, MODEL_QX2000));
  for (std::size_t row = 0; row < TRUNK_PROGRAM_COUNT; ++row)
    EXPECT_EQ(g_trunk_received.get(static_cast<long long>(row), 0), 1) << row;
}

// The Stations or Trunks group waits for the item shown all through the download. A read of the
// item that the system refuses leaves it short after its stage (whose refresh shows that); the
// index loop's read brings the rest and refreshes the group once more, now whole. The other ports
// the loop reads refresh nothing.
struct ShortItemCase {
  const char* name;
  bool trunk;
  int refused;  // 0: nothing
  int program;  // of the item, refused or not
  int index;    // the item's on the line
  std::vector<bool> refreshedWhole;
};
void PrintTo(const ShortItemCase& c, std::ostream* os) { *os << c.name; }
class ShortItemTest : public CommSession, public ::testing::WithParamInterface<ShortItemCase> {};

TEST_P(ShortItemTest, TheIndexLoopRefreshesTheItemShownOnceItsRestCame) {
  const ShortItemCase& c = GetParam();
  std::mutex mutex;
  std::vector<bool> refreshedWhole;
  auto whole = [&c] {
    if (!c.trunk) return stationDataReceived(g_change_flags, 100, MODEL_QX2000);
    for (std::size_t row = 0; row < TRUNK_PROGRAM_COUNT; ++row)
      if (g_trunk_received.get(static_cast<long long>(row), 29) != 1) return false;
    return true;
  };
  sink.onPost = [&](CommMessage message) {
    if (message != WM_COMM_REFRESH_GROUP) return;
    std::lock_guard lock(mutex);
    refreshedWhole.push_back(whole());
  };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000, {}, [&] {
    if (c.refused) sim->faults().refuseRead(c.refused, c.index, 0x00);
    g_session_control.setCurrentStation(100);
    g_session_control.setCurrentTrunk(30);
    g_session_control.groupWaits(c.trunk ? WAITING_TRUNKS : WAITING_STATIONS);
  }));
  ASSERT_TRUE(waitIdle());
  EXPECT_TRUE(whole());
  const auto all = reads();
  EXPECT_EQ(std::count(all.begin(), all.end(), std::pair{c.program, c.index}), c.refused ? 2 : 1);
  std::lock_guard lock(mutex);
  EXPECT_EQ(refreshedWhole, c.refreshedWhole);
}

// The installer moves to another station while the index loop runs: the loop's reads of that
// station refresh the waiting group as soon as its data are in, not after the loop.
TEST_F(CommSession, AStationShownDuringTheIndexLoopIsRefreshedAsTheLoopBringsIt) {
  std::atomic<bool> moved = false;
  std::atomic<bool> refreshedInLoop = false;
  sink.onPost = [&](CommMessage message) {
    if (!moved && g_station_received.get(STATION_RECEIVED_1801, 10) == 1) {
      moved = true;
      g_session_control.setCurrentStation(100);
    }
    if (message == WM_COMM_REFRESH_GROUP &&
        stationDataReceived(g_change_flags, 100, MODEL_QX2000) &&
        g_station_received.get(STATION_RECEIVED_1801, 120) == 0)
      refreshedInLoop = true;
  };
  ASSERT_NO_FATAL_FAILURE(
      connect(MODEL_QX2000, {}, [] { g_session_control.groupWaits(WAITING_STATIONS); }));
  ASSERT_TRUE(waitIdle());
  EXPECT_TRUE(moved);
  EXPECT_TRUE(refreshedInLoop);
}

// An Exit during the stages: the thread leaves its passes, and as it winds up the reception
// no longer counts as under way while the thread still runs. The window, which then asks it to
// send, must see that this thread serves no request any more and start one that sends: from the
// Exit's request on, not only once the thread has left its passes.
TEST_F(CommSession, AThreadEndingAfterAnExitServesNoRequestWhileItWindsUp) {
  test::Gate gate;
  std::atomic<bool> held = false;
  std::atomic<bool> exitAsked = false;
  sink.onPost = [&](CommMessage message) {
    if (message != WM_COMM_RECEIVE_PROGRESS || held || !exitAsked || g_session_control.receiving())
      return;
    held = true;
    gate.arriveAndWait();
  };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  g_session_control.exitReception();
  exitAsked = true;
  EXPECT_FALSE(thread->servesRequests());
  ASSERT_TRUE(gate.waitReached());
  EXPECT_FALSE(g_session_control.receiving());
  EXPECT_TRUE(thread->running());
  EXPECT_FALSE(thread->servesRequests());
  gate.release();
  EXPECT_TRUE(test::waitUntil([&] { return !thread->running(); }));
  EXPECT_FALSE(thread->servesRequests());
}

INSTANTIATE_TEST_SUITE_P(
    Items, ShortItemTest,
    ::testing::Values(ShortItemCase{"Station", false, 0, 1801, 99, {true}},
                      ShortItemCase{"StationRefused", false, 1801, 1801, 99, {false, true}},
                      ShortItemCase{"Trunk", true, 0, 1003, 216 + 29, {true}},
                      ShortItemCase{"TrunkRefused", true, 1003, 1003, 216 + 29, {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::link
