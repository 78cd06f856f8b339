// The main dialog's event loop while the communication thread downloads a factory QX2000 from
// the simulated system at 38,400 baud, with no group open or with one group opened just before
// the thread starts (its data then comes on demand and its sheet is refreshed). A probe timer
// every 5 ms notes the longest gap between its ticks beyond its period: worst_gap_ms. At the same
// time an empty Qt program (this benchmark started again, showing an empty dialog) is probed the
// same way: anchor_worst_gap_ms is what the machine's load alone costs during that download. The
// goal is no gap over 50 ms with any group open; the label says when a case had one.
//
// Several runs: --benchmark_repetitions=N (each case is one download of about 40 s).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench/download_window.h"
#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/secret_store.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/download.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/integration/support/factory_store.h"

using qx::link::g_link;
using namespace qx::gui;

namespace {

constexpr int kProbeMs = 5;
std::string g_self;  // this program, started again as the anchor

// Notes the longest gap between the ticks of a precise 5 ms timer.
class GapProbe {
 public:
  GapProbe() {
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      const qint64 now = m_clock.elapsed();
      m_longest = std::max(m_longest, now - m_last);
      m_last = now;
      ++m_ticks;
    });
  }
  void start() {
    m_clock.start();
    m_timer.start(kProbeMs);
  }
  void stop() { m_timer.stop(); }
  double worstGapMs() const {
    return static_cast<double>(std::max<qint64>(m_longest - kProbeMs, 0));
  }
  long ticks() const { return m_ticks; }
  double seconds() const { return static_cast<double>(m_clock.elapsed()) / 1000.0; }

 private:
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_last = 0;
  qint64 m_longest = 0;
  long m_ticks = 0;
};

// The anchor: an empty dialog probed until its standard input closes; it then prints its worst
// gap and its tick count.
int runAnchor(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog empty;
  empty.resize(800, 600);
  empty.show();
  GapProbe probe;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char c = 0;
    if (read(STDIN_FILENO, &c, 1) > 0) return;
    probe.stop();
    std::printf("%.0f %ld\n", probe.worstGapMs(), probe.ticks());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(0, [&] {
    probe.start();
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return app.exec();
}

// The anchor process, started before the download and read after it.
class Anchor {
 public:
  bool start() {
    int in[2], out[2];
    if (pipe(in) != 0) return false;
    if (pipe(out) != 0) {
      close(in[0]);
      close(in[1]);
      return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[0]);
      close(in[1]);
      close(out[0]);
      close(out[1]);
      // Nothing of the download (the line, the simulator) stays open in the anchor.
      for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) close(fd);
      execl(g_self.c_str(), g_self.c_str(), "--anchor", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_toChild = in[1];
    m_fromChild = out[0];
    if (m_pid < 0) return false;
    return readLine(20000).rfind("ready", 0) == 0;
  }

  // Worst gap and ticks of the anchor; false when it gave none.
  bool stop(double& worstGapMs, long& ticks) {
    if (m_toChild >= 0) close(m_toChild);
    m_toChild = -1;
    const std::string line = readLine(20000);
    reap();
    return std::sscanf(line.c_str(), "%lf %ld", &worstGapMs, &ticks) == 2;
  }

  ~Anchor() {
    if (m_toChild >= 0) close(m_toChild);
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      reap();
    }
    if (m_fromChild >= 0) close(m_fromChild);
  }

 private:
  std::string readLine(int limitMs) {
    std::string line;
    QElapsedTimer clock;
    clock.start();
    while (m_fromChild >= 0 && clock.elapsed() < limitMs) {
      pollfd p{m_fromChild, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c = 0;
      if (read(m_fromChild, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }
  void reap() {
    if (m_pid <= 0) return;
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

  pid_t m_pid = -1;
  int m_toChild = -1;
  int m_fromChild = -1;
};

using qx::bench::GroupCase;
const GroupCase* const kCases[] = {&qx::bench::kNoGroup, &qx::bench::kStationsGroup,
                                   &qx::bench::kSystemGroup, &qx::bench::kVoiceMailGroup,
                                   &qx::bench::kDssConsoleGroup};

std::string labelOf(const GroupCase& c) {
  return c.command == 0 ? std::string("no group open") : std::string(c.name) + " group open";
}

// range(0) picks the case. A group is opened just before the thread starts, as an installer who
// opens it during the download does; the opening itself is a command answered, not a stall of
// the download, and stays out of the probe's time.
void BM_DialogLatencyDuringFullDownload(benchmark::State& state) {
  const GroupCase& c = *kCases[state.range(0)];
  const auto& store = qx::test::factoryStore(MODEL_QX2000);
  if (store.empty()) {
    state.SkipWithError("the factory store could not be built");
    return;
  }
  double worst = 0, anchorWorst = 0, ticks = 0, anchorTicks = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qx::bench::DownloadWindow window;
    qx::sim::SimConfig config;
    config.model = "QX2000";
    config.requireLogon = false;
    config.emulateBaud = false;
    config.pacingBaud = 38400;
    qx::sim::Simulator sim(config);
    sim.store().restore(store);
    if (!window.bridge() || !sim.start().ok() || !g_link.open(sim.devicePath()).ok()) {
      state.SkipWithError("the dialog or the simulated system did not start");
      break;
    }
    // The logon's own download runs before the thread; its progress is not measured here.
    window.receiveLogonPrograms();
    window.openGroup(c);
    QCoreApplication::processEvents();
    Anchor anchor;
    if (!anchor.start()) {
      state.SkipWithError("the empty program to compare with did not start");
      break;
    }
    state.ResumeTiming();

    GapProbe probe;
    probe.start();
    qx::bench::DownloadClock clock;
    (void)window.runDownload(clock, std::chrono::minutes(10));
    // The messages still queued are handled too.
    window.drain();
    probe.stop();

    state.PauseTiming();
    const bool shown = window.showsItsData(c);
    double aw = 0;
    long at = 0;
    const bool anchored = anchor.stop(aw, at);
    wall += probe.seconds();
    worst = std::max(worst, probe.worstGapMs());
    ticks += static_cast<double>(probe.ticks());
    anchorWorst = std::max(anchorWorst, aw);
    anchorTicks += static_cast<double>(at);
    window.stop();
    sim.stop();
    state.ResumeTiming();
    if (!anchored) {
      state.SkipWithError("the empty program to compare with gave no figure");
      break;
    }
    if (!shown) {
      state.SkipWithError("the open group's page never showed its data");
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["worst_gap_ms"] = worst;
  state.counters["anchor_worst_gap_ms"] = anchorWorst;
  state.counters["probe_ticks"] = ticks / n;
  state.counters["anchor_probe_ticks"] = anchorTicks / n;
  state.counters["download_s"] = wall / n;
  state.SetLabel(worst > 50 ? labelOf(c) + ", a gap over 50 ms" : labelOf(c));
}
BENCHMARK(BM_DialogLatencyDuringFullDownload)
    ->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 2 && std::strcmp(argv[1], "--anchor") == 0) return runAnchor(1, argv);
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) g_self.assign(path, static_cast<std::size_t>(n));
  return qx::bench::runWindowBenchmarks(argc, argv);
}
