/*
 * Drives the ring group page through its controls and checks the global tables it reads and
 * writes. The tests reset the tables, change what they need, and only then show the page in a
 * SheetHost, because showing it fills the controls. Typed text stays in the page until
 * OnKillActive or StoreToDatabase accepts it. Both calls judge the numbers first, and a refusal
 * writes nothing to the tables. The station page appears once, to show that the two kinds of page
 * search each other's unstored numbers.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "gui/pages/extension/ring_group_page.h"
#include "gui/pages/extension/station_number_pages.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::ScriptedUi;
using qx::test::extpages::edit;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;
using qx::test::extpages::type;

namespace {

// Groups count from 1 here, as in the messages, while the id functions count from 0: group 4 asks
// for index 3. Group 0 would wrap to a huge index.
QLineEdit* numberEdit(const ExtensionRingGroupsPPage& page, int group) {
  return edit(page,
              ExtensionRingGroupsPPage::groupNumberEditId(static_cast<std::size_t>(group - 1)));
}

QComboBox* ringType(const ExtensionRingGroupsPPage& page, int group) {
  return page.control<QComboBox>(
      ExtensionRingGroupsPPage::groupRingTypeComboId(static_cast<std::size_t>(group - 1)));
}

// QComboBox emits activated only for a choice made by the user, so setCurrentIndex alone would not
// reach a handler of that signal.
void pick(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);  // as a click on the item does
}

}  // namespace

// Qt Test runs the private slots as tests; one ending in _data fills the rows that its namesake
// reads with QFETCH.
class TestExtensionRingGroups : public QObject {
  Q_OBJECT
 private slots:
  void showsTheEightGroupsUnderTheTemplateNumbers() {
    freshDatabase(MODEL_QX2000);
    g_ring_group_name[7] = "Sales";
    g_ring_group_ring_type[2] = GROUP_RING_TYPE_B;
    ExtensionRingGroupsPPage page;
    QCOMPARE(page.caption(), QString("Ring Groups"));
    QCOMPARE(page.templateId(), 638);
    SheetHost host({&page});
    QCOMPARE(page.window()->findChild<QGroupBox*>()->title(),
             QString("Ring Group Master Extension Number Assignments (0511)"));
    const int numbers[] = {1059, 1061, 1063, 1065, 1067, 1069, 1071, 1073};
    // The name ids sit one above the number ids until the eighth group, where 1074 would be due
    // but 5670 is used, so both series are written out.
    const int names[] = {1060, 1062, 1064, 1066, 1068, 1070, 1072, 5670};
    for (int g = 0; g < 8; ++g) {
      // A fresh database numbers the groups 600 to 607; later tests count on this, as with "603"
      // for group 4.
      QCOMPARE(edit(page, numbers[g])->text(), QString::number(600 + g));
      QCOMPARE(edit(page, names[g])->maxLength(), 15);
      auto* combo = page.control<QComboBox>(1096 + g);
      QCOMPARE(combo->count(), 4);
      QCOMPARE(combo->itemText(0), QString("Standard Group"));
      QCOMPARE(combo->itemText(3), QString("Ring Type C"));
    }
    QCOMPARE(edit(page, 5670)->text(), QString("Sales"));
    QCOMPARE(ringType(page, 3)->currentIndex(), 2);
    // Loading must raise neither the page's own mark nor a global flag, or just looking at the
    // page would count as a change.
    QVERIFY(!page.isModified());
    QVERIFY(!g_page_modified.any());
  }

  void aRingTypeAloneMarksThePageAndIsStored() {
    freshDatabase(MODEL_QX1000);
    ExtensionRingGroupsPPage page;
    SheetHost host({&page});
    pick(ringType(page, 4), 3);
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_RING_GROUPS), 1);
    ScriptedUi ui;
    QVERIFY(page.OnKillActive());
    QCOMPARE(g_ring_group_ring_type[3], GROUP_RING_TYPE_C);
    // The number was not touched, so storing the type leaves the fresh 603 in place.
    QCOMPARE(g_ring_group_master_ext[3], std::string("603"));
  }

  // A refused call corrects the first bad row and stops, so two bad rows cost two refusals and the
  // third call stores.
  void invalidNumbersAreCorrectedOneAtATime() {
    freshDatabase(MODEL_QX2000);
    ExtensionRingGroupsPPage page;
    SheetHost host({&page});
    type(numberEdit(page, 2), "-5");
    type(numberEdit(page, 5), "");
    type(edit(page, 1064), "Warehouse");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page.OnKillActive());
    QCOMPARE(numberEdit(page, 2)->text(), QString("UND"));
    // OnKillActive has already turned group 2 into UND, which is valid, so this call gets as far
    // as the empty number of group 5.
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(numberEdit(page, 5)->text(), QString("UND"));
    QCOMPARE(
        ui.texts(),
        QStringList({"The Data entered for the Ring Group 2 is invalid and will be set to UND",
                     "The Data entered for the Ring Group 5 is invalid and will be set to UND"}));
    // The valid name of group 3 had to wait too: one bad number holds back the whole page.
    QCOMPARE(g_ring_group_master_ext[1], std::string("601"));
    QCOMPARE(g_ring_group_name[2], std::string());
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_group_master_ext[1], std::string("UND"));
    QCOMPARE(g_ring_group_master_ext[4], std::string("UND"));
    QCOMPARE(g_ring_group_name[2], std::string("Warehouse"));
  }

  void duplicatesAreReportedFromTheRingGroupsSide_data() {
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");
    // Port numbers fill three columns in the messages: "  2", " 12", "201".
    QTest::newRow("two ring groups") << QList<int>{2, 7} << QStringList{"450", "450"}
                                     << "Duplicates have been found between Ring Group ports   2 "
                                        "and   7";
    QTest::newRow("a station port") << QList<int>{1} << QStringList{"311"}
                                    << "Duplicates have been found between Ring Group port   1 "
                                       "and Extension port  12";
    QTest::newRow("a voice-mail port") << QList<int>{3} << QStringList{"500"}
                                       << "Duplicates have been found between Ring Group port   3 "
                                          "and Extension port 201";
    // 101 belongs to both trunk 1 and station port 51 in this test, so the row shows that trunks
    // are searched before stations.
    QTest::newRow("a trunk before a station")
        << QList<int>{8} << QStringList{"101"}
        << "Duplicates have been found between Ring Group port   8 and Trunk port   1";
    QTest::newRow("an ACD group") << QList<int>{6} << QStringList{"702"}
                                  << "Duplicates have been found between Ring Group port   6 and "
                                     "ACD port   3";
    QTest::newRow("only the first pair")
        << QList<int>{1, 4} << QStringList{"104", "104"}
        << "Duplicates have been found between Ring Group ports   1 and   4";
  }
  void duplicatesAreReportedFromTheRingGroupsSide() {
    QFETCH(QList<int>, groups);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    freshDatabase(MODEL_QX2000);
    g_station_ext_number[11] = "311";
    g_trunk_ext_number[0] = "101";
    g_station_ext_number[50] = "101";
    ExtensionRingGroupsPPage page;
    SheetHost host({&page});
    for (int i = 0; i < groups.size(); ++i) type(numberEdit(page, groups[i]), numbers[i]);
    const auto before = g_ring_group_master_ext;
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Unlike an invalid number, a duplicate is left in its edit, so the second call finds it again
    // and shows the same message.
    QVERIFY(!page.OnKillActive());
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList({message, message}));
    QCOMPARE(g_ext_duplicates_found.get(qx::core::EXT_DUP_RING_GROUPS), 1);
    QVERIFY(g_ring_group_master_ext == before);
  }

  // A plain conversion to a number would turn UND into 0 and match trunk 1. Two groups and a
  // station port holding UND must not match each other either.
  void undNeverMatchesAZero() {
    freshDatabase(MODEL_QX2000);
    g_trunk_ext_number[0] = "0";
    g_station_ext_number[0] = "UND";
    ExtensionRingGroupsPPage page;
    SheetHost host({&page});
    type(numberEdit(page, 1), "UND");
    type(numberEdit(page, 2), "UND");
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_group_master_ext[0], std::string("UND"));
  }

  void stationPagesSeeTheRingGroupsEnteredNumbers() {
    freshDatabase(MODEL_QX2000);
    ExtensionRingGroupsPPage ringGroups;
    ExtensionPortAssignmentsPPage1 stations;
    SheetHost host({&ringGroups});
    type(numberEdit(ringGroups, 1), "777");
    // The invalid number makes leaving fail, so 777 stays in the page and the table keeps the old
    // number of group 1.
    type(numberEdit(ringGroups, 2), "12a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!ringGroups.OnKillActive());
    host.close();  // the group is left with the ring groups' edits unstored

    host.open({&stations});
    type(edit(stations, extStationNumberEditId(9)), "777");
    QVERIFY(!stations.StoreToDatabase());
    QCOMPARE(
        ui.texts().last(),
        QString("Duplicates have been found between Extension port   9 and Ring Group port   1"));
  }

  void aTypeOutsideTheListIsKeptUntilOneIsPicked() {
    freshDatabase(MODEL_QX2000);
    g_ring_group_ring_type[5] = 9;  // as a file may carry it
    ExtensionRingGroupsPPage page;
    SheetHost host({&page});
    QCOMPARE(ringType(page, 6)->currentIndex(), -1);
    type(numberEdit(page, 6), "650");
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    // The combo shows no item for 9, and storing the group's new number must not write that empty
    // choice over the type.
    QCOMPARE(g_ring_group_ring_type[5], 9);
    QCOMPARE(g_ring_group_master_ext[5], std::string("650"));
  }
};

QTEST_MAIN(TestExtensionRingGroups)
#include "tst_extension_ring_groups.moc"
