// The rows of the PC card in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): the dialog over a session with an edit, and a card load,
// which restarts the system.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleCardSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() { addRowsOf(PcCard | CardLoad); }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleCardSim)
#include "tst_session_rule_card_sim.moc"
