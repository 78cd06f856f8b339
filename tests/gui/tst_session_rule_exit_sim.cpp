// The rows of Exit in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): the program ends once the session has ended, unless the
// installer kept it.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleExitSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() { addRowsOf(Exit); }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleExitSim)
#include "tst_session_rule_exit_sim.moc"
