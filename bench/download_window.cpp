/*
 * Runs the main window through a download inside a benchmark process and finds when the download
 * ended. The window is built on reset session globals, and runDownload then turns an event loop
 * while the communication thread works. The two sides meet in DownloadClock: waitMs records pauses
 * and the end under a mutex, and the window's timer polls for that end. stop() takes it all down
 * and also runs from the destructor.
 */
#include "bench/download_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/download.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/page_groups.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/integration/support/factory_store.h"

namespace qx::bench {

using namespace qx::gui;

// A field of 0 makes showsItsData answer true without looking, so the System case is opened but
// not checked.
const GroupCase kNoGroup{"no group", 0, 0};
const GroupCase kStationsGroup{"Stations", ID_GROUP_STATIONS, 1918};
const GroupCase kSystemGroup{"System", ID_GROUP_SYSTEM, 0};
const GroupCase kVoiceMailGroup{"Voice Mail", ID_GROUP_VOICE_MAIL, 1120};
const GroupCase kDssConsoleGroup{"DSS Console", ID_GROUP_DSS_CONSOLE, 2400};

// Records the pause and hands the request back without sleeping. The end is set once, at the first
// pause that finds both flags right, so later pauses don't move it.
int DownloadClock::waitMs(int requested_ms) const {
  const auto now = Clock::now();
  std::lock_guard lock(m_mutex);
  m_pauses.emplace_back(now, requested_ms);
  if (!m_done && g_all_ports_received == 1 && g_receive_busy == 0) m_done = now;
  return requested_ms;
}

double DownloadClock::pausedBefore(Clock::time_point until) const {
  std::lock_guard lock(m_mutex);
  double total = 0;
  for (const auto& [start, ms] : m_pauses) {
    if (start >= until) continue;
    const double inHand = std::chrono::duration<double>(until - start).count();
    // With pauses of 200 ms at 0 s and 500 ms at 1.0 s, until = 1.3 s gives 0.2 + 0.3 = 0.5 s.
    total += std::min(inHand, ms / 1000.0);
  }
  return total;
}

std::optional<DownloadClock::Clock::time_point> DownloadClock::done() const {
  std::lock_guard lock(m_mutex);
  return m_done;
}

DownloadWindow::DownloadWindow() {
  qx::test::freshOnlineSessionGlobals(MODEL_QX2000);
  // The window's groups, as the program's start places them (once however often it runs).
  registerPageGroups();
  m_dlg = std::make_unique<CProgrammingMainDlg>();
  // m_secrets is declared before m_dlg, so it outlives the dialog that is given its address.
  m_dlg->setSecretStore(&m_secrets);
  m_dlg->Create();
  m_dlg->show();
  m_bridge = CommBridge::of(*m_dlg);
}

DownloadWindow::~DownloadWindow() { stop(); }

void DownloadWindow::receiveLogonPrograms() {
  qx::programs::LinkProgramTransport transport(qx::link::g_link, g_access_level);
  auto s = qx::programs::globalProgramSession(transport);
  qx::programs::ReceiveSystemPrograms(s, {});
}

void DownloadWindow::openGroup(const GroupCase& group) {
  if (group.command == 0) return;
  const auto it = m_dlg->services().commands.find(group.command);
  // An unknown or empty command is passed over silently.
  if (it != m_dlg->services().commands.end() && it->second) it->second();
}

std::optional<DownloadClock::Clock::time_point> DownloadWindow::runDownload(
    DownloadClock& clock, std::chrono::milliseconds limit) {
  if (m_bridge == nullptr) return std::nullopt;
  // Set before the thread starts, so its first pauses are noted. The bridge keeps the pointer
  // until stop(), so the clock must live that long.
  m_bridge->setClock(&clock);
  QEventLoop loop;
  // The clock notes the moment; this only ends the loop, so it looks seldom.
  QTimer look;
  QElapsedTimer elapsed;
  elapsed.start();
  QObject::connect(&look, &QTimer::timeout, [&] {
    // The end is never cleared, so each run needs a new clock. The 50 ms steps don't blur the
    // result: an end at 1.01 s seen at 1.05 s is still returned as 1.01 s.
    if (clock.done() || elapsed.elapsed() > limit.count()) loop.quit();
  });
  look.start(50);
  m_dlg->services().startCommunicationThread();
  loop.exec();
  return clock.done();
}

void DownloadWindow::drain() {
  QEventLoop drain;
  QTimer::singleShot(100, &drain, &QEventLoop::quit);
  drain.exec();
}

bool DownloadWindow::showsItsData(const GroupCase& group) {
  if (group.field == 0) return true;
  Workspace* ws = Workspace::of(*m_dlg);
  PropertyPage* page = ws != nullptr ? ws->activePage() : nullptr;
  QWidget* field = page != nullptr ? page->GetDlgItem(group.field) : nullptr;
  return field != nullptr && field->isEnabled();
}

void DownloadWindow::stop() {
  if (!m_dlg) return;
  // The thread goes first, since it may still be using the clock and the link let go below.
  m_dlg->services().stopCommunicationThread();
  if (m_bridge != nullptr) m_bridge->setClock(nullptr);
  qx::link::g_link.ReleaseSerialObjects();
}

int runWindowBenchmarks(int argc, char** argv) {
  // Both variables are set before QApplication is built, because Qt picks its platform there.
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

}  // namespace qx::bench
