// The Options sheet's pages end to end: a System Name typed on the Setup page survives Save and
// Open of a data file and, online, reaches the simulated system in program 0302's write frame
// alone; an edit of the Ring Over Page's trunk lists and of a PBX code sends only their programs.
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/system/pbx_codes_page.h"
#include "gui/pages/system/ring_over_page.h"
#include "gui/pages/system/setup_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kSetup{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemOptionsPPage"};
const PagePlace kRingOverPage{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPagingOptions"};
const PagePlace kPbxCodes{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPBXCodes"};

}  // namespace

class TestSystemOptionsSession : public QObject {
  Q_OBJECT
 private slots:
  void aTypedNameSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void aTypedNameSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<SystemOptionsPPage>(kSetup) != nullptr);
    s.type(SystemOptionsPPage::IDC_NAME, "Main Office");
    QVERIFY(s.save());
    QCOMPARE(g_system_identification.name, std::string("Main Office"));

    g_system_identification.name.clear();  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    QCOMPARE(s.text(SystemOptionsPPage::IDC_NAME), QString("Main Office"));
    QCOMPARE(g_system_model.load(), model);
  }

  void aTypedNameIsSentIn0302Alone() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show<SystemOptionsPPage>(kSetup) != nullptr);
    const std::size_t before301 = s.writeFrames(301).size();
    const std::size_t before302 = s.writeFrames(302).size();
    s.type(SystemOptionsPPage::IDC_NAME, "Main Office");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(302);
    QCOMPARE(frames.size(), before302 + 1);
    QVERIFY(PageSessionFixture::carries(frames.back().items, "Main Office"));
    QCOMPARE(s.writeFrames(301).size(), before301);
    QCOMPARE(g_page_modified.get(qx::core::PAGE_MODIFIED_0302), 0);  // sent
  }

  void trunkListsAndPbxCodesSendOnlyTheirPrograms() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show<SystemPagingOptions>(kRingOverPage) != nullptr);
    const std::size_t before202 = s.writeFrames(202).size();
    const std::size_t before203 = s.writeFrames(203).size();
    s.pick(SystemPagingOptions::unaListId(64), UNA_DELAY);
    QVERIFY(s.show<SystemPBXCodes>(kPbxCodes) != nullptr);
    s.type(SystemPBXCodes::codeEditId(3), "7*");
    QVERIFY(s.send());
    QCOMPARE(s.writeFrames(202).size(), before202);
    QCOMPARE(s.writeFrames(203).size(), before203 + 1);
    QCOMPARE(g_trunk_una_mode[63], int{UNA_DELAY});
    QCOMPARE(g_pbx_access_code[3], std::string("7*"));
    QVERIFY(!s.writeFrames(610).empty());
    QVERIFY(!g_page_modified.any());
  }
};

QTEST_MAIN(TestSystemOptionsSession)
#include "tst_system_options_session.moc"
