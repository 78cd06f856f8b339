// Cancel on "Connecting to the system..." through the real Online command, against the simulated
// system on a slow line: whether the connect is probing the console, reading the system's
// identity, downloading after the logon, at the last read of that download, or has just returned
// with its progress window still up, and whether it is ending a refused logon to try again, the
// Cancel ends it at once and every time, lets the port go (nothing more reaches the system, and
// the next Online connects), and the window says "No Mode Selected".
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>

#include "core/link/link_codes.h"
#include "core/session/session_control.h"
#include "gui/framework/responsive_run.h"
#include "gui/shell/commands/connect_wait.h"
#include "gui/shell/commands/connection_commands.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

const QString kIncorrectPassword = "Incorrect password. \nWould you like to try again?";

// A console at 9600 baud behind a line that takes its time: every piece the system sends comes
// late, so that each step of the connect lasts long enough to be cancelled in.
qx::sim::SimConfig slowSystem() {
  qx::sim::SimConfig config = qx::test::connection::directSystem();
  config.baud = 9600;
  config.paceAtLineRate = true;
  return config;
}

enum class Moment {
  Probing,
  Identity,
  LogonDownload,
  LastReadOut,     // the logon download's last read (0610) has gone out
  LastReplyIn,     // ... and its reply has come: the PC acknowledged it
  ConnectReturned  // the connect is done, its progress window not yet gone
};

// The logon download's last program.
constexpr int kLastProgram = 610;

// Whether the system has heard the PC acknowledge its reply to the first read of `program`: after
// the request, DLE EOT, the DLE ACK of the system's enquiry, the DLE ACK of the reply.
bool replyAcknowledged(OnlineSession& s, int program) {
  const std::optional<std::size_t> read = s.firstFrameOf('R', program);
  if (!read) return false;
  const auto controls = s.system.sim->log().controlsSince(*read);
  return std::count(controls.begin(), controls.end(), qx::link::ACK) >= 2;
}

// Whether the connect has come to `moment`.
bool reached(Moment moment, OnlineSession& s) {
  switch (moment) {
    case Moment::Probing:
      return s.system.sim->bytesReceived() > 0;
    case Moment::Identity:
      return s.dlg().paneText(0) == QLatin1String("Connecting...");
    case Moment::LogonDownload:
      return s.system.sim->loggedOn();
    case Moment::LastReadOut:
      return s.firstFrameOf('R', kLastProgram).has_value();
    case Moment::LastReplyIn:
      return replyAcknowledged(s, kLastProgram);
    case Moment::ConnectReturned:
      // The serial work is over; only the window's end of the wait is left.
      return !responsiveRunActive();
  }
  return false;
}

// Presses Cancel on the progress window once `ready` holds, looking at every turn of the event
// loop (a zero timer), so that a moment as short as the end of the wait is met.
class CancelAt {
 public:
  CancelAt(OnlineSession& s, std::function<bool()> ready) : m_s(s), m_ready(std::move(ready)) {
    QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
    m_poll.start(0);
  }
  ~CancelAt() { m_poll.stop(); }
  CancelAt(const CancelAt&) = delete;
  CancelAt& operator=(const CancelAt&) = delete;

  bool clicked() const { return m_clicked; }
  qint64 sinceClick() const { return m_since.elapsed(); }

 private:
  void look() {
    if (m_clicked) return;
    auto* progress = m_s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName);
    if (progress == nullptr || !progress->isVisible() || !m_ready()) return;
    auto* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    m_clicked = true;
    m_since.start();
    QTest::mouseClick(cancel, Qt::LeftButton);
  }

  OnlineSession& m_s;
  std::function<bool()> m_ready;
  QTimer m_poll;
  bool m_clicked = false;
  QElapsedTimer m_since;
};

// After the Cancel: no session, the port let go, the window at its start, and nothing more goes
// to the system. What the connect wrote before comes in at the line's pace first (after the
// logon, the end of the session).
void verifyEnded(OnlineSession& s, const CancelAt& cancel) {
  QVERIFY2(cancel.clicked(), "the connect ended before the moment to cancel it came");
  // Within the wait in hand, not after the steps that would have followed.
  QVERIFY2(cancel.sinceClick() < 3000, qPrintable(QString::number(cancel.sinceClick())));
  QCOMPARE(s.dlg().paneText(0), QString("No Mode Selected"));
  QCOMPARE(s.dlg().windowTitle(), titleNoSession());
  QVERIFY(!g_session_control.active());
  QVERIFY(!g_session_control.online());
  QVERIFY(!s.bridge->threadRunning());
  QVERIFY(!s.system.link.isOpen());
  QVERIFY(s.dlg().isEnabled());
  QVERIFY(s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName) == nullptr);
  QTest::qWait(300);
  const std::size_t heard = s.system.sim->bytesReceived();
  QTest::qWait(700);
  QCOMPARE(s.system.sim->bytesReceived(), heard);
}

// The port is free: the next Online logs on (and its download is broken off at once).
void verifyConnectsAgain(OnlineSession& s) {
  s.system.sim->faults().clear();
  connectionTiming().connectProgressMs = 60000;
  ScriptedUi again;
  QVERIFY(s.connect(again));
  QVERIFY(g_session_control.local());
  again.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
  s.command(kClose);
  QVERIFY(!g_session_control.active());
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
      QTest::addRow("the last read gone out, %d", round) << int(Moment::LastReadOut) << last;
      QTest::addRow("the last reply come, %d", round) << int(Moment::LastReplyIn) << last;
      QTest::addRow("the connect returned, %d", round) << int(Moment::ConnectReturned) << last;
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
    {
      CancelAt cancel(s, [&] { return reached(static_cast<Moment>(moment), s); });
      s.command(kOnline);
      verifyEnded(s, cancel);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY(ui.texts().isEmpty());
    if (connectAgain) verifyConnectsAgain(s);
  }

  // A refused password answered with Yes ends the attempt on the line before it asks again: a
  // Cancel meanwhile ends the command, and no password is asked for again.
  void aCancelWhileARefusedLogonEndsTriesNoMore_data() {
    QTest::addColumn<bool>("connectAgain");
    for (int round = 1; round <= 3; ++round) QTest::addRow("%d", round) << (round == 3);
  }
  void aCancelWhileARefusedLogonEndsTriesNoMore() {
    QFETCH(bool, connectAgain);
    OnlineSession s(slowSystem());
    QVERIFY(s.system.started);
    s.system.sim->faults().delay(qx::sim::Step::Any, std::chrono::milliseconds(20),
                                 qx::sim::kAlways);
    ScriptedUi ui;
    ui.onDialog(qx::test::connection::typePassword("wrong"));
    ui.answer(IDYES);
    {
      // The end of the refused attempt has reached the system.
      CancelAt cancel(s, [&] { return s.system.sawFrame('T'); });
      s.command(kOnline);
      verifyEnded(s, cancel);
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(ui.texts(), QStringList{kIncorrectPassword});
    QCOMPARE(ui.dialogs().size(), 1);
    // One logon and the end of its refusal.
    QCOMPARE(QString::fromStdString(s.system.frameKinds()), QString("PT"));
    QVERIFY(!s.system.sim->loggedOn());
    if (connectAgain) verifyConnectsAgain(s);
  }
};

QTEST_MAIN(TestOnlineCancelSim)
#include "tst_online_cancel_sim.moc"
