// The page field table on a test page with one row of every kind, built by FieldPage itself:
// load for the current station, a user's edit of each kind, the store of only what differs,
// Undo, a rebuilt sheet, refused values and the Latin-1 rule.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/database/database.h"
#include "gui/framework/data_exchange.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/table_text.h"
#include "tests/gui/support/exchange_warnings.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::core::STATION_ROW_1801;
using qx::test::ScriptedUi;
using qx::test::extpages::SheetHost;

namespace {

enum : int {
  // The radio group takes three ids in a row, one for each button, so the tests reach "High" as
  // kAccess + 2. A new id has to stay clear of that run.
  kName = 2001,
  kToll = 2002,
  kType = 2003,
  kChime = 2004,
  kOverflow = 2005,
  kAccess = 2010,  // 2010..2012
  kGrid = 2020,
};

constexpr const char* kTypeTexts[] = {"Key", "Single line", "Door box"};
// Runs parallel to kTypeTexts: the combo shows a position, the table holds the value at that
// position. "Single line" is index 1 and stored as 2, "Door box" is index 2 and stored as 5. A
// stored value absent from this list selects nothing.
constexpr int kTypeValues[] = {0, 2, 5};
constexpr const char* kAccessTexts[] = {"Low", "Mid", "High"};

// c.group is the zero-based item, so an edit for station 3 raises the flag at index 2 of this row.
// The station fields share this cell; the grid fields raise a page flag instead.
constexpr FlagCell kFlag1801 = QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1801][c.group]);

// Each row ties a control to a table cell with its limits, and the tests lean on those limits: 15
// characters for the name, 1 to 7 for the toll level, 0 or 1 for a grid cell. The two grid rows
// share one id and differ in column; repeat(3) runs c.element down the three table rows, so grid
// cell (2, 1) is g_cos_option[2][1].
constexpr FieldRow kFields[] = {
    editField(kName, QX_TEXT_CELL(db.g_station_name[c.group]))
        .label("Name")
        .maxLength(15)
        .raises(kFlag1801),
    numberField(kToll, QX_INT_CELL(db.g_station_toll_level_day[c.group]))
        .label("Toll level")
        .range(1, 7)
        .onError(1)
        .raises(kFlag1801),
    comboField(kType, QX_INT_CELL(db.g_station_type[c.group]))
        .label("Type")
        .items(kTypeTexts)
        .values(kTypeValues)
        .raises(kFlag1801),
    checkField(kChime, QX_INT_CELL(db.g_station_door_box_chime[c.group]))
        .label("Chime")
        .enabledWhen(QX_ENABLE_RULE(db.g_station_type[c.group] != 5))
        .raises(kFlag1801),
    editField(kOverflow, QX_TEXT_CELL(db.g_station_overflow_destination[c.group]))
        .label("Overflow")
        .showOnly(),
    radioField(kAccess, 3, QX_INT_CELL(db.g_station_access_level[c.group]))
        .label("Access")
        .items(kAccessTexts)
        .raises(kFlag1801),
    // Two columns of a table widget: class of service 1 and 2 of the first three options.
    gridCellField(kGrid, 0, 0, QX_INT_CELL(db.g_cos_option[c.element][0]))
        .repeat(3)
        .range(0, 1)
        .raisesPageModified(0),
    gridCellField(kGrid, 0, 1, QX_INT_CELL(db.g_cos_option[c.element][1]))
        .repeat(3)
        .range(0, 1)
        .raisesPageModified(0),
};

// Counts how often a store reaches the page's own check, and can make that check refuse. The tests
// use the count to tell a store stopped by a field from one that got as far as the page.
class KindsPage : public FieldPage {
 public:
  KindsPage() : FieldPage(900, QStringLiteral("Kinds"), kFields, PageItem::Station) {}
  int checks = 0;
  bool refuseAll = false;

 protected:
  bool checkPage() override {
    ++checks;
    // The || reaches refuse() only when refuseAll is set, so its message appears in no other test.
    // The refusal is pinned to the toll level even though the test edits the name.
    return !refuseAll || refuse(kToll, QStringLiteral("refused by the page"));
  }
};

