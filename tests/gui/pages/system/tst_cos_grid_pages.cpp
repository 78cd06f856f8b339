// The ten class-of-service grid pages in a sheet of their own and in the workspace's: descriptors,
// marks on loading, the click rules, what a store writes, the model rule of the SLTs page, focus
// and tab order.
#include <QCheckBox>
#include <QTest>
#include <memory>
#include <set>

#include "core/database/database.h"
#include "core/programs/system_programs.h"
#include "gui/framework/page_registry.h"
#include "gui/pages/system/cos_grid_pages.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/page_groups.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_host.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PageSessionFixture;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;

namespace {

using CosTable = decltype(qx::core::SystemDatabase{}.g_cos_option);

// Builds the page through the registry, as the main dialog's list holds it, and takes over
// ownership from the factory. The cast is unchecked and relies on the class name belonging to a
// grid page. Without the registration in initTestCase no entry is found and the result is null.
std::unique_ptr<CosGridPage> makePage(const CosGridPageDef& def) {
  for (const PageEntry& e : registeredPages(PageList::MainDialog))
    if (e.className == def.className)
      return std::unique_ptr<CosGridPage>(static_cast<CosGridPage*>(e.factory().release()));
  return nullptr;
}

QCheckBox* box(const PropertyPage& page, int id) { return page.control<QCheckBox>(id); }

// Gives a reference into the global table, so tests read and write through it. The index counts
// from 0: class 1 is k = 0 and class 15 is k = 14.
int& cell(CosOption option, std::size_t k) {
  return g_cos_option[static_cast<std::size_t>(option)][k];
}

void fillRow(CosOption option, int value) {
  for (std::size_t k = 0; k < COS_COUNT; ++k) cell(option, k) = value;
}

// Every box of the page as shown, by id.
std::map<int, bool> shown(const CosGridPage& page) {
  // Holds 17 entries a row: 15 cells, All and None. Comparing two such maps shows a change in any
  // box of the page. This needs ids that are unique within a page, which the descriptor test
  // checks.
  std::map<int, bool> out;
  for (const CosGridRowDef& row : page.def().rows) {
    for (int id : row.cells) out[id] = box(page, id)->isChecked();
    out[row.allBox] = box(page, row.allBox)->isChecked();
    out[row.noneBox] = box(page, row.noneBox)->isChecked();
  }
  return out;
}

// Rows of 15 ones, 15 zeros and mixed, in turn.
int patternValue(std::size_t r, std::size_t k) {
  // A mixed row has ones at the odd indexes, so 7 of its 15 cells are ticked and class 1 is clear.
  // Neither All nor None applies to it.
  switch (r % 3) {
    case 0:
      return 1;
    case 1:
      return 0;
    default:
      return static_cast<int>(k % 2);
  }
}

// The pattern goes by the row's position on the page, not by its option number, so the first three
// rows of a page are full, empty and mixed in that order.
void fillPattern(const CosGridPageDef& def) {
  for (std::size_t r = 0; r < def.rows.size(); ++r)
    for (std::size_t k = 0; k < COS_COUNT; ++k) cell(def.rows[r].option, k) = patternValue(r, k);
}

// A line that accepts every frame and, while the frames are on it, runs what the user does then.
class ClickingLink : public qx::programs::ProgramLink {
 public:
  // Runs inside writeFrames, before the verdicts go back. At that moment the frames have been
  // built and the sender has not yet seen them accepted.
  std::function<void()> whileSending;
  qx::programs::ReadReply requestProgram(qx::programs::ProgramCode, std::uint16_t) override {
    return {};
  }
  qx::programs::WriteResult writeFrames(const qx::programs::WriteCall& call) override {
    if (whileSending) whileSending();
    qx::programs::WriteResult result;
    // The sender gets one verdict for each frame, so the list is sized from the call.
    result.verdicts.assign(call.frames.size(), qx::programs::FrameVerdict::Accepted);
    return result;
  }
  std::optional<int> lastLoggedProgram() const override { return std::nullopt; }
  void appendLog(int, int) override {}
};

// Entries 0 to 9 are the modified flags of the ten grid pages. Returning those that are set, in
// ascending order, lets a test prove in one comparison that its page was marked and the other nine
// were not.
std::vector<int> cosPageEntries() {
  std::vector<int> on;
  for (int e = 0; e <= 9; ++e)
    if (g_page_modified.get(e) != 0) on.push_back(e);
  return on;
}

}  // namespace

