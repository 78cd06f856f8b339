/*
 * Builds a list of test cases in which a field, the way to fill it and the way to read its cell
 * back are all stored as data, so that one test body can run over very different pages. An entry's
 * enter function drives the widgets of a PageSessionFixture, its held function turns a database
 * cell into text, and its expected function gives the text that value n must leave there. The
 * helpers below the list supply the rest: goOnline fills the simulator's store, prepareTables
 * changes g_database, showPage waits for the field, and systemHolds decodes the store into a
 * database that held can read. prepareTables has to run before showPage, and showPage before
 * enter, which needs the control to exist and be enabled.
 */
#pragma once
// One page of every page family, with one field, how a user enters value n (0..4) into it, the
// table cell that keeps it and the program whose frame carries it: the table behind the tests
// that every command handing the database on takes the shown page's typing with it.
#include <QTest>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/programs/system_programs.h"
#include "core/rules/common/speed_dial_bins.h"
#include "core/rules/ports/slot_duplicates.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/dss_console/dss_key_page.h"
#include "gui/pages/extension/acd_master_data_page.h"
#include "gui/pages/extension/ring_group_page.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/pages/extension/trunk_number_pages.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/personal_speed_dial_page.h"
#include "gui/pages/stations/port_setup_page.h"
#include "gui/pages/stations/soft_key_page.h"
#include "gui/pages/system/account_codes_page.h"
#include "gui/pages/system/cos_grid_pages.h"
#include "gui/pages/system/pbx_codes_page.h"
#include "gui/pages/system/ring_over_page.h"
#include "gui/pages/system/setup_page.h"
#include "gui/pages/system/system_messages_page.h"
#include "gui/pages/system/trunk_group_pages.h"
#include "gui/pages/system_speed_dial/speed_dial_page.h"
#include "gui/pages/trunks/setup_page.h"
#include "gui/pages/voice_mail/mailbox_options_form.h"
#include "gui/pages/voice_mail/vm_setup_page.h"
#include "gui/shell/workspace/workspace_state.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test::families {

using qx::core::SystemDatabase;

// The commands, in the order a family's values are used; each value differs from the one before
// it and from the tables' own.
enum Step { kBySend, kByReceiveAll, kByClose, kByExit, kBySave, kSteps };

// Both held and expected give text, so names, numbers and flags are all compared as plain strings.
// The lambdas are kept in the entry and run after the function that made them has returned, so
// they must own what they capture.
struct Family {
  std::string name;
  // goOnline and systemHolds take a model too, and theirs has to match this one, because program
  // definitions and factory values are looked up by model. QX1000 Ports is the one entry that
  // isn't for MODEL_QX2000.
  int model;
  PagePlace place;
  // Unique only together with the place: 1488 is a field of both the Timers and the DID Setup
  // page, and 1265 of both Caller ID Codes and Toll Codes.
  int control;  // where the entry starts; online the page is used once it is enabled
  // Does not identify a family by itself, since the personal and the system speed dial entries
  // both name 1101.
  int program;
  std::function<void(PageSessionFixture&, int n)> enter;
  // Reads whatever database it is handed, so the same function serves for the program's own tables
  // and for those decoded from the simulator.
  std::function<std::string(const SystemDatabase&)> held;
  std::function<std::string(int n)> expected;
  // Run on the tables, under their lock, before the page is first shown (nothing: none).
  std::function<void(SystemDatabase&)> prepare = {};
};

using Reader = std::function<std::string(const SystemDatabase&)>;

