// Factory values of the system-wide, trunk, toll, speed-dial, account-code, caller-ID and DID
// programs, in program order.
#include "core/database/factory_defaults_detail.h"

namespace qx::core::detail {
namespace {

// Assigns fixed factory values to a SystemDatabase, one group of settings per writer, with
// writeSystemProgramDefaults as the entry point that runs them all. The model matters only for the
// extension numbers and the trunk group order; the writers for those two are visible outside so
// that File New and the reset can run them again. Nothing here locks, so a caller working on the
// shared database must hold its mutex. Where a field has a check copy, the copy is taken after the
// numbers are written, so that both agree.
void writeClassOfService(SystemDatabase& db) {
  // {option, COS 1, COS 2-15}; rows not listed (row 44 among them) are 0 for every class.
  struct Row {
    // Row index into g_cos_option, not a value to store.
    int option;
    int cos1;
    int others;
  };
  // Row order does not matter, as each entry addresses its own option. COS_BARGE_IN with 1, 0
  // gives the first class 1 and the remaining classes 0. A new option that should start at 0 for
  // every class needs no entry.
  static constexpr Row kRows[] = {
      {COS_OFF_PREMISE_CALL_FWD, 0, 0},
      {COS_BARGE_IN, 1, 0},
      {COS_TRUNK_CAMP_ON_BUSY_STATION, 1, 0},
      {COS_FORCED_TRUNK_DISCONNECT, 1, 0},
      {COS_INTERNAL_CALL_FWD, 1, 1},
      {COS_SYSTEM_SPEED_DIAL_ACCESS, 1, 1},
      {COS_CAMP_ON_BUSY_STATION, 1, 1},
      {COS_INITIATE_ALL_CALL_PAGE, 1, 1},
      {COS_PAGE_ZONE_1, 1, 1},
      {COS_PAGE_ZONE_2, 1, 1},
      {COS_PAGE_ZONE_3, 1, 1},
      {COS_PAGE_ZONE_4, 1, 1},
      {COS_PAGE_ZONE_5, 1, 1},
      {COS_PAGE_ZONE_6, 1, 1},
      {COS_PAGE_ZONE_7, 1, 1},
      {COS_SLT_FLASH, 1, 1},
      {COS_ACTIVATE_NIGHT_MODE, 1, 0},
      {COS_DIRECT_TRUNK_ACCESS, 1, 0},
      {COS_REMOTE_CALL_FORWARDING, 1, 0},
      {COS_SOFT_KEYS, 1, 1},
      {COS_CALLER_ID_DISPLAY, 1, 1},
      {COS_SECOND_CALL_CALLER_ID, 1, 1},
      {COS_CALLER_ID_DISPLAY_SEPARATOR, 1, 1},
      {COS_ENHANCED_LND, 1, 1},
      {COS_ALLOW_DID_CALLS, 1, 1},
      {COS_DID_CAMP_ON, 1, 1},
      {COS_CALLER_ID_ALERT_LAMP, 1, 1},
      {COS_ALLOW_NAME_PROGRAMMING, 1, 0},
      {COS_ALLOW_LANGUAGE_SETTING, 1, 0},
  };
  // Has to precede the table loop: it supplies the value of the options that are not listed and
  // would erase the listed ones if it ran afterwards.
  fillAll(db.g_cos_option, 0);
  for (const Row& r : kRows) {
    auto& row = db.g_cos_option[static_cast<std::size_t>(r.option)];
    row[0] = r.cos1;
    // Column 0 is COS 1, so the remaining classes start at column 1.
    for (std::size_t c = 1; c < COS_COUNT; ++c) row[c] = r.others;
  }
}

// Writes values for the United States region. File New later replaces companding, SMDR language
// and the date format when another region is chosen, so a change to those three here shows at
// start-up and after a reset but not in a new database.
void writeSystemOptions(SystemDatabase& db) {
  auto& o = db.g_system_options;
  o.call_waiting_tone = 1;
  o.handsfree_reply_icm = 1;
  o.voice_announce_icm = 1;
  o.auto_handsfree = 1;
  o.music_on_hold = 1;
  o.music_on_hold_on_transfer = 0;
  o.background_music = 0;
  o.voice_mail_installed = 0;
  o.voice_mail_master = "UND";
  o.account_code_in_speed_dial = 0;
  o.voice_mail_type = VOICE_MAIL_NONE;
  o.pound_key_account_code = 0;
  o.account_code_toll_level = 0;
  o.view_account_codes = 0;
  o.relay1_type = 0;
  o.relay1_page_zone = 0;
  o.relay2_type = 0;
  o.relay2_page_zone = 0;
  fillAll(db.g_system_options_reserved, 0);
  o.name_format = 0;

  auto& r = db.g_ring_over_page;
  r.volume = 1;
  r.bgm_over_page = 0;
  r.doorchime_over_page = 0;
  r.ring_source_type = 0;
  r.ring_source_number.clear();

  fillAll(db.g_trunk_una_mode, UNA_DISABLED);

  auto& s = db.g_system_options_1;
  s.cpu_port_baud = 4;
  s.operator_count = 1;
  // operator_count is 1, and accordingly only the first entry holds an extension; the other three
  // are "UND". Keep the count and the list in step.
  s.operator_ext = {"0", "UND", "UND", "UND"};
  s.smdr_print_header = 0;
  s.smdr_port = 0;
  s.speed_dial_digits = 1;
  s.modem_installed = 0;
  s.modem_init_string = "ATQ1&C1&D0&S1S0=1E0&W0&W1";
  s.cpu_port_fixed = 1;
  s.companding = 0;
  s.smdr_language = 0;

  auto& id = db.g_system_identification;
  id.name.clear();
  id.phone.clear();
  id.auto_dst = 1;
  // Matches what writeRegionValues writes for the United States; Latin America gets 4 there.
  id.time_date_format = 2;
}

// Each record is assigned as a whole from a designated initializer. A member left out of the list
// does not keep its old value but falls back to its default initializer or to zero, so a new timer
// needs an entry here to get a useful start value. The entries must follow the declaration order
// of the struct, or the code does not compile.
void writeTimers(SystemDatabase& db) {
  db.g_system_timers = {.park_recall = 60,
                        .modem_reserve = 30,
                        .transfer_recall = 20,
                        .intercom_interdigit = 6,
                        .meet_me_conference = 30,
                        .dialing_pause = 1,
                        .page_duration = 30,
                        .door_unlock = 30,
                        .dil_no_answer = 15,
                        .trunk_revert = 15,
                        .trunk_delay_ring = 10,
                        .trunk_overflow = 20,
                        .centrex_feature_key_delay = 50,
                        .acd_ucd_overflow = 60,
                        .password_attempts = 3,
                        .program_lockout_time = 30,
                        .forced_program_exit = 120,
                        .repeat_dial_retry_time = 30,
                        .repeat_dial_busy_time = 6};
  // The dial pulse values 40, 60 and 800 appear again as the transmit values in g_t1e1_timers.
  // They are separate fields, so a change to one table does not carry over to the other. The
  // double ring limits keep min below max, 288 against 576.
  db.g_trunk_timers = {.camp_on = 60,
                       .line_response = 100,
                       .dial_tone_detect = 10,
                       .pbx_centrex_flash = 800,
                       .flash_disconnect = 2496,
                       .forced_idle = 10,
                       .pbx_pause = 0,
                       .min_ring_detection = 104,
                       .dial_pulse_make = 40,
                       .dial_pulse_break = 60,
                       .dial_pulse_interdigit = 800,
                       .manual_dtmf_on = 150,
                       .manual_dtmf_off = 100,
                       .speed_dial_dtmf_on = 100,
                       .speed_dial_dtmf_off = 100,
                       .loop_current_detection = 800,
                       .codec_method = 0,
                       .country = 0,
                       .far_end_disconnect = 300,
                       .min_single_ring_detect = 1216,
                       .min_double_ring_off = 288,
                       .max_double_ring_off = 576,
                       .ring_signal_end_detect = 6016,
                       .caller_id_detection = 2944,
                       .ground_start = 800,
                       .pause = 3008,
                       .dial_pulse_mute = 8,
                       .pf_recovery_detect = 3008};
  // camp_on and the trunk record's member of the same name both start at 60 but are independent
  // settings.
  db.g_station_timers = {.hold_recall = 60,
                         .exclusive_hold = 90,
                         .camp_on = 60,
                         .call_forward_no_answer = 10,
                         .call_wait_tone_interval = 10,
                         .call_coverage_delay = 10,
                         .hook_flash_transfer = 2,
                         .hook_flash_disconnect = 12,
                         .extended_rings = 20,
                         .drop_pulse_send = 300,
                         .dtmf_detect = 70,
                         .ring_no_answer_hunt = 10};
  // The ranges are kept apart: breaks and makes run from 10 to 100, and a hook flash starts at 105
  // and ends at 1000. Raising max_break to 105 or more would make a long break overlap a short
  // flash.
  db.g_analog_station_timers = {.rotary_dial_type = 0,
                                .country = 0,
                                .loop_current = 0,
                                .ringing_frequency = 1,
                                .min_break = 10,
                                .max_break = 100,
                                .min_make = 10,
                                .max_make = 100,
                                .min_hook_flash = 105,
                                .max_hook_flash = 1000,
                                .min_ground_flash = 105,
                                .min_off_hook = 105,
                                .off_hook_guard = 300,
                                .dial_pulse_guard = 350,
                                .loop_disconnect = 2000,
                                .ring_message_wait_period = 750};
  // Each transmit value lies inside the matching receive window, so two ends with these defaults
  // accept each other's signals: break 60 in 20 to 104, make 40 in 12 to 76, answer 304 in 200 to
  // 400, flash 800 in 640 to 1008. Change a window and its transmit value together.
  db.g_t1e1_timers = {.loop_detect = 48,
                      .pause_time = 3008,
                      .transmit_dp_break = 60,
                      .transmit_dp_make = 40,
                      .transmit_dp_interdigit = 800,
                      .receive_dp_make_min = 12,
                      .receive_dp_make_max = 76,
                      .receive_dp_break_min = 20,
                      .receive_dp_break_max = 104,
                      .transmit_answer = 304,
                      .receive_answer_min = 200,
                      .receive_answer_max = 400,
                      .receive_clear_signal = 400,
                      .transmit_flash = 800,
                      .receive_flash_min = 640,
                      .receive_flash_max = 1008};
  db.g_t1e1_timer_spare = 1000;
  // The same pairing holds for the wink: 152 is sent and 100 to 300 is accepted.
  db.g_t1_timers = {.ring_detect = 104,
                    .single_ring_detect_min = 504,
                    .double_ring_off_min = 104,
                    .double_ring_off_max = 304,
                    .ring_stop_detect = 6016,
                    .transmit_wink = 152,
                    .receive_wink_min = 100,
                    .receive_wink_max = 300,
                    .transmit_remove_ring = 0};
  // The double answer of 2048 sits within 1536 to 3008. The seize and digit acknowledgements are
  // sent at 100, exactly the lower limit of their receive windows, so raising either minimum alone
  // would leave the transmit value outside.
  db.g_e1_timers = {.transmit_force_release = 800,
                    .transmit_double_answer = 2048,
                    .receive_double_answer_min = 1536,
                    .receive_double_answer_max = 3008,
                    .transmit_seize_ack = 100,
                    .receive_seize_ack_min = 100,
                    .receive_seize_ack_max = 300,
                    .transmit_digit_ack = 100,
                    .receive_digit_ack_min = 100,
                    .receive_digit_ack_max = 300,
                    .receive_meter_pulse_min = 100,
                    .receive_meter_pulse_max = 300,
                    .receive_line_block_min = 2048,
                    .receive_line_block_recover = 2048,
                    .transmit_clear_signal = 1008,
                    .transmit_seize_signal = 800};
  db.g_mfc_timers = {.ga_response = 12,
                     .ga_tone_complete = 12,
                     .gb_response = 12,
                     .gb_tone_complete = 12,
                     .gc_response = 12,
                     .gc_tone_complete = 12,
                     .gi_signal = 12,
                     .gi_tone_complete = 12,
                     .gii_signal = 12,
                     .ga_pulse_time = 100};
}

void writeNumbering(SystemDatabase& db, int model) {
  auto& n = db.g_numbering_plan;
  n.single_digit_access = 1;
  // Indexed by digit 0 to 9: 0 selects the operator, 1 to 8 an extension and 9 a trunk group.
  n.digit_function = {DIGIT_FUNCTION_OPERATOR,   DIGIT_FUNCTION_EXTENSION, DIGIT_FUNCTION_EXTENSION,
                      DIGIT_FUNCTION_EXTENSION,  DIGIT_FUNCTION_EXTENSION, DIGIT_FUNCTION_EXTENSION,
                      DIGIT_FUNCTION_EXTENSION,  DIGIT_FUNCTION_EXTENSION, DIGIT_FUNCTION_EXTENSION,
                      DIGIT_FUNCTION_TRUNK_GROUP};
  // Runs parallel to digit_function: 1 for the operator entry, 2 for the eight extension entries,
  // 0 for the trunk group entry. Changing a digit's function means looking at the same position
  // here.
  n.expected_digits = {1, 2, 2, 2, 2, 2, 2, 2, 2, 0};

  writeModelExtensionNumbers(db, model);
  fillAll(db.g_trunk_name, std::string());
  // Cleared along with the names so that the copy starts equal to them.
  fillAll(db.g_trunk_name_copy, std::string());

  // Both kinds of group are numbered from their index: group 3 gets master extension "703" in the
  // ACD set and "603" in the ring group set. Only ACD group 0 starts with a name.
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    db.g_acd_name[g] = g == 0 ? "Voice Mail" : "";
    db.g_acd_master_ext[g] = num(700 + static_cast<int>(g));
    // The reset replaces this with an empty text after the defaults have run, so the two paths
    // leave different values here.
    db.g_acd_overflow[g] = "UND";
    db.g_acd_ring_type[g] = GROUP_RING_STANDARD;
    db.g_ring_group_name[g].clear();
    db.g_ring_group_master_ext[g] = num(600 + static_cast<int>(g));
    db.g_ring_group_ring_type[g] = GROUP_RING_STANDARD;
  }
  // Taken after the loop; copied earlier, it would hold the previous numbers and differ from the
  // ones just written.
  db.g_ring_group_master_ext_check = db.g_ring_group_master_ext;
}

void writeTollRestriction(SystemDatabase& db) {
  fillAll(db.g_toll_level_option.active_dial_pad, 1);
  fillAll(db.g_toll_level_option.international_dialing, 1);
  fillAll(db.g_toll_level_option.n11_dialing, 1);
  fillAll(db.g_toll_level_option.operator_assisted_calls, 1);
  fillAll(db.g_toll_level_option.dial_101x, 1);
  // Only the region in force is set, not g_toll_region_selected. File New later writes both to the
  // same value, and the reset zeroes the selected one before it gets here.
  db.g_toll_region = TOLL_REGION_UNITED_STATES;
  fillAll(db.g_toll_zero_plus_n_dialing, 0);
  fillAll(db.g_toll_emergency_number, std::string());

  // Visits every table of every family, so one start state serves them all: a deny table whose
  // codes are all empty.
  for (auto& family : db.g_toll_code_table) {
    for (TollCodeTable& t : family) {
      fillAll(t.code, std::string());
      t.table_type = TOLL_TABLE_DENY;
      // Entry numbers count from 1 while the slots count from 0, so slot 0 gets 1.
      for (std::size_t k = 0; k < TOLL_CODE_SLOT_COUNT; ++k)
        t.entry_number[k] = static_cast<int>(k) + 1;
    }
  }
  fillAll(db.g_toll_code_working_copy, std::string());
  fillAll(db.g_pbx_access_code, std::string());
}

void writeDisplayMessages(SystemDatabase& db) {
  // Position m - 1 holds message m, and messages 10 to 16 are the blank ones. The array has a
  // fixed size, so a list that is too short would still compile and leave null pointers at its end
  // for the loop to assign.
  static constexpr const char* kByMessage[DISPLAY_MESSAGE_COUNT] = {"CALL",
                                                                    "BACK BY",
                                                                    "MEETING IN ROOM",
                                                                    "OUT TO LUNCH",
                                                                    "GONE FOR THE DAY",
                                                                    "ON VACATION",
                                                                    "ON BUSINESS TRIP",
                                                                    "IN A MEETING",
                                                                    "OUT UNTIL",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>",
                                                                    "<BLANK MESSAGE>"};
  // displayMessageIndex turns the message number into its place in the database, so the database
  // order need not match this list. Message 3 takes kByMessage[2], "MEETING IN ROOM"; the reset
  // later stores the same text with a trailing blank.
  for (int m = 1; m <= static_cast<int>(DISPLAY_MESSAGE_COUNT); ++m)
    db.g_display_message[static_cast<std::size_t>(displayMessageIndex(m))] = kByMessage[m - 1];
}

// fillAll covers whole arrays, nested ones included, so trunks beyond the QX1000's count get the
// same values and no model is needed.
void writeTrunks(SystemDatabase& db) {
  fillAll(db.g_trunk_type, TRUNK_TYPE_LOOP_START_DTMF);
  fillAll(db.g_trunk_transmit_gain, 30);
  fillAll(db.g_trunk_receive_gain, 30);
  fillAll(db.g_trunk_cos, 0);
  fillAll(db.g_trunk_pbx_line, 0);
  fillAll(db.g_trunk_disable_forced_account_codes, 0);
  fillAll(db.g_trunk_loop_length, 1);
  fillAll(db.g_trunk_toll_level, 0);
  fillAll(db.g_trunk_toll_override, 0);
  fillAll(db.g_trunk_print_smdr, 1);
  fillAll(db.g_trunk_caller_id_type, 0);
  fillAll(db.g_trunk_forward_to_voice_mail, 1);
  fillAll(db.g_trunk_dial_tone_detect, 0);
  fillAll(db.g_trunk_ani_format, 0);
  fillAll(db.g_trunk_ani_digits, 9);
  fillAll(db.g_trunk_ani_delimiter, 10);
  fillAll(db.g_trunk_mfc_signal_type, 0);
  fillAll(db.g_trunk_mfc_type, 0);
  fillAll(db.g_trunk_mfc_group_b, 1);
  fillAll(db.g_trunk_store_and_forward, 0);
  fillAll(db.g_trunk_installed_radio, 1);
  fillAll(db.g_trunk_hidden_number, 1);
  fillAll(db.g_trunk_page_value, 0);

  fillAll(db.g_trunk_pickup_group, 0);
  fillAll(db.g_trunk_day_direct_type, 1);
  fillAll(db.g_trunk_night_direct_type, 1);
  fillAll(db.g_trunk_day_direct_extension, std::string("UND"));
  fillAll(db.g_trunk_night_direct_extension, std::string("UND"));
  fillAll(db.g_trunk_day_overflow_type, 0);
  fillAll(db.g_trunk_night_overflow_type, 0);
  // "0" is also the first operator extension that writeSystemOptions stores. The overflow flags
  // below start at 0 for day and night alike, so the target is filled in while the flag is not
  // set.
  fillAll(db.g_trunk_day_overflow_extension, std::string("0"));
  fillAll(db.g_trunk_night_overflow_extension, std::string("0"));
  fillAll(db.g_trunk_day_overflow_active, 0);
  fillAll(db.g_trunk_night_overflow_active, 0);
  fillAll(db.g_trunk_ring_type_day, 0);
  fillAll(db.g_trunk_ring_type_night, 0);
  fillAll(db.g_trunk_ring_type_delay, 0);
  fillAll(db.g_trunk_moh_source, 1);
  fillAll(db.g_trunk_tandem, 0);
  fillAll(db.g_trunk_dial9_group, 0);
  fillAll(db.g_trunk_operator_extension, std::string("0"));
  fillAll(db.g_trunk_vm_answer_table, 0);

  fillAll(db.g_trunk_caller_id_group, 0);
  // Sets row 0 alone to 1 and leaves the rest at 0. It must follow the fill of the whole table,
  // which would undo it.
  fillAll(db.g_trunk_caller_id_group[0], 1);
  fillAll(db.g_trunk_line_access, LINE_ACCESS_FULL);
  fillAll(db.g_trunk_group_access, 1);
}

void writeSpeedDial(SystemDatabase& db) {
  fillAll(db.g_system_speed_dial_name, std::string());
  fillAll(db.g_system_speed_dial_number, std::string());
  fillAll(db.g_system_speed_dial_type, SPEED_DIAL_ICM);
  fillAll(db.g_system_speed_dial_line, 0);
  fillAll(db.g_system_speed_dial_status, 0);
  // The three bin number tables count up from 20, 200 and 2000, so index 5 holds 25, 205 and 2005.
  // Each loop takes its length from its own array and stays in range if a table is resized.
  for (std::size_t k = 0; k < db.g_speed_dial_bin_number_2.size(); ++k)
    db.g_speed_dial_bin_number_2[k] = 20 + static_cast<int>(k);
  for (std::size_t k = 0; k < db.g_speed_dial_bin_number_3.size(); ++k)
    db.g_speed_dial_bin_number_3[k] = 200 + static_cast<int>(k);
  for (std::size_t k = 0; k < db.g_speed_dial_bin_number_4.size(); ++k)
    db.g_speed_dial_bin_number_4[k] = 2000 + static_cast<int>(k);

  // Every block starts empty. The one at SPEED_DIAL_BLOCK_NONE differs only in its names, which
  // read "Unavailable"; its numbers are empty like the others.
  for (std::size_t b = 0; b < SPEED_DIAL_BLOCK_COUNT; ++b) {
    SpeedDialBlock& block = db.g_speed_dial_block[b];
    const bool none = b == static_cast<std::size_t>(SPEED_DIAL_BLOCK_NONE);
    fillAll(block.name, std::string(none ? "Unavailable" : ""));
    fillAll(block.number, std::string());
    fillAll(block.type, SPEED_DIAL_ICM);
    fillAll(block.line, 0);
  }
  // The personal view: column 0 is the "no block" column; column 63 is left as it is.
  for (std::size_t bin = 0; bin < SPEED_DIAL_BINS; ++bin) {
    // Here the number also reads "Unavailable" and the type is SPEED_DIAL_LINE, unlike the
    // matching block above, whose numbers are empty and whose type is SPEED_DIAL_ICM. The reset
    // later clears this column.
    db.g_personal_speed_dial_name[bin][0] = "Unavailable";
    db.g_personal_speed_dial_number[bin][0] = "Unavailable";
    db.g_personal_speed_dial_type[bin][0] = SPEED_DIAL_LINE;
    db.g_personal_speed_dial_line[bin][0] = 0;
    for (std::size_t col = 1; col < SPEED_DIAL_BLOCK_COUNT - 1; ++col) {
      db.g_personal_speed_dial_name[bin][col].clear();
      db.g_personal_speed_dial_number[bin][col].clear();
      db.g_personal_speed_dial_type[bin][col] = SPEED_DIAL_ICM;
      db.g_personal_speed_dial_line[bin][col] = 0;
    }
  }
}

void writeAccountCodesCallerIdDid(SystemDatabase& db) {
  fillAll(db.g_verified_account_code, std::string());
  // Entries are numbered from 1, so index 0 holds 1.
  for (std::size_t k = 0; k < ACCOUNT_CODE_COUNT; ++k)
    db.g_account_code_entry_number[k] = static_cast<int>(k) + 1;

  fillAll(db.g_cid_group_size, 0);
  // Group 0 alone starts with a size; the fill before it sets the others to 0 and must stay first.
  db.g_cid_group_size[0] = 99;
  db.g_cid_callback_number = 0;
  db.g_cid_callback_route = CID_CALLBACK_LINE;
  db.g_cid_ten_digit_local = 0;
  db.g_cid_hnpa_exception.table_type = CID_EXCEPTION_TOLL;
  fillAll(db.g_cid_hnpa_code.code, std::string());
  fillAll(db.g_cid_hnpa_exception.code, std::string());
  fillAll(db.g_cid_fnpa_exception.code, std::string());

  db.g_did_digit_count_index = 2;
  fillAll(db.g_did_input, std::string());
  fillAll(db.g_did_output_day, std::string());
  fillAll(db.g_did_output_night, std::string());
  // The first DID entry is the only one filled, with an input and a day output; its night output
  // stays empty. These lines must follow the fills, which would clear them.
  db.g_did_input[0] = "***";
  db.g_did_output_day[0] = "3**";
  fillAll(db.g_did_mfc_category, MFC_CATEGORY_NORMAL);
}

}  // namespace

