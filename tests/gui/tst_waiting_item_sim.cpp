// Online against the simulated system, an item whose data have not all come: its page shows what
// the item's tables hold, never the values of the item shown before, with the controls greyed
// where the page waits; showing it stores and marks nothing; once the data came the page shows
// them, enabled.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/common/item_page.h"
#include "sim/sim_database.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

constexpr int kMaxMessages = 1372;  // the Mailbox page's "Number of Messages"
constexpr int kTandem = 5425;       // a check of the trunk Options page (1003)

ItemPage* itemPage(OnlineSession& s) { return dynamic_cast<ItemPage*>(s.ws->activePage()); }

// What control `id` of the page shows: an edit's text, a list's index, a check's state.
QString shown(OnlineSession& s, int id) {
  PropertyPage* page = s.ws->activePage();
  QWidget* w = page != nullptr ? page->GetDlgItem(id) : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return QString::number(combo->currentIndex());
  if (auto* check = qobject_cast<QAbstractButton*>(w)) return check->isChecked() ? "1" : "0";
  return QStringLiteral("(none)");
}

bool enabled(OnlineSession& s, int id) {
  PropertyPage* page = s.ws->activePage();
  QWidget* w = page != nullptr ? page->GetDlgItem(id) : nullptr;
  return w != nullptr && w->isEnabled();
}

// No change flag of station port or trunk `index` is raised.
bool unmarked(bool station, int index) {
  if (station) {
    for (int row = 0; row < qx::core::STATION_ROW_COUNT; ++row)
      if (g_station_modified.get(row, index) != 0) return false;
  } else {
    for (int row = 0; row < static_cast<int>(qx::core::TRUNK_PROGRAM_COUNT); ++row)
      if (g_trunk_modified.get(row, index) != 0) return false;
  }
  return true;
}

std::unique_ptr<qx::core::SystemDatabase> databaseNow() {
  std::lock_guard lock(qx::core::databaseMutex());
  return std::make_unique<qx::core::SystemDatabase>(g_database);
}

bool sameDatabase(const qx::core::SystemDatabase& before) {
  std::lock_guard lock(qx::core::databaseMutex());
  return before == g_database;
}

}  // namespace

