#pragma once
// What the connect and close commands need from the window and from the parts of the program
// around the link. The main dialog implements it with its dialogs and panes; tests script it.
// Every call comes from the dialog's thread.
#include <optional>
#include <string>

namespace qx::session {

// The password prompt's two members: filled before the prompt opens, read after OK.
struct PasswordPrompt {
  std::string password;
  int remember = 0;
};

class SessionHooks {
 public:
  virtual ~SessionHooks() = default;

  // The password prompt; false on Cancel.
  virtual bool askPassword(PasswordPrompt& prompt) = 0;
  // The connection notes; called only while their "do not show" flag is 0 (the note sets it).
  virtual void showOnlineNote() {}
  virtual void showRemoteNote() {}
  // The dial dialog: the number to dial, or nothing on Cancel.
  virtual std::optional<std::string> dialRemoteSystem() { return std::nullopt; }

  // Message boxes: OK only, and Yes/No (true for Yes).
  virtual void showMessage(const std::string& text) = 0;
  virtual bool askYesNo(const std::string& text) = 0;

  // The window.
  virtual void setTitle(const std::string& /*title*/) {}
  virtual void setStatusPane(int /*pane*/, const std::string& /*text*/) {}
  virtual void applyMenuState(bool /*online*/) {}
  virtual void setIdentity(const std::string& /*model*/, const std::string& /*version*/) {}

  // The rest of the program.
  virtual void clearReceivedFlags() {}
  // After a logon: the system programs' download, the communication thread, the System group.
  virtual void startSession() {}
  // Close: the communication thread stopped (its wait broken) and joined. The port is released
  // only after this has returned.
  virtual void stopCommunicationThread() {}
  // Close: the window, the workspace and the change and receive bookkeeping back to their
  // program-start state.
  virtual void returnToStartState() {}
};

}  // namespace qx::session
