// What the simulated system holds after each send of the system-wide programs, against item
// streams written out here by hand from the fixture's values (not through the codec's
// declarations); and what the receivers make of those same bytes when the system answers
// with them.
#include "core/programs/program_table.h"
#include "core/programs/system_programs.h"
#include "tests/integration/test_programs_wire_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::programs::test::wire;
using qx::core::SystemDatabase;

namespace {

// Bits of each class's four bytes, by item and byte: the CosOption row of bit 0 to bit 7.
const int kCosRows[2][4][8] = {{{24, 25, 26, 27, 28, 29, 30, 31},
                                {16, 17, 18, 19, 20, 21, 22, 23},
                                {8, 2, 10, 11, 12, 13, 14, 15},
                                {0, 1, 9, 3, 4, 5, 6, 7}},
                               {{-1, -1, -1, -1, -1, -1, -1, -1},
                                {51, 49, 50, 52, 53, 54, 55, 56},
                                {40, 41, 48, 42, 43, 47, 45, 46},
                                {32, 33, 34, 35, 36, 37, 38, 39}}};

// Turns the option table, which has a row per option and a column per class, into four bytes per
// class. With rows 2 and 10 alone set to 1 for a class, bits 1 and 2 of its third byte in item 0
// are set, which gives 0x06.
Bytes expected0101(const SystemDatabase& db, int, int) {
  Bytes out;
  for (int item = 0; item < 2; ++item) {
    // 15 classes of four bytes make the 60.
    header(out, item, 60);
    for (int cos = 0; cos < 15; ++cos)
      for (int byte = 0; byte < 4; ++byte) {
        int value = 0;
        for (int bit = 0; bit < 8; ++bit) {
          int row = kCosRows[item][byte][bit];
          // A row of -1 is a bit with no option and stays 0, so the first byte of each class in
          // item 1 is 0. The test on row comes first because -1 must not index the table. A stored
          // value other than 1 also leaves the bit clear.
          if (row >= 0 && db.g_cos_option[row][cos] == 1) value |= 1 << bit;
        }
        put8(out, value);
      }
  }
  return out;
}

// Items of one byte or of two (16-bit, high byte first), numbered from 0.
Bytes numberedItems(std::initializer_list<std::pair<int, int>> values) {
  Bytes out;
  int n = 0;
  for (auto [value, width] : values) {
    // The place in the list is the item number, so a value added in the middle moves all that
    // follow. The width goes into the header and also picks the encoding: 16 with width 2 gives
    // the data bytes 00 10, and with width 1 just 10.
    header(out, n++, width);
    if (width == 2)
      put16(out, value);
    else
      put8(out, value);
  }
  return out;
}

// Items 0 to 7 and 9 to 12 are single bytes in the order of the two loops; the master extension
// sits between them as item 8 with two bytes.
Bytes expected0201(const SystemDatabase& db, int, int) {
  const auto& o = db.g_system_options;
  Bytes out;
  int n = 0;
  for (int v :
       {o.call_waiting_tone, o.handsfree_reply_icm, o.voice_announce_icm, o.auto_handsfree,
        o.music_on_hold, o.music_on_hold_on_transfer, o.background_music, o.voice_mail_installed}) {
    header(out, n++, 1);
    put8(out, v);
  }
  header(out, 8, 2);
  putExtension(out, o.voice_mail_master);
  // The first loop leaves n at 8, which the extension has taken, so the count goes on from 9 and
  // ends with item 12.
  n = 9;
  for (int v : {o.account_code_in_speed_dial, o.pound_key_account_code, o.account_code_toll_level,
                o.view_account_codes}) {
    header(out, n++, 1);
    put8(out, v);
  }
  // Both relays share one item, each as its type followed by its page zone.
  header(out, 13, 4);
  for (int v : {o.relay1_type, o.relay1_page_zone, o.relay2_type, o.relay2_page_zone}) put8(out, v);
  header(out, 14, 1);
  put8(out, o.voice_mail_type);
  header(out, 15, 1);
  put8(out, o.name_format);
  return out;
}

Bytes expected0202(const SystemDatabase& db, int, int) {
  const auto& r = db.g_ring_over_page;
  Bytes out;
  header(out, 0, 1);
  put8(out, r.bgm_over_page);
  header(out, 1, 1);
  put8(out, r.doorchime_over_page);
  // One byte of type and two of number fill the three; the edge values put an undefined number
  // here.
  header(out, 2, 3);
  put8(out, r.ring_source_type);
  putNumber(out, r.ring_source_number);
  header(out, 3, 1);
  put8(out, r.volume);
  return out;
}

// The item has a byte for each trunk of the model, so its length is 6 or 64 while the table itself
// is the same for both.
Bytes expected0203(const SystemDatabase& db, int model, int) {
  const int trunks = model == MODEL_QX1000 ? 6 : 64;
  Bytes out;
  header(out, 0, trunks);
  for (int t = 0; t < trunks; ++t) put8(out, db.g_trunk_una_mode[t]);
  return out;
}

Bytes expected0301(const SystemDatabase& db, int, int) {
  const auto& o = db.g_system_options_1;
  Bytes out;
  header(out, 0, 1);
  put8(out, o.operator_count);
  // All four operator numbers go out as items 1 to 4, whatever operator_count says.
  for (int i = 0; i < 4; ++i) {
    header(out, 1 + i, 2);
    putExtension(out, o.operator_ext[i]);
  }
  header(out, 5, 1);
  // The table holds the digit count less two: a stored 1 goes out as 3.
  put8(out, o.speed_dial_digits + 2);
  header(out, 6, 1);
  put8(out, o.cpu_port_baud);
  header(out, 7, 1);
  put8(out, o.cpu_port_fixed);
  header(out, 8, 2);
  put16(out, o.smdr_port);
  header(out, 9, 1);
  put8(out, o.smdr_print_header);
  header(out, 10, 1);
  put8(out, o.modem_installed);
  // The length is fixed at 32, so a shorter string has to be filled up and a longer one cut for
  // the next item to start in the right place.
  header(out, 11, 32);
  putText(out, o.modem_init_string, 32);
  header(out, 12, 1);
  put8(out, o.companding);
  header(out, 13, 1);
  put8(out, o.smdr_language);
  return out;
}

// Name and phone number each take a fixed 24 bytes, one as text and the other as dial digits,
// followed by two single-byte settings.
Bytes expected0302(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 24);
  putText(out, db.g_system_identification.name, 24);
  header(out, 1, 24);
  putDialDigits(out, db.g_system_identification.phone, 24);
  header(out, 2, 1);
  put8(out, db.g_system_identification.auto_dst);
  header(out, 3, 1);
  put8(out, db.g_system_identification.time_date_format);
  return out;
}

