// The rows of Send and Receive All in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): what is typed is sent, or kept and offered; a system
// that has gone is offered nothing.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleTransfersSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void everyCommandKeepsTheEdit_data() { addRowsOf(kRows, Send | ReceiveAll); }
  void everyCommandKeepsTheEdit() {
    QFETCH(int, row);
    QFETCH(unsigned, command);
    runRow(kRows[row], static_cast<Command>(command));
  }
};

QTEST_MAIN(TestSessionRuleTransfersSim)
#include "tst_session_rule_transfers_sim.moc"
