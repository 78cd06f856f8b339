/*
 * Supplies what a page needs to edit answering entries as a grid: the field rows, the widgets and
 * the rule that says which fields an entry's type uses. answerEntryRows and makeEntryGrid both
 * take their control ids from kIds, which is what joins a table cell to its widget. An entry's
 * type list then governs its line, with applyTypeRule greying the unused controls after the gate
 * has run and after an edit of the type.
 */
#include "gui/pages/voice_mail/answer_entries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <span>
#include <string>

#include "core/database/database.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {
namespace {

// Per entry: Type, Start Day, End Day, start hour, start minute, end hour, end minute, month,
// day, Mailbox.
constexpr int kIds[kAnswerEntries][ENTRY_CONTROLS] = {
    {1096, 1098, 1099, 1061, 1062, 1069, 1070, 1067, 1068, 1066},
    {1100, 1102, 1103, 1072, 1073, 1080, 1081, 1078, 1079, 1077},
    {1104, 1106, 1107, 1083, 1084, 1091, 1092, 1089, 1090, 1088},
    {1108, 1110, 1112, 1094, 1095, 1097, 1101, 1116, 1117, 1115},
    {1118, 1123, 1127, 1124, 1125, 1134, 1135, 1131, 1132, 1130},
    {1133, 1138, 1142, 1139, 1140, 1149, 1150, 1146, 1147, 1145},
    {1148, 1153, 1157, 1154, 1155, 1164, 1165, 1161, 1162, 1160},
    {1163, 1168, 1172, 1169, 1170, 1179, 1180, 1176, 1177, 1175},
    {1178, 1183, 1187, 1184, 1185, 1194, 1195, 1191, 1192, 1190},
    {1193, 1198, 1202, 1199, 1200, 1208, 1209, 1206, 1207, 1205},
};

// The used fields by type: Start Day, End Day, the four times, month and day, Mailbox.
constexpr bool kUses[4][ENTRY_CONTROLS] = {
    {false, false, false, false, false, false, false, false, false, false},
    {false, true, false, true, true, true, true, false, false, true},
    {false, true, true, true, true, true, true, false, false, true},
    {false, false, false, true, true, true, true, true, true, true},
};

using namespace qx::core;

// Turns a column of kIds into a function of the entry alone, the form that ids() takes.
// idOf<ENTRY_TYPE>(3) is 1108; the ids have no fixed step between entries.
template <int Control>
int idOf(int entry) {
  return kIds[entry][Control];
}

constexpr const char* kAnswerTypes[] = {"Undefined", "Day of Week", "Day Range", "Specific Date"};
// Must keep the order of kAnswerTypes: the index of either list picks the row of kUses.
constexpr const char* kScheduleTypes[] = {"UND", "Day of Wk", "Day Rng", "Spec Date"};
constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "0" to "23", "00" to "59", "1" to "31".
template <int Count, int First, int Width>
std::span<const char* const> numberItems() {
  static const auto texts = [] {
    std::array<std::string, Count> t;
    for (int i = 0; i < Count; ++i) {
      std::string n = std::to_string(First + i);
      // Pads with zeros up to Width: in the minute list 5 becomes "05", and with Width 1 nothing
      // is added. The comparison comes first because 1 minus 2, for "10", would turn into a huge
      // count.
      t[static_cast<std::size_t>(i)] =
          std::string(Width > static_cast<int>(n.size()) ? Width - static_cast<int>(n.size()) : 0,
                      '0') +
          n;
    }
    return t;
  }();
  static const auto pointers = [] {
    std::array<const char*, Count> p;
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = texts[i].c_str();
    return p;
  }();
  return pointers;
}

// An answer table's day, time and date fields: a mark shows as its list's first item, and a
// field is written only under a type of the list (one outside keeps what the tables hold).
template <int Control>
int markShownFirst(const FieldForm&, const FormView& view) {
  // Display only: the mark itself stays in the table. Another value is used as the list index as
  // it stands, so a stored start day of 3 shows "Wed".
  const int stored = view.storedValue();
  return stored == answerEntryMark(Control) ? 0 : stored;
}
template <int Control>
void writtenUnderListedType(const FieldForm&, SystemDatabase& db, const FormView& view,
                            const FormEntry& entry) {
  const int type = view.page.fieldValue(answerEntryId(view.cell.element, ENTRY_TYPE));
  // This tests whether the optional holds a value, not the bool inside it. A field that the type
  // does not use is therefore still written: with type 1 the End Day goes to the table although
  // its control is greyed. Only a type outside the list stops the write.
  if (!EntryTypeRule::uses(type, Control)) return;
  view.row.intCell(db, view.cell) = entry.value;
}
template <int Control>
constexpr FieldForm kTableField =
    FieldForm{}.choiceBy(markShownFirst<Control>).writtenBy(writtenUnderListedType<Control>);

// c.element is the entry and selects its field; c.param is the column handed in through withParam.
#define QX_ENTRY_INT(fields) \
  QX_INT_CELL(db.g_vm_answer_schedule.value[fields[c.element]][static_cast<std::size_t>(c.param)])
#define QX_ENTRY_TEXT(fields) \
  QX_TEXT_CELL(db.g_vm_answer_schedule.text[fields[c.element]][static_cast<std::size_t>(c.param)])

}  // namespace

