// Group sheets: which page a group reopens on, what the top row shows, leaving and re-clicking
// a group, the copy/swap guard, and waiting online for a group's data.
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/held_code.h"
#include "core/rules/system/system_option_pages.h"
#include "core/session/comm_messages.h"
#include "core/session/session_control.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/workspace/top_row_layout.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::ItemKind;
using qx::session::ItemMove;
using qx::test::ScriptedUi;
using qx::test::WorkspaceFixture;

namespace {

// Walks through the group and sub-group buttons and checks which sheet, tab and top-row controls
// appear, what the pages log and what g_session_control holds. In the online tests, whose fixture
// gets false as its second argument, the test plays the communication thread: it raises the
// fetched or received flags itself and then delivers WM_COMM_REFRESH_GROUP. Opening a group whose
// data are missing asks the thread for them at once, but the group's waiting entry is set only
// when queued events run. Whether processEvents() stands between the opening and the refresh
// therefore decides what a test proves. RestoreCase describes a page shown, left and returned to.
struct RestoreCase {
  const char* name;
  int model;
  int groupButton;
  int subgroupButton;  // 0: the group's own sheet
  const char* show;
  const char* expected;
  std::function<void()> before = {};  // state set after the page was shown
};

// Looks at every waiting entry, so a test can show that no group at all is left waiting, not just
// the one it opened.
bool anyGroupWaiting() {
  for (std::size_t g = 0; g < qx::core::GROUP_WAITING_COUNT; ++g)
    if (g_session_control.groupWaiting(static_cast<qx::core::WaitingGroup>(g))) return true;
  return false;
}

// What the thread's fetch of station 1 leaves when all its reads went through: the port fetched
// and every program of it in. (Fetched alone is a station whose page stays greyed, waiting.)
void stationOneCame() {
  g_station_fetched[0] = 1;
  // The bound is included, so the row of 1703 is set too. Station 1 is column 0. With the fetched
  // flag alone the station would count as left short and its group would go on waiting.
  for (long long row = 0; row <= qx::core::STATION_RECEIVED_1703; ++row)
    g_station_received.set(row, 0, 1);
}

// Asks only about the controls topRowControls() lists; a control missing from that list goes
// unnoticed. As a set, the result does not depend on the order.
QSet<int> shownSet(WorkspaceFixture& f) {
  QSet<int> out;
  for (int id : topRowControls()) {
    if (f.shown(id)) out.insert(id);
  }
  return out;
}

}  // namespace

