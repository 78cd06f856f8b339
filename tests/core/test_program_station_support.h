/*
 * Lets a test run the station programs against in-memory tables and then compare two databases
 * cell by cell. A test builds a StationFixture, scripts replies or write verdicts on its link,
 * sets table cells and change flags, and passes the session `s` to the programs, which work on
 * those same objects. For a round trip, fillStationTables prepares one database and
 * expectStationTablesEqual compares it with another, and both need the same list of ports. The
 * filler draws just those combinations of values that can return unchanged, so a change to what a
 * program carries may need a matching change in the filler and in the comparison.
 */
#pragma once
// Shared pieces of the tests of the station, key, DSS console and voice-mail programs: a
// scripted link that keeps the notices posted for the dialog, fresh tables for one test, and
// small byte builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/datafile/layout_voice_mail.h"
#include "tests/core/test_program_support.h"

namespace qx::programs::test {

// Keeps the notices in the order they were posted, so a test can tell a failure reported to the
// user from one that is not by the size of the list.
class PostingLink : public FakeProgramLink {
 public:
  void postNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Owns all that a program session works on. The session refers to these objects, so a test can
// change a table or a flag after construction and the programs see it. Keep the fixture where it
// was built: `link` is a direct member, and a session moved elsewhere would still refer to the old
// one.
struct StationFixture {
  // Member initialisers run before this body, so the session flags already exist when the model is
  // written. The model matters to the send pass, which leaves out ports that the smaller model
  // does not have.
  explicit StationFixture(int model = MODEL_QX2000) { session->g_system_model = model; }
  // make_unique with no arguments value-initialises the object, and holding the tables on the heap
  // keeps them off the test's stack.
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  PostingLink link;
  // Must stay the last member: members are built in order of declaration, and this one is given
  // the four tables and the link declared above it.
  ProgramSession s{*db, *changes, *comm, *session, link};
};

// Copies n bytes starting at `from`. There is no range check, so from + n must not exceed the size
// of b; tests assert the size of a tail before they cut into it where it could be short.
inline Bytes bytesAt(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
               b.begin() + static_cast<std::ptrdiff_t>(from + n));
}
// A 16-bit value, high byte first.
inline Bytes word16(int v) { return bytesOf({(v >> 8) & 0xFF, v & 0xFF}); }
// A key of 1701 or 1704: the code, then the data word.
inline Bytes keyBytes(int code, int data) { return bytesOf({code}) + word16(data); }
// A text in a field of `width` bytes, zero-padded.
inline Bytes textBytes(const std::string& text, std::size_t width) {
  Bytes out(width, 0);
  // A text longer than the field is cut at `width`, and a shorter one leaves the zeros behind it,
  // so the result has exactly `width` bytes either way.
  std::copy_n(text.begin(), std::min(text.size(), width), out.begin());
  return out;
}

// The tables of the station, key, DSS console and voice-mail programs filled, for the given
// ports, with varied values the pages could hold, each in the form a download gives back (a
// cell the wire does not carry for the value around it holds what the receiver leaves there).
inline void fillStationTables(qx::core::SystemDatabase& db, std::span<const int> ports,
                              unsigned seed = 5) {
  // A fixed seed gives the same tables on each run with the same library. The draws form one
  // sequence, so adding, removing or reordering a draw changes the values of the fields after it.
  std::mt19937 rng(seed);
  // Both ends are included: num(0, 2) can give 0, 1 or 2.
  auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // The length is drawn from 0 to maxLen, so empty texts occur as well as full ones.
  auto text = [&](int maxLen, const std::string& alphabet) {
    std::string t;
    const int n = num(0, maxLen);
    for (int i = 0; i < n; ++i)
      t.push_back(
          alphabet[static_cast<std::size_t>(num(0, static_cast<int>(alphabet.size()) - 1))]);
    return t;
  };
  // One draw in five gives the undefined destination and the others a number between lo and hi in
  // decimal.
  auto orUnd = [&](int lo, int hi) {
    return num(0, 4) == 0 ? std::string("UND") : std::to_string(num(lo, hi));
  };
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789-.";
  // The characters a dial field can carry on the wire. Each has a nonzero code there (the digit 0
  // is sent as 10), because a zero byte fills the unused places.
  const std::string dial = "1234567890*#FWP";
  // Drawn before the ports, because it decides which numbers a ring-down to a system speed dial
  // may hold.
  db.g_system_options_1.speed_dial_digits = num(0, 2);
  // The first system speed-dial number for each value of speed_dial_digits. The wire carries the
  // distance from it: with setting 1, the number 205 travels as 5.
  const int systemOffset[] = {20, 200, 2000};
  for (int p : ports) {
    const auto i = static_cast<std::size_t>(p);
    auto& fk = db.g_station_function_key[i];
    auto& dk = db.g_station_dss_key[i];
    for (std::size_t k = 0; k < 24; ++k) {
      fk.function[k] = num(0, 28);
      // The loop number is part of the key code, which exists for small numbers and not for 9, for
      // example; a larger value would go out as an undefined key and come back different. The
      // other functions can use the full 16-bit word.
      fk.data[k] = fk.function[k] == KEY_FIXED_LOOP ? num(0, 8) : num(0, 65535);
      // About one key in six is undefined, which this table stores as FFFF.
      dk.function[k] = num(0, 5) == 0 ? 0xFFFF : num(0, 359);
    }
    for (std::size_t k = 0; k < 12; ++k) db.g_station_soft_key[i][k] = num(0, 30);

    const int type = num(0, 9);
    db.g_station_type[i] = type;
    db.g_station_dci_type[i] = num(0, 3);
    db.g_station_name[i] = text(20, letters);
    // The DSS type and the door box chime share item 5 of program 1801, and the station type
    // decides which of them is sent. The one that is not sent is set to 0 here, since that is what
    // a fresh receiving table holds.
    db.g_station_dss_type[i] = type >= 1 && type <= 4 ? num(0, 2) : 0;
    db.g_station_door_box_chime[i] = type == STATION_TYPE_DOOR_BOX ? num(0, 3) : 0;
    // The block number goes out as one byte holding the number minus 1, so 1 to 256 become 0 to
    // 255. A 0 would go out as FF and come back as 256.
    db.g_station_dss_block_number[i] = num(1, 256);
    // Sent minus 1 in the same way, so 0 is left out of the range.
    db.g_station_setup_item11[i] = num(1, 256);
    // These cells travel as plain bytes, so the whole byte range is used.
    for (auto* t :
         {&db.g_station_setup_item3, &db.g_station_setup_item12, &db.g_station_setup_item13,
          &db.g_station_setup_item16, &db.g_station_setup_item17, &db.g_station_setup_item19})
      (*t)[i] = num(0, 255);
    db.g_station_second_channel[i] = num(0, 1);
    db.g_station_cos[i] = num(0, 14);
    db.g_station_toll_level_day[i] = num(0, 7);
    db.g_station_toll_level_night[i] = num(0, 7);
    db.g_station_access_level[i] = num(0, 5);
    db.g_station_overflow_destination[i] = orUnd(0, 207);
    db.g_station_did_intercept[i] = num(0, 3);
    db.g_station_relay_owner[i] = num(0, 2);

    for (auto* t :
         {&db.g_station_dnd, &db.g_station_handsfree_reply_icm, &db.g_station_auto_handsfree,
          &db.g_station_busy_lamp_field, &db.g_station_line_dial_up,
          &db.g_station_retain_trunk_volume, &db.g_station_key_access_outbound,
          &db.g_station_background_music, &db.g_station_answering_machine})
      (*t)[i] = num(0, 1);
    db.g_station_ring_group[i] = num(0, 8);
    db.g_station_pickup_group[i] = num(0, 8);
    db.g_station_privacy_release_group[i] = num(0, 16);
    db.g_station_offhook_signal_icm[i] = num(0, 2);
    db.g_station_offhook_signal_hotline[i] = num(0, 2);
    db.g_station_offhook_signal_co[i] = num(0, 2);
    db.g_station_dial9_group[i] = num(0, 8);
    db.g_station_page_zone[i] = num(0, 7);
    db.g_station_operator[i] = orUnd(0, 207);
    // The type fixes which numbers the destination may hold, so it is drawn first and kept for the
    // choice below.
    const int ringDown = num(0, 3);
    db.g_station_ring_down_type[i] = ringDown;
    // Type 0 sends FFFF whatever the text says, so it must hold UND. Type 1 takes a plain number
    // up to 359, type 2 a number from 700 and type 3 a system speed-dial number from the current
    // offset. With speed_dial_digits 2, type 3 gives 2000 to 2009 or UND.
    db.g_station_ring_down_destination[i] =
        ringDown == 0   ? "UND"
        : ringDown == 1 ? orUnd(0, 359)
        : ringDown == 2 ? orUnd(700, 719)
                        : orUnd(systemOffset[db.g_system_options_1.speed_dial_digits],
                                systemOffset[db.g_system_options_1.speed_dial_digits] + 9);
    db.g_station_speed_dial_block[i] = num(0, 63);
    // The item has four bytes, one for each character, so a longer text would be cut in transit.
    db.g_station_ani_id[i] = text(4, dial);

    for (auto* t : {&db.g_station_voice_announce_icm, &db.g_station_headset_voice_announce_icm,
                    &db.g_station_page_via_speaker, &db.g_station_headset,
                    &db.g_station_ringing_line_preference, &db.g_station_language})
      (*t)[i] = num(0, 1);
    const int hunt = num(0, 6);
    db.g_station_hunt_type[i] = hunt;
    // With hunt type 0 the sender writes FFFF in place of the destination, so anything other than
    // UND would be lost.
    db.g_station_hunt_destination[i] = hunt == 0 ? "UND" : orUnd(0, 359);
    db.g_station_prime_line_type[i] = num(0, 3);
    db.g_station_prime_line_key[i] = num(0, 1) ? 17 : num(25, 48);
    db.g_station_pin_code[i] = text(4, dial);
    const int log = num(0, 2);
    db.g_station_cid_log_type[i] = log;
    // Type and count share one word in program 1807. A count up to 99 is type 1 and sent as it is;
    // type 2 uses 100 to 107 for its 1 to 8 records. A type 1 count of 100 would therefore come
    // back as type 2 with 1 record.
    db.g_station_cid_log_records[i] = log == 0 ? 0 : log == 1 ? num(1, 99) : num(1, 8);

    for (std::size_t t = 0; t < 64; ++t) {
      // Two bits for each trunk on the wire limit these cells to 0 to 3. The trunk is the first
      // index and the station the second.
      db.g_station_trunk_line_access[t][i] = num(0, 3);
      db.g_station_trunk_ring_assign[t][i] = num(0, 3);
    }
    for (std::size_t g = 0; g < 9; ++g) db.g_station_trunk_group_access[g][i] = num(0, 1);
    // Rows 0 to 11 are six pairs of tone and cadence, and rows 12 to 14 are ring types with their
    // own, smaller range, hence the two loops.
    for (std::size_t r = 0; r < 12; ++r) db.g_station_ring_set[r][i] = num(0, 9);
    for (std::size_t r = 12; r < 15; ++r) db.g_station_ring_set[r][i] = num(0, 3);

    db.g_mailbox_type[i] = num(0, 2);
    db.g_mailbox_max_messages[i] = num(0, 255);
    db.g_mailbox_retention_days[i] = num(0, 90);
    for (auto* t : {&db.g_mailbox_playback_order, &db.g_mailbox_auto_save_erase,
                    &db.g_mailbox_record_beep, &db.g_mailbox_update_mw_lamp, &db.g_mailbox_aa_dnd,
                    &db.g_mailbox_force_unscreened_transfer, &db.g_mailbox_auto_time_stamp,
                    &db.g_mailbox_sys_admin, &db.g_mailbox_next_call_rte_dial_option})
      (*t)[i] = num(0, 1);
    // The receiver accepts mailbox numbers in this range and turns one such as 1000 into UND, so
    // nothing outside it is drawn.
    db.g_mailbox_next_call_rte_mbox[i] = orUnd(344, 359);
    db.g_mailbox_directory[i] = num(0, 9);
  }

  // Console keys: no loops and no call timer on a console.
  for (auto& console : db.g_dss_console)
    for (std::size_t k = 0; k < console.function.size(); ++k) {
      int f = num(0, 28);
      // The unwanted functions are replaced and not drawn again, so each key uses the same number
      // of draws.
      if (f == KEY_SWITCHED_LOOP || f == KEY_FIXED_LOOP || f == KEY_CALL_TIMER) f = KEY_LINE;
      console.function[k] = f;
      console.data[k] = num(0, 65535);
    }

  db.g_vm_type = num(0, 3);
  db.g_vm_master_extension = orUnd(312, 319);
  auto& po = db.g_vm_port_options;
  po.name = text(20, letters);
  po.cos = num(0, 14);
  po.toll_level_day = num(0, 7);
  po.toll_level_night = num(0, 7);
  po.dial9_group = num(0, 8);
  po.operator_extension = orUnd(0, 207);
  // The loop variable has to be a reference, or the draw would go into a copy and leave the table
  // as it was.
  for (int& g : po.trunk_group_access) g = num(0, 1);
  for (int& t : db.g_vm_trunk_line_access) t = num(0, 3);
  auto& o = db.g_vm_options;
  o.subscriber_message_length = num(1, 4095);
  o.non_subscriber_message_length = num(1, 4095);
  o.backup_advance_time = num(1, 60);
  o.fax_transfer_extension = orUnd(0, 207);
  o.pager_callback_number = text(12, "0123456789");
  o.pager_callback_dial_delay = num(0, 99);
  for (int* v : {&o.pager_notify_interval, &o.notify_interval, &o.busy_notify_interval,
                 &o.rna_notify_interval})
    *v = num(1, 255);
  o.rna_notify_rings = num(1, 99);
  o.notify_attempts = num(1, 99);
  o.pager_retry_until_ack = num(0, 1);

  // Mailboxes: the rows of the other types stay as a download leaves them.
  auto& mm = db.g_vm_master_mailbox;
  for (std::size_t c = 0; c < MAILBOX_COUNT; ++c) {
    const int type = num(0, 4);
    // Row 10 holds the mailbox type, which decides below which of the dependent rows may be filled
    // in this column.
    mm.value[10][c] = type;
    mm.value[18][c] = num(0, 15);
    for (std::size_t r : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 11u, 12u, 26u, 30u, 31u})
      mm.value[r][c] = num(0, 1);
    // Must come after the loop above, which also draws a value for row 26, and before the branches
    // that fill the rows again for the type that uses them.
    mm.value[0][c] = mm.value[26][c] = mm.value[19][c] = mm.value[20][c] = 0;
    mm.value[28][c] = mm.value[29][c] = 0;
    // Type 1 uses rows 0, 19 and 20, and type 4 the parallel rows 26, 28 and 29. For the other
    // types all six stay at 0, since a value there would not return from a download.
    if (type == 1) {
      mm.value[0][c] = num(0, 1);
      mm.value[19][c] = num(0, 255);
      mm.value[20][c] = num(0, 99);
    } else if (type == 4) {
      mm.value[26][c] = num(0, 1);
      mm.value[28][c] = num(0, 255);
      mm.value[29][c] = num(0, 99);
    }
    // The three destination texts follow the type too: type 3 has row 16, type 2 row 22 and type 4
    // row 27, so a column has at most one of them filled.
    mm.text[16][c] = type == 3 ? orUnd(344, 359) : "";
    mm.text[22][c] = type == 2 ? orUnd(344, 359) : "";
    mm.text[27][c] = type == 4 ? orUnd(344, 359) : "";
    mm.value[14][c] = num(0, 90);
    mm.value[15][c] = num(0, 255);
    mm.value[23][c] = num(0, 10);
    mm.value[25][c] = num(0, 9);
    mm.value[32][c] = num(0, 7);
    mm.value[33][c] = num(0, 2);

    auto& rm = db.g_vm_routing_mailbox;
    const int rtype = num(0, 3);
    // Routing mailboxes follow the same pattern with their own row numbers. The type is in row 3;
    // type 1 uses rows 0, 6 and 7, and type 3 uses rows 10, 12 and 13.
    rm.value[3][c] = rtype;
    rm.value[5][c] = num(0, 15);
    for (std::size_t r : {1u, 2u, 14u, 15u}) rm.value[r][c] = num(0, 1);
    // The dependent rows are cleared first, so a database that is filled a second time keeps
    // nothing from an earlier type.
    rm.value[0][c] = rm.value[6][c] = rm.value[7][c] = 0;
    rm.value[10][c] = rm.value[12][c] = rm.value[13][c] = 0;
    if (rtype == 1) {
      rm.value[0][c] = num(0, 1);
      rm.value[6][c] = num(0, 255);
      rm.value[7][c] = num(0, 99);
    } else if (rtype == 3) {
      rm.value[10][c] = num(0, 1);
      rm.value[12][c] = num(0, 255);
      rm.value[13][c] = num(0, 99);
    }
    // Type 2 fills text row 8 and type 3 text row 11; types 0 and 1 have no destination.
    rm.text[8][c] = rtype == 2 ? orUnd(344, 359) : "";
    rm.text[11][c] = rtype == 3 ? orUnd(344, 359) : "";
    rm.value[9][c] = num(0, 10);
    rm.value[16][c] = num(0, 7);
    rm.value[17][c] = num(0, 2);
  }