int answerEntryId(int entry, int control) { return kIds[entry][control]; }

std::size_t answerEntryField(int entry, int control) {
  // By control, in the order of AnswerEntryControl.
  static constexpr std::span<const std::size_t> kFields[ENTRY_CONTROLS] = {
      kVmAnswerTypeField,      kVmAnswerStartDayField,    kVmAnswerEndDayField,
      kVmAnswerStartHourField, kVmAnswerStartMinuteField, kVmAnswerEndHourField,
      kVmAnswerEndMinuteField, kVmAnswerFirstDateField,   kVmAnswerSecondDateField,
      kVmAnswerMailboxField,
  };
  const bool known = control >= ENTRY_TYPE && control < ENTRY_CONTROLS;
  return kFields[known ? control : ENTRY_MAILBOX][static_cast<std::size_t>(entry)];
}

int answerEntryMark(int control) {
  // Only the two weekday fields use the day mark; ENTRY_DAY, the day of the month, goes with the
  // times.
  return control == ENTRY_START_DAY || control == ENTRY_END_DAY ? kAnswerDayMark : kAnswerTimeMark;
}

std::vector<FieldRow> answerEntryRows(std::size_t column, EntryForm form) {
  const bool table = form == EntryForm::AnswerTable;
  // One flag for the whole column: it does not depend on the entry, so an edit in any entry marks
  // the same program row.
  const FlagCell flag = QX_FLAG_CELL(
      f.g_mailbox_modified.mailbox[MAILBOX_ROW_8007][static_cast<std::size_t>(c.param)]);
  // Makes one row stand for the same control in each entry; the id 0 given to the fields below is
  // a placeholder that ids() replaces.
  const auto entries = [&](FieldRow row, ControlIdOf ids) {
    return row.repeat(kAnswerEntries).ids(ids).withParam(static_cast<int>(column)).raises(flag);
  };
  // A day, time or date field: a list on an answer table (with its marks), and on a schedule a
  // list for the days and a typed number for the rest.
  const auto dated = [&](FieldRow row, ControlIdOf ids, const FieldForm& tableField) {
    return entries(table ? row.shownAs(tableField) : row, ids);
  };
  const auto timed = [&](IntCell cell, ControlIdOf ids, std::span<const char* const> items,
                         const FieldForm& tableField) {
    // A schedule ignores the items; its grid must then be made with numberEdits set, so that the
    // widgets fit the number fields.
    return dated(table ? comboField(0, cell).items(items) : numberField(0, cell), ids, tableField);
  };
  std::vector<FieldRow> rows{
      entries(comboField(0, QX_ENTRY_INT(kVmAnswerTypeField))
                  .items(table ? std::span<const char* const>(kAnswerTypes)
                               : std::span<const char* const>(kScheduleTypes)),
              &idOf<ENTRY_TYPE>),
      dated(comboField(0, QX_ENTRY_INT(kVmAnswerStartDayField)).items(kDays),
            &idOf<ENTRY_START_DAY>, kTableField<ENTRY_START_DAY>),
      dated(comboField(0, QX_ENTRY_INT(kVmAnswerEndDayField)).items(kDays), &idOf<ENTRY_END_DAY>,
            kTableField<ENTRY_END_DAY>),
      timed(QX_ENTRY_INT(kVmAnswerStartHourField), &idOf<ENTRY_START_HOUR>, numberItems<24, 0, 1>(),
            kTableField<ENTRY_START_HOUR>),
      timed(QX_ENTRY_INT(kVmAnswerStartMinuteField), &idOf<ENTRY_START_MINUTE>,
            numberItems<60, 0, 2>(), kTableField<ENTRY_START_MINUTE>),
      timed(QX_ENTRY_INT(kVmAnswerEndHourField), &idOf<ENTRY_END_HOUR>, numberItems<24, 0, 1>(),
            kTableField<ENTRY_END_HOUR>),
      timed(QX_ENTRY_INT(kVmAnswerEndMinuteField), &idOf<ENTRY_END_MINUTE>, numberItems<60, 0, 2>(),
            kTableField<ENTRY_END_MINUTE>),
      timed(QX_ENTRY_INT(kVmAnswerFirstDateField), &idOf<ENTRY_MONTH>, kMonths,
            kTableField<ENTRY_MONTH>),
      timed(QX_ENTRY_INT(kVmAnswerSecondDateField), &idOf<ENTRY_DAY>, numberItems<31, 1, 1>(),
            kTableField<ENTRY_DAY>),
  };
  // An answer table gets no mailbox row from here, although makeEntryGrid makes the mailbox
  // control for either form.
  if (!table)
    rows.push_back(
        entries(editField(0, QX_ENTRY_TEXT(kVmAnswerMailboxField)), &idOf<ENTRY_MAILBOX>));
  return rows;
}

