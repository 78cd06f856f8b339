/*
 * Shows the card's locations in a table and lets the user save, load or reformat. Opening the
 * dialog reads the directory into m_directory; each button then checks that the system is in
 * reach, asks its questions and hands a card function to converse. That function may write
 * m_directory from another thread, so showDirectory runs only after converse has returned. A
 * Cancel in the middle breaks the link's wait off, and converse closes the dialog once the work is
 * back.
 */
#include "gui/dialogs/comm/flash_save_load_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "core/database/settings_state.h"
#include "core/session/end_rule.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/dialogs/online/database_name_dialog.h"
#include "gui/dialogs/online/password_dialog.h"
#include "gui/framework/responsive_run.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;
namespace {

constexpr int IDC_LOCATION = 1069;
constexpr int IDC_STATUS = 1084;
constexpr int IDC_REFORMAT = 1078;
constexpr int IDC_SAVE = 1211;
constexpr int IDC_LOAD = 1142;

// Messages of a conversation running off the window's thread are shown on it. What a
// conversation the dialog's Cancel broke off finds wanting is the break's doing, not the
// system's, and is not told.
class DialogCardUi final : public CardUi {
 public:
  explicit DialogCardUi(const CardLink& link) : m_link(link) {}
  void message(const std::string& text) override {
    if (m_link.brokenOff()) return;
    // The lambda borrows text, so this relies on runOnUiThread having run it before returning.
    runOnUiThread([&] { AfxMessageBox(QString::fromStdString(text)); });
  }

 private:
  const CardLink& m_link;
};

// A session whose system has gone can reach no card: the operation says why and does nothing.
bool systemOutOfReachTold() {
  const char* why = SystemOutOfReach();
  if (why != nullptr) AfxMessageBox(QString::fromLatin1(why));
  // True tells the caller to stop; the reason has been shown by then.
  return why != nullptr;
}

QLineEdit* readOnlyEdit(QWidget* owner, int id) {
  QLineEdit* e = makeEdit(owner, id);
  e->setReadOnly(true);
  return e;
}

}  // namespace

// The numbers come in two runs: rows 0 to 7 are 1058 to 1065, and row 8 starts again at 1091.
int FlashSaveLoadDialog::nameId(int row) { return row < 8 ? 1058 + row : 1091 + row - 8; }
// Three runs, because 1069 is the Location field and 1078 the Reformat button: rows 0 to 2 are
// 1066 to 1068, rows 3 to 7 are 1079 to 1083, and row 8 starts at 1107.
int FlashSaveLoadDialog::typeId(int row) {
  return row < 3 ? 1066 + row : row < 8 ? 1079 + row - 3 : 1107 + row - 8;
}
// Rows 0 to 7 are 1070 to 1077, and row 8 starts at 1099.
int FlashSaveLoadDialog::timeId(int row) { return row < 8 ? 1070 + row : 1099 + row - 8; }

FlashSaveLoadDialog::FlashSaveLoadDialog(CardLink& link, QWidget* parent)
    : Dialog(IDD, parent), m_link(link) {
  setWindowTitle(QStringLiteral("Flash Save Load"));
}

