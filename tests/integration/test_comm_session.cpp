// A whole online session through the communication thread: connect and logon download, the
// stages in their chaining order, the index loop over the model's stations and trunks, a Send of
// changed programs and Close.
#include <algorithm>

#include "core/programs/program_table.h"
#include "tests/integration/support/comm_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::CommSession;

using test::receiveStageOf;

class CommSessionTest : public CommSession, public ::testing::WithParamInterface<int> {};

TEST_P(CommSessionTest, DownloadsStagesInChainOrderThenEveryPortThenSendsAndCloses) {
  const int model = GetParam();
  const bool big = model == MODEL_QX2000;
  ASSERT_NO_FATAL_FAILURE(connect(model));
  ASSERT_TRUE(waitIdle());

  // The stages, each program once, in chain order; then the index loop by ascending index.
  const auto all = reads();
  std::vector<std::pair<int, int>> threadReads(all.begin() + static_cast<long>(logonReads),
                                               all.end());
  // A per-port program at an index past 0 starts the index loop; the reads a receiver makes for
  // itself (0301 before the speed-dial blocks) belong to no stage.
  auto perPort = [](int p) {
    return (p >= 1001 && p <= 1006 && p != 1002) || p == 1701 || p == 1703 || p == 1705 ||
           (p >= 1801 && p <= 1808);
  };
  // Trunks travel in the port space, after the station ports.
  for (auto& [program, index] : threadReads)
    if (program >= 1001 && program <= 1006 && program != 1002 && index != 0xFFFF)
      index -= PORT_INDEX_TRUNK_BASE;
  int lastStage = -1;
  std::size_t i = 0;
  for (; i < threadReads.size(); ++i) {
    const auto [program, index] = threadReads[i];
    if (perPort(program) && index > 0) break;
    const int stage = receiveStageOf(program);
    if (stage < 0) continue;
    ASSERT_GE(stage, lastStage) << program;
    lastStage = stage;
  }
  if (qx::programs::findReceiver(101)) {
    ASSERT_FALSE(threadReads.empty());
    EXPECT_EQ(threadReads.front(), (std::pair<int, int>{101, 0xFFFF}));
  }
  int lastIndex = -1;
  std::size_t indexReads = 0;
  for (; i < threadReads.size(); ++i) {
    const auto [program, index] = threadReads[i];
    ASSERT_TRUE(perPort(program)) << program << " " << index;
    ++indexReads;
    EXPECT_GE(index, lastIndex) << program;
    lastIndex = index;
    const bool trunk = program >= 1001 && program <= 1006;
    if (trunk) {
      EXPECT_LT(index, big ? 64 : 6) << program;
    } else {
      EXPECT_TRUE(index < (big ? 128 : 34) || index >= 200) << program << " " << index;
      if (big && index >= 200) {
        EXPECT_GE(program, 1801) << index;
      }
    }
  }
  if (qx::programs::findReceiver(1801)) {
    EXPECT_GT(indexReads, 0u);
  }
  EXPECT_EQ(g_all_ports_received, 1);
  for (int stage = 0; stage < qx::core::RECEIVE_STAGE_COUNT; ++stage) {
    if (stage != qx::core::RECEIVE_STAGE_STATIONS && stage != qx::core::RECEIVE_STAGE_TRUNKS) {
      EXPECT_EQ(g_stage_done[static_cast<std::size_t>(stage)], 1) << stage;
    }
  }
  EXPECT_EQ(g_station_fetched[0], 1);
  EXPECT_EQ(g_trunk_fetched[0], 1);
  if (big)
    EXPECT_EQ(std::count(all.begin(), all.end(), std::pair<int, int>{9904, 0xFFFF}), 1);
  else
    EXPECT_EQ(std::count(all.begin(), all.end(), std::pair<int, int>{9904, 0xFFFF}), 0);

  // What came down is the system's factory database.
  qx::core::SystemDatabase factory;
  qx::core::buildNewDatabase(factory, model, REGION_US, qx::core::factoryPasswords());
  {
    std::lock_guard lock(qx::core::databaseMutex());
    EXPECT_EQ(g_database.g_cos_option, factory.g_cos_option);
    EXPECT_EQ(g_database.g_system_timers, factory.g_system_timers);
    for (std::size_t port = 0; port < (big ? 128u : 34u); ++port)
      EXPECT_EQ(g_database.g_station_ext_number[port], factory.g_station_ext_number[port]) << port;
  }
  EXPECT_TRUE(log.entries().empty());

  // Messages: only the thread's own, progress among them, and the bar ends cleared.
  const auto posted = messages();
  EXPECT_TRUE(notices.empty());
  EXPECT_NE(std::find(posted.begin(), posted.end(), WM_COMM_RECEIVE_PROGRESS), posted.end());
  EXPECT_EQ(g_receive_blocks_left, g_receive_blocks_total);

  // Send of one changed program.
  {
    std::lock_guard lock(qx::core::databaseMutex());
    g_database.g_cos_option[COS_BARGE_IN][3] ^= 1;
  }
  g_page_modified[0] = 1;
  g_comm_log_written = 0;
  g_session_control.requestSend();
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{101}));
  EXPECT_EQ(g_page_modified[0], 0);
  EXPECT_EQ(g_programs_left_to_send, 0);
  EXPECT_TRUE(std::filesystem::exists(logPath()));

  // Close stops and joins the thread before the end-of-session frame.
  hooks.on_start_session = nullptr;
  struct Stop : test::ScriptedHooks {
    CommunicationThread* t = nullptr;
    void stopCommunicationThread() override { t->stopAndJoin(); }
  } closeHooks;
  closeHooks.t = thread.get();
  // What waited for the thread goes with the session.
  g_session_control.deferCommand(qx::core::PENDING_SAVE);
  g_session_control.waitToResume(qx::session::ItemMove::Copy, qx::session::ItemKind::Station);
  CloseSession(link, closeHooks);
  EXPECT_FALSE(thread->running());
  EXPECT_EQ(g_receive_busy, 0);
  EXPECT_FALSE(g_session_control.deferredCommand());
  EXPECT_FALSE(g_session_control.waitingToResume(qx::session::ItemMove::Copy));
  EXPECT_EQ(sim->receivedFrames().back().kind(), 'T');
}

INSTANTIATE_TEST_SUITE_P(Models, CommSessionTest, ::testing::Values(MODEL_QX1000, MODEL_QX2000),
                         [](const auto& info) {
                           return info.param == MODEL_QX2000 ? "QX2000" : "QX1000";
                         });

}  // namespace
}  // namespace qx::link
