// The communication thread bridged to the main dialog: progress in pane 1 and the bar, the
// refresh of the waiting group, notices, the thread's messages handled on the dialog's thread
// in order, and Exit stopping the thread before it touches the line.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <QThread>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/session/comm_thread.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "sim/simulator.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

// A system that answers without a logon, on the program's own link.
struct System {
  qx::sim::Simulator sim{config()};
  bool up = false;
  System() {
    up = sim.start().ok() && g_link.open(sim.devicePath()).ok();
    g_session_control.connected(SessionMode::Local);
    g_system_model = MODEL_QX1000;
  }
  ~System() {
    g_link.ReleaseSerialObjects();
    sim.stop();
  }
  static qx::sim::SimConfig config() {
    qx::sim::SimConfig c;
    c.model = "QX1000";
    c.requireLogon = false;
    c.emulateBaud = false;
    return c;
  }
};

// The thread's bookkeeping and the requests to it as a connect finds them.
void resetThreadState() {
  std::destroy_at(&g_comm_state);
  std::construct_at(&g_comm_state);
  g_session_control.withdrawItemRequests();
  g_session_control.withdrawSend();
  g_session_control.withdrawReReceive();
  g_session_control.resumeReceiving();
  g_session_control.withdrawExit();
}

}  // namespace

class TestCommBridge : public QObject {
  Q_OBJECT
 private slots:
  void init() { resetThreadState(); }

  void progressGoesToPaneOneAndTheBar_data() {
    QTest::addColumn<bool>("send");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("bar");
    QTest::newRow("sending 7 of 10") << true << 10 << 3 << "Sending 7 of 10" << 70;
    QTest::newRow("all sent") << true << 10 << 0 << "" << 0;
    QTest::newRow("receiving") << false << 200 << 150 << "Receiving 50 of 200" << 25;
    QTest::newRow("received") << false << 200 << 200 << "" << 0;
  }
  // The progress empties its own text, never a line that says what failed.
  void progressGoesToPaneOneAndTheBar() {
    QFETCH(bool, send);
    QFETCH(int, total);
    QFETCH(int, left);
    QFETCH(QString, pane);
    QFETCH(int, bar);
    MainDialogFixture f;
    g_session_control.lineOpened(SessionMode::Local);
    CommBridge* bridge = CommBridge::of(*f.dlg);
    QVERIFY(bridge);
    f.dlg->setPaneText(1, send ? "Sending 2 of 10" : "Receiving 40 of 200");
    if (send) {
      g_changed_program_count = total;
      g_programs_left_to_send = left;
      bridge->handle(WM_COMM_SEND_PROGRESS);
    } else {
      g_receive_blocks_total = total;
      g_receive_blocks_left = left;
      bridge->handle(WM_COMM_RECEIVE_PROGRESS);
    }
    QCOMPARE(f.dlg->paneText(1), pane);
    QVERIFY(g_progress_bar_2);
    QCOMPARE(g_progress_bar_2->value(), bar);
    const QString failed = "2 programs were not sent; the Communication Events Log lists them.";
    bridge->showNotice({failed.toStdString(), false, 1});
    bridge->handle(send ? WM_COMM_SEND_PROGRESS : WM_COMM_RECEIVE_PROGRESS);
    // Shown at the progress's own pace.
    QTRY_COMPARE(f.dlg->paneText(1), pane.isEmpty() ? failed : pane);
    QTest::qWait(100);
    QCOMPARE(f.dlg->paneText(1), pane.isEmpty() ? failed : pane);
  }

  void refreshHandsTheFirstWaitingGroupToTheShell() {
    MainDialogFixture f;
    QStringList ran;
    f.dlg->services().refreshGroup = [&](qx::core::WaitingGroup group) {
      ran << (group == qx::core::WAITING_COS        ? "COS"
              : group == qx::core::WAITING_STATIONS ? "Stations"
                                                    : QString::number(group));
    };
    auto& session = qx::session::g_session_control;
    const auto anyWaiting = [&] {
      for (std::size_t g = 0; g < qx::core::GROUP_WAITING_COUNT; ++g)
        if (session.groupWaiting(static_cast<qx::core::WaitingGroup>(g))) return true;
      return false;
    };
    session.groupWaits(qx::core::WAITING_COS);
    session.groupsShown({qx::core::SHOWN_COS});
    CommBridge::of(*f.dlg)->handle(WM_COMM_REFRESH_GROUP);
    QCOMPARE(ran, QStringList{"COS"});
    QVERIFY(!session.groupShown(qx::core::SHOWN_COS));
    QVERIFY(!anyWaiting());
    // Stations keeps waiting for the port fetches.
    session.groupWaits(qx::core::WAITING_STATIONS);
    session.groupsShown({qx::core::SHOWN_STATIONS});
    CommBridge::of(*f.dlg)->handle(WM_COMM_REFRESH_GROUP);
    QCOMPARE(ran, (QStringList{"COS", "Stations"}));
    QVERIFY(session.groupWaiting(qx::core::WAITING_STATIONS));
    QVERIFY(!session.groupShown(qx::core::SHOWN_STATIONS));
  }