class TestCosGridPages : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before all tests. makePage and findSheet look up what is registered here.
  void initTestCase() { registerPageGroups({GROUP_SYSTEM}); }

  void descriptorsFollowTheSheetAndShareNoRow() {
    const SheetDef* sheet = findSheet(GROUP_SYSTEM, SYSTEM_COS, MODEL_QX2000);
    QVERIFY(sheet != nullptr);
    const auto& pages = cosGridPages();
    QCOMPARE(pages.size(), sheet->pages.size());
    // The flags follow the sheet order except at the end: the first nine pages use 1 to 9 and the
    // tenth uses 0.
    const int entries[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // A multiset, because a plain set would hide an option that two pages both claim; here its
    // count would be 2.
    std::multiset<int> options;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const CosGridPageDef& def = pages[p];
      QCOMPARE(QString(def.className), QString::fromStdString(sheet->pages[p].className()));
      // Builds the page the sheet would place, so that the descriptor's dialog id and caption are
      // compared with those of a real page.
      const std::unique_ptr<PropertyPage> placed = sheet->pages[p].page.factory();
      QCOMPARE(def.dialogId, placed->templateId());
      QCOMPARE(QString(def.caption), placed->caption());
      QCOMPARE(def.pageModified, entries[p]);
      std::set<int> ids;
      std::size_t boxes = 0;
      for (const CosGridRowDef& row : def.rows) {
        options.insert(row.option);
        ids.insert(row.cells.begin(), row.cells.end());
        ids.insert(row.allBox);
        ids.insert(row.noneBox);
        boxes += COS_COUNT + 2;
      }
      // The set drops repeats while the counter does not. A page of 8 rows needs 136 different
      // ids; a single id used twice gives 135 and fails.
      QVERIFY2(ids.size() == boxes, def.className);
    }
    // Every line of the table but 44 belongs to exactly one page.
    for (int o = 0; o < static_cast<int>(COS_OPTION_COUNT); ++o)
      QCOMPARE(static_cast<int>(options.count(o)), o == COS_UNUSED_44 ? 0 : 1);
  }

  // Pins ids that do not continue their neighbours' sequence. A descriptor filled in by counting
  // on from the previous id would connect these boxes to the wrong class or mark.
  void boxesThatBreakTheNumbering() {
    const auto& attendant = cosGridPage("ClassOfServicePart1PPageTry2").rows;
    QCOMPARE(attendant[6].allBox, 2249);
    QCOMPARE(attendant[6].noneBox, 2250);
    QCOMPARE(attendant[7].allBox, 2211);
    QCOMPARE(attendant[7].noneBox, 2227);
    QCOMPARE(attendant[0].option, COS_FORCED_TRUNK_DISCONNECT);
    QCOMPARE(attendant[2].option, COS_CAMP_ON_BUSY_STATION);
    const auto& callerId = cosGridPage("ClassOfServicePart3aPPageTry1").rows;
    QCOMPARE(callerId[5].option, COS_CALLER_ID_ALERT_LAMP);
    // The sequence breaks inside one row: class 13 is 2229, class 14 is 1880 and class 15 is 1896.
    QCOMPARE(callerId[5].cells[12], 2229);
    QCOMPARE(callerId[5].cells[13], 1880);
    QCOMPARE(callerId[5].cells[14], 1896);
    QCOMPARE(cosGridPage("ClassOfServicePart3cPPageTry1").rows[0].cells[10], 2194);
    QCOMPARE(cosGridPage("ClassOfServicePart2aPPageTry1").rows[6].cells[14], 1350);

    // 1880 on the Caller ID page is a cell of "Caller ID Alert Lamp", class 14, and nothing else.
    freshDatabase(MODEL_QX2000);
    // A full row starts with All ticked, so clearing class 14 must also clear All, and both
    // effects show in one click.
    fillRow(COS_CALLER_ID_ALERT_LAMP, 1);
    auto page = makePage(cosGridPage("ClassOfServicePart3aPPageTry1"));
    SheetHost host({page.get()});
    const auto before = shown(*page);
    box(*page, 1880)->click();
    auto after = shown(*page);
    QCOMPARE(after[1880], false);
    QCOMPARE(after[1912], false);  // the row's All
    // The two expected changes are put back in the copy. If the maps are then equal, the click
    // moved no other box on the page.
    after[1880] = true;
    after[1912] = true;
    QVERIFY(after == before);
  }

  // Both marks are derived from the cells on loading: All for a full row, None for an empty one,
  // neither for a mixed one. Running both models also covers the row that is disabled on the
  // QX1000.
  void marksFollowTheTableOnLoadOnEveryPage() {
    for (const int model : {MODEL_QX1000, MODEL_QX2000})
      for (const CosGridPageDef& def : cosGridPages()) {
        freshDatabase(model);
        fillPattern(def);
        auto page = makePage(def);
        QVERIFY(page != nullptr);
        SheetHost host({page.get()});
        for (std::size_t r = 0; r < def.rows.size(); ++r) {
          const CosGridRowDef& row = def.rows[r];
          for (std::size_t k = 0; k < COS_COUNT; ++k)
            QCOMPARE(box(*page, row.cells[k])->isChecked(), patternValue(r, k) == 1);
          QVERIFY2(box(*page, row.allBox)->isChecked() == (r % 3 == 0), row.caption);
          QVERIFY2(box(*page, row.noneBox)->isChecked() == (r % 3 == 1), row.caption);
        }
        // Ticking the boxes from the table is not an edit and must leave the flags alone.
        QVERIFY(cosPageEntries().empty());
      }
  }

  void clickRules() {
    struct Case {
      const char* what;
      int ticked;  // cells ticked before, from class 1 on
      int click;   // -1 All, -2 None, else the class index of the clicked cell
      int tickedAfter;
      bool all;
      bool none;
    };
    // With 14 cells ticked, clicking index 14 fills the row and sets All. With 15 ticked, clicking
    // index 3 leaves 14 and neither mark. All and None act as commands, not switches: clicking one
    // that is already ticked leaves it ticked and the cells as they were.
    const Case cases[] = {
        {"last clear cell ticked", 14, 14, 15, true, false},
        {"one cell of a full row cleared", 15, 3, 14, false, false},
        {"last ticked cell cleared", 1, 0, 0, false, true},
        {"a cell of an empty row ticked", 0, 7, 1, false, false},
        {"a mixed row stays mixed", 5, 9, 6, false, false},
        {"All on an empty row", 0, -1, 15, true, false},
        {"All on a mixed row", 6, -1, 15, true, false},
        {"ticked All clicked again", 15, -1, 15, true, false},
        {"None on a full row", 15, -2, 0, false, true},
        {"ticked None clicked again", 0, -2, 0, false, true},
    };
    const CosGridPageDef& def = cosGridPage("ClassOfServicePart2aPPageTry1");
    // A row held in the per-class blocks and one in an array of its own behave alike.
    for (const std::size_t r : {std::size_t{0}, std::size_t{6}})
      for (const Case& c : cases) {
        freshDatabase(MODEL_QX2000);
        // The pattern gives the other rows a mix of full, empty and mixed states, so a click that
        // spilled into one of them would show. The tested row is then cleared and filled as the
        // case asks.
        fillPattern(def);
        const CosOption option = def.rows[r].option;
        fillRow(option, 0);
        for (int k = 0; k < c.ticked; ++k) cell(option, static_cast<std::size_t>(k)) = 1;
        // Copied before the page exists, so the comparison after the click can show that nothing
        // was written early.
        const CosTable table = g_cos_option;
        auto page = makePage(def);
        SheetHost host({page.get()});
        const auto before = shown(*page);
        const CosGridRowDef& row = def.rows[r];
        const int id = c.click == -1   ? row.allBox
                       : c.click == -2 ? row.noneBox
                                       : row.cells[static_cast<std::size_t>(c.click)];
        // A check box flips itself before its clicked signal is sent. For an All that is already
        // ticked the page therefore has to put the tick back.
        box(*page, id)->click();

        auto after = shown(*page);
        int ticked = 0;
        for (int cellId : row.cells) ticked += after[cellId] ? 1 : 0;
        QVERIFY2(ticked == c.tickedAfter, c.what);
        QVERIFY2(after[row.allBox] == c.all, c.what);
        QVERIFY2(after[row.noneBox] == c.none, c.what);
        // The page's own row values must agree with the boxes on screen, not just the boxes with
        // the case.
        QVERIFY2(page->row(r).all == (c.all ? 1 : 0), c.what);
        QVERIFY2(page->row(r).none == (c.none ? 1 : 0), c.what);
        // Nothing of another row moved, the table waits for the store, the page is marked.
        for (std::size_t o = 0; o < def.rows.size(); ++o) {
          if (o == r) continue;
          for (int cellId : def.rows[o].cells) QVERIFY2(after[cellId] == before.at(cellId), c.what);
          QVERIFY2(after[def.rows[o].allBox] == before.at(def.rows[o].allBox), c.what);
          QVERIFY2(after[def.rows[o].noneBox] == before.at(def.rows[o].noneBox), c.what);
        }
        QVERIFY2(g_cos_option == table, c.what);
        QVERIFY2(cosPageEntries() == std::vector<int>{2}, c.what);
        QVERIFY2(page->holdsEdits(), c.what);
      }
  }

  void theSpaceBarClicksACell() {
    freshDatabase(MODEL_QX2000);
    // The row is full but for class 5, so one press of the space bar completes it and must tick
    // All too. This shows that the keyboard goes through the same rules as the mouse.
    fillRow(COS_PAGE_ZONE_3, 1);
    cell(COS_PAGE_ZONE_3, 4) = 0;
    auto page = makePage(cosGridPage("ClassOfServicePart1PPageTry1"));
    SheetHost host({page.get()});
    QCheckBox* cell5 = box(*page, cosFamilyId(4, 3));
    QTest::keyClick(cell5, Qt::Key_Space);
    QVERIFY(cell5->isChecked());
    QVERIFY(box(*page, 2246)->isChecked());
    QCOMPARE(cosPageEntries(), std::vector<int>{0});
  }

  void aStoreWritesExactlyThePageRows() {
    for (const CosGridPageDef& def : cosGridPages()) {
      freshDatabase(MODEL_QX2000);
      fillPattern(def);
      // The copy covers the whole table, other pages' rows included, so the final comparison also
      // catches a store that writes outside its own page.
      const CosTable before = g_cos_option;
      auto page = makePage(def);
      SheetHost host({page.get()});
      // Class 1 of every row flipped, and All of the last row ticked.
      for (const CosGridRowDef& row : def.rows) box(*page, row.cells[0])->click();
      // All comes after the flips and overrides the one in the last row, which ends with 15 ones
      // whatever it held before.
      box(*page, def.rows.back().allBox)->click();
      QCOMPARE(cosPageEntries(), std::vector<int>{def.pageModified});
      QVERIFY(g_cos_option == before);
      QVERIFY(page->StoreToDatabase());

      CosTable expected = before;
      for (const CosGridRowDef& row : def.rows) {
        // The expected table repeats the clicks in the same order: class 1 of each page row is
        // inverted, then the last row is filled. A full row thus becomes a 0 followed by 14 ones,
        // and an empty row a 1 followed by 14 zeros.
        int& first = expected[static_cast<std::size_t>(row.option)][0];
        first = first == 0 ? 1 : 0;
      }
      expected[static_cast<std::size_t>(def.rows.back().option)].fill(1);
      QVERIFY2(g_cos_option == expected, def.className);
      // Storing moves the edits into the table but leaves the flag set; it stays up for the
      // sender, which clears it after the write.
      QCOMPARE(cosPageEntries(), std::vector<int>{def.pageModified});
    }
  }

  void withoutAClickNothingIsStored() {
    freshDatabase(MODEL_QX2000);
    auto page = makePage(cosGridPage("ClassOfServicePart1PPageTry1"));
    // Never shown: nothing loaded, nothing to write.
    cell(COS_PAGE_ZONE_1, 2) = 0;
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(cell(COS_PAGE_ZONE_1, 2), 0);
    // Placing the page in a sheet loads it. From here on the page holds values of its own that a
    // careless store could write back over newer ones.
    SheetHost host({page.get()});
    // Shown and left alone: a value written meanwhile by someone else stays.
    cell(COS_PAGE_ZONE_1, 2) = 1;
    QVERIFY(page->StoreToDatabase());
    // Leaving the page stores as well, so this path too must write nothing when there was no
    // click.
    QVERIFY(page->OnKillActive());
    QCOMPARE(cell(COS_PAGE_ZONE_1, 2), 1);
    QVERIFY(cosPageEntries().empty());
  }

  void undoShowsTheTableAgain() {
    freshDatabase(MODEL_QX2000);
    fillRow(COS_SOFT_KEYS, 1);
    auto page = makePage(cosGridPage("ClassOfServicePart2aPPageTry1"));
    SheetHost host({page.get()});
    box(*page, 1932)->click();  // None of "Soft Keys"
    QVERIFY(!box(*page, 1873)->isChecked());
    // None was clicked but not stored, so the table still has the full row and Undo can read it
    // back. The page then holds no edits, and a later store would write nothing.
    page->UndoChanges();
    QVERIFY(box(*page, 1873)->isChecked());
    QVERIFY(box(*page, 1882)->isChecked());
    QVERIFY(!box(*page, 1932)->isChecked());
    QVERIFY(!page->holdsEdits());
  }

  // The sender clears the flags of 0101 after the write; a click made meanwhile is still held
  // by the page, and its store raises the flag again for the next send.
  void aClickWhileTheFrameIsOnTheWireIsSentNextTime() {
    freshDatabase(MODEL_QX2000);
    fillRow(COS_DND_OVERRIDE, 0);
    auto page = makePage(cosGridPage("ClassOfServicePart2aPPageTry1"));
    SheetHost host({page.get()});
    box(*page, 1336)->click();  // "DND Override", class 1
    // Class 1 reaches the table before the send, because the sender works from the table and not
    // from the page.
    QVERIFY(page->StoreToDatabase());
    ClickingLink link;
    // This click lives in the page alone while the frame is out, and the flag it raises is cleared
    // with the others once the write is accepted.
    link.whileSending = [&] { box(*page, 1340)->click(); };  // class 5
    auto session = qx::programs::globalProgramSession(link);
    QCOMPARE(qx::programs::SendProgram0101(session), qx::programs::SendOutcome::Sent);
    // Leaving the page writes the held click and raises flag 2 again. If the page had relied on
    // the flag to remember its edits, class 5 would be lost here.
    QVERIFY(page->OnKillActive());
    QCOMPARE(cosPageEntries(), std::vector<int>{2});
    QCOMPARE(cell(COS_DND_OVERRIDE, 0), 1);
    QCOMPARE(cell(COS_DND_OVERRIDE, 4), 1);
  }

  void theHiVoltRowIsEditableOnTheQx2000Only() {
    const CosGridPageDef& def = cosGridPage("ClassOfServicePart2bPPageTry1");
    const CosGridRowDef& hiVolt = def.rows[3];
    QCOMPARE(hiVolt.option, COS_HI_VOLT_MSG_WAITING_LAMP);
    for (const int model : {MODEL_QX1000, MODEL_QX2000}) {
      freshDatabase(model);
      fillPattern(def);
      // Replaces the pattern in this row with ticks for classes 1 to 3, so the checks below have
      // known marks to find on both models.
      for (std::size_t k = 0; k < COS_COUNT; ++k) cell(COS_HI_VOLT_MSG_WAITING_LAMP, k) = k < 3;
      const CosTable before = g_cos_option;
      auto page = makePage(def);
      SheetHost host({page.get()});
      const bool editable = model == MODEL_QX2000;
      for (int id : hiVolt.cells) QCOMPARE(box(*page, id)->isEnabled(), editable);
      QCOMPARE(box(*page, hiVolt.allBox)->isEnabled(), editable);
      QCOMPARE(box(*page, hiVolt.noneBox)->isEnabled(), editable);
      QVERIFY(box(*page, hiVolt.cells[2])->isChecked());  // shown all the same
      // The model rule covers a single row; the rest of the page stays open on the QX1000.
      for (std::size_t r = 0; r < def.rows.size(); ++r)
        if (r != 3) QVERIFY(box(*page, def.rows[r].cells[0])->isEnabled());
      // An edit in the next row makes the store run with the row above it disabled. That row must
      // come through unchanged. The pattern leaves row 4 empty, so None is already ticked, but by
      // the click rules the click still counts as an edit.
      box(*page, def.rows[4].noneBox)->click();
      QVERIFY(page->StoreToDatabase());
      QVERIFY(g_cos_option[COS_HI_VOLT_MSG_WAITING_LAMP] == before[COS_HI_VOLT_MSG_WAITING_LAMP]);
      for (std::size_t k = 0; k < COS_COUNT; ++k) QCOMPARE(cell(COS_FSK_MSG_WAITING_LAMP, k), 0);
    }
  }

  void everyControlGetsItsSizeAndNoTextIsCut() {
    for (const CosGridPageDef& def : cosGridPages()) {
      freshDatabase(MODEL_QX2000);
      auto page = makePage(def);
      qx::test::verifyPageLayout(*page);
    }
  }

  // A screen reader names each cell by its class and its option, and the marks by their option.
  void everyCellIsNamedByItsClassAndOption() {
    for (const CosGridPageDef& def : cosGridPages()) {
      freshDatabase(MODEL_QX2000);
      auto page = makePage(def);
      SheetHost host({page.get()});
      host.window.show();
      for (const CosGridRowDef& row : def.rows) {
        const QString option = QString::fromLatin1(row.caption);
        // Classes are spoken from 1 while the cells are indexed from 0: cells[0] of "Soft Keys"
        // would be read as "Class 1, Soft Keys".
        for (std::size_t k = 0; k < COS_COUNT; ++k)
          QCOMPARE(qx::test::accessibleName(box(*page, row.cells[k])),
                   QStringLiteral("Class %1, ").arg(k + 1) + option);
        QCOMPARE(qx::test::accessibleName(box(*page, row.allBox)),
                 option + QStringLiteral(", All"));
        QCOMPARE(qx::test::accessibleName(box(*page, row.noneBox)),
                 option + QStringLiteral(", None"));
      }
    }
  }

  void focusAndTabOrder() {
    for (const int model : {MODEL_QX1000, MODEL_QX2000})
      for (const CosGridPageDef& def : cosGridPages()) {
        freshDatabase(model);
        auto page = makePage(def);
        SheetHost host({page.get()});
        host.window.show();
        // Focus and Tab work only in an active window. Without this wait focusWidget could be
        // null.
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        // Activated again now that the window can take the focus, so that the walk starts at the
        // page's first stop.
        page->OnSetActive();
        // The expected order is all cells first, row by row, and then the All and None pairs, row
        // by row. Rows whose cells are not tab stops are left out, and so is a QX2000-only row on
        // the QX1000, since a disabled box cannot take the focus.
        std::vector<int> expected;
        for (const CosGridRowDef& row : def.rows) {
          const bool enabled = !row.qx2000Only || model == MODEL_QX2000;
          if (row.cellTabStops && enabled)
            expected.insert(expected.end(), row.cells.begin(), row.cells.end());
        }
        if (def.markTabStops)
          for (const CosGridRowDef& row : def.rows) {
            expected.push_back(row.allBox);
            expected.push_back(row.noneBox);
          }
        std::vector<int> reached;
        // The focus is recorded before each Tab, so the first entry is where activation put it,
        // and the last Tab moves one step past the expected stops.
        for (std::size_t i = 0; i < expected.size(); ++i) {
          reached.push_back(controlId(QApplication::focusWidget()));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY2(reached == expected, def.className);
        // After the last stop the focus leaves the page's boxes (or wraps to the first).
        const int next = controlId(QApplication::focusWidget());
        // Landing on a box that is not in the expected list means the page has a stop too many.
        // The map from shown serves as the list of the page's box ids here.
        QVERIFY2(shown(*page).count(next) == 0 || next == expected.front(), def.className);
      }
  }

  // The System group's sub-group, as the workspace opens it.
  void theSheetOpensOnAttendantWithTenTabs() {
    PageSessionFixture s;
    // The QX1000 is used on purpose: its sheet must have all ten tabs too, although one row of the
    // grid is not editable there.
    QVERIFY(s.fileNew(MODEL_QX1000));
    auto& ws = s.workspace();
    ws.openGroup(GROUP_SYSTEM);
    ws.switchSubgroup(GROUP_SYSTEM, SYSTEM_COS);
    PropertySheet* sheet = ws.shownSheet();
    QVERIFY(sheet != nullptr);
    QCOMPARE(sheet->GetPageCount(), 10);
    QCOMPARE(ws.activePage()->caption(), QString("Attendant"));
    // The last tab is the page whose modified flag is entry 0, so sheet position and flag number
    // must not be taken for the same thing.
    QCOMPARE(sheet->GetPage(9)->caption(), QString("Paging"));
  }
};

QTEST_MAIN(TestCosGridPages)
#include "tst_cos_grid_pages.moc"
