// The dial action table pages: the factory table as shown, the number filter as a field is left,
// "UND" emptying its number, each page writing only its own two tables under its own flag, the
// enabling, and end to end: Save and Open, and online program 8008's write frame of table 15.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/datafile/layout_voice_mail.h"
#include "gui/pages/voice_mail/dial_action_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using P = DialActionTablesPage;

namespace {

// k counts from 1 to 8 and is not checked. Page k holds tables 2k - 1 and 2k, as slots 0 and 1:
// page 6 shows tables 11 and 12, page 8 tables 15 and 16.
PagePlace pageOf(int k) {
  static const std::string names[8] = {
      "VoiceMailDialActionTablesPPage1", "VoiceMailDialActionTablesPPage2",
      "VoiceMailDialActionTablesPPage3", "VoiceMailDialActionTablesPPage4",
      "VoiceMailDialActionTablesPPage5", "VoiceMailDialActionTablesPPage6",
      "VoiceMailDialActionTablesPPage7", "VoiceMailDialActionTablesPPage8"};
  return {GROUP_VOICE_MAIL, VM_ACTION, names[k - 1].c_str()};
}

constexpr int kKey5 = 4;  // key index of key 5

// The cell itself in g_database, returned by reference so that a test can both seed it and read it
// back. table counts from 1 but key from 0: numberCell(15, kKey5) is table 15's key 5, shown in
// slot 0 of page 8.
std::string& numberCell(int table, int key) {
  using namespace qx::datafile;
  return g_database.g_vm_dial_action.number[static_cast<std::size_t>(dialActionRow(
      dialActionSlot(table), key))][static_cast<std::size_t>(dialActionColumn(table))];
}
int& actionCell(int table, int key) {
  using namespace qx::datafile;
  return g_database.g_vm_dial_action.action[static_cast<std::size_t>(dialActionRow(
      dialActionSlot(table), key))][static_cast<std::size_t>(dialActionColumn(table))];
}

// The type is set after File New and before the page is shown, because the page enables its fields
// by it. The window must be active, since the tests that leave a field with Tab depend on real
// focus changes.
bool showBuiltIn(PageSessionFixture& s, int page, int model = MODEL_QX2000) {
  if (!s.fileNew(model)) return false;
  g_vm_type = VM_TYPE_BUILT_IN;
  if (s.show(pageOf(page)) == nullptr) return false;
  s.dlg().show();
  return QTest::qWaitForWindowActive(&s.dlg());
}

}  // namespace