// All 19 timers are two bytes wide, items 0 to 18, so a swap of two lines here would show only as
// swapped values, not as a wrong length.
Bytes expected0401(const SystemDatabase& db, int, int) {
  const auto& t = db.g_system_timers;
  return numberedItems({{t.park_recall, 2},
                        {t.modem_reserve, 2},
                        {t.transfer_recall, 2},
                        {t.intercom_interdigit, 2},
                        {t.meet_me_conference, 2},
                        {t.dialing_pause, 2},
                        {t.page_duration, 2},
                        {t.door_unlock, 2},
                        {t.dil_no_answer, 2},
                        {t.trunk_revert, 2},
                        {t.trunk_delay_ring, 2},
                        {t.trunk_overflow, 2},
                        {t.centrex_feature_key_delay, 2},
                        {t.acd_ucd_overflow, 2},
                        {t.password_attempts, 2},
                        {t.program_lockout_time, 2},
                        {t.forced_program_exit, 2},
                        {t.repeat_dial_retry_time, 2},
                        {t.repeat_dial_busy_time, 2}});
}

// Items 16 and 17, codec_method and country, are single bytes among two-byte timers; a width of 2
// there would shift every byte after them.
Bytes expected0402(const SystemDatabase& db, int, int) {
  const auto& t = db.g_trunk_timers;
  return numberedItems({{t.camp_on, 2},
                        {t.line_response, 2},
                        {t.dial_tone_detect, 2},
                        {t.pbx_centrex_flash, 2},
                        {t.flash_disconnect, 2},
                        {t.forced_idle, 2},
                        {t.pbx_pause, 2},
                        {t.min_ring_detection, 2},
                        {t.dial_pulse_make, 2},
                        {t.dial_pulse_break, 2},
                        {t.dial_pulse_interdigit, 2},
                        {t.manual_dtmf_on, 2},
                        {t.manual_dtmf_off, 2},
                        {t.speed_dial_dtmf_on, 2},
                        {t.speed_dial_dtmf_off, 2},
                        {t.loop_current_detection, 2},
                        {t.codec_method, 1},
                        {t.country, 1},
                        {t.far_end_disconnect, 2},
                        {t.min_single_ring_detect, 2},
                        {t.min_double_ring_off, 2},
                        {t.max_double_ring_off, 2},
                        {t.ring_signal_end_detect, 2},
                        {t.caller_id_detection, 2},
                        {t.ground_start, 2},
                        {t.pause, 2},
                        {t.dial_pulse_mute, 2},
                        {t.pf_recovery_detect, 2}});
}

