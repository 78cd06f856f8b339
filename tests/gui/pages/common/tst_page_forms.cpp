// Shown forms on a test page built by FieldPage itself: destinations shown as extensions and
// stored as their codes, station ports shown by their extensions, port numbers with "UND", and
// a form over two cells; and rows over a working copy of the page's own. What each shows, what an
// entry becomes (stored, corrected, refused, restored), the order of their messages, the checks of
// a field being left, and that a stored value a form cannot show stays as the tables hold it.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/database/database.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/common/field_page.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/system_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::ScriptedUi;
using qx::test::extpages::SheetHost;
using qx::test::syspages::leaveField;
using qx::test::syspages::type;

namespace {

enum : int {
  kOperator = 2101,
  kHunt = 2102,
  kOverflow = 2103,
  kRing = 2104,
  kKind = 2105,
  kPort = 2110,  // 2110..2112
};

constexpr std::size_t kStation = 2;  // station 3
constexpr std::size_t kColumn = 1;   // the slot column of the port numbers

constexpr FieldForm kOperatorForm =
    stationPortForm(EntryShape::Decimal, BadForm::Refused)
        .saying(QX_FORM_TEXT("operator: bad form"), QX_FORM_TEXT("operator: names nothing"));
constexpr FieldForm kHuntForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Extension, BadForm::SetToUnd)
        .saying(QX_FORM_TEXT("hunt: bad form"), QX_FORM_TEXT("hunt: names nothing"))
        .checkedWhenLeft();
constexpr FieldForm kOverflowForm =
    stationPortForm().saying(nullptr, QX_FORM_TEXT("overflow: names nothing")).checkedWhenLeft();
constexpr FieldForm kRingForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Decimal, BadForm::StoredAsUnd)
        .saying(QX_FORM_TEXT("ring: bad form"), QX_FORM_TEXT("ring: names nothing"))
        .storingNoneAs("65535");
// Port i's own number is 17 + i.
constexpr FieldForm kPortForm =
    portNumberForm(kQx1000StationPort, QX_FORM_TEXT(std::to_string(c.element + 17)));

// The kind of the hunting destination ("Key Ring" for "UND"), kept in the hunting type; the
// store of a Key Ring writes the destination too.
constexpr const char* kKinds[] = {"Extension", "Key Ring"};
constexpr FieldForm kKindForm =
    FieldForm{}
        .choiceBy([](const FieldForm&, const FormView& v) {
          return v.db.g_station_hunt_destination[static_cast<std::size_t>(v.cell.group)] ==
                         kDestinationUnd
                     ? 1
                     : 0;
        })
        .writtenBy([](const FieldForm&, SystemDatabase& db, const FormView& v, const FormEntry& e) {
          const auto s = static_cast<std::size_t>(v.cell.group);
          const int kind = e.value;
          db.g_station_hunt_type[s] = kind;
          if (kind == 1) db.g_station_hunt_destination[s] = kDestinationUnd;
        });

constexpr FlagCell kFlag1802 = QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1802][c.group]);

int portId(int i) { return kPort + i; }

const FieldRow kFields[] = {
    editField(kOperator, QX_TEXT_CELL(db.g_station_operator[c.group]))
        .label("Operator")
        .maxLength(3)
        .shownAs(kOperatorForm)
        .raises(kFlag1802),
    editField(kHunt, QX_TEXT_CELL(db.g_station_hunt_destination[c.group]))
        .label("Hunt")
        .shownAs(kHuntForm)
        .raises(kFlag1802),
    editField(kOverflow, QX_TEXT_CELL(db.g_station_overflow_destination[c.group]))
        .label("Overflow")
        .shownAs(kOverflowForm)
        .raises(kFlag1802),
    editField(kRing, QX_TEXT_CELL(db.g_station_ring_down_destination[c.group]))
        .label("Ring")
        .shownAs(kRingForm)
        .raises(kFlag1802),
    comboField(kKind, QX_INT_CELL(db.g_station_hunt_type[c.group]))
        .label("Kind")
        .items(kKinds)
        .shownAs(kKindForm)
        .raises(kFlag1802),
    editField(0, QX_INT_CELL(db.g_slot_station_port[static_cast<std::size_t>(c.element)][kColumn]))
        .ids(portId)
        .repeat(3)
        .label("Port %1")
        .maxLength(kSlotPortMaxChars)
        .shownAs(kPortForm)
        .raisesPageModified(0),
};

