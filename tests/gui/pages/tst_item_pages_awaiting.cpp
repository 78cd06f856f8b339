// Every station and trunk page online, moved to an item whose data have not all come: it shows
// what that item's tables hold, never the values of the item it showed before, stores and marks
// nothing by showing it, and shows the item enabled once the data came. First follows each
// page's own rule, asking for item 1's data or not; either way the page waits, greyed.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/rules/common/speed_dial_bins.h"
#include "core/session/session_control.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/common/item_page.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/personal_speed_dial_page.h"
#include "gui/pages/stations/port_setup_page.h"
#include "gui/pages/stations/soft_key_page.h"
#include "gui/pages/trunks/setup_page.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

constexpr int kDnd = 5594;          // station Options
constexpr int kMaxMessages = 1372;  // Mailbox
constexpr int kTandem = 5425;       // trunk Options

QString text(PageSessionFixture& s, int id) {
  if (auto* edit = s.control<QLineEdit>(id)) return edit->text();
  return QStringLiteral("(none)");
}
QString listIndex(PageSessionFixture& s, int id) {
  auto* combo = s.control<QComboBox>(id);
  return combo != nullptr ? QString::number(combo->currentIndex()) : QStringLiteral("(none)");
}
QString checked(PageSessionFixture& s, int id) {
  auto* check = s.control<QAbstractButton>(id);
  return check == nullptr ? QStringLiteral("(none)") : check->isChecked() ? "1" : "0";
}

// Bin `bin` (0-based) of station port `port`'s block: a number of four digits.
void setBin(std::size_t port, std::size_t bin, const std::string& number) {
  const auto column =
      static_cast<std::size_t>(qx::core::personalSpeedDialColumn(g_station_speed_dial_block[port]));
  auto& block = g_speed_dial_block[column];
  block.number[bin] = number;
  block.name[bin] = "Bin";
  block.type[bin] = SPEED_DIAL_LINE;
  block.line[bin] = 1;
  g_speed_dial_block_status[column][bin] = 4;
}

// One page: where it is, how item `item` (1, 2 or 3) gets values of its own in the tables (item 2
// may share item 1's), what a field shows of them, a data control, and First's rule.
struct PageCase {
  const char* name;
  GroupId group;
  const char* className;
  void (*set)(std::size_t index, int item);  // item's own values at its table index
  QString (*shown)(PageSessionFixture& s);
  int control;
  bool asks;  // First asks for item 1's data (the page waits whether it asks or not)
};