// Twelve two-byte items, 0 to 11. The camp_on here is the station table's own value; 0402 sends
// the one of the trunk table.
Bytes expected0403(const SystemDatabase& db, int, int) {
  const auto& t = db.g_station_timers;
  return numberedItems({{t.hold_recall, 2},
                        {t.exclusive_hold, 2},
                        {t.camp_on, 2},
                        {t.call_forward_no_answer, 2},
                        {t.call_wait_tone_interval, 2},
                        {t.call_coverage_delay, 2},
                        {t.hook_flash_transfer, 2},
                        {t.hook_flash_disconnect, 2},
                        {t.extended_rings, 2},
                        {t.drop_pulse_send, 2},
                        {t.dtmf_detect, 2},
                        {t.ring_no_answer_hunt, 2}});
}

// Items 1 to 3 are single bytes, while rotary_dial_type before them takes two like the timers.
Bytes expected0404(const SystemDatabase& db, int, int) {
  const auto& t = db.g_analog_station_timers;
  return numberedItems({{t.rotary_dial_type, 2},
                        {t.country, 1},
                        {t.loop_current, 1},
                        {t.ringing_frequency, 1},
                        {t.min_break, 2},
                        {t.max_break, 2},
                        {t.min_make, 2},
                        {t.max_make, 2},
                        {t.min_hook_flash, 2},
                        {t.max_hook_flash, 2},
                        {t.min_ground_flash, 2},
                        {t.min_off_hook, 2},
                        {t.off_hook_guard, 2},
                        {t.dial_pulse_guard, 2},
                        {t.loop_disconnect, 2},
                        {t.ring_message_wait_period, 2}});
}

// This program and 0406 to 0408 are in the case list of the QX2000 alone. Its 16 two-byte items
// mix single transmit times with minimum and maximum pairs for receiving.
Bytes expected0405(const SystemDatabase& db, int, int) {
  const auto& t = db.g_t1e1_timers;
  return numberedItems({{t.loop_detect, 2},
                        {t.pause_time, 2},
                        {t.transmit_dp_break, 2},
                        {t.transmit_dp_make, 2},
                        {t.transmit_dp_interdigit, 2},
                        {t.receive_dp_make_min, 2},
                        {t.receive_dp_make_max, 2},
                        {t.receive_dp_break_min, 2},
                        {t.receive_dp_break_max, 2},
                        {t.transmit_answer, 2},
                        {t.receive_answer_min, 2},
                        {t.receive_answer_max, 2},
                        {t.receive_clear_signal, 2},
                        {t.transmit_flash, 2},
                        {t.receive_flash_min, 2},
                        {t.receive_flash_max, 2}});
}

// Nine two-byte items; the minimum goes before the maximum in each pair, as in 0405.
Bytes expected0406(const SystemDatabase& db, int, int) {
  const auto& t = db.g_t1_timers;
  return numberedItems({{t.ring_detect, 2},
                        {t.single_ring_detect_min, 2},
                        {t.double_ring_off_min, 2},
                        {t.double_ring_off_max, 2},
                        {t.ring_stop_detect, 2},
                        {t.transmit_wink, 2},
                        {t.receive_wink_min, 2},
                        {t.receive_wink_max, 2},
                        {t.transmit_remove_ring, 2}});
}

// Sixteen two-byte items. The line block pair breaks the pattern: a minimum is followed by a
// recover time, not by a maximum.
Bytes expected0407(const SystemDatabase& db, int, int) {
  const auto& t = db.g_e1_timers;
  return numberedItems({{t.transmit_force_release, 2},
                        {t.transmit_double_answer, 2},
                        {t.receive_double_answer_min, 2},
                        {t.receive_double_answer_max, 2},
                        {t.transmit_seize_ack, 2},
                        {t.receive_seize_ack_min, 2},
                        {t.receive_seize_ack_max, 2},
                        {t.transmit_digit_ack, 2},
                        {t.receive_digit_ack_min, 2},
                        {t.receive_digit_ack_max, 2},
                        {t.receive_meter_pulse_min, 2},
                        {t.receive_meter_pulse_max, 2},
                        {t.receive_line_block_min, 2},
                        {t.receive_line_block_recover, 2},
                        {t.transmit_clear_signal, 2},
                        {t.transmit_seize_signal, 2}});
}

// Ten two-byte items. Each signal is followed by its tone-complete time except gii_signal, which
// has none, so ga_pulse_time is item 9.
Bytes expected0408(const SystemDatabase& db, int, int) {
  const auto& t = db.g_mfc_timers;
  return numberedItems({{t.ga_response, 2},
                        {t.ga_tone_complete, 2},
                        {t.gb_response, 2},
                        {t.gb_tone_complete, 2},
                        {t.gc_response, 2},
                        {t.gc_tone_complete, 2},
                        {t.gi_signal, 2},
                        {t.gi_tone_complete, 2},
                        {t.gii_signal, 2},
                        {t.ga_pulse_time, 2}});
}

