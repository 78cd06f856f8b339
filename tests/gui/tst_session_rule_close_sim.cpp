// The rows of Close and Break in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a session ends only once the edit is on the system, in a
// file written now, or given up with No; a system that has gone is offered the file only.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleCloseSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void everyCommandKeepsTheEdit_data() { addRowsOf(kRows, Close | Break); }
  void everyCommandKeepsTheEdit() {
    QFETCH(int, row);
    QFETCH(unsigned, command);
    runRow(kRows[row], static_cast<Command>(command));
  }
};

QTEST_MAIN(TestSessionRuleCloseSim)
#include "tst_session_rule_close_sim.moc"
