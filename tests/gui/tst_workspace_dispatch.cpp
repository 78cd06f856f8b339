// Undo, Copy, Swap and Default reach the active page; Undo puts back exactly the change flags
// of edits not yet stored; the slot commands of the Ports group.
#include <QApplication>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::ItemKind;
using qx::test::ScriptedUi;
using qx::test::WorkspaceFixture;

namespace {

// Sends command ids to a workspace fixture and judges the result by the pages' log, the global
// change flags and the state of g_session_control. The two helpers return pointers to live cells
// of the flag tables, so a test can raise through them what a page's edit would raise and read the
// same cells after Undo. Flags and session state are global: tests that raise flags or leave
// something waiting put them back at their end. Commands that ask a question run inside a
// ScriptedUi block that holds the answers. Messages of the communication thread are played with
// f.post().
std::vector<Flag*> stationRows(std::initializer_list<int> rows, int station) {
  std::vector<Flag*> out;
  for (int r : rows) {
    // Station numbers start at 1 and columns at 0: station 12 gives column 11. The address of the
    // cell is kept, not its value, so writing through it changes the global table.
    out.push_back(
        &g_station_modified[static_cast<std::size_t>(r)][static_cast<std::size_t>(station - 1)]);
  }
  return out;
}

// Both ends are included: 23 to 35 gives 13 entries, and 39 to 39 gives one.
std::vector<Flag*> pageEntries(int first, int last) {
  std::vector<Flag*> out;
  for (int i = first; i <= last; ++i) out.push_back(&g_page_modified[static_cast<std::size_t>(i)]);
  return out;
}

}  // namespace

