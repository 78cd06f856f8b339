// File > Exit while the communication thread reads the download's stages, online against the
// simulated system at 9600 baud on a line a little slower than the system (each answer 30 ms
// late): the reception stops in hand, as Close's "Terminate Now" stops it, and the program ends
// within a moment instead of reading on through every stage. The window keeps answering all the
// while; a number typed and answered Yes reaches the system before the session's end; a system
// fallen silent is not waited for.
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "core/database/comm_state.h"
#include "core/session/session_control.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

// A line a little slower than the system: every piece the system sends comes this much late.
constexpr std::chrono::milliseconds kLate{30};
// The thread's reads the test lets go by before the installer acts: the download is in its
// stages, over a hundred reads from its end (half a minute on this line).
constexpr int kReadsBeforeTheCommand = 3;
// Far below the rest of the download, well above a stop in hand on a loaded machine.
constexpr int kEndBoundMs = 10000;
// How often the exit looks whether the reception has stopped.
constexpr int kExitPollMs = 500;
// What the test waits at most, so that a program that reads on is seen doing so.
constexpr int kWaitLimitMs = 60000;

qx::sim::SimConfig at9600() {
  qx::sim::SimConfig config = qx::test::connection::directSystem();
  config.baud = 9600;
  config.paceAtLineRate = true;
  return config;
}

int reads(const OnlineSession& s) {
  int n = 0;
  for (const auto& frame : s.system.sim->receivedFrames())
    if (frame.kind() == 'R') ++n;
  return n;
}

bool sessionEnded() { return !g_session_control.active() && !g_session_control.local(); }

}  // namespace

class TestExitDuringDownloadSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // Exit (or Close, Terminate Now, beside it) once the thread is into its stages: at most the
  // read in hand reaches the system after the command, the session ends on the line, and the
  // dialog ends; the window's event loop is never held for long meanwhile.
  void theReceptionStopsInHand_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("edited");
    QTest::newRow("Exit, nothing unsent") << kExit << false;
    QTest::newRow("Exit, unsent, Yes") << kExit << true;
    QTest::newRow("Close, Terminate Now") << kClose << false;
  }
  void theReceptionStopsInHand() {
    QFETCH(int, command);
    QFETCH(bool, edited);
    OnlineSession s(at9600());
    QVERIFY(s.system.started);
    s.dlg().setSendWaitLimit(kWaitLimitMs);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.system.sim->faults().delay(qx::sim::Step::Any, kLate, qx::sim::kAlways);
    if (edited) {
      ExtensionPortAssignmentsPage* page = s.stationNumbers();
      QVERIFY(page != nullptr);
      typeInto(OnlineSession::stationEdit(*page, 1), "2987");
    }
    const int logon = reads(s);
    QTRY_VERIFY_WITH_TIMEOUT(reads(s) >= logon + kReadsBeforeTheCommand, 30000);
    QVERIFY(g_receive_busy.load() == 1);

    if (command == kClose) ui.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    if (edited) {
      ui.answer(IDYES);
      ui.onDialog([](QDialog& saveAs) { saveAs.reject(); });  // no data file besides
    }
    // The longest the window's event loop goes without turning, from the command to the end.
    QElapsedTimer sinceTick;
    qint64 longestHold = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
    sinceTick.start();
    ticks.start(10);
    const int atCommand = reads(s);
    QElapsedTimer elapsed;
    elapsed.start();
    s.command(command);
    if (command == kExit) {
      QCOMPARE(s.dlg().paneText(3), QString("Program Exit Pending"));
      QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), kWaitLimitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!g_session_control.local(), kWaitLimitMs);
    const qint64 toTheEnd = elapsed.elapsed();
    if (command == kClose) QVERIFY(sessionEnded());
    ticks.stop();
    longestHold = std::max(longestHold, sinceTick.elapsed());

    const int after = reads(s) - atCommand;
    QVERIFY2(after <= 1, qPrintable(QString("%1 reads after the command").arg(after)));
    QVERIFY2(toTheEnd < kEndBoundMs, qPrintable(QString("ended after %1 ms").arg(toTheEnd)));
    QVERIFY2(longestHold < 2000, qPrintable(QString("held %1 ms").arg(longestHold)));
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), edited ? QStringList{kSendQuestion} : QStringList{});
    QVERIFY(!s.bridge->threadRunning());
    const std::string kinds = s.system.frameKinds();
    QVERIFY(kinds.find('T') != std::string::npos);
    if (edited) {
      QCOMPARE(s.systemStationNumber(1), std::string("2987"));
      QVERIFY(kinds.rfind('W') < kinds.find('T'));
    }
  }

  // The system falls silent during the download: Exit breaks the wait the thread is in, as Close
  // does, says nothing of a silent system, and the program ends within Close's two seconds and
  // the exit's one look at the reception.
  void exitDuringTheSilenceIsQuick() {
    OnlineSession s;
    QVERIFY(s.system.started);
    s.dlg().setReceivePollInterval(kExitPollMs);
    s.slowReads(std::chrono::milliseconds(5));
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    QTest::qWait(50);
    QVERIFY(g_receive_busy.load() == 1);
    QElapsedTimer elapsed;
    elapsed.start();
    s.command(kExit);
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), kWaitLimitMs);
    QVERIFY2(elapsed.elapsed() < 2000 + kExitPollMs,
             qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(!g_session_control.local());
    QVERIFY(!s.bridge->threadRunning());
  }
};

QTEST_MAIN(TestExitDuringDownloadSim)
#include "tst_exit_during_download_sim.moc"