// Numbers come straight from the index: station index 0 gets "300" and index 25 gets "325", while
// trunk index 0 gets "101". Cells outside the model's ranges are not touched, so on a QX1000 a
// caller that wants the unused station numbers empty has to clear them beforehand.
void writeModelExtensionNumbers(SystemDatabase& db, int model) {
  const int stations = model == MODEL_QX2000 ? static_cast<int>(STATION_COUNT_QX2000)
                                             : static_cast<int>(STATION_COUNT_QX1000);
  const int trunks =
      model == MODEL_QX2000 ? static_cast<int>(TRUNK_COUNT) : static_cast<int>(TRUNK_COUNT_QX1000);
  for (int i = 0; i < stations; ++i)
    db.g_station_ext_number[static_cast<std::size_t>(i)] = num(300 + i);
  // Runs for both models and uses the same formula, so a voice mail port has the same number
  // whichever model is chosen.
  for (std::size_t i = VOICE_MAIL_PORT_FIRST; i < STATION_PORT_COUNT; ++i)
    db.g_station_ext_number[i] = num(300 + static_cast<int>(i));
  for (int t = 0; t < trunks; ++t)
    db.g_trunk_ext_number[static_cast<std::size_t>(t)] = num(101 + t);
  // Copies the whole arrays, including cells not written above, so this has to stay last; any
  // later edit to a number would leave the check copy behind.
  db.g_station_ext_number_check = db.g_station_ext_number;
  db.g_trunk_ext_number_check = db.g_trunk_ext_number;
}

