// The caller-ID Options page: group sizes, the callback route shown from the stored number,
// the Line/Group checks when the field is left and when the page is stored, and its enabling
// while the caller-ID programs are awaited online.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/database/held_code.h"
#include "core/database/session_state.h"
#include "core/rules/system/caller_id_options.h"
#include "core/session/session_control.h"
#include "gui/pages/system/caller_id_options_page.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_host.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::pick;
using qx::test::ScriptedUi;
using qx::test::showActive;
using qx::test::typeAndLeave;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;
using qx::test::extpages::type;

namespace {

using Page = SystemIDOptionsPPage;

QLineEdit* edit(const Page& page, int id) { return page.control<QLineEdit>(id); }
QComboBox* route(const Page& page) { return page.control<QComboBox>(Page::kRouteCombo); }

}  // namespace

// Each test sets the stored globals it needs before it builds the page and its SheetHost, because
// the controls are filled from them at that point. Values set afterwards would need UndoChanges to
// be shown.
class TestCallerIdOptions : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test function and each data row, so a row does not build on
  // what the row before it stored. Rows for another model call freshDatabase again.
  void init() { freshDatabase(MODEL_QX2000); }

  // Both ends of the range are tried: 100 and -1 are refused, 42 is taken. The default depends on
  // the field: group size 2 goes back to 0, group size 0 to 99.
  void groupSizesOutsideTheRangeAreReset() {
    Page page;
    SheetHost host({&page});
    showActive(host);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The check runs when the field loses the focus, so each call names another field to move to.
    // That is also why the window has to be active first.
    typeAndLeave(edit(page, Page::groupSizeEditId(2)), "100", edit(page, Page::groupSizeEditId(3)));
    typeAndLeave(edit(page, Page::groupSizeEditId(0)), "-1", edit(page, Page::groupSizeEditId(3)));
    typeAndLeave(edit(page, Page::groupSizeEditId(4)), "42", edit(page, Page::groupSizeEditId(3)));
    const QString invalid =
        "The number of records is invalid, and will be reset to the default value.";
    // Two boxes for three entries: 42 passes without a word.
    QCOMPARE(ui.texts(), (QStringList{invalid, invalid}));
    QCOMPARE(edit(page, Page::groupSizeEditId(2))->text(), QString("0"));
    QCOMPARE(edit(page, Page::groupSizeEditId(0))->text(), QString("99"));
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_cid_group_size[2], 0);
    QCOMPARE(g_cid_group_size[0], 99);
    QCOMPARE(g_cid_group_size[4], 42);
    // Group sizes and callback have separate modified flags. Storing the edited sizes must not
    // mark the callback, or it would count as changed as well.
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_GROUP_SIZE), 1);
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_CALLBACK), 0);
  }

  // A stored value the checks would refuse, in a field the installer only passes through: no
  // word, no change, nothing stored.
  void storedValuesPassedThroughStandAsTheyAre_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("group1Size");
    QTest::addColumn<int>("callback");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("shown");  // the Line/Group field
    QTest::newRow("group size 100")
        << int{MODEL_QX2000} << 100 << 1 << Page::groupSizeEditId(0) << "1";
    QTest::newRow("group size -4")
        << int{MODEL_QX2000} << -4 << 1 << Page::groupSizeEditId(0) << "1";
    QTest::newRow("QX2000 line 65")
        << int{MODEL_QX2000} << 99 << 65 << int{Page::kLineGroupEdit} << "65";
    QTest::newRow("QX1000 line 7")
        << int{MODEL_QX1000} << 99 << 7 << int{Page::kLineGroupEdit} << "7";
    // A code 90 the system sent, kept apart from group 90: never shown as that group.
    QTest::newRow("code 90 the system sent")
        << int{MODEL_QX2000} << 99 << qx::core::heldCell(90, true) << int{Page::kLineGroupEdit}
        << "UND";
  }
  void storedValuesPassedThroughStandAsTheyAre() {
    QFETCH(int, model);
    QFETCH(int, group1Size);
    QFETCH(int, callback);
    QFETCH(int, focused);
    QFETCH(QString, shown);
    // init has already prepared a QX2000; this switches to the row's model. It comes before the
    // assignments below so that those are the values the page loads.
    freshDatabase(model);
    g_cid_group_size[0] = group1Size;
    g_cid_callback_number = callback;
    g_cid_callback_route = CID_CALLBACK_LINE;
    Page page;
    SheetHost host({&page});
    showActive(host);
    ScriptedUi ui;
    // Focus enters the field and leaves it again with nothing typed, which gives the leave check
    // its chance to run. The store that follows gives the second check its chance; neither may
    // react to an unedited value.
    edit(page, focused)->setFocus();
    edit(page, Page::groupSizeEditId(5))->setFocus();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(edit(page, Page::groupSizeEditId(0))->text(), QString::number(group1Size));
    // The field shows an out-of-range line as it is, such as 65 on a QX2000, while the held code
    // 90 appears as UND and not as a number.
    QCOMPARE(edit(page, Page::kLineGroupEdit)->text(), shown);
    QCOMPARE(g_cid_group_size[0], group1Size);
    QCOMPARE(g_cid_callback_number, callback);
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_GROUP_SIZE), 0);
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_CALLBACK), 0);
  }

  // The number decides the route: 0 gives None, 12 gives Line and 95 gives Group, whatever route
  // is stored. For 99 the stored route is shown. The field is disabled for None.
  void theRouteShownFollowsTheStoredNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("storedRoute");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fieldEnabled");
    QTest::newRow("0") << 0 << int{CID_CALLBACK_LINE} << "None" << false;
    QTest::newRow("95") << 95 << int{CID_CALLBACK_LINE} << "Group" << true;
    QTest::newRow("12") << 12 << int{CID_CALLBACK_NONE} << "Line" << true;
    // 99 lies above the last group the page accepts, 98, so the number cannot settle the route and
    // the stored Group stands.
    QTest::newRow("99 keeps") << 99 << int{CID_CALLBACK_GROUP} << "Group" << true;
  }
  void theRouteShownFollowsTheStoredNumber() {
    QFETCH(int, number);
    QFETCH(int, storedRoute);
    QFETCH(QString, shown);
    QFETCH(bool, fieldEnabled);
    g_cid_callback_number = number;
    g_cid_callback_route = storedRoute;
    Page page;
    SheetHost host({&page});
    QCOMPARE(route(page)->currentText(), shown);
    QCOMPARE(edit(page, Page::kLineGroupEdit)->isEnabled(), fieldEnabled);
    // Shown, not stored: nothing was edited.
    QVERIFY(page.StoreToDatabase());
    // The route worked out for display must not leak into the table. In the row for 95 the combo
    // shows Group, yet the stored route is still Line after the store.
    QCOMPARE(g_cid_callback_route, storedRoute);
  }

  // The upper limit of a line depends on the model: 6 on the QX1000, 64 on the QX2000. Groups end
  // at 98. A refused line becomes 1 and a refused group 90, the first number of its route.
  void theLineOrGroupIsCheckedWhenLeft_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("routeIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("told");
    QTest::newRow("QX1000 line 7") << int{MODEL_QX1000} << 0 << "7"
                                   << "1" << true;
    QTest::newRow("QX1000 line 6") << int{MODEL_QX1000} << 0 << "6"
                                   << "6" << false;
    QTest::newRow("QX2000 line 64") << int{MODEL_QX2000} << 0 << "64"
                                    << "64" << false;
    QTest::newRow("QX2000 line 65") << int{MODEL_QX2000} << 0 << "65"
                                    << "1" << true;
    QTest::newRow("group 99") << int{MODEL_QX2000} << 1 << "99"
                              << "90" << true;
    QTest::newRow("group 98") << int{MODEL_QX2000} << 1 << "98"
                              << "98" << false;
  }
  void theLineOrGroupIsCheckedWhenLeft() {
    QFETCH(int, model);
    QFETCH(int, routeIndex);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, told);
    freshDatabase(model);
    // The route is chosen through the number, since the page derives one from the other: 1 makes
    // it show Line, 90 makes it show Group.
    g_cid_callback_number = routeIndex == 0 ? 1 : 90;
    Page page;
    SheetHost host({&page});
    showActive(host);
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(edit(page, Page::kLineGroupEdit), typed, edit(page, Page::groupSizeEditId(0)));
    QCOMPARE(edit(page, Page::kLineGroupEdit)->text(), after);
    QCOMPARE(ui.texts(),
             told
                 ? QStringList{"The value is out of range, and will be reset to the default value."}
                 : QStringList{});
    // The corrected text is what gets stored, so this second check finds nothing left to change.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_cid_callback_number, after.toInt());
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_CALLBACK), 1);
  }

  void choosingARouteSetsItsFirstNumber() {
    g_cid_callback_number = 5;
    Page page;
    SheetHost host({&page});
    pick(route(page), CID_CALLBACK_GROUP);
    QCOMPARE(edit(page, Page::kLineGroupEdit)->text(), QString("90"));
    QVERIFY(edit(page, Page::kLineGroupEdit)->isEnabled());
    pick(route(page), CID_CALLBACK_NONE);
    QCOMPARE(edit(page, Page::kLineGroupEdit)->text(), QString("0"));
    QVERIFY(!edit(page, Page::kLineGroupEdit)->isEnabled());
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_cid_callback_number, 0);
    QCOMPARE(g_cid_callback_route, int{CID_CALLBACK_NONE});
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_CALLBACK), 1);
  }

  // A route chosen and not yet stored holds when the page is shown again: the field follows the
  // route the page holds, not the stored one. Ten Digit Local alone stores the route shown.
  void aHeldRouteKeepsItsEnabling() {
    g_cid_callback_number = 5;
    g_cid_callback_route = CID_CALLBACK_GROUP;  // shown as "Line"
    Page page;
    SheetHost host({&page});
    pick(route(page), CID_CALLBACK_NONE);
    // Activating the page again must not reload the route. If the enabling were taken from the
    // stored number 5, the field would be open although the combo says None.
    QVERIFY(page.OnSetActive());
    QCOMPARE(route(page)->currentText(), QString("None"));
    QVERIFY(!edit(page, Page::kLineGroupEdit)->isEnabled());
    // Undo does go back to the stored values: 5 is a line, so the combo shows Line and the field
    // is enabled again.
    page.UndoChanges();
    QCOMPARE(route(page)->currentText(), QString("Line"));
    QVERIFY(edit(page, Page::kLineGroupEdit)->isEnabled());
    // The check box is the one edit here, yet the store writes the callback settings as a group.
    // The stored route changes from Group to the Line on display, and the number stays 5.
    QTest::mouseClick(page.control<QCheckBox>(Page::kTenDigitLocal), Qt::LeftButton);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_cid_callback_route, int{CID_CALLBACK_LINE});
    QCOMPARE(g_cid_callback_number, 5);
    QCOMPARE(g_page_modified.get(qx::core::CID_PM_CALLBACK), 1);
  }

  // The store has its own check for a number whose field was never left. 12 is a valid line but
  // not a group, so under Group it becomes 90, with a different message from the leave check.
  void theStoreCorrectsWhatWasNotLeft() {
    g_cid_callback_number = 90;
    g_cid_callback_route = CID_CALLBACK_LINE;  // shown as "Group"
    Page page;
    SheetHost host({&page});
    type(edit(page, Page::kLineGroupEdit), "12");  // still in its field
    ScriptedUi ui;
    ui.answerOkBoxes();
    // A corrected value does not make the store fail: it returns true and writes the replacement.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"This is not a valid value for this Line/Group.  The value "
                                     "will be reset to 90."});
    QCOMPARE(g_cid_callback_number, 90);
    QCOMPARE(g_cid_callback_route, int{CID_CALLBACK_GROUP});
  }

  // Emptying the field brings the message straight from the text change; the test neither moves
  // the focus nor stores.
  void anEmptiedLineGroupIsReportedAtOnce() {
    g_cid_callback_number = 5;
    Page page;
    SheetHost host({&page});
    ScriptedUi ui;
    ui.answerOkBoxes();
    type(edit(page, Page::kLineGroupEdit), "");
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
  }

  void onlineThePageWaitsForTheFiveCallerIdPrograms() {
    g_session_control.lineOpened(SessionMode::Local);
    // Marks 1301 to 1304 as received and leaves 1305 out, so a page that waited for fewer than
    // five programs would already be enabled below.
    for (int p = 0; p < 4; ++p) g_program_received.set(qx::core::RECEIVED_1301 + p, 1);
    {
      // The inner scope destroys this page and its host before the last program arrives, so the
      // page built afterwards takes its enabling from the full set of flags.
      Page page;
      SheetHost host({&page});
      for (int id : {Page::groupSizeEditId(0), Page::kRouteCombo, Page::kLineGroupEdit,
                     Page::kTenDigitLocal})
        QVERIFY(!page.GetDlgItem(id)->isEnabled());
    }
    g_program_received.set(qx::core::RECEIVED_1301 + 4, 1);
    Page page;
    SheetHost host({&page});
    // The Line/Group field is not in this list because its enabling also depends on the route:
    // under None it stays disabled even with all five programs received.
    for (int id : {Page::groupSizeEditId(7), Page::kRouteCombo, Page::kTenDigitLocal})
      QVERIFY(page.GetDlgItem(id)->isEnabled());
    // The session control is global and outlives the test, so the line is closed again to keep
    // later tests from running online.
    g_session_control.lineClosed();
  }
};

QTEST_MAIN(TestCallerIdOptions)
#include "tst_caller_id_options.moc"
