// The Voice Mail System sub-group's Trunk Access page: the voice-mail system's access to each
// trunk on both models, the change flag of program 8003, and the enabling online once 8003 has
// come from the system.
#include <QComboBox>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "core/session/session_control.h"
#include "gui/pages/voice_mail/vm_trunk_access_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kPlace{GROUP_VOICE_MAIL, VM_SYSTEM, "VMailSystemTrunkLineAccessPPage"};

// Trunks count from 1 here and list ids from 0: trunk 40 is list 39, and the value at index 39 of
// g_vm_trunk_line_access.
QComboBox* trunk(PageSessionFixture& s, int t) {
  return s.control<QComboBox>(lineAccessListId(t - 1));
}

}  // namespace

// Each test row builds its own PageSessionFixture, starts a new file and shows the page, then
// compares the lists with the global access table and flags. These globals outlive the fixture, so
// a row sets those it depends on.
class TestVmTrunkAccess : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this after every data row, so the Local session of the online test does not reach
  // the next row.
  void cleanup() { qx::test::startSession(SessionMode::Offline); }

  void trunkAccessByModel_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("all");
    QTest::newRow("QX1000") << int{MODEL_QX1000} << false;
    QTest::newRow("QX2000") << int{MODEL_QX2000} << true;
  }
  void trunkAccessByModel() {
    QFETCH(int, model);
    QFETCH(bool, all);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    // Set before the page is shown, so that list 39 has a value to load. On the QX1000 that list
    // is hidden, yet it must still hold the value and saving must keep it.
    g_vm_trunk_line_access[39] = LINE_ACCESS_NONE;
    QVERIFY(s.show(kPlace) != nullptr);
    QVERIFY(!trunk(s, 6)->isHidden());
    QCOMPARE(trunk(s, 40)->isHidden(), !all);
    QCOMPARE(trunk(s, 40)->currentIndex(), int{LINE_ACCESS_NONE});
    // List 1 is trunk 2, read back below as index 1 and trunk(s, 2).
    s.pick(lineAccessListId(1), LINE_ACCESS_INCOMING_ONLY);
    QCOMPARE(g_vm_trunk_line_access_modified.load(), 1);
    QVERIFY(s.save());
    QCOMPARE(g_vm_trunk_line_access[1], int{LINE_ACCESS_INCOMING_ONLY});
    QCOMPARE(g_vm_trunk_line_access[39], int{LINE_ACCESS_NONE});
    g_vm_trunk_line_access[1] = LINE_ACCESS_FULL;  // the file brings it back
    QVERIFY(s.reopen());
    QCOMPARE(trunk(s, 2)->currentText(), QString("Incoming Only"));
  }

  void onlineTheListsWaitFor8003_data() {
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << -1 << false;
    QTest::newRow("8001 only") << 0 << false;
    QTest::newRow("8003") << 2 << true;
  }
  void onlineTheListsWaitFor8003() {
    QFETCH(int, received);
    QFETCH(bool, enabled);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kPlace) != nullptr);
    qx::test::startSession(SessionMode::Local);
    // The row's number is an offset from RECEIVED_8001: 2 marks 8003 alone, and -1 matches no p,
    // so all eight flags are cleared.
    for (int p = 0; p < 8; ++p) g_program_received.set(RECEIVED_8001 + p, p == received ? 1 : 0);
    // The page was shown before the session and the flags changed; activating it again applies
    // them to the lists.
    s.page()->OnSetActive();
    for (int t : {1, 64}) QCOMPARE(trunk(s, t)->isEnabled(), enabled);
  }
};

QTEST_MAIN(TestVmTrunkAccess)
#include "tst_vm_trunk_access.moc"
