#include "gui/pages/system/system_passwords_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/system/level_passwords.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using qx::core::kLevelPasswordPlaceholders;

namespace {

constexpr int kPasswordMaxChars = static_cast<int>(qx::core::kLevelPasswordMaxDigits);
constexpr std::array<int, 3> kEditOfLevel = {1059, 1058, 1060};

// The system would not give its passwords: nothing here to edit.
bool placeholdersStored(const qx::core::SystemDatabase& db) {
  return db.g_level1_password == kLevelPasswordPlaceholders[0] &&
         db.g_level2_password == kLevelPasswordPlaceholders[1] &&
         db.g_level3_password == kLevelPasswordPlaceholders[2];
}

FieldRow passwordField(int level, TextCell cell) {
  return editField(kEditOfLevel[static_cast<std::size_t>(level - 1)], cell)
      .maxLength(kPasswordMaxChars)
      .raises(QX_FLAG_CELL(f.g_passwords_modified))
      .enabledWhen(QX_ENABLE_RULE(!placeholdersStored(db)));
}

std::vector<FieldRow> passwordFields() {
  return {passwordField(3, QX_TEXT_CELL(db.g_level3_password)),
          passwordField(2, QX_TEXT_CELL(db.g_level2_password)),
          passwordField(1, QX_TEXT_CELL(db.g_level1_password))};
}

}  // namespace

SystemPasswordsPPage::SystemPasswordsPPage()
    : FieldPage(682, QStringLiteral("Passwords"), passwordFields()) {}

int SystemPasswordsPPage::passwordEditId(int level) {
  return kEditOfLevel[static_cast<std::size_t>(level - 1)];
}

void SystemPasswordsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Password Options (9905)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* row = new QHBoxLayout(box);
  for (int level = 1; level <= 3; ++level) {
    auto* group = new QGroupBox(QStringLiteral("Level %1 Password").arg(level), box);
    auto* inner = new QVBoxLayout(group);
    auto* label = new QLabel(QString::fromLatin1(qx::core::kLevelPasswordNames[level - 1]), group);
    inner->addWidget(label);
    auto* edit = makeControl<QLineEdit>(group, passwordEditId(level));
    labelField(label, edit);
    edit->setEchoMode(QLineEdit::Password);
    inner->addWidget(edit);
    row->addWidget(group);
    // Only what was typed is judged: a stored password passed over stays as it is.
    installFocusCheck(edit, [this, level] {
      if (m_unchecked[static_cast<std::size_t>(level - 1)]) checkPassword(level);
      return true;
    });
  }
}

bool SystemPasswordsPPage::OnSetActive() {
  FieldPage::OnSetActive();
  m_unchecked.fill(false);
  if (QWidget* edit = GetDlgItem(passwordEditId(2))) edit->setFocus(Qt::OtherFocusReason);
  return true;
}

void SystemPasswordsPPage::onUserEdit(int id) {
  for (int level = 1; level <= 3; ++level)
    if (id == passwordEditId(level)) m_unchecked[static_cast<std::size_t>(level - 1)] = true;
}

void SystemPasswordsPPage::checkPassword(int level) {
  m_unchecked[static_cast<std::size_t>(level - 1)] = false;
  UpdateData(true);
  const int id = passwordEditId(level);
  const auto text = [this](int l) { return fieldText(passwordEditId(l)).toStdString(); };
  const int other1 = level == 1 ? 2 : 1;
  const int other2 = level == 3 ? 2 : 3;
  const auto verdict = qx::core::checkLevelPassword(text(level), text(other1), text(other2));
  if (verdict == qx::core::LevelPasswordVerdict::Accepted) return;
  AfxMessageBox(QString::fromStdString(qx::core::levelPasswordMessage(verdict, level)));
  setFieldText(
      id, QString::fromStdString(qx::core::levelPasswordDefault(g_level_password_defaults, level)));
  UpdateData(false);
  focusField(id);
}

bool SystemPasswordsPPage::checkPage() {
  // A password still in its edit when the page is committed is checked like one left.
  for (int level = 1; level <= 3; ++level)
    if (m_unchecked[static_cast<std::size_t>(level - 1)]) checkPassword(level);
  return true;
}

}  // namespace qx::gui
