// File > Close and Connection > Break: the waits behind a running transfer, the question about
// unsaved changes, then the end of the session on the line and the return to the start state.
#include <QElapsedTimer>
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_close.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/framework/responsive_run.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/commands/main_dialog_session_hooks.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

const QString kBreakPending = QStringLiteral("Connection Break Pending");

void callIf(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void ConnectionCommands::OnFileClose() {
  // A Close already under way (waiting behind a reception) is not started a second time. But
  // the thread may run the Close deferred behind its send pass while the Close that deferred it
  // still pauses: that one then runs once this one has returned, or it would be lost.
  if (m_busy || m_closing) {
    if (m_closing && g_session_control.deferred(qx::core::PENDING_CLOSE)) m_closeAgain = true;
    return;
  }
  m_closing = true;
  closeSteps();
  m_closing = false;
  if (m_closeAgain) {
    m_closeAgain = false;
    QTimer::singleShot(0, this, [this] { OnFileClose(); });
  }
}

void ConnectionCommands::closeSteps() {
  if (!waitWhileReceiving()) return;
  if (deferBehindSendPass()) return;
  if (!askAboutChanges()) return;
  endSession();
}

void ConnectionCommands::OnLineLost() {
  // Also for a Close already under way behind the reception: it goes on without the line.
  m_lineLost = true;
  OnFileClose();
}

// While the thread receives: the download warning, then a wait in steps until the reception
// has stopped. False when the installer kept the reception going.
bool ConnectionCommands::waitWhileReceiving() {
  QElapsedTimer waited;
  waited.start();
  while (g_session_control.receiving()) {
    // A thread that has lost its line is ending its reception by itself: nothing to ask.
    if (g_break_requested == 0 && m_lineLost) {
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

// Unsaved changes: saved to a file offline, sent online. The thread keeps running through the
// question, so that Yes is sent before the session ends. False when the session stays.
bool ConnectionCommands::askAboutChanges() {
  qx::session::RecomputeStationSummaryFlags(g_change_flags);
  if (!unsentChanges()) return true;
  g_close_save_pending = 1;
  const ShellServices& services = m_dlg.services();
  if (g_session_control.offline()) {
    const int answer = AfxMessageBox(
        QStringLiteral("Would you like to save the changes you have made to the program?"),
        MB_YESNOCANCEL);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) {
      callIf(services.storeShownPagesForFile);
      return fileWritten(services.fileSaveAs);
    }
    return true;
  }
  if (m_lineLost && g_session_control.online()) {
    // Nothing reaches the system any more: the changes can only go to a file.
    const int answer = AfxMessageBox(
        QStringLiteral("Would you like to save the changes you have made to the program?"),
        MB_YESNOCANCEL);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) return fileWritten(services.saveToFileOnly);
    return true;
  }
  if (g_session_control.online()) {
    const int answer = AfxMessageBox(
        QStringLiteral("Changes have been made to the program data.\nWould you like to send "
                       "those changes to the system??"),
        MB_YESNOCANCEL);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) {
      // The session ends: a command that waits for the thread with the line held goes, or the
      // send pass would never start. The thread it held goes on to send: the break of its waits
      // is over.
      if (g_session_control.dropWaitingCommand()) connectionLink().clearAbort();
      callIf(services.resumeThreadToSend);
      callIf(services.saveOnExit);
      // A pass that outlasts the bound: the Close runs again once the thread reports it done.
      if (services.waitForSendPass && !services.waitForSendPass()) {
        deferClose();
        return false;
      }
    }
  }
  return true;
}

// Yes to saving: only a file written lets the session end. A Save As cancelled or failed (its box
// has said why) keeps the session and its changes, which a later Close offers to save again.
bool ConnectionCommands::fileWritten(const std::function<bool()>& save) {
  if (save && save()) return true;
  g_close_save_pending = 0;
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
  m_lineLost = false;
}

}  // namespace qx::gui
