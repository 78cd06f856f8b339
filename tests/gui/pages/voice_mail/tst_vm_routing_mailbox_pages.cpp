// The routing mailbox pages MB 0 to MB 15 (program 8006): their defaults, the enabling by
// mailbox type and voice-mail type, change tracking over a tab change, and end to end with the
// master pages: Save and Open, and online the 8006 and 8005 write frames.
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/pages/voice_mail/routing_mailbox_pages.h"
#include "tests/gui/pages/voice_mail/mailbox_pages_support.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::gui::mailbox_ids;
using namespace qx::test::mailbox_pages;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

// Each test builds its own fixture, edits through the controls of a page, then reads the global
// database and change flags to see what was kept. A next mailbox is typed as a plain number but
// stored as the text of its code, which for routing mailbox n is 344 + n, so 3 is kept as "347"
// and 7 as "351".
class TestVmRoutingMailboxPages : public QObject {
  Q_OBJECT
 private slots:
  void routingPagesShowTheirDefaults() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    for (int n = 0; n < 16; ++n) {
      auto* page = s.show<RoutingMailboxPage>(routingPlace(n));
      QVERIFY2(page != nullptr, qPrintable(QString::number(n)));
      // Mailbox 0 has template 822, while the others run from 875 for mailbox 1 to 889 for mailbox
      // 15.
      QCOMPARE(page->templateId(), n == 0 ? 822 : 874 + n);
      QCOMPARE(page->caption(), QStringLiteral("MB %1").arg(n));
      QCOMPARE(s.text(IDC_MAILBOX), QString::number(n));
      // Mailboxes 0 to 7 start as call routing and 8 to 15 as announcements, and the field checked
      // for the other type stays disabled.
      QCOMPARE(s.text(IDC_TYPE), QString(n < 8 ? "Call Routing" : "Announcement"));
      QCOMPARE(s.control(IDC_CR_STRF)->isEnabled(), n < 8);
      QCOMPARE(s.control(IDC_ANN_NEXT)->isEnabled(), n >= 8);
      QCOMPARE(s.text(IDC_ANN_NEXT), QString("UND"));
      QCOMPARE(s.text(IDC_NAME_MATCH), QString("First"));
      QVERIFY(s.control(IDC_SUB_NEXT) == nullptr);
    }
    // Showing a page and moving on from it is no edit, so mailbox 0's flag is still clear.
    QCOMPARE(g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8006, 0), 0);
  }

  void theDirectoryTypeEnablesItsBox() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    QVERIFY(s.show(routingPlace(3)) != nullptr);
    // Entry 3 is Directory. The pick switches the boxes and raises mailbox 3's flag while the page
    // is still up; the stored type is read after the move to mailbox 4's page.
    s.pick(IDC_TYPE, 3);
    for (int id : {1045, 1070, 1071, 1072, 1073, 1074, 1075, 1076})
      QVERIFY2(s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    for (int id : {1060, 1035, 1061, 1062, 1064, 1065, 1036})
      QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    QCOMPARE(g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8006, 3), 1);
    QVERIFY(s.show(routingPlace(4)) != nullptr);
    QCOMPARE(routingValue(qx::core::RMB_TYPE, 3), 3);
    // The system's voice mail type is taken into account when the page is shown again, so boxes
    // that Directory enabled above, such as 1045, 1070 and 1076, are now disabled too.
    g_vm_type = VM_TYPE_NONE;
    QVERIFY(s.show(routingPlace(3)) != nullptr);
    for (int id : {1096, 1044, 1045, 1070, 1076})
      QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
  }

  // Passing through a next mailbox field without typing marks nothing.
  void aNextMailboxLeftUntouchedMarksNothing() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    // Set in the database before the page is shown, so that it comes up as a Directory mailbox
    // without an edit that would raise the flag by itself.
    routingValue(qx::core::RMB_TYPE, 2) = qx::core::ROUTING_MAILBOX_DIRECTORY;
    QVERIFY(s.show(routingPlace(2)) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.control(IDC_DIR_NEXT)->setFocus();
    QTest::keyClick(s.control(IDC_DIR_NEXT), Qt::Key_Tab);
    // Proves that the Tab key left the field. Without this, the two checks below could pass with
    // no focus loss at all.
    QVERIFY(!s.control(IDC_DIR_NEXT)->hasFocus());
    QCOMPARE(ui.boxes().size(), 0);
    QCOMPARE(g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8006, 2), 0);
  }

  void mb12KeepsItsEditsOverATabChange() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    QVERIFY(s.show(routingPlace(12)) != nullptr);
    s.type(IDC_ANN_NEXT, "3");
    s.click(IDC_HANG_UP);
    // Going to mailbox 0 and back makes the page load its fields again from what leaving it had
    // stored.
    QVERIFY(s.show(routingPlace(0)) != nullptr);
    QVERIFY(s.show(routingPlace(12)) != nullptr);
    QCOMPARE(s.text(IDC_ANN_NEXT), QString("3"));
    QVERIFY(s.isChecked(IDC_HANG_UP));
    QCOMPARE(routingText(qx::core::RMB_ANNOUNCE_NEXT_MAILBOX, 12), std::string("347"));
    QCOMPARE(g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8006, 12), 1);
  }

  void routingAndMasterEditsSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    QVERIFY(s.show(masterPlace(9)) != nullptr);
    s.type(IDC_RETENTION, "45");
    QVERIFY(s.show(routingPlace(5)) != nullptr);
    s.pick(IDC_TYPE, 3);
    s.type(IDC_DIR_STRF, "30");
    s.type(IDC_DIR_NEXT, "7");
    QVERIFY(s.save());
    QCOMPARE(routingText(qx::core::RMB_DIR_NEXT_MAILBOX, 5), std::string("351"));
    QCOMPARE(masterValue(qx::core::MMB_RETENTION_DAYS, 9), 45);
    // Spoils both values in memory, so that what the pages show after the reopen has to come from
    // the saved file.
    routingText(qx::core::RMB_DIR_NEXT_MAILBOX, 5) = "UND";
    masterValue(qx::core::MMB_RETENTION_DAYS, 9) = 0;
    QVERIFY(s.reopen());
    // Read without showing a page first, as the reopen is expected to leave mailbox 5's page up.
    QCOMPARE(s.text(IDC_DIR_NEXT), QString("7"));
    QCOMPARE(s.text(IDC_DIR_STRF), QString("30"));
    QCOMPARE(s.text(IDC_TYPE), QString("Directory"));
    QVERIFY(s.show(masterPlace(9)) != nullptr);
    QCOMPARE(s.text(IDC_RETENTION), QString("45"));
  }

  void onlineSendWritesBothMailboxFrames() {
    PageSessionFixture s;
    QVERIFY(onlineWithMailboxes(s, {{routingPlace(5), qx::core::RECEIVED_8001 + 5},
                                    {masterPlace(9), qx::core::RECEIVED_8001 + 4}}));
    QVERIFY(s.show(masterPlace(9)) != nullptr);
    s.type(IDC_RETENTION, "45");
    QVERIFY(s.show(routingPlace(5)) != nullptr);
    s.pick(IDC_TYPE, 3);
    s.type(IDC_DIR_STRF, "30");
    s.type(IDC_DIR_NEXT, "7");
    QVERIFY(s.send());
    const auto routing = s.writeFrames(8006);
    // One edited mailbox still sends sixteen records, in mailbox order, and the record at position
    // 5 carries index 344 + 5 = 349.
    QCOMPARE(routing.size(), std::size_t{16});
    QCOMPARE(routing[5].index, 349);
    // An item is its number, its length and its value. Type entry 3 goes out as 4, 30 as 0x1e, and
    // mailbox 7 as two bytes with the high one first: 0x015f = 351 = 344 + 7.
    QVERIFY(PageSessionFixture::carries(routing[5].items, QByteArray("\x00\x01\x04", 3)));
    QVERIFY(PageSessionFixture::carries(routing[5].items, QByteArray("\x02\x01\x1e", 3)));
    QVERIFY(PageSessionFixture::carries(routing[5].items, QByteArray("\x05\x02\x01\x5f", 4)));
    const auto master = s.writeFrames(8005);
    QCOMPARE(master.size(), std::size_t{16});
    // Master mailboxes count from 320, so mailbox 9 has index 329; its 45 days go out as 0x2d in
    // item 11.
    QCOMPARE(master[9].index, 329);
    QVERIFY(PageSessionFixture::carries(master[9].items, QByteArray("\x0b\x01\x2d", 3)));
  }
};

QTEST_MAIN(TestVmRoutingMailboxPages)
#include "tst_vm_routing_mailbox_pages.moc"
