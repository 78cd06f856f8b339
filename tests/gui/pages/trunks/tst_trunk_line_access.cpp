// The Trunks group's Trunk Access page in the program's work area: the 64-line grid on both
// models, the change row a selection raises, a move that stores the column of the trunk left,
// and the QX1000's six lines while a trunk's data is awaited online.
#include <QComboBox>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/session/session_control.h"
#include "gui/pages/trunks/line_access_page.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::SessionMode;

namespace {

using Session = qx::test::TrunkPageSession<TrunkLineAccess>;

QComboBox* line(Session& o, int l) { return o.list(lineAccessListId(l - 1)); }
int& cell(int l, int t) {
  return g_trunk_line_access[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(t - 1)];
}

}  // namespace

class TestTrunkLineAccess : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { qx::test::startSession(SessionMode::Offline); }

  void aQx1000ShowsSixLinesAndKeepsAll64() {
    Session o("TrunkLineAccess", MODEL_QX1000);
    cell(40, 2) = LINE_ACCESS_NONE;
    o.gotoTrunk(2);
    for (int l : {1, 6}) QVERIFY(!line(o, l)->isHidden());
    for (int l : {7, 40, 64}) QVERIFY(line(o, l)->isHidden());
    QCOMPARE(line(o, 40)->currentIndex(), int{LINE_ACCESS_NONE});
    QCOMPARE(line(o, 1)->currentText(), QString("Full Access"));
    o.choose(lineAccessListId(1), LINE_ACCESS_OUTGOING_ONLY);  // line 2, its own trunk
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1006, 1), 1);
    o.ws().OnNext();
    QCOMPARE(o.trunk(), 3);
    QCOMPARE(cell(2, 2), int{LINE_ACCESS_OUTGOING_ONLY});
    QCOMPARE(cell(40, 2), int{LINE_ACCESS_NONE});
    QCOMPARE(cell(2, 3), int{LINE_ACCESS_FULL});
    QCOMPARE(line(o, 2)->currentIndex(), int{LINE_ACCESS_FULL});
  }

  void aQx2000ShowsAll64() {
    Session o("TrunkLineAccess", MODEL_QX2000);
    for (int l : {1, 7, 64}) QVERIFY(!line(o, l)->isHidden());
    o.choose(lineAccessListId(63), LINE_ACCESS_INCOMING_ONLY);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(cell(64, 1), int{LINE_ACCESS_INCOMING_ONLY});
  }

  void aQx1000WaitingForDataShowsSixLines() {
    Session o("TrunkLineAccess", MODEL_QX1000);
    qx::test::startSession(SessionMode::Local);
    g_trunk_received.fill(1);
    g_trunk_received.set(TRUNK_RECEIVED_1001, 1, 0);
    o.ws().OnNext();
    QVERIFY(o.page->awaitingData());
    // The sheet built anew while the data is awaited.
    o.ws().openGroup(GROUP_SYSTEM);
    auto* page = o.s.show<TrunkLineAccess>(qx::test::PagePlace{GROUP_TRUNKS, 0, "TrunkLineAccess"});
    QVERIFY(page != nullptr);
    QVERIFY(page->awaitingData());
    QVERIFY(!page->control<QComboBox>(lineAccessListId(0))->isEnabled());
    QVERIFY(page->control<QComboBox>(lineAccessListId(6))->isHidden());
  }
};

QTEST_MAIN(TestTrunkLineAccess)
#include "tst_trunk_line_access.moc"
