/*
 * Checks, cell by cell, the factory values written into the database tables for the two models,
 * QX1000 and QX2000. The StartUp tests run initApplicationDefaults on the global tables and so
 * must first clear the global flags. The other tests build a database of their own for one model,
 * so they neither need nor disturb the globals. Expectations cluster at edges: the last cell a
 * rule fills and the first one past it, where an off-by-one in a fill loop would show. Indexes are
 * 0-based, while extension, trunk and group numbers start from bases of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/datafile/layout_voice_mail.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

namespace {

// Clears the global flags before the defaults are written. initApplicationDefaults does not touch
// the flags, so marks set by an earlier test in the same process would otherwise carry over into
// the next one.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSessionFlags(g_session_flags);
    g_change_flags.clearAll();
    initApplicationDefaults();
  }
};

}  // namespace

TEST_F(StartUp, DescribesAQx1000OfTheUnitedStates) {
  EXPECT_EQ(g_station_ext_number[0], "300");
  EXPECT_EQ(g_station_ext_number[33], "333");  // station 34
  EXPECT_EQ(g_station_ext_number[34], "");     // station 35: the QX1000 has none
  EXPECT_EQ(g_station_ext_number[127], "");
  // Indexes 200 to 207 are the voice-mail ports and are numbered from 500, so index 200 holds
  // "500" and index 207 holds "507". They are filled on the QX1000 too, although its ordinary
  // stations stop at index 33.
  for (int v = 0; v < 8; ++v) EXPECT_EQ(g_station_ext_number[200 + v], std::to_string(500 + v));
  // A trunk number is 101 plus the index: index 5 gives "106", the sixth and last trunk of this
  // model, and index 6 stays empty.
  EXPECT_EQ(g_trunk_ext_number[5], "106");
  EXPECT_EQ(g_trunk_ext_number[6], "");
  // The check tables must match whole, empty cells included, not just in the cells sampled above.
  EXPECT_EQ(g_station_ext_number_check, g_station_ext_number);
  EXPECT_EQ(g_trunk_ext_number_check, g_trunk_ext_number);
  EXPECT_EQ(g_toll_region, TOLL_REGION_UNITED_STATES);
  EXPECT_EQ(g_station_cid_log_type[0], 2);
  EXPECT_EQ(g_station_cid_log_records[207], 1);
  EXPECT_EQ(g_dial_code_units, 600);
}

TEST_F(StartUp, ChangesNoFlagAndLeavesTheFunctionKeysAtLoadValues) {
  // Marks one program flag and one station flag by hand. With all flags at 0, a start-up that
  // wrongly cleared them would go unnoticed.
  g_program_changed[CHANGED_0801] = 1;
  g_station_received[STATION_RECEIVED_1703][5] = 1;
  // The snapshot is a copy held by the test, so the second run cannot alter the expected side.
  const std::vector<int> before = g_change_flags.values();
  initApplicationDefaults();
  EXPECT_EQ(g_change_flags.values(), before);
  // Start-up leaves these tables alone, so they are compared with the image of the load values
  // rather than with literals repeated here.
  EXPECT_EQ(g_station_function_key, loadValueImage().g_station_function_key);
  EXPECT_EQ(g_dial_code_count, loadValueImage().g_dial_code_count);
}

// Proves the claim by elimination: the model tables are checked, then copied from one database to
// the other, and what remains must be equal. A further table that depends on the model has to join
// the copies below, or the final comparison fails.
TEST(FactoryDefaults, QxModelsDifferOnlyInTheirModelTables) {
  auto qx1000 = qx::test::factoryDatabase(MODEL_QX1000);
  auto qx2000 = qx::test::factoryDatabase(MODEL_QX2000);
  // The QX2000 fills all 128 stations and 64 trunks: 300 + 127 = 427 and 101 + 63 = 164.
  EXPECT_EQ(qx2000->g_station_ext_number[127], "427");
  EXPECT_EQ(qx2000->g_trunk_ext_number[63], "164");
  for (const auto& row : qx2000->g_trunk_group_order)
    for (int cell : row) EXPECT_EQ(cell, 0);
  EXPECT_EQ(qx2000->g_station_cid_log_type[0], 1);
  EXPECT_EQ(qx2000->g_station_cid_log_records[0], 10);

  // Overwrite the model tables of one with the other's: nothing else may differ.
  qx2000->g_station_ext_number = qx1000->g_station_ext_number;
  // The check tables are members of their own and take part in the comparison, so they have to be
  // carried over along with the numbers.
  qx2000->g_station_ext_number_check = qx1000->g_station_ext_number_check;
  qx2000->g_trunk_ext_number = qx1000->g_trunk_ext_number;
  qx2000->g_trunk_ext_number_check = qx1000->g_trunk_ext_number_check;
  qx2000->g_trunk_group_order = qx1000->g_trunk_group_order;
  qx2000->g_station_cid_log_type = qx1000->g_station_cid_log_type;
  qx2000->g_station_cid_log_records = qx1000->g_station_cid_log_records;
  // Compares every table at once. A failure prints only that the result was false, so the
  // differing table must be found by hand.
  EXPECT_TRUE(*qx2000 == *qx1000);
}

TEST(FactoryDefaults, Qx1000TrunkGroupOrders) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  // The first index is the position in the order and the second is the group: column 0 is group
  // 90, columns 1 to 8 are groups 91 to 98.
  const auto& order = db->g_trunk_group_order;
  // Row r is 1-based position r+1 of the table: 1, 12, 23, 34, 45, 56, 62, 63.
  const int rows[] = {0, 11, 22, 33, 44, 55, 61, 62};
  // Both lists count trunks downwards. Group 90 starts at 6 and runs out after six positions, the
  // others start at 8 and use all eight. For i = 2, row 22 holds 4 for group 90 and 6 for groups
  // 91 to 98.
  const int group90[] = {6, 5, 4, 3, 2, 1, 0, 0};
  const int group91[] = {8, 7, 6, 5, 4, 3, 2, 1};
  // Counting the non-zero cells over all rows catches entries written outside the eight listed
  // rows, which the loop below never looks at. This is done for the first and last column only.
  int filled90 = 0, filled98 = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(order[rows[i]][0], group90[i]) << "group 90 row " << rows[i];
    for (int g = 1; g < 9; ++g) EXPECT_EQ(order[rows[i]][g], group91[i]) << g << " " << rows[i];
  }
  for (const auto& row : order) {
    filled90 += row[0] != 0;
    filled98 += row[8] != 0;
  }
  EXPECT_EQ(filled90, 6);
  EXPECT_EQ(filled98, 8);
  EXPECT_EQ(db->g_trunk_group_hidden_index, 0);
}

TEST(FactoryDefaults, DisplayMessagesByTableEntry) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  // The texts stand in table order, indexed by k. Entries 2 to 8 carry the literal text "<BLANK
  // MESSAGE>", so an unused message is not an empty string.
  const char* byEntry[16] = {"CALL",
                             "OUT UNTIL",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "<BLANK MESSAGE>",
                             "BACK BY",
                             "MEETING IN ROOM",
                             "OUT TO LUNCH",
                             "GONE FOR THE DAY",
                             "ON VACATION",
                             "ON BUSINESS TRIP",
                             "IN A MEETING"};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(db->g_display_message[k], byEntry[k]) << k;
}

TEST(FactoryDefaults, ClassOfServiceColumns) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  // Column 0 is class of service 1, and columns 1 to 14 share one expected value. The cases cover
  // the combinations that occur here: on for class 1 only, on for all classes, and off for all.
  const struct {
    int option, cos1, others;
  } cases[] = {
      {COS_BARGE_IN, 1, 0},
      {COS_CALLER_ID_DISPLAY_SEPARATOR, 1, 1},
      {COS_OFF_PREMISE_CALL_FWD, 0, 0},
      {COS_PAGE_ZONE_7, 1, 1},
      {COS_SILENT_MONITOR, 0, 0},
      {COS_ALLOW_LANGUAGE_SETTING, 1, 0},
      {COS_UNUSED_44, 0, 0},
      {COS_CALL_SCREENING, 0, 0},
      {COS_CALLER_ID_ALERT_LAMP, 1, 1},
      {COS_REMOTE_CALL_FORWARDING, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db->g_cos_option[c.option][0], c.cos1) << c.option;
    for (int cos = 1; cos < 15; ++cos)
      EXPECT_EQ(db->g_cos_option[c.option][cos], c.others) << c.option;
  }
}

TEST(FactoryDefaults, NumberingDigitTablesAndGroupMasters) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  const auto& n = db->g_numbering_plan;
  EXPECT_EQ(n.single_digit_access, 1);
  // The extra parentheses keep the braced list in one macro argument, as the preprocessor would
  // otherwise split it at its commas. The two arrays run in step: index 0 has function 0 and
  // expects 1 digit, indexes 1 to 8 have function 1 and expect 2, index 9 has function 2 and
  // expects 0.
  EXPECT_EQ(n.digit_function, (Array<Int, 10>{0, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(n.expected_digits, (Array<Int, 10>{1, 2, 2, 2, 2, 2, 2, 2, 2, 0}));
  for (int g = 0; g < 8; ++g) {
    // Master numbers are a base plus the group index, 700 for ACD groups and 600 for ring groups,
    // so the last group has "707" and "607".
    EXPECT_EQ(db->g_acd_master_ext[g], std::to_string(700 + g));
    EXPECT_EQ(db->g_ring_group_master_ext[g], std::to_string(600 + g));
    EXPECT_EQ(db->g_acd_overflow[g], "UND");
  }
  EXPECT_EQ(db->g_ring_group_master_ext_check, db->g_ring_group_master_ext);
  EXPECT_EQ(db->g_acd_name[0], "Voice Mail");
  EXPECT_EQ(db->g_acd_name[1], "");
}

TEST(FactoryDefaults, SpeedDialBlocksOfStationsAndBinNumbers) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  // The block is the station index plus 6 while that stays within 62: index 55 gives 61 and index
  // 56 gives 62. From index 57 on, voice-mail ports included, the block is 0.
  const struct {
    int station_index, block;
  } cases[] = {{0, 6}, {1, 7}, {55, 61}, {56, 62}, {57, 0}, {127, 0}, {200, 0}, {207, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(db->g_station_speed_dial_block[c.station_index], c.block) << c.station_index;
  // Each bin table numbers its entries from its own base: 20 + 9 = 29, 200 + 0 = 200 and 2000 +
  // 999 = 2999.
  EXPECT_EQ(db->g_speed_dial_bin_number_2[9], 29);
  EXPECT_EQ(db->g_speed_dial_bin_number_3[0], 200);
  EXPECT_EQ(db->g_speed_dial_bin_number_4[999], 2999);
  // Only the last block is marked "Unavailable" in these samples; its neighbour, block 62, keeps
  // empty names.
  EXPECT_EQ(db->g_speed_dial_block[63].name[19], "Unavailable");
  EXPECT_EQ(db->g_speed_dial_block[62].name[0], "");
  EXPECT_EQ(db->g_personal_speed_dial_name[0][0], "Unavailable");
  EXPECT_EQ(db->g_personal_speed_dial_type[19][0], SPEED_DIAL_LINE);
  EXPECT_EQ(db->g_personal_speed_dial_type[19][62], SPEED_DIAL_ICM);
  EXPECT_EQ(db->g_personal_speed_dial_type[19][63], 0);  // column 63 is not written
  EXPECT_EQ(db->g_account_code_entry_number[999], 1000);
}

TEST(FactoryDefaults, MailboxRoutingTextsInBaseFour) {
  // Worked in base four: 5 is 1*4 + 1, hence "11", and 127 is 64 + 3*16 + 3*4 + 3, hence "1333".
  // The pairs 3 and 4 straddle the step to a second digit.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"}, {3, "3"}, {4, "10"}, {5, "11"}, {16, "100"}, {127, "1333"}};
  for (const auto& c : cases) EXPECT_EQ(base4Text(c.value), c.text);
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  // The table cell holds its own index in base four, so cell 4 reads "10". base4Text was checked
  // alone first, which tells a wrong conversion from a wrong fill.
  EXPECT_EQ(db->g_mailbox_next_call_rte_mbox_bulk[4], "10");
  EXPECT_EQ(db->g_mailbox_next_call_rte_mbox_bulk[127], "1333");
  EXPECT_EQ(db->g_mailbox_next_call_rte_mbox_bulk[128], "");  // no mailbox beyond 128
  EXPECT_EQ(db->g_mailbox_next_call_rte_mbox[0], "344");
  // The first mailbox has a limit of its own, 99, and the next one already has the ordinary 20.
  EXPECT_EQ(db->g_mailbox_max_messages[0], 99);
  EXPECT_EQ(db->g_mailbox_max_messages[1], 20);
  // Index 15 is the last mailbox with a type, so sixteen are set up on this model.
  EXPECT_EQ(db->g_mailbox_type[15], 1);
  EXPECT_EQ(db->g_mailbox_type[16], 0);
}

// Station 1 differs from station 2 in type, access level and class of service; the voice-mail
// ports at 200 to 207 then differ from ordinary stations.
TEST(FactoryDefaults, StationsOneAndTwoAndTheVoiceMailPorts) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  EXPECT_EQ(db->g_station_type[0], STATION_TYPE_22_BTN_DISPLAY);
  EXPECT_EQ(db->g_station_access_level[0], 5);
  EXPECT_EQ(db->g_station_cos[0], 0);
  EXPECT_EQ(db->g_mailbox_sys_admin[0], 1);
  EXPECT_EQ(db->g_station_type[1], STATION_TYPE_22_BTN_NON_DISPLAY);
  EXPECT_EQ(db->g_station_access_level[1], 3);
  EXPECT_EQ(db->g_station_cos[1], 1);
  for (int v = 0; v < 8; ++v) {
    const int p = 200 + v;
    // Names count from 1 while v counts from 0, so port index 200 is "Voice Mail 1".
    EXPECT_EQ(db->g_station_name[p], "Voice Mail " + std::to_string(v + 1));
    EXPECT_EQ(db->g_station_hunt_type[p], 5);
    EXPECT_EQ(db->g_station_hunt_destination[p], "312");
    EXPECT_EQ(db->g_station_soft_key[p][0], 0);        // no soft keys
    EXPECT_EQ(db->g_station_dss_key[p].label[0], "");  // no DSS keys
    EXPECT_EQ(db->g_mailbox_type[p], 0);               // no mailbox options
  }
  // The last index before the voice-mail ports shows that the hunt destination "312" belongs to
  // those ports alone.
  EXPECT_EQ(db->g_station_hunt_destination[199], "UND");
  // Index 24 is the last cell that gets the value and 25 the first that does not.
  EXPECT_EQ(db->g_station_options_hidden_value[24], 10);
  EXPECT_EQ(db->g_station_options_hidden_value[25], 0);
  EXPECT_EQ(db->g_station_soft_key[127], (Array<Int, 32>{1, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 0}));
  EXPECT_EQ(db->g_station_ring_set[5][100], 6);
  EXPECT_EQ(db->g_station_ring_set[14][207], 3);
  // The filled block ends at its far corner [11][15]; one step further along either index must
  // give 0.
  EXPECT_EQ(db->g_station_trunk_ring_assign[11][15], 1);
  EXPECT_EQ(db->g_station_trunk_ring_assign[12][0], 0);
  EXPECT_EQ(db->g_station_trunk_ring_assign[0][16], 0);
}

TEST(FactoryDefaults, KeysAndConsoleLabelsKeepTheirBlanks) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  const auto& con = db->g_dss_console[3];
  // Data follows the label, not the key: key 96 has data 95, since hotlines count from 0. Page
  // zones run 1, 2, 3 on keys 97 to 99 and then 0 on key 100. Park orbits start again at 0 on key
  // 101. The night key has data 0xFFFF and a label whose trailing blank counts in the comparison.
  const struct {
    int key;  // 1-based
    int function, data;
    const char* label;
  } cases[] = {{1, KEY_HOTLINE, 0, "Hotline 0"},   {96, KEY_HOTLINE, 95, "Hotline 95"},
               {97, KEY_PAGE_ZONE, 1, "Page 1"},   {99, KEY_PAGE_ZONE, 3, "Page 3"},
               {100, KEY_PAGE_ZONE, 0, "Page 0"},  {101, KEY_PARK_ORBIT, 0, "Park 0"},
               {109, KEY_PARK_ORBIT, 8, "Park 8"}, {110, KEY_NIGHT, 0xFFFF, "Night "}};
  for (const auto& c : cases) {
    EXPECT_EQ(con.function[c.key - 1], c.function) << c.key;
    EXPECT_EQ(con.data[c.key - 1], c.data) << c.key;
    EXPECT_EQ(con.label[c.key - 1], c.label) << c.key;
  }
  // Index 23 is key 24, the last one written. Its label "Undefined" has no trailing blanks, unlike
  // many function key labels.
  EXPECT_EQ(db->g_station_dss_key[127].function[23], 0xFFFF);
  EXPECT_EQ(db->g_station_dss_key[127].label[23], "Undefined");
  EXPECT_EQ(db->g_station_dss_key[127].label[24], "");  // keys 25 to 32 not written
}

TEST(FactoryDefaults, VoiceMailTables) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  // Numbers and texts lie in separate arrays, both indexed by field first and answer table second.
  // The kVmAnswer arrays turn an entry index into the field row of that entry.
  const auto& as = db->g_vm_answer_schedule;
  // Answer table 1, entry 1: Type 2, Monday to Friday, 8:30 to 17:00, to routing mailbox 0.
  EXPECT_EQ(as.value[kVmAnswerTypeField[0]][0], 2);
  EXPECT_EQ(as.value[kVmAnswerStartDayField[0]][0], 1);
  EXPECT_EQ(as.value[kVmAnswerEndDayField[0]][0], 5);
  EXPECT_EQ(as.value[kVmAnswerStartHourField[0]][0], 8);
  EXPECT_EQ(as.value[kVmAnswerStartMinuteField[0]][0], 30);
  EXPECT_EQ(as.value[kVmAnswerEndHourField[0]][0], 17);
  EXPECT_EQ(as.text[kVmAnswerMailboxField[0]][0], "344");
  EXPECT_EQ(as.text[VM_ANSWER_DEFAULT_MAILBOX][0], "344");
  EXPECT_EQ(as.text[VM_ANSWER_OVERRIDE_MAILBOX][0], "UND");
  // Only the first entry of table 1 is in use; the second already has type 0.
  EXPECT_EQ(as.value[kVmAnswerTypeField[1]][0], 0);
  EXPECT_EQ(as.value[kVmAnswerFirstDateField[0]][0], 0);
  // Other tables and every schedule half: "UND" mailboxes, dates 1.
  for (int col = 1; col < 16; ++col) {
    // Entry index 9 is checked here, so the fill has to reach the later entries of each table and
    // not just the first.
    EXPECT_EQ(as.text[kVmAnswerMailboxField[9]][col], "UND") << col;
    EXPECT_EQ(as.value[kVmAnswerSecondDateField[9]][col], 1) << col;
    EXPECT_EQ(as.value[kVmAnswerTypeField[0]][col], 0) << col;
  }

  const auto& mm = db->g_vm_master_mailbox;
  // Column 0 carries the same number as the first ACD group master. The ring group masters follow
  // from column 8 on.
  EXPECT_EQ(mm.text[13][0], "700");
  EXPECT_EQ(mm.text[13][8], "600");  // mailbox 9 = ring group 1's master number
  EXPECT_EQ(mm.value[10][15], 3);
  EXPECT_EQ(mm.value[15][3], 20);
  EXPECT_EQ(mm.text[16][3], "344");
  EXPECT_EQ(mm.text[27][3], "UND");
  const auto& rm = db->g_vm_routing_mailbox;
  // The value changes from 1 to 2 between columns 7 and 8, so both sides of the step are tested.
  EXPECT_EQ(rm.value[3][7], 1);
  EXPECT_EQ(rm.value[3][8], 2);
  // The text is the column's own index.
  EXPECT_EQ(rm.text[4][15], "15");
  EXPECT_EQ(db->g_vm_dial_action.action[0][1], 0);
  EXPECT_EQ(db->g_vm_options.pager_callback_number, "X*M#");
  EXPECT_EQ(db->g_vm_port_options.name, "Voice Mail #");
}

// Table 1 in the data file's line order: code lines 0, 1, 9, 12 UTRF, 10 REC1, 11 LOGON; number
// lines 1, 2 "XXX", 8, 11 "300", 9, 10 "IXXX".
TEST(FactoryDefaults, DialActionTableOneInLineOrder) {
  using namespace qx::datafile;
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  const auto& da = db->g_vm_dial_action;
  // Goes from a line of the data file to a slot and key, from those to a table row, and reads
  // column 0, which is table 1. Codes and numbers have different line orders, so the same line may
  // mean different keys in the two lambdas.
  auto action = [&](int line) {
    const DialActionPlace p = kDialActionCodeOrder[static_cast<std::size_t>(line)];
    return da.action[static_cast<std::size_t>(dialActionRow(p.slot, p.key))][0];
  };
  auto number = [&](int line) {
    const DialActionPlace p = kDialActionNumberOrder[static_cast<std::size_t>(line)];
    return da.number[static_cast<std::size_t>(dialActionRow(p.slot, p.key))][0];
  };
  // Walks every line, so a code or number on an unexpected line fails as well as one that is
  // absent.
  for (int line = 0; line < kDialActionLinesPerColumn; ++line) {
    const int expected = line == 0 || line == 1 || line == 9 || line == 12 ? 2
                         : line == 10                                      ? 3
                         : line == 11                                      ? 5
                                                                           : 0;
    EXPECT_EQ(action(line), expected) << line;
    const std::string text = line == 1 || line == 2    ? "XXX"
                             : line == 8 || line == 11 ? "300"
                             : line == 9 || line == 10 ? "IXXX"
                                                       : "";
    EXPECT_EQ(number(line), text) << line;
  }
  // Reaches cells by key without the line orders, so an error in those orders cannot hide a
  // misplaced value. Key indexes are 0-based: 2 is key 3.
  const auto row = [](int key) { return static_cast<std::size_t>(dialActionRow(0, key)); };
  EXPECT_EQ(da.action[row(2)][0], DIAL_ACTION_UTRF);  // key 3
  EXPECT_EQ(da.number[row(DA_KEY_TIMEOUT)][0], "300");
  EXPECT_EQ(da.action[row(DA_KEY_STAR)][0], DIAL_ACTION_REC1);
  EXPECT_EQ(da.action[row(DA_KEY_POUND)][0], DIAL_ACTION_LOGON);
  EXPECT_EQ(da.action[row(0)][0], DIAL_ACTION_UND);  // key 1
}

TEST(FactoryDefaults, SlotsRingTonesAndTimers) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  // Factory defaults assign no station port to the sampled slot position; ports are numbered when
  // a new database is built.
  EXPECT_EQ(db->g_slot_station_port[31][7], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_trunk_port[29][0], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_t1e1_clock[4], 2);
  EXPECT_EQ(db->g_slot_reported_status[0], 0);  // the reported cards are not written
  EXPECT_EQ(db->g_ring_tone_frequency[0][9], 3);
  EXPECT_EQ(db->g_ring_tone_frequency[1][0], 36);
  EXPECT_EQ(db->g_ring_set_cadence[0], (Array<Int, 6>{2, 2, 6, 5, 4, 9}));
  EXPECT_EQ(db->g_ring_set_tone[1], (Array<Int, 6>{7, 8, 7, 7, 8, 9}));
  EXPECT_EQ(db->g_trunk_timers.flash_disconnect, 2496);
  EXPECT_EQ(db->g_trunk_timers.pf_recovery_detect, 3008);
  EXPECT_EQ(db->g_analog_station_timers.ringing_frequency, 1);
  EXPECT_EQ(db->g_mfc_timers.ga_pulse_time, 100);
  EXPECT_EQ(db->g_t1e1_timer_spare, 1000);
  EXPECT_EQ(db->g_did_input[0], "***");
  EXPECT_EQ(db->g_did_output_day[0], "3**");
  // Row 0 is filled up to its index 63, while the next row is still 0.
  EXPECT_EQ(db->g_trunk_caller_id_group[0][63], 1);
  EXPECT_EQ(db->g_trunk_caller_id_group[1][0], 0);
}

TEST(FactoryDefaults, PasswordsComeFromTheSettingsHook) {
  EXPECT_EQ(factoryPasswords(), FactoryPasswords{});
  // The members are given in the order level 1, level 2, level 3. Each value is distinct, so two
  // swapped levels would show.
  FactoryPasswords custom{"1111", "2222", "33333333"};
  auto db = std::make_unique<SystemDatabase>();
  writeFactoryDefaults(*db, MODEL_QX1000, custom);
  EXPECT_EQ(db->g_level1_password, "1111");
  EXPECT_EQ(db->g_level2_password, "2222");
  EXPECT_EQ(db->g_level3_password, "33333333");
  auto shipped = qx::test::factoryDatabase(MODEL_QX1000);
  EXPECT_EQ(shipped->g_level3_password, "518846");
  EXPECT_EQ(shipped->g_level2_password, "8647");
  EXPECT_EQ(shipped->g_level1_password, "9358");
}
