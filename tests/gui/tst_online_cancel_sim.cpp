// Cancel on "Connecting to the system..." through the real Online command, against the simulated
// system on a slow line: whether the connect is probing the console, reading the system's
// identity or downloading after the logon, the Cancel ends it at once and every time, lets the
// port go (nothing more reaches the system, and the next Online connects), and the window says
// "No Mode Selected".
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/session/session_control.h"
#include "gui/shell/commands/connect_wait.h"
#include "gui/shell/commands/connection_commands.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

// A console at 9600 baud behind a line that takes its time: every piece the system sends comes
// late, so that each step of the connect lasts long enough to be cancelled in.
qx::sim::SimConfig slowSystem() {
  qx::sim::SimConfig config = qx::test::connection::directSystem();
  config.baud = 9600;
  config.paceAtLineRate = true;
  return config;
}

enum class Moment { Probing, Identity, LogonDownload };

// Whether the connect has come to `moment`.
bool reached(Moment moment, OnlineSession& s) {
  switch (moment) {
    case Moment::Probing:
      return s.system.sim->bytesReceived() > 0;
    case Moment::Identity:
      return s.dlg().paneText(0) == QLatin1String("Connecting...");
    case Moment::LogonDownload:
      return s.system.sim->loggedOn();
  }
  return false;
}

}  // namespace

class TestOnlineCancelSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() { connectionTiming().connectProgressMs = 0; }
  void cleanup() { connectionTiming() = ConnectionTiming{}; }

  void aCancelEndsTheConnectEveryTime_data() {
    QTest::addColumn<int>("moment");
    QTest::addColumn<bool>("connectAgain");
    for (int round = 1; round <= 3; ++round) {
      const bool last = round == 3;
      QTest::addRow("probing the console, %d", round) << int(Moment::Probing) << last;
      QTest::addRow("reading the identity, %d", round) << int(Moment::Identity) << last;
      QTest::addRow("downloading after the logon, %d", round) << int(Moment::LogonDownload) << last;
    }
  }
  void aCancelEndsTheConnectEveryTime() {
    QFETCH(int, moment);
    QFETCH(bool, connectAgain);
    OnlineSession s(slowSystem());
    QVERIFY(s.system.started);
    s.system.sim->faults().delay(qx::sim::Step::Any, std::chrono::milliseconds(20),
                                 qx::sim::kAlways);
    ScriptedUi ui;
    ui.onDialog(qx::test::connection::typePassword(qx::test::connection::kSystemPassword));

    bool clicked = false;
    QElapsedTimer sinceCancel;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName);
      if (clicked || progress == nullptr || !progress->isVisible()) return;
      if (!reached(static_cast<Moment>(moment), s)) return;
      auto* cancel = progress->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      clicked = true;
      sinceCancel.start();
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    poll.start(5);
    s.command(kOnline);
    poll.stop();

    QVERIFY2(clicked, "the connect ended before the moment to cancel it came");
    // Within the wait in hand, not after the steps that would have followed.
    QVERIFY2(sinceCancel.elapsed() < 3000, qPrintable(QString::number(sinceCancel.elapsed())));
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(s.dlg().paneText(0), QString("No Mode Selected"));
    QCOMPARE(s.dlg().windowTitle(), titleNoSession());
    QVERIFY(!g_session_control.active());
    QVERIFY(!g_session_control.online());
    QVERIFY(!s.bridge->threadRunning());
    QVERIFY(!s.system.link.isOpen());
    QVERIFY(s.dlg().isEnabled());
    QVERIFY(s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName) == nullptr);
    // Nothing more goes to the system: the connect went no further once it returned. What it
    // wrote before comes in at the line's pace first (after the logon, the end of the session).
    QTest::qWait(300);
    const std::size_t heard = s.system.sim->bytesReceived();
    QTest::qWait(700);
    QCOMPARE(s.system.sim->bytesReceived(), heard);

    // The port is free: the next Online logs on (and its download is broken off at once).
    if (!connectAgain) return;
    s.system.sim->faults().clear();
    connectionTiming().connectProgressMs = 60000;
    ScriptedUi again;
    QVERIFY(s.connect(again));
    QVERIFY(g_session_control.local());
    again.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    s.command(kClose);
    QVERIFY(!g_session_control.active());
  }
};

QTEST_MAIN(TestOnlineCancelSim)
#include "tst_online_cancel_sim.moc"