#undef QX_ENTRY_INT
#undef QX_ENTRY_TEXT

// Three answers: used, not used, or no value when the type is not listed or the control is
// ENTRY_TYPE or out of range. A list with no selection has index -1 and so gives no value. uses(2,
// ENTRY_END_DAY) is true, uses(1, ENTRY_END_DAY) is false.
std::optional<bool> EntryTypeRule::uses(int type, int control) {
  if (type < ENTRY_UNDEFINED || type > ENTRY_SPECIFIC_DATE || control <= ENTRY_TYPE ||
      control >= ENTRY_CONTROLS)
    return std::nullopt;
  return kUses[type][control];
}

QLineEdit* AnswerEntriesPage::makeCentredEdit(QWidget* parent, int id, int digits) {
  auto* edit = makeControl<QLineEdit>(parent, id);
  edit->setAlignment(Qt::AlignCenter);
  fitEditToText(edit, digitSample(digits));
  return edit;
}

// firstEntry changes the numbers and names shown, not the ids: with 11, the first line reads 11
// but still has the ids of entry 0.
QWidget* AnswerEntriesPage::makeEntryGrid(QWidget* parent, int firstEntry, bool numberEdits) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(4);
  const auto heading = [&](const char* text, int column, int span = 1) {
    grid->addWidget(new QLabel(QString::fromLatin1(text), box), 0, column, 1, span,
                    Qt::AlignCenter);
  };
  heading("Entry", 0);
  heading("Type", 1);
  heading("Start Day", 2);
  heading("End Day", 3);
  heading("Start Time", 4, 3);
  heading("End Time", 7, 3);
  heading("Date", 10, 3);
  heading("Mailbox", 13);
  const auto numberEdit = [&](int id) { return makeCentredEdit(box, id, 4); };
  const auto choice = [&](int id) -> QWidget* {
    return numberEdits ? static_cast<QWidget*>(numberEdit(id))
                       : static_cast<QWidget*>(makeControl<QComboBox>(box, id));
  };
  // Each field is named by its entry and its column.
  constexpr const char* kColumns[ENTRY_CONTROLS] = {
      "Type",     "Start Day",  "End Day", "Start Hour", "Start Minute",
      "End Hour", "End Minute", "Month",   "Day",        "Mailbox"};
  // Columns 5, 8 and 11 are left out for the separators added at the end of each line, which is
  // why the time and date headings span three columns.
  constexpr int kGridColumns[ENTRY_CONTROLS] = {1, 2, 3, 4, 6, 7, 9, 10, 12, 13};
  for (int e = 0; e < kAnswerEntries; ++e) {
    const int row = e + 1;
    auto* number = new QLabel(QString::number(firstEntry + e), box);
    grid->addWidget(number, row, 0, Qt::AlignRight);
    for (int c = 0; c < ENTRY_CONTROLS; ++c) {
      const int id = kIds[e][c];
      QWidget* field = c <= ENTRY_END_DAY   ? makeControl<QComboBox>(box, id)
                       : c == ENTRY_MAILBOX ? makeCentredEdit(box, id, 5)
                                            : choice(id);
      grid->addWidget(field, row, kGridColumns[c]);
      nameGridCell(field,
                   gridCellName(QStringLiteral("Entry %1").arg(firstEntry + e),
                                QString::fromLatin1(kColumns[c])),
                   c == ENTRY_TYPE ? number : nullptr);
    }
    grid->addWidget(new QLabel(QStringLiteral(":"), box), row, 5);
    grid->addWidget(new QLabel(QStringLiteral(":"), box), row, 8);
    grid->addWidget(new QLabel(QStringLiteral("/"), box), row, 11);
  }
  grid->setColumnStretch(14, 1);
  return box;
}

