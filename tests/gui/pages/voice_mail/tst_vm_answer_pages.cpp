// The answer table pages and the internal answering schedule pages: the entry type rule, Next
// Table, loading (held edits, marks, the voice-mail type), the schedule half of the table,
// leaving and committing, and end to end: a data file's and the simulated system's table 3
// shown on Table 3. The mailbox numbers typed and the stored codes shown are
// tst_vm_answer_mailboxes.cpp's.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/session/session_control.h"
#include "gui/pages/voice_mail/answer_table_pages.h"
#include "gui/pages/voice_mail/internal_schedule_pages.h"
#include "sim/sim_database.h"
#include "tests/gui/support/answer_table_pages.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::answer;
using qx::core::vmAnswerColumn;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using qx::test::extpages::SheetHost;

namespace {

// Expects the entry that putDayOfWeek stores, as an answer table page shows it. Day of Week has no
// use for End Day, so that field holds a mark: the list falls back to its first item, Sun, and is
// disabled. A failing QCOMPARE returns from this helper only, not from the calling test, so
// callers make it their last step.
void checkDayOfWeekShown(PageSessionFixture& s, int e) {
  const auto id = [e](int c) { return answerEntryId(e, c); };
  QCOMPARE(s.text(id(ENTRY_TYPE)), QString("Day of Week"));
  QCOMPARE(s.text(id(ENTRY_START_DAY)), QString("Tue"));
  QCOMPARE(s.text(id(ENTRY_END_DAY)), QString("Sun"));
  QCOMPARE(s.text(id(ENTRY_START_HOUR)) + ":" + s.text(id(ENTRY_START_MINUTE)), QString("9:15"));
  QCOMPARE(s.text(id(ENTRY_END_HOUR)) + ":" + s.text(id(ENTRY_END_MINUTE)), QString("12:45"));
  QCOMPARE(s.text(id(ENTRY_MAILBOX)), QString("2"));
  QVERIFY(!s.control(id(ENTRY_END_DAY))->isEnabled());
  QVERIFY(s.control(id(ENTRY_MAILBOX))->isEnabled());
}

// Every control of the page that holds data: the options, and the ten entries.
QList<int> dataControls() {
  // The four options come first, then ten controls for each of the ten entries: 4 + 10 * 10 = 104,
  // the count onlyTheBuiltInTypeOpensThePage checks.
  QList<int> ids{AnswerTablePage::IDC_DEFAULT_MAILBOX, AnswerTablePage::IDC_OVERRIDE_MAILBOX,
                 AnswerTablePage::IDC_SCHEDULE_OVERRIDE, AnswerTablePage::IDC_NEXT_TABLE};
  for (int e = 0; e < kAnswerEntries; ++e)
    for (int c = 0; c < ENTRY_CONTROLS; ++c) ids << answerEntryId(e, c);
  return ids;
}

// Stands in for the user's choice on a page that runs in a bare SheetHost. Qt emits activated only
// for a choice made by the user, not for setCurrentIndex, so the signal is emitted by hand after
// the index is set; without it the page's handling of a chosen type would not run.
void pickType(PropertyPage& page, int entry, int type) {
  auto* combo = page.control<QComboBox>(answerEntryId(entry, ENTRY_TYPE));
  QVERIFY(combo != nullptr);
  combo->setCurrentIndex(type);
  emit combo->activated(type);
}

}  // namespace

// The database tables, the modified flags and g_vm_type are globals that outlive a test, so a test
// prepares the ones it depends on. The voice-mail type has to be set before the page is shown,
// because loading the page decides by it whether the controls are enabled. A slot ending in _data
// supplies the rows for the slot of the same name.
class TestVmAnswerPages : public QObject {
  Q_OBJECT
 private slots:
  void theRuleTableSaysWhatEachTypeUses() {
    using R = EntryTypeRule;
    // One row per type in list order: Undefined, Day of Week, Day Range, Specific Date. The
    // columns are the controls from Start Day to Mailbox; Type itself is control 0 and is left
    // out, hence the c - 1 below. Day of Week and Day Range differ in the second column only, End
    // Day.
    const bool uses[4][9] = {
        {false, false, false, false, false, false, false, false, false},
        {true, false, true, true, true, true, false, false, true},
        {true, true, true, true, true, true, false, false, true},
        {false, false, true, true, true, true, true, true, true},
    };
    for (int t = 0; t < 4; ++t)
      for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
        QCOMPARE(R::uses(t, c), std::optional<bool>(uses[t][c - 1]));
    // A type on either side of the list gives no answer at all, which is different from false: the
    // page then leaves the fields as they are instead of disabling them.
    QCOMPARE(R::uses(-1, ENTRY_MAILBOX), std::nullopt);
    QCOMPARE(R::uses(4, ENTRY_START_DAY), std::nullopt);
  }