// A line edit typed with the n-th of `values`; the cell reads back what was typed.
inline Family typed(std::string name, int model, PagePlace place, int id, int program,
                    std::vector<std::string> values, Reader held) {
  // The initialisers go by position: the two empty braces stand for enter and expected, which are
  // set below, and prepare falls back to its default of none. A field inserted in the middle of
  // Family would shift them here and in the entries written out by hand.
  Family f{std::move(name), model, std::move(place), id, program, {}, std::move(held), {}};
  // Captured by copy, because id and values are parameters that are gone by the time a test calls
  // this.
  f.enter = [id, values](PageSessionFixture& s, int n) {
    // The index is not checked, so a list needs an entry for every step below kSteps, that is
    // five.
    s.type(id, QString::fromStdString(values[static_cast<std::size_t>(n)]));
  };
  // Expects exactly the typed characters. Where the reader goes through number(), the values must
  // therefore have no leading zeros: a typed "05" would be read back as "5".
  f.expected = [values](int n) { return values[static_cast<std::size_t>(n)]; };
  return f;
}
// A list box moved to the n-th of `items`; the cell reads back the item's value.
inline Family picked(std::string name, int model, PagePlace place, int id, int program,
                     std::vector<int> items, Reader held) {
  // Same layout as in typed(), with enter and expected left empty until the lines below fill them.
  Family f{std::move(name), model, std::move(place), id, program, {}, std::move(held), {}};
  f.enter = [id, items](PageSessionFixture& s, int n) {
    s.pick(id, items[static_cast<std::size_t>(n)]);
  };
  // The number given to pick() is also the one expected in the cell, so this helper fits only
  // lists whose item value is stored unchanged. Function Keys, which stores something other than
  // what is entered, is written out by hand instead.
  f.expected = [items](int n) { return std::to_string(items[static_cast<std::size_t>(n)]); };
  return f;
}
inline std::vector<std::string> texts(const std::string& stem) {
  std::vector<std::string> v;
  // The suffixes stand in the order of Step, so that the text left in a cell tells which command
  // it was typed for: texts("Office ")[kByClose] is "Office CLS".
  for (const char* what : {"SND", "RCV", "CLS", "EXT", "SAV"}) v.push_back(stem + what);
  return v;
}
inline std::string number(int value) { return std::to_string(value); }

