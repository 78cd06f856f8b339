// Rows tied to other rows and to the data's arrival: a list shown from another cell and stored
// with the rows of its flag, an enabling that follows the page's members, and a page whose rows
// and own buttons wait online for its data, and the field an activation gives the focus.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/pages/common/field_page.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_host.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::pick;
using qx::test::ScriptedUi;
using qx::test::extpages::SheetHost;
using qx::test::extpages::type;

namespace {

enum : int { kRoute = 2101, kNumber = 2102, kLocal = 2103, kSize = 2104, kButton = 2105 };
constexpr int kProgramFlag = 3;  // the entries of g_page_modified the rows raise
constexpr int kOtherFlag = 4;
constexpr int kNone = 2;  // the route that leaves the number without use

constexpr const char* kRoutes[] = {"Line", "Group", "None"};

// The route shown follows the stored number; the stored route may say otherwise.
int routeOfNumber(const FieldForm&, const FormView& view) {
  const int number = view.db.g_station_toll_level_day[0];
  return number == 0 ? kNone : number >= 90 ? 1 : 0;
}
constexpr FieldForm kRouteForm = FieldForm{}.choiceBy(routeOfNumber);

const FieldRow kLinkedFields[] = {
    comboField(kRoute, QX_INT_CELL(db.g_station_type[0]))
        .label("Route")
        .items(kRoutes)
        .shownAs(kRouteForm)
        .storedWithItsFlag()
        .raisesPageModified(kProgramFlag),
    numberField(kNumber, QX_INT_CELL(db.g_station_toll_level_day[0]))
        .label("Number")
        .enabledWhen(QX_PAGE_RULE(FieldPage, page.fieldValue(kRoute) != kNone))
        .raisesPageModified(kProgramFlag),
    checkField(kLocal, QX_INT_CELL(db.g_station_door_box_chime[0]))
        .label("Local")
        .raisesPageModified(kProgramFlag),
    numberField(kSize, QX_INT_CELL(db.g_station_access_level[0]))
        .label("Size")
        .raisesPageModified(kOtherFlag),
};

class LinkedPage : public FieldPage {
 public:
  LinkedPage() : FieldPage(902, QStringLiteral("Linked"), kLinkedFields) {}
  using FieldPage::focusOnActivation;
  using FieldPage::refreshEnabling;
  using FieldPage::showField;
};

// The same rows over the data of a program that arrives online, with a button of the page's own.
class WaitingPage : public FieldPage {
 public:
  WaitingPage()
      : FieldPage(903, QStringLiteral("Waiting"), kLinkedFields, PageItem::None,
                  QX_FLAG_CELL(f.g_program_received[qx::core::RECEIVED_1002])) {
    waitForData({kButton});
  }

 protected:
  void CreateControls(QWidget* window) override {
    FieldPage::CreateControls(window);
    window->layout()->addWidget(makeControl<QPushButton>(window, kButton, QStringLiteral("Do")));
  }
};

void freshTables() {
  qx::test::extpages::freshDatabase(MODEL_QX2000);
  g_station_type[0] = 0;             // stored "Line"
  g_station_toll_level_day[0] = 95;  // shown "Group"
  g_station_door_box_chime[0] = 0;
  g_station_access_level[0] = 1;
  g_page_modified.set(kProgramFlag, 0);
  g_page_modified.set(kOtherFlag, 0);
}

}  // namespace

class TestFieldPageLinks : public QObject {
  Q_OBJECT
 private slots:
  void init() { freshTables(); }
  void cleanup() {
    g_session_control.lineClosed();
    g_program_received.set(qx::core::RECEIVED_1002, 0);
  }

