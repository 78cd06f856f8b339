#include "gui/shell/commands/connection_commands.h"

#include <QAbstractButton>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <map>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_enums.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/link/port_map.h"
#include "core/programs/download.h"
#include "core/programs/link_transport.h"
#include "core/session/change_flag_ops.h"
#include "core/session/connection.h"
#include "core/session/end_exchanges.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/comm_settings_dialog.h"
#include "gui/dialogs/comm/modem_dialogs.h"
#include "gui/framework/responsive_run.h"
#include "gui/shell/commands/connect_wait.h"
#include "gui/shell/commands/main_dialog_session_hooks.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

using qx::link::Link;

Link* g_connection_link = nullptr;

void callIf(const std::function<void()>& hook) {
  if (hook) hook();
}

// The thread is the dialog's: once the dialog is gone, so is its thread.
void stopCommunicationThread(const QPointer<CProgrammingMainDlg>& dlg) {
  if (dlg) callIf(dlg->services().stopCommunicationThread);
}

// The connection's own texts in the status bar.
QString connectionPaneText() {
  if (g_session_control.remote()) return QStringLiteral("Remote Connection");
  if (g_session_control.local()) return QStringLiteral("Local Connection");
  return QString();
}

// An end of session on the line at exit: the thread goes first, then the exchange. While the
// window is still up it keeps painting; once it is gone the exchange runs where it is called.
void endOnLineAtExit(const QPointer<CProgrammingMainDlg>& dlg, void (*exchange)(Link&)) {
  stopCommunicationThread(dlg);
  auto work = [exchange] {
    Link& link = connectionLink();
    if (link.isOpen()) exchange(link);
  };
  if (dlg && dlg->isVisible())
    runWhileResponsive(dlg, work);
  else
    work();
}

}  // namespace

ConnectionTiming& connectionTiming() {
  static ConnectionTiming timing;
  return timing;
}

Link& connectionLink() { return g_connection_link != nullptr ? *g_connection_link : link::g_link; }

void setConnectionLink(Link* link) { g_connection_link = link; }

qx::programs::ProgramLink& transportOver(Link& link) {
  if (&link == &link::g_link) return qx::programs::globalLinkTransport();
  static std::mutex mutex;
  static std::map<Link*, std::unique_ptr<qx::programs::LinkProgramTransport>> transports;
  std::lock_guard lock(mutex);
  auto& transport = transports[&link];
  if (!transport)
    transport = std::make_unique<qx::programs::LinkProgramTransport>(link, g_access_level);
  return *transport;
}

ConnectionCommands::ConnectionCommands(CProgrammingMainDlg& dlg) : QObject(&dlg), m_dlg(dlg) {
  dlg.installEventFilter(this);
}

ConnectionCommands::~ConnectionCommands() = default;

