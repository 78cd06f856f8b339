#include "gui/pages/voice_mail/dial_action_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/datafile/layout_voice_mail.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

using namespace qx::datafile;

constexpr int kKeys = kDialActionKeys;
constexpr int kNumberMaxChars = 6;

// Rows in key index order: keys 1 to 9, 0, *, #, T/O.
constexpr const char* kKeyLabels[kKeys] = {"1", "2", "3", "4", "5", "6",  "7",
                                           "8", "9", "0", "*", "#", "T/O"};
constexpr int kIds[kKeys][4] = {
    {1097, 1060, 1125, 1061}, {1101, 1072, 1126, 1084}, {1105, 1073, 1127, 1085},
    {1109, 1074, 1128, 1086}, {1119, 1075, 1129, 1087}, {1134, 1076, 1135, 1088},
    {1149, 1077, 1150, 1089}, {1165, 1078, 1167, 1090}, {1180, 1079, 1182, 1091},
    {1195, 1080, 1197, 1092}, {1166, 1081, 1168, 1093}, {1181, 1082, 1183, 1094},
    {1196, 1083, 1198, 1095},
};
constexpr const char* kActions[] = {"UND (Undefined)",
                                    "STRF (Screened Transfer)",
                                    "UTRF (Unscreened Transfer)",
                                    "REC1 (Record Message with Greeting)",
                                    "REC2 (Record Message with Prompt)",
                                    "LOGON (Log On to Voice Mail)",
                                    "HNGUP (Hang Up)",
                                    "GOTO (Go to Mailbox)"};
constexpr const char* kInvalidNumber =
    "There were invalid characters entered for this Number.  Valid characters are 0-9, #, *, X, "
    "N, I, and P.  All other characters have been removed.";

// c.param is the table (1..16), c.element the key index.
constexpr std::size_t rowOf(const Cell& c) {
  return static_cast<std::size_t>(dialActionRow(dialActionSlot(c.param), c.element));
}
constexpr std::size_t columnOf(const Cell& c) {
  return static_cast<std::size_t>(dialActionColumn(c.param));
}

int leftCombo(int i) { return kIds[i][0]; }
int leftNumber(int i) { return kIds[i][1]; }
int rightCombo(int i) { return kIds[i][2]; }
int rightNumber(int i) { return kIds[i][3]; }

std::vector<FieldRow> rowsOf(int page) {
  std::vector<FieldRow> rows;
  for (int side = 0; side < 2; ++side) {
    const int table = 2 * page - 1 + side;
    rows.push_back(comboField(0, QX_INT_CELL(db.g_vm_dial_action.action[rowOf(c)][columnOf(c)]))
                       .repeat(kKeys)
                       .ids(side == 0 ? &leftCombo : &rightCombo)
                       .withParam(table)
                       .items(kActions)
                       .raises(QX_FLAG_CELL(f.g_mailbox_modified.dial_action[(c.param - 1) / 2])));
    rows.push_back(editField(0, QX_TEXT_CELL(db.g_vm_dial_action.number[rowOf(c)][columnOf(c)]))
                       .repeat(kKeys)
                       .ids(side == 0 ? &leftNumber : &rightNumber)
                       .withParam(table)
                       .maxLength(kNumberMaxChars)
                       .raises(QX_FLAG_CELL(f.g_mailbox_modified.dial_action[(c.param - 1) / 2])));
  }
  return rows;
}

bool isNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '#' || c == '*' || c == 'X' || c == 'N' || c == 'I' ||
         c == 'P';
}

}  // namespace

std::string filterDialActionNumber(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (isNumberCharacter(c)) kept.push_back(c);
  return kept;
}

int DialActionTablesPage::comboId(int side, int key) { return kIds[key][side == 0 ? 0 : 2]; }
int DialActionTablesPage::numberId(int side, int key) { return kIds[key][side == 0 ? 1 : 3]; }

DialActionTablesPage::DialActionTablesPage(int page, int dialogId)
    : FieldPage(dialogId, QStringLiteral("DA Tables %1-%2").arg(2 * page - 1).arg(2 * page),
                rowsOf(page), PageItem::None,
                QX_FLAG_CELL(f.g_program_received[qx::core::RECEIVED_8001 + 7])),
      m_page(page) {}

void DialActionTablesPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* frame = new QGroupBox(QStringLiteral("Dial Action Tables (8008)"), window);
  auto* tables = new QHBoxLayout(frame);
  for (int side = 0; side < 2; ++side) {
    auto* box = new QGroupBox(QStringLiteral("Table %1").arg(2 * m_page - 1 + side), frame);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Key"), box), 0, 0, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Routing Option"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number"), box), 0, 2);
    for (int key = 0; key < kKeys; ++key) {
      auto* keyLabel = new QLabel(QString::fromLatin1(kKeyLabels[key]), box);
      grid->addWidget(keyLabel, key + 1, 0, Qt::AlignRight);
      // "Table 3, Key 5, Number": the keys repeat in the page's two tables.
      const QString row =
          box->title() + QStringLiteral(", Key ") + QString::fromLatin1(kKeyLabels[key]);
      auto* option = makeControl<QComboBox>(box, comboId(side, key));
      nameGridCell(option, gridCellName(row, QStringLiteral("Routing Option")), keyLabel);
      grid->addWidget(option, key + 1, 1);
      auto* number = makeControl<QLineEdit>(box, numberId(side, key));
      fitEditToText(number, letterSample(kNumberMaxChars));
      nameGridCell(number, gridCellName(row, QStringLiteral("Number")));
      grid->addWidget(number, key + 1, 2);
    }
    tables->addWidget(box);
  }
  outer->addWidget(frame);
  outer->addStretch();
}

bool DialActionTablesPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  for (int side = 0; side < 2; ++side)
    for (int key = 0; key < kKeys; ++key)
      if (auto* edit = control<QLineEdit>(numberId(side, key)))
        installFocusCheck(edit, [this, side, key] { return checkNumber(side, key); });
  return true;
}

// Combos with the built-in voice mail, and online once 8008 is in; a number only beside an
// option other than "UND".
void DialActionTablesPage::enableNumbers() {
  bool on = false;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    on = g_database.g_vm_type == VM_TYPE_BUILT_IN;
  }
  if (data().online() && g_program_received.get(qx::core::RECEIVED_8001 + 7) == 0) on = false;
  for (int side = 0; side < 2; ++side)
    for (int key = 0; key < kKeys; ++key) {
      auto* combo = control<QComboBox>(comboId(side, key));
      if (combo == nullptr) continue;
      combo->setEnabled(on);
      if (auto* edit = control<QLineEdit>(numberId(side, key)))
        edit->setEnabled(on && combo->currentIndex() != DIAL_ACTION_UND);
    }
}

void DialActionTablesPage::afterLoad() { enableNumbers(); }

void DialActionTablesPage::onUserEdit(int id) {
  for (int side = 0; side < 2; ++side)
    for (int key = 0; key < kKeys; ++key) {
      if (comboId(side, key) != id) continue;
      auto* combo = control<QComboBox>(id);
      if (combo != nullptr && combo->currentIndex() == DIAL_ACTION_UND) {
        const int number = numberId(side, key);
        if (!fieldText(number).isEmpty()) {
          setFieldText(number, QString());
          markEdited(number);
        }
        if (auto* edit = control<QLineEdit>(number)) edit->clear();
      }
      enableNumbers();
      return;
    }
}

bool DialActionTablesPage::checkNumber(int side, int key) {
  auto* edit = control<QLineEdit>(numberId(side, key));
  // A held number only passed through stays as the tables hold it.
  if (edit == nullptr || edit->text().isEmpty() || !typedInto(numberId(side, key))) return true;
  const QString typed = edit->text();
  const QString kept = QString::fromLatin1(filterDialActionNumber(typed.toLatin1().toStdString()));
  if (kept.size() == typed.size()) return true;
  AfxMessageBox(QString::fromLatin1(kInvalidNumber));
  edit->setText(kept);
  setFieldText(numberId(side, key), kept);
  return false;
}

std::vector<PagePlacement> dialActionPlacements() {
  return {place<VoiceMailDialActionTablesPPage1>(), place<VoiceMailDialActionTablesPPage2>(),
          place<VoiceMailDialActionTablesPPage3>(), place<VoiceMailDialActionTablesPPage4>(),
          place<VoiceMailDialActionTablesPPage5>(), place<VoiceMailDialActionTablesPPage6>(),
          place<VoiceMailDialActionTablesPPage7>(), place<VoiceMailDialActionTablesPPage8>()};
}

}  // namespace qx::gui
