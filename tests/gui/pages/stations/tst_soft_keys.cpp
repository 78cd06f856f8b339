// The station Soft Keys page in the program's work area: key clicks with the advancing bin,
// the bin check, the labels the screen shows, the station-type rule, the check box that marks
// nothing, and the wait for a station's data online.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/database/station_fetch.h"
#include "core/link/link_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/soft_key_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;
using Page = ExtensionSoftKeyAssignPPage;

namespace {

// Stations of type "34 Btn Super Display", so that the page can be edited.
struct SoftKeys : qx::test::StationPageSession<Page> {
  // The callback gives every station the super display type. Under another type the page greys its
  // keys, as onlyASuperDisplayCanBeEdited shows, and the other tests' key clicks need enabled
  // buttons.
  explicit SoftKeys(int model = MODEL_QX2000)
      : StationPageSession("ExtensionSoftKeyAssignPPage", model, false,
                           [] { g_station_type.fill(STATION_TYPE_34_BTN_SUPER_DISPLAY); }) {}
  // Keys count from 0 to 11. A failed QVERIFY here leaves only this helper: the failure is
  // recorded, but the calling test runs on.
  void key(int k) { QVERIFY(clickControl(page->window(), Page::keyButtonId(k))); }
  QString bin() { return s.text(Page::IDC_BIN); }
  QString label(int k) { return s.text(Page::labelId(k)); }
};

// Table index of a station number: station 7 is index 6. Station 0 would wrap to a huge index, so
// callers pass 1 or more.
std::size_t port(int station) { return static_cast<std::size_t>(station - 1); }

}  // namespace

// Tests write the global tables directly and then call reload() or move to another station,
// because the page shows its own copy of the keys until then.
class TestSoftKeys : public QObject {
  Q_OBJECT
 private slots:
  void personalSpeedDialAdvancesTheBin() {
    SoftKeys o;
    QVERIFY(!o.page->control<QLineEdit>(Page::IDC_BIN)->isEnabled());
    // Function 11 is the one that takes a bin. A click stores 11 + bin - 1, so bin 5 gives 15, and
    // the two clicks after it give 16 and 17 while the bin moves on to 8.
    o.s.pick(Page::IDC_FUNCTION, 11);
    QVERIFY(o.page->control<QLineEdit>(Page::IDC_BIN)->isEnabled());
    o.s.type(Page::IDC_BIN, "5");
    for (int k = 0; k < 3; ++k) o.key(k);
    QCOMPARE(o.page->softKey(0), 15);
    QCOMPARE(o.page->softKey(1), 16);
    QCOMPARE(o.page->softKey(2), 17);
    QCOMPARE(o.bin(), QString("8"));
    // Value 17 is bin 7 (17 - 11 + 1), shown as 700 + 7.
    QCOMPARE(o.label(2), QString("SPD 707"));
    // The clicks alone raise the flag; StoreToDatabase has not been called yet.
    QCOMPARE(g_station_modified.get(STATION_ROW_1705, 0), 1);

    o.s.type(Page::IDC_BIN, "20");
    // The top of the range: bin 20 gives 11 + 19 = 30, and the advance wraps to 1 instead of
    // reaching 21.
    o.key(11);
    QCOMPARE(o.page->softKey(11), 30);
    QCOMPARE(o.bin(), QString("1"));

    o.s.pick(Page::IDC_FUNCTION, 8);  // PAGE
    // A function without a bin is stored as its own number, here 8, and the bin edit is greyed
    // again.
    QVERIFY(!o.page->control<QLineEdit>(Page::IDC_BIN)->isEnabled());
    o.key(4);
    QCOMPARE(o.page->softKey(4), 8);
    QCOMPARE(o.label(4), QString("PAGE"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_soft_key[0][0], 15);
    QCOMPARE(g_station_soft_key[0][4], 8);
    QCOMPARE(g_station_soft_key[0][11], 30);
  }

  void aBinOutOfRangeIsResetToOne_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("0") << "0";
    QTest::newRow("21") << "21";
    QTest::newRow("25") << "25";
  }
  void aBinOutOfRangeIsResetToOne() {
    QFETCH(QString, typed);
    SoftKeys o;
    o.s.pick(Page::IDC_FUNCTION, 11);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The answers are arranged before the bad value goes in, so that the message boxes raised by
    // the check do not hold up the test.
    o.s.type(Page::IDC_BIN, typed);
    o.focus(Page::IDC_FUNCTION);
    QCOMPARE(ui.texts(),
             (QStringList{"Please enter an integer between 1 and 20.",
                          "The value entered is invalid.  The bin will be reset to 1."}));
    QCOMPARE(o.bin(), QString("1"));
    // The reset bin is the one a click uses: 11 + 1 - 1 = 11.
    o.key(3);
    QCOMPARE(o.page->softKey(3), 11);
  }

