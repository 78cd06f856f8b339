// The thirteen dial-code table pages (the ten toll tables of both regions and the three caller-ID
// tables), each shown through its group as a user opens it: its dialog, texts, entry ids, code
// length, the table and count cell a store writes, the focus on entry 1 and the tab order.
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <array>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "gui/pages/common/dial_code_table_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// Entries 1 to 82 have the same edits on every page.
constexpr std::array<int, 82> kEntries1To82 = {
    1265, 1266, 1268, 1269, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278,  // 1-12
    1279, 1280, 1270, 1281, 1282, 1283, 1284, 1286, 1287, 1288, 1289, 1290,  // 13-24
    1291, 1292, 1293, 1294, 1295, 1285, 1296, 1297, 1298, 1299, 1301, 1302,  // 25-36
    1303, 1304, 1305, 1306, 1300, 1307, 1308, 1309, 1310, 1311, 1312, 1313,  // 37-48
    1314, 1315, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325,  // 49-60
    1326, 1327, 1328, 1329, 1330, 1331, 1332, 1333, 1336, 1337, 1338, 1339,  // 61-72
    1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349,              // 73-82
};

constexpr int kCallerId = -1;   // not a toll page: no region
constexpr int kShownLevel = 3;  // the toll pages are shown on this level
// Cells 0 to 34 belong to the toll tables, five families of seven levels, so the caller-ID tables
// start at 5 * 7 = 35.
constexpr int kFirstCallerIdCell = 35;

// One row of expectations for a page. The tests compare a live page with these literals instead of
// asking the page's own code for them, so a change to a page must be matched here by hand.
struct PageCase {
  const char* className;
  int region;
  int dialog;
  const char* caption;
  const char* groupBox;
  // For a toll page this is family * 7 + level - 1: the third family at level 3 gives 2 * 7 + 2 =
  // 16. A new value of kShownLevel changes this number in every toll row.
  int countCell;  // the element of g_dial_code_count a store at kShownLevel sets
  int codeLength;
  // The number of edits the dialog really has. It can be less than the 96 entries that have an id,
  // as on the HNPA page with 16.
  int shown;
  std::array<int, 4> entries83To86;  // 87 to 96 follow 86
  const char* types;                 // the radio pair, or nullptr
  const char* tabs;                  // T the type pair, C Clear All, S Sort, E the entries
};

constexpr const char* kDenyAllow = "Deny/Allow";
constexpr const char* kLocalToll = "Local/Toll";
constexpr int US = TOLL_REGION_UNITED_STATES, LA = TOLL_REGION_LATIN_AMERICA;

