// The ACD/UCD page end to end: a group name typed on screen survives Save and Open of a data
// file and, online, reaches the simulated system in program 0510's write frame of its group.
#include <QTest>

#include "core/app/database.h"
#include "core/app/extension_numbers.h"
#include "gui/pages/extension/acd_master_data_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kAcd{GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ACDUCDMasterDataPPage"};

}  // namespace

class TestAcdSession : public QObject {
  Q_OBJECT
 private slots:
  void aGroupNameSurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show<ACDUCDMasterDataPPage>(kAcd) != nullptr);
    s.type(ACDUCDMasterDataPPage::nameEditId(1), "Sales");
    QVERIFY(s.save());
    QCOMPARE(g_acd_name[1], std::string("Sales"));

    g_acd_name[1].clear();  // the file, not the table, brings it back
    QVERIFY(s.reopen());
    QCOMPARE(s.text(ACDUCDMasterDataPPage::nameEditId(1)), QString("Sales"));
  }

  void aGroupNameIsSentIn0510sWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(510).empty());
    QVERIFY(s.show<ACDUCDMasterDataPPage>(kAcd) != nullptr);
    s.type(ACDUCDMasterDataPPage::nameEditId(1), "Sales");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(510);  // one per group
    QCOMPARE(frames.size(), std::size_t{8});
    QCOMPARE(frames[1].index, 1);
    QVERIFY(PageSessionFixture::carries(frames[1].items, "Sales"));
    QVERIFY(!PageSessionFixture::carries(frames[0].items, "Sales"));
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_ACD), 0);  // sent
  }
};

QTEST_MAIN(TestAcdSession)
#include "tst_acd_session.moc"