class TestWorkspaceGroups : public QObject {
  Q_OBJECT
 private slots:
  void eachGroupReopensOnItsRule() {
    // Where show and expected are the same, the group has to remember its page. Four rows differ:
    // unsent trunk timers lead to the first timer page, DID starts over, and two toll rows land on
    // the other region's page at the matching place, for instance from the Nxx table to Three
    // Digit B.
    const RestoreCase cases[] = {
        {"stations", MODEL_QX2000, 1002, 0, "ExtensionMailboxOptionsPPage",
         "ExtensionMailboxOptionsPPage"},
        {"trunks", MODEL_QX2000, 1003, 0, "TrunkLineAccess", "TrunkLineAccess"},
        {"system options", MODEL_QX2000, 1001, 1064, "SystemPBXCodes", "SystemPBXCodes"},
        {"cos", MODEL_QX1000, 1001, 1145, "ClassOfServicePart4cPPageTry1",
         "ClassOfServicePart4cPPageTry1"},
        {"groups", MODEL_QX2000, 1001, 1148, "TrunkGroupAssignPPage6", "TrunkGroupAssignPPage6"},
        {"timers", MODEL_QX2000, 1001, 1067, "TrunkT1SeparateTimersDialog",
         "TrunkT1SeparateTimersDialog"},
        {"timers with unsent trunk timers", MODEL_QX2000, 1001, 1067, "TrunkTimersPPage",
         "SystemTimersPPage", [] { g_page_modified[16] = 1; }},
        {"caller id", MODEL_QX2000, 1001, 1066, "TollRestrictCallerIDFNPAPPage",
         "TollRestrictCallerIDFNPAPPage"},
        {"did always first", MODEL_QX2000, 1001, 1073, "TrunkDIDSetupPPage3",
         "TrunkDIDSetupPPage1"},
        {"ports qx1000 trunk ports", MODEL_QX1000, 1004, 0, "SystemHardwareConfigQX1000Slot3PPage",
         "SystemHardwareConfigQX1000Slot3PPage"},
        {"ports qx2000", MODEL_QX2000, 1004, 0, "SystemHardwareConfigSlot5PPage",
         "SystemHardwareConfigSlot5PPage"},
        {"numbering acd", MODEL_QX2000, 1005, 1068, "ACDUCDMasterDataPPage",
         "ACDUCDMasterDataPPage"},
        {"numbering stations qx2000", MODEL_QX2000, 1005, 1152, "ExtensionPortAssignmentsPPage3",
         "ExtensionPortAssignmentsPPage3"},
        {"numbering stations qx1000", MODEL_QX1000, 1005, 1152, "ExtensionPortAssignmentsPPage4",
         "ExtensionPortAssignmentsPPage4"},
        {"numbering trunks qx2000", MODEL_QX2000, 1005, 1069, "TrunkAssignmentsPPage2",
         "TrunkAssignmentsPPage2"},
        {"toll", MODEL_QX2000, 1006, 0, "TollRestrictionNxxTablePPage",
         "TollRestrictionNxxTablePPage"},
        {"toll after the region changed", MODEL_QX2000, 1006, 0, "TollRestrictionNxxTablePPage",
         "TollRestrictLASCThreeDigitB", [] { g_database.g_toll_region = 1; }},
        {"toll with an unknown region", MODEL_QX2000, 1006, 0, "TollRestrictionNPATablePPage",
         "TollRestrictLASCThreeDigitA", [] { g_database.g_toll_region = 7; }},
        // A region code 0 the system sent, kept apart from the United States, reads as it.
        {"toll with a region code 0 the system sent", MODEL_QX2000, 1006, 0,
         "TollRestrictionNxxTablePPage", "TollRestrictionNxxTablePPage",
         [] { g_database.g_toll_region = qx::core::heldCell(0, true); }},
        {"dss console 3", MODEL_QX2000, 1007, 1071, "DSSFKeyProgrammingPPage6a",
         "DSSFKeyProgrammingPPage6a"},
        {"voice mail master", MODEL_QX1000, 1020, 1157, "VoiceMailMaster11PPage",
         "VoiceMailMaster11PPage"},
        {"voice mail action", MODEL_QX2000, 1020, 1076, "VoiceMailDialActionTablesPPage8",
         "VoiceMailDialActionTablesPPage8"},
        {"voice mail system", MODEL_QX2000, 1020, 1077, "VMailSystemTrunkLineAccessPPage",
         "VMailSystemTrunkLineAccessPPage"},
    };
    for (const RestoreCase& c : cases) {
      WorkspaceFixture f(c.model);
      // The toll rows first show pages that exist for region 0, so each case starts there,
      // whatever region its hook sets later.
      g_database.g_toll_region = 0;
      f.command(c.groupButton);
      if (c.subgroupButton != 0) f.command(c.subgroupButton);
      f.showTab(c.show);
      QCOMPARE(f.activeName(), std::string(c.show));
      // The state changes while the page is shown, so the rule sees it only when the group is
      // opened again.
      if (c.before) c.before();
      // Leaves through Ports, or through System when Ports is the group under test: pressing the
      // shown group's own button would build nothing.
      f.command(c.groupButton == 1004 ? 1001 : 1004);
      // The sub-group button is not pressed again. The group button alone must find the sub-group
      // as well as the page.
      f.command(c.groupButton);
      QVERIFY2(f.activeName() == c.expected, c.name);
      // The page shown is the one a later commit or navigation reaches.
      QVERIFY2(f.ws->activePage() == f.ws->shownSheet()->GetActivePage(), c.name);
      // The region is global and would otherwise decide the toll pages of whatever runs next.
      g_database.g_toll_region = 0;
    }
  }

