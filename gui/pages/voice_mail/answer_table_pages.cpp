#include "gui/pages/voice_mail/answer_table_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/database.h"
#include "core/app/destination_lookup.h"
#include "core/app/enums.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

using namespace qx::core;

constexpr unsigned kMailboxScope = DEST_SCOPE_WITH_MAILBOXES;
constexpr const char* kNextTables[] = {"None", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kOwnNextTable = "The Next Schedule value cannot be the current schedule!";

std::vector<PageField> rowsOf(int table) {
  const auto column = static_cast<std::size_t>(vmAnswerColumn(table, 0));
  const FlagCell flag = QX_FLAG_CELL(
      f.g_mailbox_modified.mailbox[MAILBOX_ROW_8007][static_cast<std::size_t>(c.param)]);
  std::vector<PageField> rows{
      checkField(AnswerTablePage::IDC_SCHEDULE_OVERRIDE,
                 QX_INT_CELL(db.g_vm_answer_schedule.value[VM_ANSWER_SCHEDULE_OVERRIDE]
                                                          [static_cast<std::size_t>(c.param)]))
          .withParam(static_cast<int>(column))
          .raises(flag),
      comboField(AnswerTablePage::IDC_NEXT_TABLE,
                 QX_INT_CELL(db.g_vm_answer_schedule
                                 .value[VM_ANSWER_NEXT_TABLE][static_cast<std::size_t>(c.param)]))
          .items(kNextTables)
          .withParam(static_cast<int>(column))
          .raises(flag),
  };
  for (PageField& row : answerEntryRows(column, EntryForm::AnswerTable)) rows.push_back(row);
  return rows;
}

// The field of mailbox m (0 Default, 1 Override, 2 + e entry e + 1).
std::size_t mailboxField(int m) {
  if (m == 0) return VM_ANSWER_DEFAULT_MAILBOX;
  if (m == 1) return VM_ANSWER_OVERRIDE_MAILBOX;
  return kVmAnswerMailboxField[static_cast<std::size_t>(m - 2)];
}

}  // namespace

int AnswerTablePage::mailboxId(int m) {
  if (m == 0) return IDC_DEFAULT_MAILBOX;
  if (m == 1) return IDC_OVERRIDE_MAILBOX;
  return answerEntryId(m - 2, ENTRY_MAILBOX);
}

AnswerTablePage::AnswerTablePage(int table, int dialogId)
    : AnswerEntriesPage(dialogId, QStringLiteral("Table %1").arg(table), rowsOf(table),
                        {{RECEIVED_8001 + 6}, RECEIVE_STAGE_8007}, VmGate::BuiltIn),
      m_table(table) {}

std::size_t AnswerTablePage::column() const {
  return static_cast<std::size_t>(vmAnswerColumn(m_table, 0));
}

void AnswerTablePage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* frame = new QGroupBox(QStringLiteral("Answer Table (8007)"), window);
  auto* inner = new QVBoxLayout(frame);
  auto* options = new QGroupBox(QStringLiteral("Options"), frame);
  auto* row = new QHBoxLayout(options);
  const auto mailboxEdit = [&](int id) {
    auto* edit = makeControl<QLineEdit>(options, id);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(std::max(edit->minimumSizeHint().width(),
                                   edit->fontMetrics().horizontalAdvance(QStringLiteral("00000"))));
    return edit;
  };
  row->addWidget(new QLabel(QStringLiteral("Default Mailbox"), options));
  row->addWidget(mailboxEdit(IDC_DEFAULT_MAILBOX));
  row->addSpacing(12);
  row->addWidget(new QLabel(QStringLiteral("Override Mailbox"), options));
  row->addWidget(mailboxEdit(IDC_OVERRIDE_MAILBOX));
  row->addSpacing(12);
  row->addWidget(
      makeControl<QCheckBox>(options, IDC_SCHEDULE_OVERRIDE, QStringLiteral("Schedule Override")));
  row->addStretch();
  row->addWidget(new QLabel(QStringLiteral("Next Table"), options));
  row->addWidget(makeControl<QComboBox>(options, IDC_NEXT_TABLE));
  inner->addWidget(options);
  auto* entries = new QGroupBox(frame);
  auto* entriesLayout = new QVBoxLayout(entries);
  entriesLayout->addWidget(makeEntryGrid(entries, 1, false));
  inner->addWidget(entries);
  outer->addWidget(frame);
  outer->addStretch();
}

bool AnswerTablePage::OnInitDialog() {
  AnswerEntriesPage::OnInitDialog();
  for (int m = 0; m < kMailboxes; ++m)
    if (auto* edit = control<QLineEdit>(mailboxId(m)))
      connect(edit, &QLineEdit::textEdited, this, [this] {
        SetModified(true);
        g_mailbox_modified.mailbox[MAILBOX_ROW_8007][column()] = 1;
      });
  return true;
}

std::vector<int> AnswerTablePage::gateControls() const {
  std::vector<int> ids;
  for (int m = 0; m < kMailboxes; ++m) ids.push_back(mailboxId(m));
  return ids;
}

void AnswerTablePage::DoDataExchange(DataExchange& dx) {
  FieldPage::DoDataExchange(dx);
  for (int m = 0; m < kMailboxes; ++m)
    DDX_Text(dx, mailboxId(m), m_mailbox[static_cast<std::size_t>(m)]);
}

void AnswerTablePage::readPageControls() {
  FieldPage::readPageControls();
  if (hasWindow() && isModified()) captureExtra();
}

void AnswerTablePage::captureExtra() {
  for (int m = 0; m < kMailboxes; ++m)
    if (auto* e = control<QLineEdit>(mailboxId(m)))
      m_mailbox[static_cast<std::size_t>(m)] = e->text();
}

void AnswerTablePage::showMailboxes() {
  for (int m = 0; m < kMailboxes; ++m)
    if (auto* e = control<QLineEdit>(mailboxId(m)))
      e->setText(m_mailbox[static_cast<std::size_t>(m)]);
}

// Under the database lock, after the rows: the mailboxes as numbers, the marks as first items.
void AnswerTablePage::loadExtra(bool keepEdits) {
  const auto& table = g_database.g_vm_answer_schedule;
  for (int m = 0; m < kMailboxes; ++m) {
    const auto i = static_cast<std::size_t>(m);
    const QString shown = showCode(table.text[mailboxField(m)][column()], kMailboxScope);
    if (!keepEdits || m_mailbox[i] == m_loadedMailbox[i]) m_mailbox[i] = shown;
    m_loadedMailbox[i] = shown;
  }
  for (int e = 0; e < kAnswerEntries; ++e)
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      const int id = answerEntryId(e, c);
      if (fieldValue(id) == answerEntryMark(c)) setFieldValue(id, 0);
    }
}

void AnswerTablePage::onUserEdit(int id) {
  AnswerEntriesPage::onUserEdit(id);
  if (id != IDC_NEXT_TABLE) return;
  auto* combo = control<QComboBox>(IDC_NEXT_TABLE);
  if (combo == nullptr || combo->currentIndex() != m_table) return;
  AfxMessageBox(QString::fromLatin1(kOwnNextTable));
  combo->setCurrentIndex(0);
  setFieldValue(IDC_NEXT_TABLE, 0);
}

bool AnswerTablePage::checkPage() { return true; }

void AnswerTablePage::storeExtra() {}

}  // namespace qx::gui

using namespace qx::gui;
QX_REGISTER_PAGE(VoiceMailAnsSched1PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched2PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched3PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched4PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched5PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched6PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched7PPage);
QX_REGISTER_PAGE(VoiceMailAnsSched8PPage);
