// The station Trunk Access and Ring Assign pages in the program's work area: the 64-list grid
// on both models, which change row a selection raises, Undo, moves through the stations and
// voice-mail ports, the wait for a station's data online, and their part in the station Copy and
// Default. Also the voice-mail port's trunk access page, which the main dialog holds and no sheet
// shows.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/station_access_pages.h"
#include "gui/shell/workspace/group_table.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// What differs between the two pages.
struct Grid {
  const char* className;
  // Takes an index from 0, despite the parameter's name: trunk 64 is listId(63). list() does the
  // subtraction, while calls to choose() pass the index themselves.
  int (*listId)(int trunk);
  // The change row that a selection on this page must raise; otherRow belongs to the other page
  // and must stay clear. gridOf gives the two pages the same pair of rows, exchanged.
  int modifiedRow;
  int otherRow;
  int program;  // StationProgram
  // A reference to the program's own table, so copies of a Grid all work on the same data.
  Table<Int, TRUNK_COUNT, STATION_PORT_COUNT>& table;
};

// Only "ring" selects Ring Assign; any other text gives Trunk Access, so a misspelt row name would
// quietly test the wrong page.
Grid gridOf(const QString& name) {
  if (name == "ring")
    return {"ExtensionTrunkRingAssignPPage",
            ringAssignListId,
            STATION_ROW_1805,
            STATION_ROW_1803,
            STATION_PROGRAM_1805,
            g_station_trunk_ring_assign};
  return {"ExtensionTrunkLineAccessPPage",
          lineAccessListId,
          STATION_ROW_1803,
          STATION_ROW_1805,
          STATION_PROGRAM_1803,
          g_station_trunk_line_access};
}

using Session = qx::test::StationPageSession<StationAccessPage>;

// Trunk and station both count from 1 here; trunk 49 of station 1 is table[48][0].
int cell(const Grid& g, int trunk, int station) {
  return g.table[static_cast<std::size_t>(trunk - 1)][static_cast<std::size_t>(station - 1)];
}
// Writes the live table even through a const Grid, since the member is a reference. The page does
// not show the value until it reloads or moves to that station.
void setCell(const Grid& g, int trunk, int station, int value) {
  g.table[static_cast<std::size_t>(trunk - 1)][static_cast<std::size_t>(station - 1)] = value;
}
QComboBox* list(Session& o, const Grid& g, int trunk) {
  return o.page->control<QComboBox>(g.listId(trunk - 1));
}

// Rows for the tests that run alike on both pages; the text is what gridOf expects.
void bothGrids() {
  QTest::addColumn<QString>("grid");
  QTest::newRow("Trunk Access") << "line";
  QTest::newRow("Ring Assign") << "ring";
}

// The option dialog with `program` ticked, then the range dialog from, to, through.
void copyDialogs(ScriptedUi& ui, int program, int from, int to, int through) {
  // The lambdas capture by value because the dialogs open only when the command is sent, after
  // this function has returned.
  ui.onDialog([program](QDialog& d) {
    QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[static_cast<std::size_t>(program)]));
    QVERIFY(clickControl(&d, IDOK));
  });
  ui.onDialog([from, to, through](QDialog& d) {
    // Source, first target and last target: 5, 9, 10 copies station 5 to 9 and 10, and 5, 9, 9
    // copies it to 9 alone.
    findControl<QLineEdit>(&d, 1058)->setText(QString::number(from));
    findControl<QLineEdit>(&d, 1059)->setText(QString::number(to));
    findControl<QLineEdit>(&d, 1060)->setText(QString::number(through));
    QVERIFY(clickControl(&d, IDOK));
  });
}

}  // namespace

