// Exit, Yes to sending, takes the shown page's typing to the simulated system before the program
// ends, for one page of every page family (tests/gui/support/page_families.h; Send, Receive All,
// Close and Save are tst_page_families_commit_sim's).
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/page_families.h"

using namespace qx::gui;
using namespace qx::test::families;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
namespace online = qx::test::online;

class TestPageFamiliesExit : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void exitCarriesTheTyping_data() {
    QTest::addColumn<int>("family");
    const auto families = all();
    for (std::size_t i = 0; i < families.size(); ++i)
      QTest::newRow(families[i].name.c_str()) << static_cast<int>(i);
  }
  void exitCarriesTheTyping() {
    QFETCH(int, family);
    const Family f = all()[static_cast<std::size_t>(family)];
    PageSessionFixture s;
    QVERIFY(goOnline(s, f.model));
    prepareTables(f);
    QVERIFY(showPage(s, f));
    QVERIFY(f.held(*systemHolds(s, f.model)) != f.expected(kByExit));
    const std::size_t frames = s.writeFrames(f.program).size();
    ScriptedUi ui;
    f.enter(s, kByExit);
    ui.answer(IDYES);
    ui.onDialog([](QDialog& d) { d.reject(); });  // no data file besides
    s.dlg().OnCommand(online::kExit);
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), qx::test::kTransferBoundMs);
    QCOMPARE(ui.texts(), QStringList{online::kSendQuestion});
    QVERIFY(s.writeFrames(f.program).size() > frames);
    QCOMPARE(f.held(*systemHolds(s, f.model)), f.expected(kByExit));
  }
};

QTEST_MAIN(TestPageFamiliesExit)
#include "tst_page_families_exit_sim.moc"
