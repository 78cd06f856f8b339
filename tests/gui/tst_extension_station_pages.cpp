/*
 * Checks the family of pages that show runs of ports from one shared station table. Typed text
 * stays in its page, even after the window closes, until SetActivePage or StoreToDatabase accepts
 * it. Both refuse on an invalid number, which is set to UND, or on a duplicate, which is left as
 * typed. The duplicate search also sees what other pages hold unstored. The tests therefore
 * compare three things: the edits, the tables and the messages. Tables are prepared before the
 * page is shown, except where a test changes them meanwhile on purpose.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "core/database/database.h"
#include "core/link/link_state.h"
#include "core/session/session_control.h"
#include "gui/pages/extension/station_number_pages.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::ScriptedUi;
using qx::test::extpages::edit;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;
using qx::test::extpages::type;

namespace {

// The search goes through nested widgets too, so the port labels inside the group box are found.
QStringList labelsOf(const PropertyPage& page) {
  QStringList out;
  for (auto* label : page.window()->findChildren<QLabel*>()) out << label->text();
  return out;
}

// Reads the table and not the edit, so comparing the two tells whether a typed number was stored.
// Ports count from 1: port 201 is index 200.
QString stationNumber(int port) {
  return QString::fromStdString(g_station_ext_number[static_cast<std::size_t>(port - 1)]);
}

}  // namespace

class TestExtensionStationPages : public QObject {
  Q_OBJECT
 private slots:
  void pagesShowTheirPortsUnderTheTemplateNumbers_data() {
    // The rows hold a function that makes the page, not a page, because they are built before the
    // test body calls freshDatabase with the model.
    QTest::addColumn<std::function<ExtensionPortAssignmentsPage*()>>("make");
    // 0 is the QX1000 and 1 the QX2000, in the other tables of this class as well.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("groupTitle");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstPort");
    QTest::addColumn<int>("probeRow");  // a row whose edits are checked by number
    // The pages share edit ids by row, but the ids do not run evenly: row 1 has 3189 and row 8 has
    // 3196, while row 32 has 3218. Probing by plain number catches a row wired to the wrong
    // control.
    QTest::addColumn<int>("probeNumberId");
    QTest::addColumn<int>("probeNameId");
    const QString stations = "Station Extension Number Assignments (0502)";
    const QString vm = "Voice Mail Extension Number Assignments (0502)";
    using F = std::function<ExtensionPortAssignmentsPage*()>;
    QTest::newRow("1-48") << F([] { return new ExtensionPortAssignmentsPPage1; }) << 1
                          << "Stations (1-48)" << 635 << stations << 48 << 1 << 25 << 1123 << 3255;
    QTest::newRow("49-96") << F([] { return new ExtensionPortAssignmentsPPage2; }) << 1
                           << "Stations (49-96)" << 656 << stations << 48 << 49 << 32 << 3218
                           << 3263;
    QTest::newRow("97-128") << F([] { return new ExtensionPortAssignmentsPPage3; }) << 1
                            << "Stations (97-128)" << 694 << stations << 32 << 97 << 1 << 3189
                            << 3231;
    QTest::newRow("QX1000") << F([] { return new ExtensionPortAssignmentsQX1000DigitalPPage; }) << 0
                            << "Stations" << 758 << stations << 34 << 1 << 34 << 3220 << 3265;
    QTest::newRow("voice mail QX1000")
        << F([] { return new ExtensionPortAssignmentsPPage4; }) << 0 << "Voice Mail" << 783 << vm
        << 8 << 201 << 8 << 3196 << 3238;
    QTest::newRow("voice mail QX2000")
        << F([] { return new ExtensionPortAssignmentsPPage4a; }) << 1 << "Voice Mail" << 804 << vm
        << 8 << 201 << 3 << 3191 << 3233;
    // Ports 17 to 24 appear both here and on the QX1000 stations page, which shows 1 to 34.
    QTest::newRow("analog") << F([] { return new ExtensionPortAssignmentsQX1000AnalogPPage; }) << 0
                            << "Analog" << 759 << stations << 8 << 17 << 1 << 3189 << 3231;
    QTest::newRow("voice-mail station ports")
        << F([] { return new ExstensionVoiceMailStationPortAssignments; }) << 1 << "Voice Mail"
        << 784 << "Extension to Voice Mail Station Port Assignment (0502)" << 8 << 201 << 8 << 3196
        << 3238;
  }
  void pagesShowTheirPortsUnderTheTemplateNumbers() {
    QFETCH(std::function<ExtensionPortAssignmentsPage*()>, make);
    QFETCH(int, model);
    QFETCH(QString, caption);
    QFETCH(int, templateId);
    QFETCH(QString, groupTitle);
    QFETCH(int, rows);
    QFETCH(int, firstPort);
    QFETCH(int, probeRow);
    QFETCH(int, probeNumberId);
    QFETCH(int, probeNameId);
    freshDatabase(model);
    // Row 32 of the page that starts at port 49 is port 80, which is index 79: 49 + 32 - 2.
    g_station_name[static_cast<std::size_t>(firstPort + probeRow - 2)] = "Probe";
    std::unique_ptr<ExtensionPortAssignmentsPage> page(make());
    QCOMPARE(page->caption(), caption);
    QCOMPARE(page->templateId(), templateId);
    SheetHost host({page.get()});
    QCOMPARE(host.sheet->tabBar()->tabText(0), caption);
    QCOMPARE(page->window()->findChild<QGroupBox*>()->title(), groupTitle);
    // A row has one number edit and one name edit, so 48 rows give 96.
    QCOMPARE(page->window()->findChildren<QLineEdit*>().size(), 2 * rows);
    const QStringList labels = labelsOf(*page);
    QVERIFY(labels.contains(QString::number(firstPort)));
    QVERIFY(labels.contains(QString::number(firstPort + rows - 1)));
    // The list is searched for whole strings, so port 1 is not found in "10". The port after the
    // last one must be absent: the page for 97-128 must not show 129.
    QVERIFY(!labels.contains(QString::number(firstPort + rows)));
    QCOMPARE(edit(*page, probeNumberId)->text(), stationNumber(firstPort + probeRow - 1));
    QCOMPARE(edit(*page, probeNameId)->text(), QString("Probe"));
    // Filling its controls is not an edit.
    QVERIFY(!page->isModified());
    QVERIFY(!g_page_modified.any());
  }

  void onlyTypingMarksAPageAndOnlyAMarkedPageIsChecked() {
    freshDatabase(MODEL_QX2000);
    g_station_ext_number[2] = "12a";  // a bad number in the tables is not the page's edit
    ExtensionPortAssignmentsPPage1 page1;
    ExtensionPortAssignmentsPPage2 page2;
    SheetHost host({&page1, &page2});
    ScriptedUi ui;
    // Neither page has been typed in, so both moves succeed although port 3 holds a bad number.
    QVERIFY(host.sheet->SetActivePage(1));
    QVERIFY(host.sheet->SetActivePage(0));
    QVERIFY(page1.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QVERIFY(!g_page_modified.any());

    // 3231 is the name edit of row 1. The name marks the page, and the page is now checked and
    // stored.
    type(edit(page1, 3231), "Front desk");  // a name only
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_STATIONS_1_48), 1);
    QVERIFY(page1.isModified());
    ui.answerOkBoxes();
    // Only what was typed is judged: the stored number stays as it is.
    QVERIFY(host.sheet->SetActivePage(1));
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_station_name[0], std::string("Front desk"));
    QCOMPARE(g_station_ext_number[2], std::string("12a"));

    QVERIFY(host.sheet->SetActivePage(0));
    // Now row 3 itself has been typed in, so its number is judged and the move is refused.
    type(edit(page1, extStationNumberEditId(3)), "12b");
    QVERIFY(!host.sheet->SetActivePage(1));
    QCOMPARE(ui.texts(),
             QStringList{"The Data entered for port 3 is invalid and will be set to UND"});
    // The edit has been set to UND, but the table keeps its old text until a store succeeds.
    QCOMPARE(g_station_ext_number[2], std::string("12a"));
  }

  void invalidRowsAreCorrectedOneAtATimeAndNothingIsStored() {
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage1 page1;
    ExtensionPortAssignmentsPPage2 page2;
    SheetHost host({&page1, &page2});
    // A sign and leading zeros both make a number invalid. Row 9 gets a good one, to show that it
    // waits for the others.
    type(edit(page1, extStationNumberEditId(3)), "-5");
    type(edit(page1, extStationNumberEditId(7)), "007");
    type(edit(page1, extStationNumberEditId(9)), "777");
    ScriptedUi ui;
    ui.answerOkBoxes();

    QVERIFY(!host.sheet->SetActivePage(1));
    QCOMPARE(host.sheet->GetActiveIndex(), 0);
    QCOMPARE(edit(page1, extStationNumberEditId(3))->text(), QString("UND"));
    // The check stopped at row 3, so row 7 is still as typed and is only corrected on the next
    // try.
    QCOMPARE(edit(page1, extStationNumberEditId(7))->text(), QString("007"));
    QVERIFY(!page1.StoreToDatabase());  // Save and Send stop here
    QCOMPARE(edit(page1, extStationNumberEditId(7))->text(), QString("UND"));
    QCOMPARE(ui.texts(),
             QStringList({"The Data entered for port 3 is invalid and will be set to UND",
                          "The Data entered for port 7 is invalid and will be set to UND"}));
    // A fresh QX2000 database gives station port n the number 299 + n, so 302 and 308 show that
    // ports 3 and 9 were not written.
    QCOMPARE(stationNumber(3), QString("302"));
    QCOMPARE(stationNumber(9), QString("308"));

    // Both corrected rows now hold UND. That is valid and two of them are no duplicate, so the
    // third try stores everything without a message.
    QVERIFY(host.sheet->SetActivePage(1));
    QCOMPARE(stationNumber(3), QString("UND"));
    QCOMPARE(stationNumber(7), QString("UND"));
    QCOMPARE(stationNumber(9), QString("777"));
    QCOMPARE(ui.boxes().size(), 2);
  }

  // The row is counted on the page and the message names the port, so the cases use pages that do
  // not start at port 1, and rows at their ends.
  void rowMessagesNameTheStationPort_data() {
    QTest::addColumn<std::function<ExtensionPortAssignmentsPage*()>>("make");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    using F = std::function<ExtensionPortAssignmentsPage*()>;
    QTest::newRow("page 2") << F([] { return new ExtensionPortAssignmentsPPage2; }) << 1 << 1
                            << "The Data entered for port 49 is invalid and will be set to UND";
    QTest::newRow("page 3") << F([] { return new ExtensionPortAssignmentsPPage3; }) << 1 << 32
                            << "The Data entered for port 128 is invalid and will be set to UND";
    QTest::newRow("QX1000") << F([] { return new ExtensionPortAssignmentsQX1000DigitalPPage; }) << 0
                            << 34
                            << "The Data entered for port 34 is invalid and will be set to UND";
    QTest::newRow("voice mail QX2000")
        << F([] { return new ExtensionPortAssignmentsPPage4a; }) << 1 << 3
        << "The Data entered for port 203 is invalid and will be "
           "set to UND";
    // The QX1000 voice-mail page holds its numbers to the same rule.
    QTest::newRow("voice mail QX1000")
        << F([] { return new ExtensionPortAssignmentsPPage4; }) << 0 << 2
        << "The Data entered for port 202 is invalid and will be "
           "set to UND";
    QTest::newRow("analog") << F([] { return new ExtensionPortAssignmentsQX1000AnalogPPage; }) << 0
                            << 1
                            << "The Data entered for port 17 is invalid and will be set to UND";
  }
  void rowMessagesNameTheStationPort() {
    QFETCH(std::function<ExtensionPortAssignmentsPage*()>, make);
    QFETCH(int, model);
    QFETCH(int, row);
    QFETCH(QString, message);
    freshDatabase(model);
    std::unique_ptr<ExtensionPortAssignmentsPage> page(make());
    SheetHost host({page.get()});
    // Row 3 of a page that starts at port 201 is port 203.
    const int port = page->def().firstPort + row - 1;
    const QString stored = stationNumber(port);
    type(edit(*page, extStationNumberEditId(row)), "12a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{message});
    QCOMPARE(stationNumber(port), stored);
    QVERIFY(page->StoreToDatabase());  // the corrected row is good now
    QCOMPARE(stationNumber(port), QString("UND"));
  }

  void duplicatesAreReportedInSearchOrderAndKeepThePage_data() {
    QTest::addColumn<int>("page");  // 1 or 2
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");
    // 304 is the fresh number of port 5. It is typed into port 12, yet the message names the lower
    // port first.
    QTest::newRow("two stations, page 1")
        << 1 << QList<int>{12} << QStringList{"304"}
        << "Duplicates have been found between Extension ports   5 and  12";
    // Row 12 of the second page is port 60, and 312 is the fresh number of port 13. This page
    // leaves out the kind of port.
    QTest::newRow("two stations, page 2 words it its way")
        << 2 << QList<int>{12} << QStringList{"312"}
        << "Duplicates have been found in ports  13 and  60";
    // Port 2 clashes with trunk 1, and port 3 with port 40, which has 339. Port 2 is reported, so
    // the search tries a port against the trunks before it goes on to the next port; comparing
    // stations first would have named 3 and 40.
    QTest::newRow("a station equal to trunk 1 before a later station pair")
        << 1 << QList<int>{2, 3} << QStringList{"101", "339"}
        << "Duplicates have been found between Extension port   2 and Trunk port   1";
    // Voice-mail ports live in the station table from port 201 on, so 507 is port 208 and the
    // wording is that of two extension ports.
    QTest::newRow("a voice-mail port")
        << 1 << QList<int>{6} << QStringList{"507"}
        << "Duplicates have been found between Extension ports   6 and 208";
    QTest::newRow("ring group")
        << 1 << QList<int>{1} << QStringList{"603"}
        << "Duplicates have been found between Extension port   1 and Ring Group port   4";
    QTest::newRow("ACD group") << 1 << QList<int>{48} << QStringList{"700"}
                               << "Duplicates have been found between Extension port  48 and "
                                  "ACD port   1";
  }
  void duplicatesAreReportedInSearchOrderAndKeepThePage() {
    QFETCH(int, page);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage1 page1;
    ExtensionPortAssignmentsPPage2 page2;
    SheetHost host({&page1, &page2});
    // The two pages are sibling classes, so one side is cast to the base to give the conditional a
    // common type. The result is a reference to the real page, not a copy.
    ExtensionPortAssignmentsPage& shown =
        page == 1 ? static_cast<ExtensionPortAssignmentsPage&>(page1) : page2;
    // The sheet opens on the first page. The second must be in front before it is typed in, so
    // that the move below leaves the edited page.
    if (page == 2) QVERIFY(host.sheet->SetActivePage(1));
    for (int i = 0; i < rows.size(); ++i)
      type(edit(shown, extStationNumberEditId(rows[i])), numbers[i]);
    const auto before = g_station_ext_number;
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!host.sheet->SetActivePage(page == 1 ? 1 : 0));
    QCOMPARE(ui.texts(), QStringList{message});
    // The two pages have separate duplicate flags, and a refusal raises the one for the page being
    // checked.
    QCOMPARE(g_ext_duplicates_found.get(page == 1 ? qx::core::EXT_DUP_STATIONS_1_48
                                                  : qx::core::EXT_DUP_STATIONS_49_96),
             1);
    QVERIFY(g_station_ext_number == before);
    QVERIFY(!shown.StoreToDatabase());
    QVERIFY(g_station_ext_number == before);

    // A duplicate is not corrected for the user, so the test clears the rows itself. In the case
    // with two rows both become UND, which must pass.
    for (int row : rows) type(edit(shown, extStationNumberEditId(row)), "UND");
    QVERIFY(shown.StoreToDatabase());
    // A store that succeeds must also lower the flag again.
    QCOMPARE(g_ext_duplicates_found.get(page == 1 ? qx::core::EXT_DUP_STATIONS_1_48
                                                  : qx::core::EXT_DUP_STATIONS_49_96),
             0);
    QCOMPARE(stationNumber(shown.def().firstPort + rows[0] - 1), QString("UND"));
  }

  void undAndEmptyNeverMatchZero() {
    freshDatabase(MODEL_QX2000);
    g_trunk_ext_number[0] = "0";
    g_ring_group_master_ext[0] = "UND";
    ExtensionPortAssignmentsPPage3 page3;
    SheetHost host({&page3});
    type(edit(page3, extStationNumberEditId(1)), "UND");
    type(edit(page3, extStationNumberEditId(2)), "UND");
    ScriptedUi ui;
    QVERIFY(page3.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    // A real 0 does match the trunk's 0, so the pass above comes from how UND is treated and not
    // from zeros being skipped. Row 3 is port 99.
    type(edit(page3, extStationNumberEditId(3)), "0");
    ui.answerOkBoxes();
    QVERIFY(!page3.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"Duplicates have been found between Extension port  99 and "
                                     "Trunk port   1"});
  }

  void editsSurviveLeavingTheGroupUntilStoredOrUndone() {
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage1 page1;
    ExtensionPortAssignmentsPPage2 page2;
    SheetHost host({&page1, &page2});
    type(edit(page1, extStationNumberEditId(1)), "888");
    // This clash makes leaving fail, and with it the valid number of row 1 and the name of row 7
    // stay unstored.
    type(edit(page1, extStationNumberEditId(7)), "305");  // the number of station 6
    type(edit(page1, extStationNameEditId(7)), "Kitchen");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page1.OnKillActive());
    host.close();  // the group is left all the same

    // The page objects outlive the window, and the edits they hold fill the new controls in place
    // of the table's values.
    host.open({&page1, &page2});
    QCOMPARE(edit(page1, extStationNumberEditId(1))->text(), QString("888"));
    QCOMPARE(edit(page1, extStationNumberEditId(7))->text(), QString("305"));
    QCOMPARE(edit(page1, extStationNameEditId(7))->text(), QString("Kitchen"));
    QCOMPARE(stationNumber(7), QString("306"));
    host.close();

    // Reopened on page 2: what page 1 holds is part of what page 2's search sees.
    host.open({&page2, &page1});
    // Row 2 is port 50. The table still has the old number for port 1, so 888 can only be found in
    // the edits that page 1 holds.
    type(edit(page2, extStationNumberEditId(2)), "888");
    QVERIFY(!page2.StoreToDatabase());
    QCOMPARE(ui.texts().last(), QString("Duplicates have been found in ports   1 and  50"));
    page2.UndoChanges();
    QCOMPARE(edit(page2, extStationNumberEditId(2))->text(), QString("349"));
    // Page 1 still holds the clash between ports 6 and 7, but that does not stop page 2 from
    // storing its own rows.
    QVERIFY(page2.StoreToDatabase());
    QCOMPARE(stationNumber(50), QString("349"));

    // The sheet was opened with the pages in reverse order, so index 1 is page 1 here.
    QVERIFY(host.sheet->SetActivePage(1));
    type(edit(page1, extStationNumberEditId(7)), "777");
    // Correcting row 7 releases everything the page has held since before both reopenings: the
    // number of port 1 and the name of port 7 as well.
    QVERIFY(page1.StoreToDatabase());
    QCOMPARE(stationNumber(1), QString("888"));
    QCOMPARE(stationNumber(7), QString("777"));
    QCOMPARE(QString::fromStdString(g_station_name[6]), QString("Kitchen"));
    QCOMPARE(ui.boxes().size(), 2);
  }

  // A page remembers which rows the user typed in. On reopening, those keep their text and the
  // others are read from the tables again.
  void aReloadKeepsTheUsersRowsAndTakesTheOthersFromTheTables() {
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage1 page1;
    SheetHost host({&page1});
    type(edit(page1, extStationNumberEditId(7)), "12a");
    host.close();
    g_station_ext_number[8] = "499";  // received meanwhile
    g_station_name[8] = "Lobby";
    host.open({&page1});
    QCOMPARE(edit(page1, extStationNumberEditId(7))->text(), QString("12a"));
    QCOMPARE(edit(page1, extStationNumberEditId(9))->text(), QString("499"));
    QCOMPARE(edit(page1, extStationNameEditId(9))->text(), QString("Lobby"));
    type(edit(page1, extStationNumberEditId(7)), "477");
    // The edit of row 10 still shows the older number. Storing must write only rows the user typed
    // in, or it would overwrite 498 with what is on screen.
    g_station_ext_number[9] = "498";  // and again, while the page is shown
    ScriptedUi ui;
    QVERIFY(page1.StoreToDatabase());
    QCOMPARE(stationNumber(7), QString("477"));
    QCOMPARE(stationNumber(9), QString("499"));
    QCOMPARE(stationNumber(10), QString("498"));
  }

  void editsClearedElsewhereAreNotShownAgain() {
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage1 page1;
    SheetHost host({&page1});
    type(edit(page1, extStationNumberEditId(4)), "12a");
    host.close();
    // The page's held edits count only while its global flag is set. With the flags cleared,
    // reopening drops the 12a and shows the table.
    g_page_modified.fill(0);  // File New, Open, a whole download
    g_station_ext_number[3] = "444";
    host.open({&page1});
    QCOMPARE(edit(page1, extStationNumberEditId(4))->text(), QString("444"));
    QVERIFY(!page1.isModified());
  }

  void numberEditsAreEnabledByModel_data() {
    QTest::addColumn<std::function<ExtensionPortAssignmentsPage*()>>("make");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("enabledRows");  // rows 1 to n enabled, the others disabled
    using F = std::function<ExtensionPortAssignmentsPage*()>;
    QTest::newRow("1-48 on a QX2000")
        << F([] { return new ExtensionPortAssignmentsPPage1; }) << 1 << 48;
    // On a QX1000 the first page keeps rows 1 to 24 enabled and the second page none.
    QTest::newRow("1-48 on a QX1000")
        << F([] { return new ExtensionPortAssignmentsPPage1; }) << 0 << 24;
    QTest::newRow("49-96 on a QX2000")
        << F([] { return new ExtensionPortAssignmentsPPage2; }) << 1 << 48;
    QTest::newRow("49-96 on a QX1000")
        << F([] { return new ExtensionPortAssignmentsPPage2; }) << 0 << 0;
    // This page is not limited by the model: its 32 rows stay enabled even with the QX1000 set.
    QTest::newRow("97-128") << F([] { return new ExtensionPortAssignmentsPPage3; }) << 0 << 32;
    QTest::newRow("QX1000 stations")
        << F([] { return new ExtensionPortAssignmentsQX1000DigitalPPage; }) << 0 << 34;
    QTest::newRow("QX1000 stations on a QX2000 database")
        << F([] { return new ExtensionPortAssignmentsQX1000DigitalPPage; }) << 1 << 34;
  }
  void numberEditsAreEnabledByModel() {
    QFETCH(std::function<ExtensionPortAssignmentsPage*()>, make);
    QFETCH(int, model);
    QFETCH(int, enabledRows);
    freshDatabase(model);
    // Online or not, received or not: the model alone decides.
    g_session_control.lineOpened(SessionMode::Local);
    std::unique_ptr<ExtensionPortAssignmentsPage> page(make());
    SheetHost host({page.get()});
    for (int row = 1; row <= page->def().rows; ++row) {
      // With 24 enabled rows, row 24 must be enabled and row 25 not; with 0, no number edit may
      // be. Names stay open in every row, even beside a disabled number.
      QCOMPARE(edit(*page, extStationNumberEditId(row))->isEnabled(), row <= enabledRows);
      QVERIFY(edit(*page, extStationNameEditId(row))->isEnabled());
      QVERIFY(!edit(*page, extStationNameEditId(row))->isReadOnly());
      QCOMPARE(edit(*page, extStationNameEditId(row))->maxLength(), 15);
    }
  }

  void qx1000StationPageSeesTheVoiceMailPorts() {
    freshDatabase(MODEL_QX1000);
    // Index 40 is port 41, which lies past the 34 stations and before the voice-mail ports at 201.
    // A search over the whole table would find 301 twice.
    g_station_ext_number[40] = "301";  // no port of a QX1000: never a duplicate
    g_trunk_ext_number[6] = "107";     // nor trunk 7
    ExtensionPortAssignmentsQX1000DigitalPPage stations;
    ExtensionPortAssignmentsPPage4 voiceMail;
    SheetHost host({&stations, &voiceMail});
    // 500 is the number of port 201, which is shown on the other page of the sheet.
    type(edit(stations, extStationNumberEditId(20)), "500");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!host.sheet->SetActivePage(1));
    QCOMPARE(ui.texts(),
             QStringList{"Duplicates have been found between Extension ports  20 and 201"});
    type(edit(stations, extStationNumberEditId(20)), "319");
    QVERIFY(host.sheet->SetActivePage(1));

    // And the voice-mail page sees the stations and the six trunks only.
    type(edit(voiceMail, extStationNumberEditId(8)), "107");
    QVERIFY(voiceMail.StoreToDatabase());
    type(edit(voiceMail, extStationNumberEditId(8)), "106");
    QVERIFY(!voiceMail.StoreToDatabase());
    QCOMPARE(ui.texts().last(),
             QString("Duplicates have been found between Extension port 208 and Trunk port   6"));
    // The refused 106 was not written, so the table keeps the 107 stored before it.
    QCOMPARE(stationNumber(208), QString("107"));
  }

  void voiceMailNamesAreShownNotWritten() {
    freshDatabase(MODEL_QX2000);
    ExtensionPortAssignmentsPPage4a voiceMail;
    SheetHost host({&voiceMail});
    auto* name = edit(voiceMail, extStationNameEditId(1));
    QCOMPARE(name->text(), QString("Voice Mail 1"));
    QVERIFY(name->isReadOnly());
    QVERIFY(!name->isEnabled());  // offline
    // The name edit follows this flag, which takes effect when OnSetActive runs. Even when
    // enabled, the edit stays read-only.
    g_vm_ports_in_navigation = 1;
    voiceMail.OnSetActive();
    QVERIFY(name->isEnabled());
    QVERIFY(name->isReadOnly());
    // The flag is global, so it is put back before the test goes on.
    g_vm_ports_in_navigation = 0;

    type(edit(voiceMail, extStationNumberEditId(1)), "550");
    // The name edit still shows "Voice Mail 1". Storing the number must not write that old text
    // back over the new name.
    g_station_name[200] = "Renamed";  // by the voice-mail port setup page meanwhile
    QVERIFY(voiceMail.StoreToDatabase());
    QCOMPARE(stationNumber(201), QString("550"));
    QCOMPARE(QString::fromStdString(g_station_name[200]), QString("Renamed"));
  }

  // The pages of both models have to exist side by side in the one dialog.
  void mainDialogBuildsThePagesItUsesAndTheAnalogPage() {
    qx::test::MainDialogFixture f;
    auto& pages = f.dlg->pages();
    QVERIFY(pages.find<ExtensionPortAssignmentsPPage1>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsPPage2>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsPPage3>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsPPage4>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsPPage4a>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsQX1000DigitalPPage>() != nullptr);
    QVERIFY(pages.find<ExtensionPortAssignmentsQX1000AnalogPPage>() != nullptr);
    // This page is looked up by its name as text, and null shows that the dialog does not build
    // it. The spelling must match the class, or the check would pass for the wrong reason.
    QCOMPARE(pages.find("ExstensionVoiceMailStationPortAssignments"), nullptr);
  }
};

QTEST_MAIN(TestExtensionStationPages)
#include "tst_extension_station_pages.moc"
