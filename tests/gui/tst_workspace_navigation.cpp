// Navigation over stations, trunks, toll levels and speed-dial blocks: bounds on both models,
// the jump to the voice-mail ports, bins in tens, refused stores and the online guard.
#include <QApplication>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/link/link_state.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using qx::test::ScriptedUi;
using qx::test::WorkspaceFixture;

namespace {

constexpr int kFirst = 1432;
constexpr int kPrev = 1428;
constexpr int kNext = 1427;
constexpr int kGoto = 1429;

struct Buttons {
  bool first, prev, next, go;
  bool operator==(const Buttons&) const = default;
};

Buttons buttons(WorkspaceFixture& f) {
  return {f.enabled(kFirst), f.enabled(kPrev), f.enabled(kNext), f.enabled(kGoto)};
}

constexpr Buttons kAtFirst{false, false, true, true};
constexpr Buttons kAtLast{true, true, false, true};
constexpr Buttons kAll{true, true, true, true};
constexpr Buttons kNone{false, false, false, false};

struct Move {
  const char* name;
  int model;
  bool vmPorts;
  int from;
  int command;
  int to;
  Buttons after;
  const char* pageCall;  // what the active page was asked, "" for nothing
};

// ---- What each group's move does, step by step ----------------------------------------------
// The four groups move by the same buttons but each in a way of its own: the item the page is
// given and when, what the buttons and the status bar show while it is asked and after.

constexpr int kStations = 1002;
constexpr int kTrunks = 1003;
constexpr int kToll = 1006;
constexpr int kSpeedDial = 1008;
constexpr int kKeep = -999;  // the item as the opening left it; a Goto whose page chose nothing

// The buttons |< < > >> as 1 (enabled) and 0.
QString bits(WorkspaceFixture& f) {
  QString out;
  for (int id : {kFirst, kPrev, kNext, kGoto}) out += f.enabled(id) ? u'1' : u'0';
  return out;
}

// A main dialog opened on one group's item.
struct GroupFixture : WorkspaceFixture {
  int group;
  GroupFixture(int group, int model = MODEL_QX2000, bool online = false)
      : WorkspaceFixture(model, !online), group(group) {}

  // The Station, Trunk, Level or Bin field.
  int& field() {
    switch (group) {
      case kStations:
        return dlg().m_nStation;
      case kTrunks:
        return dlg().m_nTrunk;
      case kToll:
        return dlg().m_nBin;
      default:
        return dlg().m_nSystemBin;
    }
  }
  // The item the group's pages and the thread read.
  std::atomic<int>& current() {
    switch (group) {
      case kStations:
        return g_current_station;
      case kTrunks:
        return g_current_trunk;
      case kToll:
        return g_current_toll_level;
      default:
        return g_current_speed_dial_station;
    }
  }
  // Opens the group on `item`, then sets the current item to `now`, shows the page `tab`
  // (nullptr: the one the sheet opens on), with the speed-dial numbering `plan`.
  void open(int item, int now = kKeep, const char* tab = nullptr, int plan = 1) {
    g_database.g_system_options_1.speed_dial_digits = plan;
    for (std::size_t i = 0; i < g_station_ext_number.size(); ++i)
      g_station_ext_number[i] = "E" + std::to_string(i + 1);
    for (std::size_t i = 0; i < g_trunk_ext_number.size(); ++i)
      g_trunk_ext_number[i] = "T" + std::to_string(i + 1);
    if (group != kSpeedDial) {
      field() = item;
      current() = item;
    }
    command(group);
    // Every speed-dial opening starts on its first block.
    if (group == kSpeedDial) field() = item;
    if (now != kKeep) current() = now;
    if (tab != nullptr) showTab(tab);
    clearLog();
  }
  // Each move the active page takes notes what `look` says then; its Goto chooses `pageTo`
  // (a station page through g_goto_station, the others through the current item).
  void watch(std::function<QString()> look, int pageTo = kKeep) {
    page(activeName()).moveTo = [this, look, pageTo](int) {
      log.append(": saw " + look());
      if (pageTo != kKeep && group != kStations) current() = pageTo;
      return pageTo != kKeep && group == kStations ? pageTo : g_goto_station;
    };
  }
  // The calls the pages took, without the pages' names.
  QString calls() const {
    QStringList out;
    for (const QString& line : log) out << line.section(QStringLiteral(": "), 1);
    return out.join(QStringLiteral("; "));
  }
  ~GroupFixture() { g_database.g_system_options_1.speed_dial_digits = 1; }
};

// Online, every group's data in, and nothing asked for again.
void allDataIn() {
  g_station_received.fill(1);
  g_trunk_received.fill(1);
  g_toll_level_received.fill(1);
  g_program_received[qx::core::RECEIVED_1101] = 1;
  g_station_fetched.fill(1);
  g_trunk_fetched.fill(1);
}

// One station's or trunk's data not in.
void missing(int group, int item) {
  const auto i = static_cast<std::size_t>(item - 1);
  if (group == kStations)
    for (std::size_t r = 0; r < g_station_received.rowCount(); ++r) g_station_received[r][i] = 0;
  if (group == kTrunks)
    for (std::size_t r = 0; r < g_trunk_received.rowCount(); ++r) g_trunk_received[r][i] = 0;
}

}  // namespace