const PageCase kPages[] = {
    {"Stations, Setup", GROUP_STATIONS, "ExtensionPortSetupPPage",
     [](std::size_t p, int item) { g_station_name[p] = "Item " + std::to_string(item); },
     [](PageSessionFixture& s) { return text(s, ExtensionPortSetupPPage::IDC_NAME); },
     ExtensionPortSetupPPage::IDC_NAME, false},
    {"Stations, Options", GROUP_STATIONS, "ExtensionOptionsPPage",
     [](std::size_t p, int item) { g_station_dnd[p] = item == 3 ? 0 : 1; },
     [](PageSessionFixture& s) { return checked(s, kDnd); }, kDnd, false},
    {"Stations, Trunk Access", GROUP_STATIONS, "ExtensionTrunkLineAccessPPage",
     [](std::size_t p, int item) { g_station_trunk_line_access[0][p] = item; },
     [](PageSessionFixture& s) { return listIndex(s, lineAccessListId(0)); }, lineAccessListId(0),
     false},
    {"Stations, Ring Assign", GROUP_STATIONS, "ExtensionTrunkRingAssignPPage",
     [](std::size_t p, int item) { g_station_trunk_ring_assign[0][p] = item; },
     [](PageSessionFixture& s) { return listIndex(s, ringAssignListId(0)); }, ringAssignListId(0),
     false},
    {"Stations, Soft Keys", GROUP_STATIONS, "ExtensionSoftKeyAssignPPage",
     [](std::size_t p, int item) {
       g_station_type[p] = STATION_TYPE_34_BTN_SUPER_DISPLAY;  // the one type edited here
       g_station_soft_key[p][0] = item;
     },
     [](PageSessionFixture& s) { return text(s, ExtensionSoftKeyAssignPPage::labelId(0)); },
     ExtensionSoftKeyAssignPPage::keyButtonId(0), true},
    {"Stations, Function Keys", GROUP_STATIONS, "ExtensionFunctionKeyMappingPPage",
     [](std::size_t p, int item) {
       g_station_function_key[p].function[0] = KEY_PARK_ORBIT;
       g_station_function_key[p].data[0] = item + 3;
     },
     [](PageSessionFixture& s) {
       auto* page = dynamic_cast<ExtensionFunctionKeyMappingPPage*>(s.page());
       return page != nullptr ? QString::number(page->keyData(1)) : QString();
     },
     ExtensionFunctionKeyMappingPPage::keyButtonId(1), true},
    {"Stations, DSS Keys", GROUP_STATIONS, "ExtensionDSSKeyMappingPPage",
     [](std::size_t p, int item) { g_station_dss_key[p].function[0] = 300 + item; },
     [](PageSessionFixture& s) {
       auto* page = dynamic_cast<ExtensionDSSKeyMappingPPage*>(s.page());
       return page != nullptr ? QString::number(page->keyValue(1)) : QString();
     },
     stationKeyButtonId(1), false},
    {"Stations, Speed Dial (1-10)", GROUP_STATIONS, "SpeedDialExtNumbAndNamePPage",
     [](std::size_t p, int item) { setBin(p, 0, std::string(4, char('0' + item))); },
     [](PageSessionFixture& s) { return text(s, PersonalSpeedDialPage::rowIds()[0].number); },
     PersonalSpeedDialPage::rowIds()[0].number, false},
    {"Stations, Speed Dial (11-20)", GROUP_STATIONS, "SpeedDialExtAndNameSecondPPage",
     [](std::size_t p, int item) { setBin(p, 10, std::string(4, char('0' + item))); },
     [](PageSessionFixture& s) { return text(s, PersonalSpeedDialPage::rowIds()[0].number); },
     PersonalSpeedDialPage::rowIds()[0].number, false},
    {"Stations, Mailbox", GROUP_STATIONS, "ExtensionMailboxOptionsPPage",
     [](std::size_t p, int item) { g_mailbox_max_messages[p] = 11 * item; },
     [](PageSessionFixture& s) { return text(s, kMaxMessages); }, kMaxMessages, true},
    {"Trunks, Setup", GROUP_TRUNKS, "TrunkOptionsPPage",
     [](std::size_t t, int item) { g_trunk_name[t] = "Item " + std::to_string(item); },
     [](PageSessionFixture& s) { return text(s, TrunkOptionsPPage::IDC_NAME); },
     TrunkOptionsPPage::IDC_NAME, false},
    {"Trunks, Options", GROUP_TRUNKS, "TrunkAdditionalOptionsPPage",
     [](std::size_t t, int item) { g_trunk_tandem[t] = item == 3 ? 0 : 1; },
     [](PageSessionFixture& s) { return checked(s, kTandem); }, kTandem, false},
    {"Trunks, Trunk Access", GROUP_TRUNKS, "TrunkLineAccess",
     [](std::size_t t, int item) { g_trunk_line_access[0][t] = item; },
     [](PageSessionFixture& s) { return listIndex(s, lineAccessListId(0)); }, lineAccessListId(0),
     true},
};

// The page, its items 1 to 3 with values of their own, shown on item `from`; online with every
// item's data in except one program of item `missing`.
struct Online {
  PageSessionFixture s;
  const PageCase& c;
  bool stations;
  ItemPage* page = nullptr;
  QString one, two, three;

