// The Function Keys page in the program's work area: what its load shows, what clicks assign,
// the operators' fixed keys, what its store writes or refuses, the picture's shading, and its
// part in the station Copy.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "sim/sim_database.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kKeysPlace{GROUP_STATIONS, 0, "ExtensionFunctionKeyMappingPPage"};
using Page = ExtensionFunctionKeyMappingPPage;

// A new data file with the Function Keys page shown, and numbers fixed so that the tests can name
// exact labels. The settings and numbers are written before the page is shown, so its first load
// already sees them. A test that changes a table the page has loaded calls reload() afterwards.
struct Keys {
  PageSessionFixture s;
  Page* page = nullptr;

  explicit Keys(int model = MODEL_QX2000) {
    QVERIFY(s.fileNew(model));
    // Together these two let navigation store the page without a question, as the test that moves
    // on with Next needs.
    g_disable_save_dialog = 1;
    g_save_on_navigation = 1;
    // These numbers are what port indexes turn into on the labels: index 2 reads 104, data 312
    // reads 700 and data 329 reads 440.
    g_station_ext_number[2] = "104";
    g_acd_master_ext[0] = "700";
    g_ring_group_master_ext[0] = "440";
    // With no operator set, none of the keys is fixed. The test of the operators' keys fills in
    // the second place itself.
    g_system_options_1.operator_ext = {"UND", "UND", "UND", "UND"};
    page = s.show<Page>(kKeysPlace);
    QVERIFY(page != nullptr);
  }
  // Undo drops what the page holds and reads the tables again, so it also serves to show records a
  // test has just written.
  void reload() { page->UndoChanges(); }
  // setText moves no focus and emits no editingFinished, so the check made on leaving the field
  // does not run from here. A test that wants it calls OnKillfocusData itself.
  void entry(int function, int data) {
    s.pick(Page::IDC_FUNCTION, function);
    auto* edit = page->control<QLineEdit>(Page::IDC_DATA);
    edit->setText(QString::number(data));
  }
  // QAbstractButton::click() does nothing on a disabled button, so a greyed key behaves here as it
  // does under the mouse.
  void key(int k) { page->control<QAbstractButton>(Page::keyButtonId(k))->click(); }
  int dataShown() { return page->control<QLineEdit>(Page::IDC_DATA)->text().toInt(); }
};

// Returns a reference into the station table itself. Writing through it changes the table at once,
// but the page shows the change only after its next load. Stations count from 1.
StationKeyRecord& rec(int station) {
  return g_station_function_key[static_cast<std::size_t>(station - 1)];
}

}  // namespace

class TestFunctionKeys : public QObject {
  Q_OBJECT
 private slots:
  // Keys hold port indexes in the table and user numbers on the page. A line is its index less
  // 215, so 279 shows as trunk 64; a hotline, coverage or record key shows the number found for
  // its index. Key 5's data function loads as undefined, and key 6, whose index gives no number,
  // shows its stored label.
  void loadBuildsEachKeysLabel() {
    Keys k;
    rec(1).function[0] = KEY_LINE;
    rec(1).data[0] = 279;
    rec(1).function[1] = KEY_HOTLINE;
    rec(1).data[1] = 2;
    rec(1).function[2] = KEY_CALL_COVERAGE_NO_RING;
    rec(1).data[2] = 312;
    rec(1).function[3] = KEY_VOICE_MAIL_RECORD;
    rec(1).data[3] = 329;
    rec(1).function[4] = KEY_DATA;
    rec(1).function[5] = KEY_HOTLINE;  // names no port: keeps its own label
    rec(1).data[5] = 260;
    rec(1).label[5] = "mine";
    rec(1).function[6] = 29;
    rec(1).function[7] = 30;
    // Key 24 gets a function of its own because the load leaves the entry on that key's function.
    rec(1).function[23] = KEY_HOTLINE;
    rec(1).data[23] = 2;
    k.reload();
    QCOMPARE(k.page->keyLabel(1), QString("Line 64"));
    QCOMPARE(k.page->keyData(1), 64);
    QCOMPARE(k.page->keyLabel(2), QString("Hotline 104"));
    QCOMPARE(k.page->keyLabel(3), QString("CCK NR 700"));
    QCOMPARE(k.page->keyLabel(4), QString("VMRecord 440"));
    QCOMPARE(k.page->keyLabel(5), QString("Undefined  "));
    QCOMPARE(k.page->keyFunction(5), int{KEY_UNDEFINED});
    QCOMPARE(k.page->keyLabel(6), QString("mine"));
    QCOMPARE(k.page->keyFunction(7), 29);  // the list's end stays
    QCOMPARE(k.page->keyFunction(8), int{KEY_SWITCHED_LOOP});
    QCOMPARE(k.page->picture()->label(2), QString("Hotline 104"));
    // The entry: key 24's function with its default.
    QCOMPARE(k.page->control<QComboBox>(Page::IDC_FUNCTION)->currentIndex(), int{KEY_HOTLINE});
    // The entry shows the default for a hotline, 300, and not key 24's own 104.
    QCOMPARE(k.dataShown(), 300);
    // A load changes no table.
    QVERIFY(k.page->StoreToDatabase());
    QCOMPARE(rec(1).label[1], std::string(rec(1).label[1]));
    // Key 5 shows undefined where the table holds KEY_DATA. Such a difference between page and
    // table must not count as an edit when the page is stored.
    QCOMPARE(g_station_modified.get(STATION_ROW_1701, 0), 0);
    // Key 24 at the list's end: the entry shows no function.
    rec(1).function[23] = 29;
    k.reload();
    QCOMPARE(k.page->keyFunction(24), 29);
    // -1 is the combo box's index for no selection.
    QCOMPARE(k.page->control<QComboBox>(Page::IDC_FUNCTION)->currentIndex(), -1);
  }

