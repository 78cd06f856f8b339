// The answer table pages and the internal answering schedule pages: the entry type rule, Next
// Table, loading (held edits, marks, codes, the voice-mail type), the schedule half of the
// table, and end to end: a data file's and the simulated system's table 3 shown on Table 3.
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
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::core::vmAnswerColumn;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using qx::test::extpages::SheetHost;

namespace {

PagePlace tablePlace(int n) {
  return {GROUP_VOICE_MAIL, VM_ANSWER, "VoiceMailAnsSched" + std::to_string(n) + "PPage"};
}

auto& cells() { return g_database.g_vm_answer_schedule; }
int& value(std::size_t field, int column) {
  return cells().value[field][static_cast<std::size_t>(column)];
}
std::string& text(std::size_t field, int column) {
  return cells().text[field][static_cast<std::size_t>(column)];
}
int flagOf(int column) {
  return g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8007, column);
}

// Entry e (0..9) of column `column` as a Day of Week entry on Tuesday, 9:15 to 12:45.
void putDayOfWeek(qx::core::SystemDatabase& db, int column, std::size_t e) {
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
  QList<int> ids{AnswerTablePage::IDC_DEFAULT_MAILBOX, AnswerTablePage::IDC_OVERRIDE_MAILBOX,
                 AnswerTablePage::IDC_SCHEDULE_OVERRIDE, AnswerTablePage::IDC_NEXT_TABLE};
  for (int e = 0; e < kAnswerEntries; ++e)
    for (int c = 0; c < ENTRY_CONTROLS; ++c) ids << answerEntryId(e, c);
  return ids;
}

void pickType(PropertyPage& page, int entry, int type) {
  auto* combo = page.control<QComboBox>(answerEntryId(entry, ENTRY_TYPE));
  QVERIFY(combo != nullptr);
  combo->setCurrentIndex(type);
  emit combo->activated(type);
}

// File New, the built-in voice mail, entries 1 to 4 of table n of type Day of Week, the page
// shown; in an active window the focus checks run.
AnswerTablePage* showTable(PageSessionFixture& s, int n, int model = MODEL_QX2000,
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

int entryMailbox(int e) { return answerEntryId(e, ENTRY_MAILBOX); }
std::string& storedEntry(int n, int e) {
  return text(qx::core::kVmAnswerMailboxField[e], vmAnswerColumn(n, 0));
}

// Stations 1 and 6 numbered 100 and 106; entries 1 and 2 of table 3 of type Day of Week with
// the mailboxes `first` and `second`, as a data file can bring them.
void putStationCodes(qx::core::SystemDatabase& db, const std::string& first = "",
                     const std::string& second = " 5") {
  db.g_station_ext_number[0] = "100";
  db.g_station_ext_number[5] = "106";
  const int column = vmAnswerColumn(3, 0);
  for (std::size_t e = 0; e < 2; ++e) putDayOfWeek(db, column, e);
  db.g_vm_answer_schedule
      .text[qx::core::kVmAnswerMailboxField[0]][static_cast<std::size_t>(column)] = first;
  db.g_vm_answer_schedule
      .text[qx::core::kVmAnswerMailboxField[1]][static_cast<std::size_t>(column)] = second;
}

void typeAndLeave(PageSessionFixture& s, int id, const QString& typed) {
  s.type(id, typed);
  QTest::keyClick(s.control(id), Qt::Key_Tab);
}

}  // namespace