void FlashSaveLoadDialog::CreateControls() {
  auto* box = new QGroupBox(QStringLiteral("Save/Load System Data (9906/9907)"), this);
  auto* grid = new QGridLayout(box);
  const char* headings[] = {"Data Location", "Saved Data Name", "Database Type",
                            "System Time/Date"};
  for (int c = 0; c < 4; ++c)
    grid->addWidget(new QLabel(QString::fromLatin1(headings[c]), box), 0, c);
  for (int r = 0; r < CARD_LOCATION_COUNT; ++r) {
    // Grid row 0 holds the headings, so location r sits in grid row r + 1. Its label has two
    // digits, as in "07".
    grid->addWidget(new QLabel(QStringLiteral("%1").arg(r, 2, 10, QChar('0')), box), r + 1, 0);
    grid->addWidget(readOnlyEdit(box, nameId(r)), r + 1, 1);
    grid->addWidget(readOnlyEdit(box, typeId(r)), r + 1, 2);
    grid->addWidget(readOnlyEdit(box, timeId(r)), r + 1, 3);
  }

  auto* reformat = makeButton(this, IDC_REFORMAT, QStringLiteral("Reformat Flash"));
  auto* save = makeButton(this, IDC_SAVE, QStringLiteral("&Save"));
  QLineEdit* location = makeEdit(this, IDC_LOCATION);
  auto* load = makeButton(this, IDC_LOAD, QStringLiteral("&Load"));
  auto* actions = new QHBoxLayout;
  actions->addWidget(reformat);
  actions->addWidget(save);
  actions->addWidget(new QLabel(QStringLiteral("Location"), this));
  actions->addWidget(location);
  actions->addWidget(load);
  actions->addWidget(new QLabel(QStringLiteral("Card Status"), this));
  actions->addWidget(readOnlyEdit(this, IDC_STATUS));

  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(actions);
  layout->addLayout(buttons.row);

  // textEdited fires for the user's typing only, not when setText fills the field.
  connect(location, &QLineEdit::textEdited, this, &FlashSaveLoadDialog::OnChangeLocation);
  connect(save, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnSave);
  connect(load, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnLoad);
  connect(reformat, &QPushButton::clicked, this, &FlashSaveLoadDialog::OnReformat);
}

void FlashSaveLoadDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, IDC_LOCATION, m_location);
  // The location later indexes the directory's arrays, hence the upper bound of one below the
  // count. OnSave and OnLoad go no further when this check fails.
  DDV_MinMaxInt(dx, m_location, 0, CARD_LOCATION_COUNT - 1);
}

void FlashSaveLoadDialog::closeEvent(QCloseEvent* event) {
  if (m_conversing) {
    event->ignore();  // the conversation ends first, as after a Cancel
    OnCancel();
    return;
  }
  Dialog::closeEvent(event);
}

// With no conversation running this is an ordinary Cancel. During one the dialog must stay,
// because the work still uses m_link and m_directory; the press is only noted, and the link is
// told to stop waiting.
void FlashSaveLoadDialog::OnCancel() {
  if (!m_conversing) {
    Dialog::OnCancel();
    return;
  }
  m_cancelTaken = true;
  m_link.breakOff();
}

bool FlashSaveLoadDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  g_card_load_sent = 0;
  converse([this](CardUi& ui) { ReadCardDirectory(m_link, ui, m_directory); });
  // Set after the first read, not before, because converse looks at it to choose the window it
  // holds back.
  m_opened = true;
  showDirectory();
  return true;
}

void FlashSaveLoadDialog::converse(const std::function<void(CardUi&)>& work) {
  // Each control's earlier state is remembered, since some may be disabled already for a card that
  // cannot be used. Simply enabling them all afterwards would undo that.
  std::vector<std::pair<QWidget*, bool>> held;
  for (int id : {IDC_REFORMAT, IDC_SAVE, IDC_LOAD, IDC_LOCATION, IDOK}) {
    if (QWidget* w = GetDlgItem(id)) {
      held.emplace_back(w, w->isEnabled());
      w->setEnabled(false);
    }
  }
  DialogCardUi ui(m_link);
  // Both flags are set before the work starts, since a Cancel can be handled while
  // runWhileResponsive is waiting.
  m_conversing = true;
  m_cancelTaken = false;
  // The directory's read as the dialog opens comes before the dialog shows: the window that
  // opened it takes no command meanwhile, as during an exchange of its own. Later the dialog is
  // up, and modal.
  runWhileResponsive(m_opened ? nullptr : parentWidget(), [&] { work(ui); });
  // Cleared before the dialog may end, so that a later close takes the ordinary way again. The
  // link is told of the end whether the work finished or was broken off.
  m_conversing = false;
  m_link.conversationEnded();
  for (const auto& [w, enabled] : held) w->setEnabled(enabled);
  if (m_cancelTaken) EndDialog(IDCANCEL);
}

