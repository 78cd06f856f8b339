// The Messages page end to end: a message typed on screen survives Save and Open of a data
// file, and online reaches the simulated system in program 0801's write frame; a password
// typed on the Passwords page is stored when the file is saved with it still in its edit.
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/system/system_messages_page.h"
#include "gui/pages/system/system_passwords_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kMessages{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemMessagesPPage"};
const PagePlace kPasswords{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPasswordsPPage"};

}  // namespace

class TestSystemMessagesSession : public QObject {
  Q_OBJECT
 private slots:
  void aTypedMessageSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void aTypedMessageSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<SystemMessagesPPage>(kMessages) != nullptr);
    s.type(SystemMessagesPPage::messageEditId(2), "LUNCH");
    QVERIFY(s.save());
    QCOMPARE(g_display_message[9], std::string("LUNCH"));

    g_display_message[9] = "BACK BY";  // the file, not the table, brings it back
    QVERIFY(s.reopen());
    QCOMPARE(s.text(SystemMessagesPPage::messageEditId(2)), QString("LUNCH"));
    QCOMPARE(s.text(SystemMessagesPPage::messageEditId(1)), QString("CALL"));
  }

  void thePagesSitInTheirSheets_data() { aTypedMessageSurvivesSaveAndOpen_data(); }
  void thePagesSitInTheirSheets() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    for (const char* page :
         {"SystemMessagesPPage", "SystemPasswordsPPage", "DistinctiveRingToneAssignmentsPPage",
          "DistinctiveRingTypeSetupAssignmentsPPage"})
      QVERIFY2(s.show(PagePlace{GROUP_SYSTEM, SYSTEM_OPTIONS, page}) != nullptr, page);
    QVERIFY(s.show(PagePlace{GROUP_SYSTEM, SYSTEM_CALLER_ID, "SystemIDOptionsPPage"}) != nullptr);
    QCOMPARE(s.workspace().shownSheet()->GetPageIndex(s.page()), 0);
  }

  void aPasswordInItsEditAtSaveIsStored() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show<SystemPasswordsPPage>(kPasswords) != nullptr);
    s.type(SystemPasswordsPPage::passwordEditId(1), "2468");
    QVERIFY(s.save());
    QCOMPARE(g_level1_password, std::string("2468"));
    g_level1_password = "9358";
    QVERIFY(s.reopen());
    QCOMPARE(g_level1_password, std::string("2468"));
  }

  void aTypedMessageIsSentInTheWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(801).empty());
    QVERIFY(s.show<SystemMessagesPPage>(kMessages) != nullptr);
    s.type(SystemMessagesPPage::messageEditId(2), "LUNCH");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(801);
    QCOMPARE(frames.size(), std::size_t{1});
    QVERIFY(PageSessionFixture::carries(frames[0].items, "LUNCH"));
    QVERIFY(!PageSessionFixture::carries(frames[0].items, "BACK BY"));
    QCOMPARE(g_page_modified.get(SYS_PM_DISPLAY_MESSAGES), 0);  // sent
  }
};

QTEST_MAIN(TestSystemMessagesSession)
#include "tst_system_messages_session.moc"
