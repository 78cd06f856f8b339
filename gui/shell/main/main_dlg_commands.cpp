// Commands of the main dialog: dispatch, File New, File Exit and OK/Cancel.
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "gui/dialogs/common/international_market_selection_dialog.h"
#include "gui/dialogs/common/select_system_type.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/end_rule_hooks.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

QString textFileNewSave() {
  return QStringLiteral(
      "Changes have been made to this offline session.  Would you like to proceed with a File "
      "Save function?");
}

void callIf(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void CProgrammingMainDlg::endIfSystemWentDuringCommand() {
  if (commandUnderWay() || !m_systemGoneDue) return;
  m_systemGoneDue = false;
  callIf(m_services.closeGoneSession);
}

void CProgrammingMainDlg::OnCommand(int id) {
  // While an exit waits for a reception to stop, the dialog takes no other command.
  if (m_exitWaiting) return;
  {
    const CommandUnderWay underWay(*this);
    dispatchCommand(id);
  }
  endIfSystemWentDuringCommand();
}

void CProgrammingMainDlg::dispatchCommand(int id) {
  // A menu command or a button moves no focus: the field being edited is checked first, and a
  // refused entry stops the command (it stays shown with its message).
  const bool onlyShows =
      id == ID_HELP_ABOUT || id == ID_HELP_SEARCH_PROGRAM || id == ID_OPEN_MANUAL;
  if (!onlyShows && !runFocusedFieldCheck(workArea())) return;
  if (dataMayLeave(id) && !commitShownPages()) return;
  switch (id) {
    case ID_FILE_NEW:
      OnFileNew();
      return;
    case ID_APP_EXIT:
      OnFileExit();
      return;
    case ID_FILE_PROPERTIES:
      OnFileProperties();
      return;
    case ID_TOOLS_OPTIONS:
      OnToolsOptions();
      return;
    case ID_HELP_ABOUT:
      OnAppAbout();
      return;
    case ID_HELP_SEARCH_PROGRAM:
      OnHelpSearchProgramNumber();
      return;
    case ID_OPEN_MANUAL:
      OnOpenManual();
      return;
    case ID_STOP:
      OnStopButton();
      return;
    case IDOK:
      OnOK();
      return;
    case IDCANCEL:
      OnCancel();
      return;
    default:
      break;
  }
  const auto it = m_services.commands.find(id);
  if (it != m_services.commands.end() && it->second) it->second();
}

// Save, Save As, Send, Close, Break, Exit and Receive All may send or write the tables: what the
// pages show goes into them first, through this one path, before the command asks anything.
bool CProgrammingMainDlg::dataMayLeave(int id) {
  switch (id) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_SEND:
    case ID_RECEIVE_ALL:
    case ID_APP_EXIT:
    case ID_FILE_CLOSE:
    case ID_CONNECTION_BREAK:
      return true;
    default:
      return false;
  }
}

bool CProgrammingMainDlg::commitShownPages() {
  if (g_session_control.active() && m_services.commitShownGroup && !m_services.commitShownGroup())
    return false;
  // An edit of a station, trunk, toll level or mailbox counts in its program's flags, like any
  // page's: what follows asks the flags a plain question.
  qx::session::FoldStationChangeFlags(g_change_flags);
  return true;
}

bool CProgrammingMainDlg::anyUnsavedChange(std::span<const int> leftOutPages) const {
  return qx::session::anyChangePending(g_change_flags, false, leftOutPages) ||
         g_file_data_unsent != 0;
}

void CProgrammingMainDlg::changesSettled() {
  callIf(m_services.clearPageModifiedFlags);
  g_file_data_unsent = 0;
}

