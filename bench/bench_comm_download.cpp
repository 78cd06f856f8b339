// A full download of a factory QX2000 from the simulated system through the communication
// thread, the line paced at 38,400 baud both ways: the logon's system programs, then the stages
// and the index loop until the thread goes idle, in the real main window: with no group open, or
// with the System, Stations or Voice Mail group opened in it before the thread starts (its stage
// comes first and its page is refreshed). The simulated system runs in a child process, started
// before the QApplication, so that the time and CPU it spends are not the program's.
//
//   wall_over_bound    the download's wall time over the two-way line bound: every byte on the
//                      line in either direction, ten bits each
//   turnaround_share   the program's own time from the read that brought a reply's last byte
//                      to the write of its next request's first, summed, over the bound
//   cpu_share          CPU time of this whole process (all its threads: the logon's reads and
//                      the window's handling of the thread's messages and page refreshes on the
//                      main thread, the communication thread) over the wall time
//
// Beside them: the window's thread's CPU time while the communication thread ran
// (window_cpu_s: the handling of its messages, page refreshes, painting), the logon's wall time
// on the window's thread (logon_s), the pauses of the pass loop (part of the wall time, not of the
// bound), the passes completed, the messages the window handled; the time the line waited on the
// program as the system sees it (from its last byte written to the program's next bytes read: the
// terminal both ways, the scheduler and the program), the system's own turnaround share, and the
// anchor: as many turns of a program that only echoes a byte over a pseudo-terminal, timed the same
// way from the same child process, over the same bound (what the machine's terminals and scheduler
// cost before the program does anything). The wall time holds all of these.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/download_window.h"
#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/link/link_state.h"
#include "core/session/comm_thread.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "tests/integration/support/factory_store.h"

namespace {

constexpr int kLineBaud = 38400;
constexpr auto kDownloadLimit = std::chrono::minutes(10);
constexpr int kAnchorTurns = 2000;

bool writeAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool readAll(int fd, void* data, size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool writeText(int fd, const std::string& text) {
  const auto length = static_cast<std::uint32_t>(text.size());
  return writeAll(fd, &length, sizeof length) && writeAll(fd, text.data(), length);
}

bool readText(int fd, std::string& text) {
  std::uint32_t length = 0;
  if (!readAll(fd, &length, sizeof length) || length == 0 || length > 4096) return false;
  text.resize(length);
  return readAll(fd, text.data(), length);
}

struct SimReport {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
  qx::sim::Simulator::LineTurns turns;
};

struct AnchorRequest {
  int turns = 0;
  long gap_ns = 0;
};

struct AnchorReport {
  std::int64_t ns = 0;
  std::int64_t turns = 0;
};

// One turn of the anchor: a byte written, then its echo waited for as the simulator waits.
std::int64_t echoTurn(int master) {
  const auto start = std::chrono::steady_clock::now();
  const std::uint8_t byte = 0x06;
  if (!writeAll(master, &byte, 1)) return -1;
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    const timespec idle{0, 5'000'000};
    if (::ppoll(&fd, 1, &idle, nullptr) < 0 && errno != EINTR) return -1;
    std::uint8_t echo = 0;
    if ((fd.revents & POLLIN) && ::read(master, &echo, 1) == 1) break;
    if (fd.revents & (POLLHUP | POLLERR)) return -1;
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                              start)
      .count();
}

// The simulated system in a process of its own, forked once before the QApplication (a process
// with Qt's threads is not forked), told what to do over a pipe: 's' starts a fresh system on
// the factory store and answers its device, 'x' stops it, 'r' asks for a report, 'e' runs the
// echo anchor against a responder in this process, 'q' (or the pipe closing) ends it.
class SimHost {
 public:
  ~SimHost() { quit(); }

  bool fork(const qx::sim::ProgramStore::Snapshot& store) {
    int commands[2], replies[2];
    if (::pipe(commands) != 0) return false;
    if (::pipe(replies) != 0) {
      ::close(commands[0]);
      ::close(commands[1]);
      return false;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(commands[1]);
      ::close(replies[0]);
      runChild(commands[0], replies[1], store);
    }
    ::close(commands[0]);
    ::close(replies[1]);
    m_commands = commands[1];
    m_replies = replies[0];
    return m_pid > 0;
  }

  // A fresh system; its device, or nothing.
  std::optional<std::string> startSystem() {
    const char command = 's';
    std::string path;
    if (!writeAll(m_commands, &command, 1) || !readText(m_replies, path) || path == "-")
      return std::nullopt;
    return path;
  }

  bool stopSystem() {
    const char command = 'x';
    char done = 0;
    return writeAll(m_commands, &command, 1) && readAll(m_replies, &done, 1);
  }

  bool report(SimReport& out) {
    const char command = 'r';
    return writeAll(m_commands, &command, 1) && readAll(m_replies, &out, sizeof out);
  }