// Entry d fills bytes 2d and 2d+1 of item 0, function first, and both go out one higher than
// stored: a function of 0 is sent as 1, and a stored -1 would be sent as 0.
Bytes expected0501(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 20);
  for (int d = 0; d < 10; ++d) {
    put8(out, db.g_numbering_plan.digit_function[d] + 1);
    put8(out, db.g_numbering_plan.expected_digits[d] + 1);
  }
  header(out, 1, 1);
  put8(out, db.g_numbering_plan.single_digit_access);
  return out;
}

// Numbers go first and names after them, each split into the stations at 0 to 127 and the eight
// ports at 200 to 207. The lengths follow from two bytes a number and 20 a name: 128 x 2 = 256, 8
// x 2 = 16, 128 x 20 = 2560 and 8 x 20 = 160. The entries at 128 to 199 are not sent.
Bytes expected0502(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 256);
  for (int i = 0; i < 128; ++i) putExtension(out, db.g_station_ext_number[i]);
  header(out, 1, 16);
  for (int i = 200; i < 208; ++i) putExtension(out, db.g_station_ext_number[i]);
  header(out, 2, 2560);
  for (int i = 0; i < 128; ++i) putText(out, db.g_station_name[i], 20);
  header(out, 3, 160);
  for (int i = 200; i < 208; ++i) putText(out, db.g_station_name[i], 20);
  return out;
}

// The two models differ in more than the trunk count: the QX1000 items use the long header even
// for 12 bytes, and its names come from g_trunk_name_copy instead of g_trunk_name.
Bytes expected0503(const SystemDatabase& db, int model, int) {
  Bytes out;
  if (model == MODEL_QX1000) {
    longHeader(out, 0, 12);
    for (int t = 0; t < 6; ++t) putExtension(out, db.g_trunk_ext_number[t]);
    longHeader(out, 1, 120);
    for (int t = 0; t < 6; ++t) putText(out, db.g_trunk_name_copy[t], 20);
    return out;
  }
  header(out, 0, 128);
  for (int t = 0; t < 64; ++t) putExtension(out, db.g_trunk_ext_number[t]);
  header(out, 1, 1280);
  for (int t = 0; t < 64; ++t) putText(out, db.g_trunk_name[t], 20);
  return out;
}

// Wire codes of the group ring types Standard, A, B and C; another stored value as it came.
int groupRingCode(int v) {
  // The codes skip 2, so this is no plain offset: a stored 0 goes as 1, but 1 goes as 3. The edge
  // values 7 and -1 fall on either side of the range and take the held path.
  const int codes[] = {1, 3, 4, 5};
  return v >= 0 && v <= 3 ? codes[v] : heldByte(v);
}

// One frame for each group g, with the group itself named by the frame's index and not by an item.
Bytes expected0510(const SystemDatabase& db, int, int g) {
  Bytes out;
  header(out, 0, 2);
  putExtension(out, db.g_acd_master_ext[g]);
  header(out, 1, 20);
  putText(out, db.g_acd_name[g], 20);
  header(out, 2, 2);
  putExtension(out, db.g_acd_overflow[g]);
  header(out, 3, 1);
  put8(out, groupRingCode(db.g_acd_ring_type[g]));
  return out;
}

// Close to 0510 but not the same: the name goes before the master extension, and there is no
// overflow number, so the ring type is item 2.
Bytes expected0511(const SystemDatabase& db, int, int g) {
  Bytes out;
  header(out, 0, 20);
  putText(out, db.g_ring_group_name[g], 20);
  header(out, 1, 2);
  putExtension(out, db.g_ring_group_master_ext[g]);
  header(out, 2, 1);
  put8(out, groupRingCode(db.g_ring_group_ring_type[g]));
  return out;
}

Bytes expected0610(const SystemDatabase& db, int, int) {
  Bytes out;
  // One item of fixed length carries all the codes without headers between them, so each code, an
  // empty one too, has to take its full share of the ten bytes.
  header(out, 0, 10);
  for (const std::string& code : db.g_pbx_access_code) putPackedDigits(out, code, 1);
  return out;
}

// The messages go out in their own order, which is not the order of the table: message 2 is entry
// 9 and so fills bytes 20 to 39, while entry 1 is message 9.
Bytes expected0801(const SystemDatabase& db, int, int) {
  // The table index of messages 1 to 16.
  const int kMessageEntry[] = {0, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8};
  Bytes out;
  header(out, 0, 320);
  for (int entry : kMessageEntry) putText(out, db.g_display_message[entry], 20);
  return out;
}

