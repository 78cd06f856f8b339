// The one window file that owns the communication thread: the thread's own headers open to it
// alone.
#define QX_THREAD_OWNER 1

#include "gui/shell/bridge/comm_bridge.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

#include "core/database/session_state.h"
#include "core/link/link_state.h"
#include "core/session/comm_thread.h"
#include "core/session/end_rule.h"
#include "core/session/online_utilities.h"
#include "core/session/send_commands.h"
#include "core/session/session_control.h"
#include "core/session/status_display.h"
#include "gui/dialogs/comm/reset_station_port_dialog.h"
#include "gui/dialogs/online/program_selection_dialog.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/end_rule_hooks.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;

// The window's side of the utilities and of Send and Receive-all.
class CommBridge::Hooks final : public UtilityHooks, public SendCommandHooks {
 public:
  explicit Hooks(CommBridge& bridge) : m_b(bridge) {}

  bool askOkCancel(const std::string& text) override {
    return AfxMessageBox(QString::fromStdString(text), MB_OKCANCEL) == IDOK;
  }
  bool askYesNo(const std::string& text) override {
    return AfxMessageBox(QString::fromStdString(text), MB_YESNO) == IDYES;
  }
  Answer askYesNoCancel(const std::string& text) override {
    const int a = AfxMessageBox(QString::fromStdString(text), MB_YESNOCANCEL);
    return a == IDYES ? Answer::Yes : a == IDNO ? Answer::No : Answer::Cancel;
  }
  void showMessage(const std::string& text) override {
    AfxMessageBox(QString::fromStdString(text));
  }
  void setStatusPane(int pane, const std::string& text) override {
    m_b.m_dlg.setPaneText(pane, QString::fromStdString(text));
  }
  void controlsToMembers() override { m_b.m_dlg.UpdateData(true); }
  void membersToControls() override { m_b.m_dlg.UpdateData(false); }
  void repaint() override { m_b.m_dlg.repaint(); }
  void wait(int ms) override { m_b.pump(ms); }
  // The system restarted: the session ends with it, as when its line goes.
  void systemRestarted() override { m_b.endGoneSession(); }
  std::optional<int> selectTollRegion(int current) override {
    if (m_b.m_services.selectTollRegion) return m_b.m_services.selectTollRegion(current);
    return std::nullopt;
  }
  void showTollRestrictionGroup(int region) override {
    if (m_b.m_services.showTollRestrictionGroup)
      m_b.m_services.showTollRestrictionGroup(region);
    else
      m_b.runCommand(ID_GROUP_TOLL_RESTRICTION);
  }
  void undo() override { m_b.runCommand(ID_UNDO); }
  std::optional<int> chooseStationPort() override {
    UtilityResetStationPort dialog(&m_b.m_dlg);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_station;
  }
  bool commitShownGroup() override {
    return m_b.m_services.commitShownGroup ? m_b.m_services.commitShownGroup() : true;
  }
  int slotConflictChoice() override {
    if (m_b.m_services.slotConflictDialog) return m_b.m_services.slotConflictDialog();
    return SLOT_CONFLICT_PROGRAM;
  }
  void reopenPortsGroup() override { m_b.runCommand(ID_GROUP_PORTS); }
  std::optional<qx::core::ProgramSelectFlags> selectPrograms(
      const qx::core::ProgramSelectFlags&) override {
    OnOpenFileOnlineDialog dialog(&m_b.m_dlg);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.selectedFlags();
  }
  bool waitForSendPass() override { return m_b.waitForSendPass(m_b.m_dlg.sendWaitLimit()); }
  FileOffer offerFile() override {
    WindowEndHooks hooks(m_b.m_dlg);
    return OfferFile(hooks, TEXT_SAVE_CHANGES);
  }
  // A quiet system holds the exchange for seconds: the window paints on meanwhile.
  void runExchange(const std::function<void()>& exchange) override {
    runWhileResponsive(&m_b.m_dlg, exchange);
  }

 private:
  CommBridge& m_b;
};

CommBridge::CommBridge(CProgrammingMainDlg& dlg, ShellServices& services)
    : QObject(&dlg),
      m_dlg(dlg),
      m_services(services),
      m_hooks(std::make_unique<Hooks>(*this)),
      m_timing(std::make_unique<CommThreadTiming>()) {
  setObjectName(QStringLiteral("CommBridge"));
}

CommBridge::~CommBridge() { stopThread(); }

CommBridge* CommBridge::of(CProgrammingMainDlg& dlg) {
  return dlg.findChild<CommBridge*>(QStringLiteral("CommBridge"), Qt::FindDirectChildrenOnly);
}

