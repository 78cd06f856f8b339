// Initialize System and Reset System through their menu commands, online against the simulated
// system: whether the system answers done or restarts at once after taking the frame, the
// restart is told and the window closes the session.
#include <QTemporaryDir>
#include <QTest>

#include "core/session/online_utilities.h"
#include "core/session/session_control.h"
#include "gui/framework/control_id.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using qx::gui::IDYES;
using qx::session::g_session_control;
using qx::test::ScriptedUi;
using qx::test::online::OnlineSession;

namespace {

constexpr int kResetSystem = 32812, kInitializeSystem = 32814;

}  // namespace

class TestCommSystemRestartSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void theRestartEndsTheSession_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("restartAtOnce");  // no DLE ENQ after the frame, else the reply FF
    QTest::addColumn<QString>("shown");
    const QString initialized = qx::session::TEXT_SYSTEM_INITIALIZED;
    const QString reset = qx::session::TEXT_SYSTEM_RESET;
    QTest::newRow("initialise, done") << kInitializeSystem << false << initialized;
    QTest::newRow("initialise, restarted at once") << kInitializeSystem << true << initialized;
    QTest::newRow("reset, done") << kResetSystem << false << reset;
    QTest::newRow("reset, restarted at once") << kResetSystem << true << reset;
  }
  void theRestartEndsTheSession() {
    QFETCH(int, command);
    QFETCH(bool, restartAtOnce);
    QFETCH(QString, shown);
    qx::sim::SimConfig config = qx::test::connection::directSystem();
    config.restartAtOnce = restartAtOnce;
    OnlineSession s(config);
    QVERIFY(s.system.started);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.logOn(ui));
    ui.clear();
    ui.answer(IDYES);
    ui.answerOkBoxes();
    s.command(command);
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), (QStringList{"Are You Sure?", shown}));
    // The session is closed: no thread, no line, the window back at its start.
    QVERIFY(!s.bridge->threadRunning());
    QVERIFY(!s.system.link.isOpen());
    QVERIFY(!g_session_control.active());
    QVERIFY(!g_session_control.local());
    QVERIFY(s.dlg().isMenuItemEnabled(qx::test::online::kOnline));
    QVERIFY(!s.dlg().isMenuItemEnabled(kInitializeSystem));
    QVERIFY(!s.system.sim->loggedOn());
  }
};

QTEST_MAIN(TestCommSystemRestartSim)
#include "tst_comm_system_restart_sim.moc"
