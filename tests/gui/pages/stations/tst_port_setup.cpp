// The station Setup page in the program's work area: its field checks (Block Number, overflow
// destination), the door box and DSS rules of both models, the ring set buttons, Undo, its moves
// through the stations and voice-mail ports, its wait for a station's data online, its part in
// Copy, Swap and Default, and the Extension Sorting dialog that nothing shows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/datafile/file_session.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/extension_sorting_dialog.h"
#include "gui/pages/stations/port_setup_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;
using Page = ExtensionPortSetupPPage;

namespace {

constexpr int kDayToll = 2160, kGroup90 = 5527, kGroup98 = 5532, kIcmTone = 1059,
              kIcmCadence = 1068, kCTone = 1064, kCCadence = 1073, kDayRingType = 1100,
              kDelayRingType = 1103, kSortGroups = 1916;

// Starts on station 1, which is why many tests read index 0 of the station tables. Tests that
// write a table themselves call reload() afterwards, because the page does not see such a change
// until it loads again.
struct Setup : qx::test::StationPageSession<Page> {
  explicit Setup(int model = MODEL_QX2000, bool vmPorts = false,
                 const std::function<void()>& prepare = {})
      : StationPageSession("ExtensionPortSetupPPage", model, vmPorts, prepare) {}
  // The focus goes to the Type list: the field being left runs its check.
  void leaveField() { focus(Page::IDC_TYPE); }
  // The page has a relay list for each model and shows one of them. Asking for the other model's
  // list is how doorBoxRules checks that it is hidden.
  QComboBox* relayList(int model) {
    return page->control<QComboBox>(model == MODEL_QX2000 ? Page::IDC_RELAY_OWNER_CPRU
                                                          : Page::IDC_RELAY_OWNER_DOOR);
  }
};

// The station tables count from 0, so station 12 is index 11.
std::size_t port(int station) { return static_cast<std::size_t>(station - 1); }

// The option dialog with one program ticked, then OK.
std::function<void(QDialog&)> tick(int program) {
  // The program is captured by value, because the returned function runs only later, when the
  // dialog opens.
  return [program](QDialog& d) {
    QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[static_cast<std::size_t>(program)]));
    QVERIFY(clickControl(&d, IDOK));
  };
}

}  // namespace

// Each test makes its own Setup. They differ in how a value gets onto the page: type() followed by
// leaveField() runs the field's check, while enter() leaves the text unread until a store or
// another action picks it up.
class TestPortSetup : public QObject {
  Q_OBJECT
 private slots:
  // ---- Field checks -------------------------------------------------------------------

  void blockNumberOutOfRangeBecomesOne_data() {
    // 0 and 5 lie just outside the range 1 to 4, and 4 is its upper end. A wrong value becomes 1
    // and not the nearest end, so 5 does not turn into 4.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("message");
    QTest::newRow("0") << "0"
                       << "1" << true;
    QTest::newRow("5") << "5"
                       << "1" << true;
    QTest::newRow("4") << "4"
                       << "4" << false;
  }
  void blockNumberOutOfRangeBecomesOne() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, message);
    Setup o;
    // Block Number can only be typed in while a DSS type is chosen, so this pick has to come
    // before the typing.
    o.s.pick(Page::IDC_DSS_TYPE, 1);
    QVERIFY(o.page->control<QLineEdit>(Page::IDC_BLOCK_NUMBER)->isEnabled());
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(Page::IDC_BLOCK_NUMBER, typed);
    o.leaveField();
    QCOMPARE(ui.texts(), message ? QStringList{"This value is out of range and will be set to 1."}
                                 : QStringList{});
    QCOMPARE(o.s.text(Page::IDC_BLOCK_NUMBER), kept);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_dss_block_number[0], kept.toInt());
    QCOMPARE(g_station_dss_type[0], 1);
    // "Uninstalled" greys it again.
    o.s.pick(Page::IDC_DSS_TYPE, 0);
    QVERIFY(!o.page->control<QLineEdit>(Page::IDC_BLOCK_NUMBER)->isEnabled());
  }

  // Leaving Destination writes the port of the extension at once: the lowest port that has it.
  void destinationWrittenWhenLeft() {
    Setup o;
    g_station_ext_number[port(12)] = "305";  // port 5 has it too: the lower port wins
    o.reload();
    // Cleared after the reload, so the flag found below can only come from leaving the field.
    g_station_modified.fill(0);
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("UND"));
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(Page::IDC_DESTINATION, "305");
    o.leaveField();
    QVERIFY(ui.boxes().isEmpty());
    // The table holds the port as text, not the extension that was typed: 305 is stored as "5" and
    // turned back into 305 when the page loads. "UND" is stored as it is.
    QCOMPARE(g_station_overflow_destination[0], std::string("5"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, 0), 1);
    // The value is already in the table, so the page has nothing left to save, and a later Next
    // has no reason to ask.
    QVERIFY(!o.page->holdsEdits());
    o.reload();
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("305"));

    o.s.type(Page::IDC_DESTINATION, "UND");
    o.leaveField();
    QCOMPARE(g_station_overflow_destination[0], std::string("UND"));
    QVERIFY(ui.boxes().isEmpty());
  }

  // Undo drops what is still typed; the destination written when left stays, to be sent.
  void undoKeepsTheDestinationWrittenWhenLeft_data() {
    QTest::addColumn<bool>("nameFirst");
    QTest::newRow("destination alone") << false;
    QTest::newRow("after a typed name") << true;
  }
  void undoKeepsTheDestinationWrittenWhenLeft() {
    QFETCH(bool, nameFirst);
    Setup o;
    g_station_modified.fill(0);
    const std::string name = g_station_name[0];
    if (nameFirst) o.s.type(Page::IDC_NAME, "Lobby");
    o.s.type(Page::IDC_DESTINATION, "305");
    o.leaveField();
    QCOMPARE(g_station_overflow_destination[0], std::string("5"));
    // Undo reads the page again from the tables. The name goes back, but the destination was
    // written when it was left, so the table and its flag both stay.
    o.s.dlg().OnCommand(1013);  // Undo
    QCOMPARE(o.s.text(Page::IDC_NAME), QString::fromStdString(name));
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("305"));
    QCOMPARE(g_station_overflow_destination[0], std::string("5"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, 0), 1);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_name[0], name);
  }

  void unknownDestinationRestoresTheStoredOne_data() {
    // The match is exact: only capital "UND" counts as no destination, and an empty field is
    // refused just like an unknown extension.
    QTest::addColumn<QString>("typed");
    QTest::newRow("lower-case und") << "und";
    QTest::newRow("no station") << "999";
    QTest::newRow("empty") << "";
  }
  void unknownDestinationRestoresTheStoredOne() {
    QFETCH(QString, typed);
    Setup o;
    // Port 6 has extension 306, so the page starts with 306 and must return to it after each
    // refusal.
    g_station_overflow_destination[0] = "6";
    o.reload();
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("306"));
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(Page::IDC_DESTINATION, typed);
    o.leaveField();
    const QString invalid =
        "The extension entered for the overflow destination is invalid.  This items original "
        "value will be restored.";
    QCOMPARE(ui.texts(), QStringList{invalid});
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("306"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_overflow_destination[0], std::string("6"));

    // Not left, the store checks it: said once, the rest of the page stored all the same.
    o.enter(Page::IDC_DESTINATION, typed);
    o.enter(Page::IDC_NAME, "Lobby");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(ui.texts(), (QStringList{invalid, invalid}));
    QCOMPARE(g_station_overflow_destination[0], std::string("6"));
    QCOMPARE(g_station_name[0], std::string("Lobby"));
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("306"));
  }

  // A change of the destination alone, then Next: written as the edit is left, nothing asked.
  void aDestinationOnlyChangeAsksNothing() {
    Setup o;
    // Lets the save question come up; otherwise its absence in the first half would prove nothing.
    g_disable_save_dialog = 0;
    ScriptedUi ui;
    o.s.type(Page::IDC_DESTINATION, "305");
    o.ws().OnNext();
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(o.station(), 2);
    QCOMPARE(g_station_overflow_destination[0], std::string("5"));
    // Another field typed as well still asks, and No keeps the destination all the same.
    o.ws().OnPrev();
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("QX-Zadizi PC Programming Note"));
      QVERIFY(clickControl(&d, IDCANCEL));  // No
    });
    o.s.type(Page::IDC_NAME, "Lobby");
    // The destination is typed last and is left by Next itself, so it is written before the
    // question appears. No then drops the name only.
    o.s.type(Page::IDC_DESTINATION, "306");
    o.ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(o.station(), 2);
    QCOMPARE(g_station_overflow_destination[0], std::string("6"));
    QVERIFY(g_station_name[0] != "Lobby");
  }

  // ---- Door box, DSS, ring sets -------------------------------------------------------

  void doorBoxRules_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    QTest::newRow("QX1000 Door Box") << int{MODEL_QX1000} << int{STATION_TYPE_DOOR_BOX};
    QTest::newRow("QX1000 22 Btn Display") << int{MODEL_QX1000} << int{STATION_TYPE_22_BTN_DISPLAY};
    QTest::newRow("QX2000 Door Box") << int{MODEL_QX2000} << int{STATION_TYPE_DOOR_BOX};
    QTest::newRow("QX2000 22 Btn Display") << int{MODEL_QX2000} << int{STATION_TYPE_22_BTN_DISPLAY};
  }
  void doorBoxRules() {
    QFETCH(int, model);
    QFETCH(int, type);
    Setup o(model);
    // The station starts as a Door Box with values other than 0 in both lists, so a rule that
    // cleared them on a change of type would be noticed.
    g_station_type[0] = STATION_TYPE_DOOR_BOX;
    g_station_door_box_chime[0] = 2;
    g_station_relay_owner[0] = 1;
    o.reload();
    QComboBox* shown = o.relayList(model);
    QComboBox* other = o.relayList(model == MODEL_QX2000 ? MODEL_QX1000 : MODEL_QX2000);
    QVERIFY(!shown->isHidden());
    QVERIFY(other->isHidden());
    QCOMPARE(shown->count(), model == MODEL_QX2000 ? 2 : 3);
    QCOMPARE(shown->currentIndex(), 1);
    QVERIFY(shown->isEnabled());

    // Picks another type first, so that the next pick is a real change even when the station
    // already has the type under test.
    o.s.pick(Page::IDC_TYPE, 0);
    o.s.pick(Page::IDC_TYPE, type);
    const bool doorBox = type == STATION_TYPE_DOOR_BOX;
    QCOMPARE(g_current_station_type.load(), type);
    QCOMPARE(shown->isEnabled(), doorBox);
    QCOMPARE(o.page->control<QComboBox>(Page::IDC_CHIME)->isEnabled(), doorBox);
    // Greying a list does not clear it: chime 2 stays selected, and the store below writes chime
    // and relay owner back unchanged for the other type as well.
    QCOMPARE(o.s.currentIndex(Page::IDC_CHIME), 2);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_type[0], type);
    QCOMPARE(g_station_door_box_chime[0], 2);
    QCOMPARE(g_station_relay_owner[0], 1);
    if (doorBox) {
      // The object name of a control is its id in digits, so this picks in whichever relay list
      // the model shows.
      o.s.pick(shown->objectName().toInt(), 0);
      QVERIFY(o.page->StoreToDatabase());
      QCOMPARE(g_station_relay_owner[0], 0);
    }
  }

  void valuesOutsideTheListsTravelUnchanged() {
    Setup o(MODEL_QX2000);
    g_station_type[0] = 21;        // a system code the receiver did not convert
    g_station_relay_owner[0] = 2;  // "Door 2", which the QX2000 list does not hold
    g_station_setup_item12[0] = 77;
    g_station_dci_type[0] = 3;
    o.reload();
    // Type 21 has no entry, so nothing is selected. The store must take that as "leave the value
    // alone"; writing the index would replace 21 with -1.
    QCOMPARE(o.s.currentIndex(Page::IDC_TYPE), -1);
    o.s.type(Page::IDC_NAME, "Hall");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_type[0], 21);
    QCOMPARE(g_station_relay_owner[0], 2);
    QCOMPARE(g_station_setup_item12[0], 77);
    QCOMPARE(g_station_dci_type[0], 3);
  }

  void loadingMarksNothing() {
    Setup o;
    g_station_modified.fill(0);
    o.gotoStation(7);
    o.ws().OnNext();
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, port(7)), 0);
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, port(8)), 0);
    // Only a click marks something, and only its own row: the trunk group access of station 8 is
    // flagged, while its 1801 data, merely loaded, is not.
    o.s.click(kGroup98);
    QCOMPARE(g_station_modified.get(STATION_ROW_1804, port(8)), 1);
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, port(8)), 0);
  }

  void ringSetButtonReplacesThePairs() {
    Setup o;
    // Fills the second ring set with a different pair for each ring type: tone t + 3 and cadence 8
    // - t. Type 0 gets 3 and 8, type 5 gets 8 and 3, so the checks on the ICM and C lists would
    // catch tones and cadences swapped or shifted.
    for (std::size_t t = 0; t < RING_TYPE_COUNT; ++t) {
      g_ring_set_tone[1][t] = static_cast<int>(t) + 3;
      g_ring_set_cadence[1][t] = 8 - static_cast<int>(t);
    }
    g_station_modified.fill(0);
    o.s.pick(kDayRingType, 2);
    o.enter(Page::IDC_NAME, "Typed");                                // typed, not yet read
    o.page->control<QComboBox>(kDelayRingType)->setCurrentIndex(3);  // shown, not yet read
    // The second button loads set index 1. It must change the tone and cadence lists only, and
    // keep the name and the ring types that are on the page but not yet read.
    QVERIFY(clickControl(o.page->window(), Page::IDC_RING_SET_1 + 1));
    QCOMPARE(o.s.currentIndex(kIcmTone), 3);
    QCOMPARE(o.s.currentIndex(kIcmCadence), 8);
    QCOMPARE(o.s.currentIndex(kCTone), 8);
    QCOMPARE(o.s.currentIndex(kCCadence), 3);
    QCOMPARE(o.s.currentIndex(kDayRingType), 2);
    QCOMPARE(o.s.currentIndex(kDelayRingType), 3);
    QCOMPARE(o.s.text(Page::IDC_NAME), QString("Typed"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1806, 0), 1);
    QVERIFY(o.page->StoreToDatabase());
    // The first index runs over the parts of the ring data: 0 is the ICM tone, 11 the C cadence,
    // and 12 and 14 the two ring types picked above. The second index is the station.
    QCOMPARE(g_station_ring_set[0][0], 3);
    QCOMPARE(g_station_ring_set[11][0], 3);
    QCOMPARE(g_station_ring_set[12][0], 2);
    QCOMPARE(g_station_ring_set[14][0], 3);
    QCOMPARE(g_station_name[0], std::string("Typed"));
  }

  void undoClearsTheThreeFlags() {
    Setup o;
    g_station_modified.fill(0);
    const int tone = g_station_ring_set[0][0];
    QVERIFY(clickControl(o.page->window(), Page::IDC_RING_SET_1 + 2));
    o.s.click(kGroup90);
    // Entered but not left, so nothing has been written yet and Undo can take it back. A
    // destination that was left would stay, as undoKeepsTheDestinationWrittenWhenLeft shows.
    o.enter(Page::IDC_DESTINATION, "305");
    QCOMPARE(g_station_modified.get(STATION_ROW_1806, 0), 1);
    o.s.dlg().OnCommand(1013);
    QCOMPARE(g_station_modified.get(STATION_ROW_1806, 0), 0);
    QCOMPARE(g_station_modified.get(STATION_ROW_1804, 0), 0);
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, 0), 0);
    QCOMPARE(o.s.text(Page::IDC_DESTINATION), QString("UND"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_ring_set[0][0], tone);
    QCOMPARE(g_station_overflow_destination[0], std::string("UND"));
  }

  // ---- Navigation and online ----------------------------------------------------------

  void movesThroughTheVoiceMailPorts() {
    {
      Setup o(MODEL_QX1000, true);
      o.gotoStation(34);
      // The typed name shows that the step from station 34 to port 201 stores the page as any
      // other step does.
      o.s.type(Page::IDC_NAME, "Last");
      o.ws().OnNext();
      QCOMPARE(o.station(), 201);
      QCOMPARE(o.page->shownItem(), 201);
      QCOMPARE(g_station_name[port(34)], std::string("Last"));
      QCOMPARE(o.s.text(Page::IDC_NAME), QString("Voice Mail 1"));
      o.ws().OnPrev();
      QCOMPARE(o.station(), 34);
    }
    Setup o(MODEL_QX2000, true);
    // 150 falls in the gap between the last station and the first port and goes down to 128. 205
    // is a port and is kept, and 300 is brought down to 208.
    for (auto [entered, reached] : {std::pair{150, 128}, {205, 205}, {300, 208}}) {
      o.gotoStation(entered);
      QCOMPARE(o.station(), reached);
      QCOMPARE(o.page->shownItem(), reached);
      QCOMPARE(g_current_station.load(), reached);
    }
    QCOMPARE(o.s.text(Page::IDC_NAME), QString("Voice Mail 8"));
  }

  void onlineWaitsForTheStationsData() {
    Setup o;
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    // All data counts as received except one part of station 2, index 1. One missing part must be
    // enough to keep the page waiting.
    g_station_received.set(STATION_RECEIVED_1805, 1, 0);
    o.reload();
    o.s.type(Page::IDC_NAME, "One");
    o.ws().OnNext();
    QCOMPARE(g_station_name[0], std::string("One"));
    QCOMPARE(o.station(), 2);
    QVERIFY(o.page->awaitingData());
    // Items count from 0, so station 2 is item 1. The fallback -1 makes a missing request fail the
    // comparison.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 1);
    QVERIFY(!o.page->control<QLineEdit>(Page::IDC_NAME)->isEnabled());
    QVERIFY(!o.page->control<QLineEdit>(Page::IDC_DESTINATION)->isEnabled());
    QCOMPARE(o.s.text(Page::IDC_NAME), QString());  // station 2's, greyed
    // Committing while the page waits must succeed, so that the user can move on, and must not
    // write anything from the greyed fields.
    QVERIFY(o.ws().commitShownGroup());
    QCOMPARE(g_station_name[1], std::string());
    // The session mode is global and outlives this test, so it is set back for the tests after it.
    qx::test::startSession(SessionMode::Offline);
  }

  // ---- Copy, Swap, Default ------------------------------------------------------------

  void copyOntoTheShownStationShowsTheSource() {
    Setup o;
    g_station_name[port(5)] = "Source";
    g_station_type[port(5)] = STATION_TYPE_DOOR_BOX;
    o.gotoStation(9);
    o.s.type(Page::IDC_NAME, "Mine");
    ScriptedUi ui;
    // The two dialogs come in this order: first the choice of programs, then the stations, here
    // from 5 to the range 9 to 9.
    ui.onDialog(tick(STATION_PROGRAM_1801));
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Copy Extension Data"));
      findControl<QLineEdit>(&d, 1058)->setText("5");
      findControl<QLineEdit>(&d, 1059)->setText("9");
      findControl<QLineEdit>(&d, 1060)->setText("9");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.ws().OnCopy();
    QVERIFY(ui.allUsed());
    QCOMPARE(g_station_name[port(9)], std::string("Source"));
    QCOMPARE(o.s.text(Page::IDC_NAME), QString("Source"));
    QCOMPARE(o.s.currentIndex(Page::IDC_TYPE), int{STATION_TYPE_DOOR_BOX});
    // The copied type has to go through the page's Door Box rule too; reloading the values alone
    // would leave the relay list greyed.
    QVERIFY(o.relayList(MODEL_QX2000)->isEnabled());
  }

  void swapAndDefaultShowTheModelsRelayList_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void swapAndDefaultShowTheModelsRelayList() {
    QFETCH(int, model);
    Setup o(model);
    g_station_type[port(9)] = STATION_TYPE_DOOR_BOX;
    g_station_relay_owner[port(9)] = 1;
    o.gotoStation(5);
    // Station 5 is no Door Box before the swap, so the enabled lists afterwards can only come from
    // station 9's data.
    QVERIFY(!o.relayList(model)->isEnabled());
    ScriptedUi ui;
    ui.onDialog(tick(STATION_PROGRAM_1801));
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Swap Extension Data"));
      findControl<QLineEdit>(&d, 5072)->setText("5");
      findControl<QLineEdit>(&d, 5073)->setText("9");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.ws().OnSwap();
    QVERIFY(ui.allUsed());
    QCOMPARE(g_station_type[port(5)], int{STATION_TYPE_DOOR_BOX});
    QCOMPARE(o.s.currentIndex(Page::IDC_TYPE), int{STATION_TYPE_DOOR_BOX});
    QVERIFY(!o.relayList(model)->isHidden());
    QVERIFY(o.relayList(model)->isEnabled());
    QCOMPARE(o.relayList(model)->currentIndex(), 1);
    QVERIFY(o.page->control<QComboBox>(Page::IDC_CHIME)->isEnabled());

    // A Default of the trunk group access leaves the Door Box as it is, its lists enabled.
    o.s.click(kGroup90);
    ui.onDialog(tick(STATION_PROGRAM_1804));
    o.ws().OnDefault();
    QVERIFY(ui.allUsed());
    QVERIFY(o.relayList(model)->isEnabled());
    QVERIFY(!o.relayList(model)->isHidden());
    QCOMPARE(o.s.isChecked(kGroup90), g_station_trunk_group_access[0][port(5)] == 1);
  }

  // ---- Extension Sorting ----------------------------------------------------------------

  void sortingDialogAsksBeforeItEnds() {
    Setup o;
    // Nothing shows the dialog's button.
    QVERIFY(o.page->GetDlgItem(kSortGroups) == nullptr ||
            o.page->GetDlgItem(kSortGroups)->isHidden());
    const ExtensionSortFilter factory;
    QCOMPARE(g_extension_sort_filter, factory);
    QCOMPARE(factory.portTypeCheck, 1);
    QCOMPARE(factory.pageGroup, 1);

    ScriptedUi ui;
    // OK without a change: no question.
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Extension Sorting"));
      QVERIFY(clickControl(&d, IDOK));
    });
    // OK with a change: asked; No keeps the dialog, Yes ends it with the values.
    ui.onDialog([&ui](QDialog& d) {
      findControl<QComboBox>(&d, ExtensionSortingDialog::IDC_PORT_TYPE)->setCurrentIndex(3);
      findControl<QLineEdit>(&d, ExtensionSortingDialog::IDC_RING_GROUP)->setText("4");
      findControl<QCheckBox>(&d, ExtensionSortingDialog::IDC_RING_GROUP_CHECK)->setChecked(true);
      // The answer is queued before the click, because the question opens and closes while the
      // click is still being handled.
      ui.answer(IDNO);
      QVERIFY(clickControl(&d, IDOK));
      QVERIFY(!static_cast<Dialog&>(d).hasEnded());
      ui.answer(IDYES);
      QVERIFY(clickControl(&d, IDOK));
    });
    // Cancel with a change: asked; the values stay.
    ui.onDialog([&ui](QDialog& d) {
      // The port type chosen in the second dialog is shown again. The hunt group typed next must
      // be lost: Yes here confirms leaving without the changes.
      QCOMPARE(findControl<QComboBox>(&d, ExtensionSortingDialog::IDC_PORT_TYPE)->currentIndex(),
               3);
      findControl<QLineEdit>(&d, ExtensionSortingDialog::IDC_HUNT_GROUP)->setText("7");
      ui.answer(IDYES);
      QVERIFY(clickControl(&d, IDCANCEL));
    });
    o.page->OnSortGroups();
    QCOMPARE(g_extension_sort_filter, factory);
    o.page->OnSortGroups();
    // Built from the factory values with three fields changed, so the comparison also proves that
    // the dialog left the other fields alone.
    ExtensionSortFilter chosen = factory;
    chosen.portType = 3;
    chosen.ringGroup = 4;
    chosen.ringGroupCheck = 1;
    QCOMPARE(g_extension_sort_filter, chosen);
    o.page->OnSortGroups();
    QCOMPARE(g_extension_sort_filter, chosen);
    QCOMPARE(ui.texts(),
             (QStringList{"Exit Dialog and Save Changes?", "Exit Dialog and Save Changes?",
                          "Exit Dialog (No Changes Made Will Be Kept)?"}));
    QVERIFY(ui.allUsed());
    // The filter is a global that outlives the test, so the factory values are put back.
    g_extension_sort_filter = factory;
    // Navigation keeps port order whatever the filter holds.
    o.ws().OnNext();
    QCOMPARE(o.station(), 2);
  }
};

QTEST_MAIN(TestPortSetup)
#include "tst_port_setup.moc"
