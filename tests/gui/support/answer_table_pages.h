#pragma once
// The answer table pages' tests: the place of table n, its cells in g_database, its mailbox
// flag, a page shown on a fresh database, and typing into a mailbox as a user leaving it does.
#include <QString>
#include <QTest>
#include <string>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "gui/pages/voice_mail/answer_table_pages.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test::answer {

using qx::core::vmAnswerColumn;
using namespace qx::gui;

inline PagePlace tablePlace(int n) {
  return {GROUP_VOICE_MAIL, VM_ANSWER, "VoiceMailAnsSched" + std::to_string(n) + "PPage"};
}

inline auto& cells() { return g_database.g_vm_answer_schedule; }
inline int& value(std::size_t field, int column) {
  return cells().value[field][static_cast<std::size_t>(column)];
}
inline std::string& text(std::size_t field, int column) {
  return cells().text[field][static_cast<std::size_t>(column)];
}
inline int flagOf(int column) {
  return g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8007, column);
}

// Entry e (0..9) of column `column` as a Day of Week entry on Tuesday, 9:15 to 12:45.
inline void putDayOfWeek(qx::core::SystemDatabase& db, int column, std::size_t e) {
  auto& t = db.g_vm_answer_schedule;
  const auto c = static_cast<std::size_t>(column);
  t.value[qx::core::kVmAnswerTypeField[e]][c] = ENTRY_DAY_OF_WEEK;
  t.value[qx::core::kVmAnswerStartDayField[e]][c] = 2;
  t.value[qx::core::kVmAnswerEndDayField[e]][c] = kAnswerDayMark;
  t.value[qx::core::kVmAnswerStartHourField[e]][c] = 9;
  t.value[qx::core::kVmAnswerStartMinuteField[e]][c] = 15;
  t.value[qx::core::kVmAnswerEndHourField[e]][c] = 12;
  t.value[qx::core::kVmAnswerEndMinuteField[e]][c] = 45;
  t.value[qx::core::kVmAnswerFirstDateField[e]][c] = kAnswerTimeMark;
  t.value[qx::core::kVmAnswerSecondDateField[e]][c] = kAnswerTimeMark;
  t.text[qx::core::kVmAnswerMailboxField[e]][c] = "346";  // routing mailbox 2
}

// File New, the built-in voice mail, entries 1 to 4 of table n of type Day of Week, the page
// shown; in an active window the focus checks run.
inline AnswerTablePage* showTable(PageSessionFixture& s, int n, int model = MODEL_QX2000,
                                  bool active = true) {
  if (!s.fileNew(model)) return nullptr;
  g_vm_type = VM_TYPE_BUILT_IN;
  for (std::size_t e = 0; e < 4; ++e)
    value(qx::core::kVmAnswerTypeField[e], vmAnswerColumn(n, 0)) = ENTRY_DAY_OF_WEEK;
  auto* page = s.show<AnswerTablePage>(tablePlace(n));
  if (!active) return page;
  s.dlg().show();
  if (!QTest::qWaitForWindowActive(&s.dlg())) return nullptr;
  return page;
}

inline int entryMailbox(int e) { return answerEntryId(e, ENTRY_MAILBOX); }
inline std::string& storedEntry(int n, int e) {
  return text(qx::core::kVmAnswerMailboxField[e], vmAnswerColumn(n, 0));
}

inline void typeAndLeave(PageSessionFixture& s, int id, const QString& typed) {
  s.type(id, typed);
  QTest::keyClick(s.control(id), Qt::Key_Tab);
}

}  // namespace qx::test::answer