  // Answer tables: what an entry's type leaves unsent comes back as the receiver decodes it.
  using namespace qx::core;
  for (int table = 1; table <= 8; ++table) {
    // Tables are counted from 1, and the helper turns the table number into the column that the
    // answer schedule uses.
    const auto c = static_cast<std::size_t>(vmAnswerColumn(table, 0));
    auto& as = db.g_vm_answer_schedule;
    as.value[VM_ANSWER_NEXT_TABLE][c] = num(0, 8);
    as.value[VM_ANSWER_SCHEDULE_OVERRIDE][c] = num(0, 1);
    as.text[VM_ANSWER_DEFAULT_MAILBOX][c] = orUnd(344, 359);
    as.text[VM_ANSWER_OVERRIDE_MAILBOX][c] = orUnd(0, 207);
    for (std::size_t e = 0; e < VM_ANSWER_ENTRIES; ++e) {
      const int type = num(0, 3);
      as.value[kVmAnswerTypeField[e]][c] = type;
      as.text[kVmAnswerMailboxField[e]][c] = orUnd(344, 359);
      // Type 0 has no times, so its hours and minutes must be 0.
      const bool timed = type != 0;
      as.value[kVmAnswerStartHourField[e]][c] = timed ? num(0, 23) : 0;
      as.value[kVmAnswerStartMinuteField[e]][c] = timed ? num(0, 59) : 0;
      as.value[kVmAnswerEndHourField[e]][c] = timed ? num(0, 23) : 0;
      as.value[kVmAnswerEndMinuteField[e]][c] = timed ? num(0, 59) : 0;
      as.value[kVmAnswerStartDayField[e]][c] = type == 0 ? 0xFFFF : num(0, 6);
      // Type 0 has no days and holds FFFF in both cells. Type 1 has a start day but no end day,
      // which is then 0. Types 2 and 3 have both.
      as.value[kVmAnswerEndDayField[e]][c] = type == 0 ? 0xFFFF : type == 1 ? 0 : num(0, 6);
      // Type 3 alone has the two date cells. Their mark for no value is -1, unlike the FFFF of the
      // day cells, so the two must not be mixed up.
      as.value[kVmAnswerFirstDateField[e]][c] = type == 3 ? num(0, 11) : -1;
      as.value[kVmAnswerSecondDateField[e]][c] = type == 3 ? num(0, 30) : -1;
    }
  }

