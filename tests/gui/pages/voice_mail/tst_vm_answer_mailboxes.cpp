// The answer table pages' mailboxes: a number typed takes the first code that it names among
// the model's ports, the pilots and the routing mailboxes, and one that is no number or names
// nothing is said and corrected; a stored code shows the entry it names whatever the model, is
// kept by a store that did not edit it, and goes to the system as it came.
#include <QApplication>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "gui/pages/voice_mail/answer_table_pages.h"
#include "tests/gui/support/answer_table_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::answer;
using qx::core::vmAnswerColumn;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// Stations 1 and 6 numbered 100 and 106; entries 1 and 2 of table 3 of type Day of Week with
// the mailboxes `first` and `second`, as a data file can bring them.
void putStationCodes(qx::core::SystemDatabase& db, const std::string& first = "",
                     const std::string& second = " 5") {
  db.g_station_ext_number[0] = "100";
  db.g_station_ext_number[5] = "106";
  const int column = vmAnswerColumn(3, 0);
  for (std::size_t e = 0; e < 2; ++e) putDayOfWeek(db, column, e);
  db.g_vm_answer_schedule
      .text[qx::core::kVmAnswerMailboxField[0]][static_cast<std::size_t>(column)] = first;
  db.g_vm_answer_schedule
      .text[qx::core::kVmAnswerMailboxField[1]][static_cast<std::size_t>(column)] = second;
}

}  // namespace

class TestVmAnswerMailboxes : public QObject {
  Q_OBJECT
 private slots:
  // ---- Numbers typed ----------------------------------------------------------------------

  void aTextThatIsNoNumberBecomesUnd_data() {
    QTest::addColumn<QString>("typed");
    for (const char* t : {"", "007", "+5", " 5", "und", "-5"}) QTest::newRow(t) << QString(t);
  }
  void aTextThatIsNoNumberBecomesUnd() {
    QFETCH(QString, typed);
    PageSessionFixture s;
    QVERIFY(showTable(s, 3) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(3), typed);
    QCOMPARE(ui.texts(), QStringList{"The Data entered for Entry 4 Mailbox Number is invalid and "
                                     "will be set to UND"});
    QCOMPARE(s.text(entryMailbox(3)), QString("UND"));
  }