// A name whose length limit the page gives its edit, as pages with a layout of their own do.
constexpr FieldRow kOwnLimitFields[] = {
    editField(kName, QX_TEXT_CELL(db.g_station_name[c.group])).label("Name").raises(kFlag1801),
    checkField(kChime, QX_INT_CELL(db.g_station_door_box_chime[c.group]))
        .label("Chime")
        .raises(kFlag1801),
};

class OwnLimitPage : public FieldPage {
 public:
  OwnLimitPage()
      : FieldPage(901, QStringLiteral("Own limit"), kOwnLimitFields, PageItem::Station) {}

 protected:
  // The base call has to come first, since it builds the edit that findControl then looks up. The
  // row itself carries no maxLength, so 15 is known only from the widget.
  void CreateControls(QWidget* window) override {
    FieldPage::CreateControls(window);
    findControl<QLineEdit>(window, kName)->setMaxLength(15);
  }
};

// The toll level held without a control, as a page keeps a member its own code shows; a page
// with a layout of its own may forget to build a row's control (the chime).
constexpr FieldRow kHeldFields[] = {
    editField(kName, QX_TEXT_CELL(db.g_station_name[c.group])).label("Name").raises(kFlag1801),
    numberField(kToll, QX_INT_CELL(db.g_station_toll_level_day[c.group]))
        .range(1, 7)
        .withoutControl()
        .raises(kFlag1801),
    checkField(kChime, QX_INT_CELL(db.g_station_door_box_chime[c.group]))
        .label("Chime")
        .raises(kFlag1801),
};

// Serves both cases of a row with no widget: the toll level declared so by withoutControl(), and
// the chime whose control is left out when forgetChime is true. markEdited is made public because
// a row with no widget has nothing a test could type into.
class HeldRowPage : public FieldPage {
 public:
  explicit HeldRowPage(bool forgetChime)
      : FieldPage(902, QStringLiteral("Held"), kHeldFields, PageItem::Station),
        m_forgetChime(forgetChime) {}
  using FieldPage::markEdited;

 protected:
  void CreateControls(QWidget* window) override {
    if (!m_forgetChime) {
      FieldPage::CreateControls(window);
      return;
    }
    // Replaces the base layout completely and builds the name alone, so the chime row still
    // expects a control that does not exist.
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(makeControl<QLineEdit>(window, kName));
  }

 private:
  bool m_forgetChime;
};

// Station 3's values, and station 4's, so that a store into the wrong item shows.
void freshTables() {
  qx::test::extpages::freshDatabase(MODEL_QX2000);
  // Station numbers start at 1 and the tables at 0: station 3 is index 2 and station 4 is index 3.
  // The tests below check index 2 for what was stored and index 3 for what must stay as it was.
  g_current_station = 3;
  for (std::size_t s : {2u, 3u}) {
    // "\xE9" is one Latin-1 byte, not UTF-8, so loading and storing the name exercises the
    // conversion in both directions.
    g_station_name[s] = s == 2 ? "Caf\xE9" : "Four";
    g_station_toll_level_day[s] = 2;
    g_station_type[s] = 2;
    g_station_door_box_chime[s] = 0;
    g_station_overflow_destination[s] = "12";
    g_station_access_level[s] = 1;
  }
  for (std::size_t o = 0; o < 3; ++o) g_cos_option[o][0] = g_cos_option[o][1] = 0;
}

template <class T>
T* ctl(const KindsPage& page, int id) {
  return page.control<T>(id);
}

// Selecting everything first makes the typed text replace the old one instead of adding to it. The
// helper returns void because a failing QVERIFY leaves by a bare return.
void typeInto(QLineEdit* edit, const QString& text) {
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->selectAll();
  qx::test::PageSessionFixture::typeKeys(edit, text);
}