  void noticeIsShownAndALostLineEndsTheSession() {
    MainDialogFixture f;
    int closes = 0;
    // The session of a lost line ends without offering to send.
    f.dlg->services().fileClose = [] {
      [] { QFAIL("Close offering to send"); }();
      return false;
    };
    f.dlg->services().closeGoneSession = [&] { ++closes; };
    ScriptedUi ui;
    ui.answerOkBoxes();
    CommBridge::of(*f.dlg)->showNotice({"Refused.", false});
    CommBridge::of(*f.dlg)->showNotice({TEXT_LINE_LOST_SENDING, true});
    QCOMPARE(ui.texts(), (QStringList{"Refused.", TEXT_LINE_LOST_SENDING}));
    QCOMPARE(closes, 1);
  }

  // A deferred command the thread reported while the reception was incomplete is reported again
  // at its next pass: that report, arriving while the command's own dialog or box is up (queued
  // reports run there), starts nothing a second time; the first run handles the deferral when it
  // returns and pane 3 is restored once.
  void aSecondReportWhileTheCommandsDialogIsUpStartsNothing_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("Save As, its file dialog") << int(qx::core::PENDING_SAVE_AS);
    QTest::newRow("Open, its file dialog") << int(qx::core::PENDING_OPEN);
    QTest::newRow("Close, its send question") << int(qx::core::PENDING_CLOSE);
  }
  void aSecondReportWhileTheCommandsDialogIsUpStartsNothing() {
    QFETCH(int, op);
    const auto pending = static_cast<qx::core::PendingOp>(op);
    MainDialogFixture f;
    g_session_control.connected(SessionMode::Local);
    f.dlg->services().stopCommunicationThread = [] {};
    f.dlg->services().startCommunicationThread = [] {};
    CommBridge* bridge = CommBridge::of(*f.dlg);
    if (pending == qx::core::PENDING_CLOSE) g_page_modified[3] = 1;
    g_file_status_text = "No Data File";
    f.dlg->setPaneText(3, "Pending");
    g_session_control.deferCommand(pending);
    SessionService thread(g_session_control);
    QCOMPARE(thread.reportDeferred(), pending);
    thread.deferredReported(/*receptionComplete=*/false);

    int reportsInside = 0;
    const auto reportAgain = [&] {
      if (thread.reportDeferred() != pending) return;
      thread.deferredReported(/*receptionComplete=*/true);
      ++reportsInside;
      // Queued to the window as the thread's post is.
      QMetaObject::invokeMethod(
          bridge, [bridge] { bridge->handle(WM_COMM_PENDING_OP); }, Qt::QueuedConnection);
      QTest::qWait(20);  // the queued report runs while the dialog is up
      QCOMPARE(f.dlg->paneText(3), QString("Pending"));
    };
    ScriptedUi ui;
    if (pending == qx::core::PENDING_CLOSE) {
      ui.onMessage(reportAgain).answer(IDCANCEL);
    } else {
      ui.onDialog([&](QDialog& files) {
        reportAgain();
        files.reject();
      });
    }
    bridge->handle(WM_COMM_PENDING_OP);
    QTest::qWait(20);  // nothing started a second time is waiting either

    QCOMPARE(reportsInside, 1);
    QCOMPARE(ui.dialogs().size() + ui.boxes().size(), 1);
    QVERIFY(!g_session_control.deferredCommand());
    QVERIFY(!thread.reportDeferred());
    QCOMPARE(f.dlg->paneText(3), QString("No Data File"));
    QVERIFY(g_session_control.active());
  }

  // A download posts about 1,800 progress messages: the window shows at most one every 50 ms,
  // and the last value always.
  void aBurstOfProgressIsShownSparinglyAndEndsOnTheLastValue() {
    MainDialogFixture f;
    g_session_control.lineOpened(SessionMode::Local);
    CommBridge* bridge = CommBridge::of(*f.dlg);
    QVERIFY(bridge && g_progress_bar_2);
    int shown = 0;
    QObject::connect(g_progress_bar_2, &QProgressBar::valueChanged, [&] { ++shown; });
    QElapsedTimer clock;
    clock.start();
    g_receive_blocks_total = 1000;
    for (int left = 999; left >= 100; --left) {
      g_receive_blocks_left = left;
      bridge->handle(WM_COMM_RECEIVE_PROGRESS);
    }
    const qint64 burstMs = clock.elapsed();
    QTRY_COMPARE(f.dlg->paneText(1), QString("Receiving 900 of 1000"));
    QCOMPARE(g_progress_bar_2->value(), 90);
    QVERIFY2(shown <= 2 + burstMs / 50, qPrintable(QString::number(shown)));
  }

  void threadsMessagesAreHandledOnTheDialogsThreadInOrder() {
    MainDialogFixture f;
    System system;
    QVERIFY(system.up);
    CommBridge* bridge = CommBridge::of(*f.dlg);
    bridge->setTiming({5, 0, 5});
    QStringList ran;
    bool onDialogThread = true;
    f.dlg->services().refreshGroup = [&](qx::core::WaitingGroup group) {
      onDialogThread = onDialogThread && QThread::currentThread() == f.dlg->thread();
      if (group == qx::core::WAITING_COS) ran << "COS";
    };
    qx::session::g_session_control.groupWaits(qx::core::WAITING_COS);
    // No toll table yet: the toll restriction menu item is off until the thread says they came.
    for (int i = 0; i < 6; ++i) g_program_received[qx::core::RECEIVED_0601 + i] = 0;
    f.dlg->UpdateMenuOnline();
    f.dlg->OnCommTollMenu();
    QVERIFY(!f.dlg->isMenuItemEnabled(ID_TOOLS_INITIALIZE_TOLL_RESTRICTION));
    f.dlg->services().startCommunicationThread();
    QVERIFY(bridge->threadRunning());
    QTRY_COMPARE_WITH_TIMEOUT(g_all_ports_received.load() == 1 && g_receive_busy.load() == 0, true,
                              30000);
    QTRY_COMPARE(ran, QStringList{"COS"});
    QVERIFY(onDialogThread);
    QTRY_VERIFY(f.dlg->isMenuItemEnabled(ID_TOOLS_INITIALIZE_TOLL_RESTRICTION));
    QTRY_COMPARE(f.dlg->paneText(1), QString());
    QCOMPARE(g_progress_bar_2->value(), 0);
    f.dlg->services().stopCommunicationThread();
    QVERIFY(!bridge->threadRunning());
  }

  void aThreadThatEndedByItselfGivesWayToTheNextSessions() {
    MainDialogFixture f;
    System system;
    QVERIFY(system.up);
    CommBridge* bridge = CommBridge::of(*f.dlg);
    bridge->setTiming({5, 0, 5});
    f.dlg->services().startCommunicationThread();
    QTRY_COMPARE_WITH_TIMEOUT(g_all_ports_received.load(), 1, 30000);
    // The system restarted (Initialize System): the thread ends at its next pass.
    g_session_control.requestExit();
    QTRY_VERIFY(!bridge->threadRunning());
    // The next connect clears the session's flags and starts a thread again.
    g_change_flags.clearAll();
    resetThreadState();
    f.dlg->services().startCommunicationThread();
    QCOMPARE(g_comm_abort.load(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(g_program_received[qx::core::RECEIVED_0101].load(), 1, 30000);
    f.dlg->services().stopCommunicationThread();
  }

  void exitStopsTheThreadBeforeTheEndOfSession() {
    MainDialogFixture f;
    System system;
    QVERIFY(system.up);
    CommBridge* bridge = CommBridge::of(*f.dlg);
    bridge->setTiming({5, 0, 5});
    f.dlg->services().startCommunicationThread();
    QTRY_COMPARE_WITH_TIMEOUT(g_receive_busy.load(), 0, 30000);
    bool runningAtEnd = true;
    f.dlg->services().localEndOfSession = [&] { runningAtEnd = bridge->threadRunning(); };
    f.dlg->OnFileExit();
    QVERIFY(f.dlg->hasEnded());
    QVERIFY(!runningAtEnd);
  }
};

QTEST_MAIN(TestCommBridge)
#include "tst_comm_bridge.moc"
