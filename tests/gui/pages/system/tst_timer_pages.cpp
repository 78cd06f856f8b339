// The Timers sheet's pages: which pages each model shows, the range check of each kind of field
// as the field is left and as the page is saved, which program entries a user's edits raise and
// a store writes; online, the programs each model's pages wait for, and what Save and Open ask
// about a T1 edit alone.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/system/timer_fields.h"
#include "gui/pages/system/timer_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const char* const kOutOfRange = "The value is out of range.";

PagePlace timers(const char* className) { return {GROUP_SYSTEM, SYSTEM_TIMERS, className}; }

const PagePlace kStationTimers = timers("ExtensionTimersPPage");

// The shown window active, so that a Tab really moves the focus.
void activate(PageSessionFixture& s) {
  s.dlg().show();
  QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
}

// Types into a field and leaves it with the Tab key, as a user does.
void typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  s.type(id, text);
  QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
}

bool allEnabled(PageSessionFixture& s, std::initializer_list<int> ids) {
  for (int id : ids)
    if (s.control<QLineEdit>(id) == nullptr || !s.control<QLineEdit>(id)->isEnabled()) return false;
  return true;
}

bool allDisabled(PageSessionFixture& s, std::initializer_list<int> ids) {
  for (int id : ids)
    if (s.control<QLineEdit>(id) == nullptr || s.control<QLineEdit>(id)->isEnabled()) return false;
  return true;
}

// Online, the Timers sheet shown once its programs have come: the workspace asks the
// communication thread for them and builds the sheet again when they are in.
bool showOnline(PageSessionFixture& s, const PagePlace& place) {
  if (s.show(place) == nullptr) return false;
  const bool in = QTest::qWaitFor(
      [] {
        return g_stage_done.get(qx::core::RECEIVE_STAGE_TIMERS) == 1 &&
               !qx::session::g_session_control.groupWaiting(qx::core::WAITING_TIMERS);
      },
      30000);
  return in && s.show(place) != nullptr;
}

// The sheet built anew, as another sub-group and back do.
bool reshow(PageSessionFixture& s, const PagePlace& place) {
  s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_OPTIONS);
  return s.show(place) != nullptr;
}

int timerEntry(int entry) { return g_page_modified.get(entry); }

bool anyTimerEntry() {
  for (int e = qx::core::TIMER_ENTRY_0401; e <= qx::core::TIMER_ENTRY_0408; ++e)
    if (timerEntry(e) != 0) return true;
  return false;
}

}  // namespace

