#include "gui/dialogs/online/password_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/database/remembered_password.h"
#include "core/session/session_hooks.h"
#include "gui/dialogs/common/dialog_buttons.h"

namespace qx::gui {

namespace {
constexpr int IDC_PASSWORD = 4137;
constexpr int IDC_REMEMBER = 1035;
}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Password"));
}

std::string PasswordDialog::password() const { return m_password.toLatin1().toStdString(); }

void PasswordDialog::CreateControls() {
  auto* edit = makeControl<QLineEdit>(this, IDC_PASSWORD);
  edit->setEchoMode(QLineEdit::Password);
  // A remembered password longer than the limit is shown whole so that OK can refuse it;
  // what the installer deletes from it cannot be typed back beyond the limit.
  connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    edit->setMaxLength(std::max(kMaxChars, static_cast<int>(text.size())));
  });
  auto* label = new QLabel(QStringLiteral("Password"), this);
  auto* remember = makeControl<QCheckBox>(this, IDC_REMEMBER, QStringLiteral("Remember password"));
  const OkCancelRow buttons = makeOkCancelRow(*this);

  auto* grid = new QGridLayout;
  grid->addWidget(label, 0, 0);
  grid->addWidget(edit, 0, 1);
  grid->addWidget(remember, 1, 0, 1, 2, Qt::AlignHCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons.row);

  // The check box comes last, after Cancel, although it stands above the buttons.
  setTabOrder(edit, buttons.ok);
  setTabOrder(buttons.ok, buttons.cancel);
  setTabOrder(buttons.cancel, remember);
  edit->setFocus();
}

void PasswordDialog::DoDataExchange(DataExchange& dx) {
  Dialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_PASSWORD, m_password);
  DDV_MaxChars(dx, m_password, kMaxChars);
  DDX_Check(dx, IDC_REMEMBER, m_remember_password);
}

bool runLogonPasswordPrompt(qx::session::PasswordPrompt& prompt, qx::core::SecretStore& store) {
  PasswordDialog dialog;
  dialog.m_password = QString::fromLatin1(prompt.password);
  dialog.m_remember_password = prompt.remember != 0 ? 1 : 0;
  if (dialog.DoModal() != IDOK) return false;
  prompt.password = dialog.password();
  prompt.remember = dialog.m_remember_password;
  if (prompt.remember != 0 && !qx::core::secretStoreAnswers(store)) {
    AfxMessageBox(QString::fromLatin1(qx::core::cannotRememberPasswordMessage()),
                  MB_ICONEXCLAMATION);
    prompt.remember = 0;
  }
  return true;
}

std::optional<std::string> runCardPasswordPrompt() {
  PasswordDialog prompt;
  if (prompt.DoModal() != IDOK) return std::nullopt;
  return prompt.password();
}

}  // namespace qx::gui
