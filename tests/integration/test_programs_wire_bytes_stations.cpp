// The per-station programs (keys 1701, 1703, 1705; setup and options 1801 to 1808) and the DSS
// consoles (1704): what each sender leaves in the simulated system against item streams
// written out here by hand from the fixture's values, and what the receivers make of those
// same bytes.
#include "core/programs/program_table.h"
#include "core/programs/station_programs.h"
#include "tests/core/test_program_station_support.h"
#include "tests/integration/test_programs_wire_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::programs::test::wire;
using qx::core::SystemDatabase;

namespace {

// Key codes of 1701 and of the DSS consoles: Line to Save are 127 on from their function;
// Headset, Call Forward and Account Code go down from 0x9B. A console has no loop keys.
int keyCode(int function, int data, bool console) {
  if (function >= KEY_LINE && function <= KEY_SAVE) return 127 + function;
  if (function == KEY_HEADSET) return 0x9B;
  if (function == KEY_CALL_FORWARD) return 0x9A;
  if (function == KEY_ACCOUNT_CODE) return 0x99;
  // A console leaves here with its plain function for whatever the tests above did not catch, so
  // the loop codes below go out for station keys only. An undefined key must leave here too, or it
  // would be coded as a fixed loop.
  if (console || function == KEY_UNDEFINED) return function;
  // What is left is taken for a loop key: switched loop is 0x80 whatever its data, and a fixed
  // loop carries its data in the code, so data 2 gives 0xF2.
  return function == KEY_SWITCHED_LOOP ? 0x80 : 0xF0 + data;
}

// One item of 72 bytes: 24 keys of three bytes, a code byte and then the data as 16 bits. The data
// goes out in full even when the code already contains it.
Bytes expected1701(const SystemDatabase& db, int port) {
  const auto& keys = db.g_station_function_key[port];
  Bytes out;
  header(out, 0, 72);
  for (int k = 0; k < 24; ++k) {
    put8(out, keyCode(keys.function[k], keys.data[k], false));
    put16(out, keys.data[k]);
  }
  return out;
}

// The 48 bytes are 24 keys of 16 bits each, written without any code translation.
Bytes expected1703(const SystemDatabase& db, int port) {
  Bytes out;
  header(out, 0, 48);
  for (int k = 0; k < 24; ++k) put16(out, db.g_station_dss_key[port].function[k]);
  return out;
}

Bytes expected1705(const SystemDatabase& db, int port) {
  Bytes out;
  header(out, 0, 12);
  for (int k = 0; k < 12; ++k) put8(out, db.g_station_soft_key[port][k]);
  return out;
}

// Same three-byte key layout as 1701, 110 keys making 330 bytes, but coded with the console flag
// set. The index is a console from 0 to 3, not a port.
Bytes expected1704(const SystemDatabase& db, int console) {
  const auto& keys = db.g_dss_console[console];
  Bytes out;
  header(out, 0, 330);
  for (int k = 0; k < 110; ++k) {
    put8(out, keyCode(keys.function[k], keys.data[k], true));
    put16(out, keys.data[k]);
  }
  return out;
}

// One-byte items numbered from `first`.
void byteItems(Bytes& out, int first, std::initializer_list<int> values) {
  // The item number comes from the position in the list, so inserting or dropping a value
  // renumbers all that follow. A caller that goes on with its own header must start at first plus
  // the number of values.
  for (int v : values) {
    header(out, first++, 1);
    put8(out, v);
  }
}

Bytes expected1801(const SystemDatabase& db, int p) {
  // Indexed by the stored station type, 0 to 9: type 3 goes as 6, type 9 as 50.
  const int terminalCodes[] = {0, 1, 2, 6, 9, 10, 15, 21, 22, 50};
  const int type = db.g_station_type[p];
  const int relay = db.g_station_relay_owner[p];
  Bytes out;
  // Guards the array lookup below. A type such as 11 has no entry and goes through heldByte
  // instead.
  const bool known = type >= 0 && type <= 9;
  byteItems(out, 0, {known ? terminalCodes[type] : heldByte(type)});
  // Item 1 is a constant zero of 16 bits; nothing in the database feeds it.
  header(out, 1, 2);
  put16(out, 0);
  byteItems(out, 2, {db.g_station_dci_type[p], db.g_station_setup_item3[p]});
  header(out, 4, 20);
  putText(out, db.g_station_name[p], 20);
  // Items 5 to 14. Item 5 depends on the type: a door box sends its chime, types 1 to 4 and
  // unknown types send the DSS type, the rest send 0. The DSS block number and item 11 are stored
  // one above their wire value, so a stored 1 goes as 0.
  byteItems(out, 5,
            {type == STATION_TYPE_DOOR_BOX        ? db.g_station_door_box_chime[p]
             : (type >= 1 && type <= 4) || !known ? db.g_station_dss_type[p]
                                                  : 0,
             db.g_station_dss_block_number[p] - 1, db.g_station_second_channel[p],
             db.g_station_cos[p], db.g_station_toll_level_day[p], db.g_station_toll_level_night[p],
             db.g_station_setup_item11[p] - 1, db.g_station_setup_item12[p],
             db.g_station_setup_item13[p], db.g_station_access_level[p]});
  header(out, 15, 2);
  putExtension(out, db.g_station_overflow_destination[p]);
  byteItems(out, 16,
            {db.g_station_setup_item16[p], db.g_station_setup_item17[p],
             db.g_station_did_intercept[p], db.g_station_setup_item19[p]});
  header(out, 20, 2);
  // The owners count down from the top of the 16-bit range, but not in order: 0 is FFFF, 1 is
  // FFFD, 2 is FFFE. Any other owner, such as 3, goes as 0.
  put16(out, relay == 0 ? 0xFFFF : relay == 1 ? 0xFFFD : relay == 2 ? 0xFFFE : 0);
  return out;
}

// Off-hook signalling Voice Over (2) goes as 3 for intercom and hotline calls.
int voiceOver(int v) { return v == 2 ? 3 : v; }

Bytes expected1802(const SystemDatabase& db, int p) {
  // Items 0 to 15 are single bytes. Only the intercom and hotline signalling pass through
  // voiceOver; the CO signalling goes as stored, so a 2 in it stays 2.
  Bytes out;
  byteItems(
      out, 0,
      {db.g_station_dnd[p], db.g_station_ring_group[p], db.g_station_pickup_group[p],
       db.g_station_privacy_release_group[p], voiceOver(db.g_station_offhook_signal_icm[p]),
       voiceOver(db.g_station_offhook_signal_hotline[p]), db.g_station_offhook_signal_co[p],
       db.g_station_handsfree_reply_icm[p], db.g_station_auto_handsfree[p],
       db.g_station_busy_lamp_field[p], db.g_station_line_dial_up[p], db.g_station_dial9_group[p],
       db.g_station_retain_trunk_volume[p], db.g_station_key_access_outbound[p],
       db.g_station_page_zone[p], db.g_station_background_music[p]});
  header(out, 16, 2);
  putExtension(out, db.g_station_operator[p]);
  // The ring-down destination goes less its bin offset; none, or "UND", goes as FF FF.
  const int type = db.g_station_ring_down_type[p];
  const std::string& text = db.g_station_ring_down_destination[p];
  // Indexed by ring-down type, so types 0 and 1 subtract nothing and type 2 subtracts 700. For
  // type 3 the offset follows the speed-dial numbering: destination 25 under setting 0 and
  // destination 205 under setting 1 both go as bin 5.
  const int offsets[] = {0, 0, 700,
                         db.g_system_options_1.speed_dial_digits == 0   ? 20
                         : db.g_system_options_1.speed_dial_digits == 1 ? 200
                                                                        : 2000};
  header(out, 17, 3);
  put8(out, type);
  // The type is tested before the text, so a destination left behind under type 0 is ignored.
  // Other types must lie within 1 to 3 here, as they index the offsets.
  put16(out, type == 0 || text == "UND" ? 0xFFFF
                                        : wireNumber(wire::leadingNumber(text) - offsets[type]));
  byteItems(out, 18, {db.g_station_speed_dial_block[p], db.g_station_answering_machine[p]});
  header(out, 20, 4);
  putDialDigits(out, db.g_station_ani_id[p], 4);
  return out;
}

// Two bits a trunk, four trunks to a byte, the first trunk lowest.
Bytes trunkPairs(const qx::core::Table<int, 64, 208>& table, int p) {
  Bytes out;
  header(out, 0, 16);
  for (int j = 0; j < 16; ++j) {
    int v = 0;
    // Trunks 0 to 3 with values 1, 2, 0 and 3 give 1 + 8 + 0 + 192 = 0xC9. A value above 3 would
    // spill into the bits of the next trunk, so the table must hold 0 to 3. The trunk is the first
    // index and the port the second.
    for (int k = 0; k < 4; ++k) v |= table[4 * j + k][p] << (2 * k);
    put8(out, v);
  }
  return out;
}
Bytes expected1803(const SystemDatabase& db, int p) {
  return trunkPairs(db.g_station_trunk_line_access, p);
}
// Differs from 1803 only in the table it packs, so a change in trunkPairs affects both programs.
Bytes expected1805(const SystemDatabase& db, int p) {
  return trunkPairs(db.g_station_trunk_ring_assign, p);
}

Bytes expected1804(const SystemDatabase& db, int p) {
  Bytes out;
  header(out, 0, 9);
  for (int g = 0; g < 9; ++g) put8(out, db.g_station_trunk_group_access[g][p]);
  return out;
}

Bytes expected1806(const SystemDatabase& db, int p) {
  // Rows 0 to 11 are six pairs that fill items 3 to 8; rows 12 to 14 fill items 0 to 2. The wire
  // order is therefore not the row order.
  const auto& r = db.g_station_ring_set;
  Bytes out;
  // Stored 0 to 3 go as 3 to 6; a value outside that range is left to heldByte.
  for (int i = 0; i < 3; ++i)
    byteItems(out, i,
              {r[12 + i][p] >= 0 && r[12 + i][p] <= 3 ? r[12 + i][p] + 3 : heldByte(r[12 + i][p])});
  for (int i = 0; i < 6; ++i) {
    header(out, 3 + i, 2);
    put8(out, r[2 * i][p]);
    // The second row of a pair is turned round by one within ten: a stored 0 goes as 1, and a
    // stored 9 goes as 0.
    put8(out, (r[2 * i + 1][p] + 1) % 10);
  }
  return out;
}

Bytes expected1807(const SystemDatabase& db, int p) {
  const int hunt = db.g_station_hunt_type[p];
  const int log = db.g_station_cid_log_type[p];
  Bytes out;
  byteItems(out, 0,
            {db.g_station_voice_announce_icm[p], db.g_station_headset_voice_announce_icm[p],
             db.g_station_page_via_speaker[p], db.g_station_headset[p],
             db.g_station_ringing_line_preference[p]});
  // Three bytes: the hunt type, then its destination in 16 bits.
  header(out, 5, 3);
  put8(out, hunt);
  // Without hunting the stored destination is not sent, even if one is still there; FF FF takes
  // its place.
  if (hunt == 0)
    put16(out, 0xFFFF);
  else
    putExtension(out, db.g_station_hunt_destination[p]);
  byteItems(out, 6, {db.g_station_prime_line_type[p], db.g_station_prime_line_key[p]});
  header(out, 8, 4);
  putDialDigits(out, db.g_station_pin_code[p], 4);
  header(out, 9, 2);
  // One number carries both log type and size. Type 1 sends the record count itself, type 2 adds
  // 99, so 3 records go as 102, and any other type sends 0 whatever the count.
  put16(out, log == 1   ? db.g_station_cid_log_records[p]
             : log == 2 ? db.g_station_cid_log_records[p] + 99
                        : 0);
  byteItems(out, 10, {db.g_station_language[p]});
  return out;
}

Bytes expected1808(const SystemDatabase& db, int p) {
  Bytes out;
  byteItems(out, 0,
            {db.g_mailbox_type[p], db.g_mailbox_max_messages[p], db.g_mailbox_playback_order[p],
             db.g_mailbox_auto_save_erase[p], db.g_mailbox_retention_days[p],
             db.g_mailbox_record_beep[p], db.g_mailbox_update_mw_lamp[p], db.g_mailbox_aa_dnd[p],
             db.g_mailbox_force_unscreened_transfer[p], db.g_mailbox_auto_time_stamp[p],
             db.g_mailbox_sys_admin[p], db.g_mailbox_next_call_rte_dial_option[p]});
  header(out, 12, 2);
  putExtension(out, db.g_mailbox_next_call_rte_mbox[p]);
  // Only a stored 9 is recoded, to 11; other directory values pass unchanged.
  byteItems(out, 13, {db.g_mailbox_directory[p] == 9 ? 11 : db.g_mailbox_directory[p]});
  return out;
}

// Ties a program number to the function that writes its expected bytes. Both tests walk the same
// table, so a row added to it is checked for sending and for receiving.
struct StationCase {
  int program;
  bool keys;  // sent for the stations only, not for the voice-mail ports
  Bytes (*expected)(const SystemDatabase&, int port);
};

// 1704 is not listed because it is indexed by console and is sent and received in one call; the
// tests handle it apart.
const StationCase kStationCases[] = {
    {1701, true, expected1701},  {1703, true, expected1703},  {1705, true, expected1705},
    {1801, false, expected1801}, {1802, false, expected1802}, {1803, false, expected1803},
    {1804, false, expected1804}, {1805, false, expected1805}, {1806, false, expected1806},
    {1807, false, expected1807}, {1808, false, expected1808},
};

// Values at the edges the layouts name, on ports 0 and 1: codes outside their lists, stored
// values one off the wire's, undefined, too long and unclean texts, keys without a code.
void applyEdgeValues(SystemDatabase& db) {
  // Type 11 is outside the list, so item 0 of 1801 falls to heldByte and item 5 takes the DSS type
  // 2 set below. Port 1 is the door box, whose item 5 is the chime 3.
  db.g_station_type[0] = 11;
  db.g_station_dss_type[0] = 2;
  db.g_station_type[1] = STATION_TYPE_DOOR_BOX;
  db.g_station_door_box_chime[1] = 3;
  db.g_station_dss_block_number[0] = 0;
  // Owner 3 has no code of its own and is expected as 0; owner 1 on the next port is expected as
  // FFFD.
  db.g_station_relay_owner[0] = 3;
  db.g_station_relay_owner[1] = 1;
  db.g_station_name[0] = "A station name of 25 chars";
  db.g_station_overflow_destination[0] = "UND";
  db.g_station_overflow_destination[1] = " 11";  // goes as 11, as the page shows it
  // The same 2 in both columns is expected as 3 for intercom and as 2 for CO.
  db.g_station_offhook_signal_icm[0] = 2;
  db.g_station_offhook_signal_co[0] = 2;
  // Port 0 has a destination but type 0, port 1 has a type but no destination; both must end as FF
  // FF.
  db.g_station_ring_down_type[0] = 0;
  db.g_station_ring_down_destination[0] = "205";
  db.g_station_ring_down_type[1] = 1;
  db.g_station_ring_down_destination[1] = "UND";
  db.g_station_ani_id[0] = "0#1234";
  db.g_station_operator[0] = "";
  db.g_station_operator[1] = "-5";  // no number 16 bits carry: none
  db.g_station_hunt_type[0] = 0;
  db.g_station_hunt_destination[0] = "12";
  db.g_station_hunt_type[1] = 3;
  db.g_station_hunt_destination[1] = "UND";
  db.g_station_cid_log_type[0] = 3;
  // Type 2 with 3 records is expected as 102, while type 3 on port 0 is expected as 0.
  db.g_station_cid_log_type[1] = 2;
  db.g_station_cid_log_records[1] = 3;
  db.g_mailbox_directory[0] = 9;
  db.g_mailbox_next_call_rte_mbox[0] = "UND";
  db.g_mailbox_next_call_rte_mbox[1] = "359";
  db.g_station_ring_set[12][0] = 3;
  // Row 1 belongs to item 3 and wraps from 9 to 0; row 3 belongs to item 4 and goes from 0 to 1.
  db.g_station_ring_set[1][0] = 9;
  db.g_station_ring_set[3][0] = 0;
  auto& keys = db.g_station_function_key[0];
  // One key for each branch a station key can take in keyCode. Functions and data are paired by
  // position, and the loop count of 7 must match both arrays.
  const int functions[] = {KEY_LINE,         KEY_FIXED_LOOP,    KEY_HEADSET,  KEY_CALL_FORWARD,
                           KEY_ACCOUNT_CODE, KEY_SWITCHED_LOOP, KEY_UNDEFINED};
  const int data[] = {3, 2, 0xFFFF, 0x10, 0, 7, 0};
  for (int k = 0; k < 7; ++k) {
    keys.function[k] = functions[k];
    keys.data[k] = data[k];
  }
  db.g_station_dss_key[0].function[0] = 0xFFFF;
  db.g_station_dss_key[0].function[1] = 312;
  db.g_dss_console[0].function[0] = KEY_NIGHT;
  db.g_dss_console[0].data[0] = 0xFFFF;
  db.g_dss_console[0].function[1] = KEY_PAGE_ZONE;
  db.g_dss_console[0].data[1] = 3;
  db.g_dss_console[1].function[2] = KEY_CALL_TIMER;
}

// Ports from 200 on are the voice-mail ports, which the tests skip for the key programs. Port 207
// is the last one that fits the 208 columns of the trunk tables.
std::vector<int> testPorts(int model) {
  if (model == MODEL_QX1000) return {0, 1, 16, 33, 200, 207};
  return {0, 1, 16, 33, 64, 127, 200, 207};
}

class ProgramsWireBytesStations : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ProgramsWireBytesStations, TheSystemHoldsWhatTheProgramsMean) {
  const int model = GetParam();
  const std::vector<int> ports = testPorts(model);
  // Each seed gets its own session and fill. Seed 2 also has the edge values laid over the fill,
  // which must happen after filling or they would be overwritten.
  for (unsigned seed : {31u, 83u, 2u}) {
    SimSession t(model);
    // ASSERT leaves the test at once, so nothing below works with a session that did not start.
    ASSERT_TRUE(t.started);
    fillStationTables(*t.db, ports, seed);
    if (seed == 2) applyEdgeValues(*t.db);
    auto& store = t.sim.store();
    for (const StationCase& c : kStationCases)
      for (int port : ports) {
        if (c.keys && port >= 200) continue;
        // The send has to come first, since the next line reads back what it left in the store
        // under the same program and port.
        EXPECT_EQ(findProgram(c.program)->send(t.s, port), SendOutcome::Sent);
        EXPECT_EQ(store.get(c.program, static_cast<std::uint16_t>(port)), c.expected(*t.db, port))
            << "program " << c.program << " port " << port << " seed " << seed;
      }
    // One call sends the consoles together, but each is read back under its own index.
    EXPECT_EQ(SendProgram1704(t.s), SendOutcome::Sent);
    for (int console = 0; console < 4; ++console)
      EXPECT_EQ(store.get(1704, static_cast<std::uint16_t>(console)), expected1704(*t.db, console))
          << "console " << console << " seed " << seed;
    // The senders must also finish without writing to the log, edge values included.
    EXPECT_TRUE(t.logEntries().empty());
  }
}

