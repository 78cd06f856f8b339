// The main dialog's event loop while the communication thread downloads a factory QX2000 from
// the simulated system at 38,400 baud: a probe timer every 5 ms notes the longest gap between
// its ticks. The dialog handles every message the thread posts meanwhile; the worst stall must
// stay under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/factory_defaults.h"
#include "core/app/secret_store.h"
#include "core/app/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/download.h"
#include "gui/app/comm_bridge.h"
#include "gui/app/programming_main_dlg.h"
#include "tests/integration/support/factory_store.h"

using qx::link::g_link;

namespace {

constexpr int kProbeMs = 5;

// range(0): 1 opens the Stations group before the thread starts, as an installer who opens it
// during the download does; its sheet is then refreshed as the stations' data comes.
void BM_DialogLatencyDuringFullDownload(benchmark::State& state) {
  const bool stationsOpen = state.range(0) == 1;
  state.SetLabel(stationsOpen ? "Stations group open" : "no group open");
  const auto& store = qx::test::factoryStore(MODEL_QX2000);
  if (store.empty()) {
    state.SkipWithError("the factory store could not be built");
    return;
  }
  double worst = 0, ticks = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qx::test::freshOnlineSessionGlobals(MODEL_QX2000);
    qx::core::MemorySecretStore secrets;
    qx::gui::CProgrammingMainDlg dlg;
    dlg.setSecretStore(&secrets);
    dlg.Create();
    dlg.show();
    qx::gui::CommBridge* bridge = qx::gui::CommBridge::of(dlg);
    qx::sim::SimConfig config;
    config.model = "QX2000";
    config.requireLogon = false;
    config.emulateBaud = false;
    config.pacingBaud = 38400;
    qx::sim::Simulator sim(config);
    sim.store().restore(store);
    if (!bridge || !sim.start().ok() || !g_link.open(sim.devicePath()).ok()) {
      state.SkipWithError("the dialog or the simulated system did not start");
      break;
    }
    // The logon's own download runs before the thread; its progress is not measured here.
    qx::programs::LinkProgramTransport transport(g_link, g_access_level);
    auto s = qx::programs::globalProgramSession(transport);
    qx::programs::ReceiveSystemPrograms(s, {});
    state.ResumeTiming();

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    long count = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
      ++count;
    });
    probe.start(kProbeMs);
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
      if ((g_all_ports_received == 1 && g_receive_busy == 0) || clock.elapsed() > 600000)
        loop.quit();
    });
    done.start(1);
    if (stationsOpen) {
      const auto stations = dlg.services().commands.find(1002);
      if (stations != dlg.services().commands.end() && stations->second) stations->second();
    }
    dlg.services().startCommunicationThread();
    loop.exec();
    // The messages still queued are handled too.
    QEventLoop drain;
    QTimer::singleShot(100, &drain, &QEventLoop::quit);
    drain.exec();
    probe.stop();

    state.PauseTiming();
    wall += static_cast<double>(clock.elapsed()) / 1000.0;
    worst = std::max(worst, static_cast<double>(longest - kProbeMs));
    ticks += static_cast<double>(count);
    dlg.services().stopCommunicationThread();
    g_link.ReleaseSerialObjects();
    sim.stop();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["worst_stall_ms"] = worst;
  state.counters["probe_ticks"] = ticks / n;
  state.counters["download_s"] = wall / n;
  if (worst >= 50) state.SkipWithError("the dialog stalled for 50 ms or more");
}
BENCHMARK(BM_DialogLatencyDuringFullDownload)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("QX_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  qx::core::initApplicationDefaults();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
