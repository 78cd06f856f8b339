// The rows of the online utilities in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a restart they bring offers the file only; a system that
// has gone is asked nothing.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleUtilitiesSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() {
    addRowsOf(InitSystem | ResetSystem | InitToll | InitCidLog | ResetStationPort);
  }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleUtilitiesSim)
#include "tst_session_rule_utilities_sim.moc"
