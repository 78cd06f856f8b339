// A group opened while the communication thread is still downloading waits for its data with
// its page's controls disabled; once the data has come from the simulated system the page shows
// it with its controls enabled, without the installer doing anything.
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/link/comm_log.h"
#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/common/item_page.h"
#include "sim/sim_database.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

// Reads slow enough that the thread is still on its way to a group's programs when the group
// opens and its waiting entry is set.
constexpr std::chrono::milliseconds kSlowRead{50};

// Whether `field` of the page shown is there and enabled.
bool fieldEnabled(OnlineSession& s, int field) {
  PropertyPage* page = s.ws->activePage();
  QWidget* w = page != nullptr ? page->GetDlgItem(field) : nullptr;
  return w != nullptr && w->isEnabled();
}

ItemPage* itemPage(OnlineSession& s) { return dynamic_cast<ItemPage*>(s.ws->activePage()); }

// Once the page shows its item with the pane back at rest, Goto `target` (answering the question
// of a new entry when `confirm`).
void gotoOnceShown(OnlineSession& s, ScriptedUi& ui, int target, bool confirm) {
  QTRY_VERIFY_WITH_TIMEOUT(itemPage(s) != nullptr && !itemPage(s)->awaitingData(), 30000);
  QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
  if (confirm) ui.answer(IDOK);
  ui.onDialog([target](QDialog& d) {
    findControl<QLineEdit>(&d, 1058)->setText(QString::number(target));
    QVERIFY(qx::test::clickControl(&d, IDOK));
  });
  s.command(ID_NAV_GOTO);
  QVERIFY(ui.allUsed());
}

}  // namespace