  void tabOrderAndCaptionsFollowModelAndRegion() {
    struct Case {
      int model;
      int region;
      int groupButton;
      int subgroupButton;
      QStringList tabs;
    };
    // The QX2000 has three more timer tabs than the QX1000, and region 1 swaps the tables of the
    // Toll group for the A and B pages.
    const Case cases[] = {
        {MODEL_QX1000, 0, 1004, 0, {"Digital Ports", "Analog Ports", "Door Boxes", "Trunk Ports"}},
        {MODEL_QX1000, 0, 1001, 1067, {"System Timers", "Trunk Timers", "Station Timers"}},
        {MODEL_QX2000,
         0,
         1001,
         1067,
         {"System Timers", "Trunk Timers", "Station Timers", "T1/E1 Timers", "T1 Timers",
          "E1 Timers"}},
        {MODEL_QX1000, 0, 1005, 1152, {"Stations", "Voice Mail"}},
        {MODEL_QX1000, 0, 1005, 1069, {"Trunks"}},
        {MODEL_QX2000,
         1,
         1006,
         0,
         {"Options", "Local", "Three Digit A", "Six Digit A", "Three Digit B", "Six Digit B"}},
        {MODEL_QX2000, 0, 1007, 1155, {"Keys 1-60", "Keys 61-110"}},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(c.model);
      // Set after the fixture is built and before the group opens, so that the sheet is built for
      // this region.
      g_database.g_toll_region = c.region;
      f.command(c.groupButton);
      if (c.subgroupButton != 0) f.command(c.subgroupButton);
      QCOMPARE(f.tabs(), c.tabs);
      g_database.g_toll_region = 0;
    }
  }

  // Within the group, going to another console forgets the page of the one before: console 1 was
  // left on its second page, and comes back on its first after console 2 was shown.
  void dssPagesClearEachOtherAcrossConsoles() {
    WorkspaceFixture f;
    f.command(1007);
    f.showTab("DSSFKeyProgrammingPPage2");
    f.command(1154);
    QCOMPARE(f.activeName(), std::string("DSSFKeyProgrammingPPage3"));
    f.command(1070);
    QCOMPARE(f.activeName(), std::string("DSSFKeyProgrammingPPage1"));
  }

  // Two groups are left on later pages, one of them inside a sub-group, so that the reset has both
  // a page and a sub-group to forget.
  void fileCloseReopensEveryGroupOnItsFirstPage() {
    WorkspaceFixture f;
    f.command(1002);
    f.showTab("ExtensionDSSKeyMappingPPage");
    f.command(1001);
    f.command(1145);
    f.showTab("ClassOfServicePart3aPPageTry1");
    f.ws->resetAfterClose();
    g_session_control.beginOffline();
    f.command(1002);
    QCOMPARE(f.activeName(), std::string("ExtensionPortSetupPPage"));
    // System must open on its own first sheet, not on the sub-group that was shown before the
    // close.
    f.command(1001);
    QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
  }