// A cell of the grid typed into as a user does: its editor opened, the text typed, Enter.
void typeCell(QTableWidget* table, int row, int column, const QString& text) {
  QVERIFY(table != nullptr);
  table->setCurrentCell(row, column);
  table->editItem(table->item(row, column));
  // The open editor is a child line edit of the table. It is taken from the table's focus widget
  // if that is a line edit, and otherwise searched for among the children.
  auto* editor = qobject_cast<QLineEdit*>(table->focusWidget());
  if (editor == nullptr) editor = table->findChild<QLineEdit*>();
  QVERIFY(editor != nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits on its next turn of the event loop.
  QTRY_COMPARE(table->item(row, column)->text(), text);
}

// One user edit of each kind, and what it leaves in the tables once stored.
struct KindEdit {
  // stored is asked both before the store, when it must be false, and after it, when it must be
  // true. An act therefore has to lead to a value other than the one freshTables sets, such as
  // toll level 6 against 2.
  std::function<void(KindsPage&)> act;
  std::function<bool()> stored;
};

// The keys become the data row names, and the tests compare some of them literally: "edit" and
// "grid cell" choose different expectations. Renaming a key means changing those comparisons too.
QMap<QString, KindEdit> kindEdits() {
  return {
      {"edit",
       {[](KindsPage& p) { typeInto(ctl<QLineEdit>(p, kName), "Lobby"); },
        [] { return g_station_name[2] == "Lobby"; }}},
      {"number",
       {[](KindsPage& p) { typeInto(ctl<QLineEdit>(p, kToll), "6"); },
        [] { return g_station_toll_level_day[2] == 6; }}},
      {"combo",
       {[](KindsPage& p) {
          auto* combo = ctl<QComboBox>(p, kType);
          combo->setFocus();
          QTest::keyClick(combo, Qt::Key_Down);  // from "Single line" to "Door box"
        },
        [] { return g_station_type[2] == 5; }}},
      {"check",
       {[](KindsPage& p) { QTest::keyClick(ctl<QCheckBox>(p, kChime), Qt::Key_Space); },
        [] { return g_station_door_box_chime[2] == 1; }}},
      {"radio",
       {[](KindsPage& p) { QTest::keyClick(ctl<QRadioButton>(p, kAccess + 2), Qt::Key_Space); },
        [] { return g_station_access_level[2] == 2; }}},
      {"grid cell",
       {[](KindsPage& p) { typeCell(ctl<QTableWidget>(p, kGrid), 2, 1, "1"); },
        [] { return g_cos_option[2][1] == 1; }}},
  };
}

// Only the name of the kind travels through the test data; the test body fetches the two functions
// again from kindEdits() by that name.
void addKindRows() {
  QTest::addColumn<QString>("kind");
  for (const QString& kind : kindEdits().keys()) QTest::newRow(qPrintable(kind)) << kind;
}

}  // namespace