class TestVmAnswerPages : public QObject {
  Q_OBJECT
 private slots:
  void theRuleTableSaysWhatEachTypeUses() {
    using R = EntryTypeRule;
    const bool uses[4][9] = {
        {false, false, false, false, false, false, false, false, false},
        {true, false, true, true, true, true, false, false, true},
        {true, true, true, true, true, true, false, false, true},
        {false, false, true, true, true, true, true, true, true},
    };
    for (int t = 0; t < 4; ++t)
      for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
        QCOMPARE(R::uses(t, c), std::optional<bool>(uses[t][c - 1]));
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
    value(qx::core::kVmAnswerTypeField[4], column) = -1;
    SheetHost host({page.get()});
    for (int e : {0, 4}) {
      for (int t = 0; t < 4; ++t) {
        pickType(*page, e, t);
        for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
          QCOMPARE(page->GetDlgItem(answerEntryId(e, c))->isEnabled(), *EntryTypeRule::uses(t, c));
        QVERIFY(page->GetDlgItem(answerEntryId(e, ENTRY_TYPE))->isEnabled());
      }
    }
    QCOMPARE(flagOf(column), 1);
    // Stored -1: the fields keep what they showed.
    g_mailbox_modified.mailbox[qx::core::MAILBOX_ROW_8007][static_cast<std::size_t>(column)] = 0;
    page->GetDlgItem(answerEntryId(4, ENTRY_MONTH))->setEnabled(false);
    QList<bool> shown;
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
      shown << page->GetDlgItem(answerEntryId(4, c))->isEnabled();
    page->OnSetActive();
    QCOMPARE(page->control<QComboBox>(answerEntryId(4, ENTRY_TYPE))->currentIndex(), -1);
    for (int c = ENTRY_START_DAY; c < ENTRY_CONTROLS; ++c)
      QCOMPARE(page->GetDlgItem(answerEntryId(4, c))->isEnabled(), shown[c - 1]);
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
    s.pick(AnswerTablePage::IDC_NEXT_TABLE, n - 1);
    QTest::keyClick(s.control(AnswerTablePage::IDC_NEXT_TABLE), Qt::Key_Down);  // refused
    QCOMPARE(ui.texts(), QStringList{"The Next Schedule value cannot be the current schedule!"});
    QCOMPARE(s.text(AnswerTablePage::IDC_NEXT_TABLE), QString("None"));
    QCOMPARE(flagOf(vmAnswerColumn(n, 0)), 1);
    // Another table, reached without passing the own number.
    const int other = n == 8 ? 7 : 8;
    if (n == 8)
      s.pick(AnswerTablePage::IDC_NEXT_TABLE, other);
    else
      QTest::keyClick(s.control(AnswerTablePage::IDC_NEXT_TABLE), Qt::Key_End);
    QCOMPARE(s.currentIndex(AnswerTablePage::IDC_NEXT_TABLE), other);
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(value(qx::core::VM_ANSWER_NEXT_TABLE, vmAnswerColumn(n, 0)), other);
  }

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
    putDayOfWeek(g_database, column, 6);
    value(qx::core::kVmAnswerTypeField[6], column) = ENTRY_SPECIFIC_DATE;
    value(qx::core::kVmAnswerStartDayField[6], column) = kAnswerDayMark;
    value(qx::core::kVmAnswerStartHourField[6], column) = kAnswerTimeMark;
    value(qx::core::kVmAnswerStartMinuteField[6], column) = kAnswerTimeMark;
    value(qx::core::kVmAnswerEndDayField[3], column) = kAnswerTimeMark;  // not a day's mark
    QVERIFY(s.show(tablePlace(2)) != nullptr);
    const auto id = [](int c) { return answerEntryId(6, c); };
    QCOMPARE(s.text(id(ENTRY_START_DAY)), QString("Sun"));
    QCOMPARE(s.text(id(ENTRY_START_HOUR)), QString("0"));
    QCOMPARE(s.text(id(ENTRY_START_MINUTE)), QString("00"));
    QCOMPARE(s.text(id(ENTRY_MONTH)), QString("Jan"));
    QCOMPARE(s.text(id(ENTRY_DAY)), QString("1"));
    QCOMPARE(s.currentIndex(answerEntryId(3, ENTRY_END_DAY)), -1);
    QCOMPARE(flagOf(column), 0);
  }

  // A page holding edits keeps them while its flag is set, and reloads once it is cleared.
  void aSetFlagKeepsTheEdits() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    value(qx::core::kVmAnswerTypeField[0], vmAnswerColumn(4, 0)) = ENTRY_DAY_OF_WEEK;
    auto* page = s.show<AnswerTablePage>(tablePlace(4));
    QVERIFY(page != nullptr);
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    s.type(answerEntryId(0, ENTRY_MAILBOX), "5");
    const int column = vmAnswerColumn(4, 0);
    value(qx::core::VM_ANSWER_NEXT_TABLE, column) = 3;
    page->OnSetActive();
    QVERIFY(s.isChecked(AnswerTablePage::IDC_SCHEDULE_OVERRIDE));
    QCOMPARE(s.text(answerEntryId(0, ENTRY_MAILBOX)), QString("5"));
    QCOMPARE(s.text(AnswerTablePage::IDC_NEXT_TABLE), QString("3"));  // not edited: refreshed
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
    QCOMPARE(ids.size(), 104);
    for (int id : ids) QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    QCOMPARE(s.text(answerEntryId(0, ENTRY_TYPE)), QString("Undefined"));
  }

  // A stored code that names nothing shows as UND on every table.
  void aForeignCodeShowsUnd_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 8; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void aForeignCodeShowsUnd() {
    QFETCH(int, n);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(n, 0);
    text(qx::core::kVmAnswerMailboxField[0], column) = "250";
    text(qx::core::kVmAnswerMailboxField[1], column) = "40";  // no station 41 on a QX1000
    text(qx::core::kVmAnswerMailboxField[2], column) = "207";
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column) = "359";
    QVERIFY(s.show(tablePlace(n)) != nullptr);
    QCOMPARE(s.text(answerEntryId(0, ENTRY_MAILBOX)), QString("UND"));
    QCOMPARE(s.text(answerEntryId(1, ENTRY_MAILBOX)), QString("UND"));
    QCOMPARE(s.text(answerEntryId(2, ENTRY_MAILBOX)), QString("507"));
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("15"));
  }

  void theSchedulePagesKeepTheirHalf() {
    const std::unique_ptr<InternalSchedulePage> six = std::make_unique<VoiceMailAnsSched6bPPage>();
    QCOMPARE(six->caption(), QString("Sch6a"));
    QCOMPARE(six->templateId(), 872);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(tablePlace(6)) != nullptr);  // the session's file is the table's too
    const int table = vmAnswerColumn(6, 0);
    const int column = vmAnswerColumn(6, 1);
    putDayOfWeek(g_database, column, 0);
    value(qx::core::kVmAnswerEndDayField[0], column) = 4;
    const auto before = cells();
    SheetHost host({six.get()});
    const auto id = [](int c) { return answerEntryId(0, c); };
    QCOMPARE(six->control<QComboBox>(id(ENTRY_TYPE))->currentText(), QString("Day of Wk"));
    QCOMPARE(six->control<QComboBox>(id(ENTRY_END_DAY))->currentText(), QString("Thur"));
    QCOMPARE(six->control<QLineEdit>(id(ENTRY_MONTH))->text(), QString("255"));
    QCOMPARE(six->control<QLineEdit>(id(ENTRY_MAILBOX))->text(), QString("346"));
    QVERIFY(!six->GetDlgItem(id(ENTRY_END_DAY))->isEnabled());
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_START_HOUR)), "x");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!six->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(cells(), before);
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_START_HOUR)), "21");
    qx::test::extpages::type(six->control<QLineEdit>(id(ENTRY_MAILBOX)), "ab c");
    QVERIFY(six->OnKillActive());
    QCOMPARE(flagOf(column), 1);
    QCOMPARE(flagOf(table), 0);
    auto expected = before;
    expected.value[qx::core::kVmAnswerStartHourField[0]][static_cast<std::size_t>(column)] = 21;
    expected.text[qx::core::kVmAnswerMailboxField[0]][static_cast<std::size_t>(column)] = "ab c";
    QCOMPARE(cells(), expected);
    host.close();
    QVERIFY(s.save());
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
    cells() = factory;
    QVERIFY(s.reopen());
    checkDayOfWeekShown(s, 5);
  }

  void theSystemsTableThreeShowsAfterTheDownload() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    auto held = qx::sim::storedDatabase(s.simulator()->store(), MODEL_QX2000, REGION_US);
    putDayOfWeek(*held, vmAnswerColumn(3, 0), 5);
    qx::sim::storeDatabase(*held, MODEL_QX2000, s.simulator()->store());
    // The logon brought 8007 already: the answer tables are fetched again once the sleeping
    // thread is asked for them (the stage refreshes no page, so they come before it is shown).
    g_program_received.set(qx::core::RECEIVED_8001 + 6, 0);
    g_stage_done.set(qx::core::RECEIVE_STAGE_8007, 0);
    qx::session::g_session_control.requestStage(qx::core::RECEIVE_STAGE_8007);
    QVERIFY(QTest::qWaitFor([] { return g_stage_done[qx::core::RECEIVE_STAGE_8007].load() == 1; },
                            30000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(tablePlace(3)) != nullptr);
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

  // ---- Mailbox numbers --------------------------------------------------------------------

  void aTextThatIsNoNumberBecomesUnd_data() {
    QTest::addColumn<QString>("typed");
    for (const char* t : {"", "007", "+5", " 5", "und", "-5"}) QTest::newRow(t) << QString(t);
  }
  void aTextThatIsNoNumberBecomesUnd() {
    QFETCH(QString, typed);
    PageSessionFixture s;
    QVERIFY(showTable(s, 3) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(3), typed);
    QCOMPARE(ui.texts(), QStringList{"The Data entered for Entry 4 Mailbox Number is invalid and "
                                     "will be set to UND"});
    QCOMPARE(s.text(entryMailbox(3)), QString("UND"));
  }

  void aNumberNamingNothingIsCorrectedAsItIsLeft() {
    PageSessionFixture s;
    QVERIFY(showTable(s, 2) != nullptr);
    storedEntry(2, 1) = "312";
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, vmAnswerColumn(2, 0)) = "200";
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(0), "999");
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 1 Mailbox is invalid.  This "
                                     "value will be set to UND."});
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    typeAndLeave(s, AnswerTablePage::IDC_DEFAULT_MAILBOX, "999");
    QCOMPARE(ui.texts().last(), QString("The extension entered for Default Mailbox is invalid.  "
                                        "This items original value will be restored."));
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("500"));
    // The commit puts the stored code's text back.
    s.type(entryMailbox(1), "999");
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(ui.texts().last(), QString("The extension entered for Entry 2 Mailbox is invalid.  "
                                        "This items original value will be restored."));
    QCOMPARE(storedEntry(2, 1), std::string("312"));
    QCOMPARE(s.text(entryMailbox(1)), QString("700"));
    QCOMPARE(storedEntry(2, 0), std::string("UND"));
    QCOMPARE(ui.boxes().size(), 3);
  }

  // Stations first, then voice-mail ports, pilots, routing mailboxes.
  void theNumberTakesTheFirstCode_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("station before pilot") << int(MODEL_QX2000) << "700"
                                          << "4";
    QTest::newRow("free 3 is a mailbox") << int(MODEL_QX2000) << "3"
                                         << "347";
    QTest::newRow("station 35 on a QX2000") << int(MODEL_QX2000) << "334"
                                            << "34";
    QTest::newRow("port 208") << int(MODEL_QX1000) << "507"
                              << "207";
    QTest::newRow("ring group 8") << int(MODEL_QX2000) << "607"
                                  << "335";
    QTest::newRow("UND") << int(MODEL_QX2000) << "UND"
                         << "UND";
  }
  void theNumberTakesTheFirstCode() {
    QFETCH(int, model);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    PageSessionFixture s;
    QVERIFY(showTable(s, 1, model) != nullptr);
    g_database.g_station_ext_number[4] = "700";  // also UCD/ACD group 1's pilot
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(2), typed);
    QCOMPARE(ui.boxes().size(), 0);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(storedEntry(1, 2), stored.toStdString());
  }

  void aQx1000HasNoStation35() {
    PageSessionFixture s;
    QVERIFY(showTable(s, 1, MODEL_QX1000) != nullptr);
    g_database.g_station_ext_number[34] = "888";
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(2), "888");
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 3 Mailbox is invalid.  This "
                                     "value will be set to UND."});
  }

  // A leave stops at the first text that is no number and writes nothing.
  void aLeaveStopsAtTheFirstBadField() {
    PageSessionFixture s;
    auto* page = showTable(s, 3, MODEL_QX2000, false);
    QVERIFY(page != nullptr);
    const auto before = cells();
    s.type(entryMailbox(3), "abc");
    s.type(entryMailbox(1), "12x");
    s.pick(answerEntryId(0, ENTRY_START_DAY), 4);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"The Data entered for Entry 2 Mailbox Number is invalid and "
                                     "will be set to UND"});
    QCOMPARE(cells(), before);
    QCOMPARE(s.dlg().focusWidget() == s.control(entryMailbox(1)) ||
                 QApplication::focusWidget() == s.control(entryMailbox(1)),
             true);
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
    QCOMPARE(storedEntry(4, 0), std::string("5"));
    QCOMPARE(flagOf(column), 1);
  }

  // The marks go where the entry's type has no field; an unknown type keeps what is stored.
  void theStoreMarksUnusedFields_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("stored");  // start day, end day, the four times, month, day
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
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) value(answerEntryField(7, c), column) = 6;
    value(qx::core::kVmAnswerTypeField[e], column) = ENTRY_SPECIFIC_DATE;
    auto* page = s.show<AnswerTablePage>(tablePlace(6));
    QVERIFY(page != nullptr);
    const QList<int> shown{2, 3, 7, 8, 9, 10, 4, 5};
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      auto* combo = s.control<QComboBox>(answerEntryId(7, c));
      combo->setEnabled(true);
      s.pick(answerEntryId(7, c), shown[c - 1]);
    }
    if (type >= 0) {
      s.pick(answerEntryId(7, ENTRY_TYPE), type);
    } else {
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
    for (int e : {5, 6}) {
      value(qx::core::kVmAnswerTypeField[static_cast<std::size_t>(e)], column) = ENTRY_UNDEFINED;
      for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c)
        value(answerEntryField(e, c), column) = 3;
    }
    auto* page = s.show<AnswerTablePage>(tablePlace(4));
    QVERIFY(page != nullptr);
    s.pick(answerEntryId(6, ENTRY_TYPE), ENTRY_DAY_OF_WEEK);
    s.pick(answerEntryId(6, ENTRY_TYPE), ENTRY_UNDEFINED);
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(page->StoreToDatabase());
    for (int c = ENTRY_START_DAY; c < ENTRY_MAILBOX; ++c) {
      QCOMPARE(value(answerEntryField(5, c), column), 3);
      // Chosen back to Undefined: nothing to mark, as it was loaded.
      QCOMPARE(value(answerEntryField(6, c), column), 3);
    }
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
    QCOMPARE(s.text(endDay), QString("Sun"));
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

  // Mailboxes whose codes the page cannot show stay stored; one typed that names nothing is
  // said while it still shows what was typed, then shows the stored one again, no edit.
  void aMailboxThePageCannotShowIsKept() {
    PageSessionFixture s;
    auto* page = showTable(s, 5, MODEL_QX2000, false);
    QVERIFY(page != nullptr);
    const int column = vmAnswerColumn(5, 0);
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column) = "250";
    storedEntry(5, 0) = "-5";  // a number that names nothing
    page->OnSetActive();
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("UND"));
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    s.type(entryMailbox(1), "305");
    s.type(entryMailbox(0), "999");
    ScriptedUi ui;
    QStringList shown;
    ui.answerOkBoxes().onMessage([&] { shown << s.text(entryMailbox(0)); });
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 1 Mailbox is invalid.  This "
                                     "items original value will be restored."});
    QCOMPARE(shown, QStringList{"999"});
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    QVERIFY(!page->fieldEdited(entryMailbox(0)));
    QCOMPARE(storedEntry(5, 0), std::string("-5"));
    QCOMPARE(text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column), std::string("250"));
    QCOMPARE(storedEntry(5, 1), std::string("5"));
    QVERIFY(!page->isModified());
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
    for (int column = 0; column < 16; ++column) {
      bool same = true;
      for (std::size_t f = 0; f < 104; ++f)
        same = same && before.value[f][static_cast<std::size_t>(column)] == value(f, column) &&
               before.text[f][static_cast<std::size_t>(column)] == text(f, column);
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
    storedEntry(3, 3) = "UND";
    QVERIFY(s.reopen());
    QCOMPARE(s.text(entryMailbox(3)), QString("305"));
    QCOMPARE(storedEntry(3, 3), std::string("5"));
  }

  // A stored mailbox is read as the number the sender sends: "" as code 0 and " 5" as code 5,
  // the stations numbered 100 and 106; a data file brings them and keeps them as they are.
  void aStoredCodeShowsTheStationItIsSentAs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    putStationCodes(g_database);
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QVERIFY(s.save());
    putStationCodes(g_database, "UND", "UND");
    QVERIFY(s.reopen());
    QCOMPARE(s.text(entryMailbox(0)), QString("100"));
    QCOMPARE(s.text(entryMailbox(1)), QString("106"));
    QCOMPARE(storedEntry(3, 0), std::string(""));
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(storedEntry(3, 0), std::string(""));
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
  }

  void aStoredCodeReachesTheSystemAsShown() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    putStationCodes(g_database);
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QCOMPARE(s.text(entryMailbox(0)), QString("100"));
    QCOMPARE(s.text(entryMailbox(1)), QString("106"));
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(s.send());
    // Items 4 and 5 (entries 1 and 2): type Day of Week, mailbox codes 0 and 5.
    const QByteArray entry1("\x04\x10\x00\x01\x00\x00", 6);
    const QByteArray entry2("\x05\x10\x00\x01\x00\x05", 6);
    QList<int> carrying;
    for (const auto& frame : s.writeFrames(8007))
      if (PageSessionFixture::carries(frame.items, entry1) &&
          PageSessionFixture::carries(frame.items, entry2))
        carrying << frame.index;
    QCOMPARE(carrying, QList<int>{3});
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
  }

  void aStationInEntryFourReachesTheSystem() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    value(qx::core::kVmAnswerTypeField[3], vmAnswerColumn(3, 0)) = ENTRY_DAY_OF_WEEK;
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QVERIFY(s.control(entryMailbox(3))->isEnabled());
    s.type(entryMailbox(3), "305");
    s.pick(answerEntryId(3, ENTRY_START_DAY), 1);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(8007);
    // Item 7 (entry 4), 16 bytes: type Day of Week, mailbox code 5; in table 3's frame only.
    const QByteArray entry4("\x07\x10\x00\x01\x00\x05", 6);
    QList<int> carrying;
    for (const auto& frame : frames)
      if (PageSessionFixture::carries(frame.items, entry4)) carrying << frame.index;
    QCOMPARE(carrying, QList<int>{3});
  }
};

QTEST_MAIN(TestVmAnswerPages)
#include "tst_vm_answer_pages.moc"
