/*
 * Drives the main dialog's File New command and checks what it asks, what it changes and when it
 * leaves the session alone. Each test builds a MainDialogFixture, puts the shared globals (region,
 * model, change flags, session control) in a starting state, queues replies in a ScriptedUi and
 * then runs the command. The replies must be queued first, because the dialogs and boxes come up
 * inside the call. Services of the dialog are replaced by lambdas that count or record calls, so
 * the tests can check the order of saving, clearing and closing without doing the real work.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "core/database/database.h"
#include "core/session/session_control.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/pending_edits.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

const QString kSaveQuestion =
    "Changes have been made to this offline session.  Would you like to proceed with a File Save "
    "function?";

// Answers "System Selection" with the button of a model (1 QX1000, 4 QX2000) or Cancel (2).
std::function<void(QDialog&)> pressSelection(int button) {
  // A failed QCOMPARE or QVERIFY in here returns from the lambda only: the failure is recorded,
  // but the test body goes on after the command.
  return [button](QDialog& d) {
    QCOMPARE(d.windowTitle(), QString("System Selection"));
    QVERIFY(clickControl(&d, button));
  };
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestFileNew : public QObject {
  Q_OBJECT
 private slots:
  void asksRegionAndModelAndOpensOffline_data() {
    QTest::addColumn<bool>("regionSet");
    QTest::addColumn<int>("regionButton");  // 1084 U.S., 1203 Latin America
    QTest::addColumn<int>("modelButton");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("region");
    QTest::newRow("first time, U.S., QX1000") << false << 1084 << 1 << "QX1000" << 0;
    QTest::newRow("first time, Latin America, QX2000") << false << 1203 << 4 << "QX2000" << 1;
    // With the region known no System Setup dialog is scripted, so the 0 for the region button is
    // never used.
    QTest::newRow("region known, QX2000") << true << 0 << 4 << "QX2000" << 0;
  }
  // Takes File New from no session to an open offline one, then checks the title, menu, globals
  // and database that result.
  void asksRegionAndModelAndOpensOffline() {
    QFETCH(bool, regionSet);
    QFETCH(int, regionButton);
    QFETCH(int, modelButton);
    QFETCH(QString, model);
    QFETCH(int, region);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    int systemGroupOpened = 0;
    // Stands in for the command that opens the system group, so the test can count that File New
    // runs it exactly once.
    dlg.services().commands[1001] = [&] { ++systemGroupOpened; };
    // 0 makes File New ask for the region first; 1 sends it straight to the model selection.
    g_region_preference_set = regionSet ? 1 : 0;
    ScriptedUi ui;
    if (!regionSet) {
      ui.onDialog([regionButton](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("System Setup"));
        // It shows the session's region.
        QVERIFY(qx::gui::findControl<QRadioButton>(&d, 1084)->isChecked());
        qx::gui::findControl<QRadioButton>(&d, regionButton)->setChecked(true);
        QVERIFY(clickControl(&d, IDOK));
      });
    }
    ui.onDialog(pressSelection(modelButton));
    // Goes through the command dispatch, so the menu id's link to File New is tested too; the
    // other tests call OnFileNew directly.
    dlg.OnCommand(1022);

    QCOMPARE(dlg.windowTitle(), QString("QX-Zadizi System Administrator - Offline"));
    QCOMPARE(dlg.paneText(0), QString("Offline"));
    QCOMPARE(dlg.m_strSystemModel, model);
    QCOMPARE(dlg.m_strSoftwareVersion, QString("FILE"));
    QCOMPARE(dlg.control<QLineEdit>(1024)->text(), model);
    QVERIFY(g_session_control.offline());
    QVERIFY(g_session_control.active());
    QCOMPARE(g_system_model.load(), model == "QX2000" ? MODEL_QX2000 : MODEL_QX1000);
    QCOMPARE(g_system_model_selected.load(), g_system_model.load());
    QCOMPARE(g_region.load(), region);
    // Answering System Setup must set the flag as well as the region, or the next File New would
    // ask again.
    QCOMPARE(g_region_preference_set.load(), 1);
    QCOMPARE(static_cast<int>(g_toll_region), region);
    QVERIFY(g_status_no_data_file.empty());
    QCOMPARE(systemGroupOpened, 1);
    QVERIFY(!dlg.isMenuItemEnabled(32792));
    QVERIFY(dlg.isMenuItemEnabled(1143));
    QVERIFY(dlg.isMenuItemEnabled(32819));
    QVERIFY(!dlg.isMenuItemEnabled(32814));
    QCOMPARE(dlg.buttonIcon(1001), 32516);
    // The model's new database: QX1000 numbers stop at port 34.
    if (model == "QX1000") {
      // The array counts from 0 and the numbers start at 300: index 33 is port 34 with "333",
      // index 34 is the first empty one, and index 127 on a QX2000 gives "427".
      QCOMPARE(g_station_ext_number[33], std::string("333"));
      QVERIFY(g_station_ext_number[34].empty());
    } else {
      QCOMPARE(g_station_ext_number[127], std::string("427"));
    }
    QVERIFY(ui.boxes().isEmpty());
  }

  // Escape drops only the region answer: File New still goes on to the model selection, and the
  // flag stays 0, so the region will be asked for next time.
  void regionEscStoresNothingAndAsksAgain() {
    MainDialogFixture f;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    ui.onDialog(pressSelection(IDCANCEL));
    f.dlg->OnFileNew();
    QCOMPARE(g_region_preference_set.load(), 0);
    QCOMPARE(ui.dialogs(), QStringList({"System Setup", "System Selection"}));
  }

  void cancelledSelectionLeavesNoSession() {
    MainDialogFixture f;
    g_region_preference_set = 1;
    // Set beforehand so that the check below can tell that a cancelled selection leaves the model
    // as it was.
    g_system_model = MODEL_QX2000;
    ScriptedUi ui;
    ui.onDialog(pressSelection(IDCANCEL));
    f.dlg->OnFileNew();
    QCOMPARE(g_session_control.mode(), SessionMode::None);
    QCOMPARE(g_system_model.load(), MODEL_QX2000);
    QCOMPARE(f.dlg->windowTitle(), QString("QX-Zadizi System Administrator"));
    for (int id : {1022, 32792, 32793}) QVERIFY(f.dlg->isMenuItemEnabled(id));
    for (int id : {32794, 1143, 1159, 32819, 1001}) QVERIFY(!f.dlg->isMenuItemEnabled(id));
  }

  void receivingIgnoresTheCommand() {
    MainDialogFixture f;
    g_receive_busy = 1;
    ScriptedUi ui;
    f.dlg->OnFileNew();
    QVERIFY(!f.dlg->isMenuItemEnabled(1143));  // not even the menu changed
    QCOMPARE(g_session_state.g_status_no_data_file, std::string("No Data File"));
    QVERIFY(ui.dialogs().isEmpty());
  }

  // A local or remote session stays as it is: its file and its menu are not touched.
  void connectedSessionIsLeftAsItIs() {
    MainDialogFixture f;
    // With no region stored, a File New that wrongly went ahead would show System Setup and fail
    // the check for no dialogs.
    g_region_preference_set = 0;
    g_session_control.connected(SessionMode::Local);
    f.dlg->UpdateMenuOnline();
    g_status_no_data_file = "/data/site.qxx";
    ScriptedUi ui;
    f.dlg->OnFileNew();
    QVERIFY(ui.dialogs().isEmpty());
    QCOMPARE(g_status_no_data_file, std::string("/data/site.qxx"));
    QVERIFY(f.dlg->isMenuItemEnabled(32814));   // Initialize System
    QVERIFY(!f.dlg->isMenuItemEnabled(32792));  // Online
    QVERIFY(g_session_control.local());
  }

  // An edit kept only in a per-index flag is an unsaved change like any page's: File New asks,
  // and Cancel keeps the session with the edit.
  void perIndexEditIsAskedAbout_data() { qx::test::addPendingEditRows(); }
  void perIndexEditIsAskedAbout() {
    QFETCH(qx::test::PendingEdit, edit);
    MainDialogFixture f;
    g_region_preference_set = 1;
    g_session_control.beginOffline();
    edit();
    // Taken after the edit and before the command, so it holds the edit's own flag.
    const std::vector<int> before = g_change_flags.values();
    bool closed = false;
    f.dlg->services().fileClose = [&] { return closed = true; };
    ScriptedUi ui;
    ui.answer(IDCANCEL);
    f.dlg->OnFileNew();
    QCOMPARE(ui.texts(), QStringList{kSaveQuestion});
    QVERIFY(!closed);
    QVERIFY(g_session_control.offline());
    // The per-index flag stays; only its program's summary was raised.
    const std::vector<int> after = g_change_flags.values();
    // Not compared for equality, since raising a summary from 0 to 1 is allowed; a flag falling
    // from 1 to 0 fails.
    for (std::size_t i = 0; i < before.size(); ++i) QVERIFY(after[i] >= before[i]);
  }

  // From an open offline session that holds changes.
  void offlineSessionWithChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no changes: no question") << false << 0 << false << true;
    QTest::newRow("No") << true << IDNO << false << true;
    QTest::newRow("Cancel") << true << IDCANCEL << false << false;
    QTest::newRow("Yes, saved") << true << IDYES << true << true;
    // A cancelled or failed Save As counts as Cancel: the session and its changes stay.
    QTest::newRow("Yes, Save As cancelled") << true << IDYES << false << false;
  }
  // Follows one changed page flag through each answer, using the recorded calls. "Yes, saved"
  // gives saveAs, clear, close; "Yes, Save As cancelled" stops after saveAs with the flag still 1.
  void offlineSessionWithChanges() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, closed);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    g_region_preference_set = 1;
    g_session_control.beginOffline();
    dlg.setWindowTitle(titleOffline());
    if (changed) g_page_modified[3] = 1;
    QStringList calls;
    dlg.services().saveToFileOnly = [&] {
      calls << "saveAs";
      return saved;
    };
    // Never expected in any row: a send would add an entry and break the comparison of calls.
    dlg.services().send = [&] { calls << "send"; };
    dlg.services().clearPageModifiedFlags = [&] {
      calls << "clear";
      g_page_modified.fill(0);
    };
    // Has to end the session itself, as it replaces the real close and the test later checks that
    // the session is no longer offline.
    dlg.services().fileClose = [&] {
      calls << "close";
      g_session_control.ended();
      return true;
    };
    ScriptedUi ui;
    if (changed) ui.answer(answer);
    // Once the old session is closed File New asks for a model; cancelling there keeps a new
    // offline session from hiding the close.
    if (closed) ui.onDialog(pressSelection(IDCANCEL));
    dlg.OnFileNew();

    QCOMPARE(ui.texts(), changed ? QStringList{kSaveQuestion} : QStringList());
    if (changed) QCOMPARE(ui.boxes()[0].type, MB_YESNOCANCEL);
    QStringList expected;
    if (answer == IDYES) expected << "saveAs";
    // Saved or given up, the changes are settled before the Close, which then asks nothing.
    const bool settled = (answer == IDYES && saved) || answer == IDNO;
    if (settled) expected << "clear";
    if (closed) expected << "close";
    QCOMPARE(calls, expected);
    QCOMPARE(g_session_control.offline(), !closed);
    QCOMPARE(g_page_modified[3].load(), changed && !settled ? 1 : 0);
    QCOMPARE(dlg.windowTitle(), closed ? titleNoSession() : titleOffline());
    if (closed) {
      QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
      QCOMPARE(dlg.m_strSoftwareVersion, QString("UNKNOWN"));
    }
  }
};

QTEST_MAIN(TestFileNew)
#include "tst_file_new.moc"
