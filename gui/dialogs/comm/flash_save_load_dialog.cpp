#include "gui/dialogs/comm/flash_save_load_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/settings_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_message.h"
#include "gui/dialogs/comm/online_prompts.h"
#include "gui/dialogs/comm/responsive_run.h"

namespace qx::gui {
namespace {

// Messages of a conversation running off the window's thread are shown on it.
class DialogCardUi final : public CardUi {
 public:
  explicit DialogCardUi(QWidget* owner) : m_owner(owner) {}
  void message(const std::string& text) override {
    runOnUiThread([&] { commMessageBox(m_owner, QString::fromStdString(text)); });
  }

 private:
  QWidget* m_owner;
};

QLineEdit* readOnlyEdit(QWidget* owner, int id) {
  QLineEdit* e = makeEdit(owner, id);
  e->setReadOnly(true);
  return e;
}

}  // namespace

int FlashSaveLoadDialog::nameId(int row) { return row < 8 ? 1058 + row : 1091 + row - 8; }
int FlashSaveLoadDialog::typeId(int row) {
  return row < 3 ? 1066 + row : row < 8 ? 1079 + row - 3 : 1107 + row - 8;
}
int FlashSaveLoadDialog::timeId(int row) { return row < 8 ? 1070 + row : 1099 + row - 8; }

FlashSaveLoadDialog::FlashSaveLoadDialog(CardLink& link, QWidget* parent)
    : QDialog(parent), m_link(link) {
  setWindowTitle("Flash Save Load");
  auto* box = new QGroupBox("Save/Load System Data (9906/9907)", this);
  auto* grid = new QGridLayout(box);
  const char* headings[] = {"Data Location", "Saved Data Name", "Database Type",
                            "System Time/Date"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(headings[c], box), 0, c);
  for (int r = 0; r < CARD_LOCATION_COUNT; ++r) {
    const auto i = static_cast<std::size_t>(r);
    grid->addWidget(new QLabel(QString("%1").arg(r, 2, 10, QChar('0')), box), r + 1, 0);
    m_name[i] = readOnlyEdit(box, nameId(r));
    m_type[i] = readOnlyEdit(box, typeId(r));
    m_time[i] = readOnlyEdit(box, timeId(r));
    grid->addWidget(m_name[i], r + 1, 1);
    grid->addWidget(m_type[i], r + 1, 2);
    grid->addWidget(m_time[i], r + 1, 3);
  }

  m_reformat = makeButton(this, 1078, "Reformat Flash");
  m_save = makeButton(this, 1211, "&Save");
  m_location_edit = makeEdit(this, 1069);
  m_location_edit->setText("0");
  m_load = makeButton(this, 1142, "&Load");
  m_status = readOnlyEdit(this, 1084);
  auto* actions = new QHBoxLayout;
  actions->addWidget(m_reformat);
  actions->addWidget(m_save);
  actions->addWidget(new QLabel("Location", this));
  actions->addWidget(m_location_edit);
  actions->addWidget(m_load);
  actions->addWidget(new QLabel("Card Status", this));
  actions->addWidget(m_status);

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(actions);
  layout->addLayout(buttons);

  connect(m_location_edit, &QLineEdit::textEdited, this, &FlashSaveLoadDialog::OnChangeLocation);
  connect(m_save, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnSave);
  connect(m_load, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnLoad);
  connect(m_reformat, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnReformat);
  connect(ok, &QPushButton::clicked, this, &FlashSaveLoadDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FlashSaveLoadDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_initialised) return;
  m_initialised = true;
  OnInitDialog();
}

void FlashSaveLoadDialog::closeEvent(QCloseEvent* event) {
  if (m_busy) {
    event->ignore();  // the card is being written: the conversation must end first
    return;
  }
  QDialog::closeEvent(event);
}

void FlashSaveLoadDialog::OnInitDialog() {
  g_card_load_sent = 0;
  converse([this](CardUi& ui) { ReadCardDirectory(m_link, ui, m_directory); });
  showDirectory();
}

void FlashSaveLoadDialog::converse(const std::function<void(CardUi&)>& work) {
  DialogCardUi ui(this);
  m_busy = true;
  runWhileResponsive(this, [&] { work(ui); });
  m_busy = false;
}

void FlashSaveLoadDialog::showDirectory() {
  for (int r = 0; r < CARD_LOCATION_COUNT; ++r) {
    const auto i = static_cast<std::size_t>(r);
    m_name[i]->setText(QString::fromLatin1(m_directory.name[i].c_str()));
    m_type[i]->setText(QString::fromLatin1(m_directory.type[i].c_str()));
    m_time[i]->setText(QString::fromLatin1(m_directory.time[i].c_str()));
  }
  m_status->setText(QString::fromLatin1(m_directory.card_status.c_str()));
  for (QWidget* w : {static_cast<QWidget*>(m_reformat), static_cast<QWidget*>(m_save),
                     static_cast<QWidget*>(m_load), static_cast<QWidget*>(m_location_edit)})
    w->setEnabled(m_directory.controls_enabled);
}

std::optional<int> FlashSaveLoadDialog::takeLocation() {
  bool ok = false;
  const int value = m_location_edit->text().trimmed().toInt(&ok, 10);
  if (!ok) {
    commMessageBox(this, "Please enter an integer.");
  } else if (value < 0 || value >= CARD_LOCATION_COUNT) {
    commMessageBox(this, "Please enter an integer between 0 and 15.");
  } else {
    m_location = value;
    return value;
  }
  m_location_edit->setFocus();
  return std::nullopt;
}

void FlashSaveLoadDialog::OnChangeLocation() {
  bool ok = false;
  const int value = m_location_edit->text().trimmed().toInt(&ok, 10);
  if (ok) m_location = value;
}

bool FlashSaveLoadDialog::checkPassword(std::string& password) {
  const std::optional<std::string> typed = onlinePrompts().password(this);
  if (!typed) return false;
  if (*typed != g_card_utility_password) {
    commMessageBox(this, kCardWrongPassword);
    return false;
  }
  password = *typed;
  return true;
}

void FlashSaveLoadDialog::OnSave() {
  const std::optional<int> location = takeLocation();
  if (!location) return;
  const std::optional<std::string> name = onlinePrompts().databaseName(this);
  if (!name) return;
  if (!isCardNameAcceptable(*name)) {
    commMessageBox(this, kCardNameRefused);
    return;
  }
  std::string password;
  if (!checkPassword(password)) return;
  converse([&](CardUi& ui) {
    RunCardSave(m_link, ui, *location, name->substr(0, CARD_NAME_MAX), password, m_directory);
  });
  showDirectory();
}

void FlashSaveLoadDialog::OnLoad() {
  const std::optional<int> location = takeLocation();
  if (!location) return;
  std::string password;
  if (!checkPassword(password)) return;
  converse([&](CardUi& ui) { RunCardLoad(m_link, ui, *location, password); });
}

void FlashSaveLoadDialog::OnReformat() {
  // Every saved database goes: the installer confirms before the password is asked.
  if (commMessageBox(this, kCardReformatConfirm, MessageButtons::YesNo) != MessageAnswer::Yes)
    return;
  std::string password;
  if (!checkPassword(password)) return;
  converse([&](CardUi& ui) { RunCardReformat(m_link, ui, password, m_directory); });
  showDirectory();
}

void FlashSaveLoadDialog::accept() {
  if (m_location_edit->isEnabled() && !takeLocation()) return;
  QDialog::accept();
}

}  // namespace qx::gui