class TestWorkspaceDispatch : public QObject {
  Q_OBJECT
 private slots:
  // Each case runs twice, without and with an edit that was stored before the page was opened.
  // Undo must bring each flag back to what it was before the typing, which is not the same as
  // clearing it.
  void undoClearsExactlyTheRowsOfTheUnstoredEdits() {
    struct Case {
      const char* name;
      int model;
      int groupButton;
      int subgroupButton;
      const char* page;
      std::function<std::vector<Flag*>()> rows;  // what the page's edits raise
    };
    // The row lists name fixed items, which must agree with the current items set in the loop:
    // station 12, trunk 5 (column 4) and toll level 3 (column 2). Change one and the other has to
    // follow.
    const Case cases[] = {
        {"station options", MODEL_QX2000, 1002, 0, "ExtensionOptionsPPage",
         [] {
           // The first entry of a list matters: it is the one the second run raises beforehand.
           return stationRows({STATION_ROW_1802, STATION_ROW_1807, STATION_ROW_1806}, 12);
         }},
        {"station setup", MODEL_QX2000, 1002, 0, "ExtensionPortSetupPPage",
         [] {
           return stationRows({STATION_ROW_1801, STATION_ROW_1804}, 12);
         }},
        {"second speed-dial half", MODEL_QX1000, 1002, 0, "SpeedDialExtAndNameSecondPPage",
         [] { return stationRows({STATION_ROW_1702_BINS_11_20}, 12); }},
        {"trunk access", MODEL_QX2000, 1003, 0, "TrunkLineAccess",
         [] {
           // This page's edit raises every program row of the trunk, so the list covers the whole
           // column 4.
           std::vector<Flag*> out;
           for (std::size_t r = 0; r < TRUNK_PROGRAM_COUNT; ++r)
             out.push_back(&g_trunk_modified[r][4]);
           return out;
         }},
        {"toll level 3", MODEL_QX2000, 1006, 0, "TollRestrictionNPATablePPage",
         [] {
           std::vector<Flag*> out;
           for (std::size_t r = 0; r < TOLL_PROGRAM_COUNT; ++r)
             out.push_back(&g_toll_level_modified[r][2]);
           return out;
         }},
        {"numbering", MODEL_QX2000, 1005, 1152, "ExtensionPortAssignmentsPPage2",
         [] { return pageEntries(23, 35); }},
        {"speed dial", MODEL_QX2000, 1008, 0, "SpeedDialOptionsPPage",
         [] { return pageEntries(39, 39); }},
        {"dss", MODEL_QX2000, 1007, 1071, "DSSFKeyProgrammingPPage5",
         [] { return pageEntries(57, 64); }},
        {"slots", MODEL_QX2000, 1004, 0, "SystemHardwareConfigSlot2PPage",
         [] {
           // One slot is marked in three tables, each at index 1 for the second slot's page.
           return std::vector<Flag*>{&g_slot_station_modified[1], &g_slot_trunk_modified[1],
                                     &g_slot_t1e1_modified[1]};
         }},
        {"master mailboxes", MODEL_QX2000, 1020, 1157, "VoiceMailMaster3PPage",
         [] { return std::vector<Flag*>{&g_mailbox_modified.mailbox[MAILBOX_ROW_8005][2]}; }},
    };
    for (const Case& c : cases) {
      for (const bool earlierEdit : {false, true}) {
        WorkspaceFixture f(c.model);
        // The dialog's own numbers and the global current items are set alike, before the group
        // opens.
        f.dlg().m_nStation = 12;
        g_current_station = 12;
        f.dlg().m_nTrunk = 5;
        g_current_trunk = 5;
        g_current_toll_level = 3;
        f.dlg().m_nBin = 3;
        const std::vector<Flag*> rows = c.rows();
        // An edit stored earlier and not yet sent holds the first row; an unrelated row is set.
        Flag& other = g_station_modified[STATION_ROW_1703][40];
        // Station 41's flag belongs to none of the cases, so an Undo that cleared whole tables
        // would show here.
        other = 1;
        // Raised before the page opens and is edited, so that Undo finds it as older than the
        // typing.
        if (earlierEdit) *rows.front() = 1;
        f.command(c.groupButton);
        if (c.subgroupButton != 0) f.command(c.subgroupButton);
        f.showTab(c.page);
        auto& page = f.page(c.page);
        // The fixture's page raises no flags of its own choosing; this hook plays what the real
        // page would mark when edited.
        page.onEdit = [&rows] {
          for (Flag* r : rows) *r = 1;
        };
        page.edit("typed");
        f.clearLog();
        f.command(1013);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          // With an earlier edit on the station options page, row 1802 must stay 1 while 1807 and
          // 1806 go back to 0; without one, all three go back to 0.
          const int expected = earlierEdit && i == 0 ? 1 : 0;
          QVERIFY2(*rows[i] == expected, c.name);
        }
        QVERIFY2(other == 1, c.name);
        QVERIFY2(page.text().isEmpty(), c.name);
        QVERIFY2(f.log.contains(QString(c.page) + ": undo"), c.name);
        QVERIFY2(f.activeName() == c.page, c.name);
        // The unrelated flag and the earlier edit are still raised here and would reach the next
        // run through the global tables.
        g_change_flags.clearAll();
      }
    }
  }

  // The commit draws the line for Undo. The first edit raises the flag and is stored; the second
  // finds it at 1 already, so undoing the second must leave 1, or the stored change would never be
  // sent.
  void storedEditsSurviveUndo() {
    WorkspaceFixture f;
    f.command(1002);
    f.showTab("ExtensionOptionsPPage");
    auto& page = f.page("ExtensionOptionsPPage");
    Flag& row = g_station_modified[STATION_ROW_1802][0];
    page.onEdit = [&row] { row = 1; };
    page.edit("first");
    QVERIFY(f.ws->commitShownGroup());  // stored, waiting to be sent
    page.edit("second");
    f.command(1013);
    QCOMPARE(row.load(), 1);
    g_change_flags.clearAll();
  }

  void copySwapAndDefaultReachTheActivePage() {
    // The expected text is the whole log: the page that got the command and the number of the item
    // it acts on, 0 for a slot page.
    struct Case {
      const char* name;
      int groupButton;
      int command;
      const char* expected;
    };
    const Case cases[] = {
        {"station copy", 1002, 1009, "ExtensionTrunkLineAccessPPage: copy 7"},
        {"station swap", 1002, 1010, "ExtensionTrunkLineAccessPPage: swap 7"},
        {"station default", 1002, 1011, "ExtensionTrunkLineAccessPPage: default 7"},
        {"trunk copy", 1003, 1009, "TrunkLineAccess: copy 3"},
        {"trunk default", 1003, 1011, "TrunkLineAccess: default 3"},
        {"slot swap", 1004, 1010, "SystemHardwareConfigSlot3PPage: swap 0"},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(MODEL_QX2000);
      // A progress the copy or swap finds stale: the total of an earlier count, partly run down.
      g_receive_blocks_total = 40;
      // Total and rest differ on purpose (40 and 12), so that a command which touches only one of
      // them is noticed.
      g_receive_blocks_left = 12;
      f.dlg().m_nStation = 7;
      f.dlg().m_nTrunk = 3;
      f.command(c.groupButton);
      f.showTab(c.groupButton == 1002   ? "ExtensionTrunkLineAccessPPage"
                : c.groupButton == 1003 ? "TrunkLineAccess"
                                        : "SystemHardwareConfigSlot3PPage");
      f.clearLog();
      f.command(c.command);
      // Only the active page may log, and only once.
      QVERIFY2(f.log == QStringList{c.expected}, c.name);
      // A station or trunk copy or swap counts what is still to receive and starts the progress
      // from it; the others leave the progress alone.
      const bool counts = c.command != 1011 && c.groupButton != 1004;
      CommState counted;
      // The expected total is counted afresh from the flags as the command left them; for a
      // default or a slot swap it is the old 40.
      const int blocks =
          counts ? qx::session::CountReceiveBlocks(g_change_flags, counted, MODEL_QX2000) : 40;
      QVERIFY2(g_receive_blocks_total == blocks, c.name);
      // A fresh start sets the rest equal to the total; an untouched progress still has 12 left.
      QVERIFY2(g_receive_blocks_left == (counts ? blocks : 12), c.name);
    }
  }

  void copyWhileASwapWaits() {
    WorkspaceFixture f;
    f.command(1002);
    g_session_control.waitToResume(qx::session::ItemMove::Swap, qx::session::ItemKind::Station);
    // The swap waits for the second station's data (station 10).
    g_session_control.requestSwapData(ItemKind::Station, std::nullopt, 9);
    {
      // Each question gets its own ScriptedUi in its own block, so boxes().first() is the box of
      // this command and no answer is left over for the next.
      ScriptedUi ui;
      ui.answer(IDNO);
      f.clearLog();
      f.command(1009);
      QCOMPARE(ui.boxes().first().text,
               QString("You are performing a swap function.  If you select the copy fucntion, the "
                       "swap request will be cancelled.  Do you wish to proceed?"));
    }
    // No leaves both sides alone: the page was not asked to copy and the swap goes on waiting.
    QVERIFY(f.log.isEmpty());
    QVERIFY(g_session_control.waitingToResume(qx::session::ItemMove::Swap,
                                              qx::session::ItemKind::Station));
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      f.command(1009);
    }
    QCOMPARE(f.log, QStringList{"ExtensionPortSetupPPage: copy 1"});
    QVERIFY(!g_session_control.waitingToResume(qx::session::ItemMove::Swap,
                                               qx::session::ItemKind::Station));
    // Yes has to drop the whole swap, which means the waiting mark, the requested station and the
    // pending data. Anything left could resume a swap the user gave up.
    QVERIFY(!g_session_control.requestedSwapItem());
    QVERIFY(!g_session_control.swapDataPending());
  }

  // The thread's message is not enough to resume a copy. With System shown it is ignored and the
  // copy goes on waiting; with Stations shown the same message reaches the active page.
  void resumedCopyOnlyWhereItsGroupIsShown() {
    WorkspaceFixture f;
    f.command(1001);
    g_session_control.waitToResume(qx::session::ItemMove::Copy, qx::session::ItemKind::Station);
    f.post(qx::session::WM_COMM_COPY_DONE);
    QVERIFY(f.log.filter("copy").isEmpty());
    QVERIFY(g_session_control.waitingToResume(qx::session::ItemMove::Copy,
                                              qx::session::ItemKind::Station));
    // Ends the first half's wait, so that the second half begins from a new one.
    g_session_control.stopWaitingToResume(qx::session::ItemMove::Copy,
                                          qx::session::ItemKind::Station);
    f.command(1002);
    g_session_control.waitToResume(qx::session::ItemMove::Copy, qx::session::ItemKind::Station);
    f.post(qx::session::WM_COMM_COPY_DONE);
    QCOMPARE(f.log.filter("copy"), QStringList{"ExtensionPortSetupPPage: copy 1"});
    g_session_control.stopWaitingToResume(qx::session::ItemMove::Copy,
                                          qx::session::ItemKind::Station);
  }

  void slotInitAndAutoId() {
    WorkspaceFixture f(MODEL_QX2000);
    f.command(1004);
    f.showTab("SystemHardwareConfigSlot3PPage");
    // During a reception both commands defer themselves; the last one asked for waits.
    g_receive_busy = 1;
    {
      ScriptedUi ui;
      // Two answers for two commands: each deferral shows a box of its own.
      ui.answer(IDOK).answer(IDOK);
      f.command(1021);
      QCOMPARE(f.dlg().paneText(3), QString("System Slot Init Pending"));
      f.command(1029);
    }
    // There is one place for a deferred command, so the later Auto ID replaces the slot init.
    QCOMPARE(g_session_control.deferredCommand(), PENDING_SLOTS_AUTO_ID);
    QCOMPARE(f.dlg().paneText(3), QString("System Auto ID Pending"));
    g_receive_busy = 0;
    // Clears the deferred command by hand, as if it had run; otherwise the pane checked below
    // would still show it as pending.
    g_session_control.deferredCommandRan(PENDING_SLOTS_AUTO_ID);
    {
      ScriptedUi ui;
      ui.answer(IDNO);
      f.clearLog();
      f.command(1021);
      QCOMPARE(ui.boxes().first().text, QString("Are You Sure?"));
    }
    // Answering No leaves the page unasked and, as the next check shows, nothing pending.
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.dlg().paneText(3), QString());
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      f.command(1021);
    }
    QCOMPARE(f.log, QStringList{"SystemHardwareConfigSlot3PPage: init slots"});
    QCOMPARE(g_slot_station_modified.any(), false);  // offline nothing is marked to send
  }

  void aDeferredSlotCommandShowsThePortsAgainFirst() {
    // The second argument false makes the session online, which is why the flags checked at the
    // end are expected to be raised.
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1004);
    f.showTab("SystemHardwareConfigSlot6PPage");
    f.command(1005);
    // Leaving the group destroyed its pages' windows, so the deferred command has no Ports page to
    // act on until the group is opened again.
    QVERIFY(!f.page("SystemHardwareConfigSlot6PPage").hasWindow());
    g_session_control.deferCommand(PENDING_SLOTS_AUTO_ID);
    f.clearLog();
    f.post(qx::session::WM_COMM_PENDING_OP);
    QVERIFY(f.ws->isGroupOpen(GROUP_PORTS));
    QVERIFY(f.page("SystemHardwareConfigSlot6PPage").hasWindow());
    // The reopened sheet is back on the page left before, and that page got the command.
    QVERIFY(f.log.contains("SystemHardwareConfigSlot6PPage: sync cards"));
    QVERIFY(g_slot_station_modified.any() && g_slot_trunk_modified.any() &&
            g_slot_t1e1_modified.any());
    // Takes the command off the deferred place; the marks it raised are cleared next.
    g_session_control.deferredCommandRan(PENDING_SLOTS_AUTO_ID);
    g_change_flags.clearAll();
  }
};

QTEST_MAIN(TestWorkspaceDispatch)
#include "tst_workspace_dispatch.moc"
