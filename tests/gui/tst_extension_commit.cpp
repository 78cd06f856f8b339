// The extension number pages in the program's own work area: Save and Send commit them first and
// stop on a refused entry, leaving the group stops too, Undo brings the tables back.
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/database/database.h"
#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/extension/ring_group_page.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::test::ScriptedUi;
using qx::test::extpages::edit;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::type;

namespace {

// An offline session of `model` with a data file of its own, in a main dialog.
struct OfflineSession {
  // Declared before the dialog and so destroyed after it: the directory that holds the data file
  // outlasts the dialog.
  QTemporaryDir dir;
  qx::test::MainDialogFixture main;
  Workspace* ws = nullptr;
  QString file;

  // The members are built before this body runs, so the dialog already exists when freshDatabase
  // is called. The data file gets a path in the temporary directory but is not created here, which
  // lets a test tell by its existence whether Save wrote it.
  explicit OfflineSession(int model) {
    freshDatabase(model);
    g_session_control.beginOffline();
    file = dir.filePath("numbers.qxx");
    g_session_state.g_status_no_data_file = file.toStdString();
    ws = Workspace::of(*main.dlg);
    ws->setWaitingDelayScale(0);
  }
  // Resets the global workspace state so that it does not reach the next test. The dialog still
  // exists at this point, since members are destroyed after this body.
  ~OfflineSession() { g_workspace = WorkspaceState{}; }
  // The lambda set by count holds this, and the pointer it returns leads into runs, so a copy
  // would go on counting in the first object.
  OfflineSession(const OfflineSession&) = delete;
  OfflineSession& operator=(const OfflineSession&) = delete;

  void command(int id) { main.dlg->OnCommand(id); }
  // Counts the runs of a command that the commit lets through, then runs it.
  int* count(int id) {
    // The old function is copied before the slot is overwritten, as the wrapper would otherwise
    // call itself without end. An empty slot is allowed: the run is counted and nothing more is
    // called.
    auto& slot = main.dlg->services().commands[id];
    auto real = slot;
    slot = [this, real] {
      ++runs;
      if (real) real();
    };
    return &runs;
  }
  int runs = 0;
};

}  // namespace

