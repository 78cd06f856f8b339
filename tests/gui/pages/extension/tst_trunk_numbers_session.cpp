// The trunk number pages end to end: trunk 3's number typed on screen survives Save and Open of
// a data file on both models, and online reaches the simulated system in program 0503's write
// frame, where the system keeps it.
#include <QFile>
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/extension/trunk_number_pages.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PagePlace trunkPage(int model) {
  return {GROUP_EXT_NUMBERING, EXT_NUM_TRUNKS,
          model == MODEL_QX1000 ? "TrunkPortAssignmentsQX1000PPage" : "TrunkAssignmentsPPage"};
}

}  // namespace

class TestTrunkNumbersSession : public QObject {
  Q_OBJECT
 private slots:
  void aTypedNumberSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void aTypedNumberSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    auto* page = s.show<TrunkNumberPage>(trunkPage(model));
    QVERIFY(page != nullptr);
    s.type(page->numberId(3), "803");
    s.type(page->nameId(3), "Fax line");
    QVERIFY(s.save());
    QCOMPARE(g_trunk_ext_number[2], std::string("803"));
    QCOMPARE(g_trunk_name[2], std::string("Fax line"));
    QCOMPARE(g_trunk_name_copy[2], std::string("Fax line"));

    g_trunk_ext_number[2] = "103";  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    QCOMPARE(s.text(page->numberId(3)), QString("803"));
    QCOMPARE(s.text(page->nameId(3)), QString("Fax line"));
  }

  // A QX1000 file whose two trunk-name tables differ: showing the page shows the names 0503
  // carries, as the file holds them, and the file saves as it was read.
  void qx1000LookingKeepsBothNameTables() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    for (std::size_t t = 0; t < TRUNK_COUNT_QX1000; ++t) {
      g_trunk_name[t] = "Trk 01O" + std::to_string(t);
      g_trunk_name_copy[t] = "TnC 015" + std::string(1, static_cast<char>('A' + t));
    }
    QVERIFY(s.save());
    const QByteArray saved = fileBytes(s.savedFile());
    auto* page = s.show<TrunkNumberPage>(trunkPage(MODEL_QX1000));
    QVERIFY(page != nullptr);
    QCOMPARE(s.text(page->nameId(3)), QString("TnC 015C"));
    QCOMPARE(g_trunk_name_copy[2], std::string("TnC 015C"));
    QCOMPARE(g_trunk_name[2], std::string("Trk 01O2"));
    QVERIFY(!g_page_modified.any());
    QVERIFY(s.save());
    QCOMPARE(fileBytes(s.savedFile()), saved);
  }

  void aTypedNumberReachesTheSystemIn0503_data() { aTypedNumberSurvivesSaveAndOpen_data(); }
  void aTypedNumberReachesTheSystemIn0503() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.goOnline(model));
    // The simulated system starts empty: its trunks get the numbers a new system has.
    for (std::size_t t = 0; t < TRUNK_COUNT; ++t) g_trunk_ext_number[t] = std::to_string(101 + t);
    auto* page = s.show<TrunkNumberPage>(trunkPage(model));
    QVERIFY(page != nullptr);
    const std::size_t before = s.writeFrames(503).size();
    s.type(page->numberId(3), "803");
    QVERIFY(s.send());
    QVERIFY(s.writeFrames(503).size() > before);
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_TRUNKS_1_48), 0);  // sent
    const auto held = qx::sim::storedDatabase(s.simulator()->store(), model, REGION_US);
    QCOMPARE(held->g_trunk_ext_number[2], std::string("803"));
  }
};

QTEST_MAIN(TestTrunkNumbersSession)
#include "tst_trunk_numbers_session.moc"