class TestWorkspaceNavigation : public QObject {
  Q_OBJECT
 private slots:
  void stationsOnBothModels() {
    const Move moves[] = {
        {"qx2000 128 to the first voice-mail port", MODEL_QX2000, true, 128, kNext, 201, kAll,
         "next 128"},
        {"qx2000 207 to 208", MODEL_QX2000, true, 207, kNext, 208, kAtLast, "next 207"},
        {"qx2000 stays on 208", MODEL_QX2000, true, 208, kNext, 208, kAtLast, ""},
        {"qx2000 back from 201", MODEL_QX2000, true, 201, kPrev, 128, kAll, "prev 201"},
        {"qx2000 without ports stays on 128", MODEL_QX2000, false, 128, kNext, 128, kAtLast, ""},
        {"qx1000 33 to 34", MODEL_QX1000, false, 33, kNext, 34, kAtLast, "next 33"},
        {"qx1000 stays on 34", MODEL_QX1000, false, 34, kNext, 34, kAtLast, ""},
        {"qx1000 34 to 201", MODEL_QX1000, true, 34, kNext, 201, kAll, "next 34"},
        {"qx1000 back from 201", MODEL_QX1000, true, 201, kPrev, 34, kAll, "prev 201"},
        {"first from 50", MODEL_QX2000, false, 50, kFirst, 1, kAtFirst, "first 50"},
        {"prev to 1", MODEL_QX1000, false, 2, kPrev, 1, kAtFirst, "prev 2"},
        {"prev at 1", MODEL_QX1000, false, 1, kPrev, 1, kAtFirst, ""},
    };
    for (const Move& m : moves) {
      WorkspaceFixture f(m.model);
      g_vm_ports_in_navigation = m.vmPorts ? 1 : 0;
      f.dlg().m_nStation = m.from;
      g_current_station = m.from;
      f.command(1002);
      f.clearLog();
      f.command(m.command);
      QVERIFY2(f.dlg().m_nStation == m.to, m.name);
      QVERIFY2(g_current_station == m.to, m.name);
      QVERIFY2(buttons(f) == m.after, m.name);
      const QStringList expected =
          *m.pageCall == '\0' ? QStringList()
                              : QStringList{QString("ExtensionPortSetupPPage: ") + m.pageCall};
      QVERIFY2(f.log == expected, m.name);
      g_vm_ports_in_navigation = 0;
    }
  }

  void gotoAcrossToTheVoiceMailPortsReloadsThePortPage() {
    WorkspaceFixture f(MODEL_QX2000);
    g_vm_ports_in_navigation = 1;
    f.dlg().m_nStation = 5;
    g_current_station = 5;
    f.command(1002);
    auto& page = f.page("ExtensionPortSetupPPage");
    page.moveTo = [](int) { return 203; };
    const int loads = page.loads;
    f.clearLog();
    f.command(kGoto);
    QCOMPARE(f.log.first(), QString("ExtensionPortSetupPPage: goto 5"));
    QCOMPARE(f.dlg().m_nStation, 203);
    QCOMPARE(g_current_station.load(), 203);
    QCOMPARE(page.loads, loads + 1);
    QCOMPARE(buttons(f), kAll);
    g_vm_ports_in_navigation = 0;
  }

