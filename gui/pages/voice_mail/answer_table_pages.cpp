#include "gui/pages/voice_mail/answer_table_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/voice_mail/vm_field_checks.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

using namespace qx::core;

constexpr unsigned kMailboxScope = DEST_SCOPE_WITH_MAILBOXES;
constexpr const char* kNextTables[] = {"None", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kOwnNextTable = "The Next Schedule value cannot be the current schedule!";

// The field of mailbox m (0 Default, 1 Override, 2 + e entry e + 1).
std::size_t mailboxField(int m) {
  if (m == 0) return VM_ANSWER_DEFAULT_MAILBOX;
  if (m == 1) return VM_ANSWER_OVERRIDE_MAILBOX;
  return kVmAnswerMailboxField[static_cast<std::size_t>(m - 2)];
}

std::string labelOf(const FormView& view) {
  return AnswerTablePage::mailboxLabel(view.cell.element).toStdString();
}

// A mailbox left: a text that is no number becomes UND; a number that names no mailbox is taken
// back to what the field stores, an entry's becomes UND instead.
std::optional<FormFix> mailboxLeft(const FieldForm& form, const FormView& view,
                                   const QString& typed) {
  const std::string entered = typed.toStdString();
  FormFix fix;
  if (entered != kDestinationUnd && !VmFieldChecks::isPlainNumber(entered)) {
    fix.shown = undText();
    fix.message = vmMailboxBadForm(labelOf(view));
    return fix;
  }
  if (entered == kDestinationUnd || destinationLookup(view).find(entered, form.scope))
    return std::nullopt;
  const bool toUnd = view.cell.element >= 2;
  fix.shown = toUnd ? undText() : VoiceMailPage::codeShown(form, view);
  fix.message = vmMailboxNoMatch(labelOf(view), !toUnd);
  return fix;
}

// A store meeting a number that names no mailbox shows the stored one again, an entry's too.
constexpr FieldForm kMailboxForm =
    destinationForm(kMailboxScope)
        .shownBy(VoiceMailPage::codeShown)
        .checkedBy(VoiceMailPage::codeChecked)
        .enteredBy(VoiceMailPage::codeEntered)
        .checkedWhenLeftBy(mailboxLeft)
        .saying(
            QX_FORM_TEXT(vmMailboxBadForm(AnswerTablePage::mailboxLabel(c.element).toStdString())),
            QX_FORM_TEXT(
                vmMailboxNoMatch(AnswerTablePage::mailboxLabel(c.element).toStdString(), true)));

std::vector<FieldRow> rowsOf(int table) {
  const auto column = static_cast<std::size_t>(vmAnswerColumn(table, 0));
  const FlagCell flag = QX_FLAG_CELL(
      f.g_mailbox_modified.mailbox[MAILBOX_ROW_8007][static_cast<std::size_t>(c.param)]);
  std::vector<FieldRow> rows{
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
  for (FieldRow& row : answerEntryRows(column, EntryForm::AnswerTable)) rows.push_back(row);
  // Last, the mailboxes in the order their checks speak: Override, Default, entries 1 to 10.
  const auto mailboxes = [&](int first, int count) {
    return editField(AnswerTablePage::mailboxId(first),
                     QX_TEXT_CELL(db.g_vm_answer_schedule.text[mailboxField(c.element)]
                                                              [static_cast<std::size_t>(c.param)]))
        .repeat(count, 1, first)
        .withParam(static_cast<int>(column))
        .shownAs(kMailboxForm)
        .raises(flag);
  };
  rows.push_back(mailboxes(1, 1));
  rows.push_back(mailboxes(0, 1));
  rows.push_back(
      mailboxes(2, kAnswerEntries).ids([](int e) { return AnswerTablePage::mailboxId(e + 2); }));
  return rows;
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
  const auto mailboxEdit = [&](int id) { return makeCentredEdit(options, id, 5); };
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

void AnswerTablePage::onUserEdit(int id) {
  AnswerEntriesPage::onUserEdit(id);
  if (id != IDC_NEXT_TABLE) return;
  auto* combo = control<QComboBox>(IDC_NEXT_TABLE);
  if (combo == nullptr || combo->currentIndex() != m_table) return;
  AfxMessageBox(QString::fromLatin1(kOwnNextTable));
  combo->setCurrentIndex(0);
  setFieldValue(IDC_NEXT_TABLE, 0);
}

QString AnswerTablePage::mailboxLabel(int m) {
  if (m == 0) return QStringLiteral("Default Mailbox");
  if (m == 1) return QStringLiteral("Override Mailbox");
  return QStringLiteral("Entry %1 Mailbox").arg(m - 1);
}

// Before anything is written: the entries the installer changed.
bool AnswerTablePage::checkPage() {
  for (int e = 0; e < kAnswerEntries; ++e) {
    bool edited = false;
    for (int c = ENTRY_TYPE; c < ENTRY_MAILBOX; ++c)
      edited = edited || fieldEdited(answerEntryId(e, c));
    m_entryEdited[static_cast<std::size_t>(e)] = edited;
  }
  return AnswerEntriesPage::checkPage();
}

// Under the database lock, after the rows: the marks of the fields each entry's type does not
// use, in the entries the installer changed (one nobody touched keeps what the tables hold).
void AnswerTablePage::storeExtra() {
  auto& table = g_vm_answer_schedule;
  bool changed = false;
  const auto put = [&](auto& cell, const auto& value) {
    if (cell == value) return;
    cell = value;
    changed = true;
  };
  for (int e = 0; e < kAnswerEntries; ++e) {
    if (!m_entryEdited[static_cast<std::size_t>(e)]) continue;
    const int type = fieldValue(answerEntryId(e, ENTRY_TYPE));
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      const std::optional<bool> used = EntryTypeRule::uses(type, c);
      if (!used) break;
      const int value = *used ? fieldValue(answerEntryId(e, c)) : answerEntryMark(c);
      put(table.value[answerEntryField(e, c)][column()], value);
    }
  }
  // What was stored is to be sent, whoever cleared the flag since the first keystroke.
  if (changed) g_mailbox_modified.mailbox[MAILBOX_ROW_8007][column()] = 1;
}

std::vector<PagePlacement> answerTablePlacements() {
  return {place<VoiceMailAnsSched1PPage>(), place<VoiceMailAnsSched2PPage>(),
          place<VoiceMailAnsSched3PPage>(), place<VoiceMailAnsSched4PPage>(),
          place<VoiceMailAnsSched5PPage>(), place<VoiceMailAnsSched6PPage>(),
          place<VoiceMailAnsSched7PPage>(), place<VoiceMailAnsSched8PPage>()};
}

}  // namespace qx::gui
