// The verified account codes page (program 1201): the character check, blocks of 50 chosen with
// Goto, the keep question, Save, Undo, and online the wait for the program.
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "gui/pages/system/account_codes_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using P = SystemVerifiableAccountCodes;

namespace {

const PagePlace kAccounts{GROUP_SYSTEM, SYSTEM_ACCOUNTS, "SystemVerifiableAccountCodes"};
const char* const kKeep = "Keep Changes Made to These Account Codes?";

// Goto: the keep question answered `keep` when it comes, the dialog given `entry`.
void goTo(PageSessionFixture& s, int entry, int keep = 0) {
  ScriptedUi ui;
  if (keep != 0) ui.answer(keep);
  if (keep != IDCANCEL) {
    ui.answer(IDOK);  // "Exit Dialog and Use New Entry?"
    ui.onDialog([entry](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText(QString::number(entry));
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
  }
  QVERIFY(qx::test::clickControl(s.page()->window(), P::kGotoButton));
  if (keep != 0) QCOMPARE(ui.boxes().first().text, QString(kKeep));
}

int shownFirst(PageSessionFixture& s) { return s.text(P::numberFieldId(1)).toInt(); }

}  // namespace

class TestAccountCodes : public QObject {
  Q_OBJECT
 private slots:
  void theFirstBlockRunsDownTheColumns() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kAccounts) != nullptr);
    for (int position : {1, 10, 11, 41, 50}) {
      QCOMPARE(s.text(P::numberFieldId(position)), QString::number(position));
      QCOMPARE(s.text(P::codeEditId(position)), QString());
    }
  }

  // Only the digits and the star stay, with the message; the focus comes back.
  void invalidCharactersAreRemoved() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kAccounts) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.type(P::codeEditId(3), "12#4");
    QTest::keyClick(s.control<QLineEdit>(P::codeEditId(3)), Qt::Key_Tab);
    QCOMPARE(ui.texts(),
             QStringList{"There were invalid characters entered for this Account Code.  Valid "
                         "characters are 0-9 and *.  All other characters have been removed."});
    QCOMPARE(s.text(P::codeEditId(3)), QString("124"));
    QTRY_COMPARE(s.dlg().focusWidget(), s.control(P::codeEditId(3)));
    s.type(P::codeEditId(4), "**0");
    QTest::keyClick(s.control<QLineEdit>(P::codeEditId(4)), Qt::Key_Tab);
    QCOMPARE(ui.boxes().size(), 1);
  }

  void gotoShowsABlockWithinTheModelsCodes_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("first");
    QTest::newRow("1000") << int{MODEL_QX2000} << 1000 << 951;
    QTest::newRow("475") << int{MODEL_QX2000} << 475 << 475;
    QTest::newRow("0") << int{MODEL_QX2000} << 0 << 1;
    QTest::newRow("QX1000 500") << int{MODEL_QX1000} << 500 << 451;
  }
  void gotoShowsABlockWithinTheModelsCodes() {
    QFETCH(int, model);
    QFETCH(int, entry);
    QFETCH(int, first);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show(kAccounts) != nullptr);
    g_verified_account_code_copy[static_cast<std::size_t>(first - 1)] = "55";
    goTo(s, entry);
    QCOMPARE(shownFirst(s), first);
    QCOMPARE(s.text(P::numberFieldId(50)), QString::number(first + 49));
    QCOMPARE(s.text(P::codeEditId(1)), QString("55"));
  }

  // Yes keeps the block in the copy: it shows again after Goto 51 and Goto 1, the question comes
  // again (the table still has the old code), and Save stores it.
  void keptCodesAreStoredBySave() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kAccounts) != nullptr);
    s.type(P::codeEditId(1), "4711");
    goTo(s, 51, IDYES);
    QCOMPARE(shownFirst(s), 51);
    goTo(s, 1);
    QCOMPARE(s.text(P::codeEditId(1)), QString("4711"));
    QCOMPARE(g_verified_account_code[0], std::string());
    goTo(s, 51, IDYES);
    s.type(P::codeEditId(2), "*9");  // entry 52, in the shown block
    QVERIFY(s.save());
    QCOMPARE(g_verified_account_code[0], std::string("4711"));
    QCOMPARE(g_verified_account_code[51], std::string("*9"));
  }

  // Cancel in the keep question: no Goto, nothing changes. No drops the typing with the block.
  void cancelAndNo() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kAccounts) != nullptr);
    s.type(P::codeEditId(5), "123");
    goTo(s, 51, IDCANCEL);
    QCOMPARE(shownFirst(s), 1);
    QCOMPARE(s.text(P::codeEditId(5)), QString("123"));
    goTo(s, 51, IDNO);
    goTo(s, 1);
    QCOMPARE(s.text(P::codeEditId(5)), QString());
    QVERIFY(s.save());
    QCOMPARE(g_verified_account_code[4], std::string());
  }

  // Undo drops what was typed and kept: the table shows again.
  void undoShowsTheTableAgain() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_verified_account_code[0] = "100";
    QVERIFY(s.show(kAccounts) != nullptr);
    s.type(P::codeEditId(1), "200");
    goTo(s, 51, IDYES);
    s.type(P::codeEditId(1), "300");
    s.dlg().OnCommand(1013);
    QCOMPARE(s.text(P::codeEditId(1)), QString());
    goTo(s, 1);
    QCOMPARE(s.text(P::codeEditId(1)), QString("100"));
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_verified_account_code[0], std::string("100"));
    QCOMPARE(g_verified_account_code[50], std::string());
  }

  // Online, before 1201 has come the codes cannot be edited; Goto still browses.
  void onlineTheCodesWaitForTheirProgram() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(kAccounts) != nullptr);
    QVERIFY(QTest::qWaitFor(
        [] {
          return g_stage_done.get(qx::core::RECEIVE_STAGE_1201) == 1 &&
                 !qx::session::g_session_control.groupWaiting(qx::core::WAITING_ACCOUNTS);
        },
        30000));
    g_program_received.set(qx::core::RECEIVED_1201, 0);
    s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_TIMERS);
    QVERIFY(s.show(kAccounts) != nullptr);
    QVERIFY(!s.control(P::codeEditId(1))->isEnabled());
    QVERIFY(s.control(P::kGotoButton)->isEnabled());
    goTo(s, 101);
    QCOMPARE(shownFirst(s), 101);
    QVERIFY(!s.control(P::codeEditId(50))->isEnabled());

    g_program_received.set(qx::core::RECEIVED_1201, 1);
    s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_TIMERS);
    QVERIFY(s.show(kAccounts) != nullptr);
    QVERIFY(s.control(P::codeEditId(1))->isEnabled());
  }
};

QTEST_MAIN(TestAccountCodes)
#include "tst_account_codes.moc"