  void trunksTollLevelsAndSpeedDialBlocks() {
    struct Case {
      const char* name;
      int model;
      int groupButton;
      int plan;  // speed-dial numbering
      int from;
      int command;
      int to;
      Buttons after;
      int times = 1;
    };
    const Case cases[] = {
        {"qx1000 trunk 5 to 6", MODEL_QX1000, 1003, 1, 5, kNext, 6, kAtLast},
        {"qx1000 stays on trunk 6", MODEL_QX1000, 1003, 1, 6, kNext, 6, kAtLast},
        {"qx2000 trunk 6 to 7", MODEL_QX2000, 1003, 1, 6, kNext, 7, kAll},
        {"qx2000 trunk 63 to 64", MODEL_QX2000, 1003, 1, 63, kNext, 64, kAtLast},
        {"trunk 2 back to 1", MODEL_QX2000, 1003, 1, 2, kPrev, 1, kAtFirst},
        {"first trunk", MODEL_QX1000, 1003, 1, 4, kFirst, 1, kAtFirst},
        {"toll 6 to 7", MODEL_QX2000, 1006, 1, 6, kNext, 7, kAtLast},
        {"toll stays on 7", MODEL_QX1000, 1006, 1, 7, kNext, 7, kAtLast},
        {"toll 2 back to 1", MODEL_QX2000, 1006, 1, 2, kPrev, 1, kAtFirst},
        {"bins 280 to 290", MODEL_QX2000, 1008, 1, 280, kNext, 290, kAtLast},
        {"bins stay on 290", MODEL_QX2000, 1008, 1, 280, kNext, 290, kAtLast, 2},
        {"bins 210 back to 200", MODEL_QX2000, 1008, 1, 210, kPrev, 200, kAtFirst},
        {"four-digit bins 2980 to 2990", MODEL_QX1000, 1008, 2, 2980, kNext, 2990, kAtLast},
        {"first block", MODEL_QX1000, 1008, 2, 2500, kFirst, 2000, kAtFirst},
        {"two-digit bins do not move", MODEL_QX2000, 1008, 0, 20, kGoto, 20, kNone},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(c.model);
      g_database.g_system_options_1.speed_dial_digits = c.plan;
      // Trunks and levels keep the item shown; every speed-dial opening starts on its first block.
      f.dlg().m_nTrunk = c.from;
      g_current_trunk = c.from;
      f.dlg().m_nBin = c.from;
      g_current_toll_level = c.from;
      f.command(c.groupButton);
      if (c.groupButton == 1008) {
        f.dlg().m_nSystemBin = c.from;
        g_current_speed_dial_station = c.from - (c.plan == 2 ? 2000 : c.plan == 1 ? 200 : 20);
      }
      for (int i = 0; i < c.times; ++i) f.command(c.command);
      const int now = c.groupButton == 1003   ? f.dlg().m_nTrunk
                      : c.groupButton == 1006 ? f.dlg().m_nBin
                                              : f.dlg().m_nSystemBin;
      QVERIFY2(now == c.to, c.name);
      QVERIFY2(buttons(f) == c.after, c.name);
      if (c.groupButton == 1003) QVERIFY2(g_current_trunk == c.to, c.name);
      if (c.groupButton == 1006) QVERIFY2(g_current_toll_level == c.to, c.name);
      if (c.groupButton == 1008 && c.plan != 0)
        QVERIFY2(g_current_speed_dial_station == c.to - (c.plan == 2 ? 2000 : 200), c.name);
      g_database.g_system_options_1.speed_dial_digits = 1;
    }
  }

  void openingSetsTheButtonsForTheItem() {
    struct Case {
      const char* name;
      int model;
      int groupButton;
      int item;
      Buttons expected;
    };
    const Case cases[] = {
        {"station 1", MODEL_QX2000, 1002, 1, kAtFirst},
        {"station 40", MODEL_QX2000, 1002, 40, kAll},
        {"qx1000 station 34 is the last", MODEL_QX1000, 1002, 34, kAtLast},
        {"qx1000 trunk 6 is the last", MODEL_QX1000, 1003, 6, kAtLast},
        {"qx2000 trunk 6", MODEL_QX2000, 1003, 6, kAll},
    };
    for (const Case& c : cases) {
      WorkspaceFixture f(c.model);
      f.dlg().m_nStation = c.item;
      f.dlg().m_nTrunk = c.item;
      f.command(c.groupButton);
      const Buttons b = buttons(f);
      QVERIFY2(
          b == c.expected,
          qPrintable(
              QString("%1: %2%3%4%5").arg(c.name).arg(b.first).arg(b.prev).arg(b.next).arg(b.go)));
    }
  }

