#include "gui/shell/commands/main_dialog_session_hooks.h"

#include "core/database/session_state.h"
#include "gui/dialogs/comm/dial_dialogs.h"
#include "gui/dialogs/online/connection_notice_dialog.h"
#include "gui/dialogs/online/password_dialog.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {
namespace {

void callIf(const std::function<void()>& fn) {
  if (fn) fn();
}

QString fromText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainDialogSessionHooks::MainDialogSessionHooks(CProgrammingMainDlg& dlg, Session session)
    : m_dlg(dlg), m_session(std::move(session)) {}

bool MainDialogSessionHooks::askPassword(qx::session::PasswordPrompt& prompt) {
  bool ok = false;
  runOnUiThread([&] { ok = runLogonPasswordPrompt(prompt, m_dlg.secretStore()); });
  return ok;
}

void MainDialogSessionHooks::showOnlineNote() {
  runOnUiThread([] { showOnlineNoteUnlessHidden(); });
}

void MainDialogSessionHooks::showRemoteNote() {
  runOnUiThread([] { showRemoteNoteUnlessHidden(); });
}

std::optional<std::string> MainDialogSessionHooks::dialRemoteSystem() {
  std::optional<std::string> number;
  runOnUiThread([&] {
    // The call status and the number come from where the command keeps them and go back
    // there after "Dial".
    auto& remoteNumber = g_file_properties[7];
    DialRemoteSystemStoredNumbers dial(fromText(g_status_not_connected), fromText(remoteNumber));
    if (dial.DoModal() != IDOK) return;
    g_status_not_connected = dial.m_status.toStdString();
    remoteNumber = dial.m_number.toStdString();
    number = remoteNumber;
  });
  return number;
}

void MainDialogSessionHooks::showMessage(const std::string& text) {
  if (m_quiet) return;
  runOnUiThread([&] { AfxMessageBox(fromText(text)); });
}

bool MainDialogSessionHooks::askYesNo(const std::string& text) {
  if (m_quiet) return false;
  bool yes = false;
  runOnUiThread([&] { yes = AfxMessageBox(fromText(text), MB_YESNO) == IDYES; });
  return yes;
}

void MainDialogSessionHooks::setTitle(const std::string& title) {
  runOnUiThread([&] { m_dlg.setWindowTitle(fromText(title)); });
}

void MainDialogSessionHooks::setStatusPane(int pane, const std::string& text) {
  runOnUiThread([&] {
    m_dlg.setPaneText(pane, fromText(text));
    m_dlg.update();
  });
}

void MainDialogSessionHooks::applyMenuState(bool online) {
  runOnUiThread([&] {
    if (online)
      m_dlg.UpdateMenuOnline();
    else
      m_dlg.UpdateMenuOffline();
  });
}

void MainDialogSessionHooks::setIdentity(const std::string& model, const std::string& version) {
  runOnUiThread([&] {
    m_dlg.m_strSystemModel = fromText(model);
    m_dlg.m_strSoftwareVersion = fromText(version);
    m_dlg.UpdateData(false);
    m_dlg.update();
  });
}

void MainDialogSessionHooks::clearReceivedFlags() { callIf(m_session.clearReceivedFlags); }

void MainDialogSessionHooks::startSession() {
  m_started = true;
  callIf(m_session.start);
}

// The thread belongs to the window's thread: it is stopped and joined there (its wait has
// already been broken, so the join is short).
void MainDialogSessionHooks::stopCommunicationThread() {
  runOnUiThread([this] { callIf(m_session.stopThread); });
}

void MainDialogSessionHooks::returnToStartState() {
  runOnUiThread([this] { callIf(m_session.returnToStartState); });
}

}  // namespace qx::gui