// The five United States rows and the five Latin America rows use the same count cells in pairs
// (2, 9, 16, 23, 30), so the region and class name tell them apart, not the table they write.
const PageCase kPages[] = {
    {"TollRestrictionEqualAccessPPage",
     US,
     310,
     "Equal Access",
     "Equal Access Dial Codes (0602)",
     2,
     3,
     96,
     {1351, 1352, 1353, 1355},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictionNPATablePPage",
     US,
     654,
     "1 + NPA",
     "1 + NPA Dial Codes (0603)",
     9,
     3,
     96,
     {1351, 1352, 1355, 1356},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictionSixDigitAnalysisPPage",
     US,
     655,
     "1+ Six Digit",
     "1 + Six Digit Dial Codes (0604)",
     16,
     6,
     96,
     {1351, 1352, 1356, 1357},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictionNxxTablePPage",
     US,
     653,
     "NPA/NXX",
     "NPA/NXX Dial Codes (0605)",
     23,
     3,
     96,
     {1352, 1353, 1356, 1357},
     kDenyAllow,
     "TCES"},
    {"TollRestrictionNon1PlusSixDigitPPage",
     US,
     735,
     "Six Digit",
     "Six Digit Dial Codes (0606)",
     30,
     6,
     96,
     {1351, 1352, 1356, 1357},
     nullptr,
     "CSE"},
    {"TollRestrictLASCLocal",
     LA,
     937,
     "Local",
     "Local Dial Codes (0602)",
     2,
     3,
     96,
     {1351, 1352, 1353, 1355},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictLASCThreeDigitA",
     LA,
     938,
     "Three Digit A",
     "Three Digit Dial Codes Table A (0603)",
     9,
     3,
     96,
     {1351, 1352, 1355, 1356},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictLASCSixDigitA",
     LA,
     939,
     "Six Digit A",
     "Six Digit Dial Codes Table A (0604)",
     16,
     6,
     96,
     {1351, 1352, 1356, 1357},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictLASCThreeDigitB",
     LA,
     935,
     "Three Digit B",
     "Three Digit Dial Codes Table B (0605)",
     23,
     3,
     96,
     {1352, 1353, 1356, 1357},
     kDenyAllow,
     "TCES"},
    {"TollRestrictLASCSixDigitB",
     LA,
     936,
     "Six Digit B",
     "Six Digit Dial Codes Table B (0606)",
     30,
     6,
     96,
     {1351, 1352, 1356, 1357},
     kDenyAllow,
     "TCSE"},
    {"TollRestrictCallerIDHNPAPPage",
     kCallerId,
     740,
     "HNPA",
     "HNPA Codes (1303)",
     35,
     3,
     16,
     {1351, 1352, 1353, 1355},
     nullptr,
     "ECS"},
    {"TollRestrictCallerIDHNPANXXPPage",
     kCallerId,
     741,
     "HNPA Exceptions",
     "HNPA + NXX Exception Codes (1304)",
     36,
     6,
     96,
     {1352, 1353, 1355, 1356},
     kLocalToll,
     "ECST"},
    {"TollRestrictCallerIDFNPAPPage",
     kCallerId,
     742,
     "FNPA Exceptions",
     "FNPA + NXX Exception Codes (1305)",
     37,
     6,
     96,
     {1351, 1352, 1353, 1355},
     nullptr,
     "ECS"},
};

const PageCase& pageCase(int row) { return kPages[static_cast<std::size_t>(row)]; }

// Each data row carries only an index into kPages, which spares declaring PageCase as a metatype.
// The caption names the row in the test output, so captions should stay distinct.
void addPageRows() {
  QTest::addColumn<int>("row");
  for (int row = 0; row < static_cast<int>(std::size(kPages)); ++row)
    QTest::newRow(pageCase(row).caption) << row;
}

// Entries count from 1. On a page whose entry 86 is 1356, entry 83 is the first of its own four
// ids, entry 87 is 1357 and entry 96 is 1356 + 96 - 86 = 1366.
int expectedEntryId(const PageCase& c, int entry) {
  if (entry <= 82) return kEntries1To82[static_cast<std::size_t>(entry - 1)];
  if (entry <= 86) return c.entries83To86[static_cast<std::size_t>(entry - 83)];
  return c.entries83To86[3] + entry - 86;
}

// Slot 0 of the table that a count cell counts.
std::string& storedFirstCode(int countCell) {
  // The caller-ID tables have no levels, so each has a cell to itself. Any other cell splits into
  // family and level: 23 is family 3 and level index 2, that is level 3.
  switch (countCell) {
    case kFirstCallerIdCell:
      return g_cid_hnpa_code.code[0];
    case kFirstCallerIdCell + 1:
      return g_cid_hnpa_exception.code[0];
    case kFirstCallerIdCell + 2:
      return g_cid_fnpa_exception.code[0];
    default:
      return g_toll_code_table[static_cast<std::size_t>(countCell / 7)]
                              [static_cast<std::size_t>(countCell % 7)]
                                  .code[0];
  }
}

// Reads the flag that belongs to a count cell. The toll flags have their family index shifted by
// one, so cell 16 reads (3, 2). The caller-ID flags follow each other from two past
// PAGE_MODIFIED_1301 in the order of their cells.
int changeFlag(int countCell) {
  if (countCell >= kFirstCallerIdCell)
    return g_page_modified.get(PAGE_MODIFIED_1301 + 2 + countCell - kFirstCallerIdCell);
  return g_toll_level_modified.get(1 + countCell / 7, countCell % 7);
}