  void topRowByGroupModelAndSession() {
    struct Case {
      const char* name;
      int groupButton;
      int model;
      bool offline;
      bool slotsUnavailable;
      QSet<int> shown;
    };
    // These four controls appear in every case.
    const QSet<int> version = {1072, 1023, 1024, 1013};
    // Expected only where the group steps through items: stations, trunks, toll levels and
    // speed-dial bins.
    const QSet<int> nav = {1432, 1428, 1427, 1429};
    // Some controls depend on more than the group. 1012 is shown only online, 1073 for System only
    // on the QX2000, and on the Ports row 1029 needs a QX2000 that is online and has its slot
    // status; without the status 1021 goes too.
    const Case cases[] = {
        {"stations offline", 1002, MODEL_QX2000, true, false,
         version + nav + QSet<int>{1025, 1058, 1969, 5086, 1970, 1009, 1010, 1011}},
        {"stations online", 1002, MODEL_QX1000, false, false,
         version + nav + QSet<int>{1025, 1058, 1969, 5086, 1970, 1009, 1010, 1011, 1012}},
        {"trunks offline", 1003, MODEL_QX2000, true, false,
         version + nav + QSet<int>{1025, 1059, 1971, 5086, 5436, 1009, 1010, 1011}},
        {"system qx1000 offline", 1001, MODEL_QX1000, true, false,
         version + QSet<int>{1025, 1064, 1145, 1147, 1148, 1067, 1066}},
        {"system qx2000 online", 1001, MODEL_QX2000, false, false,
         version + QSet<int>{1025, 1064, 1145, 1147, 1148, 1067, 1066, 1073, 1012}},
        {"ports qx1000 online", 1004, MODEL_QX1000, false, false, version + QSet<int>{1026, 1012}},
        {"ports qx2000 offline", 1004, MODEL_QX2000, true, false,
         version + QSet<int>{1026, 1010, 1021}},
        {"ports qx2000 online", 1004, MODEL_QX2000, false, false,
         version + QSet<int>{1026, 1010, 1021, 1029, 1012}},
        {"ports qx2000 online without slot status", 1004, MODEL_QX2000, false, true,
         version + QSet<int>{1026, 1010, 1012}},
        {"numbering", 1005, MODEL_QX2000, true, false, version + QSet<int>{1026, 1068, 1152, 1069}},
        {"toll", 1006, MODEL_QX2000, true, false, version + nav + QSet<int>{1027, 5090, 1972}},
        {"dss online", 1007, MODEL_QX2000, false, false,
         version + QSet<int>{1026, 1070, 1154, 1071, 1155, 1012}},
        {"speed dial", 1008, MODEL_QX1000, true, false,
         version + nav + QSet<int>{1026, 5084, 1973}},
        {"voice mail", 1020, MODEL_QX2000, true, false,
         version + QSet<int>{1025, 1077, 1074, 1157, 1075, 1158, 1076}},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(c.model, c.offline);
      // Must be set before the group opens, because the row is laid out then.
      g_database.g_slot_status_unavailable = c.slotsUnavailable ? 1 : 0;
      f.command(c.groupButton);
      // Sets are compared for equality, so a control too many fails just as one too few does.
      QVERIFY2(shownSet(f) == c.shown, c.name);
      g_database.g_slot_status_unavailable = 0;
    }
  }

  void firstGroupLeavesNothing() {
    WorkspaceFixture f;
    // The flag is 1 until the first group opens, which tells the opening that there is no sheet to
    // leave.
    QCOMPARE(g_no_group_shown, 1);
    f.command(1002);
    QCOMPARE(g_no_group_shown, 0);
    // A "kill" entry would mean that some page was asked to let go although none was shown.
    QVERIFY(!f.log.join('\n').contains("kill"));
    QVERIFY(f.ws->isGroupOpen(GROUP_STATIONS));
  }

  void reclickingTheShownGroupKeepsEdits() {
    for (int button : {1002, 1001, 1005, 1020}) {
      WorkspaceFixture f;
      f.command(button);
      // Kept to compare the address later: the same sheet must still be there, not a new one with
      // the same pages.
      PropertySheet* sheet = f.ws->shownSheet();
      auto& page = f.page(f.activeName());
      page.edit("typed");
      f.clearLog();
      f.command(button);
      QCOMPARE(f.ws->shownSheet(), sheet);
      QCOMPARE(page.text(), QString("typed"));
      QVERIFY(page.hasUnstoredEdits());
      // An empty log rules out a store as well as a load, so the click neither commits nor
      // refreshes.
      QVERIFY(f.log.isEmpty());
      QVERIFY(f.dlg().button(button)->isChecked());
    }
  }

  // Leaving a group is narrower than the commit before Save or Send: it asks the active page only.
  // The page left earlier was stored by its own tab switch.
  void leavingCommitsOnlyTheActivePage() {
    WorkspaceFixture f;
    f.command(1002);
    f.showTab("ExtensionOptionsPPage");
    f.page("ExtensionOptionsPPage").edit("a");
    f.showTab("ExtensionTrunkRingAssignPPage");
    QVERIFY(f.log.contains("ExtensionOptionsPPage: stored"));
    f.page("ExtensionTrunkRingAssignPPage").edit("b");
    f.clearLog();
    f.command(1003);
    // The order counts: the old page lets go and stores before the new group's page loads, so the
    // new page reads tables that already hold the edit.
    QCOMPARE(f.log,
             QStringList({"ExtensionTrunkRingAssignPPage: kill",
                          "ExtensionTrunkRingAssignPPage: stored", "TrunkOptionsPPage: load"}));
    QVERIFY(f.ws->isGroupOpen(GROUP_TRUNKS));
    QVERIFY(!f.ws->isGroupOpen(GROUP_STATIONS));
    QVERIFY(f.dlg().button(1003)->isChecked());
    QVERIFY(!f.dlg().button(1002)->isChecked());
  }