  Online(const PageCase& pc, int from, int missing) : c(pc), stations(pc.group == GROUP_STATIONS) {
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;  // the Mailbox page is editable with the built-in voice mail
    // What item 1 and item 3 show, each as the tables hold it (the factory values elsewhere).
    {
      std::lock_guard lock(qx::core::databaseMutex());
      for (int item = 1; item <= 3; ++item) c.set(static_cast<std::size_t>(item - 1), item);
    }
    page = s.show<ItemPage>(PagePlace{c.group, 0, c.className});
    QVERIFY(page != nullptr);
    go(1);
    one = c.shown(s);
    go(2);
    two = c.shown(s);
    go(3);
    three = c.shown(s);
    QVERIFY(one != three && two != three);
    go(from);
    qx::test::startSession(SessionMode::Local);
    g_station_received.fill(1);
    g_trunk_received.fill(1);
    g_program_received.fill(1);
    if (stations)
      g_station_received.set(qx::core::STATION_RECEIVED_1808, static_cast<std::size_t>(missing - 1),
                             0);
    else
      g_trunk_received.set(qx::core::TRUNK_RECEIVED_1004, static_cast<std::size_t>(missing - 1), 0);
    page->OnSetActive();  // the page shows its item with its data
    QVERIFY(!page->awaitingData());
    QVERIFY(enabled());
    g_session_control.withdrawItemRequests();
    g_session_control.noGroupWaits();
  }
  ~Online() { qx::test::startSession(SessionMode::Offline); }
  Online(const Online&) = delete;
  Online& operator=(const Online&) = delete;

  void go(int item) {
    if (stations)
      qx::test::gotoStation(s, item);
    else
      qx::test::gotoTrunk(s, QString::number(item));
  }
  int item() { return stations ? s.dlg().m_nStation : s.dlg().m_nTrunk; }
  bool enabled() const {
    QWidget* w = s.control<QWidget>(c.control);
    return w != nullptr && w->isEnabled();
  }
  bool waiting() const {
    return g_session_control.groupWaiting(stations ? qx::core::WAITING_STATIONS
                                                   : qx::core::WAITING_TRUNKS);
  }
  // No change flag of item `item` is raised.
  bool unmarked(int item) const {
    const int i = item - 1;
    if (stations) {
      for (int row = 0; row < qx::core::STATION_ROW_COUNT; ++row)
        if (g_station_modified.get(row, i) != 0) return false;
    } else {
      for (int row = 0; row < static_cast<int>(qx::core::TRUNK_PROGRAM_COUNT); ++row)
        if (g_trunk_modified.get(row, i) != 0) return false;
    }
    return true;
  }
  // The missing program of `item` comes, and the thread's refresh rebuilds the group.
  void dataCome(int item) {
    const auto i = static_cast<std::size_t>(item - 1);
    g_session_control.withdrawItemRequests();
    if (stations) {
      g_station_received.set(qx::core::STATION_RECEIVED_1808, i, 1);
      g_station_fetched.set(i, 1);
    } else {
      g_trunk_received.set(qx::core::TRUNK_RECEIVED_1004, i, 1);
      g_trunk_fetched.set(i, 1);
    }
    CommBridge::of(s.dlg())->handle(qx::session::WM_COMM_REFRESH_GROUP);
    page = dynamic_cast<ItemPage*>(s.workspace().activePage());
  }
};

std::unique_ptr<qx::core::SystemDatabase> databaseNow() {
  std::lock_guard lock(qx::core::databaseMutex());
  return std::make_unique<qx::core::SystemDatabase>(g_database);
}

bool sameDatabase(const qx::core::SystemDatabase& before) {
  std::lock_guard lock(qx::core::databaseMutex());
  return before == g_database;
}

int pageIndex(const char* name) {
  for (std::size_t i = 0; i < std::size(kPages); ++i)
    if (std::string_view(kPages[i].name) == name) return static_cast<int>(i);
  return -1;
}

void addPages() {
  QTest::addColumn<int>("page");
  for (std::size_t i = 0; i < std::size(kPages); ++i)
    QTest::newRow(kPages[i].name) << static_cast<int>(i);
}

}  // namespace

