#pragma once
// A whole online session against the simulated system: the system holds a factory database of
// its model (uploaded once through the real senders), the program connects and logs on, the
// system programs come down, and the communication thread takes over on the program's globals.
// The thread's pauses pass in no time (their lengths are recorded); the test thread plays the
// dialog and reads the messages the thread posts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/programs/download.h"
#include "core/programs/link_transport.h"
#include "core/programs/send_table.h"
#include "core/session/change_flag_ops.h"
#include "core/session/comm_thread.h"
#include "core/session/connection.h"
#include "core/session/session_control.h"
#include "core/session/session_teardown.h"
#include "tests/core/temp_dir.h"
#include "tests/integration/support/factory_store.h"
#include "tests/integration/support/sim_session.h"

namespace qx::test {

// The thread's clock: every pause is recorded and lasts nothing, but the pass sleep and the
// idle thread's sleep until its line check last a millisecond, so that the thread does not spin
// and a test that counts its passes gets them at once.
class PacingClock final : public qx::link::LinkClock {
 public:
  int waitMs(int requested_ms) const override {
    m_total.fetch_add(requested_ms);
    // The pauses of a second or more a pass makes; an idle thread's sleep is none of them.
    if (requested_ms >= 1000 && requested_ms != kLineCheckMs) m_long.fetch_add(1);
    return requested_ms >= 500 ? 1 : 0;
  }
  void pause(int) const override {}
  long totalMs() const { return m_total.load(); }
  long longPauses() const { return m_long.load(); }

 private:
  static constexpr int kLineCheckMs = qx::session::CommThreadTiming{}.line_check_ms;
  mutable std::atomic<long> m_total{0};
  mutable std::atomic<long> m_long{0};
};

// Back to the values of a fresh start (each test may run in the same process as others).
inline void resetProgramState() {
  resetGlobals();
  g_change_flags.clearAll();
  std::destroy_at(&g_comm_state);
  std::construct_at(&g_comm_state);
  qx::core::resetToLoadValues(g_database);
  g_comm_log.reset();
}

inline sim::SimConfig sessionConfig(int model) {
  sim::SimConfig config;
  config.model = model == MODEL_QX2000 ? "QX2000" : "QX1000";
  // The rate the PC tries first and switches to: the probe waits out no silent rate, and the
  // prompt after the switch is heard.
  config.baud = 38400;
  config.passwords = {{0, "518846"}};
  return config;
}

// The on-demand stage whose dispatcher reads the program, or -1.
inline int receiveStageOf(int program) {
  const auto dispatchers = qx::programs::missingDispatchers();
  for (std::size_t st = 0; st < dispatchers.size(); ++st)
    for (const auto& call : dispatchers[st].calls)
      if (call.program == program) return static_cast<int>(st);
  return -1;
}

// Polls until the condition holds; false after the bound (the test then fails, never hangs).
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds bound = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Holds the communication thread at a chosen point until the test lets it go (bounded).
class Gate {
 public:
  // On the thread: tells the test it is here, then waits.
  void arriveAndWait() {
    std::unique_lock lock(m_mutex);
    m_reached = true;
    m_cv.notify_all();
    m_cv.wait_for(lock, std::chrono::seconds(60), [this] { return m_open; });
  }
  bool waitReached() {
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::seconds(60), [this] { return m_reached; });
  }
  void release() {
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_cv.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_reached = false;
  bool m_open = false;
};

// Forwards to a queue and lets a test act at a chosen message, on the thread's side.
class TapSink final : public qx::session::CommMessageSink {
 public:
  void post(qx::session::CommMessage message) override {
    queue.post(message);
    if (onPost) onPost(message);
  }
  void notice(const qx::session::CommNotice& n) override { queue.notice(n); }

  qx::session::CommMessageQueue queue;
  std::function<void(qx::session::CommMessage)> onPost;  // set before the thread starts
};

class CommSession : public SimSession {
 protected:
  void SetUp() override { resetProgramState(); }
  void TearDown() override {
    if (thread) thread->stopAndJoin();
    SimSession::TearDown();
  }

