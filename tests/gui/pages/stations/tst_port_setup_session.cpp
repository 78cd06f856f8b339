// The station Setup page end to end: station 5 named "Front Desk" on screen survives Save and
// Open of a data file, and online reaches the simulated system in station 5's write frame of
// program 1801.
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/stations/port_setup_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kSetup{GROUP_STATIONS, 0, "ExtensionPortSetupPPage"};
constexpr int kName = ExtensionPortSetupPPage::IDC_NAME;
constexpr int kClassOfService = 2162;

}  // namespace

class TestPortSetupSession : public QObject {
  Q_OBJECT
 private slots:
  void nameSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void nameSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<ExtensionPortSetupPPage>(kSetup) != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    s.type(kName, "Front Desk");
    QVERIFY(s.save());
    QCOMPARE(g_station_name[4], std::string("Front Desk"));
    QCOMPARE(g_station_name[3], std::string());

    g_station_name[4].clear();  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QCOMPARE(s.text(kName), QString("Front Desk"));
    QCOMPARE(g_station_name[4], std::string("Front Desk"));
  }

  // A stored name longer than the edit takes shows whole; a Save after another field's edit
  // writes the whole name to the file.
  void aLongStoredNameSurvivesAnotherFieldsSave() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    const std::string longName = "Reception Desk North";
    g_station_name[4] = longName;
    QVERIFY(s.show<ExtensionPortSetupPPage>(kSetup) != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QCOMPARE(s.text(kName), QString::fromStdString(longName));
    const int cos = s.currentIndex(kClassOfService);
    s.pick(kClassOfService, cos + 1);
    QVERIFY(s.save());
    QCOMPARE(g_station_name[4], longName);
    QCOMPARE(g_station_cos[4], cos + 1);

    g_station_name[4].clear();
    QVERIFY(s.reopen());
    QCOMPARE(g_station_name[4], longName);
  }

  void nameIsSentInStation5sFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(1801).empty());
    auto* page = s.show<ExtensionPortSetupPPage>(kSetup);
    QVERIFY(page != nullptr);
    gotoStation(s, 5);
    QCOMPARE(s.dlg().m_nStation, 5);
    QCOMPARE(page->shownItem(), 5);
    s.type(kName, "Front Desk");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1801);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 4);
    QVERIFY(PageSessionFixture::carries(frames[0].items, "Front Desk"));
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1801, 4), 0);  // sent
  }
};

QTEST_MAIN(TestPortSetupSession)
#include "tst_port_setup_session.moc"
