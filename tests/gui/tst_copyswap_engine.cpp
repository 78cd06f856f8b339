// The station Copy, Swap and Default engine on a one-row station page: every program of the option
// dialog with every command, offline, online with the data there and online without it.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/stations/port_setup_page.h"
#include "gui/pages/stations/station_page.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::ItemKind;
using qx::session::ItemMove;
using qx::session::SessionMode;
using qx::session::SessionService;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// What the thread has of the requests (whether it reported a waiting copy or swap).
qx::session::SessionRequests threadSide() { return SessionService(g_session_control).requests(); }

// A station copy or swap waits for its data.
bool stationMoveWaits() {
  return g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station) ||
         g_session_control.waitingToResume(ItemMove::Swap, ItemKind::Station);
}

constexpr FieldRow kNameFields[] = {
    editField(1001, QX_TEXT_CELL(db.g_station_name[c.group]))
        .label("Name")
        .maxLength(15)
        .raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1801][c.group])),
};

// A station page on the base every station page has, showing its station's name (edit 1001,
// program 1801) and logging what the engine asks of it; its read, store, reload and refresh are
// the base's. The store reads the controls again, so a store logs a second read.
class EngineTestPage : public StationPage {
 public:
  EngineTestPage() : StationPage(9901, QStringLiteral("Engine"), kNameFields) {}
  QStringList log;

  void readPageControls() override {
    log << "read";
    StationPage::readPageControls();
  }
  bool storeBeforeMove(StationCommand c, const StationProgramSet& t, int station) override {
    log << QStringLiteral("store %1").arg(station);
    return StationPage::storeBeforeMove(c, t, station);
  }
  void reloadAfterCommand(StationCommand c, const StationProgramSet& t, int station) override {
    log << QStringLiteral("reload %1").arg(station);
    StationPage::reloadAfterCommand(c, t, station);
  }
  void refreshPageControls() override {
    log << "refresh";
    StationPage::refreshPageControls();
  }
  QLineEdit* nameEdit() const { return control<QLineEdit>(1001); }
  // The installer types over the name.
  void typeName(const QString& text) {
    nameEdit()->setFocus();
    nameEdit()->selectAll();
    QTest::keyClicks(nameEdit(), text);
  }
};

// The page in a sheet, on a fresh QX2000 database, offline, showing station 5.
struct EngineFixture {
  QWidget host;
  PropertySheet sheet;
  EngineTestPage page;

  explicit EngineFixture(int model = MODEL_QX2000) {
    qx::test::resetAppGlobals();
    resetCopySwapGlobals();
    CancelPendingCopySwap();
    g_session_control.withdrawSend();
    g_system_model = model;
    applyFileNewDatabase(model, REGION_US);
    g_session_control.beginOffline();
    g_current_station = 5;
    sheet.AddPage(&page);
    sheet.Create(&host);
    page.log.clear();
  }
};

enum Session { OFFLINE, ONLINE_WITH_DATA, ONLINE_WITHOUT_DATA };

void setSession(Session s) {
  qx::test::startSession(s == OFFLINE ? SessionMode::Offline : SessionMode::Local);
  for (std::size_t r = 0; r < g_station_received.rowCount(); ++r)
    g_station_received[r].fill(s == OFFLINE ? 0 : 1);
}

void stamp(int program, int station, int base) {
  const StationShare s = stationShare(g_database, program, static_cast<std::size_t>(station - 1),
                                      ShareScope::Defaulted);
  for (std::size_t i = 0; i < s.ints.size(); ++i) *s.ints[i] = base + static_cast<int>(i);
  for (std::size_t i = 0; i < s.texts.size(); ++i)
    *s.texts[i] = "t" + std::to_string(base) + "." + std::to_string(i);
}