  void labels() {
    SoftKeys o;
    // Block numbers in the table count from 1, so the subtraction needs a stored block of at least
    // 1.
    const auto block = static_cast<std::size_t>(g_station_speed_dial_block[0] - 1);
    g_speed_dial_block[block].name[0] = "Sales";
    // A name of blanks still counts as a name: key 4 later shows the two blanks, not SPD 705.
    g_speed_dial_block[block].name[4] = "  ";
    g_speed_dial_block[block].name[19] = "Warehouse 12";
    // The block's names count, not an older copy of them in the personal view (a System Speed
    // Dial store changes the block alone); the view stays as it was.
    g_personal_speed_dial_name[0][block] = "Old name";
    // Bin 2 has a name in the personal view alone. Key 7 (value 12) must therefore stay SPD 702
    // when names are shown.
    g_personal_speed_dial_name[1][block] = "Gone";
    // Values 11 to 30 are bins 1 to 20, so 15 is bin 5 and 30 is bin 20. 31 lies just past them
    // and has an empty label.
    const int values[] = {0, 9, 10, 11, 15, 30, 31, 12, 1, 2, 3, 4};
    for (int k = 0; k < 12; ++k) g_station_soft_key[0][static_cast<std::size_t>(k)] = values[k];
    o.reload();
    const QStringList plain{"UNDEFINED", "SP DIAL 1", "SP DIAL 2", "SPD 701",
                            "SPD 705",   "SPD 720",   "",          "SPD 702",
                            "DIRECTORY", "EXTENSION", "PERSONAL",  "COMPANY"};
    for (int k = 0; k < 12; ++k) QCOMPARE(o.label(k), plain[k]);
    // Names shown: the bins with names show them, cut to ten characters; nothing is marked.
    g_station_modified.fill(0);
    o.s.click(Page::IDC_SHOW_NAMES);
    QCOMPARE(o.label(3), QString("Sales"));
    QCOMPARE(o.label(4), QString("  "));
    // "Warehouse" and the blank after it make ten characters; the "12" is dropped.
    QCOMPARE(o.label(5), QString("Warehouse "));
    QCOMPARE(o.label(7), QString("SPD 702"));
    QCOMPARE(o.label(0), QString("UNDEFINED"));
    QCOMPARE(g_personal_speed_dial_name[0][block], std::string("Old name"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1705, 0), 0);
    QVERIFY(!o.page->holdsEdits());
    QCOMPARE(g_softkey_option, 1);
    // The next station shows names too; its value 31 gives its own (empty) label.
    g_station_soft_key[1][6] = 2;
    // The move goes to station 2, whose key 6 was just given value 2. The check box must stay
    // ticked across the move.
    o.ws().OnNext();
    QVERIFY(o.s.isChecked(Page::IDC_SHOW_NAMES));
    QCOMPARE(o.label(6), QString("EXTENSION"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_soft_key[0][6], 31);  // kept as it was
    // The option is a global that outlives the page, so it is put back for the tests that run
    // later.
    g_softkey_option = 0;
  }

  void onlyASuperDisplayCanBeEdited() {
    SoftKeys o;
    g_station_type[0] = STATION_TYPE_22_BTN_DISPLAY;
    g_station_soft_key[0][0] = 7;
    o.reload();
    // Greyed keys still show the stored function: 7 reads CALLS.
    QCOMPARE(o.label(0), QString("CALLS"));
    for (int id : {int{Page::IDC_FUNCTION}, int{Page::IDC_BIN}, int{Page::IDC_SHOW_NAMES},
                   Page::keyButtonId(0), Page::keyButtonId(11), Page::labelId(0)})
      QVERIFY2(!o.page->GetDlgItem(id)->isEnabled(), qPrintable(QString::number(id)));
    g_station_type[0] = STATION_TYPE_34_BTN_SUPER_DISPLAY;
    o.reload();
    QVERIFY(o.page->GetDlgItem(Page::keyButtonId(0))->isEnabled());
    // The bin edit stays greyed even on an editable station until a function with a bin is picked.
    QVERIFY(!o.page->GetDlgItem(Page::IDC_BIN)->isEnabled());
  }

  void swapStoresThePageOnlyWhenItGoesAhead() {
    SoftKeys o;
    o.gotoStation(5);
    g_station_soft_key[port(9)][0] = 6;
    // The click on key 0 below changes the page alone; this value shows whether the table was
    // touched.
    const int stored = g_station_soft_key[port(5)][0];
    o.s.pick(Page::IDC_FUNCTION, 7);  // CALLS
    o.key(0);
    ScriptedUi ui;
    // Cancelled in the option dialog: nothing stored, the edit still shown.
    ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    o.ws().OnSwap();
    QCOMPARE(g_station_soft_key[port(5)][0], stored);
    QCOMPARE(o.label(0), QString("CALLS"));
    // Going ahead: the edit is stored first, then exchanged; the page shows 9's former keys.
    ui.onDialog([](QDialog& d) {
      // Ticks program 1705, the soft keys, in the option dialog; the range dialog scripted next
      // names the two stations.
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1705]));
      QVERIFY(clickControl(&d, IDOK));
    });
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 5072)->setText("5");
      findControl<QLineEdit>(&d, 5073)->setText("9");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.ws().OnSwap();
    QVERIFY(ui.allUsed());
    // Station 9 receives 7, the unsaved edit. Had the exchange run before the store, it would hold
    // station 5's old value.
    QCOMPARE(g_station_soft_key[port(9)][0], 7);
    QCOMPARE(g_station_soft_key[port(5)][0], 6);
    QCOMPARE(o.label(0), QString("V-MAIL"));
  }

  void onlineNextToAStationWithoutItsData() {
    SoftKeys o;
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    g_station_received.set(STATION_RECEIVED_1705, port(7), 0);
    g_station_received.set(STATION_RECEIVED_1801, port(7), 0);
    // The function takes the station number 7, while the flags above are indexed by 6.
    QCOMPARE(stationProgramsMissing(g_change_flags, 7, MODEL_QX2000),
             (std::vector<int>{1705, 1801}));
    o.gotoStation(6);
    g_station_soft_key[port(6)][0] = 5;
    g_station_soft_key[port(7)][0] = 2;
    o.reload();
    QCOMPARE(o.label(0), QString("PROGRAM"));
    // Earlier requests are dropped, so the one found after the move can only come from reaching
    // station 7.
    g_session_control.withdrawItemRequests();
    const auto before = g_station_soft_key;
    o.ws().OnNext();
    QCOMPARE(o.station(), 7);
    QVERIFY(o.page->awaitingData());
    // The request carries the index, 6 for station 7; -1 would mean that nothing was requested.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 6);
    QCOMPARE(o.label(0), QString("EXTENSION"));  // station 7's labels, greyed
    QVERIFY(!o.page->GetDlgItem(Page::keyButtonId(0))->isEnabled());
    // The commit reports success although it writes nothing; the whole table is compared with the
    // copy taken before the move.
    QVERIFY(o.ws().commitShownGroup());
    QVERIFY(g_station_soft_key == before);  // nothing written
    // The session is global too, so it goes back offline for whatever runs next.
    qx::test::startSession(SessionMode::Offline);
  }
};

QTEST_MAIN(TestSoftKeys)
#include "tst_soft_keys.moc"