class FormsPage : public FieldPage {
 public:
  FormsPage() : FieldPage(902, QStringLiteral("Forms"), kFields, PageItem::Station) {}
};

// A second page of the sheet, so that the first can be left.
class OtherPage : public FieldPage {
 public:
  OtherPage() : FieldPage(903, QStringLiteral("Other"), {}, PageItem::Station) {}
};

// A page whose rows address a working copy it commits itself.
enum : int { kCopyNumber = 2120, kCopyText = 2121 };

struct Copy {
  int number = 5;
  std::string text = "ab";
};

// A text "bad" is put right as it is left, once its message is answered.
constexpr FieldForm kCopyTextForm = FieldForm{}.checkedWhenLeftBy(
    [](const FieldForm&, const FormView&, const QString& typed) -> std::optional<FormFix> {
      if (typed != QLatin1String("bad")) return std::nullopt;
      FormFix fix{QStringLiteral("UND"), "text: bad"};
      fix.afterMessage = true;
      return fix;
    });

class CopyPage : public FieldPage {
 public:
  CopyPage();
  using FieldPage::reloadRows;
  using FieldPage::writeRows;

  Copy copy;
  std::vector<Copy> commits;  // what each commit was given
  bool refuseCommit = false;

 protected:
  bool commitRows() override {
    commits.push_back(copy);
    return !refuseCommit;
  }
};

const FieldRow kCopyFields[] = {
    numberField(kCopyNumber, QX_PAGE_INT_CELL(CopyPage, page.copy.number))
        .label("Number")
        .range(1, 9),
    editField(kCopyText, QX_PAGE_TEXT_CELL(CopyPage, page.copy.text))
        .label("Text")
        .maxLength(4)
        .shownAs(kCopyTextForm),
};

CopyPage::CopyPage() : FieldPage(904, QStringLiteral("Copy"), kCopyFields) {}

// A check that shows the stored value again in the checks' turn: "back" is taken back.
constexpr FieldForm kBackForm = stationPortForm().checkedBy(
    [](const FieldForm&, const FormView&, const QString& typed) -> std::optional<FormFix> {
      if (typed != QLatin1String("back")) return std::nullopt;
      FormFix fix;
      fix.message = "back: the stored one again";
      fix.restore = true;
      fix.afterMessage = true;
      return fix;
    });

const FieldRow kRestoreFields[] = {
    editField(kOverflow, QX_TEXT_CELL(db.g_station_overflow_destination[c.group]))
        .label("Overflow")
        .shownAs(kBackForm)
        .raises(kFlag1802),
    editField(kOperator, QX_TEXT_CELL(db.g_station_operator[c.group]))
        .label("Operator")
        .shownAs(kOperatorForm)
        .raises(kFlag1802),
};

class RestorePage : public FieldPage {
 public:
  RestorePage() : FieldPage(905, QStringLiteral("Restore"), kRestoreFields, PageItem::Station) {}
};

// Records what field `id` shows while each message is up.
class ShownAtBox : public ScriptedUi {
 public:
  ShownAtBox(const FieldPage& page, int id) : m_page(page), m_id(id) { answerOkBoxes(); }
  QStringList shown;
  int message(const qx::gui::MessageRequest& request) override {
    shown << qx::test::syspages::text(m_page, m_id);
    return ScriptedUi::message(request);
  }

 private:
  const FieldPage& m_page;
  int m_id;
};

