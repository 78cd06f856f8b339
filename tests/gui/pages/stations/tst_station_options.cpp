// The station Options page in the program's work area: what it shows for the stored
// destinations, what its stores write, and its checks and texts. Its moves, its wait for a
// station's data online and its part in the station Copy and Swap stand in
// tst_station_options_commands.cpp.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "gui/pages/stations/options_page.h"
#include "tests/gui/pages/stations/station_options_fixture.h"
#include "tests/gui/support/layout_check.h"

using namespace qx::gui;
using namespace qx::core;
using namespace qx::test::station_options;
using qx::test::ScriptedUi;

// Tests of display write the tables for station 1, index 0, reload and read the fields; tests of
// storing type or pick, call StoreToDatabase and read the tables. Between the two stand the
// fields' own checks, which run when the focus leaves, and the store's rules, which run without
// them. Several tests type without leaving the field to reach the store's rules alone. Message
// boxes are collected by a ScriptedUi made before the step that opens them.
class TestStationOptions : public QObject {
  Q_OBJECT
 private slots:
  // ---- What the page shows ------------------------------------------------------------

  void ringDownDestinationShown_data() {
    // A ring-down destination of type 1 is a code: a low number is a port and reads as 300 plus
    // it, 312 is the first ACD/UCD group and 328 the first ring group. 400 names none of these and
    // reads UND. Type 2 holds the bin itself, so 705 is shown unchanged, and type 0 shows UND in a
    // disabled edit.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ACD/UCD group 1") << 1 << "312"
                                     << "700" << true;
    QTest::newRow("ring group 1") << 1 << "328"
                                  << "600" << true;
    QTest::newRow("port 6") << 1 << "5"
                            << "305" << true;
    QTest::newRow("no destination") << 1 << "400"
                                    << "UND" << true;
    QTest::newRow("UND") << 1 << "UND"
                         << "UND" << true;
    // An empty entry counts as port 0, hence 300. The test also requires that a store leaves it
    // empty and does not write "0".
    QTest::newRow("empty is port 1") << 1 << ""
                                     << "300" << true;
    QTest::newRow("a personal bin as stored") << 2 << "705"
                                              << "705" << true;
    QTest::newRow("None whatever the table holds") << 0 << "5"
                                                   << "UND" << false;
  }
  void ringDownDestinationShown() {
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    Options o;
    // Type and destination have to be set together before the reload, since the type decides how
    // the destination is read: "5" is extension 305 under type 1 and nothing under type 0.
    g_station_ring_down_type[0] = type;
    g_station_ring_down_destination[0] = stored.toStdString();
    o.reload();
    QCOMPARE(o.s.text(kRingDownDestination), shown);
    QCOMPARE(o.s.control<QLineEdit>(kRingDownDestination)->isEnabled(), enabled);
    // Shown is not changed: a store leaves the table alone.
    o.s.click(kDnd);
    // The click gives the store something to write; the destination was only displayed, so its
    // stored text must survive even where the field reads differently, as 400 does behind UND.
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_ring_down_destination[0], stored.toStdString());
    QCOMPARE(g_station_dnd[0], 1);
  }

  // The operator is stored as a port, so 11 reads as 311. Hunting uses the codes of the ring-down
  // destination: 319 is 312 + 7, the eighth ACD/UCD group, and reads as 707.
  void operatorAndHuntingShown() {
    Options o;
    g_station_operator[0] = "11";
    g_station_hunt_type[0] = 1;
    g_station_hunt_destination[0] = "319";
    o.reload();
    QCOMPARE(o.s.text(kOperator), QString("311"));
    QCOMPARE(o.s.text(kHuntDestination), QString("707"));
    g_station_operator[0] = "312";  // no station: shown as UND and kept unless edited
    g_station_hunt_type[0] = 0;     // None: UND in a disabled edit
    o.reload();
    QCOMPARE(o.s.text(kOperator), QString("UND"));
    QCOMPARE(o.s.text(kHuntDestination), QString("UND"));
    QVERIFY(!o.s.control<QLineEdit>(kHuntDestination)->isEnabled());
    o.s.click(kHeadset);
    o.s.click(kDnd);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_operator[0], std::string("312"));
    // The field shows UND because hunting is off, yet the code stays in the table.
    QCOMPARE(g_station_hunt_destination[0], std::string("319"));
  }

  // The prime type list does not match the stored type one to one: stored type 1 with key 245 is
  // list entry 3, and the number shown is 245 - 150 = 95. With type 0 the key counts from 24, so
  // 30 reads as "Fkey 6". Only the control that belongs to the type is enabled.
  void primeLineAndCallerIdShown() {
    Options o;
    g_station_prime_line_type[0] = 1;
    g_station_prime_line_key[0] = 245;
    g_station_cid_log_type[0] = 1;
    g_station_cid_log_records[0] = 99;
    o.reload();
    QCOMPARE(o.s.currentIndex(kPrimeType), 3);  // Group
    QCOMPARE(o.s.text(kPrimeNumber), QString("95"));
    QVERIFY(!o.s.control<QComboBox>(kPrimeKey)->isEnabled());
    QCOMPARE(o.s.text(kCidRecords), QString("99"));  // Personal 1..99 everywhere
    // The two labels take turns: 1405 shows for a Personal log, stored as 1, and 5088 for a Group
    // log, stored as 2.
    QVERIFY(!o.page->control<QLabel>(1405)->isHidden());
    QVERIFY(o.page->control<QLabel>(5088)->isHidden());
    g_station_prime_line_type[0] = 0;
    g_station_prime_line_key[0] = 30;
    g_station_cid_log_type[0] = 2;
    g_station_cid_log_records[0] = 3;
    o.reload();
    QCOMPARE(o.s.text(kPrimeKey), QString("Fkey 6"));
    QVERIFY(!o.s.control<QLineEdit>(kPrimeNumber)->isEnabled());
    QVERIFY(o.page->control<QLabel>(1405)->isHidden());
    QVERIFY(!o.page->control<QLabel>(5088)->isHidden());
    QCOMPARE(o.s.text(kCidRecords), QString("3"));
  }

  // A screen reader tells the fields apart: those whose labels recur ("Type", "Destination")
  // are named for their row, as a grid's cells are, and no two fields share a name.
  void everyFieldHasANameOfItsOwn() {
    Options o;
    const std::pair<int, const char*> named[] = {{kPrimeType, "Prime Line, Type"},
                                                 {kCidType, "Caller ID Log, Type"},
                                                 {kHuntType, "Hunting, Type"},
                                                 {kRingDownDestination, "Ring Down, Destination"},
                                                 {kHuntDestination, "Hunting, Destination"}};
    for (const auto& [id, name] : named)
      QCOMPARE(qx::test::accessibleName(o.page->GetDlgItem(id)), QString(name));
    // The whole window is searched, not just the five fields above, so a control added later with
    // a name already in use fails here too. The names found are joined into the failure message.
    const QStringList shared = qx::test::sharedNames(o.page->window());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
  }

  // Values a field's check would put right stand as stored while only passed through: leaving a
  // field judges what was typed, and the store of another field writes none of them.
  void storedValuesPassedThroughStandAsTheyAre() {
    // Each of the five values breaks its field's rule: a letter in the ANI ID, a PIN of two
    // characters, block 63, 150 records, and a bin that is not a personal one.
    Options o;
    g_station_ani_id[0] = "1a2";
    g_station_pin_code[0] = "12";
    g_station_speed_dial_block[0] = 63;
    g_station_cid_log_type[0] = 1;
    g_station_cid_log_records[0] = 150;
    g_station_ring_down_type[0] = 2;
    g_station_ring_down_destination[0] = "650";  // no personal bin
    // A copy of all the tables, taken once the odd values are in place, so that the comparison at
    // the end catches a write to any of them.
    const SystemDatabase before = g_database;
    o.reload();
    QCOMPARE(o.s.text(kRingDownDestination), QString("650"));
    // The field shows 1 while the table keeps 150. The two differ on purpose, and only an edit may
    // bring the 1 into the table.
    QCOMPARE(o.s.text(kCidRecords), QString("1"));  // what the type can hold
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Each field gets the focus and loses it with nothing typed, so none of their checks may open
    // a box.
    for (int id : {kAniId, kPin, kSpeedDialBlock, kCidRecords, kRingDownDestination}) {
      o.s.control<QLineEdit>(id)->setFocus();
      o.leaveField();
    }
    QCOMPARE(ui.texts(), QStringList{});
    o.s.click(kDnd);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_station_dnd[0], 1);
    // DND is the one change the test made. Put back, it must leave the tables equal to the copy.
    g_station_dnd[0] = before.g_station_dnd[0];
    QVERIFY(g_database == before);
  }

  // ---- What a store writes ------------------------------------------------------------

  void ringDownBinsStored_data() {
    // Personal bins run from 701 to 720, and anything outside becomes 701. System bins run from 20
    // to 29 with digits 0 and from 2000 to 2999 with digits 2, and anything outside becomes the
    // first of the range: 19 and 30 both end as 20.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("stored");
    QTest::newRow("(P) 700") << 2 << 0 << "700"
                             << "701";
    QTest::newRow("(P) 720") << 2 << 0 << "720"
                             << "720";
    QTest::newRow("(P) 721") << 2 << 0 << "721"
                             << "701";
    QTest::newRow("(S) two digits 19") << 3 << 0 << "19"
                                       << "20";
    QTest::newRow("(S) two digits 29") << 3 << 0 << "29"
                                       << "29";
    QTest::newRow("(S) two digits 30") << 3 << 0 << "30"
                                       << "20";
    QTest::newRow("(S) four digits 1999") << 3 << 2 << "1999"
                                          << "2000";
    QTest::newRow("(S) four digits 2999") << 3 << 2 << "2999"
                                          << "2999";
  }
  void ringDownBinsStored() {
    QFETCH(int, type);
    QFETCH(int, digits);
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    Options o;
    // Set before the entry is made, because it decides which range of system bins applies.
    g_system_options_1.speed_dial_digits = digits;
    o.s.pick(kRingDownType, type);
    o.s.type(kRingDownDestination, entered);
    QVERIFY(o.page->StoreToDatabase());  // the store's own rule, without the field's check
    QCOMPARE(g_station_ring_down_type[0], type);
    QCOMPARE(g_station_ring_down_destination[0], stored.toStdString());
    // The ring-down entry marks the row of 1802, whereas the prime line further down marks that of
    // 1807.
    QCOMPARE(g_station_modified.get(STATION_ROW_1802, 0), 1);
  }

  // Extensions go back to codes on a store: 305 becomes port 5, and 602 becomes 328 + 2 = 330. An
  // ACD/UCD group is found by its configured extension, not by arithmetic.
  void destinationsStored() {
    Options o;
    // Gives the third group, index 2, the extension 733, so that 733 has to be stored as 312 + 2 =
    // 314.
    g_acd_master_ext[2] = "733";
    o.s.pick(kRingDownType, 1);
    QCOMPARE(o.s.text(kRingDownDestination), QString("300"));  // the extension of port 1
    o.s.type(kRingDownDestination, "733");
    o.s.type(kOperator, "305");
    o.s.pick(kHuntType, 1);
    QCOMPARE(o.s.text(kHuntDestination), QString("300"));
    o.s.type(kHuntDestination, "602");  // ring group 3, whatever the hunting type
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_ring_down_destination[0], std::string("314"));
    QCOMPARE(g_station_operator[0], std::string("5"));
    QCOMPARE(g_station_hunt_destination[0], std::string("330"));
    QCOMPARE(g_station_hunt_type[0], 1);
    // Choosing a type replaces the destination with that type's first one: 300 for type 1, and
    // 700, stored as 312, for type 6. The 602 entered before is gone.
    o.s.pick(kHuntType, 6);
    QCOMPARE(o.s.text(kHuntDestination), QString("700"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_hunt_destination[0], std::string("312"));
    o.s.type(kOperator, "UND");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_operator[0], std::string("UND"));
  }

  // The reverse of the display rules: list entry 3 is stored as type 1, with 150 added to the
  // number, so 95 becomes 245. Picking an entry also puts its first number in, here 90.
  void primeLineStored() {
    Options o;
    o.s.pick(kPrimeType, 3);
    QCOMPARE(o.s.text(kPrimeNumber), QString("90"));
    o.s.type(kPrimeNumber, "95");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_prime_line_type[0], 1);
    QCOMPARE(g_station_prime_line_key[0], 245);
    // Type 1 alone would not lead back to list entry 3; the key of 245 has to be read along with
    // it.
    o.reload();
    QCOMPARE(o.s.currentIndex(kPrimeType), 3);
    QCOMPARE(o.s.text(kPrimeNumber), QString("95"));

    o.s.pick(kPrimeType, 0);
    // Entry 24 of the key list is stored as 24 + 24 = 48.
    o.s.pick(kPrimeKey, 24);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_prime_line_type[0], 0);
    QCOMPARE(g_station_prime_line_key[0], 48);
    QCOMPARE(g_station_modified.get(STATION_ROW_1807, 0), 1);

    // Entry 2 is stored under its own number, and its line number 0 becomes key 17.
    o.s.pick(kPrimeType, 2);
    QCOMPARE(o.s.text(kPrimeNumber), QString("0"));
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_prime_line_type[0], 2);
    QCOMPARE(g_station_prime_line_key[0], 17);
  }

  // A new log type puts its own count in where the shown one is not one it keeps.
  void callerIdTypeChosen_data() {
    // Group keeps 8 and replaces 9 with 1. Personal replaces 8 with 10, although a stored Personal
    // count may be anything from 1 to 99: choosing the type is stricter than loading it.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("given");
    QTest::newRow("Personal with 5") << 1 << "5"
                                     << "10";
    QTest::newRow("Personal with 8") << 1 << "8"
                                     << "10";
    QTest::newRow("Group with 9") << 2 << "9"
                                  << "1";
    QTest::newRow("Group with 8") << 2 << "8"
                                  << "8";
  }
  void callerIdTypeChosen() {
    QFETCH(int, type);
    QFETCH(QString, records);
    QFETCH(QString, given);
    Options o;
    ScriptedUi ui;
    // 3 - type turns 1 into 2 and 2 into 1. Starting from the other type makes the later pick a
    // real change, and only a change adjusts the count.
    o.s.pick(kCidType, 3 - type);  // the other of Personal and Group, which holds `records`
    o.s.type(kCidRecords, records);
    o.s.pick(kCidType, type);
    QCOMPARE(o.s.text(kCidRecords), given);
    // The count is replaced silently; a box here would be a mistake of the page, so no answer is
    // scripted for one.
    QCOMPARE(ui.texts(), QStringList{});
  }

  // The store limits the count by itself, since the focus never leaves the field: 150 is stored as
  // 1, and 99, the highest allowed, as it is. Without a log the count is 0 and cannot be edited.
  void callerIdRecordsStored() {
    Options o;
    o.s.pick(kCidType, 1);
    o.s.type(kCidRecords, "150");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_cid_log_records[0], 1);
    o.s.type(kCidRecords, "99");
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_cid_log_records[0], 99);
    o.s.pick(kCidType, 0);
    QCOMPARE(o.s.text(kCidRecords), QString("0"));
    QVERIFY(!o.s.control<QLineEdit>(kCidRecords)->isEnabled());
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_cid_log_type[0], 0);
    QCOMPARE(g_station_cid_log_records[0], 0);
  }

  void speedDialBlockCheck_data() {
    // The value put back depends on the station, so one station with a block of its own, 15, and
    // one that falls back to 0 are both tried.
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("block");
    QTest::newRow("station 10") << 10 << 15;
    QTest::newRow("station 60") << 60 << 0;
  }
  void speedDialBlockCheck() {
    QFETCH(int, station);
    QFETCH(int, block);
    Options o;
    o.gotoStation(station);
    QCOMPARE(o.page->shownItem(), station);
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(kSpeedDialBlock, "63");
    o.leaveField();
    QCOMPARE(ui.texts(), QStringList{"The Speed Dial Block is invalid."});
    QCOMPARE(o.s.text(kSpeedDialBlock), QString::number(block));
    QVERIFY(o.page->StoreToDatabase());
    // The correction has to land in the entry of the station shown, not in that of station 1.
    QCOMPARE(g_station_speed_dial_block[port(station)], block);
  }

  // ---- Texts --------------------------------------------------------------------------

  void operatorTexts() {
    // Two kinds of bad operator. Text that is no number makes the store fail and sets the field to
    // UND, leaving the table for the next store. A number that nobody has lets the store succeed
    // and brings back the stored value, here the UND written just before.
    Options o;
    const std::string before = g_station_operator[0];
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      o.s.type(kOperator, "12a");
      QVERIFY(!o.page->StoreToDatabase());
      QCOMPARE(
          ui.texts(),
          QStringList{
              "The Data entered for the operator extension is invalid and will be set to UND"});
      QCOMPARE(o.s.text(kOperator), QString("UND"));
      QCOMPARE(g_station_operator[0], before);
    }
    QVERIFY(o.page->StoreToDatabase());  // the next store takes the UND it was set to
    QCOMPARE(g_station_operator[0], std::string("UND"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      o.s.type(kOperator, "999");
      o.s.click(kDnd);
      QVERIFY(o.page->StoreToDatabase());
      QCOMPARE(ui.texts(), QStringList{kOverflowNoMatch});
      QCOMPARE(o.s.text(kOperator), QString("UND"));
      QCOMPARE(g_station_operator[0], std::string("UND"));
      QCOMPARE(g_station_dnd[0], 1);  // the rest is stored
    }
  }

  // An Operator or hunting Destination that names nothing: Save, Send and a move say it in the
  // words of an overflow destination, leaving the page in the field's own.
  void namesOfNothingByWhatStores_data() {
    // The column called store names the route by which the entry reaches the tables: a direct
    // store, a move to the next station, or leaving the page. The wording depends on the route
    // and, for Next, on the field as well.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("message");
    const QString opText =
        "The extension entered for the operator extension is invalid.  This "
        "items original value will be restored.";
    const QString huntText =
        "The extension entered for the Hunt Destination is invalid.  This "
        "items original value will be restored.";
    QTest::newRow("operator, Save") << kOperator << "commit" << kOverflowNoMatch;
    QTest::newRow("operator, Next") << kOperator << "next" << kOverflowNoMatch;
    QTest::newRow("operator, page left") << kOperator << "leave" << opText;
    QTest::newRow("hunting, Save") << kHuntDestination << "commit" << kOverflowNoMatch;
    // A move runs the check of the field with the focus first, which has its own words.
    QTest::newRow("hunting, Next") << kHuntDestination << "next" << huntText;
    QTest::newRow("hunting, page left") << kHuntDestination << "leave" << huntText;
  }
  void namesOfNothingByWhatStores() {
    QFETCH(int, field);
    QFETCH(QString, store);
    QFETCH(QString, message);
    Options o;
    // With both set, Next stores the page without asking, so the only box expected is the one
    // about the entry.
    g_disable_save_dialog = 1;
    g_save_on_navigation = 1;
    // Hunting needs a type, or its destination would be disabled and show UND. The valid codes 3
    // and 4 are what the refused entry has to leave in place.
    g_station_hunt_type[0] = 1;
    g_station_operator[0] = "3";
    g_station_hunt_destination[0] = "4";
    o.reload();
    o.s.click(kDnd);
    o.s.click(kHeadset);
    o.s.type(field, "999");  // the field's own check has not run: the store meets the entry
    ScriptedUi ui;
    ui.answerOkBoxes();
    if (store == "commit") QVERIFY(o.page->StoreToDatabase());
    // A single route runs in each row. Next goes on to another station, so the checks below read
    // the tables and not the fields.
    if (store == "next") o.ws().OnNext();
    if (store == "leave") QVERIFY(o.page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{message});
    // Both are compared whichever field was typed in: the refused 999 is not written, and the
    // other field is not disturbed.
    QCOMPARE(g_station_operator[0], std::string("3"));
    QCOMPARE(g_station_hunt_destination[0], std::string("4"));
    QCOMPARE(g_station_dnd[0], 1);  // the rest is stored
    QCOMPARE(g_station_headset[0], 1);
  }

  // The two checks correct differently: a bad PIN is cleared as a whole, while a bad ANI ID only
  // loses the wrong characters, "1a2" becoming "12".
  void pinAndAniTexts() {
    Options o;
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.type(kPin, "12a4");
    o.leaveField();
    QCOMPARE(o.s.text(kPin), QString());
    o.s.type(kAniId, "1a2");
    o.leaveField();
    QCOMPARE(o.s.text(kAniId), QString("12"));
    QCOMPARE(ui.texts(),
             (QStringList{"There were invalid characters entered for the Pin Code, or the Pin Code "
                          "is not 4 characters long.  Valid characters are 0-9 and *.  This will "
                          "be set to an empty value.",
                          "There were invalid characters entered for the ANI ID.  Valid characters "
                          "are 0-9 and *.  All other characters have been removed."}));
    o.s.type(kPin, "1#*9");
    o.leaveField();
    // The texts add up over the test, so a count still at 2 means that "1#*9" passed without a
    // box.
    QCOMPARE(ui.texts().size(), 2);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_pin_code[0], std::string("1#*9"));
    QCOMPARE(g_station_ani_id[0], std::string("12"));
  }

  void ringDownCheckAndStoreAgree() {
    // "705x" cannot pass the field's check and then be refused by the store.
    Options o;
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.s.pick(kRingDownType, 2);
    // The leading 705 is a valid bin, so a check that read only the digits would let this through.
    // The whole text has to be a number, and the field falls back to 701, the first personal bin.
    o.s.type(kRingDownDestination, "705x");
    o.leaveField();
    QCOMPARE(ui.texts(),
             QStringList{"The personal speed dial bin entered for the ring down destination is "
                         "invalid.  This items default value will be restored."});
    QCOMPARE(o.s.text(kRingDownDestination), QString("701"));
    // The store must accept what the check put in, and write 701 unchanged.
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_ring_down_destination[0], std::string("701"));
  }
};

QTEST_MAIN(TestStationOptions)
#include "tst_station_options.moc"
