// File > Close and Connection > Break: the waits behind a running transfer, the question about
// unsaved changes, then the end of the session on the line and the return to the start state.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "core/session/session_teardown.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/responsive_run.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/commands/main_dialog_session_hooks.h"
#include "gui/shell/main/end_rule_hooks.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

const QString kBreakPending = QStringLiteral("Connection Break Pending");

}  // namespace

bool ConnectionCommands::OnFileClose() {
  // A Close already under way (waiting behind a reception) is not started a second time. But
  // the thread may run the Close deferred behind its send pass while the Close that deferred it
  // still pauses: that one then runs once this one has returned, or it would be lost.
  if (m_busy || m_closing) {
    if (m_closing && g_session_control.deferred(qx::core::PENDING_CLOSE)) m_closeAgain = true;
    return false;
  }
  m_closing = true;
  bool ended = false;
  {
    const CProgrammingMainDlg::EndUnderWay underWay(m_dlg);
    ended = closeSteps();
  }
  m_closing = false;
  // A system that went while the Close was under way left it to this Close: kept, the session
  // lets the line go.
  if (!m_dlg.endUnderWay()) keepGoneSessionOffline();
  if (m_closeAgain) {
    m_closeAgain = false;
    QTimer::singleShot(0, this, [this] { OnFileClose(); });
  }
  return ended;
}

bool ConnectionCommands::closeSteps() {
  if (!waitWhileReceiving()) return false;
  if (deferBehindSendPass()) return false;
  if (!askAboutChanges()) return false;
  endSession();
  return true;
}

void ConnectionCommands::OnSystemGone() {
  // A Close or an Exit under way (behind the reception, at its questions, on the line) goes on
  // without the line: it finds the system gone. Once the program is ending there is nothing to
  // close.
  if (m_dlg.endUnderWay() || m_dlg.hasEnded()) return;
  if (m_dlg.commandUnderWay()) {
    m_dlg.endOnceCommandReturned();
    return;
  }
  // An exit that waits behind a send pass the line ended has no pass to wait for any more: it
  // ends the session itself, and the program.
  const bool exitWaits = g_session_control.deferred(qx::core::PENDING_EXIT);
  // Nothing more reaches the system: the line goes now, and the session goes on offline until
  // the installer's answers end it. Every command waiting for the thread goes with it.
  keepGoneSessionOffline();
  // No command brought this end: the field being edited is checked and the shown pages store
  // what they show, as a command's first step stores them. A page that refuses its entry keeps
  // the session, the entry shown with its message.
  if (!runFocusedFieldCheck(m_dlg.workArea()) || !m_dlg.commitShownPages()) return;
  if (exitWaits) {
    m_dlg.OnFileExit();
    return;
  }
  OnFileClose();
}