class TestTimerPages : public QObject {
  Q_OBJECT
 private slots:
  void sheetShowsTheModelsPages_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("QX1000") << int{MODEL_QX1000}
                            << QStringList{"System Timers", "Trunk Timers", "Station Timers"};
    QTest::newRow("QX2000") << int{MODEL_QX2000}
                            << QStringList{"System Timers", "Trunk Timers", "Station Timers",
                                           "T1/E1 Timers",  "T1 Timers",    "E1 Timers"};
  }
  void sheetShowsTheModelsPages() {
    QFETCH(int, model);
    QFETCH(QStringList, tabs);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);
    QTabBar* bar = s.workspace().shownSheet()->tabBar();
    QStringList shown;
    for (int i = 0; i < bar->count(); ++i) shown << bar->tabText(i);
    QCOMPARE(shown, tabs);
    // Every edit of the page shows its table value; the hidden ones are never shown.
    QCOMPARE(s.text(1215), QString("60"));
    QVERIFY(s.control<QLineEdit>(1229)->isHidden());
  }

  // One row per kind of field: typed, then left; the value it keeps, and whether it was refused.
  void leavingAFieldChecksItsRange_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const auto row = [](const char* name, const char* page, int id, const char* typed,
                        const char* kept) {
      QTest::newRow(name) << QString(page) << id << QString(typed) << QString(kept);
    };
    row("Hold Recall 0", "ExtensionTimersPPage", 1488, "0", "0");
    row("Hold Recall 9999", "ExtensionTimersPPage", 1488, "9999", "9999");
    row("Hold Recall 10000", "ExtensionTimersPPage", 1488, "10000", "60");
    row("Hold Recall -1", "ExtensionTimersPPage", 1488, "-1", "60");
    row("Drop Pulse Send 10000", "ExtensionTimersPPage", 1497, "10000", "300");
    row("Minimum Break 4", "ExtensionTimersPPage", 1499, "4", "10");
    row("Minimum Break 1276", "ExtensionTimersPPage", 1499, "1276", "10");
    row("Minimum Make 7", "ExtensionTimersPPage", 1501, "7", "7");
    row("Loop Disconnect 49", "ExtensionTimersPPage", 1512, "49", "2000");
    row("Ring Message Wait Period 49", "ExtensionTimersPPage", 1513, "49", "750");
    row("Forced Program Exit 29", "SystemTimersPPage", 1231, "29", "120");
    row("Repeat Dial Retry Time 0", "SystemTimersPPage", 1232, "0", "30");
    row("Repeat Dial Retry Time 100", "SystemTimersPPage", 1232, "100", "30");
    row("Repeat Dial Busy Time 100", "SystemTimersPPage", 1233, "100", "6");
    row("Park Recall -1", "SystemTimersPPage", 1215, "-1", "60");
    row("Intercom Inter-Digit 0", "SystemTimersPPage", 1218, "0", "0");
    row("Camp On 12000", "TrunkTimersPPage", 1488, "12000", "60");
    row("Dial Pulse Make 3", "TrunkTimersPPage", 1496, "3", "40");
    row("Loop Current Detection 2", "TrunkTimersPPage", 1499, "2", "800");
    row("P.F. Recovery Detect 16321", "TrunkTimersPPage", 1515, "16321", "3008");
    row("Loop Detect 12", "TrunkT1E1CombinedTimersDialog", 1488, "12", "48");
    row("Transmit Remove Ring 0", "TrunkT1SeparateTimersDialog", 1498, "0", "0");
    row("Transmit Remove Ring 2", "TrunkT1SeparateTimersDialog", 1498, "2", "0");
    row("Transmit Remove Ring 1021", "TrunkT1SeparateTimersDialog", 1498, "1021", "0");
    row("Ring Stop Detect 50", "TrunkT1SeparateTimersDialog", 1511, "50", "6016");
    row("GA Response 0", "TrunkT1E1SeparateTimersDialog", 1502, "0", "12");
    row("GA Response 33", "TrunkT1E1SeparateTimersDialog", 1502, "33", "12");
    row("GA Pulse Time 49", "TrunkT1E1SeparateTimersDialog", 1523, "49", "100");
    row("Transmit Seize Signal 2041", "TrunkT1E1SeparateTimersDialog", 1515, "2041", "800");
  }
  void leavingAFieldChecksItsRange() {
    QFETCH(QString, page);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers(qPrintable(page))) != nullptr);
    activate(s);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, id, typed);
    QCOMPARE(s.text(id), kept);
    QCOMPARE(ui.texts(), kept == typed ? QStringList{} : QStringList{kOutOfRange});
  }

  // A stored value outside its range, passed through without a key, is neither judged nor
  // corrected, when it is left or when another field is saved.
  void aStoredValueOutOfRangeStandsAsItIs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_database.g_station_timers.hold_recall = 12000;
    QVERIFY(s.show(timers("ExtensionTimersPPage")) != nullptr);
    activate(s);
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.control<QLineEdit>(1488)->setFocus();
    QTRY_COMPARE(s.dlg().focusWidget(), s.control(1488));
    QTest::keyClick(s.control<QLineEdit>(1488), Qt::Key_Tab);
    QCOMPARE(s.text(1488), QString("12000"));
    QCOMPARE(ui.texts(), QStringList{});
    QVERIFY(!anyTimerEntry());

    typeAndLeave(s, 1489, "95");
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_database.g_station_timers.hold_recall, 12000);
    QCOMPARE(g_database.g_station_timers.exclusive_hold, 95);
    QCOMPARE(s.text(1488), QString("12000"));
  }

  // A text that is no integer brings the previous value back and keeps the focus.
  void aTextThatIsNoIntegerIsRefused() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);
    activate(s);
    for (const QString& bad : {QString("abc"), QString()}) {
      ScriptedUi ui;
      ui.answerOkBoxes();
      typeAndLeave(s, 1217, bad);
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
      QCOMPARE(s.text(1217), QString("20"));
      QTRY_COMPARE(s.dlg().focusWidget(), s.control<QWidget>(1217));
    }
  }

  // Showing the pages and walking their fields raises nothing; each program's fields raise
  // their own entry only, and a store writes that program alone.
  void onlyUserEditsRaiseTheirProgramsEntry() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    for (const char* page : {"SystemTimersPPage", "TrunkTimersPPage", "ExtensionTimersPPage",
                             "TrunkT1E1CombinedTimersDialog", "TrunkT1SeparateTimersDialog",
                             "TrunkT1E1SeparateTimersDialog"})
      QVERIFY(s.show(timers(page)) != nullptr);
    QVERIFY(!anyTimerEntry());

    activate(s);
    ScriptedUi ui;
    const auto e1Before = g_database.g_e1_timers;
    const auto t1Before = g_database.g_t1_timers;
    QVERIFY(s.show(timers("TrunkT1E1SeparateTimersDialog")) != nullptr);
    typeAndLeave(s, 1521, "20");  // GI Tone Complete, MFC
    QCOMPARE(timerEntry(21), 0);
    QCOMPARE(timerEntry(22), 1);
    QCOMPARE(timerEntry(20), 0);
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);  // leaving stores the page
    QCOMPARE(g_database.g_mfc_timers.gi_tone_complete, 20);
    QVERIFY(g_database.g_e1_timers == e1Before);
    QVERIFY(g_database.g_t1_timers == t1Before);  // the hidden T1 numbers hold nothing

    QVERIFY(s.show(timers("TrunkT1E1SeparateTimersDialog")) != nullptr);
    typeAndLeave(s, 1488, "900");  // Transmit Force Release, E1
    QCOMPARE(timerEntry(21), 1);
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);
    QCOMPARE(g_database.g_e1_timers.transmit_force_release, 900);
    QVERIFY(g_database.g_t1_timers == t1Before);
    QVERIFY(ui.boxes().isEmpty());
  }

  // With only 0404 edited, a store writes 0404 and carries its hidden values as they were, also
  // values no list item shows; 0403 is left alone.
  void theHiddenFieldsGoBackUnchanged() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_database.g_analog_station_timers.country = 7;
    g_database.g_analog_station_timers.loop_current = 1;
    g_database.g_analog_station_timers.ringing_frequency = -1;
    g_database.g_analog_station_timers.rotary_dial_type = 3;
    g_database.g_analog_station_timers.min_ground_flash = 12345;
    g_database.g_trunk_timers.codec_method = 5;
    g_database.g_trunk_timers.country = 9;
    g_database.g_t1e1_timer_spare = 777;
    const auto analog = g_database.g_analog_station_timers;
    const auto station = g_database.g_station_timers;
    activate(s);
    QVERIFY(s.show(timers("ExtensionTimersPPage")) != nullptr);
    typeAndLeave(s, 1502, "200");  // Maximum Make
    QCOMPARE(timerEntry(17), 0);
    QCOMPARE(timerEntry(18), 1);
    QVERIFY(s.show(timers("TrunkTimersPPage")) != nullptr);
    auto expected = analog;
    expected.max_make = 200;
    QVERIFY(g_database.g_analog_station_timers == expected);
    QVERIFY(g_database.g_station_timers == station);

    typeAndLeave(s, 1490, "11");  // Dial Tone Detect
    QVERIFY(s.show(timers("TrunkT1E1CombinedTimersDialog")) != nullptr);
    QCOMPARE(g_database.g_trunk_timers.dial_tone_detect, 11);
    QCOMPARE(g_database.g_trunk_timers.codec_method, 5);
    QCOMPARE(g_database.g_trunk_timers.country, 9);
    typeAndLeave(s, 1512, "401");
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);
    QCOMPARE(g_database.g_t1e1_timers.receive_clear_signal, 401);
    QCOMPARE(g_database.g_t1e1_timer_spare, 777);
  }

  // A value still in its field when Save is chosen is checked first: out of range it is
  // corrected and saved, no integer stops the save.
  void saveChecksTheFieldBeingTyped() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers("ExtensionTimersPPage")) != nullptr);
    activate(s);
    s.type(1488, "10000");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      ui.onDialog([&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        files.selectFile(s.savedFile());
        static_cast<QDialog&>(files).accept();
      });
      s.dlg().OnCommand(PageSessionFixture::kFileSave);
      QCOMPARE(ui.texts(), QStringList{kOutOfRange});
    }
    QVERIFY(QFile::exists(s.savedFile()));
    QCOMPARE(g_database.g_station_timers.hold_recall, 60);
    QCOMPARE(s.text(1488), QString("60"));

    s.type(1489, "abc");
    QFile::remove(s.savedFile());
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.dlg().OnCommand(PageSessionFixture::kFileSave);
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    }
    QVERIFY(!QFile::exists(s.savedFile()));
    QCOMPARE(g_database.g_station_timers.exclusive_hold, 90);
    QCOMPARE(s.page(), s.workspace().activePage());
  }

  // A store that no focus change went before checks the fields itself.
  void theStoreChecksWhatTheFieldsHold() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<TimerPage>(timers("ExtensionTimersPPage"));
    QVERIFY(page != nullptr);
    s.type(1499, "1276");  // Minimum Break
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(page->StoreToDatabase());
      QCOMPARE(ui.texts(), QStringList{kOutOfRange});
    }
    QCOMPARE(g_database.g_analog_station_timers.min_break, 10);
    QCOMPARE(s.text(1499), QString("10"));

    s.type(1500, "12x");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!page->StoreToDatabase());
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    }
    QCOMPARE(g_database.g_analog_station_timers.max_break, 100);
  }

  // Undo shows the tables again; the entry raised by the typing stays.
  void undoShowsTheTablesAgain() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers("ExtensionTimersPPage")) != nullptr);
    activate(s);
    QTRY_COMPARE(s.dlg().focusWidget(), s.control<QWidget>(1488));  // "Hold Recall"
    typeAndLeave(s, 1488, "45");
    s.dlg().OnCommand(1013);
    QCOMPARE(s.text(1488), QString("60"));
    QCOMPARE(timerEntry(17), 1);
    QCOMPARE(g_database.g_station_timers.hold_recall, 60);
  }

  // A QX2000 needs 0401 to 0408; with 0408 missing every page waits, its MFC fields too.
  void aQx2000WaitsForEveryTimerProgram() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, timers("SystemTimersPPage")));
    g_program_received.set(qx::core::RECEIVED_0401 + 7, 0);
    QVERIFY(reshow(s, timers("SystemTimersPPage")));
    QVERIFY(allDisabled(s, {1215, 1233}));
    QVERIFY(reshow(s, timers("TrunkTimersPPage")));
    QVERIFY(allDisabled(s, {1488, 1515}));
    QVERIFY(reshow(s, kStationTimers));
    QVERIFY(allDisabled(s, {1488, 1513}));
    QVERIFY(reshow(s, timers("TrunkT1E1SeparateTimersDialog")));
    QVERIFY(allDisabled(s, {1488, 1502, 1523}));

    g_program_received.set(qx::core::RECEIVED_0401 + 7, 1);
    QVERIFY(reshow(s, timers("TrunkT1E1SeparateTimersDialog")));
    QVERIFY(allEnabled(s, {1488, 1502, 1523}));
  }

  // A QX1000 has no T1 or E1 timers: 0401 to 0404 are enough.
  void aQx1000NeedsTheFirstFourPrograms() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX1000));
    QVERIFY(showOnline(s, timers("SystemTimersPPage")));
    QCOMPARE(g_program_received.get(qx::core::RECEIVED_0401 + 4), 0);
    QVERIFY(reshow(s, timers("SystemTimersPPage")));
    QVERIFY(allEnabled(s, {1215, 1233}));
    QVERIFY(reshow(s, kStationTimers));
    QVERIFY(allEnabled(s, {1488, 1513}));
    g_program_received.set(qx::core::RECEIVED_0401 + 3, 0);
    QVERIFY(reshow(s, timers("TrunkTimersPPage")));
    QVERIFY(allDisabled(s, {1488, 1515}));
  }

  // Connected, an edit on the T1 Timers page alone: Save writes the file without asking to
  // send, and the change still waits for Send.
  void aT1EditAloneIsNotAskedAboutBySave() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, timers("TrunkT1SeparateTimersDialog")));
    s.type(1500, "200");
    ScriptedUi ui;
    ui.onDialog(qx::test::chooseFile(s.savedFile()));
    s.dlg().OnCommand(PageSessionFixture::kFileSave);
    QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('|')));
    QVERIFY(QFile::exists(s.savedFile()));
    QCOMPARE(g_t1_timers.ring_detect, 200);
    QCOMPARE(g_page_modified.get(20), 1);
  }

  // Offline, the same edit alone makes Open ask whether to save.
  void openAsksAboutAT1EditAlone() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers("TrunkT1SeparateTimersDialog")) != nullptr);
    s.type(1500, "200");
    QVERIFY(s.workspace().commitShownGroup());
    ScriptedUi ui;
    ui.answer(IDCANCEL);
    s.dlg().OnCommand(PageSessionFixture::kFileOpen);
    QCOMPARE(ui.texts(),
             QStringList{"Would you like to save the changes you have made to the program?"});
  }
};

QTEST_MAIN(TestTimerPages)
#include "tst_timer_pages.moc"
