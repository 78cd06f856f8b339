// The Trunk Access page end to end: trunk 3 of station 5 set to "Outgoing Only" on screen
// survives Save and Open of a data file, and online reaches the simulated system in station 5's
// write frame of program 1803.
#include <QComboBox>
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/stations/station_access_pages.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kTrunkAccess{GROUP_STATIONS, 0, "ExtensionTrunkLineAccessPPage"};
constexpr int kOutgoingOnly = 2;

// Trunk 3 in item 0 of program 1803 (item number, length, then four trunks per byte, two bits
// each from the low end).
int trunk3InFrame(const PageSessionFixture::WriteFrame& frame) {
  if (frame.items.size() < 3 || frame.items[0] != 0) return -1;
  return (frame.items[2] >> 4) & 3;
}

}  // namespace

class TestStationAccessSession : public QObject {
  Q_OBJECT
 private slots:
  void trunkAccessSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void trunkAccessSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show(kTrunkAccess) != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    s.pick(lineAccessListId(2), kOutgoingOnly);
    QVERIFY(s.save());
    QCOMPARE(g_station_trunk_line_access[2][4], kOutgoingOnly);

    g_station_trunk_line_access[2][4] = 0;  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    gotoStation(s, 5);
    QCOMPARE(s.currentIndex(lineAccessListId(2)), kOutgoingOnly);
    QCOMPARE(s.text(lineAccessListId(2)), QString("Outgoing Only"));
  }

  void trunkAccessIsSentInStation5sFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(1803).empty());
    QVERIFY(s.show(kTrunkAccess) != nullptr);
    gotoStation(s, 5);
    QVERIFY(s.currentIndex(lineAccessListId(2)) != kOutgoingOnly);
    s.pick(lineAccessListId(2), kOutgoingOnly);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1803);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 4);
    QCOMPARE(trunk3InFrame(frames[0]), kOutgoingOnly);
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1803, 4), 0);  // sent
  }
};

QTEST_MAIN(TestStationAccessSession)
#include "tst_station_access_session.moc"