  // The user's type choice enables the entry's fields on both kinds of page; a type outside
  // the list leaves them.
  void aChosenTypeEnablesItsFields_data() {
    QTest::addColumn<bool>("schedule");
    QTest::newRow("answer table") << false;
    QTest::newRow("schedule") << true;
  }
  void aChosenTypeEnablesItsFields() {
    QFETCH(bool, schedule);
    qx::test::extpages::freshDatabase(MODEL_QX2000);
    g_vm_type = VM_TYPE_BUILT_IN;
    std::unique_ptr<AnswerEntriesPage> page;
    if (schedule)
      page = std::make_unique<VoiceMailAnsSched3aPPage>();
    else
      page = std::make_unique<VoiceMailAnsSched3PPage>();
    const int column = vmAnswerColumn(3, schedule ? 1 : 0);
    // Entry 5 gets a type outside the list before the page loads. The choices made below stay on
    // the page and do not reach the tables, so this -1 is still there for the reload at the end of
    // the test.
    value(qx::core::kVmAnswerTypeField[4], column) = -1;
    SheetHost host({page.get()});
    // The first entry and the one stored as -1 each run through all four types, so a choice has to
    // work from a known and from an unknown starting type.
    for (int e : {0, 4}) {
      for (int t = 0; t < 4; ++t) {
        pickType(*page, e, t);
        for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
          QCOMPARE(page->GetDlgItem(answerEntryId(e, c))->isEnabled(), *EntryTypeRule::uses(t, c));
        // Type stays enabled even for Undefined, otherwise the user could not choose another type
        // again.
        QVERIFY(page->GetDlgItem(answerEntryId(e, ENTRY_TYPE))->isEnabled());
      }
    }
    QCOMPARE(flagOf(column), 1);
    // Stored -1: the fields keep what they showed.
    g_mailbox_modified.mailbox[qx::core::MAILBOX_ROW_8007][static_cast<std::size_t>(column)] = 0;
    // The last type chosen was Specific Date, which uses Month. Disabling Month by hand gives a
    // pattern that belongs to none of the four types, so if the reload applied any type's rule the
    // comparison below would notice.
    page->GetDlgItem(answerEntryId(4, ENTRY_MONTH))->setEnabled(false);
    QList<bool> shown;
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
      shown << page->GetDlgItem(answerEntryId(4, c))->isEnabled();
    page->OnSetActive();
    QCOMPARE(page->control<QComboBox>(answerEntryId(4, ENTRY_TYPE))->currentIndex(), -1);
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
      QCOMPARE(page->GetDlgItem(answerEntryId(4, c))->isEnabled(), shown[c - 1]);
    // Pins the pattern itself: the two days are off from Specific Date, Month is off by hand, and
    // the rest are on. Without this the comparison above could pass on a trivial state.
    QCOMPARE(shown, (QList<bool>{false, false, true, true, true, true, false, true, true}));
  }

