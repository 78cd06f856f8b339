// The voice mail Options page: range checks and the pager filter at focus loss, the fax transfer
// extension typed as an extension and kept as its code, the leave and the commit of a malformed
// entry, the enabling, and end to end: Save and Open, and online program 8004's write frame.
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "gui/pages/voice_mail/vm_options_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// Place of the page that the tests hand to show(), which also loads the page from the database, so
// values a test wants displayed have to be set before it.
const PagePlace kOptions{GROUP_VOICE_MAIL, VM_OPTIONS, "VoiceMailConfigPPage"};
constexpr int kFax = VoiceMailConfigPPage::IDC_FAX;

// File New with the built-in voice mail, the page shown in an active window (focus checks).
VoiceMailConfigPPage* showBuiltIn(PageSessionFixture& s, int model = MODEL_QX2000) {
  if (!s.fileNew(model)) return nullptr;
  // The type has to be set after File New and before the page is shown: File New alone leaves
  // these fields disabled, and the page judges its enabling when it is activated.
  g_vm_type = VM_TYPE_BUILT_IN;
  auto* page = s.show<VoiceMailConfigPPage>(kOptions);
  s.dlg().show();
  // Leaving a field is a focus change, and Qt delivers those dependably only in an active window.
  // Without one, null is returned, so a test stops at its first check instead of failing later on
  // a misleading text.
  if (!QTest::qWaitForWindowActive(&s.dlg())) return nullptr;
  return page;
}

// Enters the text, then sends Tab, so the field's own check runs as the focus moves on. A refused
// entry opens a message box during this call, so a ScriptedUi must already be there to answer it.
void typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  s.type(id, text);
  QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
}

}  // namespace

