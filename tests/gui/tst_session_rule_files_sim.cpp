// The rows of File New and File Open in the one table of every command on a session
// (tests/gui/support/session_rule_rows.h): a command that replaces the data shown asks first,
// online as offline.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_rule_rows.h"

using namespace qx::test::session_rule;

class TestSessionRuleFilesSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void everyCommandKeepsTheEdit_data() { addRowsOf(kRows, New | Open); }
  void everyCommandKeepsTheEdit() {
    QFETCH(int, row);
    QFETCH(unsigned, command);
    runRow(kRows[row], static_cast<Command>(command));
  }
};

QTEST_MAIN(TestSessionRuleFilesSim)
#include "tst_session_rule_files_sim.moc"