// Each test on the two station pages takes its class name, list ids, change rows and table from
// gridOf, so a new check there covers both pages by adding the bothGrids rows.
class TestStationAccess : public QObject {
  Q_OBJECT
 private slots:
  void gridOnBothModels_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("model");
    QTest::newRow("Trunk Access QX1000") << "line" << int{MODEL_QX1000};
    QTest::newRow("Trunk Access QX2000") << "line" << int{MODEL_QX2000};
    QTest::newRow("Ring Assign QX1000") << "ring" << int{MODEL_QX1000};
    QTest::newRow("Ring Assign QX2000") << "ring" << int{MODEL_QX2000};
  }
  void gridOnBothModels() {
    QFETCH(QString, grid);
    QFETCH(int, model);
    const Grid g = gridOf(grid);
    Session o(g.className, model, false);
    // isVisibleTo asks whether a control would show if this window did, so the result does not
    // depend on the window being on screen.
    QWidget* w = o.page->window();
    const bool all = model == MODEL_QX2000;
    for (int t = 1; t <= 64; ++t) {
      QVERIFY2(list(o, g, t) != nullptr, qPrintable(QString::number(t)));
      // The smaller model shows trunks 1 to 6 only. The other 58 lists still exist there, hidden.
      QCOMPARE(list(o, g, t)->isVisibleTo(w), t <= 6 || all);
      if (t > 6) QCOMPARE(o.page->control<QLabel>(accessGridLabelId(t - 1))->isVisibleTo(w), all);
    }
    for (int heading : {1203, 1204, 1205, 1206, 1207, 1208})
      QCOMPARE(o.page->control<QLabel>(heading)->isVisibleTo(w), all);
    // Four items, so the values a list can show are 0 to 3.
    QCOMPARE(list(o, g, 1)->count(), 4);
    // All 64 values are loaded and stored on both models.
    setCell(g, 64, 1, 1);
    o.reload();
    QCOMPARE(list(o, g, 64)->currentIndex(), 1);
    // Index 63 is trunk 64, which is hidden on the QX1000; its value must reach the table all the
    // same.
    o.choose(g.listId(63), 2);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(cell(g, 64, 1), 2);
  }

  void aSelectionRaisesOnlyItsProgram_data() { bothGrids(); }
  void aSelectionRaisesOnlyItsProgram() {
    QFETCH(QString, grid);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    // Cleared first, so that a raised flag can only come from the selection below.
    g_station_modified.fill(0);
    o.choose(g.listId(48), 1);  // trunk 49 (Ring Assign: list 5596)
    QCOMPARE(g_station_modified.get(g.modifiedRow, 0), 1);
    QCOMPARE(g_station_modified.get(g.otherRow, 0), 0);
    // Index 1 is station 2: the flag belongs to the shown station alone.
    QCOMPARE(g_station_modified.get(g.modifiedRow, 1), 0);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(cell(g, 49, 1), 1);
    // A stored value outside the items shows no item and is kept as stored.
    setCell(g, 5, 1, 7);
    o.reload();
    QCOMPARE(list(o, g, 5)->currentIndex(), -1);
    // Changing trunk 1 gives the store something to write. Trunk 5 must keep its 7; writing the
    // list's current index would put -1 there.
    o.choose(g.listId(0), 0);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(cell(g, 5, 1), 7);
    QCOMPARE(cell(g, 1, 1), 0);
  }

  void undoClearsTheFlagAndReloads_data() { bothGrids(); }
  void undoClearsTheFlagAndReloads() {
    QFETCH(QString, grid);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    g_station_modified.fill(0);
    const int before = list(o, g, 3)->currentIndex();
    // Picks a value other than the present one, so that Undo has a real change to take back.
    o.choose(g.listId(2), before == 2 ? 1 : 2);
    // Undo is sent as a command to the main dialog. The selection was never stored, so the table
    // still holds the value that the list must return to.
    o.s.dlg().OnCommand(1013);
    QCOMPARE(g_station_modified.get(g.modifiedRow, 0), 0);
    QCOMPARE(list(o, g, 3)->currentIndex(), before);
  }

  void navigation_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("to");
    for (const char* grid : {"line", "ring"}) {
      const QByteArray name(grid);
      // Station numbers have a gap: after the last station, 128 or 34 by model, Next goes on to
      // voice-mail port 201, and Prev comes back the same way.
      QTest::newRow(name + " Next 128 to 201") << grid << int{MODEL_QX2000} << 128 << "next" << 201;
      QTest::newRow(name + " Prev 201 to 128") << grid << int{MODEL_QX2000} << 201 << "prev" << 128;
      QTest::newRow(name + " Next 207 to 208") << grid << int{MODEL_QX2000} << 207 << "next" << 208;
      QTest::newRow(name + " QX1000 Next 34 to 201")
          << grid << int{MODEL_QX1000} << 34 << "next" << 201;
      QTest::newRow(name + " QX1000 Prev 201 to 34")
          << grid << int{MODEL_QX1000} << 201 << "prev" << 34;
      // Goto is held to the stations: 150 gives 128, 0 gives 1, and on the QX1000 35 gives 34.
      QTest::newRow(name + " Goto 150") << grid << int{MODEL_QX2000} << 5 << "goto 150" << 128;
      QTest::newRow(name + " Goto 0") << grid << int{MODEL_QX2000} << 5 << "goto 0" << 1;
      QTest::newRow(name + " QX1000 Goto 35") << grid << int{MODEL_QX1000} << 5 << "goto 35" << 34;
    }
  }
  void navigation() {
    QFETCH(QString, grid);
    QFETCH(int, model);
    QFETCH(int, from);
    QFETCH(QString, command);
    QFETCH(int, to);
    const Grid g = gridOf(grid);
    Session o(g.className, model, true);
    if (from >= 201) {
      // Goto does not lead past the last station, so a port is reached by Next from there: one
      // step for 201, seven for 207.
      o.gotoStation(model == MODEL_QX2000 ? 128 : 34);
      for (int s = 200; s < from; ++s) o.ws().OnNext();
    } else {
      o.gotoStation(from);
    }
    QCOMPARE(o.page->shownItem(), from);
    // The two stations get different values in trunk 2, so the list tells whose data the page
    // loaded after the move.
    setCell(g, 2, to, 1);
    setCell(g, 2, from, 0);
    if (command == "next") o.ws().OnNext();
    if (command == "prev") o.ws().OnPrev();
    // Skips the five characters of "goto " and reads the number after them.
    if (command.startsWith("goto")) o.gotoStation(command.mid(5).toInt());
    QCOMPARE(o.station(), to);
    QCOMPARE(o.page->shownItem(), to);
    QCOMPARE(list(o, g, 2)->currentIndex(), 1);
  }

  void onlineAStationWithoutItsMailboxDataIsNotShown_data() { bothGrids(); }
  void onlineAStationWithoutItsMailboxDataIsNotShown() {
    QFETCH(QString, grid);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    // Only the 1808 data of station 2 (index 1) is marked as not received. The page waits for it
    // although its own program is 1803 or 1805.
    g_station_received.set(STATION_RECEIVED_1808, 1, 0);
    o.reload();
    setCell(g, 3, 1, 0);
    setCell(g, 3, 2, 3);
    o.reload();
    o.choose(g.listId(2), 1);  // station 1, stored on the move
    // Leaving station 1 stores its edit, even though the station being entered has to wait.
    o.ws().OnNext();
    QCOMPARE(cell(g, 3, 1), 1);
    QCOMPARE(o.station(), 2);
    QVERIFY(o.page->awaitingData());
    // The request holds the index, 1 for station 2.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 1);
    for (int t : {1, 3, 64}) QVERIFY(!list(o, g, t)->isEnabled());
    QCOMPARE(list(o, g, 3)->currentIndex(), 3);  // station 2's values, greyed
    // Leaving writes nothing into station 2.
    o.ws().OnNext();
    // Neither the move away nor the commit may write the greyed values back or raise station 2's
    // flag.
    QVERIFY(o.ws().commitShownGroup());
    QCOMPARE(cell(g, 3, 2), 3);
    QCOMPARE(g_station_modified.get(g.modifiedRow, 1), 0);
    qx::test::startSession(SessionMode::Offline);
  }

  // ---- Copy and Default ---------------------------------------------------------------

  void copyCarriesTheShownEdits_data() { bothGrids(); }
  void copyCarriesTheShownEdits() {
    QFETCH(QString, grid);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    o.gotoStation(5);
    o.choose(g.listId(2), 2);  // not stored yet
    ScriptedUi ui;
    copyDialogs(ui, g.program, 5, 9, 10);
    o.s.dlg().OnCommand(1009);
    QVERIFY(ui.allUsed());
    // Station 5 is checked along with the targets: its 2 shows that the edit was stored before the
    // copy read the table.
    for (int s : {5, 9, 10}) QCOMPARE(cell(g, 3, s), 2);
  }

  void aTargetShowsTheSourcesValues_data() { bothGrids(); }
  void aTargetShowsTheSourcesValues() {
    QFETCH(QString, grid);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    o.gotoStation(9);
    setCell(g, 7, 5, 0);
    setCell(g, 7, 9, 3);
    // The page shows station 9's own 3 before the copy, so the 0 expected afterwards can only come
    // from station 5.
    o.reload();
    ScriptedUi ui;
    copyDialogs(ui, g.program, 5, 9, 9);
    o.s.dlg().OnCommand(1009);
    QCOMPARE(list(o, g, 7)->currentIndex(), 0);
    QCOMPARE(cell(g, 7, 9), 0);
  }

  void defaultRefreshesTheGrid_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("trunk1");
    QTest::addColumn<int>("trunk13");
    QTest::newRow("Trunk Access station 15") << "line" << 15 << 3 << 3;
    // Ring Assign's defaults depend on both station and trunk: station 15 gets 1 for trunks 1 and
    // 12 but 0 for trunk 13, and station 16 gets 0 for all three.
    QTest::newRow("Ring Assign station 15") << "ring" << 15 << 1 << 0;
    QTest::newRow("Ring Assign station 16") << "ring" << 16 << 0 << 0;
  }
  void defaultRefreshesTheGrid() {
    QFETCH(QString, grid);
    QFETCH(int, station);
    QFETCH(int, trunk1);
    QFETCH(int, trunk13);
    const Grid g = gridOf(grid);
    Session o(g.className, MODEL_QX2000, false);
    o.gotoStation(station);
    // No expected default is 2, so a list that was not refreshed would be noticed.
    for (int t = 1; t <= 64; ++t) setCell(g, t, station, 2);
    o.reload();
    ScriptedUi ui;
    ui.onDialog([&g](QDialog& d) {
      QVERIFY(
          clickControl(&d, ExtensionCopyDialog::kProgramIds[static_cast<std::size_t>(g.program)]));
      QVERIFY(clickControl(&d, IDOK));
    });
    // Default opens just the option dialog here; no range is asked for, and the shown station is
    // the one checked.
    o.s.dlg().OnCommand(1011);
    QCOMPARE(list(o, g, 1)->currentIndex(), trunk1);
    // Trunks 12 and 13 stand on either side of the point where Ring Assign's default changes for
    // station 15.
    QCOMPARE(list(o, g, 12)->currentIndex(), trunk1);
    QCOMPARE(list(o, g, 13)->currentIndex(), trunk13);
    QCOMPARE(cell(g, 1, station), trunk1);
  }

  // ---- The voice-mail port's page -----------------------------------------------------

  void theVoiceMailPortPageIsHeldAndShownNowhere() {
    // Uses the plain fixture, since no sheet places this page and so there is nowhere to go to
    // show it.
    qx::test::PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.dlg().pages().find<VMExtensionTrunkLineAccessPPage>();
    QVERIFY(page != nullptr);
    QCOMPARE(page->templateId(), 795);
    for (const SheetDef& sheet : sheetTable())
      for (const PagePlacement& p : sheet.pages)
        QVERIFY(p.className() != "VMExtensionTrunkLineAccessPPage");
    QVERIFY(!page->hasWindow());
    // Index 200 is port 201. Its row is marked as changed and its cell set to 1, so a store that
    // wrote anything else there would be seen.
    g_station_modified.set(STATION_ROW_1803, 200, 1);
    g_station_trunk_line_access[0][200] = 1;
    QVERIFY(page->StoreToDatabase());  // without a window: nothing
    QCOMPARE(g_station_trunk_line_access[0][200], 1);
  }
};

QTEST_MAIN(TestStationAccess)
#include "tst_station_access.moc"
