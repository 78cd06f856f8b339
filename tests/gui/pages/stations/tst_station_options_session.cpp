// The station Options page end to end: Do Not Disturb set on screen for station 5 survives Save
// and Open of a data file, and online reaches the simulated system in station 5's write frame
// of program 1802.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/stations/options_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kOptions{GROUP_STATIONS, 0, "ExtensionOptionsPPage"};
constexpr int kDnd = 5594;

// Item 0 of program 1802 (item number, length, value): Do Not Disturb.
int dndInFrame(const PageSessionFixture::WriteFrame& frame) {
  if (frame.items.size() < 3 || frame.items[0] != 0 || frame.items[1] != 1) return -1;
  return frame.items[2];
}

}  // namespace

class TestStationOptionsSession : public QObject {
  Q_OBJECT
 private slots:
  void doNotDisturbSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void doNotDisturbSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    g_station_dnd[4] = 0;
    QVERIFY(s.show<ExtensionOptionsPPage>(kOptions) != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QVERIFY(!s.isChecked(kDnd));
    s.click(kDnd);
    QVERIFY(s.save());
    QCOMPARE(g_station_dnd[4], 1);
    QCOMPARE(g_station_dnd[3], 1);  // the factory's, untouched

    g_station_dnd[4] = 0;  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QVERIFY(s.isChecked(kDnd));
    QCOMPARE(g_station_dnd[4], 1);
  }

  void doNotDisturbIsSentInStation5sFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(1802).empty());
    auto* page = s.show<ExtensionOptionsPPage>(kOptions);
    QVERIFY(page != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QCOMPARE(page->shownItem(), 5);
    const bool before = s.isChecked(kDnd);
    s.click(kDnd);
    QVERIFY(s.send());
    auto frames = s.writeFrames(1802);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 4);
    QCOMPARE(dndInFrame(frames[0]), before ? 0 : 1);
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1802, 4), 0);  // sent

    s.click(kDnd);
    QVERIFY(s.send());
    frames = s.writeFrames(1802);
    QCOMPARE(frames.size(), std::size_t{2});
    QCOMPARE(frames[1].index, 4);
    QCOMPARE(dndInFrame(frames[1]), before ? 1 : 0);
  }
};

QTEST_MAIN(TestStationOptionsSession)
#include "tst_station_options_session.moc"
