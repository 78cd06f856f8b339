// The dial-code table pages of the Toll Restriction group (United States): the entry check with
// the shared 600 units, Sort, Clear All, and the level moves with the keep-changes question.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/common/dial_code_tables.h"
#include "core/session/session_control.h"
#include "gui/pages/toll/toll_code_pages.h"
#include "tests/gui/pages/toll/toll_session.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kNpa{GROUP_TOLL_RESTRICTION, 0, "TollRestrictionNPATablePPage"};
const PagePlace kSixDigit{GROUP_TOLL_RESTRICTION, 0, "TollRestrictionSixDigitAnalysisPPage"};
const PagePlace kNon1Six{GROUP_TOLL_RESTRICTION, 0, "TollRestrictionNon1PlusSixDigitPPage"};

constexpr int kEntry1 = 1265, kEntry2 = 1266, kEntry3 = 1268, kEntry20 = 1286;

int flag(int family, int level) { return g_toll_level_modified.get(1 + family, level - 1); }

using TollSession = qx::test::TollSession<DialCodeTablePage>;
using qx::test::fillTollTable;
using qx::test::tollCode;

}  // namespace

class TestTollCodePages : public QObject {
  Q_OBJECT
 private slots:
  void init() { g_current_toll_level = 1; }

  void pagesSitInTheUnitedStatesSheet() {
    TollSession t(kNpa);
    auto* sheet = t.ws().shownSheet();
    QVERIFY(sheet != nullptr);
    for (const char* name : {"TollRestrictionEqualAccessPPage", "TollRestrictionNPATablePPage",
                             "TollRestrictionSixDigitAnalysisPPage", "TollRestrictionNxxTablePPage",
                             "TollRestrictionNon1PlusSixDigitPPage"})
      QVERIFY2(t.ws().findPage(name) != nullptr, name);
    // Entries run down the columns: 15 is 1270, 85 the last column's first.
    QCOMPARE(t.page->entryId(15), 1270);
    QCOMPARE(t.page->entryId(30), 1285);
    QCOMPARE(t.page->entryId(85), 1355);
    QVERIFY(t.s.control<QLineEdit>(1366) != nullptr);
    QCOMPARE(t.s.control<QLineEdit>(kEntry1)->maxLength(), 3);
  }

