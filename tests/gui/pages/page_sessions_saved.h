/*
 * Builds the table of Save and Open sessions once and hands out a reference to it. Within a row
 * the steps depend on each other: the edit and the reopened check go through the page's controls,
 * while the stored and drop steps work straight on the global tables. The control an edit uses and
 * the table slot the later steps use must therefore name the same item, though the screen mostly
 * counts from 1 and the tables from 0. A drop value has to differ from the edited one, or the
 * check after Open would pass on data left in memory. Steps a row leaves out stay empty functions.
 */
#pragma once
// The rows of Save and Open: per page, what is typed, what the tables hold after Save, what is
// dropped from them so that only the file can bring it back, and what the page shows after Open.
#include <QTest>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/common/extension_numbers.h"
#include "tests/gui/pages/page_session_steps.h"

namespace qx::test::sessions {

// The rows are built on the first call and live until the program ends, so a caller may keep
// references to them.
inline const std::vector<SavedCase>& savedCases() {
  using namespace qx::gui;
  using namespace qx::core;
  // A lambda called on the spot lets loops add rows while the finished vector stays const.
  static const std::vector<SavedCase> cases = [] {
    // Each row that names this list gets its own copy, so the local may go when the lambda
    // returns.
    const std::vector<int> both{MODEL_QX1000, MODEL_QX2000};
    std::vector<SavedCase> c;

    // The edit id and the table take the same index here, 1 in both. Unlike the ring group rows
    // below, nothing is subtracted.
    c.push_back(
        {.name = "ACD group name",
         .models = {MODEL_QX2000},
         .place = kAcd,
         .edit = [](SessionRun& r) { r.s.type(ACDUCDMasterDataPPage::nameEditId(1), "Sales"); },
         .stored = [](SessionRun&) { QCOMPARE(g_acd_name[1], std::string("Sales")); },
         .drop = [](SessionRun&) { g_acd_name[1].clear(); },
         .reopened =
             [](SessionRun& r) {
               QCOMPARE(r.s.text(ACDUCDMasterDataPPage::nameEditId(1)), QString("Sales"));
             }});

    c.push_back(
        {.name = "ring group names",
         .models = both,
         .place = kRingGroups,
         .edit =
             [](SessionRun& r) {
               // The two UTF-8 bytes C3 A9 decode to the single character U+00E9, which the table
               // must hold as the byte E9. Groups 1 and 8 land at indexes 0 and 7.
               r.s.type(ringGroupNameEdit(1), QString::fromUtf8("Caf\xC3\xA9"));
               r.s.type(ringGroupNameEdit(8), "Night");
             },
         // A name's Latin-1 character is stored as its one byte.
         .stored = [](SessionRun&) { QCOMPARE(g_ring_group_name[0], std::string("Caf\xE9")); },
         .drop =
             [](SessionRun&) {
               // Both typed names are wiped, since both are compared after Open.
               g_ring_group_name[0].clear();
               g_ring_group_name[7].clear();
             },
         .reopened =
             [](SessionRun& r) {
               // Checks the way back as well: the stored byte E9 must show again as the one
               // accented character.
               QCOMPARE(r.s.text(ringGroupNameEdit(1)), QString::fromUtf8("Caf\xC3\xA9"));
               QCOMPARE(r.s.text(ringGroupNameEdit(8)), QString("Night"));
             }});

    // One row per model instead of one row for both, because a row has a single place and the page
    // class differs between the models.
    for (int model : both)
      c.push_back({.name = "trunk 3 number",
                   .models = {model},
                   .place = trunkNumberPlace(model),
                   .edit =
                       [](SessionRun& r) {
                         // The cast gives null when another page is showing, so it is checked
                         // before use. The control ids are asked of the page object, which lets
                         // the same step serve both page classes.
                         auto* page = r.page<TrunkNumberPage>();
                         QVERIFY(page != nullptr);
                         r.s.type(page->numberId(3), "803");
                         r.s.type(page->nameId(3), "Fax line");
                       },
                   .stored =
                       [](SessionRun&) {
                         QCOMPARE(g_trunk_ext_number[2], std::string("803"));
                         // One typed name has to reach both trunk-name tables, so each is
                         // compared.
                         QCOMPARE(g_trunk_name[2], std::string("Fax line"));
                         QCOMPARE(g_trunk_name_copy[2], std::string("Fax line"));
                       },
                   .drop = [](SessionRun&) { g_trunk_ext_number[2] = "103"; },
                   .reopened =
                       [](SessionRun& r) {
                         // The page is looked up afresh, as the steps share nothing but the run.
                         auto* page = r.page<TrunkNumberPage>();
                         QVERIFY(page != nullptr);
                         QCOMPARE(r.s.text(page->numberId(3)), QString("803"));
                         QCOMPARE(r.s.text(page->nameId(3)), QString("Fax line"));
                       }});

    c.push_back(
        {.name = "analog port",
         .models = {MODEL_QX1000},
         .place = kAnalogPorts,
         .edit =
             [](SessionRun& r) {
               // Pins the starting value, so that 30 is a real change and the 17 put back by the
               // drop step is the value from before the edit.
               QCOMPARE(r.s.text(1058), QString("17"));
               // Leaving the field for 1059 runs its check. The returned list holds the texts of
               // the boxes shown, so an empty one means 30 was accepted without a message.
               QVERIFY(typeAndLeave(r.s, 1058, "30", 1059).isEmpty());
             },
         .stored = [](SessionRun&) { QCOMPARE(g_slot_station_port[0][QX1000_SLOT_ANALOG], 30); },
         .drop = [](SessionRun&) { g_slot_station_port[0][QX1000_SLOT_ANALOG] = 17; },
         .reopened = [](SessionRun& r) { QCOMPARE(r.s.text(1058), QString("30")); }});

    // Station 5, key 3 is record 4, function 2. The drop step writes 0xFFFF simply as something
    // other than 304, so the number can only come back from the file.
    c.push_back({.name = "station 5 DSS key 3",
                 .models = both,
                 .place = kDssKeys,
                 .move = toStation5,
                 .edit = give304ToKey3,
                 .stored = [](SessionRun&) { QCOMPARE(g_station_dss_key[4].function[2], 304); },
                 .drop = [](SessionRun&) { g_station_dss_key[4].function[2] = 0xFFFF; },
                 .reopened =
                     [](SessionRun& r) {
                       auto* page = r.page<ExtensionDSSKeyMappingPPage>();
                       QVERIFY(page != nullptr);
                       // The move step runs again after Open, so the page must be back on station
                       // 5 before its key label means anything.
                       QCOMPARE(page->shownItem(), 5);
                       // The table holds only the number 304; the label shows that the page reads
                       // it as an extension.
                       QCOMPARE(page->keyLabel(3), QString("Extension 304"));
                       // Read once more after the page has shown, to prove that displaying the key
                       // did not change it.
                       QCOMPARE(g_station_dss_key[4].function[2], 304);
                     }});

    c.push_back(
        {.name = "station 5 function key 1",
         .models = {MODEL_QX2000},
         .place = kFunctionKeys,
         .prepare =
             [](SessionRun&) {
               // Gives key 1 a known undefined state before the page first shows, so the labels
               // checked after the edit must come from the edit itself.
               g_station_function_key[4].function[0] = KEY_UNDEFINED;
               g_station_function_key[4].label[0] = "Undefined  ";
             },
         .move = toStation5,
         .edit =
             [](SessionRun& r) {
               auto* page = r.page<ExtensionFunctionKeyMappingPPage>();
               QVERIFY(page != nullptr);
               // Confirms the station before the assignment, since the key click writes to
               // whichever one is shown.
               QCOMPARE(page->shownItem(), 5);
               setLine2OnKey1(r);
               QCOMPARE(page->keyLabel(1), QString("Line 2"));
               // The label appears both in the page's own record and in the drawn key field, and
               // the two must agree right after the click, before Save.
               QCOMPARE(page->picture()->label(1), QString("Line 2"));
             },
         .stored =
             [](SessionRun&) {
               QCOMPARE(g_station_function_key[4].function[0], KEY_LINE);
               QCOMPARE(g_station_function_key[4].data[0], 217);
             },
         .drop = [](SessionRun&) { g_station_function_key[4].label[0] = std::string(1, 'x'); },
         .reopened =
             [](SessionRun& r) {
               auto* again = r.s.show<ExtensionFunctionKeyMappingPPage>(kFunctionKeys);
               QVERIFY(again != nullptr);
               QCOMPARE(again->keyLabel(1), QString("Line 2"));
               QCOMPARE(again->keyData(1), 2);
               QCOMPARE(g_station_function_key[4].data[0], 217);
             }});

    c.push_back({.name = "station 5 name",
                 .models = both,
                 .place = kPortSetup,
                 .move = toStation5,
                 .edit = [](SessionRun& r) { r.s.type(kStationName, "Front Desk"); },
                 .stored =
                     [](SessionRun&) {
                       QCOMPARE(g_station_name[4], std::string("Front Desk"));
                       // The neighbour, station 4 at index 3, must still be empty; an index off by
                       // one would show up here.
                       QCOMPARE(g_station_name[3], std::string());
                     },
                 .drop = [](SessionRun&) { g_station_name[4].clear(); },
                 .reopened =
                     [](SessionRun& r) {
                       // Page and table are both compared: the first proves the display, the
                       // second that the name came back at station 5's index.
                       QCOMPARE(r.s.text(kStationName), QString("Front Desk"));
                       QCOMPARE(g_station_name[4], std::string("Front Desk"));
                     }});

    // A stored name longer than the edit takes shows whole; a Save after another field's edit
    // writes the whole name to the file.
    c.push_back(
        {.name = "long station name beside a class edit",
         .models = {MODEL_QX2000},
         .place = kPortSetup,
         .prepare = [](SessionRun&) { g_station_name[4] = kLongStationName; },
         .move = toStation5,
         .edit =
             [](SessionRun& r) {
               // The whole 20-character name must show before anything else is touched, as the
               // point of the row is that editing the class leaves it uncut.
               QCOMPARE(r.s.text(kStationName), QString(kLongStationName));
               // Keeps the current entry so that the next one is a change whatever the start was:
               // from index 0 the row picks 1 and later expects 1 in the table. The list must have
               // an entry after the current one.
               r.memo = r.s.currentIndex(kStationClassOfService);
               r.s.pick(kStationClassOfService, r.memo + 1);
             },
         .stored =
             [](SessionRun& r) {
               // The name was never typed, so Save must not write back a version shortened to fit
               // the edit.
               QCOMPARE(g_station_name[4], std::string(kLongStationName));
               // The table stores the list index itself, which is why memo + 1 can be compared
               // directly.
               QCOMPARE(g_station_cos[4], r.memo + 1);
             },
         .drop = [](SessionRun&) { g_station_name[4].clear(); },
         .reopened =
             [](SessionRun&) { QCOMPARE(g_station_name[4], std::string(kLongStationName)); }});

    // This table has the trunk first and the station second: trunk 3 for station 5 is [2][4], and
    // the list for trunk 3 is lineAccessListId(2).
    c.push_back(
        {.name = "station 5 trunk 3 access",
         .models = both,
         .place = kStationTrunkAccess,
         .move = toStation5,
         .edit = [](SessionRun& r) { r.s.pick(lineAccessListId(2), kOutgoingOnly); },
         .stored = [](SessionRun&) { QCOMPARE(g_station_trunk_line_access[2][4], kOutgoingOnly); },
         .drop = [](SessionRun&) { g_station_trunk_line_access[2][4] = 0; },
         .reopened =
             [](SessionRun& r) {
               QCOMPARE(r.s.currentIndex(lineAccessListId(2)), kOutgoingOnly);
               // The text is checked beside the index, to tie the value 2 to the entry the user
               // reads.
               QCOMPARE(r.s.text(lineAccessListId(2)), QString("Outgoing Only"));
             }});

    // The prepare step clears station 5's flag because the factory setting is on. Without it the
    // click would turn the option off.
    c.push_back({.name = "station 5 do not disturb",
                 .models = both,
                 .place = kStationOptions,
                 .prepare = [](SessionRun&) { g_station_dnd[4] = 0; },
                 .move = toStation5,
                 .edit =
                     [](SessionRun& r) {
                       // A click toggles, so the box has to be clear beforehand for the edit to
                       // mean "on".
                       QVERIFY(!r.s.isChecked(kDoNotDisturb));
                       r.s.click(kDoNotDisturb);
                     },
                 .stored =
                     [](SessionRun&) {
                       QCOMPARE(g_station_dnd[4], 1);
                       QCOMPARE(g_station_dnd[3], 1);  // the factory's, untouched
                     },
                 .drop = [](SessionRun&) { g_station_dnd[4] = 0; },
                 .reopened =
                     [](SessionRun& r) {
                       QVERIFY(r.s.isChecked(kDoNotDisturb));
                       QCOMPARE(g_station_dnd[4], 1);
                     }});

    // Classes are the second index, counted from 0: class 3 is [2] and class 1 is [0]. The drop
    // step fills the row with ones, so the zeros must also come from the file, not just the single
    // 1.
    c.push_back({.name = "page zone 7 class 3",
                 .models = both,
                 .place = kCosPaging,
                 .edit = tickClass3Alone,
                 .stored =
                     [](SessionRun&) {
                       QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][2], 1);
                       QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][0], 0);
                     },
                 .drop = [](SessionRun&) { g_cos_option[COS_PAGE_ZONE_7].fill(1); },
                 .reopened =
                     [](SessionRun& r) {
                       QVERIFY(r.s.isChecked(kZone7Class3));
                       QVERIFY(!r.s.isChecked(kZone7Class1));
                       // A row with some classes on and some off ticks neither the All box nor the
                       // None box.
                       QVERIFY(!r.s.isChecked(kZone7All));
                       QVERIFY(!r.s.isChecked(kZone7None));
                       QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][2], 1);
                       // Index 14 is class 15, far from the one that was ticked; it must have come
                       // back as 0 over the dropped 1.
                       QCOMPARE(g_cos_option[COS_PAGE_ZONE_7][14], 0);
                     }});

    // Page number and table index are not one apart here: message 2 is held at index 9. Keep the
    // two in step when changing either.
    c.push_back(
        {.name = "display message 2",
         .models = both,
         .place = kMessages,
         .edit = [](SessionRun& r) { r.s.type(SystemMessagesPPage::messageEditId(2), "LUNCH"); },
         .stored = [](SessionRun&) { QCOMPARE(g_display_message[9], std::string("LUNCH")); },
         .drop = [](SessionRun&) { g_display_message[9] = "BACK BY"; },
         .reopened =
             [](SessionRun& r) {
               QCOMPARE(r.s.text(SystemMessagesPPage::messageEditId(2)), QString("LUNCH"));
               // Message 1 was not edited, so its text shows that the edit and the reload kept to
               // message 2.
               QCOMPARE(r.s.text(SystemMessagesPPage::messageEditId(1)), QString("CALL"));
             }});

    // Saved with the password still in its edit: Save stores it first.
    c.push_back(
        {.name = "level 1 password",
         .models = {MODEL_QX2000},
         .place = kPasswords,
         .edit = [](SessionRun& r) { r.s.type(SystemPasswordsPPage::passwordEditId(1), "2468"); },
         .stored = [](SessionRun&) { QCOMPARE(g_level1_password, std::string("2468")); },
         .drop = [](SessionRun&) { g_level1_password = "9358"; },
         .reopened = [](SessionRun&) { QCOMPARE(g_level1_password, std::string("2468")); }});

    // The name belongs to the whole system, so there is no item to move to and a single string is
    // compared.
    c.push_back(
        {.name = "system name",
         .models = both,
         .place = kSystemSetup,
         .edit = [](SessionRun& r) { r.s.type(SystemOptionsPPage::IDC_NAME, "Main Office"); },
         .stored =
             [](SessionRun&) {
               QCOMPARE(g_system_identification.name, std::string("Main Office"));
             },
         .drop = [](SessionRun&) { g_system_identification.name.clear(); },
         .reopened =
             [](SessionRun& r) {
               QCOMPARE(r.s.text(SystemOptionsPPage::IDC_NAME), QString("Main Office"));
             }});

    // The field is typed and read as text, while the table holds a number: "45" becomes 45, is
    // dropped to 60, and must show as "45" again.
    c.push_back(
        {.name = "hold recall",
         .models = {MODEL_QX2000},
         .place = kStationTimers,
         .edit = [](SessionRun& r) { r.s.type(kHoldRecall, "45"); },
         .stored = [](SessionRun&) { QCOMPARE(g_station_timers.hold_recall, 45); },
         .drop = [](SessionRun&) { g_station_timers.hold_recall = 60; },
         .reopened = [](SessionRun& r) { QCOMPARE(r.s.text(kHoldRecall), QString("45")); }});

    c.push_back({.name = "toll NPA level 3 code",
                 .models = {MODEL_QX2000},
                 .place = kTollNpa,
                 .prepare = [](SessionRun&) { tollSettings(TOLL_REGION_UNITED_STATES); },
                 .edit =
                     [](SessionRun& r) {
                       // Two steps forward take the page from level 1 to level 3. The next check
                       // guards that, as the typed code goes to the level shown.
                       r.s.workspace().OnNext();
                       r.s.workspace().OnNext();
                       QCOMPARE(tollLevel(r), 3);
                       r.s.type(kTollEntry1, "212");
                       // The flags are read before Save. Only the edited level may be marked;
                       // level 2 was merely passed through and must stay 0.
                       QCOMPARE(tollFlag(TOLL_FAMILY_NPA, 3), 1);
                       QCOMPARE(tollFlag(TOLL_FAMILY_NPA, 2), 0);
                     },
                 .stored =
                     [](SessionRun&) {
                       QCOMPARE(tollCode(TOLL_FAMILY_NPA, 3, 0), std::string("212"));
                       // The 2 is level 3 counted from zero, which makes the index 9. The count
                       // there must be 1, for the one code entered.
                       QCOMPARE(g_dial_code_count[7 + 2], 1);
                       QCOMPARE(g_dial_code_units, 599);
                     },
                 .drop = [](SessionRun&) { tollCode(TOLL_FAMILY_NPA, 3, 0).clear(); },
                 .reopened =
                     [](SessionRun& r) {
                       // Open may bring the page up on another level, so the step goes to level 3
                       // only when it is not already there.
                       if (tollLevel(r) != 3) gotoTollLevel(r.s, "3");
                       QCOMPARE(tollLevel(r), 3);
                       QCOMPARE(r.s.text(kTollEntry1), QString("212"));
                     }});

    // The prepare step sets the Latin America toll region before the page first shows, where the
    // NPA row sets the United States.
    c.push_back({.name = "toll level 2 emergency number",
                 .models = {MODEL_QX2000},
                 .place = kTollLatinAmericaOptions,
                 .prepare = [](SessionRun&) { tollSettings(TOLL_REGION_LATIN_AMERICA); },
                 .edit =
                     [](SessionRun& r) {
                       // One step forward is enough here, from level 1 to level 2.
                       r.s.workspace().OnNext();
                       QCOMPARE(tollLevel(r), 2);
                       r.s.type(kEmergencyNumber, "911");
                       r.s.pick(TollRestrictLASCOptions::dialingListId(3), 2);
                       // Row 0 holds the options page's own flags, with the level less one as the
                       // column: (0, 1) is level 2, now edited, and (0, 0) is level 1, which must
                       // stay clear.
                       QCOMPARE(g_toll_level_modified.get(0, 1), 1);
                       QCOMPARE(g_toll_level_modified.get(0, 0), 0);
                     },
                 .stored =
                     [](SessionRun&) {
                       QCOMPARE(g_toll_emergency_number[1], std::string("911"));
                       // The first index is the 3 given to dialingListId and the last is level 2
                       // counted from zero. Entry 2 of the list is stored as ZERO_PLUS_N_TABLE_A.
                       QCOMPARE(g_toll_zero_plus_n_dialing[3][0][1], ZERO_PLUS_N_TABLE_A);
                     },
                 .drop = [](SessionRun&) { g_toll_emergency_number[1].clear(); },
                 .reopened =
                     [](SessionRun& r) {
                       // The emergency number is kept per level, so the right level must be
                       // showing before the edit is read.
                       if (tollLevel(r) != 2) gotoTollLevel(r.s, "2");
                       QCOMPARE(r.s.text(kEmergencyNumber), QString("911"));
                       QCOMPARE(r.s.currentIndex(TollRestrictLASCOptions::dialingListId(3)), 2);
                     }});

    // The reference is needed: the stored and reopened lambdas capture the edit by reference and
    // run long after this loop. They stay valid because it refers to an element of the static
    // list; a copy made in the loop would be gone by then.
    for (const TrunkEdit& e : trunkEdits()) {
      // Only the page class differs between these rows; the place is copied into the row, so a
      // local is enough.
      const PagePlace place{GROUP_TRUNKS, 0, e.page};
      // Each trunk edit becomes a row for both models. The shared move step brings up trunk 3
      // first, and the two checks come from the edit itself, so a new entry in the list gets its
      // Save and Open session without more code here.
      c.push_back({.name = e.name,
                   .models = both,
                   .place = place,
                   .move = toTrunk3,
                   .edit = e.make,
                   .stored = [&e](SessionRun&) { QVERIFY(e.inTables()); },
                   .drop = [](SessionRun&) { dropTrunk3Edits(); },
                   .reopened = [&e](SessionRun& r) { QVERIFY(e.shown(r)); }});
    }
    return c;
  }();
  return cases;
}

}  // namespace qx::test::sessions