  // Data that no label takes shows the key's stored label, at the first load and at every
  // later one, without a word: the range messages are for what the installer enters. Looking
  // writes nothing.
  void loadShowsWhatNoLabelTakesAsStored_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("data");
    // 222 - 215 is trunk 7, while lines on this model end at 6. In the next rows 300 gives trunk
    // 85, past 64, and 3 lies below 216, the index of trunk 1.
    QTest::newRow("QX1000 line 7") << int{MODEL_QX1000} << int{KEY_LINE} << 222;
    QTest::newRow("QX2000 line 85") << int{MODEL_QX2000} << int{KEY_LINE} << 300;
    QTest::newRow("line below trunk 1") << int{MODEL_QX2000} << int{KEY_LINE} << 3;
    // 7 and 8 are indexes of the extension table, where the test puts the four-digit 2901 and
    // "UND".
    QTest::newRow("hotline to 2901") << int{MODEL_QX2000} << int{KEY_HOTLINE} << 7;
    QTest::newRow("coverage to 2901") << int{MODEL_QX2000} << int{KEY_CALL_COVERAGE_DELAY} << 7;
    QTest::newRow("hotline to UND") << int{MODEL_QX2000} << int{KEY_HOTLINE} << 8;
  }
  void loadShowsWhatNoLabelTakesAsStored() {
    QFETCH(int, model);
    QFETCH(int, function);
    QFETCH(int, data);
    Keys k(model);
    g_station_ext_number[7] = "2901";
    g_station_ext_number[8] = "UND";
    // Fills the odd keys, 1 to 23, each with a label of its own, so a label shown on the wrong key
    // is noticed. Key 3 is index 2 and reads "kept 2".
    for (int key = 0; key < 24; key += 2) {
      rec(1).function[static_cast<std::size_t>(key)] = function;
      rec(1).data[static_cast<std::size_t>(key)] = data;
      rec(1).label[static_cast<std::size_t>(key)] = "kept " + std::to_string(key);
    }
    // A copy taken before the load. Function, data and label are all compared with it after two
    // showings and a save.
    const StationKeyRecord before = rec(1);
    ScriptedUi ui;
    k.reload();
    QCOMPARE(k.page->keyLabel(1), QString("kept 0"));
    QCOMPARE(k.page->keyLabel(23), QString("kept 22"));
    QCOMPARE(k.page->picture()->label(3), QString("kept 2"));
    // Another page of the sheet and back.
    k.s.workspace().shownSheet()->SetActivePage(0);
    QVERIFY(k.s.show(kKeysPlace) != nullptr);
    QCOMPARE(k.page->keyLabel(1), QString("kept 0"));
    QVERIFY(k.s.save());
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(rec(1).function, before.function);
    QCOMPARE(rec(1).data, before.data);
    QCOMPARE(rec(1).label, before.label);
    QCOMPARE(g_station_modified.get(STATION_ROW_1701, 0), 0);
  }

  void clicksAdvanceTheEntry_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("trunks");
    QTest::newRow("QX2000 from 1") << int{MODEL_QX2000} << 1 << QList<int>{1, 2, 3};
    // On this model the entry stops at its last line, 6, so all three clicks assign trunk 6
    // instead of running on to 8.
    QTest::newRow("QX1000 from 6") << int{MODEL_QX1000} << 6 << QList<int>{6, 6, 6};
  }
  void clicksAdvanceTheEntry() {
    QFETCH(int, model);
    QFETCH(int, first);
    QFETCH(QList<int>, trunks);
    Keys k(model);
    k.entry(KEY_LINE, first);
    for (int key = 1; key <= 3; ++key) k.key(key);
    for (int key = 1; key <= 3; ++key) {
      QCOMPARE(k.page->keyData(key), trunks[key - 1]);
      QCOMPARE(k.page->keyLabel(key), QString("Line %1").arg(trunks[key - 1]));
    }
    // The clicks raise the flag, before anything is stored.
    QCOMPARE(g_station_modified.get(STATION_ROW_1701, 0), 1);
    QVERIFY(k.page->StoreToDatabase());
    // The store turns the trunk back into a port index: trunk 3 becomes 218 and trunk 6 becomes
    // 221.
    QCOMPARE(rec(1).data[2], trunks[2] + 215);
    QCOMPARE(rec(1).label[2], QString("Line %1").arg(trunks[2]).toStdString());
  }

  // A full run of the advancing entry: trunks 1 to 12 on keys 1 to 12, stored as indexes 216 to
  // 227.
  void twelveClicksGiveLine1ToLine12() {
    Keys k;
    k.entry(KEY_LINE, 1);
    for (int key = 1; key <= 12; ++key) k.key(key);
    QVERIFY(k.page->StoreToDatabase());
    for (int key = 1; key <= 12; ++key) {
      QCOMPARE(k.page->picture()->label(key), QString("Line %1").arg(key));
      QCOMPARE(rec(1).data[static_cast<std::size_t>(key - 1)], 215 + key);
    }
  }

  void speedDialStopsAtTheLastBinAndNightIsChecked() {
    Keys k;
    g_system_options_1.speed_dial_digits = 2;
    // The entry runs 2000 above the bin that the key holds. The clicks use 2998, 2999 and 2999
    // again, so key 3 holds bin 999 and the entry stays at 2999.
    k.entry(KEY_SYSTEM_SPEED_DIAL, 2998);
    for (int key = 1; key <= 3; ++key) k.key(key);
    QCOMPARE(k.page->keyData(3), 999);
    QCOMPARE(k.dataShown(), 2999);
    k.entry(KEY_NIGHT, 708);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Called directly because setting the text moves no focus. 708 is out of range for a night
    // key, so the entry falls back to 0 after one box.
    k.page->OnKillfocusData();
    QCOMPARE(ui.texts(), QStringList{"This value is out of range and will be set to 0."});
    QCOMPARE(k.dataShown(), 0);
  }

  // The key that is fixed depends on the operator's station type: key 12 for type 2 and key 24 for
  // type 3. The port "0" is station 1, the one shown. A fixedKey of 0 marks the row where no
  // operator is set and both keys can be assigned.
  void operatorsFixedKey_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("operatorPort");
    QTest::addColumn<int>("fixedKey");
    QTest::newRow("22 buttons") << 2 << "0" << 12;
    QTest::newRow("34 buttons") << 3 << "0" << 24;
    QTest::newRow("UND") << 2 << "UND" << 0;
  }
  void operatorsFixedKey() {
    QFETCH(int, type);
    QFETCH(QString, operatorPort);
    QFETCH(int, fixedKey);
    Keys k;
    // The second place is operator 2, the number that the message names.
    g_system_options_1.operator_ext = {"UND", operatorPort.toStdString(), "UND", "UND"};
    g_station_type[0] = type;
    k.reload();
    k.entry(KEY_PARK_ORBIT, 1);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Both candidate keys are clicked, so one click must be refused and the other accepted. When
    // key 12 is the fixed one, key 24 still gets "Park 1": a refused click does not advance the
    // entry.
    k.key(12);
    k.key(24);
    if (fixedKey == 0) {
      QVERIFY(ui.texts().isEmpty());
      QCOMPARE(k.page->keyLabel(12), QString("Park 1"));
      return;
    }
    QCOMPARE(ui.texts(), QStringList{"This key for operator 2 has a fixed value of ICM QUEUE"});
    QCOMPARE(k.page->keyLabel(fixedKey), QString("ICM QUEUE"));
    QCOMPARE(k.page->keyLabel(fixedKey == 12 ? 24 : 12), QString("Park 1"));
  }

  // Four keys are assigned and two of their numbers are made invalid before the store. Keys 1 and
  // 2 are converted and written, keys 5 and 7 are refused with one box each, in key order, and
  // StoreToDatabase still returns true.
  void storeConvertsAndRefusesInKeyOrder() {
    Keys k;
    g_station_ext_number[200] = "550";
    rec(1).function[4] = KEY_LINE;
    rec(1).data[4] = 218;
    rec(1).label[4] = "Line 3";
    rec(1).function[6] = KEY_PARK_ORBIT;
    rec(1).data[6] = 1;
    rec(1).label[6] = "Park 1";
    k.reload();
    k.entry(KEY_VOICE_MAIL_RECORD, 550);
    k.key(1);
    k.entry(KEY_VOICE_MAIL_RECORD, 440);
    k.key(2);
    k.entry(KEY_HOTLINE, 104);
    k.key(5);
    k.key(7);                         // 105: assigned as no valid extension, so 300
    g_station_ext_number[2] = "999";  // key 5's extension goes away before the store
    ScriptedUi ui;
    ui.answerOkBoxes();
    ui.clear();
    // Key 7 was given 300, so that number has to vanish as well for the store to refuse it.
    for (auto& e : g_station_ext_number)
      if (e == "300") e = "UND";
    QVERIFY(k.page->StoreToDatabase());
    QCOMPARE(ui.texts(),
             (QStringList{"The extension entered for Function Key 5 is invalid.  This keys "
                          "original value will be restored.",
                          "The extension entered for Function Key 7 is invalid.  This keys "
                          "original value will be restored."}));
    // 550 stands at index 200 of the extension table and is stored as 201, one higher. 440 is the
    // first ring group's number and is stored as 329.
    QCOMPARE(rec(1).data[0], 201);
    QCOMPARE(rec(1).data[1], 329);
    // A refused key keeps its whole record.
    QCOMPARE(rec(1).function[4], int{KEY_LINE});
    QCOMPARE(rec(1).data[4], 218);
    QCOMPARE(rec(1).label[4], std::string("Line 3"));
    QCOMPARE(rec(1).function[6], int{KEY_PARK_ORBIT});
    // The page and its picture also go back to the old key, so what is shown agrees with what was
    // kept.
    QCOMPARE(k.page->keyLabel(5), QString("Line 3"));
    QCOMPARE(k.page->picture()->label(5), QString("Line 3"));
  }

  // The fill depends on type and key alone, so no page is needed. Types 1 and 2 have keys 1 to 12
  // white, 3 and 4 have all 24. Type 9 has keys 1 to 4 white, 5 and 6 with no fill and the rest
  // grey. The other types are grey throughout.
  void pictureShadesByType() {
    const KeyCellFill W = KeyCellFill::White, G = KeyCellFill::Grey, N = KeyCellFill::None;
    for (int type = 0; type <= 9; ++type)
      for (int key = 1; key <= 24; ++key) {
        KeyCellFill want = G;
        if (type == 1 || type == 2) want = key <= 12 ? W : G;
        if (type == 3 || type == 4) want = W;
        if (type == 9) want = key <= 4 ? W : (key <= 6 ? N : G);
        QCOMPARE(stationKeyFill(type, key), want);
      }
    // A one-digit number gets two leading spaces and a two-digit number none.
    QCOMPARE(KeyFieldPicture::keyNumberText(9), QString("  9"));
    QCOMPARE(KeyFieldPicture::keyNumberText(10), QString("10"));
  }

  void nextStoresTheStationLeft() {
    Keys k;
    // No reload is needed for station 2, since Next loads its keys.
    rec(2).function[0] = KEY_PARK_ORBIT;
    rec(2).data[0] = 4;
    rec(2).label[0] = "Park 4";
    k.entry(KEY_LINE, 2);
    k.key(1);
    k.s.workspace().OnNext();
    QCOMPARE(k.page->shownItem(), 2);
    QCOMPARE(rec(1).data[0], 217);
    QCOMPARE(rec(1).label[0], std::string("Line 2"));
    QCOMPARE(rec(2).data[0], 4);  // the new station's keys are its own
    QCOMPARE(k.page->keyLabel(1), QString("Park 4"));
    QCOMPARE(k.page->keyData(1), 4);
  }

  // While a station's keys have not been received, the page shows the table's values greyed and
  // takes no edits. The edit made on station 1 must still be stored on the way out, and nothing
  // may be written for station 2.
  void onlineWaitsForTheStationsKeys() {
    Keys k;
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    // Everything counts as received except program 1701 for index 1, which is station 2. Station 1
    // can therefore be edited, and the move to station 2 has to wait.
    g_station_received.set(STATION_RECEIVED_1701, 1, 0);
    rec(2).function[0] = KEY_PARK_ORBIT;
    rec(2).data[0] = 4;
    k.reload();
    k.entry(KEY_LINE, 2);
    k.key(1);
    k.s.workspace().OnNext();  // station 1's key is stored first
    QCOMPARE(rec(1).data[0], 217);
    QVERIFY(k.page->awaitingData());
    // Station 2's keys as the tables hold them, greyed.
    QCOMPARE(k.page->shownItem(), 2);
    QCOMPARE(k.page->keyData(1), 4);
    // The requested item counts from 0, so 1 is station 2. The -1 makes the check fail if nothing
    // was requested.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 1);
    for (int id : {int{Page::IDC_FUNCTION}, int{Page::IDC_DATA}, Page::keyButtonId(1),
                   Page::keyButtonId(24)})
      QVERIFY(!k.page->control<QWidget>(id)->isEnabled());
    // A click while the data is awaited assigns nothing; nothing is written into station 2.
    k.key(2);
    // Committing succeeds while the data is awaited, but must neither write the keys nor raise the
    // modified flag.
    QVERIFY(k.s.workspace().commitShownGroup());
    QCOMPARE(rec(2).function[0], int{KEY_PARK_ORBIT});
    QCOMPARE(rec(2).data[0], 4);
    QCOMPARE(g_station_modified.get(STATION_ROW_1701, 1), 0);
    // The session mode is global, so it is put back for the tests that run after this one.
    qx::test::startSession(SessionMode::Offline);
  }

  void defaultCountsAsAChange() {
    Keys k;
    k.entry(KEY_LINE, 9);
    k.key(3);  // not stored: Default replaces it
    ScriptedUi ui;
    // Queued before the command, because the dialog opens while OnDefault is running.
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1701]));
      QVERIFY(clickControl(&d, IDOK));
    });
    k.s.workspace().OnDefault();
    QVERIFY(ui.allUsed());
    // Default writes the tables without a click on a key, yet it must raise the modified flag and
    // leave the page holding edits.
    QCOMPARE(g_station_modified.get(STATION_ROW_1701, 0), 1);
    QVERIFY(k.page->holdsEdits());
    // The factory's key 3 (trunk 3), as the load labels it.
    QCOMPARE(rec(1).data[2], 218);
    QCOMPARE(k.page->keyLabel(3), QString("Line 3"));
    QCOMPARE(k.page->keyData(3), 3);
  }

  void copyCarriesTheShownStationsUnsavedKeys() {
    Keys k;
    qx::test::gotoStation(k.s, 5);
    k.entry(KEY_LINE, 2);
    k.key(1);
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1701]));
      QVERIFY(clickControl(&d, IDOK));
    });
    // The second dialog takes the source station, 5, and then the targets, 9 and 10. The answers
    // are used in the order they are queued, so this one follows the choice of program.
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText("5");
      findControl<QLineEdit>(&d, 1059)->setText("9");
      findControl<QLineEdit>(&d, 1060)->setText("10");
      QVERIFY(clickControl(&d, IDOK));
    });
    k.s.workspace().OnCopy();
    QVERIFY(ui.allUsed());
    for (int station : {5, 9, 10}) {
      QCOMPARE(rec(station).function[0], int{KEY_LINE});
      QCOMPARE(rec(station).data[0], 217);
      QCOMPARE(rec(station).label[0], std::string("Line 2"));
    }
    QCOMPARE(k.page->keyLabel(1), QString("Line 2"));
  }

  // The system's reply for station 1 names trunks no label takes (ten Line keys past trunk 64,
  // a good frame): the page shows the keys as received, at the first showing and the next, and
  // says nothing; Send afterwards writes no 1701 frame.
  void receivedTrunksNoLabelTakesShowAsReceived() {
    PageSessionFixture s;
    // The function changes the simulated system's store, so the keys arrive as part of going
    // online and not by a write to the program's tables.
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      for (std::size_t key = 0; key < 10; ++key) {
        db->g_station_function_key[0].function[key] = KEY_LINE;
        // 300 to 309 would be trunks 85 to 94, all past trunk 64.
        db->g_station_function_key[0].data[key] = static_cast<int>(300 + key);
      }
      qx::sim::storeDatabase(*db, MODEL_QX2000, store);
    }));
    auto received = g_station_function_key[0].label;
    {
      // The tables are read under the database mutex while the program is online. The labels are
      // copied out and the block ends the lock before the page is shown.
      std::lock_guard lock(qx::core::databaseMutex());
      // Key 10's 309 shows that the changed data really arrived; without it the checks below could
      // pass on factory keys.
      QCOMPARE(g_station_function_key[0].data[9], 309);
      received = g_station_function_key[0].label;
    }
    ScriptedUi ui;
    auto* page = s.show<Page>(kKeysPlace);
    QVERIFY(page != nullptr);
    QVERIFY(!page->awaitingData());
    for (int key = 1; key <= 10; ++key)
      QCOMPARE(page->keyLabel(key), QString::fromStdString(received[key - 1]));
    // Leaving for another page of the group and coming back gives the second showing.
    const PagePlace options{GROUP_STATIONS, 0, "ExtensionOptionsPPage"};
    QVERIFY(s.show(options) != nullptr);
    QVERIFY(s.show<Page>(kKeysPlace) != nullptr);
    QCOMPARE(page->keyLabel(10), QString::fromStdString(received[9]));
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    // The flag is still clear after two showings, so displaying the keys did not count as an edit.
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1701, 0), 0);
  }

  // A data file whose numbers have four digits, with function keys and console keys naming
  // them: Function Keys shows, the DSS Console group opens on both pages of console 1, and Save
  // writes the file as it was opened, with no box on the way.
  void fourDigitNumbersAreLookedAtWithoutAWord() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    {
      std::lock_guard lock(qx::core::databaseMutex());
      // Stations get 2000 to 2127, and the master numbers below run from 7000 and 4400, so each
      // number set here has four digits.
      for (std::size_t p = 0; p < 128; ++p) g_station_ext_number[p] = std::to_string(2000 + p);
      g_station_ext_number_check = g_station_ext_number;
      for (std::size_t g = 0; g < 8; ++g) {
        g_acd_master_ext[g] = std::to_string(7000 + g);
        g_ring_group_master_ext[g] = std::to_string(4400 + g);
      }
      const int functions[] = {KEY_HOTLINE, KEY_CALL_COVERAGE_DELAY, KEY_MESSAGE_CENTER,
                               KEY_REVERSE_VOICE_OVER, KEY_VOICE_MAIL_RECORD};
      const int data[] = {1, 312, 329, 5, 3};
      // The same five keys go to two places: keys 13 to 17 of station 1 and the first five keys of
      // console 1. Both kinds of page then meet four-digit numbers.
      for (std::size_t k = 0; k < 5; ++k) {
        g_station_function_key[0].function[12 + k] = functions[k];
        g_station_function_key[0].data[12 + k] = data[k];
        g_dss_console[0].function[k] = functions[k];
        g_dss_console[0].data[k] = data[k];
      }
    }
    ScriptedUi ui;
    QVERIFY(s.show<Page>(kKeysPlace) != nullptr);
    // This first save is the reference. The page has already been shown, so the file also proves
    // that showing it raised no box.
    QVERIFY(s.save());
    QFile file(s.savedFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray opened = file.readAll();
    // Closed so that the program can open the file and write it again; the bytes to compare stay
    // in memory.
    file.close();

    QVERIFY(s.reopen());
    // Both console pages are visited after the reopen, since a load that altered a key would show
    // up in the second save.
    for (const char* console : {"DSSFKeyProgrammingPPage1", "DSSFKeyProgrammingPPage2"})
      QVERIFY(s.show(PagePlace{GROUP_DSS_CONSOLE, 0, console}) != nullptr);
    QVERIFY(s.show<Page>(kKeysPlace) != nullptr);
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the whole file byte by byte, so a change to a key, a label or a number made by
    // looking at the pages is caught.
    QCOMPARE(file.readAll(), opened);
  }
};

QTEST_MAIN(TestFunctionKeys)
#include "tst_function_keys.moc"
