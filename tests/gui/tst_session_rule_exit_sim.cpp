// The rows of Exit in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): the program ends once the session has ended, unless the
// installer kept it.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleExitSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void everyCommandKeepsTheEdit_data() { addRowsOf(kRows, Exit); }
  void everyCommandKeepsTheEdit() {
    QFETCH(int, row);
    QFETCH(unsigned, command);
    runRow(kRows[row], static_cast<Command>(command));
  }
};

QTEST_MAIN(TestSessionRuleExitSim)
#include "tst_session_rule_exit_sim.moc"