  // The list stands as the tables hold it until a row of its program is stored; then it goes
  // with them, as shown.
  void aListShownFromAnotherCellIsStoredWithItsProgram_data() {
    QTest::addColumn<int>("edited");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("programFlag");
    QTest::newRow("nothing edited") << 0 << "" << 0 << 95 << 0;
    QTest::newRow("the number") << int{kNumber} << "97" << 1 << 97 << 1;
    QTest::newRow("the number typed back") << int{kNumber} << "95" << 1 << 95 << 1;
    QTest::newRow("a check of the program") << int{kLocal} << "" << 1 << 95 << 1;
    QTest::newRow("another program's field") << int{kSize} << "2" << 0 << 95 << 0;
  }
  void aListShownFromAnotherCellIsStoredWithItsProgram() {
    QFETCH(int, edited);
    QFETCH(QString, typed);
    QFETCH(int, route);
    QFETCH(int, number);
    QFETCH(int, programFlag);
    LinkedPage page;
    SheetHost host({&page});
    QCOMPARE(page.control<QComboBox>(kRoute)->currentText(), QString("Group"));
    if (edited == kLocal)
      QTest::mouseClick(page.control<QCheckBox>(kLocal), Qt::LeftButton);
    else if (edited != 0)
      type(page.control<QLineEdit>(edited), typed);
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_station_type[0], route);
    QCOMPARE(g_station_toll_level_day[0], number);
    QCOMPARE(g_page_modified.get(kProgramFlag), programFlag);
  }

  // A choice of the list is stored as any edit is, and the row is then as the tables hold it.
  void aChosenListValueIsStoredOnce() {
    g_station_type[0] = 1;  // stored as shown
    LinkedPage page;
    SheetHost host({&page});
    pick(page.control<QComboBox>(kRoute), 0);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_type[0], 0);
    g_page_modified.set(kProgramFlag, 0);
    type(page.control<QLineEdit>(kSize), "3");
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_station_type[0], 0);
    QCOMPARE(g_page_modified.get(kProgramFlag), 0);
  }

  // The rule reads the page's members: the tables still say "Group" while the page says "None".
  void anEnablingFollowsThePagesMembers() {
    LinkedPage page;
    SheetHost host({&page});
    QLineEdit* number = page.control<QLineEdit>(kNumber);
    QVERIFY(number->isEnabled());
    page.setFieldValue(kRoute, kNone);
    page.showField(kRoute);
    QVERIFY(number->isEnabled());  // until the page asks
    page.refreshEnabling();
    QVERIFY(!number->isEnabled());
    page.UndoChanges();
    QVERIFY(number->isEnabled());
    g_station_toll_level_day[0] = 0;
    page.UndoChanges();
    QVERIFY(!number->isEnabled());
  }

  void everyActivationEndsOnTheFieldChosen() {
    LinkedPage page;
    page.focusOnActivation(kSize);
    SheetHost host({&page});
    qx::test::showActive(host);
    page.control<QLineEdit>(kNumber)->setFocus();
    QVERIFY(page.OnSetActive());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.GetDlgItem(kSize)));
  }

  void onlineTheRowsAndTheButtonsWaitForTheData_data() {
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("offline") << false << false << true;
    QTest::newRow("online, awaited") << true << false << false;
    QTest::newRow("online, arrived") << true << true << true;
  }
  void onlineTheRowsAndTheButtonsWaitForTheData() {
    QFETCH(bool, online);
    QFETCH(bool, received);
    QFETCH(bool, enabled);
    if (online)
      g_session_control.lineOpened(SessionMode::Local);
    else
      g_session_control.lineClosed();
    g_program_received.set(qx::core::RECEIVED_1002, received ? 1 : 0);
    WaitingPage page;
    SheetHost host({&page});
    for (int id : {int{kRoute}, int{kLocal}, int{kSize}, int{kButton}})
      QVERIFY2(page.GetDlgItem(id)->isEnabled() == enabled, qPrintable(QString::number(id)));
    // The members' own rule still holds once the data is there.
    QCOMPARE(page.GetDlgItem(kNumber)->isEnabled(), enabled);
    // The data arrives: the next activation enables them.
    g_program_received.set(qx::core::RECEIVED_1002, 1);
    page.OnSetActive();
    for (int id : {int{kRoute}, int{kNumber}, int{kLocal}, int{kSize}, int{kButton}})
      QVERIFY(page.GetDlgItem(id)->isEnabled());
  }
};

QTEST_MAIN(TestFieldPageLinks)
#include "tst_field_page_links.moc"