  for (int table = 1; table <= 16; ++table)
    for (int key = 0; key < qx::datafile::kDialActionKeys; ++key) {
      // Row and column come from the data file's own layout functions, so the filler follows that
      // layout and does not hold a second copy of it.
      const auto r = static_cast<std::size_t>(
          qx::datafile::dialActionRow(qx::datafile::dialActionSlot(table), key));
      const auto c = static_cast<std::size_t>(qx::datafile::dialActionColumn(table));
      db.g_vm_dial_action.action[r][c] = num(0, 7);
      db.g_vm_dial_action.number[r][c] = text(6, "0123456789*#XNIP");
    }
}

// Every cell the station, key, console and voice-mail programs carry, for the given ports.
inline void expectStationTablesEqual(const qx::core::SystemDatabase& a,
                                     const qx::core::SystemDatabase& b,
                                     std::span<const int> ports) {
  using Ints = qx::core::StationInts qx::core::StationTables::*;
  using Texts = qx::core::StationTexts qx::core::StationTables::*;
  using qx::core::StationTables;
  // Pointers to members let one loop compare all the integer tables. A failure prints the position
  // in this list, counted from 0, so "table 3" means g_station_dss_type. A new table is not
  // compared until it is added here.
  static const Ints kInts[] = {
      &StationTables::g_station_type,
      &StationTables::g_station_dci_type,
      &StationTables::g_station_setup_item3,
      &StationTables::g_station_dss_type,
      &StationTables::g_station_door_box_chime,
      &StationTables::g_station_dss_block_number,
      &StationTables::g_station_second_channel,
      &StationTables::g_station_cos,
      &StationTables::g_station_toll_level_day,
      &StationTables::g_station_toll_level_night,
      &StationTables::g_station_setup_item11,
      &StationTables::g_station_setup_item12,
      &StationTables::g_station_setup_item13,
      &StationTables::g_station_access_level,
      &StationTables::g_station_setup_item16,
      &StationTables::g_station_setup_item17,
      &StationTables::g_station_did_intercept,
      &StationTables::g_station_setup_item19,
      &StationTables::g_station_relay_owner,
      &StationTables::g_station_dnd,
      &StationTables::g_station_ring_group,
      &StationTables::g_station_pickup_group,
      &StationTables::g_station_privacy_release_group,
      &StationTables::g_station_offhook_signal_icm,
      &StationTables::g_station_offhook_signal_hotline,
      &StationTables::g_station_offhook_signal_co,
      &StationTables::g_station_handsfree_reply_icm,
      &StationTables::g_station_auto_handsfree,
      &StationTables::g_station_busy_lamp_field,
      &StationTables::g_station_line_dial_up,
      &StationTables::g_station_dial9_group,
      &StationTables::g_station_retain_trunk_volume,
      &StationTables::g_station_key_access_outbound,
      &StationTables::g_station_page_zone,
      &StationTables::g_station_background_music,
      &StationTables::g_station_ring_down_type,
      &StationTables::g_station_speed_dial_block,
      &StationTables::g_station_answering_machine,
      &StationTables::g_station_voice_announce_icm,
      &StationTables::g_station_headset_voice_announce_icm,
      &StationTables::g_station_page_via_speaker,
      &StationTables::g_station_headset,
      &StationTables::g_station_ringing_line_preference,
      &StationTables::g_station_hunt_type,
      &StationTables::g_station_prime_line_type,
      &StationTables::g_station_prime_line_key,
      &StationTables::g_station_cid_log_type,
      &StationTables::g_station_cid_log_records,
      &StationTables::g_station_language,
      &StationTables::g_mailbox_type,
      &StationTables::g_mailbox_max_messages,
      &StationTables::g_mailbox_playback_order,
      &StationTables::g_mailbox_auto_save_erase,
      &StationTables::g_mailbox_retention_days,
      &StationTables::g_mailbox_record_beep,
      &StationTables::g_mailbox_update_mw_lamp,
      &StationTables::g_mailbox_aa_dnd,
      &StationTables::g_mailbox_force_unscreened_transfer,
      &StationTables::g_mailbox_auto_time_stamp,
      &StationTables::g_mailbox_sys_admin,
      &StationTables::g_mailbox_next_call_rte_dial_option,
      &StationTables::g_mailbox_directory,
  };
  // The text tables need a list of their own because their member type differs; a failure prints
  // "text" and the position.
  static const Texts kTexts[] = {
      &StationTables::g_station_name,     &StationTables::g_station_overflow_destination,
      &StationTables::g_station_operator, &StationTables::g_station_ring_down_destination,
      &StationTables::g_station_ani_id,   &StationTables::g_station_hunt_destination,
      &StationTables::g_station_pin_code, &StationTables::g_mailbox_next_call_rte_mbox,
  };
  for (int p : ports) {
    const auto i = static_cast<std::size_t>(p);
    // EXPECT does not stop the test, so one run reports all the cells that differ and not just the
    // first.
    for (std::size_t t = 0; t < std::size(kInts); ++t)
      EXPECT_EQ((a.*kInts[t])[i], (b.*kInts[t])[i]) << "table " << t << " port " << p;
    for (std::size_t t = 0; t < std::size(kTexts); ++t)
      EXPECT_EQ((a.*kTexts[t])[i], (b.*kTexts[t])[i]) << "text " << t << " port " << p;
    for (std::size_t k = 0; k < 24; ++k) {
      // Labels are left out on purpose: a download writes them from function and data, while
      // fillStationTables does not set them, so the two sides may differ there.
      EXPECT_EQ(a.g_station_function_key[i].function[k], b.g_station_function_key[i].function[k])
          << p << " key " << k;
      EXPECT_EQ(a.g_station_function_key[i].data[k], b.g_station_function_key[i].data[k]);
      EXPECT_EQ(a.g_station_dss_key[i].function[k], b.g_station_dss_key[i].function[k]);
    }
    for (std::size_t k = 0; k < 12; ++k)
      EXPECT_EQ(a.g_station_soft_key[i][k], b.g_station_soft_key[i][k]);
    for (std::size_t t = 0; t < 64; ++t) {
      EXPECT_EQ(a.g_station_trunk_line_access[t][i], b.g_station_trunk_line_access[t][i]);
      EXPECT_EQ(a.g_station_trunk_ring_assign[t][i], b.g_station_trunk_ring_assign[t][i]);
    }
    for (std::size_t g = 0; g < 9; ++g)
      EXPECT_EQ(a.g_station_trunk_group_access[g][i], b.g_station_trunk_group_access[g][i]);
    for (std::size_t r = 0; r < 15; ++r)
      EXPECT_EQ(a.g_station_ring_set[r][i], b.g_station_ring_set[r][i]) << "row " << r;
  }
  // Consoles and the voice-mail tables below belong to no port, so they are compared in full
  // whatever `ports` holds.
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(a.g_dss_console[c].function, b.g_dss_console[c].function) << "console " << c;
    EXPECT_EQ(a.g_dss_console[c].data, b.g_dss_console[c].data) << "console " << c;
  }
  EXPECT_EQ(a.g_vm_type, b.g_vm_type);
  EXPECT_EQ(a.g_vm_master_extension, b.g_vm_master_extension);
  EXPECT_EQ(a.g_vm_port_options, b.g_vm_port_options);
  EXPECT_EQ(a.g_vm_trunk_line_access, b.g_vm_trunk_line_access);
  EXPECT_EQ(a.g_vm_options, b.g_vm_options);
  // These structures are compared as a whole, so a failure does not name the cell. Cells that no
  // program carries must be equal as well if the structure's equality covers them.
  EXPECT_EQ(a.g_vm_master_mailbox, b.g_vm_master_mailbox);
  EXPECT_EQ(a.g_vm_routing_mailbox, b.g_vm_routing_mailbox);
  EXPECT_EQ(a.g_vm_answer_schedule, b.g_vm_answer_schedule);
  EXPECT_EQ(a.g_vm_dial_action, b.g_vm_dial_action);
}

}  // namespace qx::programs::test