bool ConnectionCommands::eventFilter(QObject* watched, QEvent* event) {
  // The close box would run File Exit in the middle of the serial work.
  if (watched == &m_dlg && event->type() == QEvent::Close && (m_busy || responsiveRunActive())) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::unique_ptr<MainDialogSessionHooks> ConnectionCommands::makeHooks() {
  MainDialogSessionHooks::Session session;
  session.start = [this] { receiveSystemPrograms(); };
  session.clearReceivedFlags = [] { qx::session::ClearReceivedFlags(g_change_flags); };
  session.stopThread = [this] { callIf(m_dlg.services().stopCommunicationThread); };
  session.returnToStartState = [this] { returnToStartState(); };
  return std::make_unique<MainDialogSessionHooks>(m_dlg, std::move(session));
}

void ConnectionCommands::OnConnectionOnline() { connect(false); }

void ConnectionCommands::OnConnectionRemote() { connect(true); }

void ConnectionCommands::connect(bool remote) {
  if (m_busy) return;
  const auto hooks = makeHooks();
  const link::PortMap ports = link::PortMap::fromSettings();
  Link& link = connectionLink();
  m_busy = true;
  bool cancelled = false;
  {
    // Cancel stops the connect as Close stops a session: the session object says so to every
    // step of the connect and of the logon's download, and the wait in hand ends now.
    ConnectWait wait(
        m_dlg,
        [&link, h = hooks.get()] {
          h->quiet();
          g_session_control.closeSession();
          link.abortWaits();
        },
        connectionTiming().connectProgressMs);
    runWhileResponsive(&m_dlg, [&] {
      if (remote)
        session::OnConnectionRemote(link, ports, *hooks);
      else
        session::OnConnectionOnline(link, ports, *hooks);
    });
    // The outcome is read once the wait has ended: a Cancel pressed as the connect returned, still
    // on its way, counts as one pressed during it.
    wait.finish();
    cancelled = wait.cancelled();
  }
  m_busy = false;
  if (cancelled) {
    // Broken off: a session the logon had already opened ends again, quietly; one it had not
    // has let the port go already, and the window is back at its start.
    link.clearAbort();
    if (hooks->sessionStarted() && g_session_control.active()) {
      endSession();
    } else {
      m_dlg.setWindowTitle(titleNoSession());
      m_dlg.setPaneText(0, QStringLiteral("No Mode Selected"));
      m_dlg.UpdateMenuOffline();
    }
    m_dlg.UpdateData(false);
    m_dlg.update();
    return;
  }
  // A refusal or a failure has already put the window back; a logon goes on with the session.
  if (hooks->sessionStarted() && g_session_control.active()) {
    finishSessionStart();
  } else {
    m_dlg.UpdateData(false);
    m_dlg.update();
  }
}

// On the serial worker, right after the logon: the system-wide programs, with "Receiving nnnn"
// in pane 0 and the bar. The window is told through queued calls, so the download never waits
// for it.
void ConnectionCommands::receiveSystemPrograms() {
  runOnUiThread([this] {
    m_dlg.UpdateToolbarState();
    m_dlg.setPaneText(0, connectionPaneText());
  });
  CProgrammingMainDlg* dlg = &m_dlg;
  auto toWindow = [dlg](std::function<void()> fn) {
    QMetaObject::invokeMethod(dlg, std::move(fn), Qt::QueuedConnection);
  };
  auto step = std::make_shared<int>(0);
  qx::programs::DownloadProgress progress;
  progress.status = [dlg, toWindow](const std::string& text) {
    toWindow([dlg, t = QString::fromStdString(text)] { dlg->setPaneText(0, t); });
  };
  progress.startBar = [toWindow, step](int position, int by) {
    *step = by;
    toWindow([position] {
      if (g_progress_bar_2 != nullptr) g_progress_bar_2->setValue(position);
    });
  };
  progress.stepBar = [toWindow, step] {
    toWindow([by = *step] {
      if (g_progress_bar_2 != nullptr)
        g_progress_bar_2->setValue(std::min(100, g_progress_bar_2->value() + by));
    });
  };
  auto session =
      qx::programs::globalProgramSession(transportOver(connectionLink()), &g_session_control);
  qx::programs::ReceiveSystemPrograms(session, progress);
}

// Back on the window's thread once the logon download is done: the thread starts and the
// System group opens.
void ConnectionCommands::finishSessionStart() {
  if (g_progress_bar_2 != nullptr) g_progress_bar_2->setValue(0);
  callIf(m_dlg.services().startCommunicationThread);
  m_dlg.UpdateData(true);
  m_dlg.setPaneText(0, connectionPaneText());
  m_dlg.UpdateToolbarState();
  g_session_control.forgetShown(qx::core::SHOWN_SYSTEM);
  if (QAbstractButton* system = m_dlg.button(ID_GROUP_SYSTEM)) system->setEnabled(true);
  const auto open = m_dlg.services().commands.find(ID_GROUP_SYSTEM);
  if (open != m_dlg.services().commands.end() && open->second) open->second();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// After Close has ended the session on the line: the window, the workspace and the bookkeeping
// as at program start.
void ConnectionCommands::returnToStartState() {
  for (int id :
       {ID_GROUP_SYSTEM, ID_GROUP_STATIONS, ID_GROUP_TRUNKS, ID_GROUP_PORTS, ID_GROUP_EXT_NUMBERING,
        ID_GROUP_TOLL_RESTRICTION, ID_GROUP_DSS_CONSOLE, ID_GROUP_SYSTEM_SPEED_DIAL,
        ID_GROUP_VOICE_MAIL, ID_HIDDEN_1014, ID_HIDDEN_1015, ID_HIDDEN_1016}) {
    QAbstractButton* b = m_dlg.button(id);
    if (b == nullptr) continue;
    b->setDown(false);
    if (b->isCheckable()) b->setChecked(false);
  }
  m_dlg.m_strSoftwareVersion = QStringLiteral("UNKNOWN");
  m_dlg.setPaneText(0, QStringLiteral("No Mode Selected"));
  // Without a session the group buttons take their inactive icons (System's 32520), enabled.
  m_dlg.UpdateToolbarState();
  callIf(m_dlg.services().destroyGroupSheets);

  m_dlg.HideStartupControls();
  m_dlg.ShowControl(5718, true);
  m_dlg.UpdateMenuOffline();

  // The workspace's bookkeeping and the navigation as a fresh start has them.
  g_session_control.groupsShown({});
  g_no_group_shown = 0;
  callIf(m_dlg.services().resetWorkspaceAfterClose);
  const qx::core::SessionFlags start;
  g_entry_dialog_mode = start.g_entry_dialog_mode.load();
  g_session_control.setCurrentStation(start.g_current_station.load());
  g_session_control.setCurrentTrunk(start.g_current_trunk.load());
  g_current_toll_level = start.g_current_toll_level.load();
  g_current_speed_dial_station = start.g_current_speed_dial_station.load();
  g_current_speed_dial_block = start.g_current_speed_dial_block.load();
  m_dlg.m_nStation = 1;
  m_dlg.m_nTrunk = 1;

  g_file_data_unsent = 0;
  // Every change, received and send flag as at program start.
  g_change_flags.clearAll();
  g_break_requested = 0;
  m_dlg.UpdateData(false);
  m_dlg.update();
}

void ConnectionCommands::OnInitializeModem() {
  ModemSetupDialog dialog(&m_dlg);
  dialog.DoModal();
}

void ConnectionCommands::OnCommunicationsSetup() {
  CommunicationSettingsDialogNew dialog(&m_dlg);
  dialog.DoModal();
}

void ConnectionCommands::pause(int ms) {
  // The window paints and the thread's messages arrive; the installer's input waits.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// ---- Installation ------------------------------------------------------------------------

namespace {

void installConnectionCommands(CProgrammingMainDlg& dlg, ShellServices& services) {
  auto* commands = new ConnectionCommands(dlg);
  services.commands[ID_CONNECTION_ONLINE] = [commands] { commands->OnConnectionOnline(); };
  services.commands[ID_CONNECTION_REMOTE] = [commands] { commands->OnConnectionRemote(); };
  services.commands[ID_FILE_CLOSE] = [commands] { commands->OnFileClose(); };
  services.commands[ID_CONNECTION_BREAK] = [commands] { commands->OnFileClose(); };
  services.commands[ID_UTILITIES_PC_CARD] = [commands] { commands->OnPcCardLoadSave(); };
  services.commands[ID_INITIALIZE_MODEM] = [commands] { commands->OnInitializeModem(); };
  services.commands[ID_COMMUNICATIONS_SETUP] = [commands] { commands->OnCommunicationsSetup(); };
  services.fileClose = [commands] { return commands->OnFileClose(); };
  services.closeGoneSession = [commands] { commands->OnSystemGone(); };
  services.keepGoneSessionOffline = [commands] { commands->keepGoneSessionOffline(); };
  services.abortLineWaits = [] { connectionLink().abortWaits(); };
  services.clearLineAbort = [] { connectionLink().clearAbort(); };

  // These run at exit, the last two also after the dialog is gone: nothing here may use it
  // but through the guard.
  const QPointer<CProgrammingMainDlg> guard(&dlg);
  services.localEndOfSession = [guard] { endOnLineAtExit(guard, &session::localCloseExchange); };
  services.remoteHangUp = [guard] { endOnLineAtExit(guard, &session::remoteCloseExchange); };
  services.logOffAtExit = [] { endOnLineAtExit(nullptr, &session::logOffAfterDialogExchange); };
  services.releaseSerialObjects = [guard] {
    stopCommunicationThread(guard);
    connectionLink().ReleaseSerialObjects();
  };
}

}  // namespace

QX_REGISTER_SHELL_EXTENSION(installConnectionCommands);

}  // namespace qx::gui