// Runs the other way: bytes built from one database are put in the store, and the receivers must
// rebuild that database in another. The edge values are left out; some are lost on the wire, such
// as a destination of 12 under hunt type 0, which goes as FF FF.
TEST_P(ProgramsWireBytesStations, TheReceiversReadTheBytesTheSystemAnswers) {
  const int model = GetParam();
  const std::vector<int> ports = testPorts(model);
  SimSession r(model);
  ASSERT_TRUE(r.started);
  auto want = std::make_unique<SystemDatabase>();
  // This must be set before 1802 is received, or a type 3 destination would get the wrong offset
  // added back.
  fillStationTables(*want, ports, 47);
  // The ring-down bins are counted from the speed-dial numbering the database holds.
  r.db->g_system_options_1.speed_dial_digits = want->g_system_options_1.speed_dial_digits;
  auto& store = r.sim.store();
  for (const StationCase& c : kStationCases)
    for (int port : ports) {
      if (c.keys && port >= 200) continue;
      store.put(c.program, static_cast<std::uint16_t>(port), c.expected(*want, port));
      EXPECT_EQ(findProgram(c.program)->receive(r.s, port), ReceiveOutcome::Received)
          << c.program << " port " << port;
    }
  std::vector<std::pair<int, Bytes>> consoles;
  for (int console = 0; console < 4; ++console)
    consoles.emplace_back(console, expected1704(*want, console));
  // For receiving, the four consoles are put in the store as one grouped answer under index FFFF,
  // unlike the single entries the sender leaves.
  store.put(1704, 0xFFFF, grouped(consoles));
  EXPECT_EQ(ReceiveProgram1704(r.s), ReceiveOutcome::Received);
  EXPECT_TRUE(r.logEntries().empty());

  auto& got = *r.db;
  for (int port : ports)
    if (port >= 200) {
      // The keys of the voice-mail ports are not these programs'.
      const auto i = static_cast<std::size_t>(port);
      // No receiver ran for these keys, so the wanted values are copied in to keep the final
      // comparison to what was received. A table copied here is no longer checked, so copy only
      // what these programs do not carry.
      got.g_station_function_key[i] = want->g_station_function_key[i];
      got.g_station_dss_key[i] = want->g_station_dss_key[i];
      got.g_station_soft_key[i] = want->g_station_soft_key[i];
    }
  // Nor are the voice-mail tables.
  got.g_vm_type = want->g_vm_type;
  got.g_vm_master_extension = want->g_vm_master_extension;
  got.g_vm_port_options = want->g_vm_port_options;
  got.g_vm_trunk_line_access = want->g_vm_trunk_line_access;
  got.g_vm_options = want->g_vm_options;
  got.g_vm_master_mailbox = want->g_vm_master_mailbox;
  got.g_vm_routing_mailbox = want->g_vm_routing_mailbox;
  got.g_vm_answer_schedule = want->g_vm_answer_schedule;
  got.g_vm_dial_action = want->g_vm_dial_action;
  expectStationTablesEqual(*want, got, ports);
}

INSTANTIATE_TEST_SUITE_P(BothModels, ProgramsWireBytesStations,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           // The model name becomes the test's suffix; googletest needs these
                           // names to be unique and made of letters, digits or underscores.
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });
