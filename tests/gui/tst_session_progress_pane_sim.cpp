// Status pane 1 against the simulated system says what is so: the programs the session's
// downloads left missing, each of them listed in the Communication Events Log, and a Send that
// joins the one under way counted until its program went.
#include <QCheckBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/paths.h"
#include "core/link/comm_log.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/item_page.h"
#include "gui/shell/main/command_ids.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::session::ItemKind;
using qx::test::ScriptedUi;

namespace {

// 0101 as the system is asked for it: the whole program.
constexpr int kWhole = 0xFFFF;
// Refused at every read the session makes of it.
constexpr int kEveryRead = 100;
constexpr int kDoNotDisturb = 5594;  // station Options

QStringList texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QString notReceived(int programs) {
  return programs == 1
             ? QStringLiteral("1 program was not received; the Communication Events Log lists it.")
             : QStringLiteral(
                   "%1 programs were not received; the Communication Events Log lists "
                   "them.")
                   .arg(programs);
}

ItemPage* itemPage(OnlineSession& s) { return dynamic_cast<ItemPage*>(s.ws->activePage()); }

// The texts pane 1 shows, each once as it changes, with how often the system had been sent
// `program` when it came.
class PaneWatch {
 public:
  QStringList shown;
  QList<int> writes;
  QTimer timer;

  PaneWatch(OnlineSession& s, int program)
      : PaneWatch(s, [&s, program] { return s.writesOf(program); }) {}
  // `written`: what the system had been sent when a text came, as the test counts it.
  PaneWatch(OnlineSession& s, std::function<int()> written)
      : m_s(s), m_written(std::move(written)) {
    QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
    timer.start(2);
  }
  void look() {
    const QString text = m_s.dlg().paneText(1);
    if (!shown.isEmpty() && shown.back() == text) return;
    shown << text;
    writes << m_written();
  }
  // The texts shown from the one at `from` on while the program had been sent `times`.
  QStringList whileWritten(qsizetype from, int times) const {
    QStringList out;
    for (qsizetype i = from; i < shown.size(); ++i)
      if (writes[i] == times) out << shown[i];
    return out;
  }

 private:
  OnlineSession& m_s;
  std::function<int()> m_written;
};

}  // namespace