// Holds the session and the page shown in it for the length of one test row; the page pointer
// comes from the session, so both are kept together.
struct Shown {
  PageSessionFixture s;
  DialCodeTablePage* page = nullptr;

  explicit Shown(const PageCase& c) {
    // The level is set before the page is shown, because the count cells in kPages hold only for
    // kShownLevel.
    g_current_toll_level = kShownLevel;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // The region goes in after the new file is made and before the page is shown. Caller-ID rows
    // leave it as it is, since kCallerId is a marker and not a region.
    if (c.region != kCallerId) g_toll_region = c.region;
    const PagePlace place{c.region == kCallerId ? GROUP_SYSTEM : GROUP_TOLL_RESTRICTION,
                          c.region == kCallerId ? SYSTEM_CALLER_ID : 0, c.className};
    page = s.show<DialCodeTablePage>(place);
    QVERIFY2(page != nullptr, c.className);
  }
};

// Without a group box the title is empty, so the comparison in the test fails instead of reading
// from an empty list.
QString groupBoxTitle(QWidget* window) {
  const auto boxes = window->findChildren<QGroupBox*>();
  return boxes.isEmpty() ? QString() : boxes.first()->title();
}

// The page's controls that Tab reaches, in the order it reaches them.
QList<int> tabChain(QWidget* window) {
  QList<int> ids;
  // The focus chain is a ring, so the walk ends when it is back at the window it started from.
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    // isVisibleTo asks whether the control would show if the window did, so the walk gives the
    // same result when the window itself is not on screen.
    if (!window->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window))
      continue;
    bool ok = false;
    // A control's object name is its numeric id. Focusable widgets with any other name are left
    // out of the list.
    const int id = w->objectName().toInt(&ok);
    if (ok) ids.push_back(id);
  }
  return ids;
}

// Spells out the tab letters as ids. "TCSE" with 96 entries gives 2 + 1 + 1 + 96 = 100 ids, and
// "ECS" with 16 gives 18.
QList<int> expectedTabChain(const PageCase& c) {
  QList<int> ids;
  for (const char* t = c.tabs; *t != '\0'; ++t) {
    switch (*t) {
      case 'T':
        ids << DialCodeTablePage::kFirstRadio << DialCodeTablePage::kSecondRadio;
        break;
      case 'C':
        ids << DialCodeTablePage::kClearAll;
        break;
      case 'S':
        ids << DialCodeTablePage::kSort;
        break;
      case 'E':
        for (int entry = 1; entry <= c.shown; ++entry) ids << expectedEntryId(c, entry);
        break;
    }
  }
  return ids;
}

}  // namespace

