// The rows of Send and Receive All in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): what is typed is sent, or kept and offered; a system
// that has gone is offered nothing.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleTransfersSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() { addRowsOf(Send | ReceiveAll); }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleTransfersSim)
#include "tst_session_rule_transfers_sim.moc"
