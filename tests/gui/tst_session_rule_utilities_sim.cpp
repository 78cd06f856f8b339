// The rows of the online utilities in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a restart they bring offers the file only; a system that
// has gone is asked nothing.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleUtilitiesSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void everyCommandKeepsTheEdit_data() {
    addRowsOf(kRows, InitSystem | ResetSystem | InitToll | InitCidLog | ResetStationPort);
  }
  void everyCommandKeepsTheEdit() {
    QFETCH(int, row);
    QFETCH(unsigned, command);
    runRow(kRows[row], static_cast<Command>(command));
  }
};

QTEST_MAIN(TestSessionRuleUtilitiesSim)
#include "tst_session_rule_utilities_sim.moc"
