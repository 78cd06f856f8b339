#include "gui/pages/system/account_codes_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>
#include <string>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/system/account_codes.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Entry 40 of g_page_modified: the page's edits, and the request to send 1201.
constexpr int kAccountCodesEntry = 40;

constexpr int kCodeIds[kAccountCodesShown] = {
    1265, 1266, 1268, 1269, 1271, 1272, 1273, 1274, 1275, 1276,  //
    1277, 1278, 1279, 1280, 1270, 1281, 1282, 1283, 1284, 1286,  //
    1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1285,  //
    1296, 1297, 1298, 1299, 1301, 1302, 1303, 1304, 1305, 1306,  //
    1300, 1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315};

int codeIdAt(int index) { return kCodeIds[index]; }

// The block at c.group (the first entry shown, from 0) in the working copy.
std::vector<FieldRow> accountFields() {
  return {
      editField(0,
                QX_TEXT_CELL(
                    db.g_verified_account_code_copy[static_cast<std::size_t>(c.group + c.element)]))
          .repeat(kAccountCodesShown)
          .ids(codeIdAt)
          .maxLength(kAccountCodeMaxChars)
          .raisesPageModified(kAccountCodesEntry)
          .enabledWhen(QX_ENABLE_RULE(!qx::session::g_session_control.online() ||
                                      g_program_received[RECEIVED_1201] == 1))};
}

}  // namespace

int SystemVerifiableAccountCodes::codeEditId(int position) { return kCodeIds[position - 1]; }

SystemVerifiableAccountCodes::SystemVerifiableAccountCodes()
    : FieldPage(689, QStringLiteral("Account Codes"), accountFields()) {}

void SystemVerifiableAccountCodes::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Verified Account Codes (1201)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* inside = new QVBoxLayout(box);
  auto* goTo = makeControl<QPushButton>(box, kGotoButton, QStringLiteral("&Goto Entry"));
  connect(goTo, &QPushButton::clicked, this, &SystemVerifiableAccountCodes::OnGotoEntry);
  inside->addWidget(goTo, 0, Qt::AlignLeft);
  auto* grid = new QGridLayout;
  inside->addLayout(grid);
  grid->setColumnStretch(2 * 5, 1);
  const int numberWidth = window->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
  const int codeWidth = window->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 8;
  for (int position = 1; position <= kAccountCodesShown; ++position) {
    const int column = (position - 1) / 10;
    const int row = (position - 1) % 10;
    auto* number = makeControl<QLineEdit>(box, numberFieldId(position));
    number->setReadOnly(true);
    number->setFrame(false);
    number->setFocusPolicy(Qt::NoFocus);
    number->setAlignment(Qt::AlignRight);
    number->setFixedWidth(std::max(numberWidth, number->minimumSizeHint().width()));
    grid->addWidget(number, row, 2 * column);
    auto* code = makeControl<QLineEdit>(box, codeEditId(position));
    code->setFixedWidth(std::max(codeWidth, code->minimumSizeHint().width()));
    grid->addWidget(code, row, 2 * column + 1);
    // The code is named by the entry it shows, which Goto changes.
    const auto name = [code](const QString& entry) {
      code->setAccessibleName(QStringLiteral("Account Code ") + entry.trimmed());
    };
    name(QString::number(position));
    connect(number, &QLineEdit::textChanged, code, name);
    installFocusCheck(code, [this, position] { return checkCharacters(position); });
  }
  // The codes in position order, then the Goto button.
  for (int position = 2; position <= kAccountCodesShown; ++position)
    QWidget::setTabOrder(GetDlgItem(codeEditId(position - 1)), GetDlgItem(codeEditId(position)));
  QWidget::setTabOrder(GetDlgItem(codeEditId(kAccountCodesShown)), goTo);
}

void SystemVerifiableAccountCodes::copyTableToCopy() {
  std::lock_guard lock(databaseMutex());
  g_verified_account_code_copy = g_verified_account_code;
}

// Every activation shows the table from entry 1, unless the page still holds codes typed or
// kept and not yet stored: those stay, on the block they belong to.
bool SystemVerifiableAccountCodes::OnSetActive() {
  if (!holdsEdits() && !m_keptBlocks) {
    m_first = 1;
    copyTableToCopy();
  }
  FieldPage::OnSetActive();
  return true;
}

void SystemVerifiableAccountCodes::afterLoad() {
  for (int position = 1; position <= kAccountCodesShown; ++position)
    if (auto* number = control<QLineEdit>(numberFieldId(position)))
      number->setText(QString::number(m_first + position - 1));
  focusField(codeEditId(1));
}

// Only the digits and the star stay; the rest goes with a message and the focus comes back.
bool SystemVerifiableAccountCodes::checkCharacters(int position) {
  auto* edit = control<QLineEdit>(codeEditId(position));
  if (edit == nullptr) return true;
  std::string code = screenToTableText(edit->text()).value_or(edit->text().toStdString());
  if (!filterAccountCode(code)) return true;
  AfxMessageBox(QString::fromLatin1(kAccountCodeInvalidCharacters));
  edit->setText(tableTextToScreen(code));
  return false;
}

bool SystemVerifiableAccountCodes::blockDiffersFromTable() const {
  std::lock_guard lock(databaseMutex());
  for (int i = 0; i < kAccountCodesShown; ++i) {
    const auto entry = static_cast<std::size_t>(m_first - 1 + i);
    if (screenToTableText(fieldText(codeIdAt(i))) != g_verified_account_code[entry]) return true;
  }
  return false;
}

void SystemVerifiableAccountCodes::keepBlockInCopy() {
  std::lock_guard lock(databaseMutex());
  for (int i = 0; i < kAccountCodesShown; ++i) {
    const auto entry = static_cast<std::size_t>(m_first - 1 + i);
    g_verified_account_code_copy[entry] =
        screenToTableText(fieldText(codeIdAt(i))).value_or(g_verified_account_code_copy[entry]);
  }
  m_keptBlocks = true;
}

void SystemVerifiableAccountCodes::OnGotoEntry() {
  readPageControls();
  if (blockDiffersFromTable()) {
    const int answer = AfxMessageBox(QString::fromLatin1(kKeepAccountCodeChanges), MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) keepBlockInCopy();
  }
  const int model = g_system_model.load();
  const int last = accountBlockStart(accountCodeCount(model), model);
  const bool confirmed = model == MODEL_QX1000
                             ? runAccountCodeGotoQx1000(m_first, 1, last)
                             : runGotoEntry(GotoMode::AccountCode, m_first, 1, last);
  if (!confirmed) return;
  // The new block comes from the copy; what was typed in the old one and not kept goes.
  m_first = accountBlockStart(g_goto_entry, model);
  FieldPage::UndoChanges();
}

bool SystemVerifiableAccountCodes::StoreToDatabase() {
  // Without a window the page has shown nothing since its sheet was built: it writes nothing.
  if (!hasWindow()) return true;
  const bool edits = holdsEdits();
  if (!FieldPage::StoreToDatabase()) return false;
  if (!edits && !m_keptBlocks) return true;
  {
    std::lock_guard lock(databaseMutex());
    g_verified_account_code = g_verified_account_code_copy;
  }
  m_keptBlocks = false;
  g_page_modified.set(kAccountCodesEntry, 1);
  return true;
}

void SystemVerifiableAccountCodes::UndoChanges() {
  m_keptBlocks = false;
  copyTableToCopy();
  FieldPage::UndoChanges();
}

}  // namespace qx::gui
