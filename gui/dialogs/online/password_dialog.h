#pragma once
// "Password": the logon password of Online and Remote, and the password of the PC card
// commands. The dialog checks only the length; what the password is for is the caller's.
#include <QString>
#include <optional>
#include <string>

#include "gui/framework/dialog.h"

namespace qx::core {
class SecretStore;
}
namespace qx::session {
struct PasswordPrompt;
}

namespace qx::gui {

class PasswordDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 480;
  // The text is taken as typed, up to this length; the requests carry its first 8 characters.
  static constexpr int kMaxChars = 10;

  explicit PasswordDialog(QWidget* parent = nullptr);

  // Set by the caller before the run, read back after IDOK.
  QString m_password;
  int m_remember_password = 0;

  // The password as the single-byte text that goes into a frame.
  std::string password() const;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

// The logon prompt of Online and Remote, as the connect commands ask for it: the members come
// from `prompt` (the remembered password when the box was ticked last time) and go back to it
// after OK. A ticked box with no secret store running is told and cleared. False after Cancel.
bool runLogonPasswordPrompt(qx::session::PasswordPrompt& prompt, qx::core::SecretStore& store);

// The prompt of the PC card commands: always empty, its box not used and no global touched.
// The typed text, or nothing after Cancel.
std::optional<std::string> runCardPasswordPrompt();

}  // namespace qx::gui