// The tone is the column: its two frequencies come from rows 0 and 1, then its modulation follows,
// each as one byte.
Bytes expected9803(const SystemDatabase& db, int, int tone) {
  return numberedItems({{db.g_ring_tone_frequency[0][tone], 1},
                        {db.g_ring_tone_frequency[1][tone], 1},
                        {db.g_ring_tone_modulation[tone], 1}});
}

Bytes expected9805(const SystemDatabase& db, int, int set) {
  Bytes out;
  for (int k = 0; k < 6; ++k) {
    header(out, k, 2);
    put8(out, db.g_ring_set_tone[set][k]);
    // The cadence goes out one higher and wraps at ten: a stored 0 is sent as 1, 8 as 9, and 9 as
    // 0.
    put8(out, (db.g_ring_set_cadence[set][k] + 1) % 10);
  }
  return out;
}

// A slot circuit's number goes less one; undefined stays FF FF, and so does 0.
void putPort(Bytes& out, int v) { put16(out, v == SLOT_PORT_UND || v == 0 ? 0xFFFF : v - 1); }

// A frame describes one slot, which is a column of the port table. Item 1 takes rows 0 to 15 and
// item 2 rows 16 to 31, two bytes a circuit.
Bytes expected9902(const SystemDatabase& db, int, int slot) {
  const int cardCodes[] = {0x00, 0x11, 0x22, 0x23, 0x24, 0xB2, 0xB4};
  Bytes out;
  header(out, 0, 1);
  // The stored type is the index into the codes, so it has to be 0 to 6; type 1 goes as 0x11.
  put8(out, cardCodes[db.g_slot_station_card_type[slot]]);
  for (int item = 1; item <= 2; ++item) {
    header(out, item, 32);
    for (int r = 0; r < 16; ++r) putPort(out, db.g_slot_station_port[(item - 1) * 16 + r][slot]);
  }
  return out;
}

Bytes expected9903(const SystemDatabase& db, int, int slot) {
  const int cardCodes[] = {0x00, 0x30, 0x31, 0x90, 0x94};
  Bytes out;
  header(out, 0, 1);
  put8(out, cardCodes[db.g_slot_trunk_card_type[slot]]);
  // The item has room for 32 circuits but the table has 30 rows, so two undefined ports fill it
  // up: 30 x 2 + 4 = 64.
  header(out, 1, 64);
  for (int r = 0; r < 30; ++r) putPort(out, db.g_slot_trunk_port[r][slot]);
  put16(out, 0xFFFF);
  put16(out, 0xFFFF);
  return out;
}

Bytes expected9904(const SystemDatabase& db, int, int slot) {
  // The clock values are rotated on the wire: 0 goes as 1, 1 as 2 and 2 as 0. Another value goes
  // through heldByte, like an unknown ring type.
  const int clock = db.g_slot_t1e1_clock[slot];
  return numberedItems({{db.g_slot_t1e1_channels[slot], 1},
                        {clock == 0   ? 1
                         : clock == 1 ? 2
                         : clock == 2 ? 0
                                      : heldByte(clock),
                         1},
                        {db.g_slot_t1e1_line_build_out[slot], 1},
                        {db.g_slot_t1e1_esf_crc4[slot], 1},
                        {db.g_slot_t1e1_b8zs_hdb3[slot], 1},
                        {db.g_slot_t1e1_loopback[slot], 1}});
}

Bytes expected9905(const SystemDatabase& db, int, int block) {
  // Each password is a frame of its own, and the block number 0 to 2 picks the level. Pointers let
  // the three separate fields be indexed without copies.
  const std::string* passwords[] = {&db.g_level1_password, &db.g_level2_password,
                                    &db.g_level3_password};
  Bytes out;
  header(out, 0, 8);
  putDialDigits(out, *passwords[block], 8);
  return out;
}

// One program of the set: the frames its sender writes (by index, 0xFFFF the whole program),
// their items by hand, and whether the system answers a read with those frames as groups.
struct WireCase {
  int program;
  std::vector<int> indexes;
  // A plain function pointer, so all the expected functions share one signature and leave unnamed
  // the arguments they do not need.
  Bytes (*expected)(const SystemDatabase&, int model, int index);
  bool grouped = false;
};

// Gives 0 to n - 1, so upTo(8) covers indexes 0 to 7.
std::vector<int> upTo(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(i);
  return out;
}

// Fits the 16-bit index of the store. It is also handed to the expected functions of whole
// programs, which do not use it.
const int kWhole = 0xFFFF;