// Edits are typed into the page's fields and then met by a command that saves, sends, leaves the
// group or undoes. Comparing the field's text with the global tables tells an edit that is still
// only in the page from one that was stored.
class TestExtensionCommit : public QObject {
  Q_OBJECT
 private slots:
  void theSheetsShowThePagesOfTheModelAndNeverTheAnalogPage_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("stationTabs");
    QTest::newRow("QX2000") << int{MODEL_QX2000}
                            << QStringList{"Stations (1-48)", "Stations (49-96)",
                                           "Stations (97-128)", "Voice Mail"};
    QTest::newRow("QX1000") << int{MODEL_QX1000} << QStringList{"Stations", "Voice Mail"};
  }
  void theSheetsShowThePagesOfTheModelAndNeverTheAnalogPage() {
    QFETCH(int, model);
    QFETCH(QStringList, stationTabs);
    OfflineSession s(model);
    const auto tabs = [&s] {
      QStringList out;
      for (PropertyPage* p : s.ws->shownPages()) out << p->caption();
      return out;
    };
    s.command(1005);
    QStringList seen = tabs();
    QVERIFY(seen.contains("Ring Groups"));
    s.command(1152);
    QCOMPARE(tabs(), stationTabs);
    seen << tabs();
    s.command(1069);
    seen << tabs();
    // The captions of three sheets have been gathered by now, so the page must be missing from
    // each of them, not just from the Stations sheet.
    QVERIFY(!seen.contains("Analog"));
  }

  void saveAndSendStopOnARefusedEntryAndStoreOnceItIsRight_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("command");
    QTest::newRow("QX2000 Save") << int{MODEL_QX2000} << 1143;
    QTest::newRow("QX2000 Send") << int{MODEL_QX2000} << 1012;
    QTest::newRow("QX1000 Save") << int{MODEL_QX1000} << 1143;
    QTest::newRow("QX1000 Send") << int{MODEL_QX1000} << 1012;
  }
  void saveAndSendStopOnARefusedEntryAndStoreOnceItIsRight() {
    QFETCH(int, model);
    QFETCH(int, command);
    OfflineSession s(model);
    const int* ran = s.count(command);
    s.command(1005);
    s.command(1152);
    auto* page = dynamic_cast<ExtensionPortAssignmentsPage*>(s.ws->activePage());
    QVERIFY(page != nullptr);
    QCOMPARE(page->caption(), QString(model == MODEL_QX2000 ? "Stations (1-48)" : "Stations"));
    type(edit(*page, extStationNumberEditId(3)), "12a");
    // A good number beside the bad one shows that a refused commit stores neither. The edit ids
    // count ports from 1 and the table from 0, so port 9 is entry 8, which keeps its 308 at first.
    type(edit(*page, extStationNumberEditId(9)), "777");

    ScriptedUi ui;
    ui.answerOkBoxes();
    s.command(command);
    QCOMPARE(*ran, 0);
    QCOMPARE(ui.texts(),
             QStringList{"The Data entered for port 3 is invalid and will be set to UND"});
    QCOMPARE(s.ws->activePage(), page);
    QCOMPARE(edit(*page, extStationNumberEditId(3))->text(), QString("UND"));
    QCOMPARE(g_station_ext_number[8], std::string("308"));
    QVERIFY(!QFileInfo::exists(s.file));

    // The refusal replaced 12a by UND, which passes the check, so the same command now runs
    // without further typing and raises no second box.
    s.command(command);
    QCOMPARE(*ran, 1);
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(g_station_ext_number[2], std::string("UND"));
    QCOMPARE(g_station_ext_number[8], std::string("777"));
    // Save writes the file and clears the flags; Send, in this offline session, leaves the page's
    // flag raised.
    if (command == 1143) {
      QVERIFY(QFileInfo::exists(s.file));
      QVERIFY(!g_page_modified.any());  // saved
    } else {
      QCOMPARE(g_page_modified.get(page->def().pageModifiedEntry), 1);  // to be sent
    }
  }

  void aDuplicateKeepsTheGroupOpenWithTheEdits() {
    OfflineSession s(MODEL_QX2000);
    s.command(1005);
    s.command(1152);
    auto* page = dynamic_cast<ExtensionPortAssignmentsPage*>(s.ws->activePage());
    QVERIFY(page != nullptr);
    // Port 5 already holds 304, so ports 5 and 12 collide. Unlike a malformed entry, which becomes
    // UND, a duplicate stays in the field as typed.
    type(edit(*page, extStationNumberEditId(12)), "304");
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.command(1001);  // the System group
    QCOMPARE(ui.texts(),
             QStringList{"Duplicates have been found between Extension ports   5 and  12"});
    QVERIFY(s.ws->isGroupOpen(GROUP_EXT_NUMBERING));
    QCOMPARE(edit(*page, extStationNumberEditId(12))->text(), QString("304"));

    type(edit(*page, extStationNumberEditId(12)), "450");
    s.command(1001);
    QVERIFY(s.ws->isGroupOpen(GROUP_SYSTEM));
    QCOMPARE(g_station_ext_number[11], std::string("450"));
    s.command(1005);  // back on the Stations sub-group, showing what was stored
    QCOMPARE(s.ws->activePage(), page);
    QCOMPARE(edit(*page, extStationNumberEditId(12))->text(), QString("450"));
  }

  // Esc and Enter on a group's page change nothing: with a duplicate the page stays as the box
  // left it, and the number can be corrected.
  void escOnAGroupsPageKeepsItSoADuplicateCanBeCorrected() {
    OfflineSession s(MODEL_QX2000);
    // A child widget's isVisible is true only when its parents are shown too, and the focus and
    // key presses below need a window on screen.
    s.main.dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.main.dlg.get()));
    s.command(ID_GROUP_EXT_NUMBERING);
    s.command(ID_EXT_NUMBERING_STATIONS);
    auto* page = dynamic_cast<ExtensionPortAssignmentsPage*>(s.ws->activePage());
    QVERIFY(page != nullptr);
    QLineEdit* six = edit(*page, extStationNumberEditId(6));
    type(six, "105");  // trunk 5's number
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.command(ID_GROUP_DSS_CONSOLE);
    QCOMPARE(
        ui.texts(),
        QStringList{"Duplicates have been found between Extension port   6 and Trunk port   5"});
    six->setFocus();
    // Two targets with three keys each give six presses. The box count must still be 1 after them,
    // so none may raise the duplicate message again.
    for (QWidget* target : {static_cast<QWidget*>(six), static_cast<QWidget*>(s.ws->shownSheet())})
      for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(target, key);
    QVERIFY(s.ws->shownSheet()->isVisible());
    QCOMPARE(s.ws->activePage(), static_cast<PropertyPage*>(page));
    QVERIFY(page->window()->isVisible());
    QCOMPARE(ui.boxes().size(), 1);

    type(six, "450");
    // 450 is free, so the command that was refused above now leaves the group, and port 6 is
    // stored in entry 5.
    s.command(ID_GROUP_DSS_CONSOLE);
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(s.ws->isGroupOpen(GROUP_DSS_CONSOLE));
    QCOMPARE(g_station_ext_number[5], std::string("450"));
    QVERIFY(s.ws->shownSheet()->isVisible());
  }

  void undoPutsBackTheTablesAndTheFlagsTheEditsRaised() {
    OfflineSession s(MODEL_QX2000);
    s.command(1005);
    s.command(1152);
    auto* page = dynamic_cast<ExtensionPortAssignmentsPage*>(s.ws->activePage());
    QVERIFY(page != nullptr);
    type(edit(*page, extStationNumberEditId(5)), "12a");
    // Typing alone raises the flag, before any commit and even though 12a would be refused.
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_STATIONS_1_48), 1);
    s.command(1013);
    QCOMPARE(edit(*page, extStationNumberEditId(5))->text(), QString("304"));
    QVERIFY(!page->isModified());
    QVERIFY(!g_page_modified.any());
    // No answer is scripted: the bad entry went with the undo, so leaving the group should have
    // nothing to report.
    ScriptedUi ui;
    s.command(1001);  // nothing left to check
    QVERIFY(s.ws->isGroupOpen(GROUP_SYSTEM));
  }

  void ringGroupsAreCommittedBeforeSave() {
    OfflineSession s(MODEL_QX1000);
    const int* ran = s.count(1143);
    s.command(1005);  // opens on its System sub-group, on the numbering plan
    auto* page =
        dynamic_cast<ExtensionRingGroupsPPage*>(s.ws->findPage("ExtensionRingGroupsPPage"));
    QVERIFY(page != nullptr);
    s.ws->shownSheet()->tabBar()->setCurrentIndex(s.ws->shownSheet()->GetPageIndex(page));
    QCOMPARE(s.ws->activePage(), static_cast<PropertyPage*>(page));
    type(edit(*page, ExtensionRingGroupsPPage::groupNumberEditId(1)), "450");
    // These edit ids count from 0, unlike the station ones: 1 and 6 appear as ports 2 and 7 in the
    // message, while the table below is indexed by 1 and 6 directly.
    type(edit(*page, ExtensionRingGroupsPPage::groupNumberEditId(6)), "450");
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.command(1143);
    QCOMPARE(*ran, 0);
    QCOMPARE(ui.texts(),
             QStringList{"Duplicates have been found between Ring Group ports   2 and   7"});
    type(edit(*page, ExtensionRingGroupsPPage::groupNumberEditId(6)), "456");
    s.command(1143);
    QCOMPARE(*ran, 1);
    QCOMPARE(g_ring_group_master_ext[1], std::string("450"));
    QCOMPARE(g_ring_group_master_ext[6], std::string("456"));
  }
};

QTEST_MAIN(TestExtensionCommit)
#include "tst_extension_commit.moc"
