// The numbering plan and ACD/UCD master data pages (programs 0501 and 0510), the first two tabs
// of the Extension Numbering group's System sheet, driven offline as a user does.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/common/extension_numbers.h"
#include "gui/pages/extension/acd_master_data_page.h"
#include "gui/pages/extension/numbering_plan_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::core::NumberKind;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kNumbering{GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "SystemNumberingPPage"};
const PagePlace kAcd{GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ACDUCDMasterDataPPage"};

using P = ACDUCDMasterDataPPage;
using N = SystemNumberingPPage;

// The stored ACD/UCD tables, to see that a refused store wrote none of them.
struct AcdTables {
  qx::core::Array<qx::core::Text, 8> master, overflow, name;
  qx::core::Array<qx::core::Int, 8> ringType;
  static AcdTables now() {
    return {g_acd_master_ext, g_acd_overflow, g_acd_name, g_database.g_acd_ring_type};
  }
  bool operator==(const AcdTables&) const = default;
};

// The store as Save runs it; the boxes it shows.
QStringList store(ProgrammingPage* page, bool expected) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  if (page->StoreToDatabase() != expected)
    return {QStringLiteral("store did not give %1").arg(expected)};
  return ui.texts();
}

}  // namespace

class TestNumberingAndAcd : public QObject {
  Q_OBJECT
 private slots:
  void numberingPlanShowsTheFactoryPlan() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kNumbering) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    QCOMPARE(s.text(N::functionComboId(0)), QString("Operator"));
    QVERIFY(s.control(N::shortListId(0))->isVisible());
    QVERIFY(!s.control(N::longListId(0))->isVisible());
    QCOMPARE(s.text(N::shortListId(0)), QString("2"));
    for (int d = 1; d <= 8; ++d) {
      QCOMPARE(s.text(N::functionComboId(d)), QString("Extension"));
      QVERIFY(s.control(N::longListId(d))->isVisible());
      QCOMPARE(s.text(N::longListId(d)), QString("3"));
    }
    QCOMPARE(s.text(N::functionComboId(9)), QString("Trunk Group"));
    QCOMPARE(s.text(N::shortListId(9)), QString("1"));
    QVERIFY(!s.control(N::shortListId(9))->isEnabled());
    QVERIFY(s.isChecked(5421));
    QTRY_COMPARE(s.dlg().focusWidget(), s.control(N::functionComboId(1)));
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_NUMBERING_PLAN), 0);
  }

  // A digit's list keeps its choice while the other list is shown; Trunk Group forces "1".
  void switchingFunctionsKeepsTheListsChoices() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<N>(kNumbering);
    QVERIFY(page != nullptr);
    s.pick(N::functionComboId(4), 0);  // Extension "3" -> Operator
    QVERIFY(s.control(N::shortListId(4))->isVisibleTo(page->window()));
    QCOMPARE(s.text(N::shortListId(4)), QString("1"));
    s.pick(N::functionComboId(4), 1);  // back to Extension
    QCOMPARE(s.text(N::longListId(4)), QString("3"));

    s.pick(N::functionComboId(0), 2);  // Operator "2" -> Trunk Group: "1", disabled
    QCOMPARE(s.text(N::shortListId(0)), QString("1"));
    QVERIFY(!s.control(N::shortListId(0))->isEnabled());
    s.pick(N::functionComboId(0), 0);  // back to Operator keeps "1"
    QCOMPARE(s.text(N::shortListId(0)), QString("1"));
    QVERIFY(s.control(N::shortListId(0))->isEnabled());

    s.pick(N::functionComboId(9), 0);  // Trunk Group -> Operator
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_NUMBERING_PLAN), 1);
    QCOMPARE(store(page, true), QStringList{});
    QCOMPARE(g_numbering_plan.digit_function[4], DIGIT_FUNCTION_EXTENSION);
    QCOMPARE(g_numbering_plan.expected_digits[4], 2);
    QCOMPARE(g_numbering_plan.digit_function[0], DIGIT_FUNCTION_OPERATOR);
    QCOMPARE(g_numbering_plan.expected_digits[0], 0);
    QCOMPARE(g_numbering_plan.digit_function[9], DIGIT_FUNCTION_OPERATOR);
    QCOMPARE(g_numbering_plan.expected_digits[9], 0);
  }

  void acdShowsTheFactoryGroups() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kAcd) != nullptr);
    for (int g = 0; g < 8; ++g) {
      QCOMPARE(s.text(P::masterEditId(g)), QString::number(700 + g));
      QCOMPARE(s.text(P::overflowEditId(g)), QString("UND"));
      QCOMPARE(s.text(P::nameEditId(g)), g == 0 ? QString("Voice Mail") : QString());
      QCOMPARE(s.text(P::ringTypeComboId(g)), QString("Standard Group"));
    }
  }

  // A master that is no number becomes "UND" with its group's message, and the page stays.
  void aBadMasterIsSetToUnd_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("cleared") << QString();
    QTest::newRow("007") << QString("007");
    QTest::newRow("7a") << QString("7a");
    QTest::newRow("-5") << QString("-5");
  }
  void aBadMasterIsSetToUnd() {
    QFETCH(QString, typed);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    QVERIFY(page != nullptr);
    s.type(P::masterEditId(2), typed);
    s.type(P::nameEditId(2), "Sales");
    const AcdTables before = AcdTables::now();
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(s.show(kNumbering) == nullptr);  // leaving is refused
      QCOMPARE(ui.texts(), QStringList{"The Data entered for the Hunt Group 3 is invalid and will "
                                       "be set to UND"});
    }
    QCOMPARE(s.workspace().activePage(), static_cast<PropertyPage*>(page));
    QCOMPARE(page->control<QLineEdit>(P::masterEditId(2))->text(), QString("UND"));
    QVERIFY(AcdTables::now() == before);
    QCOMPARE(store(page, true), QStringList{});
    QCOMPARE(g_acd_master_ext[2], std::string("UND"));
    QCOMPARE(g_acd_name[2], std::string("Sales"));
  }

  void zeroIsAHuntMaster() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    s.type(P::masterEditId(5), "0");
    QCOMPARE(store(page, true), QStringList{});
    QCOMPARE(g_acd_master_ext[5], std::string("0"));
  }

  // A master equal to a station port's number: the station text, nothing stored.
  void aDuplicateStoresNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    s.type(P::masterEditId(1), QString::fromStdString(g_station_ext_number[14]));
    s.type(P::nameEditId(0), "Front");
    const AcdTables before = AcdTables::now();
    QCOMPARE(
        store(page, false),
        QStringList{"Duplicates have been found between\tACD port   2 and Extension port  15"});
    QVERIFY(AcdTables::now() == before);
    QCOMPARE(g_ext_duplicates_found.get(qx::core::EXT_DUP_ACD), 1);
  }

  // Masters typed and not stored (here a bad overflow held the store back) lie on every
  // page's duplicate search.
  void unstoredMastersAreSearchedByOtherPages() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    QVERIFY(page != nullptr);
    s.type(P::masterEditId(0), "777");
    s.type(P::overflowEditId(7), "999");
    QCOMPARE(store(page, false).size(), 1);
    QCOMPARE(g_acd_master_ext[0], std::string("700"));
    g_ring_group_master_ext[3] = "777";
    const auto space = qx::core::currentNumberSpace(MODEL_QX2000);
    QCOMPARE(*space.entry(NumberKind::Acd, 1), std::string("777"));
    const qx::core::NumberRange ringGroups{NumberKind::RingGroup, 1, 8};
    QCOMPARE(qx::core::findDuplicate(space, NumberKind::RingGroup, qx::core::kRingGroupSearchOthers,
                                     ringGroups),
             (qx::core::DuplicatePair{NumberKind::RingGroup, 4, NumberKind::Acd, 1}));
  }

  // The overflow is typed as an extension, kept as its destination and shown by its current
  // number.
  void overflowsNameTheirDestination() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    s.type(P::overflowEditId(0), QString::fromStdString(g_station_ext_number[11]));  // port 12
    s.type(P::masterEditId(3), "790");
    s.type(P::overflowEditId(1), "790");  // group 4's own new master
    s.type(P::overflowEditId(2), QString::fromStdString(g_ring_group_master_ext[1]));
    s.type(P::overflowEditId(3), "UND");
    QCOMPARE(store(page, true), QStringList{});
    QCOMPARE(g_acd_overflow[0], std::string("11"));
    QCOMPARE(g_acd_overflow[1], std::string("315"));
    QCOMPARE(g_acd_overflow[2], std::string("329"));
    QCOMPARE(g_acd_overflow[3], std::string("UND"));
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_ACD), 1);

    g_station_ext_number[11] = "399";  // port 12 renumbered
    QVERIFY(s.show(kNumbering) != nullptr);
    QVERIFY(s.show(kAcd) != nullptr);
    QCOMPARE(s.text(P::overflowEditId(0)), QString("399"));
    QCOMPARE(s.text(P::overflowEditId(1)), QString("790"));
  }

  // Undo of the group drops the typing, the overflow's too, and its send requests.
  void undoShowsTheTablesAgain() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show<P>(kAcd) != nullptr);
    s.type(P::overflowEditId(2), "311");
    s.type(P::nameEditId(2), "Night");
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_ACD), 1);
    s.dlg().OnCommand(1013);
    QCOMPARE(s.text(P::overflowEditId(2)), QString("UND"));
    QCOMPARE(s.text(P::nameEditId(2)), QString());
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_ACD), 0);
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_acd_overflow[2], std::string("UND"));
  }

  // An overflow that names nothing gets its stored destination back; one that is no number
  // becomes "UND". Either way nothing of the four tables is written.
  void aBadOverflowStoresNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<P>(kAcd);
    s.type(P::masterEditId(0), "780");
    s.type(P::nameEditId(1), "Support");
    s.pick(P::ringTypeComboId(2), 3);
    s.type(P::overflowEditId(4), "999");
    const AcdTables before = AcdTables::now();
    QCOMPARE(store(page, false),
             QStringList{"The extension entered for the overflow destination is invalid.  This "
                         "items original value will be restored."});
    QCOMPARE(s.text(P::overflowEditId(4)), QString("UND"));
    QVERIFY(AcdTables::now() == before);

    s.type(P::overflowEditId(4), "abc");
    QCOMPARE(
        store(page, false),
        QStringList{
            "The Data entered for the overflow destination is invalid and will be set to UND"});
    QVERIFY(AcdTables::now() == before);
    s.type(P::overflowEditId(5), "abc");  // also after an overflow that was "UND" already
    QCOMPARE(store(page, false).size(), 1);
    QCOMPARE(store(page, true), QStringList{});
    QCOMPARE(g_acd_master_ext[0], std::string("780"));
    QCOMPARE(g_acd_name[1], std::string("Support"));
    QCOMPARE(g_database.g_acd_ring_type[2], 3);
    QCOMPARE(g_acd_overflow[4], std::string("UND"));
  }
};

QTEST_MAIN(TestNumberingAndAcd)
#include "tst_numbering_and_acd.moc"