// Lists what each model is sent and answers. Programs are written without their leading zero
// because 0101 would be an octal number in C++, 65.
std::vector<WireCase> systemCases(int model) {
  const bool large = model == MODEL_QX2000;
  std::vector<WireCase> cases = {
      {101, {kWhole}, expected0101},
      {201, {kWhole}, expected0201},
      {202, {kWhole}, expected0202},
      {203, {kWhole}, expected0203},
      {301, {kWhole}, expected0301},
      {302, {kWhole}, expected0302},
      {401, {kWhole}, expected0401},
      {402, {kWhole}, expected0402},
      {403, {kWhole}, expected0403},
      {404, {kWhole}, expected0404},
      {501, {kWhole}, expected0501},
      {502, {kWhole}, expected0502},
      {503, {kWhole}, expected0503},
      {510, upTo(8), expected0510, true},
      {511, upTo(8), expected0511, true},
      {610, {kWhole}, expected0610},
      {801, {kWhole}, expected0801},
      {9803, upTo(10), expected9803, true},
      {9805, upTo(3), expected9805, true},
      {9902, large ? upTo(8) : std::vector<int>{0, 1, 3}, expected9902, true},
      {9903, large ? upTo(8) : std::vector<int>{2}, expected9903, true},
      {9905, upTo(3), expected9905, true},
  };
  // The four timer programs and the T1/E1 slot settings are left out for the QX1000, so the
  // comparisons in the receive test have to leave them out too.
  if (large) {
    cases.push_back({405, {kWhole}, expected0405});
    cases.push_back({406, {kWhole}, expected0406});
    cases.push_back({407, {kWhole}, expected0407});
    cases.push_back({408, {kWhole}, expected0408});
    cases.push_back({9904, upTo(8), expected9904, true});
  }
  return cases;
}

// Sends one case so that all the indexes it lists are in the store afterwards. A failed ASSERT
// here ends only this helper; the calling test goes on to its comparisons.
void sendCase(SimSession& t, const WireCase& c, int model) {
  const ProgramEntry* entry = findProgram(c.program);
  ASSERT_NE(entry, nullptr) << c.program;
  // The small model's slot columns go one call each.
  if (model == MODEL_QX1000 && (c.program == 9902 || c.program == 9903)) {
    for (int column : c.indexes) EXPECT_EQ(entry->send(t.s, column), SendOutcome::Sent);
  } else {
    // An index of -1 sends the program as a whole, which for a grouped case means all of its
    // frames.
    EXPECT_EQ(entry->send(t.s, -1), SendOutcome::Sent) << c.program;
  }
}

// Values at the edges the layouts name: undefined and empty numbers, texts longer than their
// fields, codes a table has no entry for, bytes equal to DLE.
void applyEdgeValues(SystemDatabase& db) {
  db.g_system_options.voice_mail_master = "201";
  db.g_ring_over_page.ring_source_number = "UND";
  // An undefined number, an empty one, an ordinary one and the largest that two bytes can hold.
  db.g_system_options_1.operator_ext = {"UND", "", "300", "65535"};
  // 44 characters for a field of 32: the cut falls inside the run of M, so none of "tail" may
  // reach the system.
  db.g_system_options_1.modem_init_string = std::string(40, 'M') + "tail";
  db.g_system_identification.name = "A system name of thirty chars";
  // 27 digits for a field of 24, so the last F, W and P have to be dropped.
  db.g_system_identification.phone = "9#12*0FWP9#12*0FWP9#12*0FWP";
  // Goes out as 00 10, which puts a DLE into the data that the link has to carry unchanged.
  db.g_system_timers.park_recall = 0x10;
  db.g_system_timers.modem_reserve = 0xFFFF;
  // This is item 16 of 0402, so the item number and the value are both 0x10.
  db.g_trunk_timers.codec_method = 0x10;
  db.g_station_ext_number[0] = "UND";
  db.g_station_ext_number[1] = "100";
  db.g_station_ext_number[2] = "";
  db.g_station_name[1] = "Twenty-five characters!!!";
  db.g_acd_ring_type[2] = 7;
  db.g_ring_group_ring_type[5] = -1;
  db.g_acd_overflow[3] = "UND";
  db.g_pbx_access_code[0] = "123";
  db.g_pbx_access_code[1] = "";
  db.g_pbx_access_code[2] = "90";
  db.g_pbx_access_code[3] = "*";
  // Entry 9 is sent as the second message, so a text not cut at 20 bytes would push the 14 after
  // it out of place.
  db.g_display_message[9] = "A message longer than twenty";
  // Slot 1 is sent on both models. Its first three circuits go out as FF FF for 0, 00 C8 for 201
  // and 00 10, a DLE again, for 17.
  db.g_slot_station_port[0][1] = 0;
  db.g_slot_station_port[1][1] = 201;
  db.g_slot_station_port[2][1] = 17;
  // Slot 2 is the one trunk slot in the QX1000 cases, so the value is tested on both models; 64
  // goes out as 63.
  db.g_slot_trunk_port[0][2] = 64;
  // These two clocks go out as 0 and 1. They matter on the QX2000 alone, since the other model has
  // no 9904 case.
  db.g_slot_t1e1_clock[3] = 2;
  db.g_slot_t1e1_clock[4] = 0;
  // Reaches the wrap of the cadence: it goes out as 0.
  db.g_ring_set_cadence[1][2] = 9;
  // An empty password and one that fills all eight places.
  db.g_level2_password = "";
  db.g_level3_password = "90000000";
}