  void aRefusedStoreMovesNothing() {
    struct Case {
      int groupButton;
      int command;
    };
    for (const Case& c : {Case{1002, kNext}, Case{1002, kGoto}, Case{1003, kPrev},
                          Case{1006, kNext}, Case{1008, kNext}}) {
      WorkspaceFixture f(MODEL_QX2000);
      f.dlg().m_nStation = 5;
      g_current_station = 5;
      f.dlg().m_nTrunk = 5;
      g_current_trunk = 5;
      f.command(c.groupButton);
      f.dlg().m_nBin = 3;
      g_current_toll_level = 3;
      auto& page = f.page(f.activeName());
      page.refuseStore = true;
      page.edit("bad");
      const int station = f.dlg().m_nStation, trunk = f.dlg().m_nTrunk, level = f.dlg().m_nBin,
                bin = f.dlg().m_nSystemBin;
      f.command(c.command);
      QVERIFY(f.log.last().endsWith("refused"));
      QCOMPARE(f.dlg().m_nStation, station);
      QCOMPARE(f.dlg().m_nTrunk, trunk);
      QCOMPARE(f.dlg().m_nBin, level);
      QCOMPARE(f.dlg().m_nSystemBin, bin);
      QCOMPARE(page.text(), QString("bad"));
    }
  }