class TestItemPagesAwaiting : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qx::test::resetAppGlobals();
    g_disable_save_dialog = 1;
    g_save_on_navigation = 1;
    g_vm_ports_in_navigation = 0;
  }

  void nextToAnItemWithoutItsDataShowsItsTables_data() { addPages(); }
  void nextToAnItemWithoutItsDataShowsItsTables() {
    QFETCH(int, page);
    Online o(kPages[page], 2, 3);
    if (QTest::currentTestFailed()) return;
    const auto before = databaseNow();
    o.s.workspace().OnNext();
    QCOMPARE(o.item(), 3);
    QCOMPARE(o.page->shownItem(), 3);
    QCOMPARE(o.c.shown(o.s), o.three);  // item 3's values, not item 2's
    QVERIFY(o.page->awaitingData());
    QVERIFY(!o.enabled());
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 2);
    QVERIFY(o.waiting());
    // Showing it stored and marked nothing; nor does a commit of the waiting page.
    QVERIFY(o.s.workspace().commitShownGroup());
    QVERIFY(!o.page->isModified());
    QVERIFY(sameDatabase(*before));
    QVERIFY(o.unmarked(2));
    QVERIFY(o.unmarked(3));

    o.dataCome(3);
    QVERIFY(o.page != nullptr);
    QVERIFY(!o.page->awaitingData());
    QCOMPARE(o.page->shownItem(), 3);
    QCOMPARE(o.c.shown(o.s), o.three);
    QVERIFY(o.enabled());
    QVERIFY(o.unmarked(3));
  }

  void firstToItemOneWithoutItsDataFollowsThePagesRule_data() { addPages(); }
  void firstToItemOneWithoutItsDataFollowsThePagesRule() {
    QFETCH(int, page);
    const PageCase& c = kPages[page];
    Online o(c, 3, 1);
    if (QTest::currentTestFailed()) return;
    const auto before = databaseNow();
    o.s.workspace().OnFirst();
    QCOMPARE(o.item(), 1);
    QCOMPARE(o.page->shownItem(), 1);
    QCOMPARE(o.c.shown(o.s), o.one);  // item 1's values, not item 3's
    QCOMPARE(g_session_control.requestedItem().value_or(-1), c.asks ? 0 : -1);
    // Asked for or not, the group waits: the data's coming shows them.
    QVERIFY(o.waiting());
    QVERIFY(!o.enabled());
    QVERIFY(o.page->awaitingData());
    QVERIFY(!o.page->isModified());
    QVERIFY(sameDatabase(*before));
    QVERIFY(o.unmarked(1));
    QVERIFY(o.unmarked(3));

    o.dataCome(1);
    QVERIFY(o.page != nullptr);
    QVERIFY(!o.page->awaitingData());
    QCOMPARE(o.page->shownItem(), 1);
    QCOMPARE(o.c.shown(o.s), o.one);
    QVERIFY(o.enabled());
    QVERIFY(o.unmarked(1));
  }

  // First from an item with all its data to item 1 without them, on the pages whose First asks
  // for nothing: the page waits greyed, so nothing typed over values the system never gave is
  // stored into item 1 (its program would go out with them) or into item 3.
  void whatIsPutIntoAPageWaitingAfterFirstIsStoredNowhere_data() {
    QTest::addColumn<int>("page");
    for (const char* name : {"Stations, Setup", "Trunks, Setup"})
      QTest::newRow(name) << pageIndex(name);
  }
  void whatIsPutIntoAPageWaitingAfterFirstIsStoredNowhere() {
    QFETCH(int, page);
    const PageCase& c = kPages[page];
    Online o(c, 3, 1);
    if (QTest::currentTestFailed()) return;
    const auto before = databaseNow();
    o.s.workspace().OnFirst();
    QVERIFY(!o.enabled());
    auto* edit = o.s.control<QLineEdit>(c.control);
    QVERIFY(edit != nullptr);
    const QString shown = edit->text();
    edit->setFocus();
    PageSessionFixture::typeKeys(edit, "Typed");
    QCOMPARE(edit->text(), shown);
    QVERIFY(o.s.workspace().commitShownGroup());
    QVERIFY(sameDatabase(*before));
    QVERIFY(o.unmarked(1));
    QVERIFY(o.unmarked(3));
  }
};

QTEST_MAIN(TestItemPagesAwaiting)
#include "tst_item_pages_awaiting.moc"
