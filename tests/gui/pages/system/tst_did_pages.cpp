// The DID sheet's five pages through the workspace: where each page's twenty entries, controls
// and flags are, the entry check of the number fields, the flags only a user's edit raises,
// the new database and the QX1000 rule, the online enabling by program, and end to end entry
// 42's Input through Save and Open and, online, in program 1402's write frame.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/programs/element_codecs.h"
#include "core/rules/system/did_entries.h"
#include "gui/pages/system/did_setup_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::core::PAGE_MODIFIED_1401;
using qx::core::PAGE_MODIFIED_1402;
using qx::core::PAGE_MODIFIED_1403;
using qx::core::RECEIVED_1401;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// Page numbers run from 1 to 5 and become the last character of the class name, so page 3 gives
// "TrunkDIDSetupPPage3".
std::string className(int page) { return "TrunkDIDSetupPPage" + std::to_string(page); }

// Keeps the class name alive for the PagePlace that points at it.
struct DidPlace {
  explicit DidPlace(int page) : name(className(page)) {}
  PagePlace place() const { return {GROUP_SYSTEM, SYSTEM_DID, name.c_str()}; }
  std::string name;
};

// The temporary DidPlace lives until the end of the full return expression, so the name pointer
// inside its PagePlace stays valid for the whole show() call. Callers test the result for null
// before using the page.
DidSetupPage* showPage(PageSessionFixture& s, int page) {
  return s.show<DidSetupPage>(DidPlace(page).place());
}

// Goes by way of the System Options sheet, so the DID page is left and then shown anew from the
// tables. Leaving it also stores pending edits: a test below finds its typed number in g_did_input
// without a commit of its own.
bool reshow(PageSessionFixture& s, int page) {
  s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_OPTIONS);
  return showPage(s, page) != nullptr;
}

// Shows the page, waits up to 30 seconds for the DID data to arrive, then shows the page again on
// the received data. False means that either show failed or the wait ran out.
bool showOnline(PageSessionFixture& s, int page) {
  if (showPage(s, page) == nullptr) return false;
  const bool in = QTest::qWaitFor(
      [] {
        // Both conditions must hold: the DID receive stage is marked done and the session no
        // longer lists the DID group as waiting.
        return g_stage_done.get(qx::core::RECEIVE_STAGE_DID) == 1 &&
               !qx::session::g_session_control.groupWaiting(qx::core::WAITING_DID);
      },
      30000);
  return in && showPage(s, page) != nullptr;
}

// A control that is not found gives false, just like a disabled one.
bool enabled(PageSessionFixture& s, int id) {
  QWidget* w = s.control<QWidget>(id);
  return w != nullptr && w->isEnabled();
}

// Tab goes straight to the field as a user's key would, so the entry check runs on the way out.
// The focus can only move on when the dialog is the active window, which the callers see to first.
void leave(PageSessionFixture& s, int id) {
  QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
}

// The flags of the five pages lie in consecutive cells, one run for numbers and one for
// categories. Page 3's numbers flag is PAGE_MODIFIED_1402 + 2.
int numbersFlag(int page) { return PAGE_MODIFIED_1402 + page - 1; }
int categoriesFlag(int page) { return PAGE_MODIFIED_1403 + page - 1; }

}  // namespace

