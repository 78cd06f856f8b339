// The trunk pages end to end: trunk 3's entries made on screen on each of the three pages
// survive Save and Open of a data file, and online reach the simulated system in trunk 3's
// write frame of the page's program, and in no other trunk's.
#include <QTest>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/factory_defaults.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/trunks/line_access_page.h"
#include "gui/pages/trunks/options_page.h"
#include "gui/pages/trunks/setup_page.h"
#include "gui/pages/trunks/trunk_page.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

struct Edit {
  const char* page;
  int program;
  int row;  // TrunkModifiedRow
};

Edit editOf(const QString& name) {
  if (name == "Options") return {"TrunkAdditionalOptionsPPage", 1003, TRUNK_ROW_1003};
  if (name == "Trunk Access") return {"TrunkLineAccess", 1006, TRUNK_ROW_1006};
  return {"TrunkOptionsPPage", 1001, TRUNK_ROW_1001};
}

// Trunk 3's entry on the page: its name, its night ring type, its access to line 5.
void makeEdit(PageSessionFixture& s, const QString& name) {
  if (name == "Setup") s.type(TrunkOptionsPPage::IDC_NAME, "Main Line");
  if (name == "Options") s.pick(1097, 2);
  if (name == "Trunk Access") s.pick(lineAccessListId(4), LINE_ACCESS_INCOMING_ONLY);
}
bool editInTables(const QString& name) {
  if (name == "Setup") return g_trunk_name[2] == "Main Line";
  if (name == "Options") return g_trunk_ring_type_night[2] == 2;
  return g_trunk_line_access[4][2] == LINE_ACCESS_INCOMING_ONLY;
}
void dropFromTables(const QString& name) {
  g_trunk_name[2].clear();
  g_trunk_ring_type_night[2] = 0;
  g_trunk_line_access[4][2] = LINE_ACCESS_FULL;
  (void)name;
}
bool editShown(PageSessionFixture& s, const QString& name) {
  if (name == "Setup") return s.text(TrunkOptionsPPage::IDC_NAME) == "Main Line";
  if (name == "Options") return s.currentIndex(1097) == 2;
  return s.currentIndex(lineAccessListId(4)) == LINE_ACCESS_INCOMING_ONLY;
}

// Online a trunk's programs come when a page asks for them: true once the page shows `trunk`
// with its data.
bool shownWithData(PageSessionFixture& s, int trunk) {
  return QTest::qWaitFor(
      [&] {
        auto* page = dynamic_cast<TrunkPage*>(s.page());
        return trunkDataReceived(trunk) && page != nullptr && !page->awaitingData() &&
               page->shownItem() == trunk && s.workspace().activePage() == page;
      },
      30000);
}

void threePages() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("model");
  for (const char* name : {"Setup", "Options", "Trunk Access"}) {
    QTest::newRow(qPrintable(QStringLiteral("%1 QX1000").arg(name))) << name << int{MODEL_QX1000};
    QTest::newRow(qPrintable(QStringLiteral("%1 QX2000").arg(name))) << name << int{MODEL_QX2000};
  }
}

}  // namespace

class TestTrunkPagesSession : public QObject {
  Q_OBJECT
 private slots:
  void anEntrySurvivesSaveAndOpen_data() { threePages(); }
  void anEntrySurvivesSaveAndOpen() {
    QFETCH(QString, name);
    QFETCH(int, model);
    const Edit e = editOf(name);
    const PagePlace place{GROUP_TRUNKS, 0, e.page};
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show(place) != nullptr);
    qx::test::gotoTrunk(s, "3");
    QCOMPARE(s.dlg().m_nTrunk, 3);
    makeEdit(s, name);
    QVERIFY(s.save());
    QVERIFY(editInTables(name));
    dropFromTables(name);  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    qx::test::gotoTrunk(s, "3");
    QVERIFY(editShown(s, name));
  }

  void anEntryReachesTheSystemInTrunk3sFrame_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Setup", "Options", "Trunk Access"}) QTest::newRow(name) << name;
  }
  void anEntryReachesTheSystemInTrunk3sFrame() {
    QFETCH(QString, name);
    const Edit e = editOf(name);
    // The dialog of an earlier case went without closing its session: what a close resets.
    ResetDatabaseToDefaults();
    g_current_trunk = 1;
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(e.program).empty());
    QVERIFY(s.show(PagePlace{GROUP_TRUNKS, 0, e.page}) != nullptr);
    QVERIFY(shownWithData(s, 1));
    qx::test::gotoTrunk(s, "3");
    QCOMPARE(s.dlg().m_nTrunk, 3);
    QVERIFY(shownWithData(s, 3));
    makeEdit(s, name);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(e.program);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 216 + 2);  // trunks follow the station ports
    if (name == "Setup") QVERIFY(PageSessionFixture::carries(frames[0].items, "Main Line"));
    QCOMPARE(g_trunk_modified.get(e.row, 2), 0);  // sent
  }
};

QTEST_MAIN(TestTrunkPagesSession)
#include "tst_trunk_pages_session.moc"
