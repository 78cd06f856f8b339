/*
 * Supplies the questions asked around going online, through an OnlinePrompts object that can be
 * exchanged. Callers take the current object from onlinePrompts(), which falls back to the
 * built-in dialogs while none is set. Those run modally: the two text questions share askText and
 * return their answer, while the system selection writes its result to globals.
 */
#include "gui/dialogs/comm/online_prompts.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/builtin_passwords.h"
#include "core/app/enums.h"
#include "core/app/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {
namespace {

// A one-field prompt with OK and Cancel.
std::optional<std::string> askText(QWidget* parent, const QString& caption, const QString& label,
                                   int edit_id, int max_chars, bool masked,
                                   const QString& check_text = {}) {
  // The dialog lives on the stack and owns its controls, so edit can still be read after exec()
  // and all of them go when the function returns.
  QDialog d(parent);
  d.setWindowTitle(caption);
  QLineEdit* edit = makeEdit(&d, edit_id, max_chars);
  if (masked) edit->setEchoMode(QLineEdit::Password);
  auto* form = new QFormLayout;
  form->addRow(label, edit);
  auto* layout = new QVBoxLayout(&d);
  layout->addLayout(form);
  // The check box appears only when the caller gives it a text, as the password prompt does.
  if (!check_text.isEmpty()) {
    auto* check = new QCheckBox(check_text, &d);
    check->setObjectName(resourceName(1035));
    layout->addWidget(check);
  }
  auto* ok = makeButton(&d, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(&d, 2, "Cancel");
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Cancel gives no value, while OK on an empty field gives an empty string; callers must tell the
  // two apart.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  // The text is returned as UTF-8, so it can have more bytes than the characters max_chars counts.
  return edit->text().toStdString();
}

class DefaultPrompts final : public OnlinePrompts {
 public:
  std::optional<std::string> password(QWidget* parent) override {
    return askText(parent, "Password", "Password", 4137, static_cast<int>(core::kPasswordMaxChars),
                   true, "Remember password");
  }
  std::optional<std::string> databaseName(QWidget* parent) override {
    return askText(parent, "Communications Setup", "Database Name", 1058, kDatabaseNameMaxChars,
                   false);
  }
  void selectSystemType(QWidget* parent) override {
    QDialog d(parent);
    d.setWindowTitle("System Selection");
    auto* qx1000 = new QPushButton("QX1000", &d);
    auto* qx2000 = new QPushButton("QX2000", &d);
    auto* cancel = makeButton(&d, 2, "Cancel");
    // Stays -1 until a model button is pressed. The handlers set it by reference before accepting,
    // which works because exec() returns before it goes out of scope.
    int chosen = -1;
    QObject::connect(qx1000, &QPushButton::clicked, &d, [&] {
      chosen = MODEL_QX1000;
      d.accept();
    });
    QObject::connect(qx2000, &QPushButton::clicked, &d, [&] {
      chosen = MODEL_QX2000;
      d.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    auto* layout = new QHBoxLayout(&d);
    layout->addWidget(qx1000);
    layout->addWidget(qx2000);
    layout->addWidget(cancel);
    // Both globals change together, and a Cancel leaves both as they were.
    if (d.exec() == QDialog::Accepted && chosen >= 0) {
      g_system_model = chosen;
      g_selected_model = chosen;
    }
  }
};

DefaultPrompts g_default_prompts;
// Null stands for the built-in prompts. The pointer is borrowed and never deleted here, so an
// object set through it must live until it is replaced.
OnlinePrompts* g_prompts = nullptr;

}  // namespace

OnlinePrompts& onlinePrompts() { return g_prompts != nullptr ? *g_prompts : g_default_prompts; }

// Returns the former pointer so that a caller can put it back later. That may be null, and passing
// null restores the built-in prompts.
OnlinePrompts* setOnlinePrompts(OnlinePrompts* prompts) {
  OnlinePrompts* previous = g_prompts;
  g_prompts = prompts;
  return previous;
}

}  // namespace qx::gui