void freshTables() {
  qx::test::extpages::freshDatabase(MODEL_QX2000);
  g_current_station = 3;
  g_station_operator[kStation] = "4";               // station 5, "304"
  g_station_hunt_destination[kStation] = "312";     // UCD/ACD group 1, "700"
  g_station_overflow_destination[kStation] = "1";   // station 2, "301"
  g_station_ring_down_destination[kStation] = "5";  // station 6, "305"
  g_station_hunt_type[kStation] = 0;
  g_slot_station_port[0][kColumn] = 5;
  g_slot_station_port[1][kColumn] = SLOT_PORT_UND;
  g_slot_station_port[2][kColumn] = 7;
}

QString text(const FieldPage& page, int id) { return qx::test::syspages::text(page, id); }
QString cell(const std::string& t) { return QString::fromStdString(t); }

// What each field's table holds, as text.
QString stored(int id) {
  switch (id) {
    case kOperator:
      return cell(g_station_operator[kStation]);
    case kHunt:
      return cell(g_station_hunt_destination[kStation]);
    case kOverflow:
      return cell(g_station_overflow_destination[kStation]);
    case kRing:
      return cell(g_station_ring_down_destination[kStation]);
    default:
      return QString::fromStdString(
          portNumberText(g_slot_station_port[static_cast<std::size_t>(id - kPort)][kColumn]));
  }
}

// The overflow field shows station 6 of the tables again ("305", cell "5") as no edit: the
// next store says nothing and leaves the cell as it is.
void overflowIsNoEditAnyMore(FieldPage& page) {
  QCOMPARE(text(page, kOverflow), QString("305"));
  QVERIFY(!page.fieldEdited(kOverflow));
  ScriptedUi ui;
  ui.answerOkBoxes();
  QVERIFY(page.StoreToDatabase());
  QCOMPARE(ui.texts(), QStringList{});
  QCOMPARE(g_station_overflow_destination[kStation], std::string("5"));
}

}  // namespace

class TestPageForms : public QObject {
  Q_OBJECT
 private slots:
  void init() { freshTables(); }

  void eachFormShowsWhatTheTablesHold() {
    g_station_ring_down_destination[kStation] = "329";  // ring group 2
    FormsPage page;
    SheetHost host({&page});
    QCOMPARE(text(page, kOperator), QString("304"));
    QCOMPARE(text(page, kHunt), QString("700"));
    QCOMPARE(text(page, kOverflow), QString("301"));
    QCOMPARE(text(page, kRing), QString("601"));
    QCOMPARE(page.control<QComboBox>(kKind)->currentIndex(), 0);
    QCOMPARE(text(page, kPort), QString("5"));
    QCOMPARE(text(page, kPort + 1), QString("UND"));
    QCOMPARE(text(page, kPort + 2), QString("7"));

    // Codes that name nothing the form shows, and the other station's values.
    g_station_operator[kStation] = "312";  // a pilot is no station port
    g_station_hunt_destination[kStation] = "UND";
    g_station_overflow_destination[kStation] = "250";
    page.OnSetActive();
    QCOMPARE(text(page, kOperator), QString("UND"));
    QCOMPARE(text(page, kHunt), QString("UND"));
    QCOMPARE(text(page, kOverflow), QString("UND"));
    QCOMPARE(page.control<QComboBox>(kKind)->currentIndex(), 1);
    g_current_station = 4;
    page.OnSetActive();
    QCOMPARE(text(page, kOperator), QString("300"));
    QVERIFY(!page.isModified());
    QVERIFY(!g_station_modified.any() && !g_page_modified.any());
  }