// Makes a new list on each call. Entries that need a prepare function, or more than one action to
// enter a value, are built in a block of their own and completed before they are added, because
// push_back stores a copy.
inline std::vector<Family> all() {
  using namespace qx::gui;
  constexpr int X = MODEL_QX2000;
  std::vector<Family> out;

  // System
  out.push_back(typed("System Options", X, {GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemOptionsPPage"},
                      SystemOptionsPPage::IDC_NAME, 302, texts("Office "),
                      [](const SystemDatabase& db) { return db.g_system_identification.name; }));
  out.push_back(typed(
      "System Messages", X, {GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemMessagesPPage"},
      SystemMessagesPPage::messageEditId(2), 801, texts("LUNCH "), [](const SystemDatabase& db) {
        // The edit and the cell are both derived from message 2, but the cell's position comes
        // from displayMessageIndex and not from the number itself.
        return db.g_display_message[static_cast<std::size_t>(qx::core::displayMessageIndex(2))];
      }));
  // Edit 3 belongs to cell 3 here, without the shift by one that the account codes have, where
  // edit 1 belongs to cell 0.
  out.push_back(typed("PBX Codes", X, {GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPBXCodes"},
                      SystemPBXCodes::codeEditId(3), 610, {"71", "72", "73", "74", "75"},
                      [](const SystemDatabase& db) { return db.g_pbx_access_code[3]; }));
  // The list is numbered from 1 and the table from 0, so list 64 is kept in cell 63.
  out.push_back(picked("Ring Over", X, {GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPagingOptions"},
                       SystemPagingOptions::unaListId(64), 203,
                       {UNA_DELAY, UNA_NIGHT, UNA_DELAY, UNA_DELAY, UNA_DELAY},
                       [](const SystemDatabase& db) { return number(db.g_trunk_una_mode[63]); }));
  out.push_back(typed("Timers", X, {GROUP_SYSTEM, SYSTEM_TIMERS, "ExtensionTimersPPage"}, 1488, 403,
                      {"45", "46", "47", "48", "49"}, [](const SystemDatabase& db) {
                        return number(db.g_station_timers.hold_recall);
                      }));
  {
    // "Access to Page Zone 7" of the Paging page: class 3 alone, or class 1 alone.
    constexpr int kNone = 2227, kClass1 = 1876, kClass3 = 1908;
    Family f{"Class of Service",
             X,
             {GROUP_SYSTEM, SYSTEM_COS, "ClassOfServicePart1PPageTry1"},
             kNone,
             101,
             {},
             {},
             {}};
    // kNone is clicked first so that the class chosen by the step before does not stay on; the
    // expected text needs exactly one of the two classes set.
    f.enter = [](PageSessionFixture& s, int n) {
      s.click(kNone);
      s.click(n % 2 == 0 ? kClass3 : kClass1);
    };
    // Joins the flags of class 1 (index 0) and class 3 (index 2), so a class left over from the
    // step before shows up as "11". For n = 0 class 3 is clicked and the cells read "01"; for n =
    // 1 class 1 is clicked and they read "10".
    f.held = [](const SystemDatabase& db) {
      return number(db.g_cos_option[COS_PAGE_ZONE_7][0]) +
             number(db.g_cos_option[COS_PAGE_ZONE_7][2]);
    };
    f.expected = [](int n) { return std::string(n % 2 == 0 ? "01" : "10"); };
    out.push_back(f);
  }
  out.push_back(typed(
      "Account Codes", X, {GROUP_SYSTEM, SYSTEM_ACCOUNTS, "SystemVerifiableAccountCodes"},
      SystemVerifiableAccountCodes::codeEditId(1), 1201, {"4711", "4712", "4713", "4714", "4715"},
      [](const SystemDatabase& db) { return db.g_verified_account_code[0]; }));
  // Edit 1 is kept in column 1 of row 0. The cell is a number, so the reader turns it into text to
  // match the typed "31".
  out.push_back(
      typed("Trunk Groups", X, {GROUP_SYSTEM, SYSTEM_GROUPS, "TrunkGroupAssignPPage2"},
            TrunkGroupOrderPage::orderEditId(1), 1002, {"31", "32", "33", "34", "35"},
            [](const SystemDatabase& db) { return number(db.g_trunk_group_order[0][1]); }));
  out.push_back(typed("Caller ID Codes", X,
                      {GROUP_SYSTEM, SYSTEM_CALLER_ID, "TollRestrictCallerIDHNPANXXPPage"}, 1265,
                      1304, {"305761", "305762", "305763", "305764", "305765"},
                      [](const SystemDatabase& db) { return db.g_cid_hnpa_exception.code[0]; }));
  out.push_back(typed("DID Setup", X, {GROUP_SYSTEM, SYSTEM_DID, "TrunkDIDSetupPPage1"}, 1488, 1402,
                      {"11", "12", "13", "14", "15"},
                      [](const SystemDatabase& db) { return db.g_did_input[0]; }));

  // Stations (station 1)
  out.push_back(typed("Station Port Setup", X, {GROUP_STATIONS, 0, "ExtensionPortSetupPPage"},
                      ExtensionPortSetupPPage::IDC_NAME, 1801, texts("Desk "),
                      [](const SystemDatabase& db) { return db.g_station_name[0]; }));
  out.push_back(typed("Station Options", X, {GROUP_STATIONS, 0, "ExtensionOptionsPPage"}, 5607,
                      1802, {"1231", "1232", "1233", "1234", "1235"},
                      [](const SystemDatabase& db) { return db.g_station_ani_id[0]; }));
  // The list's number is the first index of the table and the station the second, so list 2 for
  // station 1 is cell [2][0].
  out.push_back(picked(
      "Station Trunk Access", X, {GROUP_STATIONS, 0, "ExtensionTrunkLineAccessPPage"},
      lineAccessListId(2), 1803, {2, 1, 2, 2, 2},
      [](const SystemDatabase& db) { return number(db.g_station_trunk_line_access[2][0]); }));
  {
    using Keys = ExtensionFunctionKeyMappingPPage;
    Family f{"Function Keys",
             X,
             {GROUP_STATIONS, 0, "ExtensionFunctionKeyMappingPPage"},
             Keys::IDC_FUNCTION,
             1701,
             {},
             {},
             {}};
    // A Line key for trunk n + 2 on key 1.
    f.enter = [](PageSessionFixture& s, int n) {
      // The function and its data are set before the key button is clicked, as the click is what
      // puts the finished entry on the key.
      s.pick(Keys::IDC_FUNCTION, KEY_LINE);
      s.type(Keys::IDC_DATA, QString::number(n + 2));
      s.click(Keys::keyButtonId(1));
    };
    f.held = [](const SystemDatabase& db) { return number(db.g_station_function_key[0].data[0]); };
    // The user types a trunk number counted from 1, while the cell keeps a port index counted from
    // PORT_INDEX_TRUNK_BASE. For n = 0 trunk 2 is typed and the base plus 1 is stored.
    f.expected = [](int n) { return number(PORT_INDEX_TRUNK_BASE + n + 1); };
    out.push_back(f);
  }
  {
    using Keys = ExtensionDSSKeyMappingPPage;
    Family f{"Station DSS Keys",
             X,
             {GROUP_STATIONS, 0, "ExtensionDSSKeyMappingPPage"},
             Keys::IDC_ENTRY,
             1703,
             {},
             {},
             {}};
    // Station 30n + 4 on key 3.
    f.enter = [](PageSessionFixture& s, int n) {
      // Types 304 for n = 0 and 308 for n = 4, and the click then assigns the entry to key 3,
      // which is element 2 of the key table.
      s.type(Keys::IDC_ENTRY, QString::number(304 + n));
      s.click(stationKeyButtonId(3));
    };
    f.held = [](const SystemDatabase& db) { return number(db.g_station_dss_key[0].function[2]); };
    // Unlike a Line key, this key keeps the very number that was typed, so no port base is added.
    f.expected = [](int n) { return number(304 + n); };
    out.push_back(f);
  }

  // Trunks (trunk 1)
  out.push_back(typed("Trunk Setup", X, {GROUP_TRUNKS, 0, "TrunkOptionsPPage"},
                      TrunkOptionsPPage::IDC_NAME, 1001, texts("Line "),
                      [](const SystemDatabase& db) { return db.g_trunk_name[0]; }));
  out.push_back(picked("Trunk Options", X, {GROUP_TRUNKS, 0, "TrunkAdditionalOptionsPPage"}, 1097,
                       1003, {2, 1, 2, 2, 2}, [](const SystemDatabase& db) {
                         return number(db.g_trunk_ring_type_night[0]);
                       }));
  // List 4 for trunk 1 is cell [4][0]: as on the station page, the list's number comes first and
  // the port second.
  out.push_back(picked(
      "Trunk Line Access", X, {GROUP_TRUNKS, 0, "TrunkLineAccess"}, lineAccessListId(4), 1006,
      {LINE_ACCESS_INCOMING_ONLY, LINE_ACCESS_OUTGOING_ONLY, LINE_ACCESS_INCOMING_ONLY,
       LINE_ACCESS_INCOMING_ONLY, LINE_ACCESS_INCOMING_ONLY},
      [](const SystemDatabase& db) { return number(db.g_trunk_line_access[4][0]); }));

  // Extension Numbering
  out.push_back(typed("Station Numbers", X,
                      {GROUP_EXT_NUMBERING, EXT_NUM_STATIONS, "ExtensionPortAssignmentsPPage1"},
                      extStationNumberEditId(3), 502, {"2991", "2992", "2993", "2994", "2995"},
                      [](const SystemDatabase& db) { return db.g_station_ext_number[2]; }));
  // Name edit 1 belongs to element 1 here and in the ACD entry below, whereas station number edit
  // 3 belongs to element 2.
  out.push_back(typed("Ring Groups", X,
                      {GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ExtensionRingGroupsPPage"},
                      ExtensionRingGroupsPPage::groupNameEditId(1), 511, texts("Sales "),
                      [](const SystemDatabase& db) { return db.g_ring_group_name[1]; }));
  out.push_back(typed("ACD Masters", X,
                      {GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ACDUCDMasterDataPPage"},
                      ACDUCDMasterDataPPage::nameEditId(1), 510, texts("Help "),
                      [](const SystemDatabase& db) { return db.g_acd_name[1]; }));

  {
    // The id is asked of a page object made for this one call, so all() can only run where such a
    // page can be constructed.
    const int id = TrunkAssignmentsPPage().numberId(3);
    Family f =
        typed("Trunk Numbers", X, {GROUP_EXT_NUMBERING, EXT_NUM_TRUNKS, "TrunkAssignmentsPPage"},
              id, 503, {"803", "804", "805", "806", "807"},
              [](const SystemDatabase& db) { return db.g_trunk_ext_number[2]; });
    // The numbers a new system's trunks have (the simulated one answers empty).
    f.prepare = [](SystemDatabase& db) {
      // Trunk 1 gets 101, trunk 2 gets 102 and so on. The trunk under test, number 3, starts with
      // 103, which none of the typed values equals.
      for (std::size_t t = 0; t < TRUNK_COUNT; ++t)
        db.g_trunk_ext_number[t] = number(101 + static_cast<int>(t));
    };
    out.push_back(f);
  }

  // Toll Restriction, level 1
  out.push_back(typed("Toll Codes", X, {GROUP_TOLL_RESTRICTION, 0, "TollRestrictionNPATablePPage"},
                      1265, 603, {"212", "213", "214", "215", "216"}, [](const SystemDatabase& db) {
                        return db.g_toll_code_table[TOLL_FAMILY_NPA][0].code[0];
                      }));

  // DSS Console 1: a Line key for trunk n + 2 on key 4.
  {
    Family f{"DSS Console",
             X,
             {GROUP_DSS_CONSOLE, DSS_CONSOLE_1, "DSSFKeyProgrammingPPage1"},
             DssKeyPage::IDC_FUNCTION,
             1704,
             {},
             {},
             {}};
    f.enter = [](PageSessionFixture& s, int n) {
      s.pick(DssKeyPage::IDC_FUNCTION, KEY_LINE);
      s.type(DssKeyPage::IDC_VALUE, QString::number(n + 2));
      s.click(DssKeyPage::keyButtonId(4));
    };
    // Key 4 is element 3 of the console's data. Only the data is compared, not the function stored
    // with it.
    f.held = [](const SystemDatabase& db) { return number(db.g_dss_console[0].data[3]); };
    f.expected = [](int n) { return number(PORT_INDEX_TRUNK_BASE + n + 1); };
    out.push_back(f);
  }

  {
    Family f = typed("Station Mailbox", X, {GROUP_STATIONS, 0, "ExtensionMailboxOptionsPPage"},
                     1375, 1808, {"11", "12", "13", "14", "15"}, [](const SystemDatabase& db) {
                       return number(db.g_mailbox_retention_days[0]);
                     });
    // Set directly in the tables, since nothing in this entry's own typing would change the voice
    // mail type.
    f.prepare = [](SystemDatabase& db) { db.g_vm_type = VM_TYPE_BUILT_IN; };
    out.push_back(f);
  }
  {
    using Keys = ExtensionSoftKeyAssignPPage;
    Family f{"Soft Keys",
             X,
             {GROUP_STATIONS, 0, "ExtensionSoftKeyAssignPPage"},
             Keys::IDC_FUNCTION,
             1705,
             {},
             {},
             {}};
    // Personal speed dial bin n + 5 on soft key 1.
    f.enter = [](PageSessionFixture& s, int n) {
      s.pick(Keys::IDC_FUNCTION, 11);
      s.type(Keys::IDC_BIN, QString::number(n + 5));
      // Looks for the button from the page's window down instead of using the fixture's click.
      // QVERIFY returns from this lambda alone when the button is not found, so the caller still
      // carries on to its next statement.
      QVERIFY(clickControl(s.page()->window(), Keys::keyButtonId(0)));
    };
    // The soft key buttons are numbered from 0, so button 0 is element 0 of station 1's keys.
    f.held = [](const SystemDatabase& db) { return number(db.g_station_soft_key[0][0]); };
    // The cell holds the bin plus 10: bin 5 is typed for n = 0 and 15 is stored, and bin 9 gives
    // 19 for n = 4.
    f.expected = [](int n) { return number(n + 15); };
    // A telephone whose soft keys can be set.
    f.prepare = [](SystemDatabase& db) {
      db.g_station_type[0] = STATION_TYPE_34_BTN_SUPER_DISPLAY;
    };
    out.push_back(f);
  }
  out.push_back(typed(
      "Personal Speed Dial", X, {GROUP_STATIONS, 0, "SpeedDialExtNumbAndNamePPage"},
      PersonalSpeedDialPage::rowIds()[0].name, 1101, texts("Pal "), [](const SystemDatabase& db) {
        // The names are kept by block and not by station, so the column has to be worked out from
        // the block station 1 has in the database being read.
        const int column = qx::core::personalSpeedDialColumn(db.g_station_speed_dial_block[0]);
        // A negative column must not reach the cast below, where it would become a huge index. The
        // text returned instead matches no expected value, so the comparison fails with a readable
        // reason.
        if (column < 0) return std::string("no block");
        return db.g_personal_speed_dial_name[0][static_cast<std::size_t>(column)];
      }));

  // Ports
  out.push_back(typed("QX1000 Ports", MODEL_QX1000,
                      {GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot2PPage"}, 1058, 9902,
                      {"30", "31", "32", "33", "34"}, [](const SystemDatabase& db) {
                        return number(db.g_slot_station_port[0][qx::core::QX1000_SLOT_ANALOG]);
                      }));

  // System Speed Dial
  out.push_back(typed("System Speed Dial", X, {GROUP_SPEED_DIAL, 0, "SpeedDialOptionsPPage"},
                      SpeedDialOptionsPPage::rowIds()[1].name, 1101, texts("Desk "),
                      [](const SystemDatabase& db) { return db.g_system_speed_dial_name[1]; }));

  // Voice Mail
  {
    Family f =
        typed("Voice Mail Options", X, {GROUP_VOICE_MAIL, VM_OPTIONS, "VoiceMailConfigPPage"}, 1064,
              8004, {"5551001", "5551002", "5551003", "5551004", "5551005"},
              [](const SystemDatabase& db) { return db.g_vm_options.pager_callback_number; });
    f.prepare = [](SystemDatabase& db) { db.g_vm_type = VM_TYPE_BUILT_IN; };
    out.push_back(f);
  }
  {
    Family f = typed("Master Mailboxes", X, {GROUP_VOICE_MAIL, VM_MASTER, "VoiceMailMaster1PPage"},
                     mailbox_ids::IDC_RETENTION, 8005, {"21", "22", "23", "24", "25"},
                     [](const SystemDatabase& db) {
                       // The first index selects the mailbox field and the second the mailbox, so
                       // this is the retention of the first master mailbox.
                       return number(db.g_vm_master_mailbox.value[qx::core::MMB_RETENTION_DAYS][0]);
                     });
    f.prepare = [](SystemDatabase& db) { db.g_vm_type = VM_TYPE_BUILT_IN; };
    out.push_back(f);
  }
  // The one voice mail entry without a prepare function; the other three set the type to built-in
  // first.
  out.push_back(typed("Voice Mail Setup", X, {GROUP_VOICE_MAIL, VM_SYSTEM, "VMailSystemSetupPPage"},
                      VMailSystemSetupPPage::IDC_NAME, 8002, texts("VM "),
                      [](const SystemDatabase& db) { return db.g_vm_port_options.name; }));
  {
    Family f = typed(
        "Routing Mailboxes", X, {GROUP_VOICE_MAIL, VM_ROUTING, "VoiceMailRouting1PPage"},
        mailbox_ids::IDC_CR_STRF, 8006, {"5", "6", "7", "8", "9"}, [](const SystemDatabase& db) {
          return number(db.g_vm_routing_mailbox.value[qx::core::RMB_STRF_TIMEOUT][0]);
        });
    f.prepare = [](SystemDatabase& db) { db.g_vm_type = VM_TYPE_BUILT_IN; };
    out.push_back(f);
  }
  return out;
}

// What the simulated system holds now, read as a download reads it.
inline std::unique_ptr<SystemDatabase> systemHolds(PageSessionFixture& s, int model) {
  // Reads the simulator's store and not g_database, so a value typed on a page appears here only
  // once it has been written to the system. The region is the same one goOnline uses for the
  // factory values.
  return qx::sim::storedDatabase(s.simulator()->store(), model, REGION_US);
}

// The system holds the factory extension numbers of its model and answers everything else
// empty.
inline bool goOnline(PageSessionFixture& s, int model) {
  // The model is captured by value, so the callback does not depend on when the fixture runs it.
  return s.goOnline(model, [model](qx::sim::ProgramStore& store) {
    const auto factory = qx::sim::factoryDatabase(model, REGION_US);
    const auto* def = qx::programs::systemProgramDef(502, model);
    // Stores the items that a real write of program 502 would carry, taken from its first frame,
    // so the system answers in the format the program itself uses. The model has to be one for
    // which program 502 is defined, as the definition is used directly.
    store.put(502, 0xFFFF, qx::programs::buildWriteCall(*def, *factory).frames[0].items);
  });
}

// The family's own setting of the tables, before its page is first shown.
inline void prepareTables(const Family& f) {
  // Most entries leave this empty, and calling an empty std::function throws.
  if (!f.prepare) return;
  // Held until prepare returns, so a change of many cells, such as the loop over the trunk
  // numbers, is seen as a whole by others that take this lock.
  std::lock_guard lock(qx::core::databaseMutex());
  f.prepare(g_database);
}

// Shows the family's page and waits until its data has arrived (online its controls wait).
inline bool showPage(PageSessionFixture& s, const Family& f) {
  if (s.show(f.place) == nullptr) return false;
  // Handles events while it waits, which lets the transfer go on, and gives false if the control
  // is still missing or disabled when the time is up.
  return QTest::qWaitFor(
      [&] {
        // Looked up again on every try, as the control may not exist at first; a null result means
        // wait on, not fail.
        QWidget* w = s.control(f.control);
        return w != nullptr && w->isEnabled();
      },
      kTransferBoundMs);
}

}  // namespace qx::test::families