  // Starts the system with its factory store, connects, logs on, downloads the system
  // programs and starts the thread.
  // prepare runs once the system is up, before the program connects (faults are armed there).
  // A connect that fails starts no thread: tests call it inside ASSERT_NO_FATAL_FAILURE.
  void connect(int model, const std::function<void(sim::SimConfig&)>& adjust = {},
               const std::function<void()>& prepare = {}) {
    sim::SimConfig config = sessionConfig(model);
    if (adjust) adjust(config);
    const auto& store = factoryStore(model);
    ASSERT_FALSE(store.empty());
    startSim(config);
    sim->store().restore(store);
    if (prepare) prepare();
    hooks.passwords = {"518846"};
    hooks.on_start_session = [this] {
      auto s = qx::programs::globalProgramSession(transport, &qx::session::g_session_control);
      qx::programs::ReceiveSystemPrograms(s, {});
      // Counted before the thread reads anything: a loaded machine may let it read at once.
      logonReads = reads().size();
      thread = std::make_unique<qx::session::CommunicationThread>(setup());
      thread->start();
    };
    ASSERT_EQ(qx::session::OnConnectionOnline(link, ports, hooks),
              qx::session::ConnectOutcome::Connected);
    ASSERT_TRUE(thread);
  }

  qx::session::CommThreadSetup setup() {
    auto s = qx::session::CommThreadSetup::globals(threadTransport ? *threadTransport : transport,
                                                   sink, &link);
    s.log = &log;
    s.log_path = logPath();
    s.clock = &pacing;
    if (adjustSetup) adjustSetup(s);
    return s;
  }

  std::filesystem::path logPath() const { return home / "comm.log"; }

  // Everything received and the thread idle.
  bool idle() const {
    return g_receive_busy == 0 && g_all_ports_received == 1 &&
           !qx::session::g_session_control.sendRequested() && g_send_pass_active == 0 &&
           g_reception_incomplete == 0;
  }
  bool waitIdle(std::chrono::milliseconds bound = std::chrono::seconds(60)) {
    // A connect that failed started no thread: that failure has been told already.
    if (!thread) {
      ADD_FAILURE() << "no communication thread: the connect failed";
      return false;
    }
    const long from = thread->passes();
    // Two passes after the idle state was seen: the pass that saw it has completed. A thread
    // that has ended never gets there: that is told at once, with its last notice.
    const bool over = waitUntil(
        [&] { return !thread->running() || (idle() && thread->passes() > from + 1); }, bound);
    if (!over || thread->running()) return over;
    messages();
    ADD_FAILURE() << "the communication thread has ended"
                  << (notices.empty() ? std::string() : ": " + notices.back().text);
    return false;
  }

  // The (program, index) of every read the system answered, in order.
  std::vector<std::pair<int, int>> reads() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& f : sim->receivedFrames()) {
      if (f.kind() != 'R' || f.data.size() < 6) continue;
      const int program = ((f.data[2] >> 4) * 10 + (f.data[2] & 15)) * 100 + (f.data[3] >> 4) * 10 +
                          (f.data[3] & 15);
      out.emplace_back(program, (f.data[4] << 8) | f.data[5]);
    }
    return out;
  }
  // The programs written, in order; the frames of one sender call count once.
  std::vector<int> writtenPrograms() const {
    std::vector<int> out;
    for (const auto& f : sim->receivedFrames()) {
      if (f.kind() != 'W' || f.continuation || f.data.size() < 4) continue;
      const int program = ((f.data[2] >> 4) * 10 + (f.data[2] & 15)) * 100 + (f.data[3] >> 4) * 10 +
                          (f.data[3] & 15);
      if (out.empty() || out.back() != program) out.push_back(program);
    }
    return out;
  }
  std::vector<qx::session::CommMessage> messages() {
    for (auto& item : sink.queue.take()) {
      if (item.isNotice)
        notices.push_back(item.notice);
      else
        seen.push_back(item.message);
    }
    return seen;
  }

  TempDir home;
  PacingClock pacing;
  TapSink sink;
  qx::programs::LinkProgramTransport transport{link, g_access_level};
  std::unique_ptr<qx::session::CommunicationThread> thread;
  std::size_t logonReads = 0;  // the reads of the connect's own download
  std::function<void(qx::session::CommThreadSetup&)> adjustSetup;  // before the thread starts
  qx::programs::ProgramLink* threadTransport = nullptr;            // the thread's codecs' link
  std::vector<qx::session::CommMessage> seen;
  std::vector<qx::session::CommNotice> notices;
};

}  // namespace qx::test