  void onlineNothingMovesBeforeDataAndNothingIsMarkedReceived() {
    WorkspaceFixture f(MODEL_QX2000, false);
    g_station_fetched[0] = 1;  // the sheet opens in its full form
    f.command(1002);
    f.clearLog();
    f.command(kNext);
    f.command(kGoto);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.dlg().m_nStation, 1);
    // Once station 1 has started to arrive the move goes on, and the next station waits for
    // the thread: nothing claims it arrived.
    g_station_received[qx::core::STATION_RECEIVED_1801][0] = 1;
    f.command(kNext);
    QCOMPARE(f.dlg().m_nStation, 2);
    QCOMPARE(f.dlg().paneText(0), QString("Waiting for port data"));
    QCOMPARE(g_station_fetched[1].load(), 0);
    QCOMPARE(g_station_received[qx::core::STATION_RECEIVED_1801][1].load(), 0);
  }

  void aPendingCopyAsksBeforeTheStationMoves() {
    WorkspaceFixture f(MODEL_QX2000);
    f.command(1002);
    qx::session::g_session_control.waitToResume(qx::session::ItemMove::Swap,
                                                qx::session::ItemKind::Station);
    {
      ScriptedUi ui;
      ui.answer(IDNO);
      f.command(kNext);
      QCOMPARE(ui.boxes().first().text,
               QString("You are performing a copy or swap function.  If you exit the current "
                       "port, the copy/swap request will be cancelled.  Do you wish to proceed?"));
    }
    QCOMPARE(f.dlg().m_nStation, 1);
    QVERIFY(qx::session::g_session_control.waitingToResume(qx::session::ItemMove::Swap,
                                                           qx::session::ItemKind::Station));
    // First never asks and leaves the request.
    f.command(kFirst);
    QVERIFY(qx::session::g_session_control.waitingToResume(qx::session::ItemMove::Swap,
                                                           qx::session::ItemKind::Station));
    qx::session::g_session_control.stopWaitingToResume(qx::session::ItemMove::Swap,
                                                       qx::session::ItemKind::Station);
  }

  // Which item each group gives its page, what the page sees then, and where the move lands.
  void eachGroupAsksItsPageAndLandsItsOwnWay() {
    struct Case {
      const char* name;
      int group;
      int item;
      int command;
      int pageTo;         // the item the page's Goto chooses
      const char* calls;  // the page's calls, each with the buttons and current item it saw
      int to;
      const char* after;  // the buttons |< < > >>
      int nowAfter;       // the current item after
      int now = kKeep;    // the current item after opening (kKeep: as the opening set it)
      bool vmPorts = false;
      const char* tab = nullptr;
      int plan = 1;
      int before = 0;  // a command given first
    };
    const char* options = "ExtensionOptionsPPage";
    const char* access = "ExtensionTrunkLineAccessPPage";
    const Case cases[] = {
        // Stations: First asks a page only from 2 to 208; Prev leaves > offered on the last.
        {"station First from 0", kStations, 0, kFirst, kKeep, "", 1, "0011", 1},
        {"station First from 209", kStations, 209, kFirst, kKeep, "", 1, "0011", 1},
        {"station First from 208", kStations, 208, kFirst, kKeep, "first 208; saw 0011 208", 1,
         "0011", 1, kKeep, true},
        {"station Prev from 0 stays", kStations, 0, kPrev, kKeep, "", 0, "0000", 0},
        {"station Prev from beyond the last", kStations, 150, kPrev, kKeep,
         "prev 150; saw 1101 150", 128, "1111", 128},
        {"station Next from beyond the last stays", kStations, 150, kNext, kKeep, "", 150, "1101",
         150},
        {"station Goto to 1", kStations, 5, kGoto, 1, "goto 5; saw 1111 5", 1, "0011", 1},
        {"station Goto to the last", kStations, 5, kGoto, 128, "goto 5; saw 1111 5", 128, "1101",
         128},
        {"station Goto past 208 stays", kStations, 5, kGoto, 209, "goto 5; saw 1111 5", 5, "1111",
         5},
        {"station Goto to 0 stays", kStations, 5, kGoto, 0, "goto 5; saw 1111 5", 5, "1111", 5},
        {"station Goto takes any station to 208", kStations, 5, kGoto, 150, "goto 5; saw 1111 5",
         150, "1111", 150},
        {"station Goto from a port on another page", kStations, 203, kGoto, 5, "", 203, "1111", 203,
         kKeep, true, options},
        {"station Goto from a port to a station", kStations, 203, kGoto, 5,
         "goto 203; saw 1111 203; load", 5, "1111", 5, kKeep, true, access},
        {"station Goto between ports", kStations, 203, kGoto, 204, "goto 203; saw 1111 203", 204,
         "1111", 204, kKeep, true},
        {"station Goto from a port without ports", kStations, 203, kGoto, 5, "", 203, "1111", 203},
        {"station Goto to a port on another page", kStations, 5, kGoto, 203, "goto 5; saw 1111 5",
         203, "1111", 203, kKeep, true, options},
        {"station Goto to a port without ports", kStations, 5, kGoto, 203, "goto 5; saw 1111 5",
         203, "1111", 203},
        // Trunks: First asks from any trunk but 1; Next and Prev ask only from within the trunks;
        // Goto takes the current trunk.
        {"trunk First from 0", kTrunks, 0, kFirst, kKeep, "first 0; saw 0011 0", 1, "0011", 1},
        {"trunk Next from 0", kTrunks, 0, kNext, kKeep, "", 1, "0011", 1},
        {"trunk Prev from 0 stays", kTrunks, 0, kPrev, kKeep, "", 0, "0000", 0},
        {"trunk Prev from beyond the last", kTrunks, 65, kPrev, kKeep, "", 64, "1101", 64},
        {"trunk Goto takes the page's trunk", kTrunks, 5, kGoto, 9, "goto 5; saw 1111 5", 9, "1111",
         9},
        {"trunk Goto to the last", kTrunks, 5, kGoto, 64, "goto 5; saw 1111 5", 64, "1101", 64},
        {"trunk Goto past the last stays", kTrunks, 5, kGoto, 65, "goto 5; saw 1111 5", 5, "1111",
         5},
        {"trunk Goto to 0 stays", kTrunks, 5, kGoto, 0, "goto 5; saw 1111 5", 5, "1111", 5},
        {"trunk Goto from beyond the last", kTrunks, 70, kGoto, kKeep, "", 12, "1111", 12, 12},
        // Toll: the page is given the current level, the bounds test the Level field.
        {"toll Next", kToll, 3, kNext, kKeep, "next 5; saw 1111 5", 4, "1111", 4, 5},
        {"toll First", kToll, 3, kFirst, kKeep, "first 5; saw 0011 5", 1, "0011", 1, 5},
        {"toll First from 0", kToll, 0, kFirst, kKeep, "first 0; saw 0011 0", 1, "0011", 1},
        {"toll Prev from 0 stays", kToll, 0, kPrev, kKeep, "", 0, "0000", 0},
        {"toll Goto past the last level", kToll, 3, kGoto, 9, "goto 3; saw 1111 3", 7, "1101", 7},
        {"toll Goto before the first level", kToll, 3, kGoto, 0, "goto 3; saw 1111 3", 1, "0011",
         1},
        {"toll Prev from beyond the last", kToll, 9, kPrev, kKeep, "prev 9; saw 1101 9", 8, "1101",
         8},
        {"toll Next from beyond the last stays", kToll, 8, kNext, kKeep, "", 8, "1101", 8},
        // Speed dial: the page is given the Bin's block with every button offered; First and
        // Prev test the current block.
        {"bins First on a current block below 2", kSpeedDial, 250, kFirst, kKeep, "", 250, "0011",
         1, 1},
        {"bins Prev on a current block below 2", kSpeedDial, 250, kPrev, kKeep, "", 250, "0011", 1,
         1},
        {"bins First from the first block", kSpeedDial, 200, kFirst, kKeep, "first 0; saw 1111 0",
         200, "0011", 0, 50},
        {"bins Prev from the first block", kSpeedDial, 200, kPrev, kKeep, "prev 0; saw 1111 0", 200,
         "0011", 0, 50},
        {"bins Next", kSpeedDial, 250, kNext, kKeep, "next 50; saw 1111 50", 260, "1111", 60, 7},
        {"bins Goto rounds down to a block", kSpeedDial, 250, kGoto, 57, "goto 50; saw 1111 50",
         250, "1111", 50},
        {"bins Goto past the last block", kSpeedDial, 250, kGoto, 5000, "goto 50; saw 1111 50", 290,
         "1101", 90},
        {"bins Goto before the first block", kSpeedDial, 250, kGoto, -30, "goto 50; saw 1111 50",
         200, "0011", 0},
        {"bins Prev from beyond the last block", kSpeedDial, 300, kPrev, kKeep,
         "prev 100; saw 1111 100", 290, "1101", 90, 100},
        {"bins Next from the last block stays", kSpeedDial, 290, kNext, kKeep, "", 290, "0011", 90,
         90},
        {"two-digit bins First", kSpeedDial, 20, kFirst, kKeep, "", 20, "0011", 0, kKeep, false,
         nullptr, 0},
        {"two-digit bins Next", kSpeedDial, 20, kNext, kKeep, "", 20, "0000", 0, kKeep, false,
         nullptr, 0},
        {"two-digit bins Goto greys what First offered", kSpeedDial, 20, kGoto, kKeep, "", 20,
         "0000", 0, kKeep, false, nullptr, 0, kFirst},
        {"four-digit bins Goto past the last block", kSpeedDial, 2500, kGoto, 5000,
         "goto 500; saw 1111 500", 2990, "1101", 990, kKeep, false, nullptr, 2},
    };
    for (const Case& c : cases) {
      GroupFixture f(c.group);
      g_vm_ports_in_navigation = c.vmPorts ? 1 : 0;
      f.open(c.item, c.now, c.tab, c.plan);
      if (c.before != 0) {
        f.command(c.before);
        f.clearLog();
      }
      f.watch([&f] { return bits(f) + ' ' + QString::number(f.current()); }, c.pageTo);
      f.command(c.command);
      const QString what = QString("%1: %2; at %3, now %4, %5")
                               .arg(c.name, f.calls())
                               .arg(f.field())
                               .arg(f.current().load())
                               .arg(bits(f));
      QVERIFY2(f.calls() == c.calls, qPrintable(what));
      QVERIFY2(f.field() == c.to, qPrintable(what));
      QVERIFY2(bits(f) == c.after, qPrintable(what));
      QVERIFY2(f.current() == c.nowAfter, qPrintable(what));
      // Stations and trunks show the item's extension.
      if (c.group == kStations && c.to >= 1 && c.to <= 208)
        QVERIFY2(f.dlg().m_strLevel == QString("E%1").arg(c.to), qPrintable(what));
      if (c.group == kTrunks && c.to >= 1 && c.to <= 64)
        QVERIFY2(f.dlg().m_strExtension == QString("T%1").arg(c.to), qPrintable(what));
      g_vm_ports_in_navigation = 0;
    }
  }

  // Online: the wait text stands while a station or trunk page is asked and stays until the
  // item's data are in; toll and speed dial set only the connection text, on First.
  void theStatusBarWhileAndAfterTheMove() {
    struct Case {
      const char* name;
      int group;
      int item;
      int command;
      int notIn;           // the item whose data have not come (0: all have)
      const char* calls;   // the page's calls, each with the status text it saw
      const char* status;  // the status text after
      int now = kKeep;
      bool vmPorts = false;
      const char* tab = nullptr;
      int plan = 1;
    };
    const char* wait = "Waiting for port data";
    const char* local = "Local Connection";
    const Case cases[] = {
        {"station Next to missing data", kStations, 5, kNext, 6,
         "next 5; saw Waiting for port data", wait},
        {"station Next to data in", kStations, 5, kNext, 0, "next 5; saw Waiting for port data",
         local},
        {"station Prev to missing data", kStations, 5, kPrev, 4,
         "prev 5; saw Waiting for port data", wait},
        {"station Goto to missing data", kStations, 5, kGoto, 5,
         "goto 5; saw Waiting for port data", wait},
        {"station First", kStations, 5, kFirst, 6, "first 5; saw -", local},
        {"station at the first", kStations, 1, kPrev, 0, "", local},
        {"station Goto from a port on another page", kStations, 203, kGoto, 203, "", wait, kKeep,
         true, "ExtensionOptionsPPage"},
        {"station Goto from a port without ports", kStations, 203, kGoto, 203, "", "-"},
        {"trunk Next to missing data", kTrunks, 4, kNext, 5, "next 4; saw Waiting for port data",
         wait},
        {"trunk Next to data in", kTrunks, 4, kNext, 0, "next 4; saw Waiting for port data", local},
        {"trunk First", kTrunks, 4, kFirst, 0, "first 4; saw -", local},
        {"toll Next", kToll, 3, kNext, 0, "next 3; saw -", "-"},
        {"toll Goto", kToll, 3, kGoto, 0, "goto 3; saw -", "-"},
        {"toll First", kToll, 3, kFirst, 0, "first 3; saw -", local},
        {"toll at the last", kToll, 7, kNext, 0, "", local},
        {"bins Next", kSpeedDial, 200, kNext, 0, "next 0; saw -", "-"},
        {"bins First", kSpeedDial, 250, kFirst, 0, "first 50; saw -", local, 50},
        {"two-digit bins Next", kSpeedDial, 20, kNext, 0, "", local, kKeep, false, nullptr, 0},
    };
    for (const Case& c : cases) {
      GroupFixture f(c.group, MODEL_QX2000, true);
      g_vm_ports_in_navigation = c.vmPorts ? 1 : 0;
      allDataIn();
      if (c.notIn != 0) missing(c.group, c.notIn);
      f.open(c.item, c.now, c.tab, c.plan);
      f.watch([&f] { return f.dlg().paneText(0); });
      f.dlg().setPaneText(0, QStringLiteral("-"));
      f.command(c.command);
      const QString what = QString("%1: %2, then %3").arg(c.name, f.calls(), f.dlg().paneText(0));
      QVERIFY2(f.calls() == c.calls, qPrintable(what));
      QVERIFY2(f.dlg().paneText(0) == c.status, qPrintable(what));
      g_vm_ports_in_navigation = 0;
    }
  }

  // Online before a group's data have come nothing moves and no page is asked; First has set
  // the first item's buttons all the same.
  void onlineEachGroupWaitsForItsOwnData() {
    struct Case {
      const char* name;
      int group;
      int item;
      int command;
      const char* after;
    };
    const Case cases[] = {
        {"station 1 not started", kStations, 3, kNext, "1111"},
        {"station 1 not started, First", kStations, 3, kFirst, "0011"},
        {"trunk 1 not started", kTrunks, 3, kPrev, "1111"},
        {"trunk 1 not started, Goto", kTrunks, 3, kGoto, "1111"},
        {"trunk 1 not started, First", kTrunks, 3, kFirst, "0011"},
        {"toll not complete", kToll, 3, kNext, "1111"},
        {"toll not complete, First", kToll, 3, kFirst, "0011"},
        {"bins not in", kSpeedDial, 250, kNext, "0011"},
        {"bins not in, Goto", kSpeedDial, 250, kGoto, "0011"},
    };
    for (const Case& c : cases) {
      GroupFixture f(c.group, MODEL_QX2000, true);
      allDataIn();
      // The sheets open in their full form; only what the group's moves test is missing.
      g_stage_done[qx::core::RECEIVE_STAGE_TOLL] = 1;
      g_stage_done[qx::core::RECEIVE_STAGE_1101] = 1;
      missing(c.group, 1);
      if (c.group == kToll) g_toll_level_received[0][6] = 0;
      if (c.group == kSpeedDial) g_program_received[qx::core::RECEIVED_1101] = 0;
      f.open(c.item, c.group == kSpeedDial ? 50 : kKeep);
      f.dlg().setPaneText(0, QStringLiteral("-"));
      f.command(c.command);
      QVERIFY2(f.log.isEmpty(), c.name);
      QVERIFY2(f.field() == c.item, c.name);
      QVERIFY2(bits(f) == c.after, c.name);
      QVERIFY2(f.dlg().paneText(0) == "-", c.name);
    }
  }

  // Only stations and trunks ask before leaving an item whose copy or swap waits, each for its
  // own kind, and never on First; the page is asked only after the answer.
  void eachGroupGuardsOnlyItsOwnCopyOrSwap() {
    using qx::session::ItemKind;
    using qx::session::ItemMove;
    struct Case {
      const char* name;
      int group;
      ItemKind waits;
      int command;
      int answer;  // 0: no question
      int to;
      bool stillWaits;
    };
    const QString port =
        "You are performing a copy or swap function.  If you exit the current port, the "
        "copy/swap request will be cancelled.  Do you wish to proceed?";
    const QString group =
        "You are performing a copy or swap function.  If you exit the current programming group, "
        "the copy/swap request will be cancelled.  Do you wish to proceed?";
    const Case cases[] = {
        {"station, station waits, Yes", kStations, ItemKind::Station, kNext, IDYES, 4, false},
        {"station, trunk waits", kStations, ItemKind::Trunk, kNext, 0, 4, true},
        {"trunk, trunk waits, No", kTrunks, ItemKind::Trunk, kPrev, IDNO, 3, true},
        {"trunk, trunk waits, Yes", kTrunks, ItemKind::Trunk, kGoto, IDYES, 3, false},
        {"trunk, trunk waits, First", kTrunks, ItemKind::Trunk, kFirst, 0, 1, true},
        {"trunk, station waits", kTrunks, ItemKind::Station, kNext, 0, 4, true},
        {"toll, station waits", kToll, ItemKind::Station, kNext, 0, 4, true},
        {"toll, trunk waits", kToll, ItemKind::Trunk, kPrev, 0, 2, true},
        {"bins, station waits", kSpeedDial, ItemKind::Station, kNext, 0, 240, true},
        {"bins, trunk waits", kSpeedDial, ItemKind::Trunk, kPrev, 0, 220, true},
    };
    for (const Case& c : cases) {
      GroupFixture f(c.group);
      const int item = c.group == kSpeedDial ? 230 : 3;
      f.open(item, c.group == kSpeedDial ? 30 : kKeep);
      qx::session::g_session_control.waitToResume(ItemMove::Copy, c.waits);
      ScriptedUi ui;
      if (c.answer != 0) ui.answer(c.answer);
      f.command(c.command);
      const QStringList asked = ui.texts();
      const QString expected = c.group == kStations ? port : group;
      QVERIFY2(asked == (c.answer != 0 ? QStringList{expected} : QStringList()), c.name);
      QVERIFY2(f.field() == c.to, c.name);
      // A No leaves the page unasked.
      QVERIFY2(f.log.isEmpty() == (c.answer == IDNO), c.name);
      QVERIFY2(
          qx::session::g_session_control.waitingToResume(ItemMove::Copy, c.waits) == c.stillWaits,
          c.name);
      qx::session::g_session_control.cancelItemMoves();
    }
  }

  // A page that refuses to store keeps its item; what had been set before it was asked stays:
  // speed dial's buttons and current block, the wait text, First's buttons.
  void aRefusedStoreKeepsWhatWasSetBeforeTheAsk() {
    struct Case {
      const char* name;
      int group;
      int item;
      int command;
      const char* after;   // the buttons
      const char* status;  // the status text
      int now;             // the current item before and after (kKeep: the item)
      int nowAfter;
    };
    const char* wait = "Waiting for port data";
    const Case cases[] = {
        {"station Next", kStations, 1, kNext, "0011", wait, kKeep, 1},
        {"station Goto", kStations, 1, kGoto, "0011", wait, kKeep, 1},
        {"station First", kStations, 5, kFirst, "0011", "-", kKeep, 5},
        {"trunk Next", kTrunks, 1, kNext, "0011", wait, kKeep, 1},
        {"trunk First", kTrunks, 5, kFirst, "0011", "-", kKeep, 5},
        {"toll Next", kToll, 1, kNext, "0011", "-", kKeep, 1},
        {"toll First", kToll, 5, kFirst, "0011", "-", kKeep, 5},
        {"bins Next", kSpeedDial, 210, kNext, "1111", "-", 5, 10},
        {"bins Goto", kSpeedDial, 250, kGoto, "1111", "-", 5, 50},
        {"bins First", kSpeedDial, 250, kFirst, "1111", "-", 20, 50},
    };
    for (const Case& c : cases) {
      GroupFixture f(c.group, MODEL_QX2000, true);
      allDataIn();
      f.open(c.item, c.now);
      auto& page = f.page(f.activeName());
      page.refuseStore = true;
      page.edit("bad");
      f.dlg().setPaneText(0, QStringLiteral("-"));
      f.command(c.command);
      const QString what = QString("%1: %2, %3, %4")
                               .arg(c.name, bits(f), f.dlg().paneText(0))
                               .arg(f.current().load());
      QVERIFY2(f.log.last().endsWith("refused"), qPrintable(what));
      QVERIFY2(f.field() == c.item, qPrintable(what));
      QVERIFY2(bits(f) == c.after, qPrintable(what));
      QVERIFY2(f.dlg().paneText(0) == c.status, qPrintable(what));
      QVERIFY2(f.current() == c.nowAfter, qPrintable(what));
    }
  }
};

QTEST_MAIN(TestWorkspaceNavigation)
#include "tst_workspace_navigation.moc"