void CommBridge::startThread() { startThread(/*sendOnly=*/false); }

void CommBridge::startThread(bool sendOnly) {
  // A thread of the previous session that ended by itself is joined.
  stopThread();
  // The session's link, on which the connection logged on.
  Link& link = connectionLink();
  CommThreadSetup setup = CommThreadSetup::globals(transportOver(link), *this, &link);
  setup.timing = *m_timing;
  setup.clock = m_clock;
  setup.sendOnly = sendOnly;
  m_thread = std::make_unique<CommunicationThread>(setup);
  m_thread->start();
}

void CommBridge::stopThread() {
  if (!m_thread) return;
  m_thread->stopAndJoin();
  m_thread.reset();
}

bool CommBridge::threadRunning() const { return m_thread && m_thread->running(); }

long CommBridge::passes() const { return m_thread ? m_thread->passes() : 0; }

void CommBridge::setTiming(const CommThreadTiming& timing) { *m_timing = timing; }

void CommBridge::resumeToSend() {
  // A thread still winding up after its passes (the reception it ended no longer counts as
  // under way) would never send: it is joined and a new one sends.
  if (!m_thread || m_thread->servesRequests()) return;
  Link& link = connectionLink();
  if (g_session_control.systemGone() || !link.isOpen() || link.port().lineDropped() ||
      link.port().silenceExceeded())
    return;
  link.clearAbort();
  startThread(/*sendOnly=*/true);
}

bool CommBridge::waitForSendPass(int limit_ms) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (g_session_control.sendOutstanding()) {
    // A thread that has ended serves no request any more.
    if (m_thread && !m_thread->running()) return !g_session_control.sendPassActive();
    // Nor does one a command holds, which it cannot let go while the window waits here.
    if (g_session_control.sendHeldOff()) return false;
    if (elapsed.elapsed() >= limit_ms) return false;
    pump(20);
  }
  return true;
}