class TestDialActionPages : public QObject {
  Q_OBJECT
 private slots:
  void theFactoryTableOne() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, 1));
    using namespace qx::datafile;
    struct Row {
      int key;
      int action;
      const char* number;
    };
    // Keys are indexes from 0, so 2 is key 3. The last row is a key with action 0, whose number
    // must be empty and disabled; the others have an action and an enabled number.
    const Row rows[] = {{2, 2, "XXX"},
                        {3, 2, "XXX"},
                        {DA_KEY_0, 2, "300"},
                        {DA_KEY_TIMEOUT, 2, "300"},
                        {DA_KEY_STAR, 3, "IXXX"},
                        {DA_KEY_POUND, 5, "IXXX"},
                        {0, 0, ""}};
    for (const Row& r : rows) {
      QCOMPARE(s.currentIndex(P::comboId(0, r.key)), r.action);
      QCOMPARE(s.text(P::numberId(0, r.key)), QString(r.number));
      QCOMPARE(s.control(P::numberId(0, r.key))->isEnabled(), r.action != 0);
      // The same keys in the page's second table, slot 1, must all show action 0, so table 1's
      // values have not leaked into table 2.
      QCOMPARE(s.currentIndex(P::comboId(1, r.key)), 0);
    }
  }

  void theNumberFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("told");
    QTest::newRow("12a*") << "12a*"
                          << "12*" << true;
    QTest::newRow("9x") << "9x"
                        << "9" << true;
    QTest::newRow("ab") << "ab"
                        << "" << true;
    // Each accepted letter and sign passes unchanged and without a box. In "12a*" the * after the
    // bad letter is kept, so the filter drops single characters and does not cut the text there.
    QTest::newRow("#*XNIP") << "#*XNIP"
                            << "#*XNIP" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
  }
  void theNumberFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, told);
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, 1));
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Key index 2 has action 2 in the factory table, so its number field is enabled and can take
    // the focus that Tab then moves away.
    const int id = P::numberId(0, 2);
    s.type(id, typed);
    QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
    QCOMPARE(s.text(id), kept);
    QCOMPARE(ui.texts(), told ? QStringList{"There were invalid characters entered for this "
                                            "Number.  Valid characters are 0-9, #, *, X, N, I, "
                                            "and P.  All other characters have been removed."}
                              : QStringList{});
  }

  // A number held with characters no entry takes (as a file may hold it), only passed through:
  // no box, the number shown and kept as it is, also when the page stores another edit.
  void aHeldNumberOnlyPassedThroughStays() {
    PageSessionFixture s;
    // showBuiltIn is not used here: the cells must be seeded after File New has filled the tables
    // and before the page loads them.
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    numberCell(3, 2) = "12ab";
    actionCell(3, 2) = 2;
    QVERIFY(s.show(pageOf(2)) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    const int id = P::numberId(0, 2);
    QCOMPARE(s.text(id), QString("12ab"));
    s.control(id)->setFocus();
    QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(s.text(id), QString("12ab"));
    // An edit in slot 1, table 4, gives the store something to write while table 3's number stays
    // unedited.
    s.pick(P::comboId(1, 0), 7);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(numberCell(3, 2), std::string("12ab"));
    QCOMPARE(actionCell(4, 0), 7);
  }

  void undEmptiesAndDisablesTheNumber() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, 1));
    s.pick(P::comboId(0, 2), 0);
    QCOMPARE(s.text(P::numberId(0, 2)), QString());
    QVERIFY(!s.control(P::numberId(0, 2))->isEnabled());
    // Key index 0 starts with action 0 and a disabled number, so this checks the opposite change:
    // choosing an action enables the field.
    s.pick(P::comboId(0, 0), 7);
    QVERIFY(s.control(P::numberId(0, 0))->isEnabled());
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(actionCell(1, 2), 0);
    QCOMPARE(numberCell(1, 2), std::string());
    QCOMPARE(actionCell(1, 0), 7);
    QCOMPARE(g_mailbox_modified.dial_action.get(0), 1);
  }

  // Page 6 edited, page 8 shown first: it loads its own tables and its leave writes nothing.
  void eachPageOwnsItsTablesAndFlag() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, 6));
    s.pick(P::comboId(1, kKey5), 1);
    s.type(P::numberId(1, kKey5), "77");
    // Written straight to the database while page 6 is up, so page 8 can show "5" only by loading
    // it on being shown.
    numberCell(15, kKey5) = "5";
    QVERIFY(s.show(pageOf(8)) != nullptr);
    QCOMPARE(actionCell(12, kKey5), 1);
    QCOMPARE(numberCell(12, kKey5), std::string("77"));
    QCOMPARE(s.text(P::numberId(0, kKey5)), QString("5"));
    // Changed behind the shown page, whose field still holds "5". A leave that wrote unedited
    // fields would put "5" back over "6".
    numberCell(15, kKey5) = "6";
    QVERIFY(asProgrammingPage(s.page())->OnKillActive());
    QCOMPARE(numberCell(15, kKey5), std::string("6"));
    // The flag index is the page number less one: 5 for page 6, 7 for page 8.
    QCOMPARE(g_mailbox_modified.dial_action.get(5), 1);
    QCOMPARE(g_mailbox_modified.dial_action.get(7), 0);
    QCOMPARE(actionCell(1, 2), 2);  // table 1 untouched
  }

  void onlyTheBuiltInTypeIsEditable() {
    PageSessionFixture s;
    // g_vm_type is left as the new session sets it. Earlier tests in this process set it to
    // built-in, so the session must also start without that value.
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(pageOf(1)) != nullptr);
    QVERIFY(!s.control(P::comboId(0, 2))->isEnabled());
    QVERIFY(!s.control(P::numberId(1, 12))->isEnabled());
  }

  void table15Key5SurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(showBuiltIn(s, 8));
    s.pick(P::comboId(0, kKey5), 7);
    s.type(P::numberId(0, kKey5), "P12");
    QVERIFY(s.save());
    QCOMPARE(numberCell(15, kKey5), std::string("P12"));
    // Both cells are cleared after the save, so the values checked below can come only from the
    // file.
    numberCell(15, kKey5) = "";
    actionCell(15, kKey5) = 0;
    QVERIFY(s.reopen());
    QCOMPARE(s.currentIndex(P::comboId(0, kKey5)), 7);
    QCOMPARE(s.text(P::numberId(0, kKey5)), QString("P12"));
  }

  void table15Key5IsSentIn8008sFrame15() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(pageOf(8)) != nullptr);
    // Entry 7 counts from program 8001, hence 8008. The edit waits until the system's data has
    // arrived.
    QVERIFY(QTest::qWaitFor([] { return g_program_received.get(qx::core::RECEIVED_8001 + 7) == 1; },
                            30000));
    g_vm_type = VM_TYPE_BUILT_IN;
    // Leaving for another subgroup and showing page 8 again makes it take up the new type; the
    // check on the combo box below confirms it.
    s.workspace().switchSubgroup(GROUP_VOICE_MAIL, VM_OPTIONS);
    QVERIFY(s.show(pageOf(8)) != nullptr);
    QVERIFY(s.control(P::comboId(0, kKey5))->isEnabled());
    s.pick(P::comboId(0, kKey5), 7);
    s.type(P::numberId(0, kKey5), "P12");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(8008);
    // Without this flag the test would pass when no frame of index 15 was sent, as the check
    // inside the loop would never run.
    bool found = false;
    for (const auto& f : frames)
      if (f.index == 15) {
        found = true;
        QVERIFY(PageSessionFixture::carries(f.items, "P12"));
      }
    QVERIFY(found);
    QCOMPARE(actionCell(15, kKey5), 7);
  }
};

QTEST_MAIN(TestDialActionPages)
#include "tst_dial_action_pages.moc"
