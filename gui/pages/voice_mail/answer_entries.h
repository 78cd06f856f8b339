#pragma once
// The ten entry rows that the answer table pages and the internal answering schedule pages
// share: one row per entry with its type, start and end day, start and end time, date and
// mailbox, on the same control ids, and the type rule that enables the row's other nine
// controls by the entry's type.
#include <QLineEdit>
#include <array>
#include <optional>
#include <vector>

#include "gui/pages/voice_mail/voice_mail_page.h"

namespace qx::gui {

// The controls of one row, in the order of the type rule.
enum AnswerEntryControl : int {
  ENTRY_TYPE = 0,
  ENTRY_START_DAY,
  ENTRY_END_DAY,
  ENTRY_START_HOUR,
  ENTRY_START_MINUTE,
  ENTRY_END_HOUR,
  ENTRY_END_MINUTE,
  ENTRY_MONTH,
  ENTRY_DAY,
  ENTRY_MAILBOX,
  ENTRY_CONTROLS,
};

enum AnswerEntryType : int {
  ENTRY_UNDEFINED = 0,
  ENTRY_DAY_OF_WEEK = 1,
  ENTRY_DAY_RANGE = 2,
  ENTRY_SPECIFIC_DATE = 3,
};

inline constexpr int kAnswerEntries = 10;

// The control id of `control` in entry row `entry` (0..9).
int answerEntryId(int entry, int control);
// The field of g_vm_answer_schedule that `control` of entry `entry` shows.
std::size_t answerEntryField(int entry, int control);

// The marks of the fields an entry's type does not use.
inline constexpr int kAnswerDayMark = 65535;
inline constexpr int kAnswerTimeMark = 255;
int answerEntryMark(int control);

// The rows of the ten entries over `column` of g_vm_answer_schedule, raising the column's flag.
// An answer table chooses every value from a list (a mark shows as its first item, and a day,
// time or date is written only under a type of the list) and keeps its mailboxes itself; a
// schedule takes the times and the date as typed numbers and its mailboxes as typed text.
enum class EntryForm : std::uint8_t { AnswerTable, Schedule };
std::vector<FieldRow> answerEntryRows(std::size_t column, EntryForm form);

struct EntryTypeRule {
  // Whether a row of `type` uses `control` (ENTRY_START_DAY .. ENTRY_MAILBOX); nothing for a
  // type outside 0..3, which leaves the controls as they are.
  static std::optional<bool> uses(int type, int control);
};

// The page of a family over the entry rows: the rule runs on every load (while the page is
// editable) and when the user chooses a type.
class AnswerEntriesPage : public VoiceMailPage {
  Q_OBJECT
 public:
  using VoiceMailPage::VoiceMailPage;

 protected:
  // The rows. grid (labelled from firstEntry): combo boxes for every choice, and number edits for
  // the times and the date where `numberEdits` (the schedule pages keep them as typed).
  // An edit wide enough for `digits` digits, its text centred.
  QLineEdit* makeCentredEdit(QWidget* parent, int id, int digits);
  QWidget* makeEntryGrid(QWidget* parent, int firstEntry, bool numberEdits);
  void applyTypeRule(int entry);
  void afterLoad() override;
  void afterGate() override;
  void onUserEdit(int id) override;
};

}  // namespace qx::gui