struct Values {
  std::vector<Int> ints;
  std::vector<Text> texts;
  bool operator==(const Values&) const = default;
};
Values values(const SystemDatabase& db, int program, int station,
              ShareScope scope = ShareScope::Moved) {
  Values v;
  const ConstStationShare s =
      stationShare(db, program, static_cast<std::size_t>(station - 1), scope);
  for (const Int* i : s.ints) v.ints.push_back(*i);
  for (const Text* t : s.texts) v.texts.push_back(*t);
  return v;
}

// Ticks one program (or none) and presses OK.
void tickAndOk(ScriptedUi& ui, int program) {
  ui.onDialog([program](QDialog& d) {
    QCOMPARE(d.windowTitle(), QString("Station Copy/Swap/Default Option"));
    if (program >= 0)
      QVERIFY(
          clickControl(&d, ExtensionCopyDialog::kProgramIds[static_cast<std::size_t>(program)]));
    QVERIFY(clickControl(&d, IDOK));
  });
}

void numbersAndOk(ScriptedUi& ui, const QString& title, QList<QPair<int, int>> fields) {
  ui.onDialog([title, fields](QDialog& d) {
    QCOMPARE(d.windowTitle(), title);
    for (auto [id, value] : fields) findControl<QLineEdit>(&d, id)->setText(QString::number(value));
    QVERIFY(clickControl(&d, IDOK));
  });
}

std::vector<int> flagValues() { return g_change_flags.values(); }

int modifiedOf(int program, int station) {
  return g_station_modified[static_cast<std::size_t>(stationProgramInfo(program)->modifiedRow)]
                           [static_cast<std::size_t>(station - 1)];
}
int receivedOf(int program, int station) {
  return g_station_received[static_cast<std::size_t>(stationProgramInfo(program)->receivedRow)]
                           [static_cast<std::size_t>(station - 1)];
}

}  // namespace

