/*
 * Checks the two ways a whole database is rebuilt: File New, through buildNewDatabase and
 * applyFileNewDatabase, and reset, through resetTablesToDefaults and ResetDatabaseToDefaults. The
 * functions that take a database are tested on fresh ones, cell by cell. The ones that work on the
 * globals run under the Session fixture, which restores flags, session state and tables first.
 * There the tests dirty g_database, rebuild it and compare it whole, so anything left over from
 * the earlier session shows. Change flags must come through both operations unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"

using namespace qx::core;

namespace {

// Builds a database without touching the globals, so its content depends on model and region
// alone. The caller owns the result. It serves as the reference for the databases built in a used
// session.
std::unique_ptr<SystemDatabase> newDatabase(int model, int region) {
  auto db = std::make_unique<SystemDatabase>();
  buildNewDatabase(*db, model, region, FactoryPasswords{});
  return db;
}

// Scribbles over tables that defaults and File New write and tables they leave alone.
void dirty(SystemDatabase& db) {
  // Index 150 lies past the last station of either model and before the voice-mail ports, so a
  // rebuild that writes only the numbers in use would leave this value behind.
  db.g_station_ext_number[150] = "777";
  // Trunk 41 exists on the QX2000 but not on the QX1000, which has six trunks.
  db.g_trunk_ext_number[40] = "140";
  db.g_station_ext_number_check[3] = "999";
  db.g_dial_code_units = 12;
  db.g_dial_code_count[3] = 4;
  db.g_slot_reported_card_code[2] = CARD_T1;
  // Label 30 belongs to key 31. Rebuilding writes keys 1 to 24, so only a clearing of the whole
  // table removes this text.
  db.g_station_function_key[5].label[30] = "left over";
  db.g_personal_speed_dial_name[3][63] = "left over";
  db.g_xfer_ext_number[300] = "left over";
  db.g_trunk_group_order[5][5] = 9;
}

// Also resets the session state, which the tests here change by hand. Flags and state are cleared
// before the defaults are written, so each test starts from the same globals whichever ran before
// it.
class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSessionFlags(g_session_flags);
    resetSessionState(g_session_state);
    g_change_flags.clearAll();
    initApplicationDefaults();
  }
};

}  // namespace

TEST(FileNew, Qx2000Database) {
  auto db = newDatabase(MODEL_QX2000, REGION_US);
  EXPECT_EQ(db->g_station_ext_number[127], "427");  // station 128
  EXPECT_EQ(db->g_trunk_ext_number[63], "164");     // trunk 64
  for (const auto& row : db->g_trunk_group_order)
    for (int cell : row) EXPECT_EQ(cell, 0);
  EXPECT_EQ(db->g_station_type[0], STATION_TYPE_22_BTN_DISPLAY);
  // Station types reach the last voice-mail port too, at index 207.
  EXPECT_EQ(db->g_station_type[207], STATION_TYPE_22_BTN_NON_DISPLAY);
  EXPECT_EQ(db->g_slot_station_card_type[0], STATION_CARD_16_DSTU);
  // The first index is the position on the card, the second the slot, and the value a port number
  // counted from 1. The 16-station card in slot 1 ends at port 16, and the next position has no
  // port.
  EXPECT_EQ(db->g_slot_station_port[15][0], 16);
  EXPECT_EQ(db->g_slot_station_port[16][0], SLOT_PORT_UND);
  // The table of used ports is 0-based, so index 15 is port 16, the last one on that card.
  EXPECT_EQ(db->g_station_port_used[15], 1);
  EXPECT_EQ(db->g_station_port_used[16], 0);
  EXPECT_EQ(db->g_mailbox_type[15], 1);
  EXPECT_EQ(db->g_mailbox_type[16], 0);
  EXPECT_EQ(db->g_dss_console[0].label[95], "Hotline 95");
  // File New labels this key "Night Sys", while the factory defaults give it "Night ".
  EXPECT_EQ(db->g_dss_console[0].label[109], "Night Sys");
}

TEST(FileNew, Qx1000Database) {
  auto db = newDatabase(MODEL_QX1000, REGION_US);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(db->g_station_ext_number[i], std::to_string(300 + i));
  // Stops before index 200, because the voice-mail ports have numbers of their own.
  for (int i = 34; i < 200; ++i) EXPECT_EQ(db->g_station_ext_number[i], "") << i;
  for (int t = 0; t < 6; ++t) EXPECT_EQ(db->g_trunk_ext_number[t], std::to_string(101 + t));
  EXPECT_EQ(db->g_trunk_ext_number[6], "");
  // Ranges are inclusive and 0-based: 16 display sets, 8 analog sets, 2 door boxes, and 8 numbered
  // stations without a type. Together they cover the 34 stations that have extensions.
  const struct {
    int first, last, type;
  } types[] = {{0, 15, STATION_TYPE_22_BTN_DISPLAY},
               {16, 23, STATION_TYPE_ANALOG_SLT},
               {24, 25, STATION_TYPE_DOOR_BOX},
               {26, 33, STATION_TYPE_NONE}};
  for (const auto& t : types)
    for (int s = t.first; s <= t.last; ++s) EXPECT_EQ(db->g_station_type[s], t.type) << s;
  EXPECT_EQ(db->g_slot_station_port[15][0], 16);
  // Port numbers run on from slot to slot: slot 1 ends at 16, eight more in slot 2 end at 24, and
  // two in slot 4 end at 26. These ends match the type ranges above.
  EXPECT_EQ(db->g_slot_station_port[7][1], 24);
  EXPECT_EQ(db->g_slot_station_port[1][3], 26);
  EXPECT_EQ(db->g_slot_trunk_port[5][2], 6);
  // Only group 90 carries an order, trunks 6 to 1.
  EXPECT_EQ(db->g_trunk_group_order[0][0], 6);
  EXPECT_EQ(db->g_trunk_group_order[55][0], 1);
  // Groups 91 to 98 stay empty here, although the factory defaults fill them on this model. The
  // first position and the last used row are sampled.
  EXPECT_EQ(db->g_trunk_group_order[0][1], 0);
  EXPECT_EQ(db->g_trunk_group_order[62][8], 0);
  // Eight mailboxes are set up on this model, against sixteen on the QX2000.
  EXPECT_EQ(db->g_mailbox_type[7], 1);
  EXPECT_EQ(db->g_mailbox_type[8], 0);
  // Hotline keys stop at key 34, one for each station of the model; the keys after it are
  // undefined instead of calling stations that do not exist.
  EXPECT_EQ(db->g_dss_console[2].function[33], KEY_HOTLINE);
  EXPECT_EQ(db->g_dss_console[2].function[34], KEY_UNDEFINED);
  EXPECT_EQ(db->g_dss_console[2].label[95], "Undefined");
}

TEST(FileNew, FunctionKeysAndTheirLabels) {
  const struct {
    int model, station, key;  // 0-based station index, 1-based key
    int function, data;
    const char* label;
  } cases[] = {
      {MODEL_QX1000, 0, 1, KEY_LINE, 216, "Line 216"},
      {MODEL_QX1000, 0, 6, KEY_LINE, 221, "Line 221"},
      {MODEL_QX1000, 0, 7, KEY_UNDEFINED, 0xFFFF, "Undefined"},
      {MODEL_QX1000, 0, 11, KEY_NIGHT, 0xFFFF, "Night "},
      {MODEL_QX1000, 1, 7, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
      {MODEL_QX1000, 1, 11, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
      {MODEL_QX1000, 127, 24, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
      {MODEL_QX2000, 0, 11, KEY_NIGHT, 0xFFFF, "Night "},
      {MODEL_QX2000, 0, 12, KEY_LINE, 227, "Line 227"},
      {MODEL_QX2000, 0, 13, KEY_UNDEFINED, 0xFFFF, "Undefined"},
      {MODEL_QX2000, 5, 11, KEY_LINE, 226, "Line 226"},
      {MODEL_QX2000, 5, 13, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
  };
  for (const auto& c : cases) {
    auto db = newDatabase(c.model, REGION_US);
    const StationKeyRecord& keys = db->g_station_function_key[c.station];
    EXPECT_EQ(keys.function[c.key - 1], c.function) << c.model << " " << c.station << " " << c.key;
    EXPECT_EQ(keys.data[c.key - 1], c.data) << c.model << " " << c.station << " " << c.key;
    EXPECT_EQ(keys.label[c.key - 1], c.label) << c.model << " " << c.station << " " << c.key;
    EXPECT_EQ(keys.label[24], "");  // keys 25 to 32 untouched
  }
}

TEST(FileNew, RegionValues) {
  // Each row is one region with all the values that follow from it.
  const struct {
    int region, toll_region, companding, language, date_format;
  } cases[] = {{REGION_US, TOLL_REGION_UNITED_STATES, 0, 0, 2},
               {REGION_LATIN_AMERICA, TOLL_REGION_LATIN_AMERICA, 1, 1, 4}};
  for (const auto& c : cases) {
    auto db = newDatabase(MODEL_QX2000, c.region);
    // The selected region and the region in force are separate values, and File New must set both.
    EXPECT_EQ(db->g_toll_region_selected, c.toll_region);
    EXPECT_EQ(db->g_toll_region, c.toll_region);
    EXPECT_EQ(db->g_system_options_1.companding, c.companding);
    EXPECT_EQ(db->g_system_options_1.smdr_language, c.language);
    EXPECT_EQ(db->g_system_identification.time_date_format, c.date_format);
    EXPECT_EQ(db->g_station_language[0], c.language);
    // The last index shows that the language reaches the voice-mail ports as well.
    EXPECT_EQ(db->g_station_language[207], c.language);
  }
}

TEST_F(Session, FileNewNeverDependsOnWhatCameBefore) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    auto fresh = newDatabase(model, REGION_LATIN_AMERICA);
    // A QX2000 session, dirtied and closed, then File New.
    g_system_model = MODEL_QX2000;
    // The earlier session uses the larger model and the other region. Going on to a QX1000 is the
    // harder case: extensions such as "427" at index 127 are not overwritten by its shorter list
    // and have to be cleared.
    applyFileNewDatabase(MODEL_QX2000, REGION_US);
    dirty(g_database);
    ResetDatabaseToDefaults();
    applyFileNewDatabase(model, REGION_LATIN_AMERICA);
    // The reference was built with default passwords, so equality also requires that File New used
    // the defaults.
    EXPECT_TRUE(g_database == *fresh) << model;
  }
}

TEST_F(Session, FileNewLeavesTheRememberedPasswordAndTheFlags) {
  g_remembered_password = "typed";
  // One mark is set before the snapshot, so that clearing the flags would be noticed as well as
  // setting them.
  g_page_modified[3] = 1;
  const std::vector<int> flags = g_change_flags.values();
  applyFileNewDatabase(MODEL_QX2000, REGION_US);
  EXPECT_EQ(g_remembered_password, "typed");
  EXPECT_EQ(g_change_flags.values(), flags);
}

// Lists the cells in which a reset differs from the start-up defaults, for both models. The
// differences are expected values: making the two writers share one table would break these lines.
TEST(Reset, DiffersFromStartUpWhereItSaysSo) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    auto db = std::make_unique<SystemDatabase>();
    resetTablesToDefaults(*db, model, FactoryPasswords{});
    // Start-up turns this option on for every class; a reset turns it off for all fifteen.
    for (int cos = 0; cos < 15; ++cos)
      EXPECT_EQ(db->g_cos_option[COS_CALLER_ID_DISPLAY_SEPARATOR][cos], 0);
    EXPECT_EQ(db->g_cos_option[COS_BARGE_IN][0], 1);
    // Start-up writes "UND" here, a reset leaves the text empty.
    for (const auto& overflow : db->g_acd_overflow) EXPECT_EQ(overflow, "");
    // The trailing blank belongs to message 3 and is absent from message 4.
    EXPECT_EQ(db->g_display_message[displayMessageIndex(3)], "MEETING IN ROOM ");
    EXPECT_EQ(db->g_display_message[displayMessageIndex(4)], "OUT TO LUNCH");
    // Spelled "HotLine" after a reset but "Hotline" after start-up and File New. The comparison
    // respects case.
    EXPECT_EQ(db->g_dss_console[1].label[0], "HotLine 0");
    EXPECT_EQ(db->g_dss_console[1].label[95], "HotLine 95");
    EXPECT_EQ(db->g_dss_console[1].label[96], "Page 1");
    // The first name is empty after a reset, where start-up writes "Unavailable".
    EXPECT_EQ(db->g_personal_speed_dial_name[0][0], "");
    EXPECT_EQ(db->g_personal_speed_dial_type[0][0], SPEED_DIAL_ICM);
    // Trunk group orders as at start-up: groups 91 to 98 filled on the QX1000.
    auto startUp = std::make_unique<SystemDatabase>();
    // Start-up values are built here and compared whole, so the orders need not be listed again.
    writeFactoryDefaults(*startUp, model, FactoryPasswords{});
    EXPECT_EQ(db->g_trunk_group_order, startUp->g_trunk_group_order);
  }
}

TEST(Reset, FactoryFunctionKeys) {
  auto db = std::make_unique<SystemDatabase>();
  resetTablesToDefaults(*db, MODEL_QX1000, FactoryPasswords{});
  // A reset gives station 1 more lines than File New does: keys 1 to 23 except the night key on
  // 11, with the ICM directory on key 24. Key 23 therefore holds 215 + 23 = 238. Other stations
  // have lines up to key 12 only, and this holds even on the QX1000, where File New stops at key
  // 6.
  const struct {
    int station, key;
    int function, data;
    const char* label;
  } cases[] = {
      {0, 1, KEY_LINE, 216, "Line 216"},
      {0, 10, KEY_LINE, 225, "Line 225"},
      {0, 11, KEY_NIGHT, 0xFFFF, "Night "},
      {0, 12, KEY_LINE, 227, "Line 227"},
      {0, 23, KEY_LINE, 238, "Line 238"},
      {0, 24, KEY_ICM_DIRECTORY, 0xFFFF, "ICM Dir "},
      {1, 12, KEY_LINE, 227, "Line 227"},
      {1, 13, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
      {127, 24, KEY_UNDEFINED, 0xFFFF, "Undefined  "},
  };
  for (const auto& c : cases) {
    const StationKeyRecord& keys = db->g_station_function_key[c.station];
    EXPECT_EQ(keys.function[c.key - 1], c.function) << c.station << " " << c.key;
    EXPECT_EQ(keys.data[c.key - 1], c.data) << c.station << " " << c.key;
    EXPECT_EQ(keys.label[c.key - 1], c.label) << c.station << " " << c.key;
  }
  EXPECT_EQ(db->g_station_function_key[200].label[0], "");  // voice-mail ports not written
  EXPECT_EQ(db->g_station_function_key[0].label[24], "");
}

TEST(Reset, ModelTablesOfAClosedSession) {
  auto qx1000 = std::make_unique<SystemDatabase>();
  // Index 100 is beyond the 34 stations of a QX1000, so writing the model's own numbers would not
  // overwrite it; the reset has to blank it.
  qx1000->g_station_ext_number[100] = "400";  // left from an earlier QX2000 session
  resetTablesToDefaults(*qx1000, MODEL_QX1000, FactoryPasswords{});
  EXPECT_EQ(qx1000->g_station_type[0], STATION_TYPE_22_BTN_DISPLAY);
  EXPECT_EQ(qx1000->g_station_type[16], STATION_TYPE_ANALOG_SLT);
  EXPECT_EQ(qx1000->g_station_type[25], STATION_TYPE_DOOR_BOX);
  EXPECT_EQ(qx1000->g_station_type[26], STATION_TYPE_NONE);
  EXPECT_EQ(qx1000->g_station_type[207], STATION_TYPE_NONE);
  EXPECT_EQ(qx1000->g_mailbox_type[7], 1);
  EXPECT_EQ(qx1000->g_mailbox_type[8], 0);
  EXPECT_EQ(qx1000->g_station_ext_number[100], "");
  // Clearing must reach both tables, as a stale number in just one of them would make them
  // disagree.
  EXPECT_EQ(qx1000->g_station_ext_number_check, qx1000->g_station_ext_number);
  EXPECT_EQ(qx1000->g_station_ext_number[33], "333");

  auto qx2000 = std::make_unique<SystemDatabase>();
  resetTablesToDefaults(*qx2000, MODEL_QX2000, FactoryPasswords{});
  EXPECT_EQ(qx2000->g_station_ext_number[127], "427");
  EXPECT_EQ(qx2000->g_station_type[0], STATION_TYPE_22_BTN_DISPLAY);
  // Only station 1 is a display set here, while the QX1000 has sixteen of them.
  EXPECT_EQ(qx2000->g_station_type[1], STATION_TYPE_22_BTN_NON_DISPLAY);
  EXPECT_EQ(qx2000->g_mailbox_type[15], 1);
}

TEST_F(Session, ResetTwiceEqualsResetOnce) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    // ResetDatabaseToDefaults takes no argument, so the model has to be set in the global
    // beforehand.
    g_system_model = model;
    dirty(g_database);
    ResetDatabaseToDefaults();
    // Copies the whole database, so the second reset cannot change the side it is compared with.
    auto once = std::make_unique<SystemDatabase>(g_database);
    ResetDatabaseToDefaults();
    EXPECT_TRUE(g_database == *once) << model;
  }
}

TEST_F(Session, ResetClearsSessionBookkeepingButNoChangeFlag) {
  g_system_model = MODEL_QX2000;
  g_page_modified[0] = 1;
  g_program_received[RECEIVED_0101] = 1;
  g_station_changed[STATION_ROW_1801][4] = 1;
  // Taken after the three marks above, so it holds both set and clear flags.
  const std::vector<int> flags = g_change_flags.values();
  g_receive_busy = 1;
  g_stage_done[RECEIVE_STAGE_TOLL] = 1;
  g_stage_chained[RECEIVE_STAGE_TRUNKS] = 1;
  // This stage rests at 1 while the others rest at 0, so it is set to the opposite here. A reset
  // that simply zeroed the array would fail below.
  g_stage_chained[RECEIVE_STAGE_0101] = 0;
  g_station_fetched[10] = 1;
  g_all_ports_received = 1;
  g_station_port_used[3] = 1;
  g_trunk_port_used[95] = 1;
  // Reset puts both regions to 0 and does not choose one, unlike File New.
  g_toll_region = TOLL_REGION_LATIN_AMERICA;
  g_toll_region_selected = TOLL_REGION_LATIN_AMERICA;
  g_slot_status_unavailable = 1;
  g_status_no_data_file = "/tmp/x.qxx";

  ResetDatabaseToDefaults();

  EXPECT_EQ(g_change_flags.values(), flags);
  // The model survives the reset, and the tables are refilled for it: extension "427" below exists
  // only on a QX2000.
  EXPECT_EQ(g_system_model.load(), MODEL_QX2000);
  EXPECT_EQ(g_receive_busy.load(), 0);
  EXPECT_EQ(g_stage_done[RECEIVE_STAGE_TOLL].load(), 0);
  EXPECT_EQ(g_stage_chained[RECEIVE_STAGE_TRUNKS].load(), 0);
  EXPECT_EQ(g_stage_chained[RECEIVE_STAGE_0101].load(), 1);
  EXPECT_EQ(g_station_fetched[10].load(), 0);
  EXPECT_EQ(g_all_ports_received.load(), 0);
  EXPECT_EQ(g_station_port_used[3], 0);
  EXPECT_EQ(g_trunk_port_used[95], 0);
  EXPECT_EQ(g_toll_region, 0);
  EXPECT_EQ(g_toll_region_selected, 0);
  EXPECT_EQ(g_slot_status_unavailable, 0);
  EXPECT_EQ(g_status_no_data_file, "");
  EXPECT_EQ(g_station_ext_number[127], "427");
}
