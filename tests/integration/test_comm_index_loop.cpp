// The index loop after the stages: every remaining station, voice-mail port and trunk within the
// model's bounds, once each, in ascending order; a Send in the middle stops it, and it picks up
// after the send pass without asking for anything twice. The per-port receivers are recorded
// stand-ins here, so the loop's bounds are seen whatever codecs exist.
#include <mutex>
#include <set>

#include "tests/integration/support/comm_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::CommSession;
using Call = std::pair<int, int>;

std::mutex g_calls_mutex;
std::vector<Call> g_calls;
std::function<void(const Call&)> g_on_call;  // set before the thread starts

template <int Program>
qx::programs::ReceiveOutcome recordCall(qx::programs::ProgramSession&, int index) {
  std::function<void(const Call&)> hook;
  {
    std::lock_guard lock(g_calls_mutex);
    g_calls.emplace_back(Program, index);
    hook = g_on_call;
  }
  if (hook) hook({Program, index});
  return qx::programs::ReceiveOutcome::Received;
}

qx::programs::Receiver recordingLookup(int program) {
  switch (program) {
#define QX_RECORD(n) \
  case n:            \
    return recordCall<n>;
    QX_RECORD(1001)
    QX_RECORD(1003)
    QX_RECORD(1004)
    QX_RECORD(1005)
    QX_RECORD(1006)
    QX_RECORD(1701)
    QX_RECORD(1703)
    QX_RECORD(1705)
    QX_RECORD(1801)
    QX_RECORD(1802)
    QX_RECORD(1803)
    QX_RECORD(1804)
    QX_RECORD(1805)
    QX_RECORD(1806)
    QX_RECORD(1807)
    QX_RECORD(1808)
#undef QX_RECORD
    default:
      return qx::programs::findReceiver(program);
  }
}

std::vector<Call> calls() {
  std::lock_guard lock(g_calls_mutex);
  return g_calls;
}

// What the loop asks for on the model: trunks 2.., stations 2.., and the voice-mail ports
// (on the QX2000 without the key programs).
std::set<Call> expectedCalls(int model) {
  const bool big = model == MODEL_QX2000;
  std::set<Call> out;
  for (int t = 1; t < (big ? 64 : 6); ++t)
    for (int p : {1001, 1003, 1004, 1005, 1006}) out.insert({p, t});
  auto station = [&](int port, bool keys) {
    if (keys)
      for (int p : {1701, 1703, 1705}) out.insert({p, port});
    for (int p : {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808}) out.insert({p, port});
  };
  for (int port = 1; port < (big ? 128 : 34); ++port) station(port, true);
  for (int port = 200; port < 208; ++port) station(port, !big);
  return out;
}

class IndexLoopTest : public CommSession, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CommSession::SetUp();
    {
      std::lock_guard lock(g_calls_mutex);
      g_calls.clear();
      g_on_call = nullptr;
    }
    adjustSetup = [](CommThreadSetup& s) { s.receivers = recordingLookup; };
  }
  void TearDown() override {
    CommSession::TearDown();
    std::lock_guard lock(g_calls_mutex);
    g_on_call = nullptr;
  }
  // The installer acts while the loop receives `at` (before the thread starts).
  static void actAt(Call at, std::function<void()> act) {
    std::lock_guard lock(g_calls_mutex);
    g_on_call = [at, act = std::move(act)](const Call& c) {
      if (c == at) act();
    };
  }
};

TEST_P(IndexLoopTest, AsksForEveryRemainingPortOfTheModelOnceInAscendingOrder) {
  const int model = GetParam();
  ASSERT_NO_FATAL_FAILURE(connect(model));
  ASSERT_TRUE(waitIdle());
  const auto made = calls();
  const std::set<Call> unique(made.begin(), made.end());
  EXPECT_EQ(unique.size(), made.size());
  EXPECT_EQ(unique, expectedCalls(model));
  for (std::size_t i = 1; i < made.size(); ++i) EXPECT_LE(made[i - 1].second, made[i].second);
  EXPECT_EQ(g_all_ports_received, 1);
  EXPECT_EQ(g_receive_busy, 0);
  // The progress ends at its total: the pane is emptied.
  EXPECT_EQ(g_receive_blocks_left, g_receive_blocks_total);
}

TEST_P(IndexLoopTest, SendInTheMiddleStopsTheLoopWhichResumesAfterThePass) {
  const int model = GetParam();
  static std::atomic<int> sendLeftWhenResumed{-1};
  {
    std::lock_guard lock(g_calls_mutex);
    // The installer presses Send while station port 10 is being received; port 10 is finished,
    // the send pass runs, and the loop goes on with port 11.
    g_on_call = [](const Call& c) {
      if (c == Call{1802, 10}) g_session_control.requestSend();
      if (c.second == 11 && sendLeftWhenResumed.load() < 0)
        sendLeftWhenResumed = g_session_control.sendRequested() ? 1 : 0;
    };
  }
  ASSERT_NO_FATAL_FAILURE(connect(model));
  ASSERT_TRUE(waitIdle());
  const auto made = calls();
  const std::set<Call> unique(made.begin(), made.end());
  EXPECT_EQ(unique.size(), made.size());
  EXPECT_EQ(unique, expectedCalls(model));
  EXPECT_EQ(sendLeftWhenResumed.load(), 0);
  for (std::size_t i = 1; i < made.size(); ++i) EXPECT_LE(made[i - 1].second, made[i].second);
  EXPECT_EQ(g_all_ports_received, 1);
}

// Stop or Close pressed while a port is received (the one question the receivers ask is
// answered live): the port's other programs and every later port are not read.
TEST_P(IndexLoopTest, StopInTheMiddleReadsNothingMoreAndLeavesTheThreadIdle) {
  actAt({1802, 10}, [] { g_session_control.abortTransfer(); });
  ASSERT_NO_FATAL_FAILURE(connect(GetParam()));
  ASSERT_TRUE(waitIdle());
  EXPECT_TRUE(thread->running());
  const auto made = calls();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made.back(), (Call{1802, 10}));
  EXPECT_EQ(g_receive_busy, 0);
}

TEST_P(IndexLoopTest, CloseInTheMiddleReadsNothingMoreAndEndsTheThread) {
  actAt({1802, 10}, [] { g_session_control.closeSession(); });
  ASSERT_NO_FATAL_FAILURE(connect(GetParam()));
  ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));
  const auto made = calls();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made.back(), (Call{1802, 10}));
  EXPECT_EQ(g_receive_busy, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, IndexLoopTest, ::testing::Values(MODEL_QX1000, MODEL_QX2000),
                         [](const auto& info) {
                           return info.param == MODEL_QX2000 ? "QX2000" : "QX1000";
                         });

}  // namespace
}  // namespace qx::link