void AnswerEntriesPage::applyTypeRule(int entry) {
  auto* type = control<QComboBox>(kIds[entry][ENTRY_TYPE]);
  if (type == nullptr) return;
  // Starts after the type, so the type's own list stays usable. For type 3 this greys both weekday
  // fields and enables the rest of the line.
  for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c) {
    const std::optional<bool> on = EntryTypeRule::uses(type->currentIndex(), c);
    if (!on) return;
    if (QWidget* w = GetDlgItem(kIds[entry][c])) w->setEnabled(*on);
  }
}

// The gate enables every row; an entry whose type is outside the list keeps what it showed.
void AnswerEntriesPage::afterLoad() {
  // -1 means that the type rule governs the control; 0 or 1 is the state to put back. The state
  // must be read before the base call, because the gate changes it.
  std::array<std::array<int, ENTRY_CONTROLS>, kAnswerEntries> kept{};
  for (int e = 0; e < kAnswerEntries; ++e) {
    auto* type = control<QComboBox>(kIds[e][ENTRY_TYPE]);
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c) {
      QWidget* w = GetDlgItem(kIds[e][c]);
      // As in the table writer, only the presence of a value counts here, whether the field is
      // used or not.
      kept[e][c] = type == nullptr || w == nullptr || EntryTypeRule::uses(type->currentIndex(), c)
                       ? -1
                       : (w->isEnabled() ? 1 : 0);
    }
  }
  VoiceMailPage::afterLoad();
  // On a page that cannot be edited, putting back an enabled state would open single controls.
  if (!editable()) return;
  for (int e = 0; e < kAnswerEntries; ++e)
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
      if (kept[e][c] >= 0)
        if (QWidget* w = GetDlgItem(kIds[e][c])) w->setEnabled(kept[e][c] == 1);
}

// Needed after each gate run, which enables whole lines and so undoes the greying by type.
void AnswerEntriesPage::afterGate() {
  for (int e = 0; e < kAnswerEntries; ++e) applyTypeRule(e);
}

void AnswerEntriesPage::onUserEdit(int id) {
  for (int e = 0; e < kAnswerEntries; ++e)
    if (id == kIds[e][ENTRY_TYPE]) applyTypeRule(e);
}

}  // namespace qx::gui
