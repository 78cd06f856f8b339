// The commit of page data before the database leaves: Save, Save As and Send store the shown
// group's pages first, and a refused entry stops them with the page still shown.
#include <QApplication>
#include <QTest>

#include "core/database/comm_state.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using qx::test::WorkspaceFixture;

// Each test replaces a command's handler in dlg().services().commands with a lambda that only
// records that it ran, types into a page and sends the command. The recorder shows whether the
// command went on past the commit, and f.log, cleared just before, shows which pages stored and in
// what order. One test calls commitShownGroup() directly to look at the commit without a command
// around it. Every case builds its own fixture, so edits and refusals do not carry over.
class TestWorkspaceCommit : public QObject {
  Q_OBJECT
 private slots:
  void aRefusedStoreStopsSaveSaveAsAndSend() {
    for (int command : {1143, 1159, 1012}) {
      WorkspaceFixture f(MODEL_QX2000);
      int ran = 0;
      f.dlg().services().commands[command] = [&ran] { ++ran; };
      f.command(1002);
      f.showTab("ExtensionOptionsPPage");
      auto& page = f.page("ExtensionOptionsPPage");
      page.refuseStore = true;
      page.edit("bad entry");
      f.command(command);
      // The handler must not have run at all: the commit comes first and its failure ends the
      // command.
      QCOMPARE(ran, 0);
      QCOMPARE(f.activeName(), std::string("ExtensionOptionsPPage"));
      QCOMPARE(page.text(), QString("bad entry"));
      // Corrected, the same command stores and goes on.
      page.refuseStore = false;
      // The refused attempt has left its own entries; without this the exact comparison of the log
      // below would fail.
      f.clearLog();
      f.command(command);
      QCOMPARE(ran, 1);
      QCOMPARE(f.log, QStringList{"ExtensionOptionsPPage: stored"});
      QVERIFY(f.ws->isGroupOpen(GROUP_STATIONS));
    }
  }

  void everyGroupIsCommittedBeforeTheDataLeaves() {
    // A subgroupButton of 0 means that the page sits on the sheet the group button itself opens.
    struct Case {
      const char* name;
      int model;
      int groupButton;
      int subgroupButton;
      const char* page;
      int command;
    };
    const Case cases[] = {
        {"stations", MODEL_QX2000, 1002, 0, "ExtensionSoftKeyAssignPPage", 1143},
        {"trunks", MODEL_QX1000, 1003, 0, "TrunkAdditionalOptionsPPage", 1012},
        {"system options", MODEL_QX2000, 1001, 1064, "SystemPasswordsPPage", 1143},
        {"cos", MODEL_QX2000, 1001, 1145, "ClassOfServicePart1PPageTry1", 1012},
        {"accounts", MODEL_QX2000, 1001, 1147, "SystemVerifiableAccountCodes", 1159},
        {"groups", MODEL_QX2000, 1001, 1148, "TrunkGroupAssignPPage9", 1012},
        {"t1 timers", MODEL_QX2000, 1001, 1067, "TrunkT1SeparateTimersDialog", 1143},
        {"caller id", MODEL_QX2000, 1001, 1066, "TollRestrictCallerIDHNPAPPage", 1012},
        {"did", MODEL_QX2000, 1001, 1073, "TrunkDIDSetupPPage4", 1143},
        {"qx1000 ports", MODEL_QX1000, 1004, 0, "SystemHardwareConfigQX1000Slot2PPage", 1012},
        {"qx2000 slots", MODEL_QX2000, 1004, 0, "SystemHardwareConfigSlot7PPage", 1143},
        {"numbering system", MODEL_QX2000, 1005, 1068, "ExtensionRingGroupsPPage", 1012},
        {"qx1000 voice-mail numbers", MODEL_QX1000, 1005, 1152, "ExtensionPortAssignmentsPPage4",
         1012},
        {"qx2000 voice-mail numbers", MODEL_QX2000, 1005, 1152, "ExtensionPortAssignmentsPPage4a",
         1143},
        {"qx1000 trunk numbers", MODEL_QX1000, 1005, 1069, "TrunkPortAssignmentsQX1000PPage", 1012},
        {"toll", MODEL_QX2000, 1006, 0, "TollRestrictionSixDigitAnalysisPPage", 1012},
        {"system speed dial on send", MODEL_QX2000, 1008, 0, "SpeedDialOptionsPPage", 1012},
        {"dss console 4", MODEL_QX2000, 1007, 1155, "DSSFKeyProgrammingPPage8", 1143},
        {"voice mail routing", MODEL_QX2000, 1020, 1075, "VoiceMailRouting16PPage", 1012},
        {"voice mail options", MODEL_QX2000, 1020, 1074, "VoiceMailConfigPPage", 1143},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(c.model);
      bool ran = false;
      f.dlg().services().commands[c.command] = [&ran] { ran = true; };
      f.command(c.groupButton);
      if (c.subgroupButton != 0) f.command(c.subgroupButton);
      f.showTab(c.page);
      f.page(c.page).edit("x");
      // Opening the group and switching tabs write to the log too, so it is emptied after the
      // edit; what follows is the command's work alone.
      f.clearLog();
      f.command(c.command);
      // The whole log is compared, so a second store or a reload during the commit fails as well.
      // The name tells which row failed.
      QVERIFY2(f.log == QStringList{QString(c.page) + ": stored"}, c.name);
      QVERIFY2(ran, c.name);
      QVERIFY2(!f.page(c.page).hasUnstoredEdits(), c.name);
    }
  }

  void pagesShownEarlierAreStoredToo() {
    // A page shown since the sheet was built may hold edits its own tab switch kept (a page
    // may leave without storing); the commit asks every page with a window.
    WorkspaceFixture f;
    f.command(1002);
    f.showTab("ExtensionOptionsPPage");
    f.showTab("ExtensionMailboxOptionsPPage");
    // Marked after its tab was left, so this page holds edits while another one is active.
    f.page("ExtensionOptionsPPage").SetModified(true);
    f.page("ExtensionMailboxOptionsPPage").edit("y");
    f.clearLog();
    QVERIFY(f.ws->commitShownGroup());
    // The active mailbox page stores first, although the options page was shown before it.
    QCOMPARE(f.log, QStringList(
                        {"ExtensionMailboxOptionsPPage: stored", "ExtensionOptionsPPage: stored"}));
    // Never shown since the sheet was built: no window, nothing asked.
    QVERIFY(!f.page("ExtensionDSSKeyMappingPPage").hasWindow());
  }

  void withoutAGroupNothingIsCommitted() {
    WorkspaceFixture f;
    bool ran = false;
    f.dlg().services().commands[1143] = [&ran] { ran = true; };
    f.command(1143);
    // Nothing to commit counts as success, so the command still runs.
    QVERIFY(ran);
    QVERIFY(f.log.isEmpty());
  }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestWorkspaceCommit)
#include "tst_workspace_commit.moc"