void writeTrunkGroupOrder(SystemDatabase& db, int model) {
  db.g_trunk_group_hidden_index = 0;
  fillAll(db.g_trunk_group_order, 0);
  // A QX2000 leaves with an order table of zeros only.
  if (model == MODEL_QX2000) return;
  // The QX1000 exchange carries only these order positions: trunks 6..1 at positions 1..6 of
  // group 90, trunks 8..1 at positions 1..8 of groups 91 to 98.
  for (int p = 1; p <= 6; ++p)
    db.g_trunk_group_order[static_cast<std::size_t>(trunkGroupOrderRow(p))][0] = 7 - p;
  // Column 0 is group 90, so g = 1 is group 91. Position 1 gets 9 - 1 = 8 and position 8 gets 1.
  // File New clears these columns again and keeps the order of group 90 alone.
  for (std::size_t g = 1; g < TRUNK_GROUP_COUNT; ++g)
    for (int p = 1; p <= 8; ++p)
      db.g_trunk_group_order[static_cast<std::size_t>(trunkGroupOrderRow(p))][g] = 9 - p;
}

// The writers fill separate fields, so none depends on an earlier one having run. What does matter
// is that File New and the reset apply their own values after this pass, since it would overwrite
// them.
void writeSystemProgramDefaults(SystemDatabase& db, int model) {
  writeClassOfService(db);
  writeSystemOptions(db);
  writeTimers(db);
  writeNumbering(db, model);
  writeTollRestriction(db);
  writeDisplayMessages(db);
  writeTrunks(db);
  writeTrunkGroupOrder(db, model);
  writeSpeedDial(db);
  writeAccountCodesCallerIdDid(db);
}

}  // namespace qx::core::detail