// Each test builds its own PageSessionFixture, but the options, the voice-mail type and the
// received flags are globals. Tests therefore set them after File New, and read them back only
// after a save, a send or a store has written the page.
class TestVmOptionsPage : public QObject {
  Q_OBJECT
 private slots:
  void numbersAreCheckedAsTheyAreLeft_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("sub 0") << 1060 << "0"
                           << "120"
                           << "The Subscriber Message Length is out of range and will be set to "
                              "a default value.";
    QTest::newRow("non-sub 4096") << 1061 << "4096"
                                  << "120"
                                  << "The Non-Subscriber Message Length is out of range and will "
                                     "be set to a default value.";
    // 61 stands and 256 falls back to 5, so the upper limit lies somewhere from 61 to 255.
    QTest::newRow("backup 61 kept") << 1062 << "61"
                                    << "61" << none;
    QTest::newRow("backup 256") << 1062 << "256"
                                << "5"
                                << "The Message Backup Adv. Time is out of range and will be set "
                                   "to a default value.";
    // Zero is not refused everywhere: it stands as a dial delay, while the ring count and the call
    // interval below replace it by their defaults.
    QTest::newRow("dial delay 0 kept") << 1065 << "0"
                                       << "0" << none;
    QTest::newRow("rings 0") << 1070 << "0"
                             << "5"
                             << "The RNA Number of Rings Notification is out of range and will "
                                "be set to a default value.";
    QTest::newRow("notify 0") << 1067 << "0"
                              << "30"
                              << "The Non-Pager Call Interval is out of range and will be set to "
                                 "a default value.";
  }
  void numbersAreCheckedAsTheyAreLeft() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, id, typed);
    QCOMPARE(s.text(id), shown);
    // The whole list is compared, so a second box fails the row as well, and a row without a
    // message demands that no box came up.
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  // Stored values the checks would refuse, passed through without a key, stand as they are when
  // left and when another field is saved.
  void storedValuesPassedThroughStandAsTheyAre() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    // Typed by hand, this 0 would become 120, as the "sub 0" row shows; here it comes from the
    // database and is never typed.
    g_vm_options.subscriber_message_length = 0;
    g_vm_options.pager_callback_number = "555-12";
    QVERIFY(s.show<VoiceMailConfigPPage>(kOptions) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    for (int id : {1060, 1064}) {
      s.control<QLineEdit>(id)->setFocus();
      // The focus is awaited before Tab is sent, so that the key really leaves this field and its
      // check has its chance to run.
      QTRY_COMPARE(s.dlg().focusWidget(), s.control(id));
      QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
    }
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(s.text(1060), QString("0"));
    QCOMPARE(s.text(1064), QString("555-12"));

    // One real edit makes the page store at all. The two odd values must then survive a write-back
    // that does happen, not one that was skipped.
    s.type(1071, "42");
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_vm_options.subscriber_message_length, 0);
    QCOMPARE(g_vm_options.pager_callback_number, std::string("555-12"));
    QCOMPARE(g_vm_options.notify_attempts, 42);
  }

  void thePagerNumberKeepsItsCharacters() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The lower-case m and x are dropped and the capitals stay, although the message names only
    // digits, # and *: "9m1x#M*X" becomes "91#M*X".
    typeAndLeave(s, 1064, "9m1x#M*X");
    QCOMPARE(ui.texts(), QStringList{"There were invalid characters entered for the Pager "
                                     "Notification Number.  Valid characters are 0-9, #, and *.  "
                                     "All other characters have been removed."});
    QCOMPARE(s.text(1064), QString("91#M*X"));
    // After a correction the focus comes back to the field, possibly only once events have run,
    // hence the wait.
    QTRY_COMPARE(s.dlg().focusWidget(), s.control(1064));
    typeAndLeave(s, 1064, "M12X");
    // Boxes add up over the test, so a count still at 1 means that "M12X" passed without a
    // message.
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(s.control<QLineEdit>(1064)->maxLength() >= 12, true);
  }

  void theFaxExtensionIsLookedUpAsItIsLeft() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s) != nullptr);
    QCOMPARE(s.text(kFax), QString("UND"));
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, kFax, "5a");
    QCOMPARE(ui.texts(), QStringList{"The data entered for Fax Transfer Extension is invalid and "
                                     "will be set to UND."});
    QCOMPARE(s.text(kFax), QString("UND"));
    // Extension 5 is found without a box and is stored as its code 349; the field goes on showing
    // the extension.
    typeAndLeave(s, kFax, "5");
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(s.save());
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("349"));
    // 9999 is well formed but names nothing, so the field returns to the 5 saved before. A
    // malformed entry such as "5a" gives UND instead.
    typeAndLeave(s, kFax, "9999");
    QCOMPARE(ui.texts().last(), QString("The extension entered for the Fax Transfer Extension is "
                                        "invalid.  This item's original value will be restored."));
    QCOMPARE(s.text(kFax), QString("5"));
  }

  // A QX1000 has stations 1 to 34: the extension of port index 40 names nothing there.
  void aQx1000LooksOnlyAtItsOwnPorts() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, MODEL_QX1000) != nullptr);
    // Index 40 lies beyond the 34 stations, so a lookup running over the whole table would wrongly
    // accept 777 without a box.
    g_database.g_station_ext_number[40] = "777";
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, kFax, "777");
    QCOMPARE(ui.boxes().size(), 1);
    // UND is the original value here, restored because 777 was not found.
    QCOMPARE(s.text(kFax), QString("UND"));
    typeAndLeave(s, kFax, "501");
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("201"));
  }

  // Leaving with a malformed entry keeps the page in front; a commit stores UND.
  void aMalformedFaxStopsTheLeaveAndIsCommittedAsUnd() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    g_vm_options.fax_transfer_extension = "330";
    auto* page = s.show<VoiceMailConfigPPage>(kOptions);
    QVERIFY(page != nullptr);
    // The stored code 330 is shown as the extension it stands for, 602.
    QCOMPARE(s.text(kFax), QString("602"));
    // Typed without Tab, so the field's own check has not run and OnKillActive is the first to
    // judge the empty entry.
    s.type(kFax, "");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->OnKillActive());
    // The check on leaving the page has its own wording, different from the one given as the field
    // loses the focus.
    const QString leave =
        "The Data entered for the Fax Transfer Extension is invalid and will be set to UND";
    QCOMPARE(ui.texts(), QStringList{leave});
    QCOMPARE(s.text(kFax), QString("UND"));
    // The refused leave has changed only the field; the database holds 330 until the store below
    // writes the UND now shown.
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("330"));
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("UND"));
  }

  // Nothing is edited unless the built-in voice mail is chosen; a page not edited stores nothing.
  void onlyTheBuiltInTypeIsEditable() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kOptions) != nullptr);
    for (int id : {1035, 1060, 1063, 1064, 1066})
      QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    // Changed after the page has loaded, so the fields and the database may differ; leaving must
    // not write the fields over this 0.
    g_vm_options.notify_attempts = 0;
    QVERIFY(asProgrammingPage(s.page())->OnKillActive());
    QCOMPARE(g_vm_options.notify_attempts, 0);
    QCOMPARE(g_vm_options_modified.load(), 0);
  }

  // Online, the fields wait for program 8004 itself: another voice-mail program come alone does
  // not open fields whose edits the page could not store.
  void onlineTheFieldsWaitFor8004() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    auto* page = s.show<VoiceMailConfigPPage>(kOptions);
    QVERIFY(page != nullptr);
    qx::test::startSession(qx::session::SessionMode::Local);
    // Of the eight programs from 8001 on, only 8001 is marked as received.
    for (int p = 0; p < 8; ++p) g_program_received.set(qx::core::RECEIVED_8001 + p, p == 0);
    page->OnSetActive();
    for (int id : {1035, 1060, 1063, 1064, 1066})
      QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    g_program_received.set(qx::core::RECEIVED_8001 + 3, 1);
    // Setting the flag does not touch the page; the enabling is judged again when the page is
    // activated.
    page->OnSetActive();
    for (int id : {1035, 1060, 1063, 1064, 1066})
      QVERIFY2(s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    // The session mode is set outside the fixture's own calls, so the test puts it back itself.
    qx::test::startSession(qx::session::SessionMode::Offline);
  }

  void editsSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, kFax, "600");
    s.type(1071, "42");
    s.click(1035);
    QVERIFY(s.save());
    QCOMPARE(ui.boxes().size(), 0);
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("328"));
    // Both values are spoiled in memory, so the 600 and the 42 shown after reopening can only come
    // from the file.
    g_vm_options.fax_transfer_extension = "UND";
    g_vm_options.notify_attempts = 1;
    QVERIFY(s.reopen());
    QCOMPARE(s.text(kFax), QString("600"));
    QCOMPARE(s.text(1071), QString("42"));
    QVERIFY(s.isChecked(1035));
  }

  void online8004CarriesTheFaxCode() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(kOptions) != nullptr);
    // The type is set only after 8004 has arrived, so that the download is not still under way
    // when the test changes the database.
    QVERIFY(QTest::qWaitFor([] { return g_program_received.get(qx::core::RECEIVED_8001 + 3) == 1; },
                            30000));
    g_vm_type = VM_TYPE_BUILT_IN;
    // Going to another page and back activates the Options page anew, which lets it see the
    // changed type and enable its fields.
    s.workspace().switchSubgroup(GROUP_VOICE_MAIL, VM_MASTER);
    QVERIFY(s.show(kOptions) != nullptr);
    QVERIFY(s.control(kFax)->isEnabled());
    // Neither field is left before sending, so the send itself has to commit the page and turn
    // extension 5 into its code.
    s.type(kFax, "5");
    s.type(1071, "42");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(8004);
    QCOMPARE(frames.size(), std::size_t{1});
    // Item 3 with a length of 2 carries the code with its high byte first: 0x015D is 256 + 93 =
    // 349, not the 5 that was typed.
    QVERIFY(PageSessionFixture::carries(frames[0].items, QByteArray("\x03\x02\x01\x5d", 4)));
    QCOMPARE(g_vm_options.fax_transfer_extension, std::string("349"));
    QCOMPARE(g_vm_options.notify_attempts, 42);
  }
};

QTEST_MAIN(TestVmOptionsPage)
#include "tst_vm_options_page.moc"
