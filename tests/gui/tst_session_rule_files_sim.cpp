// The rows of File New and File Open in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a command that replaces the data shown asks first,
// online as offline.
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleFilesSim : public QObject {
  Q_OBJECT
  RuleHome m_home;

 private slots:
  void everyCommandKeepsTheEdit_data() { addRowsOf(New | Open); }
  void everyCommandKeepsTheEdit() { runFetchedRow(); }
};

QTEST_MAIN(TestSessionRuleFilesSim)
#include "tst_session_rule_files_sim.moc"
