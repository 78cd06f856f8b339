// The end of an online session by Exit, the rows of Exit in the one table of every end
// (tests/gui/support/session_end_rows.h): on a line that is well, silent, pulled before the
// command or while its question is up, or whose system restarted; with the installer's answers to
// sending, to saving and in the Save As; an edit typed or none. A session ends only once the edit
// is on the system, in a file written now, or given up with No; a system that has gone is offered
// the file only; Exit ends the program whenever the session has ended, unless the
// installer cancelled.
#include <QTemporaryDir>
#include <QTest>

#include "tests/gui/support/session_end_rows.h"

using namespace qx::test::session_end;

class TestSessionEndExitSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void theEndKeepsTheEdit_data() { addRowsOf(Command::Exit); }
  void theEndKeepsTheEdit() {
    QFETCH(int, row);
    runRow(kRows[row]);
  }
};

QTEST_MAIN(TestSessionEndExitSim)
#include "tst_session_end_exit_sim.moc"
