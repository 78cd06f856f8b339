// The class-of-service sheet end to end: a class ticked in a Paging row survives Save and Open
// of a data file, and online reaches the simulated system in program 0101's write frame.
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/system/cos_grid_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kPaging{GROUP_SYSTEM, SYSTEM_COS, "ClassOfServicePart1PPageTry1"};

// "Access to Page Zone 7": class 1 and class 3, and the row's None box.
constexpr int kZone7Class1 = 1876;
constexpr int kZone7Class3 = 1908;
constexpr int kZone7None = 2227;
constexpr int kZone7All = 2211;

// Only class 3 of "Access to Page Zone 7", from the factory's full row.
void tickClass3Alone(PageSessionFixture& s) {
  s.click(kZone7None);
  s.click(kZone7Class3);
  QVERIFY(s.isChecked(kZone7Class3));
  QVERIFY(!s.isChecked(kZone7Class1));
  QVERIFY(!s.isChecked(kZone7None));
}

}  // namespace

class TestCosGridSession : public QObject {
  Q_OBJECT
 private slots:
  void theSheetOpensOnAttendantWithTenTabs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    auto& ws = s.workspace();
    ws.openGroup(GROUP_SYSTEM);
    ws.switchSubgroup(GROUP_SYSTEM, SYSTEM_COS);
    PropertySheet* sheet = ws.shownSheet();
    QVERIFY(sheet != nullptr);
    QCOMPARE(sheet->GetPageCount(), 10);
    QCOMPARE(ws.activePage()->caption(), QString("Attendant"));
    QCOMPARE(sheet->GetPage(9)->caption(), QString("Paging"));
  }

  void aTickedClassSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void aTickedClassSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<ClassOfServicePart1PPageTry1>(kPaging) != nullptr);
    tickClass3Alone(s);
    QVERIFY(s.save());
    QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][2], 1);
    QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][0], 0);

    g_cos_option[COS_PAGE_ZONE_7].fill(1);  // the file, not the table, brings it back
    QVERIFY(s.reopen());
    QVERIFY(s.isChecked(kZone7Class3));
    QVERIFY(!s.isChecked(kZone7Class1));
    QVERIFY(!s.isChecked(kZone7All));
    QVERIFY(!s.isChecked(kZone7None));
    QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][2], 1);
    QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][14], 0);
  }

  void aTickedClassIsSentInTheWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(101).empty());
    QVERIFY(s.show<ClassOfServicePart1PPageTry1>(kPaging) != nullptr);
    tickClass3Alone(s);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(101);
    QCOMPARE(frames.size(), std::size_t{1});
    // Item 0, four bytes per class; option 17 is bit 1 of the class's second byte.
    const auto& items = frames[0].items;
    QVERIFY(items.size() >= 2 + 60);
    QCOMPARE(int{items[0]}, 0);
    QCOMPARE(int{items[1]}, 60);
    for (std::size_t k = 0; k < COS_COUNT; ++k)
      QCOMPARE((items[2 + 4 * k + 1] >> 1) & 1, k == 2 ? 1 : 0);
    QCOMPARE(g_page_modified.get(0), 0);  // sent
  }
};

QTEST_MAIN(TestCosGridSession)
#include "tst_cos_grid_session.moc"