// Call this on the window's thread with no conversation running. It has the last word on the four
// card controls, over the states converse put back; OK and Cancel are left alone.
void FlashSaveLoadDialog::showDirectory() {
  for (int r = 0; r < CARD_LOCATION_COUNT; ++r) {
    const auto i = static_cast<std::size_t>(r);
    control<QLineEdit>(nameId(r))->setText(QString::fromLatin1(m_directory.name[i].c_str()));
    control<QLineEdit>(typeId(r))->setText(QString::fromLatin1(m_directory.type[i].c_str()));
    control<QLineEdit>(timeId(r))->setText(QString::fromLatin1(m_directory.time[i].c_str()));
  }
  control<QLineEdit>(IDC_STATUS)->setText(QString::fromLatin1(m_directory.card_status.c_str()));
  for (int id : {IDC_REFORMAT, IDC_SAVE, IDC_LOAD, IDC_LOCATION})
    GetDlgItem(id)->setEnabled(m_directory.controls_enabled);
}

// Text that is no number, such as an emptied field, keeps the last good value. The range is not
// checked here but in DoDataExchange.
void FlashSaveLoadDialog::OnChangeLocation() {
  int value = 0;
  if (parseInteger(control<QLineEdit>(IDC_LOCATION)->text(), value)) m_location = value;
}

// The output is written only on success. The typed text is compared with g_card_utility_password
// here, so a wrong one never reaches the system.
bool FlashSaveLoadDialog::checkPassword(std::string& password) {
  const std::optional<std::string> typed = runCardPasswordPrompt();
  if (!typed) return false;
  // The line may have gone while the prompt was up.
  if (systemOutOfReachTold()) return false;
  if (*typed != g_card_utility_password) {
    AfxMessageBox(QString::fromLatin1(kCardWrongPassword));
    return false;
  }
  password = *typed;
  return true;
}

void FlashSaveLoadDialog::OnSave() {
  if (systemOutOfReachTold()) return;
  if (!UpdateData(true)) return;  // the Location field's check has said why
  // Taken once it has passed its check, so the save uses that value whatever happens during the
  // prompts.
  const int location = m_location;
  SaveLoadDatabaseName name_prompt(this);
  if (name_prompt.DoModal() != IDOK) return;
  if (systemOutOfReachTold()) return;
  const std::string name = name_prompt.m_database_name.toLatin1().toStdString();
  // The whole name is checked before it is cut to CARD_NAME_MAX, so a refused character beyond the
  // limit counts too.
  if (!isCardNameAcceptable(name)) {
    AfxMessageBox(QString::fromLatin1(kCardNameRefused));
    return;
  }
  std::string password;
  if (!checkPassword(password)) return;
  // The lambda borrows the local variables, which works because converse returns only when the
  // work is done.
  converse([&](CardUi& ui) {
    RunCardSave(m_link, ui, location, name.substr(0, CARD_NAME_MAX), password, m_directory);
  });
  showDirectory();
}

void FlashSaveLoadDialog::OnLoad() {
  if (systemOutOfReachTold()) return;
  if (!UpdateData(true)) return;
  const int location = m_location;
  std::string password;
  if (!checkPassword(password)) return;
  // No showDirectory follows, since a load leaves m_directory unchanged.
  converse([&](CardUi& ui) { RunCardLoad(m_link, ui, location, password); });
}

void FlashSaveLoadDialog::OnReformat() {
  if (systemOutOfReachTold()) return;
  // Every saved database goes: the installer confirms before the password is asked.
  if (AfxMessageBox(QString::fromLatin1(kCardReformatConfirm), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (systemOutOfReachTold()) return;
  std::string password;
  if (!checkPassword(password)) return;
  converse([&](CardUi& ui) { RunCardReformat(m_link, ui, password, m_directory); });
  // Blanks the table after a success; after a failure the rows are shown as they were.
  showDirectory();
}

}  // namespace qx::gui