  void anEntryIsStoredCorrectedRefusedOrRestored_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stores");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("a port's extension") << int{kOperator} << "305" << true << "5"
                                        << "305" << none;
    QTest::newRow("UND") << int{kOperator} << "UND" << true << "UND"
                         << "UND" << none;
    QTest::newRow("a pilot is no port") << int{kOperator} << "700" << true << "4"
                                        << "304" << QStringList{"operator: names nothing"};
    QTest::newRow("refused: the next store takes UND")
        << int{kOperator} << "3a" << false << "4"
        << "UND" << QStringList{"operator: bad form"};
    QTest::newRow("a pilot's extension") << int{kHunt} << "701" << true << "313"
                                         << "701" << none;
    QTest::newRow("set to UND at once") << int{kHunt} << "0700" << true << "UND"
                                        << "UND" << QStringList{"hunt: bad form"};
    QTest::newRow("any text is looked up") << int{kOverflow} << "3 1" << true << "1"
                                           << "301" << QStringList{"overflow: names nothing"};
    QTest::newRow("stored as UND's own value") << int{kRing} << "+5" << true << "65535"
                                               << "UND" << QStringList{"ring: bad form"};
    QTest::newRow("UND stores the form's none") << int{kRing} << "UND" << true << "65535"
                                                << "UND" << none;
    QTest::newRow("a port number") << int{kPort + 1} << "12" << true << "12"
                                   << "12" << none;
    QTest::newRow("out of range: refused with the port's own number")
        << int{kPort + 1} << "35" << false << "UND"
        << "18" << QStringList{kPortOutOfRange};
    QTest::newRow("a port to UND") << int{kPort} << "UND" << true << "UND"
                                   << "UND" << none;
  }
  void anEntryIsStoredCorrectedRefusedOrRestored() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(bool, stores);
    QFETCH(QString, storedAfter);
    QFETCH(QString, shownAfter);
    QFETCH(QStringList, messages);
    FormsPage page;
    SheetHost host({&page});
    type(page, id, typed);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QCOMPARE(page.StoreToDatabase(), stores);
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(stored(id), storedAfter);
    QCOMPARE(text(page, id), shownAfter);
    if (!stores) {
      QCOMPARE(page.window()->focusWidget(), page.GetDlgItem(id));
      QVERIFY(page.isModified());
      return;
    }
    QVERIFY(!page.isModified());
    // What was stored is what a load shows.
    page.UndoChanges();
    QCOMPARE(text(page, id), shownAfter);
  }

  void aRefusedEntryIsTakenAsCorrectedByTheNextStore() {
    FormsPage page;
    SheetHost host({&page});
    type(page, kOperator, "3a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(g_station_operator[kStation], std::string("4"));
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_operator[kStation], std::string("UND"));
    QCOMPARE(ui.texts().size(), 1);
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, kStation), 1);
  }

  // A page's own check may show a field's stored value again: what the tables hold now, through
  // the row's form, and no edit any more.
  void aRestoredFieldShowsWhatTheTablesHoldNow() {
    FormsPage page;
    SheetHost host({&page});
    type(page, kOverflow, "302");
    g_station_overflow_destination[kStation] = "5";  // station 6, "305", since the page loaded
    page.restoreField(kOverflow);
    overflowIsNoEditAnyMore(page);
  }

  // A check may take a field back to what the tables hold now, after its message and before
  // the next row's check; nothing of it is entered or written.
  void aCheckRestoresAFieldInItsTurn() {
    RestorePage page;
    SheetHost host({&page});
    type(page, kOverflow, "back");
    type(page, kOperator, "3a");
    g_station_overflow_destination[kStation] = "5";  // station 6, "305", since the page loaded
    {
      ShownAtBox ui(page, kOverflow);
      QVERIFY(!page.StoreToDatabase());
      QCOMPARE(ui.texts(), (QStringList{"back: the stored one again", "operator: bad form"}));
      QCOMPARE(ui.shown, (QStringList{"back", "305"}));
    }
    overflowIsNoEditAnyMore(page);
    QCOMPARE(g_station_operator[kStation], std::string("UND"));
  }

  // A stored value no form shows as it is stays, and so do the rows nobody typed into.
  void untypedValuesStayAsTheTablesHoldThem() {
    g_station_operator[kStation] = "312";
    g_station_hunt_destination[kStation] = "7x";
    g_station_ring_down_destination[kStation] = "";
    g_slot_station_port[2][kColumn] = 99;
    const SystemDatabase before = g_database;
    FormsPage page;
    SheetHost host({&page});
    QCOMPARE(text(page, kOperator), QString("UND"));
    QCOMPARE(text(page, kPort + 2), QString("99"));
    type(page, kOverflow, "302");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_station_overflow_destination[kStation], std::string("2"));
    g_station_overflow_destination[kStation] = before.g_station_overflow_destination[kStation];
    QVERIFY(g_database == before);
    QCOMPARE(g_page_modified.get(0), 0);
  }

  // Every check of the rows first, in the rows' order; then the entries' messages.
  void messagesComeChecksFirstThenEntriesInTheRowsOrder() {
    FormsPage page;
    SheetHost host({&page});
    type(page, kOperator, "999");
    type(page, kHunt, "-1");
    type(page, kRing, "12a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(),
             (QStringList{"hunt: bad form", "operator: names nothing", "ring: bad form"}));
    QCOMPARE(g_station_operator[kStation], std::string("4"));
    QCOMPARE(g_station_hunt_destination[kStation], std::string("UND"));
    QCOMPARE(g_station_ring_down_destination[kStation], std::string("65535"));
  }

  void leavingThePageRefusesWhereACommitCorrects() {
    FormsPage page;
    OtherPage other;
    SheetHost host({&page, &other});
    type(page, kHunt, "7 0");
    type(page, kOverflow, "302");
    page.control<QComboBox>(kKind)->setFocus();
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!host.sheet->SetActivePage(1));
      QCOMPARE(ui.texts(), QStringList{"hunt: bad form"});
      QCOMPARE(text(page, kHunt), QString("UND"));
      QCOMPARE(g_station_hunt_destination[kStation], std::string("312"));
      QCOMPARE(g_station_overflow_destination[kStation], std::string("1"));  // nothing stored
    }
    page.control<QComboBox>(kKind)->setFocus();
    ScriptedUi ui;
    QVERIFY(host.sheet->SetActivePage(1));
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_station_hunt_destination[kStation], std::string("UND"));
    QCOMPARE(g_station_overflow_destination[kStation], std::string("2"));
  }

  void aFieldLeftChecksOnlyWhatWasTyped() {
    g_station_overflow_destination[kStation] = "250";  // names nothing: shown as UND
    g_slot_station_port[2][kColumn] = 99;              // outside the rules: shown as it is
    FormsPage page;
    SheetHost host({&page});
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Passing through a field judges nothing.
    QVERIFY(leaveField(page, kOverflow));
    QVERIFY(leaveField(page, kPort + 2));
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(text(page, kPort + 2), QString("99"));

    // A name of nothing shows the stored value again: no edit is left to store.
    type(page, kOverflow, "888");
    QVERIFY(leaveField(page, kOverflow));
    QCOMPARE(ui.texts(), QStringList{"overflow: names nothing"});
    QCOMPARE(text(page, kOverflow), QString("UND"));
    QVERIFY(!page.fieldEdited(kOverflow));

    // A bad form becomes UND and is the page's entry.
    type(page, kHunt, "07");
    QVERIFY(leaveField(page, kHunt));
    QCOMPARE(ui.texts().last(), QString("hunt: bad form"));
    QCOMPARE(text(page, kHunt), QString("UND"));
    QVERIFY(page.fieldEdited(kHunt));

    // A number another port field shows becomes UND.
    type(page, kPort + 1, "5");
    QVERIFY(leaveField(page, kPort + 1));
    QCOMPARE(ui.texts().last(), QString(kPortAlreadyUsed));
    QCOMPARE(text(page, kPort + 1), QString("UND"));
    QCOMPARE(ui.texts().size(), 3);

    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts().size(), 3);
    QCOMPARE(g_station_hunt_destination[kStation], std::string("UND"));
    QCOMPARE(g_station_overflow_destination[kStation], std::string("250"));
    QCOMPARE(g_slot_station_port[1][kColumn], int{SLOT_PORT_UND});
    QCOMPARE(g_slot_station_port[2][kColumn], 99);
  }

  // The rows' cells are the page's copy: the store checks and writes into it, then the page's
  // commit runs; a refused commit keeps the edits and writes no table.
  void rowsOverAWorkingCopyStoreIntoItAndCommitIt() {
    const SystemDatabase before = g_database;
    CopyPage page;
    SheetHost host({&page});
    QCOMPARE(text(page, kCopyNumber), QString("5"));
    QCOMPARE(text(page, kCopyText), QString("ab"));
    type(page, kCopyNumber, "12");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!page.StoreToDatabase());  // the row's own range check
      QCOMPARE(ui.texts().size(), 1);
    }
    QVERIFY(page.commits.empty());
    type(page, kCopyNumber, "7");
    page.refuseCommit = true;
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(page.copy.number, 7);
    QCOMPARE(page.commits.size(), std::size_t{1});
    QVERIFY(page.isModified());
    page.refuseCommit = false;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(page.commits.size(), std::size_t{2});
    QCOMPARE(page.commits.back().number, 7);
    QVERIFY(!page.isModified());
    QVERIFY(g_database == before);

    // The page's own code changes the copy: every member follows, shown, nothing marked.
    page.copy = Copy{3, "xy"};
    page.reloadRows();
    QCOMPARE(text(page, kCopyNumber), QString("3"));
    QCOMPARE(text(page, kCopyText), QString("xy"));
    QVERIFY(!page.isModified());
    type(page, kCopyText, "cd");
    page.readPageControls();
    page.writeRows();
    QCOMPARE(page.copy.text, std::string("cd"));
    QVERIFY(page.isModified());
  }

  // A field left keeps what was typed as its member: the next field's check sees it.
  void aFieldLeftIsSeenByTheNextFieldsCheck() {
    FormsPage page;
    SheetHost host({&page});
    ScriptedUi ui;
    ui.answerOkBoxes();
    type(page, kPort + 1, "12");
    QVERIFY(leaveField(page, kPort + 1));
    QVERIFY(ui.boxes().isEmpty());
    type(page, kPort + 2, "12");
    QVERIFY(leaveField(page, kPort + 2));
    QCOMPARE(ui.texts(), QStringList{kPortAlreadyUsed});
    QCOMPARE(text(page, kPort + 2), QString("UND"));
  }

  // A leave correction shows with its message up, or once it is answered.
  void aLeaveCorrectionShowsWithOrAfterItsMessage() {
    CopyPage copyPage;
    SheetHost copyHost({&copyPage});
    {
      ShownAtBox ui(copyPage, kCopyText);
      type(copyPage, kCopyText, "bad");
      QVERIFY(leaveField(copyPage, kCopyText));
      QCOMPARE(ui.texts(), QStringList{"text: bad"});
      QCOMPARE(ui.shown, QStringList{"bad"});
    }
    QCOMPARE(text(copyPage, kCopyText), QString("UND"));
    FormsPage page;
    SheetHost host({&page});
    ShownAtBox ui(page, kPort + 1);
    type(page, kPort + 1, "35");
    QVERIFY(leaveField(page, kPort + 1));
    QCOMPARE(ui.shown, QStringList{"18"});
  }

  void aFormOverTwoCellsWritesBoth() {
    FormsPage page;
    SheetHost host({&page});
    auto* kind = page.control<QComboBox>(kKind);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);  // Key Ring
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, kStation), 1);
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_hunt_type[kStation], 1);
    QCOMPARE(g_station_hunt_destination[kStation], std::string("UND"));
    page.UndoChanges();
    QCOMPARE(kind->currentIndex(), 1);
    QCOMPARE(text(page, kHunt), QString("UND"));
  }
};

QTEST_MAIN(TestPageForms)
#include "tst_page_forms.moc"
