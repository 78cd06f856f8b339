// The communication thread of a session with nothing left to do sleeps: it makes no pass until
// the window asks for something (or its line check comes), and a request is served at once.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "core/session/session_control.h"
#include "tests/integration/support/comm_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::CommSession;
using Clock = std::chrono::steady_clock;

constexpr int kPassMs = 50;
// Far longer than any request takes to be served: a request that waited for the line check
// would show.
constexpr int kLineCheckMs = 60 * 1000;
constexpr auto kServedWithin = std::chrono::milliseconds(kLineCheckMs / 6);

class IdleThreadTest : public CommSession {
 protected:
  void SetUp() override {
    CommSession::SetUp();
    adjustSetup = [](CommThreadSetup& s) {
      // The real clock: the pass and the line check last what they say.
      s.clock = nullptr;
      s.timing.pass_ms = kPassMs;
      s.timing.short_ms = 0;
      s.timing.dispatch_ms = 0;
      s.timing.line_check_ms = kLineCheckMs;
    };
  }

  // Asleep with everything received, comm.log written and no request: the sleep of the line
  // check (waitIdle would count passes, one a minute here).
  bool asleepIdle() const { return thread->sleeping() && idle() && g_comm_log_written == 1; }

  // The thread makes no pass over several of its pass lengths.
  void expectNoPass() {
    const long from = thread->passes();
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * kPassMs));
    EXPECT_EQ(thread->passes(), from) << "passes of a thread with nothing to do";
    EXPECT_TRUE(thread->sleeping());
  }
};

TEST_F(IdleThreadTest, AnIdleSessionMakesNoPassAndARequestIsServedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(test::waitUntil([&] { return asleepIdle(); }));
  expectNoPass();

  // A Send: the pass starts at the request, not at the line check.
  g_page_modified[0] = 1;  // 0101
  const long beforeSend = thread->passes();
  auto asked = Clock::now();
  g_session_control.requestSend();
  ASSERT_TRUE(thread->waitForSendPass(kLineCheckMs / 2)) << "the send waited for the line check";
  EXPECT_LT(Clock::now() - asked, kServedWithin);
  EXPECT_GT(thread->passes(), beforeSend);
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{101}));
  EXPECT_EQ(g_page_modified[0], 0);

  // Asleep again once the pass after the send has written comm.log.
  ASSERT_TRUE(test::waitUntil([&] { return asleepIdle(); }));
  expectNoPass();

  // A station's programs, as a page that finds them missing asks for them: nothing is read
  // before the request, and the request reads them at once.
  constexpr int kPort = 4;
  for (std::size_t r = 0; r < g_station_received.rowCount(); ++r) g_station_received[r][kPort] = 0;
  const std::size_t readsBefore = reads().size();
  expectNoPass();
  EXPECT_EQ(reads().size(), readsBefore);
  asked = Clock::now();
  g_session_control.requestItem(ItemKind::Station, kPort);
  ASSERT_TRUE(test::waitUntil(
      [&] {
        return !g_session_control.requestedItem() && !g_session_control.sendRequested() &&
               g_receive_busy == 0;
      },
      std::chrono::milliseconds(kLineCheckMs / 2)));
  EXPECT_LT(Clock::now() - asked, kServedWithin);
  const auto all = reads();
  const std::vector<std::pair<int, int>> fetched(all.begin() + static_cast<long>(readsBefore),
                                                 all.end());
  EXPECT_NE(std::find(fetched.begin(), fetched.end(), std::pair<int, int>{1801, kPort}),
            fetched.end());
  for (const auto& [program, index] : fetched) EXPECT_EQ(index, kPort) << program;
  EXPECT_EQ(g_station_received[qx::core::STATION_RECEIVED_1801][kPort], 1);
}

}  // namespace
}  // namespace qx::link