class TestDialCodeDescriptors : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every data row, so a level left by the row before does not carry over.
  void init() { g_current_toll_level = 1; }

  void eachPageShowsItsOwnTable_data() { addPageRows(); }
  void eachPageShowsItsOwnTable() {
    QFETCH(int, row);
    const PageCase& c = pageCase(row);
    Shown t(c);
    DialCodeTablePage* page = t.page;
    QCOMPARE(page->templateId(), c.dialog);
    QCOMPARE(page->caption(), QString::fromLatin1(c.caption));
    QCOMPARE(groupBoxTitle(page->window()), QString::fromLatin1(c.groupBox));
    // All 96 ids are checked even where fewer edits are shown; the count of edits is compared
    // separately below.
    for (int entry = 1; entry <= 96; ++entry)
      QCOMPARE(page->entryId(entry), expectedEntryId(c, entry));
    QCOMPARE(page->window()->findChildren<QLineEdit*>().size(), qsizetype{c.shown});
    // The number beside each entry: "  1" to "  9" (on the HNPA page "4" has no blanks), then
    // "10" on.
    QHash<QWidget*, QString> labels;
    // A label is matched to its edit through its buddy, so a number placed beside the wrong entry
    // is found too.
    for (QLabel* label : page->window()->findChildren<QLabel*>())
      if (label->buddy() != nullptr) labels.insert(label->buddy(), label->text());
    const bool hnpa = QByteArray(c.className) == "TollRestrictCallerIDHNPAPPage";
    for (int entry = 1; entry <= c.shown; ++entry) {
      const QString number = QString::number(entry);
      const QString expected = entry >= 10 || (hnpa && entry == 4) ? number : "  " + number;
      QCOMPARE(labels.value(t.s.control(expectedEntryId(c, entry))), expected);
    }
    // The first and the last shown entry stand for the rest.
    for (int entry : {1, c.shown}) {
      auto* edit = t.s.control<QLineEdit>(expectedEntryId(c, entry));
      QVERIFY2(edit != nullptr, qPrintable(QString::number(entry)));
      QCOMPARE(edit->maxLength(), c.codeLength);
    }
    // The radio pair must exist exactly when the row names its texts, so a pair that should be
    // absent fails as well.
    QCOMPARE(t.s.control(DialCodeTablePage::kFirstRadio) != nullptr, c.types != nullptr);
    if (c.types != nullptr) {
      const QStringList texts = QString::fromLatin1(c.types).split('/');
      QCOMPARE(t.s.control<QAbstractButton>(DialCodeTablePage::kFirstRadio)->text(), texts[0]);
      QCOMPARE(t.s.control<QAbstractButton>(DialCodeTablePage::kSecondRadio)->text(), texts[1]);
    }

    // A code of the table's length passes the entry check, one digit less does not.
    const QString code = QString("123456").left(c.codeLength);
    // Taken before anything is typed, so that the comparison after the store can tell the page's
    // own cell from the others.
    const auto countsBefore = g_dial_code_count;
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.s.type(expectedEntryId(c, 1), code);
    QVERIFY(page->checkEntry(1));
    QVERIFY(ui.texts().isEmpty());
    // One digit short: "12" for a three-digit table, "12345" for a six-digit one.
    t.s.type(expectedEntryId(c, 2), code.left(c.codeLength - 1));
    QVERIFY(!page->checkEntry(2));
    QCOMPARE(ui.texts(), QStringList{"Please enter a valid number for entry 2."});

    // The store writes the page's own table and count cell, and raises its own flag.
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(QString::fromStdString(storedFirstCode(c.countCell)), code);
    // The page's own cell must be exactly 1, which also shows that the refused code of entry 2 was
    // not counted. Every other cell must keep its earlier value.
    for (std::size_t k = 0; k < DIAL_CODE_COUNT_ENTRIES; ++k)
      QCOMPARE(g_dial_code_count[k],
               k == static_cast<std::size_t>(c.countCell) ? 1 : countsBefore[k]);
    QCOMPARE(changeFlag(c.countCell), 1);
  }

  void entryOneHasTheFocusWhenShown_data() { addPageRows(); }
  void entryOneHasTheFocusWhenShown() {
    QFETCH(int, row);
    const PageCase& c = pageCase(row);
    Shown t(c);
    QCOMPARE(t.s.dlg().focusWidget(), t.s.control(1265));
    // The caller-ID tables have no levels to move over, so the rest applies to the toll pages
    // alone.
    if (c.region == kCallerId) return;
    // A move to another level leaves the focus where the user put it.
    t.s.control(DialCodeTablePage::kSort)->setFocus();
    // Nothing has been typed, so the move from level 3 to 4 needs no scripted answer to a
    // keep-changes question.
    t.s.workspace().OnNext();
    QCOMPARE(t.page->level(), kShownLevel + 1);
    QCOMPARE(t.s.dlg().focusWidget(), t.s.control(DialCodeTablePage::kSort));
  }

  void tabWalksThePageInItsOrder_data() { addPageRows(); }
  void tabWalksThePageInItsOrder() {
    QFETCH(int, row);
    const PageCase& c = pageCase(row);
    Shown t(c);
    // Comparing whole lists catches a missing or an extra control as well as a wrong order.
    QCOMPARE(tabChain(t.page->window()), expectedTabChain(c));
  }
};

QTEST_MAIN(TestDialCodeDescriptors)
#include "tst_dial_code_descriptors.moc"
