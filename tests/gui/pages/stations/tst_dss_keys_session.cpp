// The station DSS Keys page end to end: station 5's key 3 given extension 304 on screen
// survives Save and Open of a data file, and online reaches the simulated system in station 5's
// write frame of program 1703.
#include <QLineEdit>
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using qx::test::clickControl;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using Page = ExtensionDSSKeyMappingPPage;

namespace {

const PagePlace kDss{GROUP_STATIONS, 0, "ExtensionDSSKeyMappingPPage"};

void give304ToKey3(PageSessionFixture& s) {
  s.type(Page::IDC_ENTRY, "304");
  QVERIFY(clickControl(s.page()->window(), stationKeyButtonId(3)));
}

}  // namespace

class TestDssKeysSession : public QObject {
  Q_OBJECT
 private slots:
  void key3SurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void key3SurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<Page>(kDss) != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    give304ToKey3(s);
    QVERIFY(s.save());
    QCOMPARE(g_station_dss_key[4].function[2], 304);

    g_station_dss_key[4].function[2] = 0xFFFF;  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    gotoStation(s, 5);
    auto* page = dynamic_cast<Page*>(s.page());
    QVERIFY(page != nullptr);
    QCOMPARE(page->m_station, 5);
    QCOMPARE(page->keyLabel(3), QString("Extension 304"));
    QCOMPARE(g_station_dss_key[4].function[2], 304);
  }

  void key3IsSentInStation5sFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    auto* page = s.show<Page>(kDss);
    QVERIFY(page != nullptr);
    gotoStation(s, 5);
    QCOMPARE(page->m_station, 5);
    QVERIFY(!page->awaitingData());
    give304ToKey3(s);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1703);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 4);
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1703, 4), 0);  // sent
    // Key 3: extension 304 as a big-endian word.
    QVERIFY(PageSessionFixture::carries(frames[0].items, QByteArray("\x01\x30", 2)));
  }
};

QTEST_MAIN(TestDssKeysSession)
#include "tst_dss_keys_session.moc"