class TestWaitingItem : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  // The tables hold the factory values until the system's come: the stored values of an item
  // whose data are missing.
  void init() { qx::core::ResetDatabaseToDefaults(); }

  void firstToAnItemWhoseDataAreMissingShowsItsStoredValues_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("program");  // item 1's program the system refuses until the end
    QTest::addColumn<int>("index");    // item 1's index on the line
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");    // item 1's value in the tables, shown while it waits
    QTest::addColumn<QString>("third");     // item 3's, from the system
    QTest::addColumn<QString>("received");  // item 1's, from the system
    QTest::addColumn<bool>("confirm");      // the Goto asks before it takes a new entry
    const int trunk1 = PORT_INDEX_TRUNK_BASE;
    QTest::newRow("Stations, Mailbox, station 1 without its 1808")
        << int(ID_GROUP_STATIONS) << 9 << 1808 << 0 << kMaxMessages << "99"
        << "33"
        << "11" << false;
    // First asks nothing of trunk 1; the page waits greyed all the same.
    QTest::newRow("Trunks, Options, trunk 1 without its 1003")
        << int(ID_GROUP_TRUNKS) << 1 << 1003 << trunk1 << kTandem << "0"
        << "1"
        << "1" << true;
    QTest::newRow("Trunks, Trunk Access, trunk 1 without its 1006")
        << int(ID_GROUP_TRUNKS) << 2 << 1006 << trunk1 << lineAccessListId(0)
        << QString::number(LINE_ACCESS_FULL) << QString::number(LINE_ACCESS_NONE)
        << QString::number(LINE_ACCESS_INCOMING_ONLY) << true;
  }
  void firstToAnItemWhoseDataAreMissingShowsItsStoredValues() {
    QFETCH(int, group);
    QFETCH(int, tab);
    QFETCH(int, program);
    QFETCH(int, index);
    QFETCH(int, field);
    QFETCH(QString, stored);
    QFETCH(QString, third);
    QFETCH(QString, received);
    QFETCH(bool, confirm);
    const bool stations = group == ID_GROUP_STATIONS;
    OnlineSession s;
    QVERIFY(s.system.started);
    // Item 1 and item 3 as the system holds them; the built-in voice mail makes the Mailbox
    // page editable.
    auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
    db->g_vm_type = VM_TYPE_BUILT_IN;
    db->g_mailbox_max_messages[0] = 11;
    db->g_mailbox_max_messages[2] = 33;
    db->g_trunk_tandem[0] = 1;
    db->g_trunk_tandem[2] = 1;
    db->g_trunk_line_access[0][0] = LINE_ACCESS_INCOMING_ONLY;
    db->g_trunk_line_access[0][2] = LINE_ACCESS_NONE;
    qx::sim::storeDatabase(*db, MODEL_QX2000, s.system.sim->store());
    qx::sim::Faults& faults = s.system.sim->faults();
    faults.refuseRead(program, index, 0x00, qx::sim::kAlways);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.command(group);
    s.ws->shownSheet()->tabBar()->setCurrentIndex(tab);
    auto page = [&] { return itemPage(s); };
    auto fetched = [&](int item) {
      return stations ? g_session_control.stationFetched(item - 1)
                      : g_session_control.trunkFetched(item - 1);
    };

    // Item 1 came without the refused program: shown for the first time, the page shows what
    // its tables hold, greyed.
    QTRY_VERIFY_WITH_TIMEOUT(fetched(1), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(page() != nullptr && page()->awaitingData(), 30000);
    QCOMPARE(page()->shownItem(), 1);
    QCOMPARE(shown(s, field), stored);
    QVERIFY(!enabled(s, field));

    // ">>" to item 3, whose data the page's fetch brings.
    if (confirm) ui.answer(IDOK);
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText("3");
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    s.command(ID_NAV_GOTO);
    QVERIFY(ui.allUsed());
    QTRY_VERIFY_WITH_TIMEOUT(page() != nullptr && !page()->awaitingData() &&
                                 page()->shownItem() == 3 && shown(s, field) == third &&
                                 enabled(s, field),
                             30000);
    // The download is over, item 1 still without its program.
    QVERIFY(OnlineSession::settled());
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    const auto before = databaseNow();

    // "|<": item 1's stored values, never item 3's, greyed (whether First asked for them or not).
    s.command(ID_NAV_FIRST);
    QVERIFY(page() != nullptr);
    QCOMPARE(page()->shownItem(), 1);
    QCOMPARE(shown(s, field), stored);
    QVERIFY(page()->awaitingData());
    QVERIFY(!enabled(s, field));
    // Whatever the thread does meanwhile (a fetch the system refuses, the refresh after it), the
    // page stays on item 1's stored values, and showing stored and marked nothing.
    QTest::qWait(qx::test::minWaitMs(500));
    QVERIFY(page() != nullptr);
    QCOMPARE(page()->shownItem(), 1);
    QCOMPARE(shown(s, field), stored);
    QVERIFY(!page()->isModified());
    QVERIFY(unmarked(stations, 0));
    QVERIFY(unmarked(stations, 2));
    QVERIFY(sameDatabase(*before));

    // The system gives the program again, and the download looks at the ports once more, as
    // after a utility that let go of the line: the page shows what came, enabled.
    faults.clear();
    g_session_control.releaseLine();
    QTRY_VERIFY_WITH_TIMEOUT(page() != nullptr && !page()->awaitingData() &&
                                 page()->shownItem() == 1 && shown(s, field) == received &&
                                 enabled(s, field),
                             30000);
    QVERIFY(!page()->isModified());
    QVERIFY(unmarked(stations, 0));
    QCOMPARE(ui.texts(), confirm ? QStringList{"Exit Dialog and Use New Entry?"} : QStringList{});
  }
};

QTEST_MAIN(TestWaitingItem)
#include "tst_waiting_item_sim.moc"