class TestFieldPage : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init before each test function and again before each of its data rows, so no row
  // sees what an earlier one stored.
  void init() { freshTables(); }

  // A row held without a control loads, checks and stores like any row and is never looked for
  // among the controls; a row whose control is missing is, and the exchange says so.
  void aRowHeldWithoutAControlIsNotLookedFor() {
    for (bool forgetChime : {false, true}) {
      // init does not run between the passes of this loop, and the first pass leaves 5 in the toll
      // level, so the tables are set up again here.
      freshTables();
      QStringList warnings;
      qx::test::ExchangeWarnings capture([&warnings](const QString& text) { warnings << text; });
      HeldRowPage page(forgetChime);
      SheetHost host({&page});
      QVERIFY(page.GetDlgItem(kToll) == nullptr);
      QCOMPARE(page.fieldText(kToll), QString("2"));
      page.setFieldText(kToll, "9");
      // No widget reports an edit for this row, so the test marks it by hand. The value 9 is then
      // checked against 1 to 7 and refused like a typed one.
      page.markEdited(kToll);
      {
        ScriptedUi ui;
        ui.answer(IDOK);
        QVERIFY(!page.StoreToDatabase());
        QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 1 and 7."});
      }
      page.setFieldText(kToll, "5");
      QVERIFY(page.StoreToDatabase());
      QCOMPARE(g_station_toll_level_day[2], 5);
      QCOMPARE(g_station_modified[STATION_ROW_1801][2].load(), 1);
      // Undo goes back to what the table holds now, which is the 5 just stored and not the 2 first
      // loaded.
      page.UndoChanges();
      QCOMPARE(page.fieldText(kToll), QString("5"));
      for (const QString& w : warnings)
        QCOMPARE(w, QString("data exchange: no control %1").arg(kChime));
      // Warnings must appear exactly when the chime was forgotten. Together with the loop above,
      // this shows that the toll level is never reported as missing.
      QCOMPARE(warnings.isEmpty(), !forgetChime);
    }
  }

  void buildsAndLoadsEveryKindForTheCurrentItem() {
    KindsPage page;
    // The page is declared before its host here and in the other tests: locals are destroyed in
    // reverse order, so the host goes first and never holds a page that is already gone.
    SheetHost host({&page});
    QCOMPARE(ctl<QLineEdit>(page, kName)->text(), QString::fromUtf8("Caf\xC3\xA9"));
    QCOMPARE(ctl<QLineEdit>(page, kName)->maxLength(), 15);
    QCOMPARE(ctl<QLineEdit>(page, kToll)->text(), QString("2"));
    QCOMPARE(ctl<QComboBox>(page, kType)->count(), 3);
    // The stored type is 2, which is the second entry of kTypeValues, hence index 1.
    QCOMPARE(ctl<QComboBox>(page, kType)->currentIndex(), 1);
    QVERIFY(!ctl<QCheckBox>(page, kChime)->isChecked());
    QVERIFY(ctl<QCheckBox>(page, kChime)->isEnabled());
    QVERIFY(ctl<QLineEdit>(page, kOverflow)->isReadOnly());
    QVERIFY(ctl<QRadioButton>(page, kAccess + 1)->isChecked());
    QCOMPARE(ctl<QRadioButton>(page, kAccess + 2)->text(), QString("High"));
    auto* grid = ctl<QTableWidget>(page, kGrid);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->item(2, 1)->text(), QString("0"));
    QVERIFY(!page.isModified());
    // Filling the controls must not count as editing: after a load neither the page nor any flag
    // in the tables is marked.
    QVERIFY(!g_station_modified.any() && !g_page_modified.any());

    // The same rows for another item, and the enabling rule on its values.
    g_current_station = 4;
    page.OnSetActive();
    QCOMPARE(page.loadedItem(), 3);
    QCOMPARE(ctl<QLineEdit>(page, kName)->text(), QString("Four"));
    // The table changes behind the page, and activating it again reloads the same station. Type 5
    // selects index 2 and makes the chime's enabling rule false.
    g_station_type[3] = 5;
    page.OnSetActive();
    QCOMPARE(ctl<QComboBox>(page, kType)->currentIndex(), 2);
    QVERIFY(!ctl<QCheckBox>(page, kChime)->isEnabled());
  }

  void aUserEditMarksAndStoresOnlyWhatDiffers_data() { addKindRows(); }
  void aUserEditMarksAndStoresOnlyWhatDiffers() {
    QFETCH(QString, kind);
    const KindEdit e = kindEdits().value(kind);
    KindsPage page;
    SheetHost host({&page});
    e.act(page);
    QVERIFY(page.isModified());
    const bool cosRow = kind == "grid cell";
    // The flag goes up with the edit itself, before any store. A grid cell belongs to no station,
    // so it raises page flag 0 and leaves the station's flag at 0.
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, 2), cosRow ? 0 : 1);
    QCOMPARE(g_page_modified.get(0), cosRow ? 1 : 0);
    // The edit lives in the page until StoreToDatabase; the tables still hold the old value here.
    QVERIFY(!e.stored());
    // Changed elsewhere while shown: not the page's edit, so not written back.
    g_station_name[2] = kind == "edit" ? g_station_name[2] : "Elsewhere";
    // No answers are scripted, because a store of good values must put up no box.
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QVERIFY(e.stored());
    if (kind != "edit") QCOMPARE(g_station_name[2], std::string("Elsewhere"));
    QCOMPARE(g_station_overflow_destination[2], std::string("12"));
    QCOMPARE(g_station_name[3], std::string("Four"));
    QVERIFY(!page.isModified());
    // One store runs the page's own check once, however many fields the page has.
    QCOMPARE(page.checks, 1);
  }

  void undoAndARebuiltSheet_data() { addKindRows(); }
  void undoAndARebuiltSheet() {
    QFETCH(QString, kind);
    const KindEdit e = kindEdits().value(kind);
    KindsPage page;
    SheetHost host({&page});
    e.act(page);
    host.close();  // the group is left: the edit is kept with the page
    host.open({&page});
    QVERIFY(page.isModified());
    ScriptedUi ui;
    page.UndoChanges();
    QVERIFY(!page.isModified());
    // After Undo nothing differs from the tables, so the store succeeds and writes none of the
    // edit.
    QVERIFY(page.StoreToDatabase());
    QVERIFY(!e.stored());
    // Holds for the "number" kind too, where 6 had been typed before the sheet was rebuilt and
    // undone.
    QCOMPARE(ctl<QLineEdit>(page, kToll)->text(), QString("2"));

    // The same act works a second time because Undo put the controls back: the combo again steps
    // from "Single line" to "Door box". This round stores after the rebuild without an Undo, so
    // the kept edit must reach the tables.
    e.act(page);
    host.close();
    host.open({&page});
    QVERIFY(page.StoreToDatabase());
    QVERIFY(e.stored());
  }

  void refusedValuesKeepThePageAndWriteNothing_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownAfter");
    // The last column is the text left in the edit. A refused number is replaced by the row's
    // onError value, 1, while a refused name stays as typed so that the user can correct it.
    QTest::newRow("out of range") << int{kToll} << "9" << textPleaseEnterIntegerBetween(1, 7)
                                  << "1";
    QTest::newRow("not a number") << int{kToll} << "x" << textPleaseEnterInteger() << "1";
    // The name ends in a capital omega, which Latin-1 lacks. "Caf" takes positions 0 to 2, so the
    // message names position 3.
    const QString omega = QString::fromUtf8("Caf\xCE\xA9");
    QTest::newRow("outside Latin-1")
        << int{kName} << omega << textCharacterNotStorable(omega, 3) << omega;
  }
  void refusedValuesKeepThePageAndWriteNothing() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shownAfter);
    KindsPage page;
    SheetHost host({&page});
    // A valid edit is made beside the refused one. The chime must still be 0 afterwards, which
    // shows that one refused field holds back the whole page.
    QTest::keyClick(ctl<QCheckBox>(page, kChime), Qt::Key_Space);
    typeInto(ctl<QLineEdit>(page, id), typed);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{message});
    QCOMPARE(ctl<QLineEdit>(page, id)->text(), shownAfter);
    // The focus must be on the refused field, ready for the correction.
    QCOMPARE(page.window()->focusWidget(), ctl<QLineEdit>(page, id));
    QCOMPARE(g_station_door_box_chime[2], 0);
    // A field's refusal ends the store before the page's own check is reached.
    QCOMPARE(page.checks, 0);
    QVERIFY(page.isModified());
  }

  void aLongerStoredTextIsRefusedNotCut() {
    // The text has 17 characters against a limit of 15. Deleting one is a user edit that still
    // leaves 16, so the store must refuse it and keep all 17 in the table.
    g_station_name[2] = "Seventeen chars!!";
    KindsPage page;
    SheetHost host({&page});
    auto* name = ctl<QLineEdit>(page, kName);
    QCOMPARE(name->text(), QString("Seventeen chars!!"));
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{textPleaseEnterNoMoreThan(15)});
    QCOMPARE(g_station_name[2], std::string("Seventeen chars!!"));
  }

  // What the tables hold and nobody changed is neither checked nor written when another field
  // of the page is stored.
  void untouchedStoredValuesAreNeitherCheckedNorWritten_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("number out of range") << "number";
    QTest::newRow("text longer than the field") << "text";
    QTest::newRow("grid cell out of range") << "cell";
  }
  void untouchedStoredValuesAreNeitherCheckedNorWritten() {
    QFETCH(QString, field);
    const std::string longName = "Reception Desk North";
    // Each value breaks its row's limit: 9 is above 7, the name has 20 characters against 15, and
    // 5 is above 1. They are set before the page exists, so it loads them as stored data and not
    // as edits.
    if (field == "number") g_station_toll_level_day[2] = 9;
    if (field == "text") g_station_name[2] = longName;
    if (field == "cell") g_cos_option[1][0] = 5;
    KindsPage page;
    SheetHost host({&page});
    QTest::keyClick(ctl<QCheckBox>(page, kChime), Qt::Key_Space);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_station_door_box_chime[2], 1);
    QCOMPARE(g_station_toll_level_day[2], field == "number" ? 9 : 2);
    QCOMPARE(g_station_name[2], field == "text" ? longName : std::string("Caf\xE9"));
    QCOMPARE(g_cos_option[1][0], field == "cell" ? 5 : 0);
    // The chime raises the station's flag only; the grid's page flag stays clear even when a cell
    // holds an odd value.
    QCOMPARE(g_page_modified.get(0), 0);
    QVERIFY(!page.isModified());
  }

  // A stored text longer than the edit's limit shows whole, whether the field or the page sets
  // the limit and whatever item was shown before; another field's store keeps it whole, and
  // what the user types into it must fit the limit.
  void aLongStoredTextShowsWholeAndStaysWhole_data() {
    QTest::addColumn<bool>("ownLimit");
    QTest::addColumn<bool>("shortBefore");
    QTest::newRow("field's limit, shown first") << false << false;
    QTest::newRow("field's limit, after a short name") << false << true;
    QTest::newRow("page's limit, shown first") << true << false;
    QTest::newRow("page's limit, after a short name") << true << true;
  }
  void aLongStoredTextShowsWholeAndStaysWhole() {
    QFETCH(bool, ownLimit);
    QFETCH(bool, shortBefore);
    const std::string longName = "Reception Desk North";
    g_station_name[2] = longName;
    // Held as a FieldPage because the two page types share only that base; ctl() takes a
    // KindsPage, so this test calls control() directly.
    std::unique_ptr<FieldPage> page;
    if (ownLimit)
      page = std::make_unique<OwnLimitPage>();
    else
      page = std::make_unique<KindsPage>();
    // Starting on station 4 shows "Four" first, so the edit has held a text within its limit
    // before the 20 characters of station 3 arrive.
    if (shortBefore) g_current_station = 4;
    SheetHost host({page.get()});
    auto* name = page->control<QLineEdit>(kName);
    if (shortBefore) {
      QCOMPARE(name->text(), QString("Four"));
      g_current_station = 3;
      page->OnSetActive();
    }
    QCOMPARE(name->text(), QString::fromStdString(longName));
    QTest::keyClick(page->control<QCheckBox>(kChime), Qt::Key_Space);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_station_door_box_chime[2], 1);
    QCOMPARE(g_station_name[2], longName);

    // Typed into, the name keeps the edit's limit.
    typeInto(name, "Reception Desk Nort");
    // The 19 characters typed are not cut to 15 on the way in: the edit was opened up to show the
    // long name, so the store has to enforce the limit.
    QVERIFY(!page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{textPleaseEnterNoMoreThan(15)});
    QCOMPARE(g_station_name[2], longName);
    // These 14 characters fit, so the same edit that was refused a moment ago now stores.
    typeInto(name, "Reception Desk");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(g_station_name[2], std::string("Reception Desk"));
    page->OnSetActive();
    // Once a text that fits is loaded, the edit has its own limit back.
    QCOMPARE(name->maxLength(), 15);
  }

  void thePagesOwnCheckRunsLastAndRefusesTheWholeStore() {
    KindsPage page;
    page.refuseAll = true;
    SheetHost host({&page});
    typeInto(ctl<QLineEdit>(page, kName), "Lobby");
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The name is valid and passes its own check, but nothing is written before the page's check
    // has agreed.
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"refused by the page"});
    QCOMPARE(g_station_name[2], std::string("Caf\xE9"));
  }

  void aTextTravelsAsOneBytePerCharacter() {
    KindsPage page;
    SheetHost host({&page});
    // The literal is split because a hex escape takes every hex digit after it: "\x9Cber" would
    // swallow the b and the e. In the table the first letter becomes the single byte DC and the
    // half sign BD.
    typeInto(ctl<QLineEdit>(page, kName), QString::fromUtf8("\xC3\x9C"
                                                            "ber \xC2\xBD"));
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_name[2], std::string("\xDC"
                                            "ber \xBD"));
    // Bytes from the upper half must survive the trip to the screen and back unchanged, 80 and FF
    // included.
    QCOMPARE(screenToTableText(tableTextToScreen("\xFF\x80 a")), std::string("\xFF\x80 a"));
  }

  void itStoresOnlyTheItemItLoaded() {
    KindsPage page;
    SheetHost host({&page});
    typeInto(ctl<QLineEdit>(page, kName), "Lobby");
    g_current_station = 4;  // moved on without a load
    ScriptedUi ui;
    // The store goes by the item the page loaded, index 2, and not by the current station, which
    // is now 4.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_name[2], std::string("Lobby"));
    QCOMPARE(g_station_name[3], std::string("Four"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1801, 3), 0);
  }

  void onlineAPageWhoseDataHasNotArrivedStoresNothing() {
    class OnlinePage : public KindsPage {
     public:
      bool arrived = true;

     protected:
      bool itemDataArrived(int) const override { return arrived; }
    } page;
    SheetHost host({&page});
    typeInto(ctl<QLineEdit>(page, kName), "Lobby");
    page.arrived = false;
    ScriptedUi ui;
    // The store reports success although it wrote nothing, so true does not mean that the edit is
    // in the tables. The edit waits in the page.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_name[2], std::string("Caf\xE9"));
    g_current_station = 4;
    page.OnSetActive();  // nothing to load yet: the members stay those of station 3
    QCOMPARE(page.loadedItem(), 2);
    page.arrived = true;
    // With the data there, the waiting edit goes to station 3, the loaded item, even though
    // station 4 is current.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_name[2], std::string("Lobby"));
  }

  void storedValuesNoChoiceShowsStayUntilTheUserChooses() {
    // None of these has a place in its control: 9 is not in kTypeValues, the check box knows 0 and
    // 1, and the three radio buttons stand for 0 to 2.
    g_station_type[2] = 9;
    g_station_door_box_chime[2] = 7;
    g_station_access_level[2] = 5;
    KindsPage page;
    SheetHost host({&page});
    QCOMPARE(ctl<QComboBox>(page, kType)->currentIndex(), -1);
    // The third state shows a value that is neither 0 nor 1. It is no edit, so storing the name
    // leaves the 7 alone until the user presses Space, which makes it 1.
    QCOMPARE(ctl<QCheckBox>(page, kChime)->checkState(), Qt::PartiallyChecked);
    typeInto(ctl<QLineEdit>(page, kName), "Lobby");
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_type[2], 9);
    QCOMPARE(g_station_door_box_chime[2], 7);
    QCOMPARE(g_station_access_level[2], 5);
    QTest::keyClick(ctl<QCheckBox>(page, kChime), Qt::Key_Space);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_door_box_chime[2], 1);
  }

  void editsClearedElsewhereAreDropped() {
    KindsPage page;
    SheetHost host({&page});
    typeInto(ctl<QLineEdit>(page, kName), "Lobby");
    host.close();
    // The edit kept by the closed page counts only while its flag stands. With the flags cleared,
    // the reopened page loads the table's name again; in undoAndARebuiltSheet the flags stay up
    // and the edit survives.
    g_station_modified.fill(0);  // File New, Open, a whole download
    host.open({&page});
    QCOMPARE(ctl<QLineEdit>(page, kName)->text(), QString::fromUtf8("Caf\xC3\xA9"));
    QVERIFY(!page.isModified());
  }
};

QTEST_MAIN(TestFieldPage)
#include "tst_field_page.moc"