class TestCopySwapEngine : public QObject {
  Q_OBJECT
 private slots:
  void engine_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("session");
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
      for (const char* command : {"copy", "swap", "default"}) {
        for (auto [session, name] :
             {std::pair{OFFLINE, "offline"}, std::pair{ONLINE_WITH_DATA, "online with data"},
              std::pair{ONLINE_WITHOUT_DATA, "online without data"}}) {
          const QByteArray row =
              QByteArray::number(stationProgramInfo(p)->number) + " " + command + " " + name;
          QTest::newRow(row.constData()) << p << QString(command) << int(session);
        }
      }
    }
  }
  void engine() {
    QFETCH(int, program);
    QFETCH(QString, command);
    QFETCH(int, session);
    EngineFixture f;
    setSession(static_cast<Session>(session));
    stamp(program, 5, 1000);
    stamp(program, 9, 2000);
    stamp(program, 10, 3000);
    f.page.OnSetActive();  // the page shows station 5 as it now is
    const bool missing = session == ONLINE_WITHOUT_DATA && command != "default";
    // Copy misses the source's data, Swap the second station's.
    if (missing) {
      const int station = command == "copy" ? 5 : 9;
      g_station_received[static_cast<std::size_t>(stationProgramInfo(program)->receivedRow)]
                        [static_cast<std::size_t>(station - 1)] = 0;
    }
    auto before = std::make_unique<SystemDatabase>(g_database);
    const std::vector<int> flagsBefore = flagValues();

    ScriptedUi ui;
    tickAndOk(ui, program);
    if (command == "copy") {
      numbersAndOk(ui, "Copy Extension Data", {{1058, 5}, {1059, 9}, {1060, 10}});
      if (missing) ui.answer(IDYES);
      f.page.OnCopy(5);
    } else if (command == "swap") {
      numbersAndOk(ui, "Swap Extension Data", {{5072, 5}, {5073, 9}});
      if (missing) ui.answer(IDYES);
      f.page.OnSwap(5);
    } else {
      f.page.OnDefault(5);
    }

    if (missing) {
      // Nothing moved or marked; the thread is asked for the port and the command waits.
      QVERIFY(g_database == *before);
      QCOMPARE(f.page.log, QStringList{"read"});
      if (command == "copy") {
        QCOMPARE(ui.texts().last(),
                 QString("The system needs to get data for the requested port before the copy "
                         "can continue.  Do you want this process to restart once all of the "
                         "data requested has been received?"));
        QCOMPARE(g_session_control.requestedItem().value_or(-1), 4);
        QVERIFY(!g_session_control.requestedSwapItem());
        QVERIFY(g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
      } else {
        QVERIFY(!g_session_control.requestedItem());
        QCOMPARE(g_session_control.requestedSwapItem().value_or(-1), 8);
        QVERIFY(g_session_control.swapDataPending());
        QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_STATIONS));
        QVERIFY(g_session_control.waitingToResume(ItemMove::Swap, ItemKind::Station));
      }
      QVERIFY(g_session_control.sendRequested());
      QCOMPARE(flagValues(), flagsBefore);
      // The thread fetches the port and reports; the command runs again, without dialogs.
      g_station_received[static_cast<std::size_t>(stationProgramInfo(program)->receivedRow)]
                        [static_cast<std::size_t>((command == "copy" ? 5 : 9) - 1)] = 1;
      g_session_control.withdrawItemRequests();
      g_session_control.withdrawSend();
      f.page.log.clear();
      ui.answer(IDYES);
      if (command == "copy") {
        f.page.OnCopy(5);
        QCOMPARE(ui.texts().last(), QString("The data requested for station 5 has been received.  "
                                            "Would you like to proceed with the copy function?"));
      } else {
        f.page.OnSwap(5);
        QCOMPARE(ui.texts().last(), QString("The data requested for port(s) 5 and 9 has been "
                                            "received.  Would you like to proceed with the swap "
                                            "function?"));
      }
      QVERIFY(!stationMoveWaits());
      QVERIFY(!g_session_control.requestedItem() && !g_session_control.requestedSwapItem());
    }

    const bool online = session != OFFLINE;
    if (command == "copy") {
      QCOMPARE(values(g_database, program, 9), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 10), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 5), values(*before, program, 5));
      QCOMPARE(f.page.log, QStringList({"read", "store 5", "read", "reload 5"}));
      for (int s : {9, 10}) {
        QCOMPARE(modifiedOf(program, s), online ? 1 : 0);
        QCOMPARE(receivedOf(program, s), online ? 1 : 0);
      }
      QCOMPARE(modifiedOf(program, 8), 0);
      if (!online) QCOMPARE(flagValues(), flagsBefore);  // offline a copy marks nothing
      QCOMPARE(g_copy_selection[static_cast<std::size_t>(program) + 1], 1);
      QCOMPARE(g_copy_source_station, 5);
      QCOMPARE(g_copy_first_station, 9);
      QCOMPARE(g_copy_last_station, 10);
    } else if (command == "swap") {
      QCOMPARE(values(g_database, program, 9), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 5), values(*before, program, 9));
      QCOMPARE(values(g_database, program, 10), values(*before, program, 10));
      QCOMPARE(f.page.log, QStringList({"read", "store 5", "read", "reload 5"}));
      // Swap marks offline as well.
      for (int s : {5, 9}) {
        QCOMPARE(modifiedOf(program, s), 1);
        QCOMPARE(receivedOf(program, s), 1);
      }
      QCOMPARE(modifiedOf(program, 10), 0);
      QCOMPARE(g_swap_first_station, 5);
      QCOMPARE(g_swap_second_station, 9);
    } else {
      const auto factory = stationFactoryImage(MODEL_QX2000);
      QCOMPARE(values(g_database, program, 5, ShareScope::Defaulted),
               values(*factory, program, 5, ShareScope::Defaulted));
      QCOMPARE(values(g_database, program, 9), values(*before, program, 9));
      QCOMPARE(f.page.log, QStringList({"read", "reload 5"}));
      QCOMPARE(modifiedOf(program, 5), 1);
      QCOMPARE(receivedOf(program, 5), online ? 1 : 0);  // Default marks no data as received
      QVERIFY(!g_session_control.requestedItem());
    }
    // No other program's flags moved.
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
      if (p == program) continue;
      for (int s : {5, 9, 10}) QCOMPARE(modifiedOf(p, s), 0);
    }
  }

  // What the page is asked to do when a command ends early: it has read what was typed before
  // the first dialog, and shows it again where the command got that far; nothing is written.
  void commandsThatEndEarly_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("log");
    const QStringList read{"read"};
    const QStringList shown{"read", "refresh"};
    QTest::newRow("copy: options cancelled") << "copy"
                                             << "options cancel" << read;
    QTest::newRow("copy: None") << "copy"
                                << "options none" << read;
    QTest::newRow("copy: range cancelled") << "copy"
                                           << "second cancel" << shown;
    QTest::newRow("copy: resume answered No") << "copy"
                                              << "resume no" << shown;
    QTest::newRow("swap: options cancelled") << "swap"
                                             << "options cancel" << read;
    QTest::newRow("swap: None") << "swap"
                                << "options none" << read;
    QTest::newRow("swap: stations cancelled") << "swap"
                                              << "second cancel" << shown;
    QTest::newRow("swap: resume answered No") << "swap"
                                              << "resume no" << shown;
    QTest::newRow("default: options cancelled") << "default"
                                                << "options cancel" << read;
    QTest::newRow("default: None") << "default"
                                   << "options none" << shown;
  }
  void commandsThatEndEarly() {
    QFETCH(QString, command);
    QFETCH(QString, how);
    QFETCH(QStringList, log);
    EngineFixture f;
    g_station_name[4] = "Five";
    f.page.OnSetActive();
    f.page.typeName("Edited");
    ScriptedUi ui;
    if (how == "resume no") {
      g_copy_select_none = 0;
      g_copy_selection[1] = 1;
      g_session_control.waitToResume(command == "copy" ? ItemMove::Copy : ItemMove::Swap,
                                     ItemKind::Station);
      ui.answer(IDNO);
    } else if (how == "options cancel") {
      ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    } else {
      tickAndOk(ui, how == "options none" ? -1 : STATION_PROGRAM_1801);
      if (how == "second cancel")
        ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    }
    auto before = std::make_unique<SystemDatabase>(g_database);
    const std::vector<int> flagsBefore = flagValues();
    if (command == "copy") f.page.OnCopy(5);
    if (command == "swap") f.page.OnSwap(5);
    if (command == "default") f.page.OnDefault(5);
    QCOMPARE(f.page.log, log);
    QVERIFY(g_database == *before);
    QCOMPARE(flagValues(), flagsBefore);
    QCOMPARE(f.page.nameEdit()->text(), QString("Edited"));
    QVERIFY(!stationMoveWaits());
    QVERIFY(!g_session_control.requestedItem() && !g_session_control.requestedSwapItem());
  }

  // The page's store runs before the data moves, so what it shows travels with its station.
  void pageEditsTravelWithTheirStation() {
    for (const QString command : {"copy", "swap"}) {
      EngineFixture f;
      g_station_name[4] = "Five";
      g_station_name[8] = "Nine";
      f.page.OnSetActive();
      f.page.typeName("Edited");
      ScriptedUi ui;
      tickAndOk(ui, STATION_PROGRAM_1801);
      if (command == "copy") {
        numbersAndOk(ui, "Copy Extension Data", {{1058, 5}, {1059, 9}, {1060, 10}});
        f.page.OnCopy(5);
        QCOMPARE(g_station_name[8], "Edited");
        QCOMPARE(g_station_name[9], "Edited");
        QCOMPARE(f.page.nameEdit()->text(), QString("Edited"));
      } else {
        numbersAndOk(ui, "Swap Extension Data", {{5072, 5}, {5073, 9}});
        f.page.OnSwap(5);
        QCOMPARE(g_station_name[8], "Edited");
        QCOMPARE(g_station_name[4], "Nine");
        QCOMPARE(f.page.nameEdit()->text(), QString("Nine"));
      }
      QVERIFY(!f.page.hasUnstoredEdits());
    }
  }

  void swapTwiceRestoresAndASwapWithItselfKeeps() {
    EngineFixture f;
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
      stamp(p, 5, 100 * p);
      stamp(p, 9, 100 * p + 50);
    }
    f.page.OnSetActive();
    auto before = std::make_unique<SystemDatabase>(g_database);
    ScriptedUi ui;
    for (auto [first, second] : {std::pair{5, 9}, std::pair{9, 5}, std::pair{7, 7}}) {
      ui.onDialog([](QDialog& d) {
        QVERIFY(clickControl(&d, ExtensionCopyDialog::IDC_ALL));
        QVERIFY(clickControl(&d, IDOK));
      });
      numbersAndOk(ui, "Swap Extension Data", {{5072, first}, {5073, second}});
      f.page.OnSwap(5);
    }
    QVERIFY(g_database == *before);
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p)
      for (int s : {5, 7, 9}) QCOMPARE(modifiedOf(p, s), 1);
  }

  void defaultOnBothModels_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hunt");
    QTest::newRow("QX2000 voice-mail port 203")
        << MODEL_QX2000 << 203 << "Voice Mail 3" << 1 << "312";
    QTest::newRow("QX1000 voice-mail port 203")
        << MODEL_QX1000 << 203 << "Voice Mail 3" << 0 << "312";
    QTest::newRow("QX2000 station 1") << MODEL_QX2000 << 1 << "" << 2 << "UND";
    QTest::newRow("QX2000 station 20") << MODEL_QX2000 << 20 << "" << 1 << "UND";
    QTest::newRow("QX1000 station 20 (analog)") << MODEL_QX1000 << 20 << "" << 6 << "UND";
    QTest::newRow("QX1000 station 25 (door box)") << MODEL_QX1000 << 25 << "" << 5 << "UND";
  }
  void defaultOnBothModels() {
    QFETCH(int, model);
    QFETCH(int, station);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, hunt);
    EngineFixture f(model);
    const auto p = static_cast<std::size_t>(station - 1);
    g_station_name[p] = "Old";
    g_station_type[p] = 4;
    g_station_hunt_destination[p] = "7";
    g_station_language[p] = 1;
    g_current_station = station;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1801]));
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1807]));
      QVERIFY(clickControl(&d, IDOK));
    });
    f.page.OnDefault(station);
    QCOMPARE(QString::fromStdString(g_station_name[p]), name);
    if (station < 200) QCOMPARE(g_station_type[p], type);
    QCOMPARE(QString::fromStdString(g_station_hunt_destination[p]), hunt);
    QCOMPARE(g_station_language[p], 1);  // this page's commands do not carry the language
    QCOMPARE(modifiedOf(STATION_PROGRAM_1801, station), 1);
    QCOMPARE(modifiedOf(STATION_PROGRAM_1807, station), 1);
    QCOMPARE(modifiedOf(STATION_PROGRAM_1802, station), 0);
    QCOMPARE(f.page.log, (QStringList{"read", QStringLiteral("reload %1").arg(station)}));
  }

  // A swap that waits is reported once its data is in, whatever an earlier wait left behind;
  // a No leaves nothing that holds back a later one, and no swap waiting, not even one that
  // waited before (a Default with None in between keeps its resume prompt from coming first).
  void waitingSwapNeverSticks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("earlierWaits");
    QTest::newRow("swap waits") << "swap" << IDYES << false;
    QTest::newRow("swap does not wait") << "swap" << IDNO << false;
    QTest::newRow("swap waits after an earlier one") << "swap" << IDYES << true;
    QTest::newRow("swap does not wait after an earlier one") << "swap" << IDNO << true;
    QTest::newRow("copy waits") << "copy" << IDYES << false;
  }
  void waitingSwapNeverSticks() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, earlierWaits);
    EngineFixture f;
    setSession(ONLINE_WITHOUT_DATA);
    for (std::size_t r = 0; r < g_station_received.rowCount(); ++r) g_station_received[r].fill(0);
    if (earlierWaits) {
      // Reported earlier while the Stations group was not shown.
      g_session_control.waitToResume(ItemMove::Swap, ItemKind::Station);
      QVERIFY(SessionService(g_session_control).takeSwapResume());
      g_copy_select_none = 1;
    }
    ScriptedUi ui;
    tickAndOk(ui, STATION_PROGRAM_1805);
    if (command == "swap") {
      numbersAndOk(ui, "Swap Extension Data", {{5072, 3}, {5073, 12}});
    } else {
      numbersAndOk(ui, "Copy Extension Data", {{1058, 3}, {1059, 4}, {1060, 6}});
    }
    ui.answer(answer);
    if (command == "swap") {
      f.page.OnSwap(5);
      QVERIFY(!threadSide().swapReported);
      QCOMPARE(g_session_control.waitingToResume(ItemMove::Swap, ItemKind::Station),
               answer == IDYES);
      // The requests stay: the thread fetches the data either way.
      QCOMPARE(g_session_control.requestedItem().value_or(-1), 2);
      QCOMPARE(g_session_control.requestedSwapItem().value_or(-1), 11);
      QVERIFY(g_session_control.swapDataPending());
      QVERIFY(answer == IDNO || swapPending());
    } else {
      f.page.OnCopy(5);
      QVERIFY(!threadSide().copyReported);
      QVERIFY(g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
      QCOMPARE(g_session_control.requestedItem().value_or(-1), 2);
    }
  }

  // Online against the simulated system, on the Setup page: Swap 5 and 6 waits for their data;
  // before they come, a Default with None, then Swap 7 and 8 answered No. The requested data
  // arrive, and no swap is offered: neither the declined one nor the one it replaced.
  void aDeclinedSwapIsNotOfferedOnceItsDataCame() {
    qx::core::ResetDatabaseToDefaults();
    qx::test::online::OnlineSession s;
    QVERIFY(s.system.started);
    s.passOftenWhileIdle();  // the passes are counted below
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    s.command(ID_GROUP_STATIONS);
    QVERIFY(dynamic_cast<ExtensionPortSetupPPage*>(s.ws->activePage()) != nullptr);
    // Stations 5 to 8 as not yet received, and the system's reads slow enough that their data
    // come only after the three commands.
    for (std::size_t r = 0; r < g_station_received.rowCount(); ++r)
      for (std::size_t i = 4; i < 8; ++i) g_station_received[r][i] = 0;
    s.slowReads(std::chrono::milliseconds(20));

    tickAndOk(ui, STATION_PROGRAM_1801);
    numbersAndOk(ui, "Swap Extension Data", {{5072, 5}, {5073, 6}});
    ui.answer(IDYES);
    s.command(ID_SWAP);
    QVERIFY(swapPending());
    tickAndOk(ui, -1);  // Default, None
    s.command(ID_DEFAULT);
    tickAndOk(ui, STATION_PROGRAM_1801);
    numbersAndOk(ui, "Swap Extension Data", {{5072, 7}, {5073, 8}});
    ui.answer(IDNO);
    s.command(ID_SWAP);
    const QString waitText =
        "The system needs to get data for one or both of the requested "
        "ports before the swap can continue.  Do you want this process to "
        "continue once all of the data has been received?";
    QCOMPARE(ui.texts(), (QStringList{waitText, waitText}));

    // The thread serves the requests (the data come all the same), then reports a swap that
    // waits, if one does.
    QTRY_VERIFY_WITH_TIMEOUT(
        !g_session_control.requestedItem() && !g_session_control.requestedSwapItem(), 30000);
    // Passes enough for the thread to report a waiting swap, and for the window to handle it.
    const long passes = s.bridge->passes();
    QTRY_VERIFY_WITH_TIMEOUT(s.bridge->passes() > passes + 3, 30000);
    QTest::qWait(50);
    QCOMPARE(ui.texts(), (QStringList{waitText, waitText}));
    QCOMPARE(ui.boxes().size(), 2);
    for (int station : {5, 6, 7, 8}) QCOMPARE(modifiedOf(STATION_PROGRAM_1801, station), 0);
    QVERIFY(!swapPending());
    QVERIFY(!threadSide().swapReported);
    // Nothing waits for port data any more: the pane says so.
    QCOMPARE(s.dlg().paneText(0), QString("Local Connection"));
    s.command(qx::test::online::kClose);
  }

  // Online against the simulated system, the download done and the thread asleep; stations 5 to
  // 8 stand for ports whose data have not come. A Copy of station 1's Setup data onto them
  // counts the blocks still to receive again: the copied program counts as received for each,
  // and the progress starts from the new total, not from the one the thread counted last.
  void aCopyCountsAgainWhatIsStillToReceive() {
    qx::core::ResetDatabaseToDefaults();
    qx::test::online::OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    s.command(ID_GROUP_STATIONS);
    QVERIFY(dynamic_cast<ExtensionPortSetupPPage*>(s.ws->activePage()) != nullptr);
    // Counted apart, so that the progress keeps only what the program counted.
    auto stillToReceive = [] {
      CommState apart;
      return qx::session::CountReceiveBlocks(g_change_flags, apart, MODEL_QX2000);
    };
    const int received = stillToReceive();
    for (std::size_t r = 0; r < g_station_received.rowCount(); ++r)
      for (std::size_t i = 4; i < 8; ++i) g_station_received[r][i] = 0;
    // Eleven blocks a station port.
    QCOMPARE(stillToReceive(), received + 4 * 11);

    tickAndOk(ui, STATION_PROGRAM_1801);
    numbersAndOk(ui, "Copy Extension Data", {{1058, 1}, {1059, 5}, {1060, 8}});
    s.command(ID_COPY);
    for (int station : {5, 6, 7, 8}) QCOMPARE(receivedOf(STATION_PROGRAM_1801, station), 1);
    const qx::session::TransferCounts progress = g_session_control.receiveProgress();
    QCOMPARE(progress.total, received + 4 * 10);
    QCOMPARE(progress.left, progress.total);
    QCOMPARE(stillToReceive(), progress.total);

    // The copied stations are not what this test sends.
    for (int station : {5, 6, 7, 8})
      g_station_modified[static_cast<std::size_t>(
          stationProgramInfo(STATION_PROGRAM_1801)->modifiedRow)]
                        [static_cast<std::size_t>(station - 1)] = 0;
    s.command(qx::test::online::kClose);
  }

  void copyRangeOpensOnTheModelsLastStation_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<int>("through");
    QTest::newRow("QX1000") << MODEL_QX1000 << false << 34;
    QTest::newRow("QX2000") << MODEL_QX2000 << false << 128;
    QTest::newRow("a copy waited, None chosen since") << MODEL_QX2000 << true << 20;
  }
  void copyRangeOpensOnTheModelsLastStation() {
    QFETCH(int, model);
    QFETCH(bool, waiting);
    QFETCH(int, through);
    EngineFixture f(model);
    g_copy_last_station = 20;
    g_copy_source_station = 3;
    g_copy_first_station = 4;
    if (waiting) {
      g_session_control.waitToResume(ItemMove::Copy, ItemKind::Station);
      QVERIFY(SessionService(g_session_control).takeCopyResume());
      g_copy_select_none = 1;
    }
    ScriptedUi ui;
    tickAndOk(ui, STATION_PROGRAM_1803);
    ui.onDialog([through](QDialog& d) {
      QCOMPARE(findControl<QLineEdit>(&d, 1058)->text(), QString("3"));
      QCOMPARE(findControl<QLineEdit>(&d, 1059)->text(), QString("4"));
      QCOMPARE(findControl<QLineEdit>(&d, 1060)->text(), QString::number(through));
      QCOMPARE(findControl<QLineEdit>(&d, 1061)->text(), QString("302"));  // station 3's extension
      QVERIFY(clickControl(&d, IDCANCEL));
    });
    f.page.OnCopy(5);
    QVERIFY(!g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station));
    QVERIFY(!threadSide().copyReported);  // nothing waits any more
  }

  // Numbers left from a database of the other model never index a table.
  void resumeWithAStationOutsideTheModelMovesNothing() {
    for (const QString command : {"copy", "swap"}) {
      EngineFixture f(MODEL_QX1000);
      g_copy_select_none = 0;
      g_copy_selection[STATION_PROGRAM_1801 + 1] = 1;
      g_copy_source_station = 100;
      g_swap_first_station = 1;
      g_swap_second_station = 100;
      g_session_control.waitToResume(command == "copy" ? ItemMove::Copy : ItemMove::Swap,
                                     ItemKind::Station);
      auto before = std::make_unique<SystemDatabase>(g_database);
      const std::vector<int> flagsBefore = flagValues();
      ScriptedUi ui;
      ui.answer(IDYES);
      command == "copy" ? f.page.OnCopy(5) : f.page.OnSwap(5);
      QVERIFY(g_database == *before);
      QCOMPARE(flagValues(), flagsBefore);
      QCOMPARE(f.page.log, QStringList({"read", "refresh"}));
    }
  }

  // The main dialog's Copy and Swap buttons reach the engine through the workspace, and the
  // thread's report of arrived data runs the waiting command again.
  void workspaceButtonsAndResume_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("copy") << "copy";
    QTest::newRow("swap") << "swap";
  }
  void workspaceButtonsAndResume() {
    QFETCH(QString, command);
    EngineTestPage page;  // outlives the dialog's sheets
    qx::test::WorkspaceFixture f(MODEL_QX2000);
    resetCopySwapGlobals();
    applyFileNewDatabase(MODEL_QX2000, REGION_US);
    f.ws->setPageOverride("ExtensionPortSetupPPage", &page);
    f.command(1002);  // Stations, on its first page
    QCOMPARE(f.ws->activePage(), &page);
    stamp(STATION_PROGRAM_1803, 3, 100);
    stamp(STATION_PROGRAM_1803, 12, 200);
    auto before = std::make_unique<SystemDatabase>(g_database);
    setSession(ONLINE_WITHOUT_DATA);
    g_station_received[STATION_RECEIVED_1803][11] = 0;  // station 12 has not arrived
    ScriptedUi ui;
    tickAndOk(ui, STATION_PROGRAM_1803);
    if (command == "copy") {
      numbersAndOk(ui, "Copy Extension Data", {{1058, 12}, {1059, 3}, {1060, 3}});
    } else {
      numbersAndOk(ui, "Swap Extension Data", {{5072, 3}, {5073, 12}});
    }
    ui.answer(IDYES);
    f.command(command == "copy" ? 1009 : 1010);
    QVERIFY(g_database == *before);
    QVERIFY(command == "copy" ? copyPending() : swapPending());
    // The thread fetches station 12 and reports.
    g_station_received[STATION_RECEIVED_1803][11] = 1;
    g_session_control.withdrawItemRequests();
    ui.answer(IDYES);
    if (command == "copy") {
      f.post(qx::session::WM_COMM_COPY_DONE);
      QCOMPARE(values(g_database, STATION_PROGRAM_1803, 3),
               values(*before, STATION_PROGRAM_1803, 12));
    } else {
      f.post(qx::session::WM_COMM_SWAP_DONE);
      QCOMPARE(values(g_database, STATION_PROGRAM_1803, 3),
               values(*before, STATION_PROGRAM_1803, 12));
      QCOMPARE(values(g_database, STATION_PROGRAM_1803, 12),
               values(*before, STATION_PROGRAM_1803, 3));
    }
    QVERIFY(!anyCopyOrSwapPending());
    QCOMPARE(modifiedOf(STATION_PROGRAM_1803, 3), 1);
  }
};

QTEST_MAIN(TestCopySwapEngine)
#include "tst_copyswap_engine.moc"