  void aRefusedStoreKeepsTheGroupAndSubgroup() {
    struct Case {
      int groupButton;
      int subgroupButton;
      int next;  // another group or sub-group button
    };
    // The first case moves between groups, the other three between sub-groups of one group; a
    // refusal must stop both kinds of move.
    for (const Case& c : {Case{1002, 0, 1001}, Case{1001, 1145, 1147}, Case{1020, 1157, 1077},
                          Case{1005, 1068, 1069}}) {
      WorkspaceFixture f;
      f.command(c.groupButton);
      if (c.subgroupButton != 0) f.command(c.subgroupButton);
      PropertySheet* sheet = f.ws->shownSheet();
      auto& page = f.page(f.activeName());
      page.refuseStore = true;
      page.edit("bad");
      f.command(c.next);
      // The sheet must be the same object, or the refused text would have been lost with the old
      // one.
      QCOMPARE(f.ws->shownSheet(), sheet);
      QCOMPARE(page.text(), QString("bad"));
      QVERIFY(f.log.last().endsWith("refused"));
      QVERIFY(f.ws->isGroupOpen(groupOfButton(c.groupButton)));
    }
  }

  void aPendingCopyAsksBeforeAnotherGroup() {
    WorkspaceFixture f;
    f.command(1002);
    g_session_control.waitToResume(ItemMove::Copy, ItemKind::Station);
    // A waiting copy also has an item asked for; both must go when the user gives the copy up.
    g_session_control.requestItem(ItemKind::Station, 17);
    {
      ScriptedUi ui;
      ui.answer(IDNO);
      f.command(1003);
      // One question for one click; No must not lead to a second box.
      QCOMPARE(ui.boxes().size(), 1);
    }
    QVERIFY(f.ws->isGroupOpen(GROUP_STATIONS));
    QVERIFY(g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      f.command(1003);
      QCOMPARE(ui.boxes().first().text,
               QString("You are performing a copy or swap function.  If you exit the current "
                       "programming group, the copy/swap request will be cancelled.  Do you "
                       "wish to proceed?"));
    }
    QVERIFY(f.ws->isGroupOpen(GROUP_TRUNKS));
    QVERIFY(!g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
    // The request for the station goes with the copy it was made for.
    QVERIFY(!g_session_control.requestedItem());
    // The send asked for with the port, which other commands may share, stays.
    QVERIFY(g_session_control.sendRequested());
    // A pending station copy does not hold the Stations group back.
    g_session_control.waitToResume(ItemMove::Copy, ItemKind::Station);
    // No answer is scripted here, because going to the group the copy belongs to must raise no
    // question.
    f.command(1002);
    QVERIFY(f.ws->isGroupOpen(GROUP_STATIONS));
    QVERIFY(g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
    g_session_control.stopWaitingToResume(ItemMove::Copy, ItemKind::Station);
  }

  void onlineStationsWaitForTheirDataAndRebuildKeepingEdits() {
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1002);
    QCOMPARE(f.dlg().paneText(0), QString("Waiting for station data"));
    // Opening the sheet itself asks the thread for the Stations stage; the test does not.
    QVERIFY(qx::test::threadRequests().stages[qx::core::RECEIVE_STAGE_STATIONS]);
    for (int id : {1432, 1428, 1427, 1429, 1009, 1010, 1011}) QVERIFY(!f.enabled(id));
    // The entry is not set by the opening but by a queued step, which processEvents() runs.
    QVERIFY(!g_session_control.groupWaiting(qx::core::WAITING_STATIONS));
    QCoreApplication::processEvents();
    QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_STATIONS));

