// A full download of a factory QX2000 from the simulated system through the communication
// thread, the line paced at 38,400 baud both ways: the logon's system programs, then the stages
// and the index loop until the thread goes idle, with no group open, the System group open and
// the Stations group open (the window asks for that group's stage first). Reported against the
// two-way line bound: every byte on the line in either direction, ten bits each; the pauses of
// the pass loop are shown beside it, not counted in the bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/link/link_state.h"
#include "core/programs/download.h"
#include "core/session/comm_thread.h"
#include "tests/integration/support/factory_store.h"

namespace {

constexpr int kLineBaud = 38400;

// The real clock, with the pauses the thread asks for noted, so that the time they took up to
// a moment can be added up.
class CountingClock final : public qx::link::LinkClock {
 public:
  using Clock = std::chrono::steady_clock;
  int waitMs(int requested_ms) const override {
    std::lock_guard lock(m_mutex);
    m_pauses.emplace_back(Clock::now(), requested_ms);
    return requested_ms;
  }
  // Seconds spent in pauses before `until` (a pause in hand counts up to it).
  double pausedBefore(Clock::time_point until) const {
    std::lock_guard lock(m_mutex);
    double total = 0;
    for (const auto& [start, ms] : m_pauses) {
      if (start >= until) continue;
      const double inHand = std::chrono::duration<double>(until - start).count();
      total += std::min(inHand, ms / 1000.0);
    }
    return total;
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::vector<std::pair<Clock::time_point, int>> m_pauses;
};

class DiscardSink final : public qx::link::CommMessageSink {
 public:
  void post(qx::link::CommMessage) override { ++posted; }
  void notice(const qx::link::CommNotice&) override { ++notices; }
  std::atomic<long> posted{0}, notices{0};
};

// The group the window has open when the download starts.
enum OpenGroup { kNoGroup, kSystemGroup, kStationsGroup };

void openGroup(int group) {
  if (group == kSystemGroup) {
    g_stage_request[qx::core::RECEIVE_STAGE_0101] = 1;
    g_group_waiting[qx::core::WAITING_COS] = 1;
  } else if (group == kStationsGroup) {
    g_stage_request[qx::core::RECEIVE_STAGE_STATIONS] = 1;
    g_group_waiting[qx::core::WAITING_STATIONS] = 1;
  }
}

void BM_FullDownloadQx2000At38400(benchmark::State& state) {
  const int group = static_cast<int>(state.range(0));
  state.SetLabel(group == kNoGroup ? "no group" : group == kSystemGroup ? "System" : "Stations");
  const auto& store = qx::test::factoryStore(MODEL_QX2000);
  if (store.empty()) {
    state.SkipWithError("the factory store could not be built");
    return;
  }
  double wall = 0, bytes = 0, pauses = 0, messages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qx::test::freshOnlineSessionGlobals(MODEL_QX2000);
    qx::sim::SimConfig config;
    config.model = "QX2000";
    config.requireLogon = false;
    config.emulateBaud = false;
    config.pacingBaud = kLineBaud;
    qx::sim::Simulator sim(config);
    sim.store().restore(store);
    qx::link::CommLog log;
    qx::link::Link link(qx::link::systemClock(), log);
    if (!sim.start().ok() || !link.open(sim.devicePath()).ok()) {
      state.SkipWithError("the simulated system did not start");
      break;
    }
    qx::programs::LinkProgramTransport transport(link, g_access_level);
    CountingClock clock;
    DiscardSink sink;
    auto setup = qx::link::CommThreadSetup::globals(transport, sink, &link);
    setup.log = &log;
    setup.log_path = std::filesystem::temp_directory_path() / "qx-bench-comm.log";
    setup.clock = &clock;
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    auto s = qx::programs::globalProgramSession(transport);
    qx::programs::ReceiveSystemPrograms(s, {});
    openGroup(group);
    qx::link::CommunicationThread thread(setup);
    thread.start();
    while (!(g_all_ports_received == 1 && g_receive_busy == 0))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto done = std::chrono::steady_clock::now();
    wall += std::chrono::duration<double>(done - start).count();
    pauses += clock.pausedBefore(done);

    state.PauseTiming();
    bytes += static_cast<double>(sim.bytesSent() + sim.bytesReceived());
    messages += static_cast<double>(sink.posted.load());
    thread.stopAndJoin();
    link.ReleaseSerialObjects();
    sim.stop();
    if (!log.entries().empty()) state.SkipWithError("the download logged failures");
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  const double lineSeconds = bytes / n * 10.0 / kLineBaud;
  state.counters["line_bytes"] = bytes / n;
  state.counters["two_way_bound_s"] = lineSeconds;
  state.counters["pass_pauses_s"] = pauses / n;
  state.counters["wall_s"] = wall / n;
  state.counters["wall_over_bound"] = wall / n / lineSeconds;
  state.counters["messages"] = messages / n;
}
BENCHMARK(BM_FullDownloadQx2000At38400)
    ->Arg(kNoGroup)
    ->Arg(kSystemGroup)
    ->Arg(kStationsGroup)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
