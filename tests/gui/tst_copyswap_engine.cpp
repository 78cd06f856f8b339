// The station Copy, Swap and Default engine on a test page: every program of the option dialog
// with every command, offline, online with the data there and online without it.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/factory_defaults.h"
#include "core/app/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/station_command_page.h"
#include "gui/framework/property_sheet.h"
#include "gui/workspace/copy_swap_state.h"
#include "gui/workspace/workspace_state.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// A station page that shows its station's name (edit 1001), stores it before data moves and
// logs what the engine asks of it.
class EngineTestPage : public StationCommandPage {
 public:
  EngineTestPage() : StationCommandPage(9901, QStringLiteral("Engine")) {}
  QStringList log;
  QString m_name;
  int m_station = 1;

  bool OnSetActive() override {
    m_station = g_current_station;
    m_name = QString::fromStdString(g_station_name[static_cast<std::size_t>(m_station - 1)]);
    UpdateData(false);
    return true;
  }
  void readPageControls() override {
    log << "read";
    StationCommandPage::readPageControls();
  }
  void storeBeforeMove(StationCommand, const StationProgramSet&, int station) override {
    log << QStringLiteral("store %1").arg(station);
    g_station_name[static_cast<std::size_t>(station - 1)] = m_name.toStdString();
  }
  void reloadAfterCommand(StationCommand c, const StationProgramSet& t, int station) override {
    log << QStringLiteral("reload %1").arg(station);
    StationCommandPage::reloadAfterCommand(c, t, station);
  }
  void refreshPageControls() override {
    log << "refresh";
    StationCommandPage::refreshPageControls();
  }
  QLineEdit* nameEdit() const { return control<QLineEdit>(1001); }

 protected:
  void CreateControls(QWidget* w) override {
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(makeControl<QLineEdit>(w, 1001));
  }
  void DoDataExchange(DataExchange& dx) override { DDX_Text(dx, 1001, m_name); }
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
    g_send_requested = 0;
    g_system_model = model;
    applyFileNewDatabase(model, REGION_US);
    g_offline_session = 1;
    g_current_station = 5;
    sheet.AddPage(&page);
    sheet.Create(&host);
    page.log.clear();
  }
};

enum Session { OFFLINE, ONLINE_WITH_DATA, ONLINE_WITHOUT_DATA };

void setSession(Session s) {
  g_offline_session = s == OFFLINE ? 1 : 0;
  g_local_online = s == OFFLINE ? 0 : 1;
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
        QCOMPARE(g_port_request.load(), 1);
        QCOMPARE(g_port_request_index.load(), 4);
        QCOMPARE(g_swap_request.load(), 0);
        QCOMPARE(g_copy_resume_station.load(), 1);
        QCOMPARE(g_copy_data_requested, 1);
      } else {
        QCOMPARE(g_port_request.load(), 0);
        QCOMPARE(g_swap_request.load(), 1);
        QCOMPARE(g_swap_request_pending.load(), 1);
        QCOMPARE(g_swap_request_index.load(), 8);
        QCOMPARE(g_group_waiting[kWaitingStations].load(), 1);
        QCOMPARE(g_swap_resume_station.load(), 1);
      }
      QCOMPARE(g_send_requested.load(), 1);
      QCOMPARE(flagValues(), flagsBefore);
      // The thread fetches the port and reports; the command runs again, without dialogs.
      g_station_received[static_cast<std::size_t>(stationProgramInfo(program)->receivedRow)]
                        [static_cast<std::size_t>((command == "copy" ? 5 : 9) - 1)] = 1;
      g_port_request = 0;
      g_swap_request = 0;
      g_swap_request_pending = 0;
      g_send_requested = 0;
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
      QCOMPARE(g_copy_resume_station.load() + g_swap_resume_station.load(), 0);
      QCOMPARE(g_port_request.load() + g_swap_request.load(), 0);
    }

    const bool online = session != OFFLINE;
    if (command == "copy") {
      QCOMPARE(values(g_database, program, 9), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 10), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 5), values(*before, program, 5));
      QCOMPARE(f.page.log, QStringList({"read", "store 5", "reload 5"}));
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
      QCOMPARE(f.page.log, QStringList({"read", "store 5", "reload 5"}));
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
      QCOMPARE(f.page.log, QStringList({"reload 5"}));
      QCOMPARE(modifiedOf(program, 5), 1);
      QCOMPARE(receivedOf(program, 5), online ? 1 : 0);  // Default marks no data as received
      QCOMPARE(g_port_request.load(), 0);
    }
    // No other program's flags moved.
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
      if (p == program) continue;
      for (int s : {5, 9, 10}) QCOMPARE(modifiedOf(p, s), 0);
    }
  }
};

QTEST_MAIN(TestCopySwapEngine)
#include "tst_copyswap_engine.moc"