  // Turns of the echo anchor, gap apart: the child times each from its byte written to the
  // echo read.
  bool anchor(int turns, std::chrono::nanoseconds gap, AnchorReport& out) {
    const char command = 'e';
    const AnchorRequest request{turns, static_cast<long>(gap.count())};
    std::string path;
    if (!writeAll(m_commands, &command, 1) || !writeAll(m_commands, &request, sizeof request) ||
        !readText(m_replies, path))
      return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);
    std::atomic<bool> stop{false};
    // The responder does nothing but answer: it waits for a byte and sends it back.
    std::thread responder([&] {
      std::uint8_t buffer[64];
      while (!stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
          if (!writeAll(fd, buffer, static_cast<size_t>(n))) break;
        } else if (n == 0 || errno != EAGAIN) {
          break;
        }
      }
    });
    const char go = 'g';
    const bool ok = writeAll(m_commands, &go, 1) && readAll(m_replies, &out, sizeof out);
    stop = true;
    responder.join();
    ::close(fd);
    return ok && out.turns > 0;
  }

  void quit() {
    if (m_commands >= 0) {
      const char command = 'q';
      (void)writeAll(m_commands, &command, 1);
      ::close(m_commands);
      m_commands = -1;
    }
    if (m_replies >= 0) ::close(m_replies);
    m_replies = -1;
    if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }

 private:
  [[noreturn]] static void runChild(int commands, int replies,
                                    const qx::sim::ProgramStore::Snapshot& store) {
    // The simulated line keeps its byte times to the microsecond: the default timer slack of
    // 50 us would add to every answer the system gives.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    qx::sim::SimConfig config;
    config.model = "QX2000";
    config.requireLogon = false;
    config.emulateBaud = false;
    config.pacingBaud = kLineBaud;
    std::unique_ptr<qx::sim::Simulator> sim;
    bool ok = true;
    char command = 0;
    while (ok && readAll(commands, &command, 1) && command != 'q') {
      if (command == 's') {
        sim.reset();
        sim = std::make_unique<qx::sim::Simulator>(config);
        sim->store().restore(store);
        ok = writeText(replies, sim->start().ok() ? sim->devicePath() : std::string("-"));
      } else if (command == 'x') {
        sim.reset();
        const char done = 'x';
        ok = writeAll(replies, &done, 1);
      } else if (command == 'r') {
        SimReport report;
        if (sim) report = SimReport{sim->bytesSent(), sim->bytesReceived(), sim->lineTurns()};
        ok = writeAll(replies, &report, sizeof report);
      } else if (command == 'e') {
        ok = runAnchor(commands, replies);
      }
    }
    sim.reset();
    ::_exit(0);
  }

  static bool runAnchor(int commands, int replies) {
    AnchorRequest request;
    if (!readAll(commands, &request, sizeof request)) return false;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    char name[128] = {};
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0)
      return false;
    termios tio{};
    ::tcgetattr(master, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(master, TCSANOW, &tio);
    char go = 0;
    AnchorReport report;
    if (writeText(replies, name) && readAll(commands, &go, 1)) {
      const timespec gap{static_cast<time_t>(request.gap_ns / 1'000'000'000),
                         request.gap_ns % 1'000'000'000};
      for (int turn = 0; turn < request.turns; ++turn) {
        ::clock_nanosleep(CLOCK_MONOTONIC, 0, &gap, nullptr);
        const std::int64_t ns = echoTurn(master);
        if (ns < 0) break;
        report.ns += ns;
        ++report.turns;
      }
    }
    ::close(master);
    return writeAll(replies, &report, sizeof report);
  }

  pid_t m_pid = -1;
  int m_commands = -1;
  int m_replies = -1;
};

SimHost g_sim;

// CPU time of this process (RUSAGE_SELF: all its threads) or of the calling thread.
double cpuSeconds(int who) {
  rusage usage{};
  ::getrusage(who, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

using qx::bench::GroupCase;
const GroupCase* const kCases[] = {&qx::bench::kNoGroup, &qx::bench::kSystemGroup,
                                   &qx::bench::kStationsGroup, &qx::bench::kVoiceMailGroup};

// Messages from the thread the window has handled, counted by a filter on its bridge.
class MessageCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++count;
    return false;
  }
  long count = 0;
};

void BM_FullDownloadQx2000At38400(benchmark::State& state) {
  const GroupCase& c = *kCases[state.range(0)];
  state.SetLabel(c.name);
  double wall = 0, cpu = 0, bytes = 0, pauses = 0, messages = 0;
  double pcTurnS = 0, pcTurns = 0, systemTurnS = 0, systemTurns = 0;
  double anchorS = 0, anchorTurns = 0, passes = 0, ownTurnS = 0, ownTurns = 0;
  double windowCpu = 0, logonS = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qx::bench::DownloadWindow window;
    qx::gui::CommBridge* bridge = window.bridge();
    const auto path = g_sim.startSystem();
    auto& link = qx::link::g_link;
    // The program's side runs at the rate it switched the console to.
    if (!bridge || !path || !link.open(*path).ok() || !link.port().BaudRate(kLineBaud)) {
      state.SkipWithError("the window or the simulated system did not start");
      break;
    }
    SimReport before;
    if (!g_sim.report(before)) {
      state.SkipWithError("the simulated system does not report");
      break;
    }
    qx::bench::DownloadClock clock;
    MessageCounter counter;
    bridge->installEventFilter(&counter);
    link.commLog().clear();
    QCoreApplication::processEvents();
    state.ResumeTiming();

    const double cpuStart = cpuSeconds(RUSAGE_SELF);
    const auto ownBefore = link.port().turnaround();
    const auto start = std::chrono::steady_clock::now();
    window.receiveLogonPrograms();
    window.openGroup(c);
    const auto logonDone = std::chrono::steady_clock::now();
    const double windowBefore = cpuSeconds(RUSAGE_THREAD);
    const auto done = window.runDownload(clock, kDownloadLimit);
    const double cpuDone = cpuSeconds(RUSAGE_SELF);
    windowCpu += cpuSeconds(RUSAGE_THREAD) - windowBefore;
    logonS += std::chrono::duration<double>(logonDone - start).count();
    const auto ownAfter = link.port().turnaround();
    const long passesDone = bridge->passes();

    state.PauseTiming();
    // The messages still queued are handled before the page is looked at.
    window.drain();
    const bool shown = window.showsItsData(c);
    SimReport after;
    const bool reported = g_sim.report(after);
    window.stop();
    bridge->removeEventFilter(&counter);
    if (!done || !reported) {
      state.SkipWithError(done ? "the simulated system does not report"
                               : "the download did not finish");
      break;
    }
    if (!link.commLog().entries().empty()) {
      state.SkipWithError("the download logged failures");
      break;
    }
    if (!shown) {
      state.SkipWithError("the open group's page never showed its data");
      break;
    }
    const double seconds = std::chrono::duration<double>(*done - start).count();
    const auto turns = after.turns.pcTurns - before.turns.pcTurns;
    // The anchor's turns come as often as the download's did.
    AnchorReport anchor;
    const auto gap = std::chrono::nanoseconds(
        static_cast<long long>(seconds * 1e9 / static_cast<double>(std::max<int64_t>(turns, 1))));
    if (!g_sim.anchor(kAnchorTurns, gap, anchor)) {
      state.SkipWithError("the echo anchor did not run");
      break;
    }
    g_sim.stopSystem();
    wall += seconds;
    cpu += cpuDone - cpuStart;
    pauses += clock.pausedBefore(*done);
    bytes += static_cast<double>(after.sent + after.received - before.sent - before.received);
    messages += static_cast<double>(counter.count);
    passes += static_cast<double>(passesDone);
    ownTurnS += static_cast<double>(ownAfter.ns - ownBefore.ns) / 1e9;
    ownTurns += static_cast<double>(ownAfter.turns - ownBefore.turns);
    pcTurnS += static_cast<double>(after.turns.pcNs - before.turns.pcNs) / 1e9;
    pcTurns += static_cast<double>(turns);
    systemTurnS += static_cast<double>(after.turns.systemNs - before.turns.systemNs) / 1e9;
    systemTurns += static_cast<double>(after.turns.systemTurns - before.turns.systemTurns);
    anchorS += static_cast<double>(anchor.ns) / 1e9;
    anchorTurns += static_cast<double>(anchor.turns);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0 || bytes == 0 || pcTurns == 0 || anchorTurns == 0) return;
  const double bound = bytes / n * 10.0 / kLineBaud;
  const double anchorTurn = anchorS / anchorTurns;
  state.counters["line_bytes"] = bytes / n;
  state.counters["two_way_bound_s"] = bound;
  state.counters["wall_s"] = wall / n;
  state.counters["wall_over_bound"] = wall / n / bound;
  state.counters["turnaround_share"] = ownTurnS / n / bound;
  state.counters["cpu_share"] = cpu / wall;
  state.counters["cpu_s"] = cpu / n;
  state.counters["pass_pauses_s"] = pauses / n;
  state.counters["program_turns"] = ownTurns / n;
  state.counters["program_turn_us"] = ownTurns > 0 ? ownTurnS / ownTurns * 1e6 : 0;
  state.counters["line_wait_share"] = pcTurnS / n / bound;
  state.counters["line_wait_turn_us"] = pcTurnS / pcTurns * 1e6;
  state.counters["system_turnaround_share"] = systemTurnS / n / bound;
  state.counters["system_turn_us"] = systemTurns > 0 ? systemTurnS / systemTurns * 1e6 : 0;
  state.counters["anchor_turn_us"] = anchorTurn * 1e6;
  state.counters["anchor_turnaround_share"] = anchorTurn * pcTurns / n / bound;
  state.counters["messages"] = messages / n;
  state.counters["window_cpu_s"] = windowCpu / n;
  state.counters["logon_s"] = logonS / n;
  state.counters["passes"] = passes / n;  // passes of the thread's loop completed by then
}
BENCHMARK(BM_FullDownloadQx2000At38400)
    ->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  const auto& store = qx::test::factoryStore(MODEL_QX2000);
  if (store.empty() || !g_sim.fork(store)) {
    std::fprintf(stderr, "the simulated system could not be set up\n");
    return 1;
  }
  const int result = qx::bench::runWindowBenchmarks(argc, argv);
  g_sim.quit();
  return result;
}