class TestSessionRefresh : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  // Each session starts as after a Close: nothing of an earlier one counts as fetched.
  void init() { qx::core::ResetDatabaseToDefaults(); }

  void aGroupOpenedDuringTheDownloadShowsItsDataOnceItCame_data() {
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<int>("field");  // a field of the first page, disabled until the data came
    QTest::newRow("Stations") << QList<int>{ID_GROUP_STATIONS} << "Waiting for station data"
                              << 1918;
    QTest::newRow("Trunks") << QList<int>{ID_GROUP_TRUNKS} << "Waiting for port data" << 1665;
    QTest::newRow("Toll Restriction")
        << QList<int>{ID_GROUP_TOLL_RESTRICTION} << "Waiting for toll restrict data" << 1346;
    QTest::newRow("DSS Console") << QList<int>{ID_GROUP_DSS_CONSOLE} << "Waiting for dss data"
                                 << 2400;
    QTest::newRow("System Speed Dial")
        << QList<int>{ID_GROUP_SYSTEM_SPEED_DIAL} << "Waiting for speed dial data" << 1034;
    QTest::newRow("System, Account Codes") << QList<int>{ID_GROUP_SYSTEM, ID_SYSTEM_ACCOUNTS}
                                           << "Waiting for Account Code data" << 1265;
    QTest::newRow("Voice Mail") << QList<int>{ID_GROUP_VOICE_MAIL} << "Waiting for voice mail data"
                                << 1120;
  }
  void aGroupOpenedDuringTheDownloadShowsItsDataOnceItCame() {
    QFETCH(QList<int>, commands);
    QFETCH(QString, waiting);
    QFETCH(int, field);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    for (int id : commands) s.command(id);
    QCOMPARE(s.dlg().paneText(0), waiting);
    auto enabled = [&] { return fieldEnabled(s, field); };
    // Mostly the data is still to come here; on a loaded machine it can come between the waiting
    // entry and the page's showing, and the page then shows it at once. Either way it ends shown.
    QTRY_VERIFY_WITH_TIMEOUT(enabled(), 30000);
    // The pane follows when the window handles the thread's word that the data came.
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QVERIFY(ui.texts().isEmpty());
  }

  // The sub-groups whose program comes in a stage of its own, 8004 to 8008, shown before it
  // came: the sheet shows it once it is in, as every group does.
  void aVoiceMailSubgroupShowsItsProgramOnceItCame_data() {
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("field");  // of the sheet's first page
    const int vm = ID_GROUP_VOICE_MAIL;
    QTest::newRow("Options, 8004") << QList<int>{vm, ID_VOICE_MAIL_OPTIONS} << 1064;
    QTest::newRow("Master, 8005") << QList<int>{vm, ID_VOICE_MAIL_MASTER} << 1096;
    QTest::newRow("Routing, 8006") << QList<int>{vm, ID_VOICE_MAIL_ROUTING} << 1096;
    QTest::newRow("Answer, 8007") << QList<int>{vm, ID_VOICE_MAIL_ANSWER} << 1096;
    QTest::newRow("Action, 8008") << QList<int>{vm, ID_VOICE_MAIL_ACTION} << 1097;
    // The group opened again on the sub-group it was left on.
    QTest::newRow("Answer, the group reopened")
        << QList<int>{vm, ID_VOICE_MAIL_ANSWER, ID_GROUP_SYSTEM, vm} << 1096;
  }
  void aVoiceMailSubgroupShowsItsProgramOnceItCame() {
    QFETCH(QList<int>, commands);
    QFETCH(int, field);
    OnlineSession s;
    QVERIFY(s.system.started);
    // The built-in voice mail: its pages' fields open once their programs are in.
    auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
    db->g_vm_type = VM_TYPE_BUILT_IN;
    qx::sim::storeDatabase(*db, MODEL_QX2000, s.system.sim->store());
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    for (int id : commands) s.command(id);
    auto enabled = [&] { return fieldEnabled(s, field); };
    QVERIFY(!enabled());
    QCOMPARE(s.dlg().paneText(0), QString("Waiting for voice mail data"));
    QTRY_VERIFY_WITH_TIMEOUT(enabled(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QVERIFY(ui.texts().isEmpty());
  }

  // A station page shown for the first time before the station's data came: its greyed lists
  // show what the tables hold for station 1, never nothing, then the system's values once they
  // came.
  void aStationsListsShowItsTablesUntilItsDataCame_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("list");
    QTest::newRow("Setup, Type") << 0 << 1914;
    QTest::newRow("Trunk Access, trunk 1") << 2 << lineAccessListId(0);
    QTest::newRow("Ring Assign, trunk 64") << 3 << ringAssignListId(63);
  }
  void aStationsListsShowItsTablesUntilItsDataCame() {
    QFETCH(int, tab);
    QFETCH(int, list);
    auto cell = [tab](qx::core::SystemDatabase& db) -> int& {
      return tab == 0   ? db.g_station_type[0]
             : tab == 2 ? db.g_station_trunk_line_access[0][0]
                        : db.g_station_trunk_ring_assign[63][0];
    };
    const int stored = cell(g_database);
    OnlineSession s;
    QVERIFY(s.system.started);
    // The system holds other values than the tables before its data came.
    auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
    const int received = tab == 0 ? int{STATION_TYPE_34_BTN_DISPLAY} : 2;
    QVERIFY(received != stored);
    cell(*db) = received;
    qx::sim::storeDatabase(*db, MODEL_QX2000, s.system.sim->store());
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.command(ID_GROUP_STATIONS);
    s.ws->shownSheet()->tabBar()->setCurrentIndex(tab);
    auto combo = [&] {
      PropertyPage* page = s.ws->activePage();
      return page != nullptr ? page->control<QComboBox>(list) : nullptr;
    };
    QVERIFY(itemPage(s) != nullptr && itemPage(s)->awaitingData());
    QVERIFY(combo() != nullptr);
    QVERIFY(!combo()->isEnabled());
    QCOMPARE(combo()->currentIndex(), stored);
    QVERIFY(!itemPage(s)->isModified());
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1801, 0), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!itemPage(s)->awaitingData(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(combo() != nullptr && combo()->isEnabled(), 30000);
    QCOMPARE(combo()->currentIndex(), received);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QVERIFY(ui.texts().isEmpty());
  }

  void anItemReachedBeforeItsDataShowsThemOnceTheyCome_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("field");     // a field of the first page, disabled until the data came
    QTest::addColumn<bool>("confirm");  // the Goto asks before it takes a new entry
    QTest::newRow("Stations") << int(ID_GROUP_STATIONS) << 100 << 1918 << false;
    QTest::newRow("Trunks") << int(ID_GROUP_TRUNKS) << 30 << 1665 << true;
  }
  // ">>" to an item whose programs are still to come: the page holds the item it showed, greyed,
  // until the thread has read the new one, then shows it where it stands.
  void anItemReachedBeforeItsDataShowsThemOnceTheyCome() {
    QFETCH(int, group);
    QFETCH(int, target);
    QFETCH(int, field);
    QFETCH(bool, confirm);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.command(group);
    auto page = [&] { return itemPage(s); };
    auto enabled = [&] { return fieldEnabled(s, field); };
    gotoOnceShown(s, ui, target, confirm);
    if (QTest::currentTestFailed()) return;
    // Eleven reads of at least 50 ms each are still to come.
    QVERIFY(page()->awaitingData());
    QVERIFY(!enabled());
    QCOMPARE(s.dlg().paneText(0), QString("Waiting for port data"));

    QTRY_VERIFY_WITH_TIMEOUT(!page()->awaitingData(), 30000);
    QCOMPARE(page()->shownItem(), target);
    QVERIFY(enabled());
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QCOMPARE(ui.texts(), confirm ? QStringList{"Exit Dialog and Use New Entry?"} : QStringList{});
  }

  void anItemWhoseReadFailedShowsItsDataOnceALaterReadBringsThem_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("target");    // reached with Goto; 0: the item the group opens on
    QTest::addColumn<int>("program");   // its read refused
    QTest::addColumn<int>("index");     // the item's index on the line
    QTest::addColumn<int>("refusals");  // the stage's read, and the port fetch's after a Goto
    QTest::addColumn<int>("field");     // a field of the first page, disabled until the data came
    QTest::addColumn<bool>("confirm");  // the Goto asks before it takes a new entry
    const int trunkBase = PORT_INDEX_TRUNK_BASE;
    QTest::newRow("Station 1") << int(ID_GROUP_STATIONS) << 0 << 1801 << 0 << 1 << 1918 << false;
    QTest::newRow("Trunk 1") << int(ID_GROUP_TRUNKS) << 0 << 1001 << trunkBase << 1 << 1665
                             << false;
    QTest::newRow("Station 100, reached")
        << int(ID_GROUP_STATIONS) << 100 << 1808 << 99 << 2 << 1918 << false;
    QTest::newRow("Trunk 30, reached")
        << int(ID_GROUP_TRUNKS) << 30 << 1004 << trunkBase + 29 << 2 << 1665 << true;
  }
  // The system refuses a program of the item shown each time the item's own fetch asks for it:
  // the page stays greyed over what came, and shows the item once the download's later read has
  // brought the rest.
  void anItemWhoseReadFailedShowsItsDataOnceALaterReadBringsThem() {
    QFETCH(int, group);
    QFETCH(int, target);
    QFETCH(int, program);
    QFETCH(int, index);
    QFETCH(int, refusals);
    QFETCH(int, field);
    QFETCH(bool, confirm);
    OnlineSession s;
    QVERIFY(s.system.started);
    qx::sim::Faults& faults = s.system.sim->faults();
    s.slowReads(kSlowRead);
    faults.refuseRead(program, index, 0x00, refusals);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.command(group);
    auto page = [&] { return itemPage(s); };
    auto enabled = [&] { return fieldEnabled(s, field); };
    if (target != 0) {
      gotoOnceShown(s, ui, target, confirm);
      if (QTest::currentTestFailed()) return;
    }
    const int shown = target != 0 ? target : 1;
    const bool station = group == ID_GROUP_STATIONS;
    auto fetched = [&] {
      return station ? g_session_control.stationFetched(shown - 1)
                     : g_session_control.trunkFetched(shown - 1);
    };
    // The item's fetch is over and the window has handled its word: greyed, all else in.
    QTRY_COMPARE_WITH_TIMEOUT(s.readsOf(program, index), refusals, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(fetched(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QVERIFY(page() != nullptr && page()->awaitingData());
    QVERIFY(!enabled());

    // The rest of the download at full speed: its read of the item brings the program.
    faults.clear();
    QTRY_VERIFY_WITH_TIMEOUT(s.readsOf(program, index) > refusals, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(page() != nullptr && !page()->awaitingData(), 10000);
    QCOMPARE(page()->shownItem(), shown);
    QVERIFY(enabled());
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    QCOMPARE(ui.texts(), confirm ? QStringList{"Exit Dialog and Use New Entry?"} : QStringList{});
    // Nothing is missing once the download is over: the status bar says nothing of the refused
    // reads, which the log keeps.
    auto over = [&] {
      return g_all_ports_received.load() == 1 && g_receive_busy.load() == 0 &&
             g_reception_incomplete.load() == 0 &&
             !s.dlg().paneText(1).startsWith(QStringLiteral("Receiving"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(over(), 60000);
    QTest::qWait(200);
    QCOMPARE(s.dlg().paneText(1), QString());
    const auto entries = g_comm_log.entries();
    QVERIFY(std::find(entries.begin(), entries.end(),
                      qx::link::CommLogEntry{program, qx::link::COMM_RESULT_READ_PROGRAM_FAILED}) !=
            entries.end());
  }
};

QTEST_MAIN(TestSessionRefresh)
#include "tst_session_refresh_sim.moc"