void CProgrammingMainDlg::OnFileNew() {
  if (g_session_control.receiving()) return;
  // A local or remote session stays as it is: neither its file nor its menu is touched.
  if (g_session_control.online()) return;
  g_status_no_data_file.clear();
  UpdateMenuFileOpen();

  if (g_region_preference_set == 0) {
    InternationalMarketSelectionDialog region;
    region.m_region = g_region_preference;
    if (region.DoModal() == IDOK) {
      g_region_preference = region.m_region;
      update();
    }
  }

  if (g_session_control.offline() && g_session_control.active()) {
    // What the pages show is stored first: a page that refuses its entry keeps the session.
    if (!runFocusedFieldCheck(workArea()) || !commitShownPages()) return;
    if (anyUnsavedChange()) {
      WindowEndHooks hooks(*this);
      // Saved or given up, the changes are settled: the Close that follows finds nothing left to
      // ask about.
      if (qx::session::OfferFile(hooks, textFileNewSave().toStdString()) ==
          qx::session::FileOffer::Kept)
        return;
      changesSettled();
    }

    // The Close still ends the session; one it keeps stays as it is.
    if (m_services.fileClose && !m_services.fileClose()) return;
    g_session_control.ended();
    setWindowTitle(titleNoSession());
    m_strSoftwareVersion = QStringLiteral("UNKNOWN");
    setPaneText(0, QStringLiteral("No Mode Selected"));
    UpdateToolbarState();
    RefreshControls();
    callIf(m_services.destroyGroupSheets);
    // The group controls go, the start's software version and model fields come back.
    HideStartupControls();
    ShowControl(1028, false);
    for (int id : {1072, 1023, 1024}) ShowControl(id, true);
    update();
  }

  // A local or remote session stays as it is.
  if (g_session_control.active()) return;

  SelectSystemType selection;
  if (selection.DoModal() != IDOK) {
    UpdateMenuOffline();
    return;
  }

  UpdateMenuFileOpen();
  g_remembered_password = g_card_utility_password;
  if (!g_session_control.online()) setWindowTitle(titleOffline());
  m_strSystemModel =
      g_system_model == MODEL_QX2000 ? QStringLiteral("QX2000") : QStringLiteral("QX1000");
  m_strSoftwareVersion = QStringLiteral("FILE");
  g_session_control.beginOffline();
  setPaneText(0, QStringLiteral("Offline"));
  UpdateToolbarState();
  callIf(m_services.selectSystemOptionsPage);

  qx::core::applyFileNewDatabase(g_system_model, g_region);

  const auto system = m_services.commands.find(ID_GROUP_SYSTEM);
  if (system != m_services.commands.end() && system->second) system->second();
  RefreshControls();
}

void CProgrammingMainDlg::OnFileExit() {
  if (g_session_control.receiving()) {
    // The thread is asked to stop receiving, and the wait it is in on the line ends now, as
    // Close ends it: a slow or silent system holds the exit no longer than the read in hand.
    // The exit starts again once the reception has stopped.
    g_session_control.exitReception();
    if (g_session_control.online() && !m_exitBrokeWaits) {
      callIf(m_services.abortLineWaits);
      m_exitBrokeWaits = true;
    }
    setPaneText(3, QStringLiteral("Program Exit Pending"));
    repaint();
    m_exitWaiting = true;
    QTimer::singleShot(m_receivePollMs, this, [this] {
      m_exitWaiting = false;
      OnFileExit();
    });
    return;
  }
  // The reception has stopped: what follows (the send of Yes, the end of the session, or the
  // session kept on Cancel) has the line whole again.
  if (m_exitBrokeWaits) {
    callIf(m_services.clearLineAbort);
    m_exitBrokeWaits = false;
  }
  if (g_session_control.sendPassActive()) {
    g_session_control.deferCommand(qx::core::PENDING_EXIT);
    setPaneText(3, QStringLiteral("Program Exit Pending"));
    repaint();
    return;
  }

  const EndUnderWay underWay(*this);
  // Run again behind a reception or a send pass, the exit stores what the pages show now: the
  // installer may have typed meanwhile. A page that refuses its entry keeps the session.
  if (!runFocusedFieldCheck(workArea()) || !commitShownPages()) return;
  WindowEndHooks hooks(*this);
  switch (qx::session::SettleEndOfSession(hooks)) {
    case qx::session::EndVerdict::Kept:
      // A system that went meanwhile: the session kept lets its line go.
      callIf(m_services.keepGoneSessionOffline);
      return;
    case qx::session::EndVerdict::Deferred:
      // The changes go out before the session ends: the exit runs again once the thread
      // reports the pass finished.
      g_session_control.deferCommand(qx::core::PENDING_EXIT);
      setPaneText(3, QStringLiteral("Program Exit Pending"));
      return;
    case qx::session::EndVerdict::Ends:
      break;
  }

  // The thread ends (its wait broken) before the end of the session goes on the line; a command
  // still waiting for it never runs.
  g_session_control.dropWaitingCommand();
  if (g_session_control.online()) callIf(m_services.stopCommunicationThread);
  if (g_session_control.local()) {
    g_session_control.endSessionOnLine();
    callIf(m_services.localEndOfSession);
    g_session_control.lineClosed();
    callIf(m_services.releaseSerialObjects);
  }
  if (g_session_control.remote()) {
    g_session_control.endSessionOnLine();
    callIf(m_services.remoteHangUp);
    g_session_control.lineClosed();
    callIf(m_services.releaseSerialObjects);
  }

  g_exit_confirmed = 1;
  OnOK();
}

void CProgrammingMainDlg::OnOK() {
  if (g_exit_confirmed == 0) return;
  callIf(m_services.destroyGroupSheets);
  qDeleteAll(findChildren<PropertySheet*>(QString(), Qt::FindDirectChildrenOnly));
  EndDialog(IDOK);
}

void CProgrammingMainDlg::OnCancel() {}

void CProgrammingMainDlg::OnStopButton() {
  g_session_control.abortTransfer();
  RefreshControls();
}

}  // namespace qx::gui