class ProgramsWireBytes : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ProgramsWireBytes, TheSystemHoldsWhatTheProgramsMean) {
  const int model = GetParam();
  for (unsigned seed : {23u, 61u, 5u}) {
    // A new session for each seed, so that a frame left over from the seed before cannot pass for
    // one that was not sent.
    SimSession t(model);
    ASSERT_TRUE(t.started);
    fillFixtureDatabase(*t.db, model, seed);
    if (seed == 5) applyEdgeValues(*t.db);
    for (const WireCase& c : systemCases(model)) {
      sendCase(t, c, model);
      // The store's answer is an optional, so a frame that never arrived fails the comparison just
      // as wrong bytes do.
      for (int index : c.indexes)
        EXPECT_EQ(t.sim.store().get(c.program, static_cast<std::uint16_t>(index)),
                  c.expected(*t.db, model, index))
            << "program " << c.program << " index " << index << " seed " << seed;
    }
    EXPECT_TRUE(t.logEntries().empty());
  }
}

TEST_P(ProgramsWireBytes, TheReceiversReadTheBytesTheSystemAnswers) {
  const int model = GetParam();
  SimSession r(model);
  ASSERT_TRUE(r.started);
  auto want = std::make_unique<SystemDatabase>();
  // The edge values stay out of this test: a cut text or a port of 0, which is sent as undefined,
  // could not come back equal to the table it started from.
  fillFixtureDatabase(*want, model, 37);
  for (const WireCase& c : systemCases(model)) {
    if (c.grouped) {
      // A grouped program is answered under the whole-program index with all its frames in one
      // reply, each next to its index, because the receiver asks once and not slot by slot.
      std::vector<std::pair<int, Bytes>> groups;
      for (int index : c.indexes) groups.emplace_back(index, c.expected(*want, model, index));
      r.sim.store().put(c.program, kWhole, grouped(groups));
    } else {
      r.sim.store().put(c.program, kWhole, c.expected(*want, model, kWhole));
    }
    // Receiving starts from the new tables of r, so the values compared below have to come out of
    // the bytes put into the store.
    EXPECT_EQ(findProgram(c.program)->receive(r.s, -1), ReceiveOutcome::Received) << c.program;
  }
  EXPECT_TRUE(r.logEntries().empty());

  const auto& a = *want;
  const auto& b = *r.db;
  // Row 44 has no bit in kCosRows and so cannot come back.
  for (int row = 0; row < 57; ++row)
    if (row != 44) {
      EXPECT_EQ(b.g_cos_option[row], a.g_cos_option[row]) << row;
    }
  EXPECT_EQ(b.g_system_options, a.g_system_options);
  EXPECT_EQ(b.g_ring_over_page, a.g_ring_over_page);
  EXPECT_EQ(b.g_system_options_1, a.g_system_options_1);
  // The four fields that 0302 carries are compared one by one, unlike the structs around them,
  // which are compared whole.
  EXPECT_EQ(b.g_system_identification.name, a.g_system_identification.name);
  EXPECT_EQ(b.g_system_identification.phone, a.g_system_identification.phone);
  EXPECT_EQ(b.g_system_identification.auto_dst, a.g_system_identification.auto_dst);
  EXPECT_EQ(b.g_system_identification.time_date_format, a.g_system_identification.time_date_format);
  EXPECT_EQ(b.g_system_timers, a.g_system_timers);
  EXPECT_EQ(b.g_trunk_timers, a.g_trunk_timers);
  EXPECT_EQ(b.g_station_timers, a.g_station_timers);
  EXPECT_EQ(b.g_analog_station_timers, a.g_analog_station_timers);
  if (model == MODEL_QX2000) {
    EXPECT_EQ(b.g_t1e1_timers, a.g_t1e1_timers);
    EXPECT_EQ(b.g_t1_timers, a.g_t1_timers);
    EXPECT_EQ(b.g_e1_timers, a.g_e1_timers);
    EXPECT_EQ(b.g_mfc_timers, a.g_mfc_timers);
  }
  EXPECT_EQ(b.g_numbering_plan, a.g_numbering_plan);
  for (int i = 0; i < 208; ++i) {
    // 0502 carries nothing for these entries.
    if (i >= 128 && i < 200) continue;
    EXPECT_EQ(b.g_station_ext_number[i], a.g_station_ext_number[i]) << i;
    EXPECT_EQ(b.g_station_name[i], a.g_station_name[i]) << i;
  }
  const int trunks = model == MODEL_QX1000 ? 6 : 64;
  for (int t = 0; t < trunks; ++t) {
    EXPECT_EQ(b.g_trunk_ext_number[t], a.g_trunk_ext_number[t]) << t;
    // On the QX1000 the bytes were built from g_trunk_name_copy, but the receiver puts the names
    // into g_trunk_name.
    EXPECT_EQ(b.g_trunk_name[t], model == MODEL_QX1000 ? a.g_trunk_name_copy[t] : a.g_trunk_name[t])
        << t;
    EXPECT_EQ(b.g_trunk_una_mode[t], a.g_trunk_una_mode[t]) << t;
  }
  EXPECT_EQ(b.g_acd_master_ext, a.g_acd_master_ext);
  EXPECT_EQ(b.g_acd_name, a.g_acd_name);
  EXPECT_EQ(b.g_acd_overflow, a.g_acd_overflow);
  EXPECT_EQ(b.g_acd_ring_type, a.g_acd_ring_type);
  EXPECT_EQ(b.g_ring_group_name, a.g_ring_group_name);
  EXPECT_EQ(b.g_ring_group_master_ext, a.g_ring_group_master_ext);
  EXPECT_EQ(b.g_ring_group_ring_type, a.g_ring_group_ring_type);
  EXPECT_EQ(b.g_pbx_access_code, a.g_pbx_access_code);
  EXPECT_EQ(b.g_display_message, a.g_display_message);
  EXPECT_EQ(b.g_ring_tone_frequency, a.g_ring_tone_frequency);
  EXPECT_EQ(b.g_ring_tone_modulation, a.g_ring_tone_modulation);
  EXPECT_EQ(b.g_ring_set_tone, a.g_ring_set_tone);
  EXPECT_EQ(b.g_ring_set_cadence, a.g_ring_set_cadence);
  // The same slots as in systemCases; the others were not in the answer. A slot added there has to
  // be added here to be checked.
  for (int k : model == MODEL_QX1000 ? std::vector<int>{0, 1, 3} : upTo(8)) {
    EXPECT_EQ(b.g_slot_station_card_type[k], a.g_slot_station_card_type[k]) << k;
    for (int row = 0; row < 32; ++row)
      EXPECT_EQ(b.g_slot_station_port[row][k], a.g_slot_station_port[row][k]) << row << "," << k;
  }
  for (int k : model == MODEL_QX1000 ? std::vector<int>{2} : upTo(8)) {
    EXPECT_EQ(b.g_slot_trunk_card_type[k], a.g_slot_trunk_card_type[k]) << k;
    // The 30 rows of the table; the two filler ports at the end of the item have no place in it.
    for (int row = 0; row < 30; ++row)
      EXPECT_EQ(b.g_slot_trunk_port[row][k], a.g_slot_trunk_port[row][k]) << row << "," << k;
  }
  // The QX1000 was not given 9904, so these columns are compared for the larger model only.
  if (model == MODEL_QX2000) {
    EXPECT_EQ(b.g_slot_t1e1_channels, a.g_slot_t1e1_channels);
    EXPECT_EQ(b.g_slot_t1e1_clock, a.g_slot_t1e1_clock);
    EXPECT_EQ(b.g_slot_t1e1_line_build_out, a.g_slot_t1e1_line_build_out);
    EXPECT_EQ(b.g_slot_t1e1_esf_crc4, a.g_slot_t1e1_esf_crc4);
    EXPECT_EQ(b.g_slot_t1e1_b8zs_hdb3, a.g_slot_t1e1_b8zs_hdb3);
    EXPECT_EQ(b.g_slot_t1e1_loopback, a.g_slot_t1e1_loopback);
  }
  EXPECT_EQ(b.g_level1_password, a.g_level1_password);
  EXPECT_EQ(b.g_level2_password, a.g_level2_password);
  EXPECT_EQ(b.g_level3_password, a.g_level3_password);
}

INSTANTIATE_TEST_SUITE_P(BothModels, ProgramsWireBytes,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           // The model's name becomes part of the test name, where GoogleTest
                           // takes just letters, digits and underscores.
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });
