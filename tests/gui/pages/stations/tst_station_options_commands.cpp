// The station Options page in the program's work area, under the workspace's commands: its
// moves through the stations and voice-mail ports of both models, its wait for a station's data
// online, and its part in the station Copy and Swap.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/options_page.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "tests/gui/pages/stations/station_options_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using namespace qx::test::station_options;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;

// Runs workspace commands against an `Options` fixture and then checks that the workspace's
// station, the page's shown item and the global station tables agree. Edits go into the page's
// controls, a command or a direct store moves them to the tables, and `ScriptedUi` holds the
// answers queued beforehand for the boxes and dialogs on the way. Tables are indexed from zero, so
// station 5 is entry 4. The tables and the session are globals, so tests that start a local
// session set it back to offline at their end.
class TestStationOptionsCommands : public QObject {
  Q_OBJECT
 private slots:
  // ---- Moves ----------------------------------------------------------------------------

  void navigation_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("vmPorts");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("to");
    // The ordinary stations end at 128 on the QX2000 and at 34 on the QX1000, and the voice-mail
    // ports start at 201. Next and Prev must step across that gap in one move.
    QTest::newRow("QX2000 Next 128 to 201") << int{MODEL_QX2000} << true << 128 << "next" << 201;
    QTest::newRow("QX2000 Prev 201 to 128") << int{MODEL_QX2000} << true << 201 << "prev" << 128;
    QTest::newRow("QX1000 Next 34 to 201") << int{MODEL_QX1000} << true << 34 << "next" << 201;
    QTest::newRow("QX1000 Prev 201 to 34") << int{MODEL_QX1000} << true << 201 << "prev" << 34;
    // Without voice-mail ports the last ordinary station is the end, so Next leaves the station
    // where it is.
    QTest::newRow("QX2000 Next stays at 128") << int{MODEL_QX2000} << false << 128 << "next" << 128;
    QTest::newRow("Next 207 to 208") << int{MODEL_QX2000} << true << 207 << "next" << 208;
    QTest::newRow("First from 201") << int{MODEL_QX2000} << true << 201 << "first" << 1;
    // Goto brings an entry into the model's range instead of refusing it: 150 becomes 128 here, 40
    // becomes 34 on the QX1000, and 0 becomes 1.
    QTest::newRow("Goto 150 on the QX2000") << int{MODEL_QX2000} << false << 5 << "goto 150" << 128;
    QTest::newRow("Goto 40 on the QX1000") << int{MODEL_QX1000} << false << 5 << "goto 40" << 34;
    QTest::newRow("Goto 0") << int{MODEL_QX2000} << false << 5 << "goto 0" << 1;
    // Only the Setup page's Goto reaches the voice-mail ports.
    QTest::newRow("Goto 205 with voice-mail ports")
        << int{MODEL_QX2000} << true << 5 << "goto 205" << 128;
    QTest::newRow("Goto 300 with voice-mail ports")
        << int{MODEL_QX2000} << true << 5 << "goto 300" << 128;
  }
  void navigation() {
    QFETCH(int, model);
    QFETCH(bool, vmPorts);
    QFETCH(int, from);
    QFETCH(QString, command);
    QFETCH(int, to);
    Options o(model, vmPorts);
    // Start at `from`: Goto reaches the ordinary stations, Next and Prev the rest.
    if (from >= 201) {
      // Goto stops at the last ordinary station, so the ports are reached from there with Next.
      // The loop runs `from` - 200 times: for 207 that is seven steps, the first from 128 to 201
      // and six more to 207.
      o.gotoStation(model == MODEL_QX2000 ? 128 : 34);
      for (int s = 200; s < from; ++s) o.ws().OnNext();
    } else {
      o.gotoStation(from);
    }
    QCOMPARE(o.station(), from);
    QCOMPARE(o.page->shownItem(), from);
    // The old station is cleared before the new one is set. When both are the same station the
    // second write wins and leaves 1, which the final check needs.
    g_station_dnd[port(from)] = 0;
    g_station_dnd[port(to)] = 1;  // the page shows the station it moved to
    // A command that stays on the same station need not load the page again, so the value written
    // straight into the table is brought on screen first.
    if (to == from) o.reload();
    if (command == "next") o.ws().OnNext();
    if (command == "prev") o.ws().OnPrev();
    if (command == "first") o.ws().OnFirst();
    // `mid(5)` skips the five characters of "goto ", so "goto 150" gives 150.
    if (command.startsWith("goto")) o.gotoStation(command.mid(5).toInt());
    QCOMPARE(o.station(), to);
    QCOMPARE(g_current_station.load(), to);
    QCOMPARE(o.page->shownItem(), to);
    // The station left behind holds 0, so a ticked box can come only from the new station's entry.
    QCOMPARE(o.s.isChecked(kDnd), true);
  }

  void aRefusedStoreKeepsPageAndWorkspace() {
    Options o;
    o.gotoStation(5);
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(kSpeedDialBlock, "1 2");
    // The store refuses "1 2" as an integer, and the move depends on the store, so station, page
    // and global all stay at 5.
    o.ws().OnNext();
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(o.station(), 5);
    QCOMPARE(o.page->shownItem(), 5);
    QCOMPARE(g_current_station.load(), 5);
    // Save and Send commit the group first: they stop too, with nothing written.
    o.enter(kOperator, "3x");
    QVERIFY(!o.ws().commitShownGroup());
    // Station 5's entry still has its old value, so the refused commit left the operator table
    // alone.
    QCOMPARE(g_station_operator[4], std::string("0"));
    // One message came from the refused Next, and one more had come by the end of the refused
    // commit.
    QCOMPARE(ui.texts().size(), 2);
  }

  void keepChangesNoDropsTheEdits() {
    Options o;
    // The keep question has to be switched on here, or the dialog handler queued below would stay
    // unused and `allUsed` would fail.
    g_disable_save_dialog = 0;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("QX-Zadizi PC Programming Note"));
      // Cancel is this dialog's No: the move goes on, but the edit is dropped.
      QVERIFY(clickControl(&d, IDCANCEL));
    });
    o.s.click(kDnd);
    o.ws().OnNext();
    QCOMPARE(o.station(), 2);
    // Station 1 keeps 0 although its box was ticked when Next ran.
    QCOMPARE(g_station_dnd[0], 0);
    QVERIFY(ui.allUsed());
    // Unchanged data: no question.
    o.ws().OnNext();
    QCOMPARE(o.station(), 3);
  }

  void aDestinationOnlyChangeAsksToKeepIt() {
    Options o;
    g_disable_save_dialog = 0;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDOK)); });  // Yes
    // The hunt type is picked and stored first, so that the destination is the one difference left
    // when Next compares the page with the tables.
    o.s.pick(kHuntType, 1);
    o.page->StoreToDatabase();
    o.enter(kHuntDestination, "305");
    o.ws().OnNext();
    QVERIFY(ui.allUsed());
    // The field takes an extension number but the table keeps a station number: 305 is stored as
    // "5".
    QCOMPARE(g_station_hunt_destination[0], std::string("5"));
  }

  void undoPutsTheTablesBack() {
    Options o;
    o.s.click(kDnd);
    o.enter(kOperator, "305");
    // The change mark for station 1's row of 1802 is already set by the edits, before any command
    // runs. Undo has to clear it as well as the controls.
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, 0), 1);
    // Command 1013 is Undo, sent through the dialog's command handler.
    o.s.dlg().OnCommand(1013);
    QVERIFY(!o.s.isChecked(kDnd));
    QCOMPARE(o.s.text(kOperator), QString("300"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, 0), 0);
    QCOMPARE(g_station_dnd[0], 0);
    // Storing after Undo shows that the controls themselves were put back: the displayed 300 is
    // written as "0" again, not the typed 305.
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_operator[0], std::string("0"));
  }

  void onlineWaitsForTheStationsData() {
    Options o;
    // A session with the system whose data has all come, except 1802 of station 2.
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    g_station_received.set(STATION_RECEIVED_1802, 1, 0);
    // The page is loaded again after the session and the received marks are set, so that station 1
    // is shown under online rules before it is edited.
    o.reload();
    o.s.click(kDnd);
    o.ws().OnNext();  // station 1's edit is stored first
    QCOMPARE(g_station_dnd[0], 1);
    QCOMPARE(o.station(), 2);
    QVERIFY(o.page->awaitingData());
    QCOMPARE(o.page->shownItem(), 2);
    // Requests count stations from zero, so station 2 is item 1. With no request `value_or` gives
    // -1 and the comparison fails.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 1);
    QVERIFY(g_session_control.sendRequested());
    QVERIFY(qx::session::g_session_control.groupWaiting(WAITING_STATIONS));
    QVERIFY(!o.s.control<QCheckBox>(kDnd)->isEnabled());
    QVERIFY(!o.s.control<QLineEdit>(kOperator)->isEnabled());
    QVERIFY(!o.s.isChecked(kDnd));  // station 2's values, greyed
    // Nothing is written into station 2 while its data is awaited.
    QVERIFY(o.ws().commitShownGroup());
    QCOMPARE(g_station_dnd[1], 0);
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, 1), 0);

    // The data comes: the refresh shows station 2.
    g_session_control.withdrawItemRequests();
    g_station_received.set(STATION_RECEIVED_1802, 1, 1);
    g_station_fetched.set(1, 1);
    CommBridge::of(o.s.dlg())->handle(qx::session::WM_COMM_REFRESH_GROUP);
    // The page is taken from the workspace again rather than through the old pointer, since a
    // refresh may put a new page in place. The cast gives null if another kind of page is active.
    o.page = dynamic_cast<ExtensionOptionsPPage*>(o.ws().activePage());
    QVERIFY(o.page != nullptr);
    QVERIFY(!o.page->awaitingData());
    QCOMPARE(o.page->shownItem(), 2);
    QVERIFY(o.page->control<QCheckBox>(kDnd)->isEnabled());
    QVERIFY(!o.page->control<QCheckBox>(kDnd)->isChecked());

    // First asks nothing of station 1 and shows its tables, greyed until its data came.
    g_station_received.set(STATION_RECEIVED_1807, 0, 0);
    g_session_control.withdrawItemRequests();
    o.ws().OnFirst();
    QCOMPARE(o.station(), 1);
    QCOMPARE(o.page->shownItem(), 1);
    QVERIFY(!g_session_control.requestedItem());
    QVERIFY(!o.page->control<QCheckBox>(kDnd)->isEnabled());
    // The tick is the edit that Next stored for station 1 earlier, so the greyed page does show
    // that station's table.
    QVERIFY(o.page->control<QCheckBox>(kDnd)->isChecked());
    qx::test::startSession(SessionMode::Offline);
  }

  void voiceMailPortsOfTheQx2000AreCompleteWithoutKeyPrograms() {
    Options o(MODEL_QX2000, true);
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    // The marks of these three programs are cleared for every entry and then set again for
    // stations 1 to 128. That leaves the voice-mail ports as the ones lacking them, while their
    // other programs count as received.
    for (int row : {STATION_RECEIVED_1701, STATION_RECEIVED_1703, STATION_RECEIVED_1705})
      g_station_received[static_cast<std::size_t>(row)].fill(0);
    for (int s = 1; s <= 128; ++s)
      for (int row : {STATION_RECEIVED_1701, STATION_RECEIVED_1703, STATION_RECEIVED_1705})
        g_station_received.set(row, s - 1, 1);
    o.gotoStation(128);
    // Requests left from the Goto are withdrawn, so a request found after Next could come only
    // from Next.
    g_session_control.withdrawItemRequests();
    o.ws().OnNext();
    QCOMPARE(o.station(), 201);
    QVERIFY(!o.page->awaitingData());
    QCOMPARE(o.page->shownItem(), 201);
    QVERIFY(!g_session_control.requestedItem());
    qx::test::startSession(SessionMode::Offline);
  }

  // ---- Copy and Swap ------------------------------------------------------------------

  void copyWithOnly1807StoresOnly1807() {
    Options o;
    o.gotoStation(5);
    o.s.click(kDnd);         // 1802: not carried
    o.s.pick(kLanguage, 1);  // 1807
    o.s.click(kHeadset);     // 1807
    ScriptedUi ui;
    // The dialogs are answered in the order they are queued: first the choice of programs, then
    // the stations.
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1807]));
      QVERIFY(clickControl(&d, IDOK));
    });
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Copy Extension Data"));
      // The source is station 5 and the targets run from 9 to 10, both ends included: the checks
      // below find the copied values in entries 8 and 9.
      findControl<QLineEdit>(&d, 1058)->setText("5");
      findControl<QLineEdit>(&d, 1059)->setText("9");
      findControl<QLineEdit>(&d, 1060)->setText("10");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.ws().OnCopy();
    QVERIFY(ui.allUsed());
    // The Do Not Disturb edit is left out even for the source station, while the language and
    // headset edits are stored for station 5 before they are copied.
    QCOMPARE(g_station_dnd[4], 0);
    QCOMPARE(g_station_dnd[8], 0);
    QCOMPARE(g_station_language[4], 1);
    QCOMPARE(g_station_headset[4], 1);
    QCOMPARE(g_station_language[8], 1);
    QCOMPARE(g_station_headset[9], 1);
    // The 1802 edit the Copy did not carry stays on the page, to be stored with the station.
    QVERIFY(o.s.isChecked(kDnd));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_dnd[4], 1);
    QCOMPARE(g_station_dnd[8], 0);
  }

  // An Operator, ring-down or hunting Destination of the wrong form ("1x", nothing) names no
  // station: the store before a Copy or Swap, and a move's, say so, show the stored value again
  // and go on, and the command carries the stored value with the page's other edits. (Typed
  // without the field's own leave check, which a ring-down or hunting Destination runs first.)
  void wrongFormEntriesNameNothing_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // Messages are compared whole, including the double space between sentences.
    const QString op =
        "The extension entered for the operator extension is invalid.  This items original "
        "value will be restored.";
    const QString ringDown =
        "The extension entered for the ring down destination is invalid.  This items original "
        "value will be restored.";
    const QString hunt =
        "The extension entered for the Hunt Destination is invalid.  This items original value "
        "will be restored.";
    QTest::newRow("Operator 1x, Copy") << kOperator << "1x"
                                       << "copy" << op;
    QTest::newRow("Operator empty, Copy") << kOperator << ""
                                          << "copy" << op;
    QTest::newRow("Operator 1x, Swap") << kOperator << "1x"
                                       << "swap" << op;
    QTest::newRow("Operator empty, Swap") << kOperator << ""
                                          << "swap" << op;
    // On Next an Operator or hunting entry brings a different message from the one before Copy and
    // Swap. A ring-down entry brings the same text in both cases.
    QTest::newRow("Operator 1x, Next") << kOperator << "1x"
                                       << "next" << kOverflowNoMatch;
    QTest::newRow("ring-down 1x, Copy") << kRingDownDestination << "1x"
                                        << "copy" << ringDown;
    QTest::newRow("ring-down empty, Swap") << kRingDownDestination << ""
                                           << "swap" << ringDown;
    QTest::newRow("ring-down 1x, Next") << kRingDownDestination << "1x"
                                        << "next" << ringDown;
    QTest::newRow("hunting 1x, Copy") << kHuntDestination << "1x"
                                      << "copy" << hunt;
    QTest::newRow("hunting empty, Swap") << kHuntDestination << ""
                                         << "swap" << hunt;
    QTest::newRow("hunting 1x, Next") << kHuntDestination << "1x"
                                      << "next" << kOverflowNoMatch;
  }
  void wrongFormEntriesNameNothing() {
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, command);
    QFETCH(QString, message);
    Options o;
    o.gotoStation(5);
    // Station 5 gets its own value in each of the three fields, so that a value carried to station
    // 9 can be recognised. The types are set along with the ring-down and hunting destinations,
    // and the reload brings these direct table writes onto the page.
    g_station_operator[4] = "3";
    g_station_ring_down_type[4] = 1;  // Extension
    g_station_ring_down_destination[4] = "2";
    g_station_hunt_type[4] = 1;
    g_station_hunt_destination[4] = "6";
    o.reload();
    // Returns a reference to the live table entry of the field under test, so a later call sees
    // what the command wrote. `stored` and `other` below are copies taken beforehand.
    const auto table = [field](int station) -> std::string& {
      if (field == kOperator) return g_station_operator[port(station)];
      if (field == kRingDownDestination) return g_station_ring_down_destination[port(station)];
      return g_station_hunt_destination[port(station)];
    };
    const std::string stored = table(5);
    // The text on screen is kept separately because it can differ from the stored form, as with
    // 300 for "0".
    const QString shown = o.s.text(field);
    const std::string other = table(9);
    o.s.click(kDnd);
    o.s.click(kHeadset);
    o.enter(field, entry);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Next opens neither dialog, and handlers queued for it would remain unused and fail
    // `allUsed`.
    if (command != "next") {
      ui.onDialog([](QDialog& d) {
        // Both programs are chosen because the two valid edits are split between them: Do Not
        // Disturb is in 1802 and the headset in 1807.
        QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1802]));
        QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1807]));
        QVERIFY(clickControl(&d, IDOK));
      });
      ui.onDialog([command](QDialog& d) {
        const bool copy = command == "copy";
        // Copy takes a source and a range, here 5 to 9 through 9, while Swap takes just the two
        // stations.
        for (auto [id, station] : copy ? QList<QPair<int, int>>{{1058, 5}, {1059, 9}, {1060, 9}}
                                       : QList<QPair<int, int>>{{5072, 5}, {5073, 9}})
          findControl<QLineEdit>(&d, id)->setText(QString::number(station));
        QVERIFY(clickControl(&d, IDOK));
      });
    }
    if (command == "copy") o.s.dlg().OnCommand(1009);
    if (command == "swap") o.s.dlg().OnCommand(1010);
    if (command == "next") o.ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), QStringList{message});
    if (command == "copy") {
      QCOMPARE(table(5), stored);
      QCOMPARE(table(9), stored);
      QCOMPARE(o.s.text(field), shown);  // the stored value again, not "UND"
      QCOMPARE(g_station_dnd[8], 1);     // the other edits travelled with it
      QCOMPARE(g_station_headset[8], 1);
    } else if (command == "swap") {
      QCOMPARE(table(9), stored);
      // The swap uses the stored values: 9 receives what 5 held before the wrong entry, and 5
      // receives the former value of 9.
      QCOMPARE(table(5), other);
      QCOMPARE(g_station_dnd[8], 1);
      QCOMPARE(g_station_headset[8], 1);
    } else {
      // Unlike the "1 2" in the speed dial block, a wrong form here does not stop the move: the
      // old value stays, the other edits are stored and the page goes on to 6.
      QCOMPARE(o.station(), 6);
      QCOMPARE(table(5), stored);
      QCOMPARE(g_station_dnd[4], 1);
      QCOMPARE(g_station_headset[4], 1);
    }
  }

  void swapStoresBothWithMessagesInOrder() {
    Options o;
    o.gotoStation(5);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Qt emits `activated` for a choice by the user, not for `setCurrentIndex`, so the signal is
    // sent by hand to let the page react to the new type.
    o.page->control<QComboBox>(kRingDownType)->setCurrentIndex(1);
    emit o.page->control<QComboBox>(kRingDownType)->activated(1);
    o.page->control<QComboBox>(kHuntType)->setCurrentIndex(1);
    emit o.page->control<QComboBox>(kHuntType)->activated(1);
    o.enter(kOperator, "998");
    o.enter(kRingDownDestination, "997");
    o.enter(kHuntDestination, "996");
    o.page->control<QCheckBox>(kHeadset)->click();
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1701]));
      QVERIFY(clickControl(&d, IDOK));
    });
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Swap Extension Data"));
      findControl<QLineEdit>(&d, 5072)->setText("5");
      findControl<QLineEdit>(&d, 5073)->setText("9");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.ws().OnSwap();
    // The list comparison checks the order too: operator, ring-down, then hunting.
    QCOMPARE(ui.texts(),
             (QStringList{"The extension entered for the operator extension is invalid.  This "
                          "items original value will be restored.",
                          "The extension entered for the ring down destination is invalid.  This "
                          "items original value will be restored.",
                          "The extension entered for the Hunt Destination is invalid.  This items "
                          "original value will be restored."}));
    QCOMPARE(g_station_headset[4], 1);  // 1807 stored although only 1701 was swapped
    // The ring-down type is stored although the destination entered with it was rejected.
    QCOMPARE(g_station_ring_down_type[4], 1);
  }
};

// The pages are widgets and need the application object that this macro creates. The moc file is
// included below because the `Q_OBJECT` class is defined in a source file, not a header.
QTEST_MAIN(TestStationOptionsCommands)
#include "tst_station_options_commands.moc"
