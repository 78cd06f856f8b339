// A field page over tables, flags and session state of its own, given by its sheet: it loads the
// item its own session names from its own tables, stores there and raises its own flags, and the
// application's globals stay as they were.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/page_data.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::core::STATION_ROW_1801;

namespace {

// Two tests type a name into a one-row station page and compare where the load, the flag and the
// store land. The first gives the sheet a separate set of data whose current station differs from
// the global one, so a mix-up of either tables or station shows in the text. The second gives no
// such data and expects the globals to be read and written.
constexpr int kName = 2101;

constexpr FieldRow kFields[] = {
    editField(kName, QX_TEXT_CELL(db.g_station_name[c.group]))
        .label("Name")
        .maxLength(15)
        .raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1801][c.group])),
};

class NamePage : public FieldPage {
 public:
  NamePage() : FieldPage(905, QStringLiteral("Name"), kFields, PageItem::Station) {}
};

// Tables, flags and session of the test's own, beside the application's.
struct OwnData {
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> flags = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  std::recursive_mutex lock;
  // Holds references to the members above, which are initialised in declaration order, so it has
  // to stay last.
  PageData data{*db, lock, *flags, *session};
};

}  // namespace

class TestPageData : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    qx::test::extpages::freshDatabase(MODEL_QX2000);
    // Station numbers count from 1 and rows from 0: station 1 is row 0 here, while the test's own
    // session names station 4, row 3.
    g_current_station = 1;
    g_station_name[0] = "Global one";
    g_station_name[3] = "Global four";
  }

  void aPageWorksOnTheDataItsSheetGives() {
    qx::test::ScriptedUi ui;
    // Declared before the page and the sheet so that it is destroyed after them; the sheet is
    // handed a pointer into it.
    OwnData own;
    own.session->g_current_station = 4;
    own.db->g_station_name[3] = "Own four";
    const qx::core::SystemDatabase globalBefore = g_database;

    NamePage page;
    QWidget window;
    PropertySheet sheet;
    sheet.setPageData(&own.data);
    sheet.AddPage(&page);
    sheet.Create(&window);

    QLineEdit* edit = page.control<QLineEdit>(kName);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), QStringLiteral("Own four"));
    QCOMPARE(page.loadedItem(), 3);

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Mine"));
    // Checked before the store: typing alone raises the flag.
    QVERIFY(own.flags->g_station_modified[STATION_ROW_1801][3].load() != 0);
    QVERIFY(page.StoreToDatabase());

    QCOMPARE(own.db->g_station_name[3], std::string("Mine"));
    QVERIFY(g_database == globalBefore);
    // Row 0 is the global session's station, row 3 the own session's; a flag raised in the wrong
    // set would show at one of them.
    for (std::size_t s : {0u, 3u}) QCOMPARE(g_station_modified[STATION_ROW_1801][s].load(), 0);
    QVERIFY(ui.boxes().isEmpty());
  }

  void withoutDataOfItsOwnThePageWorksOnTheApplications() {
    NamePage page;
    qx::test::extpages::SheetHost host{&page};
    QLineEdit* edit = page.control<QLineEdit>(kName);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), QStringLiteral("Global one"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Lobby"));
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_name[0], std::string("Lobby"));
    QVERIFY(g_station_modified[STATION_ROW_1801][0].load() != 0);
  }
};

QTEST_MAIN(TestPageData)
#include "tst_page_data.moc"