    auto& page = f.page("ExtensionPortSetupPPage");
    page.edit("kept");
    // Loads are counted from here, so that the increase below belongs to the refresh.
    const int loads = page.loads;
    stationOneCame();
    f.clearLog();
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    // The store has to come first: the rebuilt page reads the tables and would lose the typed text
    // otherwise.
    QCOMPARE(f.log.first(), QString("ExtensionPortSetupPPage: stored"));
    QVERIFY(page.loads > loads);
    QCOMPARE(f.dlg().paneText(0), QString("Local Connection"));
    QVERIFY(!g_session_control.groupWaiting(qx::core::WAITING_STATIONS));
    // The data do not enable the whole row: 1432 stays greyed with station 1 shown, while 1427 and
    // the three item commands open.
    QVERIFY(!f.enabled(1432));
    QVERIFY(f.enabled(1427));
    for (int id : {1009, 1010, 1011}) QVERIFY(f.enabled(id));
    // Served once: a second message finds nothing to do.
    f.clearLog();
    // The refresh above ended the wait, so a repeated message must neither store nor load.
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QVERIFY(f.log.isEmpty());
  }

  // The refresh message as the dialog gets it from the thread: the waiting sheet is built again
  // from the tables, the active page's edits stored first; a click on the shown group's button
  // afterwards builds nothing.
  void theThreadsRefreshBuildsTheWaitingSheetAgain() {
    WorkspaceFixture f(MODEL_QX2000, false);
    CommBridge* bridge = CommBridge::of(f.dlg());
    QVERIFY(bridge != nullptr);
    f.command(1002);
    // Without this the waiting entry would not be set yet and the refresh would have no group to
    // serve.
    QCoreApplication::processEvents();
    QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_STATIONS));
    auto& page = f.page("ExtensionPortSetupPPage");
    page.edit("kept");
    stationOneCame();
    f.clearLog();
    // Handed straight to the bridge instead of being posted, so the result is there when the call
    // returns.
    bridge->handle(qx::session::WM_COMM_REFRESH_GROUP);
    // value() gives an empty string for an empty log, so a missing store fails the comparison and
    // does not stop the program.
    QCOMPARE(f.log.value(0), QString("ExtensionPortSetupPPage: stored"));
    QVERIFY(f.log.contains("ExtensionPortSetupPPage: load"));
    QCOMPARE(f.dlg().paneText(0), QString("Local Connection"));
    QVERIFY(f.enabled(1427));
    // This mark is what makes the click that follows a click on a shown group.
    QVERIFY(g_session_control.groupShown(qx::core::SHOWN_STATIONS));
    f.clearLog();
    f.command(1002);
    QVERIFY(f.log.isEmpty());

    // A System sub-group likewise, once its programs came.
    f.command(1001);
    f.command(1147);
    QCoreApplication::processEvents();
    QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_ACCOUNTS));
    // For this sub-group a single received program is enough to end the wait.
    g_program_received[qx::core::RECEIVED_1201] = 1;
    f.clearLog();
    bridge->handle(qx::session::WM_COMM_REFRESH_GROUP);
    // Takes what follows the colon in the last entry: "SomePage: load" gives "load". The page's
    // name is left open on purpose.
    QCOMPARE(f.log.value(f.log.size() - 1).section(':', 1).trimmed(), QString("load"));
    QVERIFY(g_session_control.groupShown(qx::core::SHOWN_ACCOUNTS));
    QVERIFY(!anyGroupWaiting());
  }

  // Data the thread brought before the sheet's waiting entry was set got no refresh of its own:
  // the sheet shows it as soon as the entry is set.
  void dataThatCameBeforeTheWaitingEntryIsShown() {
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1002);
    QCOMPARE(f.dlg().paneText(0), QString("Waiting for station data"));
    QVERIFY(!f.enabled(1427));
    auto& page = f.page("ExtensionPortSetupPPage");
    const int loads = page.loads;
    // The data arrive while the queued step is still waiting to run, and no refresh message is
    // sent at all.
    stationOneCame();
    // Runs the queued step, which must look at the data again; otherwise the sheet would wait for
    // a refresh that never comes.
    QCoreApplication::processEvents();
    QVERIFY(page.loads > loads);
    QCOMPARE(f.dlg().paneText(0), QString("Local Connection"));
    QVERIFY(f.enabled(1427));
    QVERIFY(!anyGroupWaiting());
  }

  // A fetch that left station 1 short (one of its reads failed) counts as over: the refresh
  // builds the sheet again without "Waiting", but the Stations group still waits, so that the
  // read that brings the rest refreshes it; then nothing waits.
  void aStationLeftShortKeepsItsGroupWaiting() {
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1002);
    QCoreApplication::processEvents();
    // Only the fetched flag is raised, none of the received rows, which is how a fetch with a
    // failed read looks.
    g_station_fetched[0] = 1;
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QCOMPARE(f.dlg().paneText(0), QString("Local Connection"));
    // The pane and the entry part ways here: the pane no longer says waiting, yet the entry stays,
    // so the next refresh still finds the group.
    QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_STATIONS));
    stationOneCame();
    auto& page = f.page("ExtensionPortSetupPPage");
    const int loads = page.loads;
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    // The second refresh builds the sheet because the entry was kept; once all rows are in, the
    // entry goes.
    QVERIFY(page.loads > loads);
    QVERIFY(!anyGroupWaiting());
  }

  void anotherGroupClearsTheWaitingEntry() {
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1008);
    QCOMPARE(f.dlg().paneText(0), QString("Waiting for speed dial data"));
    // The user moves on before the pause is over: the entry is never set.
    f.command(1001);
    // Gives the speed dial group's queued step its chance to run; with System shown it must set
    // nothing.
    QCoreApplication::processEvents();
    QVERIFY(!anyGroupWaiting());
    g_program_received[qx::core::RECEIVED_1101] = 1;
    // The speed dial data are in by now, but no group waits for them, so the message must leave
    // System on the screen.
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QVERIFY(f.ws->isGroupOpen(GROUP_SYSTEM));
  }

  // A refresh for a group the installer has left meanwhile does not take him back to it.
  void aRefreshForAGroupLeftMeanwhileOpensNothing() {
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1003);
    QCoreApplication::processEvents();
    // Trunk 1 is fetched without its received rows, which keeps the Trunks entry set after the
    // refresh.
    g_trunk_fetched[0] = 1;
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QCOMPARE(f.dlg().paneText(0), QString("Local Connection"));
    // The Trunks entry stays for the trunk fetches; the Stations entry is set only after its
    // pause, and a trunk refresh may come before.
    QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_TRUNKS));
    f.command(1002);
    // Sent before any events were processed, so at this moment only Trunks has an entry while
    // Stations is shown. The message must not bring Trunks back.
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QVERIFY(f.ws->isGroupOpen(GROUP_STATIONS));
    QVERIFY(f.dlg().button(1002)->isChecked());
    // Stations has had no data, so a refresh meant for trunks must not end its wait.
    QCOMPARE(f.dlg().paneText(0), QString("Waiting for station data"));
  }

  void aGroupWhoseDataWasReplacedIsBuiltAgainWithoutCommitting() {
    WorkspaceFixture f(MODEL_QX2000);
    f.command(1004);
    f.showTab("SystemHardwareConfigSlot4PPage");
    f.page("SystemHardwareConfigSlot4PPage").edit("old card");
    f.clearLog();
    f.ws->reopenGroup(GROUP_PORTS);
    // One load and nothing else: no "kill" and no "stored". Storing the old page would write the
    // typed entry over the data that replaced it.
    QCOMPARE(f.log, QStringList{"SystemHardwareConfigSlot4PPage: load"});
    // The typed text is dropped, while the tab that was shown is kept.
    QCOMPARE(f.page("SystemHardwareConfigSlot4PPage").text(), QString());
    // From another group it is an ordinary opening: the shown group is left as usual.
    f.command(1002);
    f.page("ExtensionPortSetupPPage").edit("x");
    f.clearLog();
    f.ws->reopenGroup(GROUP_PORTS);
    // Here the page being left belongs to another group, whose data were not replaced, so its edit
    // is stored.
    QVERIFY(f.log.contains("ExtensionPortSetupPPage: stored"));
    QVERIFY(f.ws->isGroupOpen(GROUP_PORTS));
  }

  // Send took the system's cards: the Ports button, pressed for it with the group's shown flag
  // cleared, builds the open Ports sheet again, so that its pages show the received slots.
  void portsSheetIsBuiltAgainAfterTheSystemsCardsWereTaken() {
    WorkspaceFixture f(MODEL_QX2000);
    f.command(1004);
    f.showTab("SystemHardwareConfigSlot4PPage");
    // A QPointer turns null when its object is deleted, which proves the rebuild even if the new
    // sheet happened to get the old address.
    const QPointer<PropertySheet> before = f.ws->shownSheet();
    f.clearLog();
    // Without this the next press would count as a click on the shown group and build nothing.
    g_session_control.forgetShown(qx::core::SHOWN_PORTS);
    f.command(1004);
    QVERIFY(before.isNull());
    QVERIFY(f.log.contains("SystemHardwareConfigSlot4PPage: load"));
    QCOMPARE(f.activeName(), std::string("SystemHardwareConfigSlot4PPage"));
    QVERIFY(g_session_control.groupShown(qx::core::SHOWN_PORTS));
    // An ordinary click on the shown Ports button builds nothing.
    f.clearLog();
    f.command(1004);
    QVERIFY(f.log.isEmpty());
  }

  void optionsProgramsComeThroughTheThread() {
    struct Case {
      const char* name;
      bool localChange;
      int expectedRequest;
    };
    for (const Case& c : {Case{"missing programs are asked for", false, 1},
                          Case{"a local change is never received over", true, 0}}) {
      WorkspaceFixture f(MODEL_QX2000, false);
      // Raised before the group opens, since the decision to ask for the programs is made on
      // opening.
      if (c.localChange) g_page_modified[13] = 1;  // 0301 edited here
      f.command(1001);
      f.command(1145);
      // Goes to another sub-group first and then back, so that the options sheet is really opened
      // and not just clicked again while shown.
      f.command(1064);
      // Request and waiting entry must agree: a group that asked for nothing must not wait,
      // because no refresh would end it.
      QVERIFY2(qx::test::threadRequests().systemPrograms == (c.expectedRequest == 1), c.name);
      QVERIFY2(g_session_control.groupWaiting(qx::core::WAITING_SYSTEM) == (c.expectedRequest == 1),
               c.name);
      g_change_flags.clearAll();
    }
    {
      // Only 0610 missing, and the PBX codes edited here: 0610 is not received over them.
      WorkspaceFixture f(MODEL_QX2000, false);
      // These nine programs count as received, which leaves 0610 as the only possible reason to
      // ask.
      for (int r : {qx::core::RECEIVED_0301, qx::core::RECEIVED_0302, qx::core::RECEIVED_0201,
                    qx::core::RECEIVED_0801, qx::core::RECEIVED_9905, qx::core::RECEIVED_9803,
                    qx::core::RECEIVED_9805, qx::core::RECEIVED_0202, qx::core::RECEIVED_0203})
        g_program_received[static_cast<std::size_t>(r)] = 1;
      g_page_modified[qx::core::PAGE_MODIFIED_0610] = 1;
      f.command(1001);
      f.command(1145);
      f.command(1064);
      // The edited 0610 is not asked for, so the answer cannot overwrite what the user changed.
      QVERIFY(!qx::test::threadRequests().systemPrograms);
      g_change_flags.clearAll();
    }
    // The thread's refresh shows what came on the page shown, unless it holds edits.
    WorkspaceFixture f(MODEL_QX2000, false);
    f.command(1001);
    // The entry is set by hand here, which spares the opening and its queued step.
    g_session_control.groupWaits(qx::core::WAITING_SYSTEM);
    f.clearLog();
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    QCOMPARE(f.log, QStringList{"SystemOptionsPPage: load"});
    f.page("SystemOptionsPPage").edit("mine");
    // The first refresh has used up its entry; without a new one the empty log below would prove
    // nothing.
    g_session_control.groupWaits(qx::core::WAITING_SYSTEM);
    f.clearLog();
    f.post(qx::session::WM_COMM_REFRESH_GROUP);
    // Unlike the waiting Stations sheet, which stores its edits and loads again, the options page
    // with edits is left as it is, neither stored nor loaded.
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.page("SystemOptionsPPage").text(), QString("mine"));
  }
};

QTEST_MAIN(TestWorkspaceGroups)
#include "tst_workspace_groups.moc"