void ConnectionCommands::keepGoneSessionOffline() {
  if (m_busy || !g_session_control.active() || !g_session_control.online() ||
      !g_session_control.systemGone())
    return;
  const auto hooks = makeHooks();
  qx::link::Link& link = connectionLink();
  m_dlg.UpdateData(true);
  m_busy = true;
  runWhileResponsive(&m_dlg, [&] { qx::session::KeepSessionOffline(link, *hooks); });
  m_busy = false;
  g_break_requested = 0;
  // The window says what the session is now: offline, its file as it was, no transfer pending.
  m_dlg.setWindowTitle(titleOffline());
  m_dlg.setPaneText(0, QStringLiteral("Offline"));
  m_dlg.setPaneText(3, QString::fromStdString(g_file_status_text));
  if (g_progress_bar_2 != nullptr) g_progress_bar_2->setValue(0);
  m_dlg.UpdateMenuFileOpen();
  m_dlg.UpdateToolbarState();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// While the thread receives: the download warning, then a wait in steps until the reception
// has stopped. False when the installer kept the reception going.
bool ConnectionCommands::waitWhileReceiving() {
  QElapsedTimer waited;
  waited.start();
  while (g_session_control.receiving()) {
    // A thread that has lost its line is ending its reception by itself: nothing to ask.
    if (g_break_requested == 0 && g_session_control.systemGone()) {
      g_break_requested = 1;
      connectionLink().abortWaits();
    }
    if (g_break_requested == 0) {
      DownloadDataBreakDlg warning(&m_dlg);
      if (warning.DoModal() != IDOK) return false;
      g_break_requested = 1;
      g_session_control.closeReception();
      // The wait the thread is in (a silent system answers nothing for many seconds) ends now.
      connectionLink().abortWaits();
      m_dlg.setPaneText(3, kBreakPending);
      m_dlg.UpdateData(true);
      m_dlg.repaint();
      pause(connectionTiming().pauseMs);
    }
    // A thread that does not stop in time is stopped, its wait broken, by the close itself.
    if (waited.elapsed() >= connectionTiming().receiveWaitLimitMs) break;
    pause(connectionTiming().receivePollMs);
  }
  return true;
}

// While the thread sends: the upload warning; the Close then waits as a deferred command until
// the send pass has ended. True when the Close ends here.
bool ConnectionCommands::deferBehindSendPass() {
  if (!g_session_control.sendPassActive()) return false;
  if (g_break_requested != 0) {
    pause(connectionTiming().pauseMs);
    return true;
  }
  UploadDataBreakDlg warning(&m_dlg);
  warning.DoModal();
  // The pass may have ended while the warning was up, the line with it: there is nothing left to
  // wait for or to break, and the Close goes on now. Its Cancel still keeps the session.
  const bool passLeft = g_session_control.sendPassActive() && !g_session_control.systemGone();
  if (!passLeft && g_upload_break_choice != UPLOAD_BREAK_CANCEL) return false;
  switch (g_upload_break_choice) {
    case UPLOAD_BREAK_TERMINATE_NOW:
      g_session_control.breakSend();
      m_dlg.UpdateData(true);
      g_break_requested = 1;
      // The wait the send is in (a silent system answers nothing until the silence limit) ends
      // now; the program in hand keeps its change flags.
      connectionLink().abortWaits();
      deferClose();
      return true;
    case UPLOAD_BREAK_WAIT_UNTIL_DONE:
      deferClose();
      return true;
    default:
      return true;
  }
}

void ConnectionCommands::deferClose() {
  g_session_control.deferCommand(qx::core::PENDING_CLOSE, /*undoAfterToll=*/false);
  m_dlg.setPaneText(3, kBreakPending);
  m_dlg.repaint();
  pause(connectionTiming().pauseMs);
}

bool ConnectionCommands::unsentChanges() const {
  return qx::session::anyChangePending(g_change_flags, /*withProgramChanged=*/false) ||
         g_file_data_unsent != 0;
}

// The end's questions (the thread keeps running through them, so that Yes is sent before the
// session ends). False when the session stays.
bool ConnectionCommands::askAboutChanges() {
  // The commit step, also for a Close run again behind a send pass: what the installer typed
  // meanwhile is stored and counted. A page that refuses its entry keeps the session.
  if (!runFocusedFieldCheck(m_dlg.workArea()) || !m_dlg.commitShownPages()) return false;
  WindowEndHooks hooks(m_dlg);
  switch (qx::session::SettleEndOfSession(hooks)) {
    case qx::session::EndVerdict::Ends:
      return true;
    case qx::session::EndVerdict::Kept:
      return false;
    case qx::session::EndVerdict::Deferred:
      // A pass that outlasts the bound: the Close runs again once the thread reports it done.
      deferClose();
      return false;
  }
  return false;
}

void ConnectionCommands::endSession() {
  // A command still waiting for the thread does not run in the middle of the close.
  g_session_control.dropWaitingCommand();
  const auto hooks = makeHooks();
  qx::link::Link& link = connectionLink();
  m_dlg.UpdateData(true);
  m_busy = true;
  runWhileResponsive(&m_dlg, [&] { qx::session::CloseSession(link, *hooks); });
  m_busy = false;
}

}  // namespace qx::gui