  void theEntryCheckRefusesMalformedCodes_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    for (const char* ok : {"12*", "***", "212"}) QTest::newRow(ok) << "npa" << ok << true;
    for (const char* bad : {"1", "12", "1 2", "12#", "12a"})
      QTest::newRow(bad) << "npa" << bad << false;
    QTest::newRow("six 123") << "six"
                             << "123" << false;
    QTest::newRow("six 12 456") << "six"
                                << "12 456" << false;
    QTest::newRow("six 30517*") << "six"
                                << "30517*" << true;
  }
  void theEntryCheckRefusesMalformedCodes() {
    QFETCH(QString, place);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    TollSession t(place == "npa" ? kNpa : kSixDigit);
    t.s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&t.s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.typeAndLeave(kEntry20, text);
    if (passes) {
      QVERIFY(ui.texts().isEmpty());
      QCOMPARE(t.s.text(kEntry20), text);
      return;
    }
    QCOMPARE(ui.texts(), QStringList{"Please enter a valid number for entry 20."});
    QCOMPARE(t.s.text(kEntry20), QString());
    QTRY_COMPARE(t.s.dlg().focusWidget(), t.s.control(kEntry20));
  }

  // A stored code no entry check would take, passed over, stays; an edit of another entry
  // stores the table with it.
  void aStoredCodePassedOverIsKept() {
    TollSession t(kNpa);
    tollCode(TOLL_FAMILY_NPA, 1, 0) = "12";
    t.reload();
    t.s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&t.s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.s.control<QLineEdit>(kEntry1)->setFocus();
    QTRY_COMPARE(t.s.dlg().focusWidget(), t.s.control(kEntry1));
    QTest::keyClick(t.s.control<QLineEdit>(kEntry1), Qt::Key_Tab);
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(t.s.text(kEntry1), QString("12"));
    QVERIFY(!t.page->isModified());

    t.typeAndLeave(kEntry2, "212");
    QVERIFY(t.s.save());
    QCOMPARE(ui.texts(), QStringList{});
    const auto& codes = g_toll_code_table[TOLL_FAMILY_NPA][0].code;
    QVERIFY(std::find(codes.begin(), codes.end(), std::string("12")) != codes.end());
    QVERIFY(std::find(codes.begin(), codes.end(), std::string("212")) != codes.end());
  }

  // 598 units in use: a new six-digit code makes 600 and passes; at 599 it is refused.
  void theSharedCapacityHoldsAcrossTables() {
    TollSession t(kSixDigit);
    t.s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&t.s.dlg()));
    fillTollTable(TOLL_FAMILY_EQUAL_ACCESS, 2, 100);
    fillTollTable(TOLL_FAMILY_NXX, 5, 98);
    fillTollTable(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 1, 100);
    fillTollTable(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 2, 100);
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.typeAndLeave(kEntry1, "555123");
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(t.s.text(kEntry1), QString("555123"));
    // 600 with the code on the page: one more is refused.
    t.typeAndLeave(kEntry2, "555124");
    QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kDialCodeCapacityText)});
    QCOMPARE(t.s.text(kEntry2), QString());
    // The counts are those of the stored tables: no refused or unstored code in them.
    QCOMPARE(g_dial_code_count[14], 0);
    QCOMPARE(g_dial_code_units, 2);
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(tollCode(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1, 0), std::string("555123"));
    QCOMPARE(tollCode(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1, 1), std::string());
    QCOMPARE(g_dial_code_count[14], 1);
    QCOMPARE(g_dial_code_units, 0);
  }

  // Sort: each code once, ascending, from entry 1; a code in a slot without an entry comes up.
  void sortOrdersTheLevelAndMarksNothing() {
    TollSession t(kNpa);
    tollCode(TOLL_FAMILY_NPA, 1, 98) = "*11";
    t.reload();
    const char* typed[] = {"555", "911", "123", "555", "", "012"};
    const int ids[] = {kEntry1, kEntry2, kEntry3, 1269, 1271, 1272};
    for (int k = 0; k < 6; ++k) t.s.type(ids[k], QString::fromLatin1(typed[k]));
    g_toll_level_modified.set(1 + TOLL_FAMILY_NPA, 0, 0);
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
    const char* sorted[] = {"*11", "012", "123", "555", "911", ""};
    for (int k = 0; k < 6; ++k) QCOMPARE(t.s.text(ids[k]), QString::fromLatin1(sorted[k]));
    QCOMPARE(flag(TOLL_FAMILY_NPA, 1), 0);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 1, 0), std::string());
  }

  // The typed codes are not dropped by a Sort before a move: the question still comes.
  void sortedTypingStillAsksBeforeAMove() {
    TollSession t(kNpa);
    t.s.type(kEntry2, "212");
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });  // Yes
    t.ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(t.level(), 2);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 1, 0), std::string("212"));
  }

  void nextAndGotoMoveOverTheLevels_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("level");
    QTest::newRow("9") << "9" << 7;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("-2") << "-2" << 1;
  }
  void nextAndGotoMoveOverTheLevels() {
    QFETCH(QString, entered);
    QFETCH(int, level);
    TollSession t(kNpa);
    tollCode(TOLL_FAMILY_NPA, level, 0) = "345";
    t.gotoLevel("5");
    QCOMPARE(t.level(), 5);
    t.gotoLevel(entered);
    QCOMPARE(t.level(), level);
    QCOMPARE(g_current_toll_level.load(), level);
    QCOMPARE(t.page->level(), level);
    QCOMPARE(t.s.text(kEntry1), QString("345"));
    // The page's own Next from 7 goes round to 1.
    t.gotoLevel("7", level != 7);
    QVERIFY(t.page->OnNext(7));
    QCOMPARE(t.page->level(), 1);
  }

  // Yes, then Goto cancelled: the level is stored and the page stays on it.
  void yesThenGotoCancelStoresAndStays() {
    TollSession t(kNpa);
    t.gotoLevel("4");
    t.s.type(kEntry3, "777");
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });      // Yes
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });  // Goto
    t.ws().OnGoto();
    QVERIFY(ui.allUsed());
    QCOMPARE(t.level(), 4);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 4, 0), std::string("777"));
    QCOMPARE(t.s.text(kEntry1), QString("777"));
  }

  // No drops the typing; with the prompt switched off the edits are stored without a question.
  void noDropsAndThePromptOffStores() {
    TollSession t(kNpa);
    t.s.type(kEntry1, "555");
    {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });  // No
      t.ws().OnNext();
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 1, 0), std::string());
    QCOMPARE(flag(TOLL_FAMILY_NPA, 1), 1);
    QCOMPARE(g_dial_code_units, 600);
    g_disable_save_dialog = 1;
    g_save_on_navigation = 0;
    t.s.type(kEntry1, "556");
    t.ws().OnNext();
    QCOMPARE(t.level(), 3);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 2, 0), std::string("556"));
  }

  // Clear All stores the emptied level at once; Deny/Allow alone asks to keep.
  void clearAllAndTheTableType() {
    TollSession t(kNpa);
    fillTollTable(TOLL_FAMILY_NPA, 1, 10);
    tollCode(TOLL_FAMILY_NPA, 1, 97) = "999";
    t.reload();
    QCOMPARE(t.s.text(kEntry2), QString("001"));
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kClearAll));
    for (int slot : {0, 9, 97}) QCOMPARE(tollCode(TOLL_FAMILY_NPA, 1, slot), std::string());
    QCOMPARE(g_dial_code_count[7], 0);
    QCOMPARE(flag(TOLL_FAMILY_NPA, 1), 1);
    QCOMPARE(g_dial_code_units, 600);
    QCOMPARE(t.s.text(kEntry1), QString());

    t.s.click(DialCodeTablePage::kSecondRadio);  // Allow
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });  // Yes
    t.ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(g_toll_code_table[TOLL_FAMILY_NPA][0].table_type, TOLL_TABLE_ALLOW);
  }

  // Online, a sheet built before a level's six toll programs have all come shows what the
  // level's table holds, greyed, and stores nothing for it; the next activation after the data
  // enables it.
  void onlineAnIncompleteLevelShowsItsTableGreyed() {
    TollSession t(kNpa);
    t.ws().openGroup(GROUP_STATIONS);
    qx::test::startSession(qx::session::SessionMode::Local);
    g_toll_level_received.fill(1);
    g_toll_level_received.set(1 + TOLL_FAMILY_NXX, 0, 0);  // 0605 of level 1
    tollCode(TOLL_FAMILY_NPA, 1, 0) = "212";
    g_toll_code_table[TOLL_FAMILY_NPA][0].table_type = TOLL_TABLE_ALLOW;
    t.page = t.s.show<DialCodeTablePage>(kNpa);
    QVERIFY(t.page != nullptr);
    QCOMPARE(t.s.text(kEntry1), QString("212"));
    QVERIFY(t.s.control<QAbstractButton>(DialCodeTablePage::kSecondRadio)->isChecked());
    for (int id : {kEntry1, kEntry2, int{DialCodeTablePage::kClearAll},
                   int{DialCodeTablePage::kSort}, int{DialCodeTablePage::kFirstRadio}})
      QVERIFY2(!t.s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(flag(TOLL_FAMILY_NPA, 1), 0);
    g_toll_level_received.fill(1);
    t.page->OnSetActive();
    QVERIFY(t.s.control(kEntry1)->isEnabled());
    QCOMPARE(t.s.text(kEntry1), QString("212"));
    qx::test::startSession(qx::session::SessionMode::Offline);
  }

  // The six-digit table of 0606 shows no table type and keeps the stored one.
  void theHiddenTypePassesThrough() {
    TollSession t(kNon1Six);
    QVERIFY(t.s.control(DialCodeTablePage::kFirstRadio) == nullptr);
    g_toll_code_table[TOLL_FAMILY_NON1_PLUS_SIX_DIGIT][0].table_type = TOLL_TABLE_ALLOW;
    t.reload();
    t.s.type(kEntry1, "212555");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_toll_code_table[TOLL_FAMILY_NON1_PLUS_SIX_DIGIT][0].table_type, TOLL_TABLE_ALLOW);
    QCOMPARE(g_dial_code_count[28], 1);
    QCOMPARE(tollCode(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 1, 0), std::string("212555"));
  }
};

QTEST_MAIN(TestTollCodePages)
#include "tst_toll_code_pages.moc"