  void aNumberNamingNothingIsCorrectedAsItIsLeft() {
    PageSessionFixture s;
    QVERIFY(showTable(s, 2) != nullptr);
    storedEntry(2, 1) = "312";
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, vmAnswerColumn(2, 0)) = "200";
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(0), "999");
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 1 Mailbox is invalid.  This "
                                     "value will be set to UND."});
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    typeAndLeave(s, AnswerTablePage::IDC_DEFAULT_MAILBOX, "999");
    QCOMPARE(ui.texts().last(), QString("The extension entered for Default Mailbox is invalid.  "
                                        "This items original value will be restored."));
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("500"));
    // The commit puts the stored code's text back.
    s.type(entryMailbox(1), "999");
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(ui.texts().last(), QString("The extension entered for Entry 2 Mailbox is invalid.  "
                                        "This items original value will be restored."));
    QCOMPARE(storedEntry(2, 1), std::string("312"));
    QCOMPARE(s.text(entryMailbox(1)), QString("700"));
    QCOMPARE(storedEntry(2, 0), std::string("UND"));
    QCOMPARE(ui.boxes().size(), 3);
  }

  // Stations first, then voice-mail ports, pilots, routing mailboxes.
  void theNumberTakesTheFirstCode_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("station before pilot") << int(MODEL_QX2000) << "700"
                                          << "4";
    QTest::newRow("free 3 is a mailbox") << int(MODEL_QX2000) << "3"
                                         << "347";
    QTest::newRow("station 35 on a QX2000") << int(MODEL_QX2000) << "334"
                                            << "34";
    QTest::newRow("port 208") << int(MODEL_QX1000) << "507"
                              << "207";
    QTest::newRow("ring group 8") << int(MODEL_QX2000) << "607"
                                  << "335";
    QTest::newRow("UND") << int(MODEL_QX2000) << "UND"
                         << "UND";
  }
  void theNumberTakesTheFirstCode() {
    QFETCH(int, model);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    PageSessionFixture s;
    QVERIFY(showTable(s, 1, model) != nullptr);
    g_database.g_station_ext_number[4] = "700";  // also UCD/ACD group 1's pilot
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(2), typed);
    QCOMPARE(ui.boxes().size(), 0);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(storedEntry(1, 2), stored.toStdString());
  }

  void aQx1000HasNoStation35() {
    PageSessionFixture s;
    QVERIFY(showTable(s, 1, MODEL_QX1000) != nullptr);
    g_database.g_station_ext_number[34] = "888";
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, entryMailbox(2), "888");
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 3 Mailbox is invalid.  This "
                                     "value will be set to UND."});
  }

  // ---- Stored codes -----------------------------------------------------------------------

  // A stored station code shows the entry it names on every table, whatever the model: a port
  // the QX1000 lacks and one between the stations and the voice-mail ports too. A code beyond
  // the station table that names nothing else shows as UND.
  void aStoredCodeShowsItsEntryOnEveryTable_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 8; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void aStoredCodeShowsItsEntryOnEveryTable() {
    QFETCH(int, n);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_vm_type = VM_TYPE_BUILT_IN;
    g_database.g_station_ext_number[40] = "340";  // no station 41 on a QX1000
    g_database.g_station_ext_number[150] = "450";
    const int column = vmAnswerColumn(n, 0);
    text(qx::core::kVmAnswerMailboxField[0], column) = "250";
    text(qx::core::kVmAnswerMailboxField[1], column) = "40";
    text(qx::core::kVmAnswerMailboxField[2], column) = "207";
    text(qx::core::kVmAnswerMailboxField[3], column) = "150";
    text(qx::core::kVmAnswerMailboxField[4], column) = "41";  // a port the factory left empty
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column) = "359";
    QVERIFY(s.show(tablePlace(n)) != nullptr);
    QCOMPARE(s.text(answerEntryId(0, ENTRY_MAILBOX)), QString("UND"));
    QCOMPARE(s.text(answerEntryId(1, ENTRY_MAILBOX)), QString("340"));
    QCOMPARE(s.text(answerEntryId(2, ENTRY_MAILBOX)), QString("507"));
    QCOMPARE(s.text(answerEntryId(3, ENTRY_MAILBOX)), QString("450"));
    QCOMPARE(s.text(answerEntryId(4, ENTRY_MAILBOX)), QString(""));
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("15"));
  }

  // Mailboxes whose codes the page cannot show stay stored; one typed that names nothing is
  // said while it still shows what was typed, then shows the stored one again, no edit.
  void aMailboxThePageCannotShowIsKept() {
    PageSessionFixture s;
    auto* page = showTable(s, 5, MODEL_QX2000, false);
    QVERIFY(page != nullptr);
    const int column = vmAnswerColumn(5, 0);
    text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column) = "250";
    storedEntry(5, 0) = "-5";  // a number that names nothing
    page->OnSetActive();
    QCOMPARE(s.text(AnswerTablePage::IDC_DEFAULT_MAILBOX), QString("UND"));
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    s.type(entryMailbox(1), "305");
    s.type(entryMailbox(0), "999");
    ScriptedUi ui;
    QStringList shown;
    ui.answerOkBoxes().onMessage([&] { shown << s.text(entryMailbox(0)); });
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Entry 1 Mailbox is invalid.  This "
                                     "items original value will be restored."});
    QCOMPARE(shown, QStringList{"999"});
    QCOMPARE(s.text(entryMailbox(0)), QString("UND"));
    QVERIFY(!page->fieldEdited(entryMailbox(0)));
    QCOMPARE(storedEntry(5, 0), std::string("-5"));
    QCOMPARE(text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column), std::string("250"));
    QCOMPARE(storedEntry(5, 1), std::string("5"));
    QVERIFY(!page->isModified());
  }

  // A stored mailbox is read as the number the sender sends: "" as code 0 and " 5" as code 5,
  // the stations numbered 100 and 106; a data file brings them and keeps them as they are.
  void aStoredCodeShowsTheStationItIsSentAs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    putStationCodes(g_database);
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QVERIFY(s.save());
    putStationCodes(g_database, "UND", "UND");
    QVERIFY(s.reopen());
    QCOMPARE(s.text(entryMailbox(0)), QString("100"));
    QCOMPARE(s.text(entryMailbox(1)), QString("106"));
    QCOMPARE(storedEntry(3, 0), std::string(""));
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(storedEntry(3, 0), std::string(""));
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
  }

  void aStoredCodeReachesTheSystemAsShown() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    putStationCodes(g_database);
    QVERIFY(s.show(tablePlace(3)) != nullptr);
    QCOMPARE(s.text(entryMailbox(0)), QString("100"));
    QCOMPARE(s.text(entryMailbox(1)), QString("106"));
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(s.send());
    // Items 4 and 5 (entries 1 and 2): type Day of Week, mailbox codes 0 and 5.
    const QByteArray entry1("\x04\x10\x00\x01\x00\x00", 6);
    const QByteArray entry2("\x05\x10\x00\x01\x00\x05", 6);
    QList<int> carrying;
    for (const auto& frame : s.writeFrames(8007))
      if (PageSessionFixture::carries(frame.items, entry1) &&
          PageSessionFixture::carries(frame.items, entry2))
        carrying << frame.index;
    QCOMPARE(carrying, QList<int>{3});
    QCOMPARE(storedEntry(3, 1), std::string(" 5"));
  }

  // QX1000 with the built-in voice mail: table 1's default mailbox names port 40, which the
  // QX1000 lacks, numbered 340. The page shows 340; passing through the field and storing the
  // page keep the code, which goes to the system as it came. Typed, 340 names no station of the
  // QX1000 and the field shows the stored one again; a station of the QX1000 typed is stored.
  void aQx1000PortIsShownKeptAndSentAsStored() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX1000));
    g_vm_type = VM_TYPE_BUILT_IN;
    const int column = vmAnswerColumn(1, 0);
    g_database.g_station_ext_number[40] = "340";
    std::string& stored = text(qx::core::VM_ANSWER_DEFAULT_MAILBOX, column);
    stored = "40";
    auto* page = s.show<AnswerTablePage>(tablePlace(1));
    QVERIFY(page != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    const int id = AnswerTablePage::IDC_DEFAULT_MAILBOX;
    QCOMPARE(s.text(id), QString("340"));

    ScriptedUi ui;
    ui.answerOkBoxes();
    s.control(id)->setFocus();
    QTest::keyClick(s.control(id), Qt::Key_Tab);
    QVERIFY(page->StoreToDatabase());
    QVERIFY(page->OnKillActive());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(stored, std::string("40"));
    QCOMPARE(flagOf(column), 0);
    QVERIFY(!page->isModified());

    page->OnSetActive();
    s.click(AnswerTablePage::IDC_SCHEDULE_OVERRIDE);
    QVERIFY(s.send());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(stored, std::string("40"));
    // Item 2, the default mailbox, as code 40; item 3 (Next Table) follows.
    const QByteArray mailbox("\x02\x02\x00\x28\x03\x01", 6);
    QList<int> carrying;
    for (const auto& frame : s.writeFrames(8007))
      if (PageSessionFixture::carries(frame.items, mailbox)) carrying << frame.index;
    QCOMPARE(carrying, QList<int>{1});
    QCOMPARE(s.text(id), QString("340"));

    typeAndLeave(s, id, "340");
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Default Mailbox is invalid.  This "
                                     "items original value will be restored."});
    QCOMPARE(s.text(id), QString("340"));
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(stored, std::string("40"));
    typeAndLeave(s, id, QString::fromStdString(g_database.g_station_ext_number[33]));
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(stored, std::string("33"));
  }
};

QTEST_MAIN(TestVmAnswerMailboxes)
#include "tst_vm_answer_mailboxes.moc"