// The g_ tables and flags are globals shared by the slots, so each test begins with fileNew or
// goOnline on its own fixture before it sets or reads them.
class TestDidPages : public QObject {
  Q_OBJECT
 private slots:
  // Input ids are not one unbroken run: on page 1 row 11 is 1498 but row 20 is 1535, not 1507.
  // That is why rows 10, 11 and 20 are listed separately, while the category ids are consecutive
  // and need only the first.
  void eachPageHoldsItsTwentyEntries_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("row10");  // Input of rows 10 and 11, and of row 20
    QTest::addColumn<int>("row11");
    QTest::addColumn<int>("row20");
    QTest::addColumn<int>("category1");
    QTest::newRow("1/5") << 1 << 933 << 1497 << 1498 << 1535 << 1097;
    QTest::newRow("2/5") << 2 << 932 << 1527 << 1528 << 1567 << 1096;
    QTest::newRow("3/5") << 3 << 931 << 1527 << 1528 << 1567 << 1096;
    QTest::newRow("4/5") << 4 << 930 << 1527 << 1528 << 1567 << 1096;
    QTest::newRow("5/5") << 5 << 929 << 1527 << 1528 << 1567 << 1096;
  }
  void eachPageHoldsItsTwentyEntries() {
    QFETCH(int, page);
    QFETCH(int, dialog);
    QFETCH(int, row10);
    QFETCH(int, row11);
    QFETCH(int, row20);
    QFETCH(int, category1);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // Index of the page's first row in the hundred-entry tables. Page 3 starts at 40, so its row
    // 10 is entry 49 and its row 20 is entry 59.
    const int first = qx::core::didEntryIndex(page, 0);
    // Gives each entry a different text before the page is shown, so a row bound to the wrong
    // entry is caught: index 49 reads "749".
    for (int i = 0; i < 100; ++i) g_did_input[i] = "7" + std::to_string(i);
    auto* p = showPage(s, page);
    QVERIFY(p != nullptr);
    QCOMPARE(p->templateId(), dialog);
    QCOMPARE(s.text(1488), QString::fromStdString("7" + std::to_string(first)));
    QCOMPARE(s.text(row10), QString::fromStdString("7" + std::to_string(first + 9)));
    QCOMPARE(s.text(row11), QString::fromStdString("7" + std::to_string(first + 10)));
    QCOMPARE(s.text(row20), QString::fromStdString("7" + std::to_string(first + 19)));
    QCOMPARE(s.text(category1 + 19), QString("Normal"));

    // Edits the two end rows of the page, plus the first row's day output (1501) and the last
    // row's category, so that an offset error at either end shows up in the tables.
    s.type(1488, "1");
    s.type(row20, "2");
    s.type(1501, "3");
    s.pick(category1 + 19, 2);
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_did_input[first], std::string("1"));
    QCOMPARE(g_did_input[first + 19], std::string("2"));
    QCOMPARE(g_did_output_day[first], std::string("3"));
    QCOMPARE(g_did_mfc_category[first + 19], 2);
    // The entries just outside the page must keep their seeded text. For page 3 these are 39
    // ("739") and 60 ("760"); pages 1 and 5 have a neighbour on one side only.
    if (first > 0) QCOMPARE(g_did_input[first - 1], "7" + std::to_string(first - 1));
    if (first + 20 < 100) QCOMPARE(g_did_input[first + 20], "7" + std::to_string(first + 20));
    // The edits may raise the two flags of this page alone. A flag on another page would mean that
    // untouched entries are marked as changed.
    for (int k = 1; k <= 5; ++k) {
      QCOMPARE(g_page_modified.get(numbersFlag(k)), k == page ? 1 : 0);
      QCOMPARE(g_page_modified.get(categoriesFlag(k)), k == page ? 1 : 0);
    }
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1401), 0);
  }

  void theEntryCheckKeepsDigitsAndStar_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("digits and star") << "42*7"
                                     << "42*7";
    QTest::newRow("letter") << "12a4"
                            << "124";
    QTest::newRow("letters between") << "9a8b7"
                                     << "987";
    QTest::newRow("hash only") << "#"
                               << "";
    QTest::newRow("blanks") << " 5 "
                            << "5";
  }
  void theEntryCheckKeepsDigitsAndStar() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(showPage(s, 2) != nullptr);
    g_page_modified.set(numbersFlag(2), 0);
    // The focus moves only inside the active window.
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    // One condition drives the rest of the test: if a character is dropped, a message box and a
    // refused Tab are expected; otherwise there is silence and the focus moves on.
    const bool removes = typed != kept;
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.type(1501, typed);
      leave(s, 1501);
      QCOMPARE(ui.texts(), removes ? QStringList{qx::core::kDidInvalidCharacters} : QStringList{});
      QCOMPARE(s.text(1501), kept);
      // After a correction the focus has to come back to the same field. QTRY_VERIFY keeps
      // processing events while it polls, so the return may happen after leave() has finished.
      if (removes)
        QTRY_VERIFY(s.control<QLineEdit>(1501)->hasFocus());
      else
        QVERIFY(s.control<QLineEdit>(1514)->hasFocus());  // the entry's next number
    }
    if (!removes) {  // and then the next entry's Input
      QTest::keyClick(s.control<QLineEdit>(1514), Qt::Key_Tab);
      QVERIFY(s.control<QLineEdit>(1489)->hasFocus());
    }
    // The field now holds the corrected text, so a second Tab must pass without another message.
    // For "#" that corrected text is empty, which is accepted too.
    if (removes) {
      ScriptedUi ui;
      ui.answerOkBoxes();
      leave(s, 1501);
      QVERIFY(ui.texts().isEmpty());
      QVERIFY(s.control<QLineEdit>(1514)->hasFocus());
    }
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(QString::fromStdString(g_did_output_day[20]), kept);
  }

  // A stored entry with characters a DID number does not hold, passed through with the Tab key
  // and nothing typed: no word, nothing marked or stored.
  void aStoredEntryPassedThroughStandsAsItIs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // Stored before the page is shown, so the "a" reaches the field by loading and not by typing.
    g_did_output_day[20] = "55a1";
    QVERIFY(showPage(s, 2) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    // No answer is scripted here because no box is expected; the list of texts has to stay empty.
    ScriptedUi ui;
    s.control<QLineEdit>(1501)->setFocus();
    leave(s, 1501);
    QVERIFY(s.control<QLineEdit>(1514)->hasFocus());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(s.text(1501), QString("55a1"));
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_did_output_day[20], std::string("55a1"));
    QCOMPARE(g_page_modified.get(numbersFlag(2)), 0);
  }

  void onlyTheUsersEditsRaiseTheFlags() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // Showing every page marks nothing.
    for (int k = 1; k <= 5; ++k) QVERIFY(showPage(s, k) != nullptr);
    QVERIFY(showPage(s, 1) != nullptr);
    QVERIFY(s.workspace().commitShownGroup());
    // Covers the cells from the digit count's flag up to page 5's categories flag, after all five
    // pages were shown and one commit was made.
    for (int cell = PAGE_MODIFIED_1401; cell <= PAGE_MODIFIED_1403 + 4; ++cell)
      QCOMPARE(g_page_modified.get(cell), 0);

    // The digit combo: "8" stores 7 and raises its flag alone.
    s.pick(1058, 7);
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(int{g_did_digit_count_index}, 7);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1401), 1);
    QCOMPARE(g_page_modified.get(numbersFlag(1)), 0);
    QCOMPARE(g_page_modified.get(categoriesFlag(1)), 0);

    // A category on page 4 raises only page 4's categories flag.
    QVERIFY(showPage(s, 4) != nullptr);
    // Categories start at 1096 on this page, so 1100 is row 5. Page 4 begins at index 60, which
    // makes it entry 64.
    s.pick(1100, 1);
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_did_mfc_category[64], 1);
    QCOMPARE(g_page_modified.get(categoriesFlag(4)), 1);
    QCOMPARE(g_page_modified.get(numbersFlag(4)), 0);

    // Page 3's typed number is shown again in a rebuilt sheet.
    QVERIFY(showPage(s, 3) != nullptr);
    s.type(1489, "77");
    QVERIFY(reshow(s, 3));
    QCOMPARE(s.text(1489), QString("77"));
    QCOMPARE(g_did_input[41], std::string("77"));
    QCOMPARE(g_page_modified.get(numbersFlag(3)), 1);
  }

  // The tables are changed behind the shown page, whose controls still hold the old values. A
  // store that copied its controls without regard to edits would overwrite both values.
  void aStoreWithoutEditsWritesNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = showPage(s, 2);
    QVERIFY(page != nullptr);
    g_did_input[20] = "99";
    g_did_mfc_category[20] = 5;  // outside the list: kept
    page->StoreToDatabase();
    QCOMPARE(g_did_input[20], std::string("99"));
    QCOMPARE(g_did_mfc_category[20], 5);
    QVERIFY(reshow(s, 2));
    // Now a real edit is stored, and it is in the same entry. The category, which the list cannot
    // show, must still come through as 5.
    s.type(1488, "1");
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_did_mfc_category[20], 5);
  }

  // On QX1000 page 1 loses its digit combo and number fields but keeps its categories, while page
  // 2 stays fully editable. On QX2000 page 1 is enabled throughout.
  void aNewDatabaseAndTheQx1000Rule() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(showPage(s, 1) != nullptr);
    QCOMPARE(s.text(1058), QString("3"));
    QCOMPARE(s.text(1488), QString("***"));
    QCOMPARE(s.text(1501), QString("3**"));
    QCOMPARE(s.text(1514), QString());
    QVERIFY(enabled(s, 1058) && enabled(s, 1488) && enabled(s, 1097));

    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(showPage(s, 1) != nullptr);
    QVERIFY(!enabled(s, 1058));
    QVERIFY(!enabled(s, 1488) && !enabled(s, 1561));
    QVERIFY(enabled(s, 1097) && enabled(s, 1116));
    QVERIFY(showPage(s, 2) != nullptr);
    QVERIFY(enabled(s, 1488) && enabled(s, 1096));
  }

  void entry42SurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(showPage(s, 3) != nullptr);
    s.type(1489, "4242*");
    QVERIFY(s.save());
    QCOMPARE(g_did_input[41], std::string("4242*"));
    // Emptied so that the text seen after reopen() can only have come from the file.
    g_did_input[41] = "";
    QVERIFY(s.reopen());
    QVERIFY(showPage(s, 3) != nullptr);
    QCOMPARE(s.text(1489), QString("4242*"));
  }

  // The expected bytes are made with the program's own number codec and then looked for in the
  // items of the captured frames. One frame that carries them is enough.
  void entry42IsSentIn1402sWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, 3));
    QVERIFY(enabled(s, 1489));
    s.type(1489, "4242*");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1402);
    QVERIFY(!frames.empty());
    std::uint8_t wire[4] = {};
    qx::programs::writeDidNumber(wire, "4242*");
    const QByteArray bytes(reinterpret_cast<const char*>(wire), sizeof wire);
    bool carried = false;
    for (const auto& f : frames) carried = carried || PageSessionFixture::carries(f.items, bytes);
    QVERIFY(carried);
    // A completed send clears the flag, unlike a plain Save, which leaves it raised.
    QCOMPARE(g_page_modified.get(numbersFlag(3)), 0);
  }

  void onlineEachPartWaitsForItsProgram() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, 1));
    // The cells are cleared only after showOnline has seen the reception finish. From
    // RECEIVED_1401 on they govern the digit count, the numbers and the categories, in that order,
    // and reshow() lets the page pick up each change.
    g_program_received.set(RECEIVED_1401, 0);
    g_program_received.set(RECEIVED_1401 + 1, 0);
    QVERIFY(reshow(s, 1));
    QVERIFY(!enabled(s, 1058) && !enabled(s, 1488));
    QVERIFY(enabled(s, 1097));
    g_program_received.set(RECEIVED_1401 + 1, 1);
    g_program_received.set(RECEIVED_1401 + 2, 0);
    QVERIFY(reshow(s, 2));
    QVERIFY(enabled(s, 1488) && !enabled(s, 1096));
  }

  // Connected, a DID edit alone: Save writes the file without asking to send.
  void aDidEditAloneIsNotAskedAboutBySave() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, 5));
    // Row 20 of page 5 is the last entry of all, index 80 + 19 = 99.
    s.type(1567, "100");
    ScriptedUi ui;
    ui.onDialog(qx::test::chooseFile(s.savedFile()));
    s.dlg().OnCommand(PageSessionFixture::kFileSave);
    QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('|')));
    QVERIFY(QFile::exists(s.savedFile()));
    QCOMPARE(g_did_input[99], std::string("100"));
    // Still raised after the file is written, because the edit has not been sent to the system.
    QCOMPARE(g_page_modified.get(numbersFlag(5)), 1);
  }
};

QTEST_MAIN(TestDidPages)
#include "tst_did_pages.moc"
