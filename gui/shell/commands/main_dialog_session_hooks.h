#pragma once
// The main dialog's side of the connect and close commands. The commands run their serial work
// off the window's thread; every call here that shows, asks or changes the window is carried
// over to the window's thread and waited for there, so no box is ever opened from another
// thread.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "core/session/session_hooks.h"

namespace qx::gui {

class CProgrammingMainDlg;

class MainDialogSessionHooks final : public qx::session::SessionHooks {
 public:
  // What the commands do at the points the link hands over to them.
  struct Session {
    std::function<void()> start;               // after the logon, on the serial worker
    std::function<void()> clearReceivedFlags;  // before each connection attempt
    std::function<void()> stopThread;          // Close: stop and join, on the window's thread
    std::function<void()> returnToStartState;  // Close, on the window's thread
  };

  MainDialogSessionHooks(CProgrammingMainDlg& dlg, Session session);

  bool askPassword(qx::session::PasswordPrompt& prompt) override;
  void showOnlineNote() override;
  void showRemoteNote() override;
  std::optional<std::string> dialRemoteSystem() override;
  void showMessage(const std::string& text) override;
  bool askYesNo(const std::string& text) override;
  void setTitle(const std::string& title) override;
  void setStatusPane(int pane, const std::string& text) override;
  void applyMenuState(bool online) override;
  void setIdentity(const std::string& model, const std::string& version) override;
  void clearReceivedFlags() override;
  void startSession() override;
  void stopCommunicationThread() override;
  void returnToStartState() override;

  // The logon went through and the session start ran.
  bool sessionStarted() const { return m_started; }
  // The installer broke the connection off: what fails from now on is not reported.
  void quiet() { m_quiet = true; }

 private:
  CProgrammingMainDlg& m_dlg;
  Session m_session;
  bool m_started = false;
  std::atomic<bool> m_quiet{false};
};

}  // namespace qx::gui
