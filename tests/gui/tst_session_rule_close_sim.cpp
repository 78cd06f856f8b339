// The rows of Close and Break in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a session ends only once the edit is on the system, in a
// file written now, or given up with No; a system that has gone is offered the file only.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleCloseSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() { addRowsOf(Close | Break); }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleCloseSim)
#include "tst_session_rule_close_sim.moc"