class TestSessionProgressPane : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() {
    qx::core::ResetDatabaseToDefaults();
    g_comm_log.reset();
    std::error_code ec;
    std::filesystem::remove(qx::core::commLogFilePath(), ec);
  }

  // 0101 refused in the download's first pass, whose end writes comm.log, and station 61's 1801
  // in the index loop's pass after it, which writes nothing: the Events Log lists both programs
  // the pane counts.
  void theEventsLogListsWhatThePaneCounts() {
    OnlineSession s;
    QVERIFY(s.system.started);
    qx::sim::Faults& faults = s.system.sim->faults();
    faults.refuseRead(101, kWhole, 0x00, kEveryRead);
    faults.refuseRead(1801, 60, 0x00, kEveryRead);
    s.slowReads(std::chrono::milliseconds(2));
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    // A port asked for while the download runs ends its pass before the index loop is far.
    g_session_control.requestItem(ItemKind::Station, 2, /*groupWaits=*/false);
    QVERIFY(OnlineSession::settled());
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(1), notReceived(2), 30000);

    CommunicationEventViewer viewer;
    viewer.Create();
    QCOMPARE(texts(viewer.programList()), (QStringList{"101", "1801"}));
    QCOMPARE(viewer.eventList()->count(), 2);
    QVERIFY(!viewer.eventList()->item(1)->text().isEmpty());
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // Station 5's 1801 refused once and 0101 at every read: the page of station 5 reads its
  // station again and shows it, and the pane counts 0101, still missing.
  void aPagesOwnReadLeavesTheOtherMissingProgramCounted() {
    OnlineSession s;
    QVERIFY(s.system.started);
    qx::sim::Faults& faults = s.system.sim->faults();
    faults.refuseRead(101, kWhole, 0x00, kEveryRead);
    faults.refuseRead(1801, 4, 0x00, 1);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(1), notReceived(2), 30000);

    s.command(ID_GROUP_STATIONS);
    QTRY_VERIFY_WITH_TIMEOUT(itemPage(s) != nullptr && !itemPage(s)->awaitingData(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(0), QString("Local Connection"), 30000);
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText(QStringLiteral("5"));
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    s.command(ID_NAV_GOTO);
    QVERIFY(ui.allUsed());
    QTRY_VERIFY_WITH_TIMEOUT(!itemPage(s)->awaitingData(), 30000);
    QCOMPARE(itemPage(s)->shownItem(), 5);
    QCOMPARE(s.readsOf(1801, 4), 2);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(1), notReceived(1), 30000);
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // 0402 refused once in the download and station 5's 1801 at every read: ">" to station 5 has
  // the thread read its 1801 again, refused again, its progress taking the pane meanwhile. The
  // count is said again as it stands, never emptied nor lowered while both are missing; the
  // page's re-read once the system gives 1801 lowers it, and a Receive All that brings 0402
  // empties the line.
  void aFailedReReadLeavesTheCountAsItWas() {
    OnlineSession s;
    QVERIFY(s.system.started);
    s.passOftenWhileIdle();
    qx::sim::Faults& faults = s.system.sim->faults();
    faults.refuseRead(402, kWhole, 0x00, 1);
    faults.refuseRead(1801, 4, 0x00, kEveryRead);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(1), notReceived(2), 30000);
    s.command(ID_GROUP_STATIONS);
    QTRY_VERIFY_WITH_TIMEOUT(itemPage(s) != nullptr && !itemPage(s)->awaitingData(), 30000);
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText(QStringLiteral("4"));
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    s.command(ID_NAV_GOTO);
    QVERIFY(ui.allUsed());
    QTRY_VERIFY_WITH_TIMEOUT(!itemPage(s)->awaitingData(), 30000);
    QVERIFY(OnlineSession::settled());

    // The reads answered slowly: the window shows the re-read's progress before it is over.
    s.slowReads(std::chrono::milliseconds(300));
    PaneWatch pane(s, 1801);
    const int reads = s.readsOf(1801, 4);
    s.command(ID_NAV_NEXT);
    QCOMPARE(itemPage(s)->shownItem(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(s.readsOf(1801, 4) > reads, 30000);
    QVERIFY(OnlineSession::settled());
    const long passes = s.bridge->passes();
    QTRY_VERIFY_WITH_TIMEOUT(s.bridge->passes() >= passes + 2, 30000);
    // Long enough for a progress the window holds back to be shown.
    QTest::qWait(600);
    pane.look();
    QCOMPARE(s.dlg().paneText(1), notReceived(2));
    // No other count meanwhile; an end of the progress may come just before the count again.
    for (const QString& text : pane.shown)
      QVERIFY2(
          text == notReceived(2) || text.startsWith(QStringLiteral("Receiving ")) || text.isEmpty(),
          qPrintable(pane.shown.join(" | ")));
    QVERIFY(itemPage(s)->awaitingData());

    // The system gives 1801 again: the page's own read of station 5 brings it.
    faults.clear();
    s.command(ID_NAV_NEXT);
    QCOMPARE(itemPage(s)->shownItem(), 6);
    QVERIFY(OnlineSession::settled());
    s.command(ID_NAV_PREV);
    QCOMPARE(itemPage(s)->shownItem(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!itemPage(s)->awaitingData(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(s.dlg().paneText(1), notReceived(1), 30000);

    // Receive All, the programs as the dialog offers them: 0402 comes, none is missing.
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });
    s.command(kReceiveAll);
    QVERIFY(ui.allUsed());
    QTRY_VERIFY_WITH_TIMEOUT(g_program_received.get(qx::core::RECEIVED_0401 + 1) == 1, 30000);
    QVERIFY(OnlineSession::settled());
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().paneText(1).isEmpty(), 30000);
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // A Send of 100 stations' 1801 under way, and station 2's number typed and sent meanwhile: its
  // 0502, whose turn in the pass is over, goes in the next pass. From the joining Send until
  // 0502 went the pane counts it among what is still to go, and never empties.
  void aJoinedSendIsCountedUntilItsProgramWent() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    constexpr int kStations = 100;
    for (int p = 0; p < kStations; ++p) g_station_modified.set(qx::core::STATION_ROW_1801, p, 1);
    // Each frame of a write a little slow: the pass is still sending when the second Send comes.
    s.system.sim->faults().delay(qx::sim::Step::FrameAck, std::chrono::milliseconds(20),
                                 qx::sim::kAlways, 'W');
    PaneWatch pane(s, 502);
    s.command(kSend);
    const QRegularExpression sending(QStringLiteral("^Sending (\\d+) of (\\d+)"));
    QTRY_VERIFY2_WITH_TIMEOUT(sending.match(s.dlg().paneText(1)).hasMatch() &&
                                  sending.match(s.dlg().paneText(1)).captured(1).toInt() >= 1,
                              qPrintable(pane.shown.join(" | ")), 30000);
    QVERIFY(g_session_control.sendPassActive());
    const int writes = s.writesOf(502);
    typeInto(OnlineSession::stationEdit(*page, 2), "2991");
    pane.look();
    const qsizetype joined = pane.shown.size() - 1;  // the text as the second Send finds it
    s.command(kSend);
    QTRY_VERIFY_WITH_TIMEOUT(s.writesOf(502) > writes, 30000);
    const QStringList during = pane.whileWritten(joined, writes);
    QVERIFY2(!during.isEmpty(), qPrintable(pane.shown.join(" | ")));
    for (const QString& text : during) {
      const QRegularExpressionMatch m = sending.match(text);
      QVERIFY2(m.hasMatch(), qPrintable(during.join(" | ")));
      QVERIFY2(m.captured(1).toInt() < m.captured(2).toInt(), qPrintable(during.join(" | ")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().paneText(1).isEmpty(), 30000);
    QVERIFY(s.bridge->waitForSendPass(60000));
    QCOMPARE(s.systemStationNumber(2), std::string("2991"));
    QVERIFY(s.writesOf(1801) >= kStations);
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // 0502 and station 2's 1801 changed and sent; while 1801 is on the wire station 1's Do Not
  // Disturb is switched and sent, its 1802 to go in the same pass. The pane counts the joined
  // program from then on ("of 3"), never lowers what it counted as sent nor shows a total below
  // what the system got, and empties once all three went, each of them once.
  void aJoinedSendCountsItsProgramInTheTotal() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    // Stations > Options, station 1.
    s.command(ID_GROUP_STATIONS);
    PropertyPage* options = s.ws->findPage("ExtensionOptionsPPage");
    QVERIFY(options != nullptr && s.ws->shownSheet() != nullptr);
    s.ws->shownSheet()->tabBar()->setCurrentIndex(s.ws->shownSheet()->GetPageIndex(options));
    QCOMPARE(s.ws->activePage(), options);
    QTRY_VERIFY_WITH_TIMEOUT(!itemPage(s)->awaitingData(), 30000);
    QCOMPARE(itemPage(s)->shownItem(), 1);
    auto* dnd = options->control<QCheckBox>(kDoNotDisturb);
    QVERIFY(dnd != nullptr);
    g_program_changed.set(qx::core::CHANGED_0502, 1);
    g_station_modified.set(qx::core::STATION_ROW_1801, 1, 1);
    // Each frame of a write answered late: 1801 is still on the wire when the second Send comes.
    s.system.sim->faults().delay(qx::sim::Step::FrameAck, std::chrono::milliseconds(700),
                                 qx::sim::kAlways, 'W');
    auto written = [&s] {
      return (s.writesOf(502) > 0 ? 1 : 0) + (s.framesOf('W', 1801, 1) > 0 ? 1 : 0) +
             (s.framesOf('W', 1802, 0) > 0 ? 1 : 0);
    };
    PaneWatch pane(s, written);
    s.command(kSend);
    // 1801's frame is in, its answer held back: the second program is in hand.
    QTRY_VERIFY2_WITH_TIMEOUT(s.framesOf('W', 1801, 1) == 1, qPrintable(pane.shown.join(" | ")),
                              30000);
    QVERIFY(g_session_control.sendPassActive());
    QCOMPARE(s.framesOf('W', 1802, 0), 0);
    QTest::mouseClick(dnd, Qt::LeftButton);
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(60000));
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().paneText(1).isEmpty(), 30000);
    pane.look();

    const QRegularExpression sending(QStringLiteral("^Sending (\\d+) of (\\d+)"));
    bool ofThree = false;
    int done = 0, total = 0;
    for (qsizetype i = 0; i < pane.shown.size(); ++i) {
      const QRegularExpressionMatch m = sending.match(pane.shown[i]);
      if (!m.hasMatch()) continue;
      const int d = m.captured(1).toInt(), t = m.captured(2).toInt();
      QVERIFY2(d >= done && t >= total && t >= pane.writes[i], qPrintable(pane.shown.join(" | ")));
      done = d;
      total = t;
      ofThree = ofThree || t == 3;
    }
    QVERIFY2(ofThree, qPrintable(pane.shown.join(" | ")));
    QCOMPARE(s.writesOf(502), 1);
    QCOMPARE(s.framesOf('W', 1801, 1), 1);
    QCOMPARE(s.framesOf('W', 1802, 0), 1);
    QCOMPARE(s.writesOf(1801), 1);
    QCOMPARE(s.writesOf(1802), 1);
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }
};

QTEST_MAIN(TestSessionProgressPane)
#include "tst_session_progress_pane_sim.moc"