  void nextTableRefusesItsOwnNumber_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 8; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void nextTableRefusesItsOwnNumber() {
    QFETCH(int, n);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(tablePlace(n)) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Item 0 is None and item n is table n, so starting at n - 1 makes the next Down key land on
    // the page's own number. For table 1 the start is None itself.
    s.pick(AnswerTablePage::IDC_NEXT_TABLE, n - 1);
    QTest::keyClick(s.control(AnswerTablePage::IDC_NEXT_TABLE), Qt::Key_Down);  // refused
    QCOMPARE(ui.texts(), QStringList{"The Next Schedule value cannot be the current schedule!"});
    // A refusal falls back to None, not to the item chosen before it: on table 5 the list goes
    // from 4 to 5, the box appears, and None is shown.
    QCOMPARE(s.text(AnswerTablePage::IDC_NEXT_TABLE), QString("None"));
    QCOMPARE(flagOf(vmAnswerColumn(n, 0)), 1);
    // Another table, reached without passing the own number.
    const int other = n == 8 ? 7 : 8;
    // The End key jumps straight to item 8 without stepping over the page's own number. On table 8
    // that item is the refused one, so 7 is picked directly instead.
    if (n == 8)
      s.pick(AnswerTablePage::IDC_NEXT_TABLE, other);
    else
      QTest::keyClick(s.control(AnswerTablePage::IDC_NEXT_TABLE), Qt::Key_End);
    QCOMPARE(s.currentIndex(AnswerTablePage::IDC_NEXT_TABLE), other);
    // Still the one box from the refusal, so the accepted choice raised none.
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(value(qx::core::VM_ANSWER_NEXT_TABLE, vmAnswerColumn(n, 0)), other);
  }