void CommBridge::pump(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CommBridge::runCommand(int id) {
  const auto it = m_services.commands.find(id);
  if (it != m_services.commands.end() && it->second) it->second();
}

// ---- From the thread: queued to the dialog's thread, in order ----

namespace {

// Four times a second: as often as a progress line can be read, and seldom enough that laying
// it out and painting it costs the window little during a transfer.
constexpr int kProgressIntervalMs = 250;

int progressSlot(CommMessage message) {
  if (message == WM_COMM_RECEIVE_PROGRESS) return 0;
  if (message == WM_COMM_SEND_PROGRESS) return 1;
  return -1;
}

}  // namespace

void CommBridge::post(CommMessage message) {
  // A progress show already on its way, or waiting for its time, shows the newest counts: the
  // window is not woken for each of the thread's steps.
  if (const int slot = progressSlot(message); slot >= 0) {
    if (m_progressQueued[static_cast<std::size_t>(slot)].exchange(true)) return;
  }
  QMetaObject::invokeMethod(
      this, [this, message] { handle(message); }, Qt::QueuedConnection);
}

void CommBridge::notice(const CommNotice& n) {
  QMetaObject::invokeMethod(
      this, [this, n] { showNotice(n); }, Qt::QueuedConnection);
}

void CommBridge::handle(CommMessage message) {
  switch (message) {
    case WM_COMM_PENDING_OP:
      OnCommPendingOp();
      break;
    case WM_COMM_REFRESH_GROUP:
      OnCommRefreshGroup();
      break;
    case WM_COMM_PORT_STATUS:
      OnCommPortStatus();
      break;
    case WM_COMM_SEND_PROGRESS:
    case WM_COMM_RECEIVE_PROGRESS:
      progressArrived(message);
      break;
    case WM_COMM_UNDO:
      OnCommUndo();
      break;
    case WM_COMM_COPY_DONE:
      OnCommCopyDone();
      break;
    case WM_COMM_SWAP_DONE:
      OnCommSwapDone();
      break;
    case WM_COMM_TOLL_MENU:
      m_dlg.OnCommTollMenu();
      break;
  }
}

void CommBridge::showNotice(const CommNotice& n) {
  if (n.pane >= 0) {
    m_dlg.setPaneText(n.pane, QString::fromStdString(n.text));
    return;
  }
  AfxMessageBox(QString::fromStdString(n.text));
  if (n.endsSession) endGoneSession();
}

void CommBridge::endGoneSession() {
  if (m_services.closeGoneSession) m_services.closeGoneSession();
}

void CommBridge::OnCommPendingOp() {
  using namespace qx::core;
  // The command may start a new reception itself (the woken thread may be at it before the
  // command returns): what decides is the reception the command found.
  const bool complete = g_session_control.receptionComplete();
  // A command deferred after the thread's report is reported in its own time. The command is
  // taken as it is read: its dialogs let queued reports in, and one of them must not start it a
  // second time inside itself; the run in hand handles the deferral once it returns.
  const SessionControl::ReportedDeferral reported = g_session_control.takeReportedCommand();
  if (reported.running) return;
  {
    const CProgrammingMainDlg::CommandUnderWay underWay(m_dlg);
    runDeferred(reported.command.value_or(PENDING_OP_COUNT));
  }
  if (g_session_control.deferredDispatchHandled(complete)) {
    m_dlg.setPaneText(3, QString::fromStdString(g_file_status_text));
    m_dlg.update();
  }
  m_dlg.endIfSystemWentDuringCommand();
}

void CommBridge::runDeferred(int op) {
  using namespace qx::core;
  switch (op) {
    case PENDING_SAVE_AS:
      if (m_services.fileSaveAs) m_services.fileSaveAs();
      break;
    case PENDING_SAVE:
      runCommand(ID_FILE_SAVE);
      break;
    case PENDING_SAVE_ON_EXIT:
      if (m_services.sendAndOfferFile) m_services.sendAndOfferFile();
      break;
    case PENDING_EXIT:
      m_dlg.OnFileExit();
      break;
    case PENDING_RECEIVE_ALL:
      OnReceiveAll();
      break;
    case PENDING_CLOSE:
      if (m_services.fileClose) m_services.fileClose();
      break;
    case PENDING_OPEN:
      runCommand(ID_FILE_OPEN);
      break;
    case PENDING_IMPORT:
      runCommand(ID_FILE_IMPORT);
      break;
    case PENDING_PC_CARD:
      runCommand(ID_UTILITIES_PC_CARD);
      break;
    case PENDING_RESET_STATION_PORT:
      OnResetStationPort();
      break;
    case PENDING_INIT_CID_LOG:
      OnInitializeCidLog();
      break;
    case PENDING_INIT_TOLL:
      InitializeTollRestrictionOnline(connectionLink(), *m_hooks, /*emptyTables=*/true);
      break;
    case PENDING_INIT_SYSTEM:
      OnInitializeSystem();
      break;
    case PENDING_RESET_SYSTEM:
      OnResetSystem();
      break;
    case PENDING_SLOTS_AUTO_ID:
      runCommand(ID_PORTS_AUTO_ID);
      break;
    case PENDING_SLOTS_INIT:
      runCommand(ID_PORTS_INIT);
      break;
    default:
      break;
  }
}

void CommBridge::OnCommRefreshGroup() {
  g_session_control.refreshWaitingGroup([this](qx::core::WaitingGroup group) {
    if (m_services.refreshGroup) m_services.refreshGroup(group);
  });
}

void CommBridge::OnCommPortStatus() {
  const std::string text = portStatusText();
  if (!text.empty()) m_dlg.setPaneText(0, QString::fromStdString(text));
}

namespace {
// `sending`: programs are still counted to send, whose progress the receive progress leaves
// standing (a pass that goes on with what a joined Send left has its own to show).
void showProgress(CProgrammingMainDlg& dlg, const ProgressDisplay& d, bool sending) {
  // The progress empties its own texts only: a line saying what failed stays.
  const QString shown = dlg.paneText(1);
  const bool progressShown = shown.startsWith(QStringLiteral("Receiving ")) ||
                             (shown.startsWith(QStringLiteral("Sending ")) && !sending);
  if (!d.text.empty()) {
    dlg.setPaneText(1, QString::fromStdString(d.text));
  } else if (g_session_control.online() && progressShown) {
    dlg.setPaneText(1, QString());
  }
  if (g_progress_bar_2) g_progress_bar_2->setValue(d.percent);
}
}  // namespace

void CommBridge::progressArrived(CommMessage message) {
  const auto slot = static_cast<std::size_t>(progressSlot(message));
  m_progressDue[slot] = true;
  if (!m_progressShown.isValid() || m_progressShown.elapsed() >= kProgressIntervalMs) {
    showDueProgress();
    return;
  }
  if (m_progressTimerArmed) return;
  m_progressTimerArmed = true;
  const int wait = kProgressIntervalMs - static_cast<int>(m_progressShown.elapsed());
  QTimer::singleShot(std::max(wait, 0), this, [this] {
    m_progressTimerArmed = false;
    showDueProgress();
  });
}

void CommBridge::showDueProgress() {
  // Cleared before the counts are read: a change the thread makes after this posts again.
  for (std::size_t slot = 0; slot < m_progressDue.size(); ++slot)
    if (m_progressDue[slot]) m_progressQueued[slot] = false;
  if (m_progressDue[0]) OnCommReceiveProgress();
  if (m_progressDue[1]) OnCommSendProgress();
  m_progressDue = {};
  m_progressShown.restart();
}

void CommBridge::OnCommSendProgress() {
  const TransferCounts c = g_session_control.sendProgress();
  showProgress(m_dlg, sendProgress(c.total, c.left, c.waitingForSystem), /*sending=*/false);
}

void CommBridge::OnCommReceiveProgress() {
  const TransferCounts c = g_session_control.receiveProgress();
  const ProgressDisplay d = receiveProgress(c.total, c.left, c.waitingForSystem);
  showProgress(m_dlg, d, g_session_control.sendProgress().left != 0);
  if (!d.text.empty()) m_dlg.UpdateData(false);
}

void CommBridge::OnCommUndo() { runCommand(ID_UNDO); }

namespace {

// A copy or swap of `kind` waits for its data and its group is shown.
bool resumable(ItemMove move, ItemKind kind) {
  const qx::core::ShownGroup shown =
      kind == ItemKind::Station ? qx::core::SHOWN_STATIONS : qx::core::SHOWN_TRUNKS;
  return g_session_control.waitingToResume(move, kind) && g_session_control.groupShown(shown);
}

}  // namespace

void CommBridge::OnCommCopyDone() {
  if (resumable(ItemMove::Copy, ItemKind::Station)) runCommand(ID_COPY);
  if (resumable(ItemMove::Copy, ItemKind::Trunk)) runCommand(ID_COPY);
}

void CommBridge::OnCommSwapDone() {
  if (resumable(ItemMove::Swap, ItemKind::Station)) runCommand(ID_SWAP);
  if (resumable(ItemMove::Swap, ItemKind::Trunk)) runCommand(ID_SWAP);
  g_session_control.stopWaitingToResume(ItemMove::Swap, ItemKind::Station);
  g_session_control.stopWaitingToResume(ItemMove::Swap, ItemKind::Trunk);
}

// ---- Commands ----

void CommBridge::OnSend() {
  auto s = qx::programs::globalProgramSession(transportOver(connectionLink()), &g_session_control);
  qx::session::OnSend(s, *m_hooks);
}

void CommBridge::OnReceiveAll() {
  auto s = qx::programs::globalProgramSession(transportOver(connectionLink()), &g_session_control);
  qx::session::OnReceiveAll(s, *m_hooks);
}

void CommBridge::OnInitializeTollRestriction() {
  qx::session::OnInitializeTollRestriction(connectionLink(), *m_hooks);
}
void CommBridge::OnResetStationPort() {
  qx::session::OnResetStationPort(connectionLink(), *m_hooks);
}
void CommBridge::OnInitializeCidLog() {
  qx::session::OnInitializeCidLog(connectionLink(), *m_hooks);
}
void CommBridge::OnResetSystem() { qx::session::OnResetSystem(connectionLink(), *m_hooks); }
void CommBridge::OnInitializeSystem() {
  qx::session::OnInitializeSystem(connectionLink(), *m_hooks);
}

namespace {

void installCommBridge(CProgrammingMainDlg& dlg, ShellServices& services) {
  auto* bridge = new CommBridge(dlg, services);
  services.startCommunicationThread = [bridge] { bridge->startThread(); };
  services.stopCommunicationThread = [bridge] { bridge->stopThread(); };
  services.resumeThreadToSend = [bridge] { bridge->resumeToSend(); };
  services.waitForSendPass = [bridge, &dlg] {
    return bridge->waitForSendPass(dlg.sendWaitLimit());
  };
  if (!services.send) services.send = [bridge] { bridge->OnSend(); };
  services.commands[ID_SEND] = [bridge] { bridge->OnSend(); };
  services.commands[ID_RECEIVE_ALL] = [bridge] { bridge->OnReceiveAll(); };
  services.commands[ID_TOOLS_INITIALIZE_TOLL_RESTRICTION] = [bridge] {
    bridge->OnInitializeTollRestriction();
  };
  services.commands[ID_UTILITIES_RESET_STATION_PORT] = [bridge] { bridge->OnResetStationPort(); };
  services.commands[ID_UTILITIES_INITIALIZE_CID_LOG] = [bridge] { bridge->OnInitializeCidLog(); };
  services.commands[ID_UTILITIES_RESET_SYSTEM] = [bridge] { bridge->OnResetSystem(); };
  services.commands[ID_UTILITIES_INITIALIZE_SYSTEM] = [bridge] { bridge->OnInitializeSystem(); };
}

}  // namespace

QX_REGISTER_SHELL_EXTENSION(installCommBridge);

}  // namespace qx::gui
