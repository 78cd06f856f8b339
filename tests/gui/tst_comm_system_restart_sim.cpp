// Initialize System and Reset System through their menu commands, online against the simulated
// system: whether the system answers done or restarts at once after taking the frame, the
// restart is told and the window closes the session.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/session/end_rule.h"
#include "core/session/online_utilities.h"
#include "core/session/session_control.h"
#include "gui/framework/control_id.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using qx::gui::IDYES;
using qx::session::g_session_control;
using qx::test::ScriptedUi;
using qx::test::online::OnlineSession;

namespace {

constexpr int kResetSystem = 32812, kInitializeSystem = 32814, kInitializeTollRestriction = 32819;

// Every write frame the system read.
int allWrites(const OnlineSession& s) {
  int n = 0;
  for (const auto& frame : s.system.sim->receivedFrames())
    if (frame.kind() == 'W') ++n;
  return n;
}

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

  // Initialize Toll Restriction, a change left to send, then Reset System and the system
  // restarts. A system that restarted takes nothing more: the end of the session offers the
  // changes for a file only, never for sending, and writes nothing to the system.
  void aRestartedSystemIsOfferedTheFileOnly_data() {
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes, a file typed") << int(IDYES) << true << true;
    QTest::newRow("Yes, the Save As cancelled") << int(IDYES) << false << false;
    QTest::newRow("No") << int(qx::gui::IDNO) << false << true;
    QTest::newRow("Cancel") << int(qx::gui::IDCANCEL) << false << false;
  }
  void aRestartedSystemIsOfferedTheFileOnly() {
    QFETCH(int, save);
    QFETCH(bool, typed);
    QFETCH(bool, ends);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.logOn(ui));
    ui.clear();
    ui.onDialog(qx::test::connection::click(qx::gui::IDOK));  // the region
    ui.answer(IDYES);                                         // emptying the tables
    s.command(kInitializeTollRestriction);
    QVERIFY(ui.allUsed());
    QTRY_VERIFY_WITH_TIMEOUT(OnlineSession::settled(), 30000);
    // A change still to send: station 2's number.
    auto* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    qx::test::online::typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    QVERIFY(s.dlg().anyUnsavedChange());
    const int writes = allWrites(s);

    const QString path = qx::test::inData("restarted.qxx");
    ui.clear();
    ui.answer(IDYES);          // "Are You Sure?"
    ui.answer(qx::gui::IDOK);  // the restart
    ui.answer(save);
    if (save == IDYES) ui.onDialog(qx::test::chooseFile(typed ? path : QString()));
    s.command(kResetSystem);
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), (QStringList{"Are You Sure?", qx::session::TEXT_SYSTEM_RESET,
                                      qx::session::TEXT_SAVE_CHANGES}));
    QCOMPARE(QFile::exists(path), typed);
    QCOMPARE(allWrites(s), writes);
    QCOMPARE(g_session_control.active(), !ends);
    // Kept, the session asks again for the file alone.
    if (!ends) {
      QVERIFY(g_session_control.systemGone());
      ui.clear();
      ui.answer(qx::gui::IDNO);
      s.command(qx::test::online::kClose);
      QCOMPARE(ui.texts(), QStringList{qx::session::TEXT_SAVE_CHANGES});
      QVERIFY(!g_session_control.active());
    }
    QVERIFY(!s.system.link.isOpen());
    QFile::remove(path);
  }
};

QTEST_MAIN(TestCommSystemRestartSim)
#include "tst_comm_system_restart_sim.moc"
