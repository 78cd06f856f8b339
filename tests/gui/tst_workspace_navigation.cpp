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
};

QTEST_MAIN(TestWorkspaceNavigation)
#include "tst_workspace_navigation.moc"