  // Nothing is written to the tables here: the expected values are those fileNew puts in table 1.
  // Entry 1 is a Day Range, which has no use for Month, and entry 2 is Undefined, which leaves
  // only its Type enabled.
  void theFactoryTableOneShowsItsDayRange() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(tablePlace(1)) != nullptr);
    const auto id = [](int c) { return answerEntryId(0, c); };
    QCOMPARE(s.text(id(ENTRY_TYPE)), QString("Day Range"));
    QCOMPARE(s.text(id(ENTRY_START_DAY)) + "-" + s.text(id(ENTRY_END_DAY)), QString("Mon-Fri"));
    QCOMPARE(s.text(id(ENTRY_START_HOUR)) + ":" + s.text(id(ENTRY_START_MINUTE)), QString("8:30"));
    QCOMPARE(s.text(id(ENTRY_END_HOUR)) + ":" + s.text(id(ENTRY_END_MINUTE)), QString("17:00"));
    QCOMPARE(s.text(id(ENTRY_MAILBOX)), QString("0"));
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("0"));
    QCOMPARE(s.text(AnswerTablePage::IDC_OVERRIDE_MAILBOX), QString("UND"));
    QVERIFY(!s.control(id(ENTRY_MONTH))->isEnabled());
    QVERIFY(s.control(answerEntryId(1, ENTRY_TYPE))->isEnabled());
    QVERIFY(!s.control(answerEntryId(1, ENTRY_MAILBOX))->isEnabled());  // Undefined
  }

  void marksShowTheFirstItems() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(2, 0);
    // Fills entry 7 first, then turns it into a Specific Date. Its Month and Day keep the marks
    // from the Day of Week entry, so those two lists are tested with marks as well.
    putDayOfWeek(g_database, column, 6);
    value(qx::core::kVmAnswerTypeField[6], column) = ENTRY_SPECIFIC_DATE;
    value(qx::core::kVmAnswerStartDayField[6], column) = kAnswerDayMark;
    value(qx::core::kVmAnswerStartHourField[6], column) = kAnswerTimeMark;
    value(qx::core::kVmAnswerStartMinuteField[6], column) = kAnswerTimeMark;
    // The day fields and the other fields have different marks, 65535 and 255. A 255 in a day
    // field is neither a day nor the day mark, so the list shows no item (-1) instead of falling
    // back to Sun.
    value(qx::core::kVmAnswerEndDayField[3], column) = kAnswerTimeMark;  // not a day's mark
    QVERIFY(s.show(tablePlace(2)) != nullptr);
    const auto id = [](int c) { return answerEntryId(6, c); };
    QCOMPARE(s.text(id(ENTRY_START_DAY)), QString("Sun"));
    QCOMPARE(s.text(id(ENTRY_START_HOUR)), QString("0"));
    QCOMPARE(s.text(id(ENTRY_START_MINUTE)), QString("00"));
    QCOMPARE(s.text(id(ENTRY_MONTH)), QString("Jan"));
    QCOMPARE(s.text(id(ENTRY_DAY)), QString("1"));
    QCOMPARE(s.currentIndex(answerEntryId(3, ENTRY_END_DAY)), -1);
    // Filling the controls, even with items that differ from the stored marks, must not count as
    // an edit.
    QCOMPARE(flagOf(column), 0);
  }

  // A page holding edits keeps them while its flag is set, and reloads once it is cleared.
  void aSetFlagKeepsTheEdits() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    // A new entry is Undefined and its mailbox disabled; Day of Week enables the field so that it
    // can be typed into.
    value(qx::core::kVmAnswerTypeField[0], vmAnswerColumn(4, 0)) = ENTRY_DAY_OF_WEEK;
    auto* page = s.show<AnswerTablePage>(tablePlace(4));
    QVERIFY(page != nullptr);
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    s.type(answerEntryId(0, ENTRY_MAILBOX), "5");
    const int column = vmAnswerColumn(4, 0);
    // Changes a field behind the page that the user has not edited. The reload has to tell the two
    // kinds apart: edited fields keep the user's input, the others follow the tables.
    value(qx::core::VM_ANSWER_NEXT_TABLE, column) = 3;
    page->OnSetActive();
    QVERIFY(s.isChecked(AnswerTablePage::IDC_SCHEDULE_OVERRIDE));
    QCOMPARE(s.text(answerEntryId(0, ENTRY_MAILBOX)), QString("5"));
    QCOMPARE(s.text(AnswerTablePage::IDC_NEXT_TABLE), QString("3"));  // not edited: refreshed
    // Clearing the flag gives up the held edits. They were never stored, so the next load brings
    // back the unchecked override and UND from the tables.
    g_mailbox_modified.mailbox[qx::core::MAILBOX_ROW_8007][static_cast<std::size_t>(column)] = 0;
    page->OnSetActive();
    QVERIFY(!s.isChecked(AnswerTablePage::IDC_SCHEDULE_OVERRIDE));
    QCOMPARE(s.text(answerEntryId(0, ENTRY_MAILBOX)), QString("UND"));
  }

  void onlyTheBuiltInTypeOpensThePage_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("none") << int(VM_TYPE_NONE);
    QTest::newRow("external") << int(VM_TYPE_EXTERNAL);
    QTest::newRow("card") << int(VM_TYPE_CARD);
  }
  void onlyTheBuiltInTypeOpensThePage() {
    QFETCH(int, type);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = type;
    QVERIFY(s.show(tablePlace(5)) != nullptr);
    const QList<int> ids = dataControls();
    // Guards the loop below: with a shorter list it would pass while leaving controls unchecked.
    QCOMPARE(ids.size(), 104);
    for (int id : ids) QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    // The page is disabled but still loaded, so the stored entry stays readable.
    QCOMPARE(s.text(answerEntryId(0, ENTRY_TYPE)), QString("Undefined"));
  }

  void theSchedulePagesKeepTheirHalf() {
    const std::unique_ptr<InternalSchedulePage> six = std::make_unique<VoiceMailAnsSched6bPPage>();
    QCOMPARE(six->caption(), QString("Sch6a"));
    QCOMPARE(six->templateId(), 872);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(tablePlace(6)) != nullptr);  // the session's file is the table's too
    // Both columns belong to number 6: second argument 0 gives the answer table's half, 1 the
    // schedule's. The test checks that the page edits the second and leaves the first alone.
    const int table = vmAnswerColumn(6, 0);
    const int column = vmAnswerColumn(6, 1);
    putDayOfWeek(g_database, column, 0);
    value(qx::core::kVmAnswerEndDayField[0], column) = 4;
    // cells() gives access to the live tables, so auto makes a copy here. The copy serves as the
    // reference for changes and later as the state to put back.
    const auto before = cells();
    SheetHost host({six.get()});
    const auto id = [](int c) { return answerEntryId(0, c); };
    QCOMPARE(six->control<QComboBox>(id(ENTRY_TYPE))->currentText(), QString("Day of Wk"));
    QCOMPARE(six->control<QComboBox>(id(ENTRY_END_DAY))->currentText(), QString("Thur"));
    // The schedule page shows stored values as they are. The mark appears as 255 where a table
    // page shows Jan, and the mailbox code appears as 346 where a table page shows 2. End Day
    // likewise shows its stored 4, Thur, although the type disables it.
    QCOMPARE(six->control<QLineEdit>(id(ENTRY_MONTH))->text(), QString("255"));
    QCOMPARE(six->control<QLineEdit>(id(ENTRY_MAILBOX))->text(), QString("346"));
    QVERIFY(!six->GetDlgItem(id(ENTRY_END_DAY))->isEnabled());
    // Text that is no integer makes the leave fail before anything is written, so the tables still
    // equal the copy.
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_START_HOUR)), "x");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!six->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(cells(), before);
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_START_HOUR)), "21");
    // Unlike on the table pages, the mailbox here is not checked as a number: the text is stored
    // as typed, space included.
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_MAILBOX)), "ab c");
    QVERIFY(six->OnKillActive());
    QCOMPARE(flagOf(column), 1);
    QCOMPARE(flagOf(table), 0);
    // The expected state is the copy with exactly two cells changed. Comparing the whole tables
    // also shows that the marks and the other half were not rewritten.
    auto expected = before;
    expected.value[qx::core::kVmAnswerStartHourField[0]][static_cast<std::size_t>(column)] = 21;
    expected.text[qx::core::kVmAnswerMailboxField[0]][static_cast<std::size_t>(column)] = "ab c";
    QCOMPARE(cells(), expected);
    host.close();
    QVERIFY(s.save());
    // Puts the old contents back in memory, so the edits can return only from the saved file.
    cells() = before;
    QVERIFY(s.reopen());
    QCOMPARE(cells(), expected);
  }

  void aDataFilesTableThreeShowsOnTableThree() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    const auto factory = cells();
    putDayOfWeek(g_database, vmAnswerColumn(3, 0), 5);
    QVERIFY(s.save());
    // Removes the entry from memory after saving; what the page shows after reopening must
    // therefore come from the file.
    cells() = factory;
    QVERIFY(s.reopen());
    checkDayOfWeekShown(s, 5);
  }

  void theSystemsTableThreeShowsAfterTheDownload() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    // The entry is changed in the simulated system's own store, not in the program's tables, so it
    // can reach the page only by a download.
    auto held = qx::sim::storedDatabase(s.simulator()->store(), MODEL_QX2000, REGION_US);
    putDayOfWeek(*held, vmAnswerColumn(3, 0), 5);
    qx::sim::storeDatabase(*held, MODEL_QX2000, s.simulator()->store());
    // The logon brought 8007 already: the answer tables are fetched again once the sleeping
    // thread is asked for them (the stage refreshes no page, so they come before it is shown).
    g_program_received.set(qx::core::RECEIVED_8001 + 6, 0);
    // The wait below watches for this to become 1. It has to be cleared before the request, or a 1
    // left over from the logon would end the wait at once.
    g_stage_done.set(qx::core::RECEIVE_STAGE_8007, 0);
    qx::session::g_session_control.requestStage(qx::core::RECEIVE_STAGE_8007);
    QVERIFY(QTest::qWaitFor([] { return g_stage_done[qx::core::RECEIVE_STAGE_8007].load() == 1; },
                            30000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    // The page may receive its values some time after it is shown. The wait keeps the event loop
    // running until entry 6 shows its type, for at most 30 seconds.
    QVERIFY(QTest::qWaitFor(
        [&] {
          auto* type = s.workspace()
                           .findPage("VoiceMailAnsSched3PPage")
                           ->control<QComboBox>(answerEntryId(5, ENTRY_TYPE));
          return type != nullptr && type->currentIndex() == ENTRY_DAY_OF_WEEK;
        },
        30000));
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    checkDayOfWeekShown(s, 5);
  }

  // ---- Leaving and committing ------------------------------------------------------------

  // A leave stops at the first text that is no number and writes nothing.
  void aLeaveStopsAtTheFirstBadField() {
    PageSessionFixture s;
    auto* page = showTable(s, 3, MODEL_QX2000, false);
    QVERIFY(page != nullptr);
    const auto before = cells();
    // Entry 4 is spoiled before entry 2, yet the first box names entry 2: the check goes by entry
    // order, not by typing order. The valid Start Day shows that a refused leave holds back good
    // edits too.
    s.type(entryMailbox(3), "abc");
    s.type(entryMailbox(1), "12x");
    s.pick(answerEntryId(0, ENTRY_START_DAY), 4);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"The Data entered for Entry 2 Mailbox Number is invalid and "
                                     "will be set to UND"});
    QCOMPARE(cells(), before);
    // The focus must be on the refused field. It may be known to the dialog only, as QApplication
    // reports a focus widget only while a window is active, so either one will do.
    QCOMPARE(s.dlg().focusWidget() == s.control(entryMailbox(1)) ||
                 QApplication::focusWidget() == s.control(entryMailbox(1)),
             true);
    // The first refusal replaced the text of entry 2 with UND, which is valid, so this leave gets
    // as far as entry 4. The third finds nothing wrong and stores everything, the Start Day
    // included.
    QVERIFY(!page->OnKillActive());
    QCOMPARE(ui.texts().last(), QString("The Data entered for Entry 4 Mailbox Number is invalid "
                                        "and will be set to UND"));
    QCOMPARE(cells(), before);
    QVERIFY(page->OnKillActive());
    QCOMPARE(ui.boxes().size(), 2);
    QCOMPARE(storedEntry(3, 1), std::string("UND"));
    QCOMPARE(storedEntry(3, 3), std::string("UND"));
    QCOMPARE(value(qx::core::kVmAnswerStartDayField[0], vmAnswerColumn(3, 0)), 4);
  }

  // Unlike a leave, a commit does not stop at a bad field: it reports each one, puts a valid value
  // in its place and returns true. The boxes come in the page's order, override, default, then
  // entries, whatever was typed first. An empty default counts as invalid, and 9999 is refused
  // although it is a number.
  void aCommitReportsEveryBadFieldAndStoresTheRest() {
    PageSessionFixture s;
    auto* page = showTable(s, 4, MODEL_QX2000, false);
    QVERIFY(page != nullptr);
    s.type(entryMailbox(2), "x");
    s.type(AnswerTablePage::IDC_DEFAULT_MAILBOX, "");
    s.type(AnswerTablePage::IDC_OVERRIDE_MAILBOX, "9999");
    s.type(entryMailbox(0), "305");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.texts(),
             (QStringList{"The extension entered for Override Mailbox is invalid.  This items "
                          "original value will be restored.",
                          "The Data entered for Default Mailbox Number is invalid and will be "
                          "set to UND",
                          "The Data entered for Entry 3 Mailbox Number is invalid and will be set "
                          "to UND"}));
    const int column = vmAnswerColumn(4, 0);
    QCOMPARE(text(qx::core::VM_ANSWER_OVERRIDE_MAILBOX, column), std::string("UND"));
    QCOMPARE(text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column), std::string("UND"));
    QCOMPARE(storedEntry(4, 2), std::string("UND"));
    // The valid station 305 is stored as its code, 5, in spite of the three bad fields.
    QCOMPARE(storedEntry(4, 0), std::string("5"));
    QCOMPARE(flagOf(column), 1);
  }

  // The marks go where the entry's type has no field; an unknown type keeps what is stored.
  void theStoreMarksUnusedFields_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("stored");  // start day, end day, the four times, month, day
    // The days are marked with 65535, the other fields with 255. Fields the type does use keep the
    // picked items: Day of Week stores Start Day 2 but marks End Day.
    QTest::newRow("undefined") << int(ENTRY_UNDEFINED)
                               << QList<int>{65535, 65535, 255, 255, 255, 255, 255, 255};
    QTest::newRow("day of week") << int(ENTRY_DAY_OF_WEEK)
                                 << QList<int>{2, 65535, 7, 8, 9, 10, 255, 255};
    QTest::newRow("day range") << int(ENTRY_DAY_RANGE) << QList<int>{2, 3, 7, 8, 9, 10, 255, 255};
    QTest::newRow("specific date")
        << int(ENTRY_SPECIFIC_DATE) << QList<int>{65535, 65535, 7, 8, 9, 10, 4, 5};
    QTest::newRow("unknown") << -1 << QList<int>{6, 6, 6, 6, 6, 6, 6, 6};
  }
  void theStoreMarksUnusedFields() {
    QFETCH(int, type);
    QFETCH(QList<int>, stored);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(6, 0);
    const std::size_t e = 7;
    // The 6 stored in advance is neither a mark nor one of the picks made below, so each result
    // shows whether the field was picked, marked or left alone.
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) value(answerEntryField(7, c), column) = 6;
    value(qx::core::kVmAnswerTypeField[e], column) = ENTRY_SPECIFIC_DATE;
    auto* page = s.show<AnswerTablePage>(tablePlace(6));
    QVERIFY(page != nullptr);
    const QList<int> shown{2, 3, 7, 8, 9, 10, 4, 5};
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      auto* combo = s.control<QComboBox>(answerEntryId(7, c));
      // The loaded type, Specific Date, disables both days; enabling each list by hand lets all
      // eight fields take a pick whatever the type.
      combo->setEnabled(true);
      s.pick(answerEntryId(7, c), shown[c - 1]);
    }
    if (type >= 0) {
      s.pick(answerEntryId(7, ENTRY_TYPE), type);
    } else {
      // The list has no item for an unknown type, so it comes in through a reload of a stored -1.
      // The stored type is then put back, and both the list and the page's own value are set to
      // -1. The store must then write neither picks nor marks, which leaves the eight 6s.
      value(qx::core::kVmAnswerTypeField[e], column) = -1;
      page->OnSetActive();  // held edits: the type is reloaded, the picks stay
      value(qx::core::kVmAnswerTypeField[e], column) = ENTRY_SPECIFIC_DATE;
      s.control<QComboBox>(answerEntryId(7, ENTRY_TYPE))->setCurrentIndex(-1);
      page->setFieldValue(answerEntryId(7, ENTRY_TYPE), -1);
    }
    QVERIFY(page->StoreToDatabase());
    QList<int> got;
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c)
      got << value(answerEntryField(7, c), column);
    QCOMPARE(got, stored);
  }

  // An entry nobody touched keeps what its unused fields hold (as a download may give them) when
  // the page stores another edit; the entry the installer changed gets its marks.
  void anUntouchedEntryKeepsItsUnusedFields() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(4, 0);
    // Undefined uses none of these fields, so a store that marked every unused field would turn
    // the 3s into 65535 and 255.
    for (int e : {5, 6}) {
      value(qx::core::kVmAnswerTypeField[static_cast<std::size_t>(e)], column) = ENTRY_UNDEFINED;
      for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c)
        value(answerEntryField(e, c), column) = 3;
    }
    auto* page = s.show<AnswerTablePage>(tablePlace(4));
    QVERIFY(page != nullptr);
    s.pick(answerEntryId(6, ENTRY_TYPE), ENTRY_DAY_OF_WEEK);
    s.pick(answerEntryId(6, ENTRY_TYPE), ENTRY_UNDEFINED);
    // Gives the page an edit that has nothing to do with the entries, so the store has something
    // to write even though entry 6 is untouched and entry 7 is back at its loaded type.
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(page->StoreToDatabase());
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      QCOMPARE(value(answerEntryField(5, c), column), 3);
      // Chosen back to Undefined: nothing to mark, as it was loaded.
      QCOMPARE(value(answerEntryField(6, c), column), 3);
    }
    // Now the type really differs from the loaded one, so entry 7 gets its marks. Start Day keeps
    // its 3, because Day of Week uses it.
    s.pick(answerEntryId(6, ENTRY_TYPE), ENTRY_DAY_OF_WEEK);
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(value(answerEntryField(6, ENTRY_END_DAY), column), kAnswerDayMark);
    QCOMPARE(value(answerEntryField(6, ENTRY_MONTH), column), kAnswerTimeMark);
    QCOMPARE(value(answerEntryField(6, ENTRY_START_DAY), column), 3);
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c)
      QCOMPARE(value(answerEntryField(5, c), column), 3);
  }

  // A field that shows its mark as the first item holds no edit: a reload while other edits are
  // held shows what the tables hold now, and the store keeps it.
  void aMarkShownAsTheFirstItemFollowsTheTables() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(2, 0);
    putDayOfWeek(g_database, column, 1);  // its End Day holds the mark
    auto* page = s.show<AnswerTablePage>(tablePlace(2));
    QVERIFY(page != nullptr);
    const int endDay = answerEntryId(1, ENTRY_END_DAY);
    // The list is at item 0 while the table holds 65535. If the page took that difference for an
    // edit, the reload would keep Sun and the store would write 0 over the new End Day.
    QCOMPARE(s.text(endDay), QString("Sun"));
    // An edit elsewhere sets the flag, so the reload below has to decide field by field what to
    // keep.
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    // The entry changes in the tables meanwhile (a download, say).
    value(qx::core::kVmAnswerTypeField[1], column) = ENTRY_DAY_RANGE;
    value(qx::core::kVmAnswerEndDayField[1], column) = 4;
    page->OnSetActive();
    QVERIFY(s.isChecked(AnswerTablePage::IDC_SCHEDULE_OVERRIDE));
    QCOMPARE(s.text(answerEntryId(1, ENTRY_TYPE)), QString("Day Range"));
    QCOMPARE(s.text(endDay), QString("Thur"));
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(value(qx::core::kVmAnswerEndDayField[1], column), 4);
    QCOMPARE(value(qx::core::VM_ANSWER_SCHEDULE_OVERRIDE, column), 1);
  }

  // Each page writes its own table and nothing else.
  void aPageWritesOnlyItsTable_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 8; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void aPageWritesOnlyItsTable() {
    QFETCH(int, n);
    PageSessionFixture s;
    QVERIFY(showTable(s, n) != nullptr);
    const auto before = cells();
    s.type(entryMailbox(0), "7");
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    // The 16 columns are the eight tables in both halves, with 104 fields each.
    for (int column = 0; column < 16; ++column) {
      bool same = true;
      for (std::size_t f = 0; f < 104; ++f)
        same = same && before.value[f][static_cast<std::size_t>(column)] == value(f, column) &&
               before.text[f][static_cast<std::size_t>(column)] == text(f, column);
      // One comparison checks both directions: the page's own column must differ from the copy,
      // and the other 15 must be equal to it.
      QCOMPARE(same, column != vmAnswerColumn(n, 0));
    }
    QCOMPARE(storedEntry(n, 0), std::string("351"));
  }

  void aStationInEntryFourSurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(showTable(s, 3) != nullptr);
    typeAndLeave(s, entryMailbox(3), "305");
    QVERIFY(s.save());
    QCOMPARE(storedEntry(3, 3), std::string("5"));
    // Overwrites the code in memory after saving, so only the file can bring 5 back and make the
    // page show 305.
    storedEntry(3, 3) = "UND";
    QVERIFY(s.reopen());
    QCOMPARE(s.text(entryMailbox(3)), QString("305"));
    QCOMPARE(storedEntry(3, 3), std::string("5"));
  }

  void aStationInEntryFourReachesTheSystem() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    // The mailbox can be typed into only if the entry's type uses it, so the type is set before
    // the page loads; the check after the show confirms it.
    value(qx::core::kVmAnswerTypeField[3], vmAnswerColumn(3, 0)) = ENTRY_DAY_OF_WEEK;
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QVERIFY(s.control(entryMailbox(3))->isEnabled());
    s.type(entryMailbox(3), "305");
    s.pick(answerEntryId(3, ENTRY_START_DAY), 1);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(8007);
    // Item 7 (entry 4), 16 bytes: type Day of Week, mailbox code 5; in table 3's frame only.
    const QByteArray entry4("\x07\x10\x00\x01\x00\x05", 6);
    // Collecting the frame numbers, not just a yes or no, lets the comparison prove that the entry
    // was sent once and in table 3's frame; a second copy in any frame would lengthen the list.
    QList<int> carrying;
    for (const auto& frame : frames)
      if (PageSessionFixture::carries(frame.items, entry4)) carrying << frame.index;
    QCOMPARE(carrying, QList<int>{3});
  }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestVmAnswerPages)
#include "tst_vm_answer_pages.moc"
