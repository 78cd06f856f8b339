// The toll, trunk, speed-dial, account-code, caller-ID and DID programs: what each sender
// leaves in the simulated system against item streams written out here by hand from the
// fixture's values, and what the receivers make of those same bytes.
#include "core/programs/call_programs.h"
#include "core/programs/program_table.h"
#include "tests/core/test_program_call_support.h"
#include "tests/integration/test_programs_wire_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::programs::test::wire;
using qx::core::SystemDatabase;

namespace {

// Index for a program that is one whole: its bytes are stored under it, a grouped stream goes in
// under it too, and it fills the index list of cases that have no level, trunk or block.
const int kWhole = 0xFFFF;
// The store and the expected functions take the port, the senders and receivers take the trunk
// index, so 216 is added or taken off between them: trunk 3 is port 219.
const int kTrunkBase = 216;  // a trunk's place among the ports

// Two bytes to a code: the first digit alone, then the second and third in the high and low half
// of one byte. The 96 slots of a table therefore take 192 bytes.
void putThreeDigits(Bytes& out, const std::string& code) {
  put8(out, tollAt(code, 0));
  put8(out, tollAt(code, 1) << 4 | tollAt(code, 2));
}
// Four bytes to a code, the two halves packed like a three-digit code each. Only the very first
// byte has 0x80 set, which sets it apart from the three-digit form.
void putSixDigits(Bytes& out, const std::string& code) {
  put8(out, 0x80 | tollAt(code, 0));
  put8(out, tollAt(code, 1) << 4 | tollAt(code, 2));
  put8(out, tollAt(code, 3));
  put8(out, tollAt(code, 4) << 4 | tollAt(code, 5));
}
// Item 0 of every table that carries dial codes. It must be written first, since the items after
// it are numbered from 1.
void putUnits(Bytes& out, const SystemDatabase& db) {
  header(out, 0, 2);
  put16(out, db.g_dial_code_units);
}

// One level's stream has 17 items: 0 to 4 are the dialing options, 5 the region, 6 to 15 a pair of
// bytes for each digit after zero, and 16 the emergency number in 8 bytes.
Bytes expected0601(const SystemDatabase& db, int, int level) {
  const auto& o = db.g_toll_level_option;
  Bytes out;
  int n = 0;
  for (const auto* row : {&o.active_dial_pad, &o.n11_dialing, &o.operator_assisted_calls,
                          &o.international_dialing, &o.dial_101x}) {
    header(out, n++, 1);
    put8(out, (*row)[level]);
  }
  header(out, 5, 1);
  // The region is the same for all seven levels but is repeated in each one's stream. Only the two
  // named regions are translated; another stored value goes through heldByte.
  put8(out, db.g_toll_region == TOLL_REGION_UNITED_STATES   ? 1
            : db.g_toll_region == TOLL_REGION_LATIN_AMERICA ? 2
                                                            : heldByte(db.g_toll_region));
  for (int p = 0; p < 10; ++p) {
    header(out, 6 + p, 2);
    put8(out, db.g_toll_zero_plus_n_dialing[p][0][level]);
    put8(out, db.g_toll_zero_plus_n_dialing[p][1][level]);
  }
  header(out, 16, 8);
  putDialDigits(out, db.g_toll_emergency_number[level], 8);
  return out;
}

// The three-digit tables send all 96 slots with their type.
Bytes threeDigitTable(const SystemDatabase& db, int family, int level) {
  // The first index of the table picks the family. Families 0, 1 and 3 come through here; 2 and 4
  // have six-digit codes and a count, and are built separately.
  const auto& table = db.g_toll_code_table[family][level];
  Bytes out;
  putUnits(out, db);
  header(out, 1, 1);
  put8(out, table.table_type);
  longHeader(out, 2, 192);
  for (int k = 0; k < 96; ++k) putThreeDigits(out, table.code[k]);
  return out;
}
Bytes expected0602(const SystemDatabase& db, int, int level) {
  return threeDigitTable(db, 0, level);
}
Bytes expected0603(const SystemDatabase& db, int, int level) {
  return threeDigitTable(db, 1, level);
}
Bytes expected0605(const SystemDatabase& db, int, int level) {
  return threeDigitTable(db, 3, level);
}

// The six-digit tables send their counted codes; 0606 without a type.
Bytes expected0604(const SystemDatabase& db, int, int level) {
  const auto& table = db.g_toll_code_table[2][level];
  // The counts lie in one row, seven levels to a family, so family 2 begins at 2 * 7 = 14. Level 3
  // of this program reads count 17.
  const int n = db.g_dial_code_count[14 + level];
  Bytes out;
  putUnits(out, db);
  header(out, 1, 1);
  put8(out, table.table_type);
  longHeader(out, 2, 4 * n);
  for (int k = 0; k < n; ++k) putSixDigits(out, table.code[k]);
  return out;
}
Bytes expected0606(const SystemDatabase& db, int, int level) {
  const auto& table = db.g_toll_code_table[4][level];
  // Family 4 begins at 4 * 7 = 28 in the counts. The five families use 0 to 34, which is why the
  // caller-ID tables further down start at 35.
  const int n = db.g_dial_code_count[28 + level];
  Bytes out;
  putUnits(out, db);
  // With no type item before them, the codes are item 1 here, not item 2.
  longHeader(out, 1, 4 * n);
  for (int k = 0; k < n; ++k) putSixDigits(out, table.code[k]);
  return out;
}

// Gain index 30 is 0 dB and goes as 0; above it as it is, below it as 30 less the index.
int gainCode(int v) { return v == 30 ? 0 : v < 30 ? 30 - v : v; }

Bytes expected1001(const SystemDatabase& db, int, int port) {
  const int t = port - kTrunkBase;
  Bytes out;
  header(out, 0, 1);
  // Types 1 to 14 go as 0x33 to 0x40, and anything outside that range as 0. The edge values try
  // both sides: 14 gives 0x40, 15 and 0 give 0.
  put8(out, db.g_trunk_type[t] >= 1 && db.g_trunk_type[t] <= 14 ? 0x32 + db.g_trunk_type[t] : 0);
  // This item is always 0xFFFF and reads nothing from the tables.
  header(out, 1, 2);
  put16(out, 0xFFFF);
  header(out, 2, 20);
  putText(out, db.g_trunk_name[t], 20);
  header(out, 3, 1);
  put8(out, gainCode(db.g_trunk_transmit_gain[t]));
  header(out, 4, 1);
  put8(out, gainCode(db.g_trunk_receive_gain[t]));
  // Loop lengths 0 and 1 go as 1 and 2, any other value unchanged, so a stored 2 is also sent as 2
  // and cannot be told from a stored 1 on the wire.
  const int loop = db.g_trunk_loop_length[t];
  // The order of this list is the item order on the wire: an entry added or moved shifts the
  // number of every item after it. The ANI digit count and delimiter go one higher than stored.
  const int bytes[] = {db.g_trunk_cos[t],
                       db.g_trunk_pbx_line[t],
                       db.g_trunk_disable_forced_account_codes[t],
                       loop == 0   ? 1
                       : loop == 1 ? 2
                                   : loop,
                       db.g_trunk_toll_level[t],
                       db.g_trunk_toll_override[t],
                       db.g_trunk_print_smdr[t],
                       db.g_trunk_caller_id_type[t],
                       db.g_trunk_forward_to_voice_mail[t],
                       db.g_trunk_dial_tone_detect[t],
                       db.g_trunk_ani_format[t],
                       db.g_trunk_ani_digits[t] + 1,
                       db.g_trunk_ani_delimiter[t] + 1,
                       db.g_trunk_mfc_signal_type[t],
                       db.g_trunk_mfc_type[t],
                       db.g_trunk_mfc_group_b[t],
                       db.g_trunk_store_and_forward[t]};
  // Items 0 to 4 are written above, so the 17 single bytes take numbers 5 to 21.
  int n = 5;
  for (int v : bytes) {
    header(out, n++, 1);
    put8(out, v);
  }
  return out;
}

// Ring types A, B, C go as 3, 4, 5; another stored value as it came.
int ringTypeCode(int v) { return v >= 0 && v <= 2 ? v + 3 : heldByte(v); }

// Fifteen items for one trunk. Extensions and the music source take two bytes, the rest one; the
// source needs both, as it can be 0xFFFF. The voice mail table goes one higher than stored, so 7
// is sent as 8.
Bytes expected1003(const SystemDatabase& db, int, int port) {
  const int t = port - kTrunkBase;
  Bytes out;
  header(out, 0, 1);
  put8(out, db.g_trunk_pickup_group[t]);
  header(out, 1, 2);
  putExtension(out, db.g_trunk_day_direct_extension[t]);
  header(out, 2, 1);
  put8(out, db.g_trunk_day_overflow_active[t]);
  header(out, 3, 2);
  putExtension(out, db.g_trunk_day_overflow_extension[t]);
  header(out, 4, 2);
  putExtension(out, db.g_trunk_night_direct_extension[t]);
  header(out, 5, 1);
  put8(out, db.g_trunk_night_overflow_active[t]);
  header(out, 6, 2);
  putExtension(out, db.g_trunk_night_overflow_extension[t]);
  header(out, 7, 1);
  put8(out, ringTypeCode(db.g_trunk_ring_type_day[t]));
  header(out, 8, 1);
  put8(out, ringTypeCode(db.g_trunk_ring_type_night[t]));
  header(out, 9, 1);
  put8(out, ringTypeCode(db.g_trunk_ring_type_delay[t]));
  header(out, 10, 2);
  put16(out, db.g_trunk_moh_source[t]);
  header(out, 11, 1);
  put8(out, db.g_trunk_tandem[t]);
  header(out, 12, 1);
  put8(out, db.g_trunk_dial9_group[t]);
  header(out, 13, 2);
  putExtension(out, db.g_trunk_operator_extension[t]);
  header(out, 14, 1);
  put8(out, db.g_trunk_vm_answer_table[t] + 1);
  return out;
}

// The table is indexed by group first and trunk second, so a trunk's frame is a column of it, one
// byte for each of the nine groups.
Bytes expected1004(const SystemDatabase& db, int, int port) {
  Bytes out;
  header(out, 0, 9);
  for (int g = 0; g < 9; ++g) put8(out, db.g_trunk_group_access[g][port - kTrunkBase]);
  return out;
}

// Eight groups become one byte, group 0 in the lowest bit. Only a stored 1 sets its bit; a trunk
// in groups 0 and 3 gives 0x09.
Bytes expected1005(const SystemDatabase& db, int, int port) {
  int bits = 0;
  for (int g = 0; g < 8; ++g)
    if (db.g_trunk_caller_id_group[g][port - kTrunkBase] == 1) bits |= 1 << g;
  Bytes out;
  header(out, 0, 1);
  put8(out, bits);
  return out;
}

// Four lines to a byte, two bits each, the first line lowest.
Bytes expected1006(const SystemDatabase& db, int, int port) {
  Bytes out;
  header(out, 0, 16);
  for (int j = 0; j < 16; ++j) {
    int v = 0;
    for (int k = 0; k < 4; ++k)
      v |= db.g_trunk_line_access[4 * j + k][port - kTrunkBase] << (2 * k);
    put8(out, v);
  }
  return out;
}

// The table row of each byte of a trunk group's order list.
const int kOrderRows[64] = {0,  11, 22, 33, 44, 55, 61, 62, 63, 1,  2,  3,  4,  5,  6,  7,
                            8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25,
                            26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                            43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60};

// The smaller model sends only the first six bytes, which by the row list are rows 0, 11, 22, 33,
// 44 and 55, not the first six rows of the table.
Bytes expected1002(const SystemDatabase& db, int model, int group) {
  const int bytes = model == MODEL_QX1000 ? 6 : 64;
  Bytes out;
  header(out, 0, bytes);
  for (int k = 0; k < bytes; ++k) put8(out, db.g_trunk_group_order[kOrderRows[k]][group]);
  return out;
}

Bytes expected1101(const SystemDatabase& db, int, int block) {
  const auto& b = db.g_speed_dial_block[block];
  Bytes out;
  for (int i = 0; i < 20; ++i) {
    header(out, i, 26);
    put8(out, db.g_speed_dial_block_status[block][i]);
    put8(out, b.line[i] >= 90 && b.line[i] <= 98 ? 0xF0 + b.line[i] - 90 : b.line[i]);
    putPackedDigits(out, b.number[i], 8);
    putText(out, b.name[i], 16);
  }
  return out;
}

// Five bytes hold ten digits, so the single item is 2500 bytes on the smaller model and 5000 on
// the larger.
Bytes expected1201(const SystemDatabase& db, int model, int) {
  const int codes = model == MODEL_QX1000 ? 500 : 1000;
  Bytes out;
  header(out, 0, 5 * codes);
  for (int i = 0; i < codes; ++i) putPackedDigits(out, db.g_verified_account_code[i], 5);
  return out;
}

// The length is written before the sizes and is fixed at 16, so it is right only while the table
// has eight entries of two bytes.
Bytes expected1301(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 16);
  for (int size : db.g_cid_group_size) put16(out, size);
  return out;
}

Bytes expected1302(const SystemDatabase& db, int, int) {
  const int number = db.g_cid_callback_number;
  const int route = db.g_cid_callback_route;
  int v = 0;
  // The range 90 to 98 is recoded only when the route is a group: 95 goes as 0xF5 for a group but
  // stays 95 for a line. Group number 99 falls to the second branch and goes as 99, and any other
  // route sends 0.
  if (route == CID_CALLBACK_GROUP && number >= 90 && number <= 98)
    v = 0xF0 + number - 90;
  else if (route == CID_CALLBACK_GROUP || route == CID_CALLBACK_LINE)
    v = number >= 0 && number <= 0xFFFF ? number : 0;  // a line, or a number the system sent
  Bytes out;
  header(out, 0, 2);
  put16(out, v);
  header(out, 1, 1);
  put8(out, db.g_cid_ten_digit_local);
  return out;
}

Bytes expected1303(const SystemDatabase& db, int, int) {
  // Counts 35, 36 and 37 belong to the three caller-ID tables, after the 35 used by the toll
  // levels. Unlike the three-digit toll tables, this one sends just its counted codes, and no
  // type.
  const int n = db.g_dial_code_count[35];
  Bytes out;
  putUnits(out, db);
  longHeader(out, 1, 2 * n);
  for (int k = 0; k < n; ++k) putThreeDigits(out, db.g_cid_hnpa_code.code[k]);
  return out;
}

// The one caller-ID code table here that sends a type, which moves its codes to item 2.
Bytes expected1304(const SystemDatabase& db, int, int) {
  const int n = db.g_dial_code_count[36];
  Bytes out;
  putUnits(out, db);
  header(out, 1, 1);
  put8(out, db.g_cid_hnpa_exception.table_type);
  longHeader(out, 2, 4 * n);
  for (int k = 0; k < n; ++k) putSixDigits(out, db.g_cid_hnpa_exception.code[k]);
  return out;
}

Bytes expected1305(const SystemDatabase& db, int, int) {
  const int n = db.g_dial_code_count[37];
  Bytes out;
  putUnits(out, db);
  longHeader(out, 1, 4 * n);
  for (int k = 0; k < n; ++k) putSixDigits(out, db.g_cid_fnpa_exception.code[k]);
  return out;
}

// The stored value is an index from zero and the wire value is one higher, so index 0 goes as 1.
Bytes expected1401(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 1);
  put8(out, db.g_did_digit_count_index + 1);
  return out;
}

// Eight dial-digit codes, the number standing at the right end; too long a number is empty.
void putDidNumber(Bytes& out, const std::string& text) {
  // The padding is NUL characters, not the digit '0', so a number "0" becomes seven NULs and then
  // '0' and stays distinct from an empty entry. The size test must come first: the subtraction is
  // unsigned and would wrap for nine digits or more.
  const std::string placed =
      text.size() <= 8 ? std::string(8 - text.size(), '\0') + text : std::string(8, '\0');
  putPackedDigits(out, placed, 4);
}

// Items 0, 1 and 2 are the input, day and night tables. Each length of 400 stands for 100 entries
// of 4 bytes and is written before the entries, so the tables must keep that size.
Bytes expected1402(const SystemDatabase& db, int, int) {
  Bytes out;
  int n = 0;
  for (const auto* table : {&db.g_did_input, &db.g_did_output_day, &db.g_did_output_night}) {
    header(out, n++, 400);
    for (const std::string& entry : *table) putDidNumber(out, entry);
  }
  return out;
}

Bytes expected1403(const SystemDatabase& db, int, int) {
  Bytes out;
  header(out, 0, 100);
  for (int category : db.g_did_mfc_category) put8(out, category);
  return out;
}

// Speed-dial bins as the system sends them: a number longer than a bin goes on in the bins
// after it whose status is 0xFF, so the bin they continue is full; such a bin has no name nor
// line of its own, and a block's first bin continues nothing. fillCallTables' bins made so.
void asTheSystemSplitsThem(SystemDatabase& db) {
  // Bins are walked upwards, and a continuation changes the bin before it as well as itself. Both
  // the expected bytes and the merged tables are derived from the result, so this must run before
  // either.
  for (auto b = 0u; b < 62; ++b)
    for (auto i = 0u; i < 20; ++i) {
      if (db.g_speed_dial_block_status[b][i] != SPEED_DIAL_EMPTY_BIN) continue;
      auto& block = db.g_speed_dial_block[b];
      block.name[i].clear();
      block.line[i] = 0;
      if (i == 0) {
        block.number[i].clear();
      } else if (db.g_speed_dial_block_status[b][i - 1] != SPEED_DIAL_EMPTY_BIN) {
        // The filler has 16 characters, enough to fill even an empty number, and the cut at 16
        // leaves a full one unchanged. "123" becomes "1239876543210*#F".
        block.number[i - 1] = (block.number[i - 1] + "9876543210*#FWP1").substr(0, 16);
      }
    }
}

// Values at the edges the layouts name: undefined, empty and too long texts, codes outside
// their lists, a code of two digits whose byte is DLE, routes that name no line nor group.
void applyEdgeValues(SystemDatabase& db) {
  // One emergency number shorter than the 8 bytes of its item and one longer.
  db.g_toll_emergency_number[0] = "911";
  db.g_toll_emergency_number[1] = "1234567890";
  db.g_toll_region = 2;
  // Family 1 at level 0, sent by program 603. Slot 95 is the last that is sent and slot 96 the
  // first that is not, so "888" must not show up in the bytes.
  auto& npa = db.g_toll_code_table[1][0];
  npa.code[0] = "21";
  npa.code[1] = "2125";
  npa.code[2] = "*00";
  npa.code[95] = "999";
  npa.code[96] = "888";
  db.g_trunk_type[0] = 0;
  db.g_trunk_type[1] = 15;
  db.g_trunk_type[2] = 14;
  // Four points of the gain rule: 31 stays 31, 30 goes as 0, 0 goes as 30 and 60 stays 60.
  db.g_trunk_transmit_gain[0] = 31;
  db.g_trunk_receive_gain[0] = 30;
  db.g_trunk_transmit_gain[1] = 0;
  db.g_trunk_receive_gain[1] = 60;
  // One is added on the wire, so 15 goes as 16, which is 0x10, the value of DLE; the delimiter 11
  // goes as 12.
  db.g_trunk_ani_digits[2] = 15;
  db.g_trunk_ani_delimiter[2] = 11;
  db.g_trunk_name[3] = "A trunk name of 25 chars";
  // The first value past the ring types A, B and C, so it takes the heldByte path.
  db.g_trunk_ring_type_day[0] = 3;
  db.g_trunk_day_direct_extension[0] = "UND";
  db.g_trunk_night_direct_extension[0] = "";
  db.g_trunk_operator_extension[0] = "100";
  db.g_trunk_vm_answer_table[0] = 7;
  db.g_trunk_moh_source[0] = 0xFFFF;
  // Trunk 4 gets full access on every line, which makes all 16 bytes of its frame 0xFF.
  for (auto& row : db.g_trunk_line_access) row[4] = 3;
  db.g_cid_callback_route = CID_CALLBACK_GROUP;
  // Just past the recoded range 90 to 98, so it must go as plain 99.
  db.g_cid_callback_number = 99;
  db.g_cid_hnpa_code.code[0] = "305";
  // Nine digits are one too many and go as an empty entry; "0" is padded in front, and eight
  // digits fill the entry with no padding.
  db.g_did_input[0] = "123456789";
  db.g_did_output_day[0] = "0";
  db.g_did_output_night[0] = "12345678";
  auto& block = db.g_speed_dial_block[55];
  // Status 1 keeps this bin from being taken for a continuation, which would clear the name, line
  // and number set below.
  db.g_speed_dial_block_status[55][0] = 1;
  block.line[0] = 98;
  block.name[0] = "A name of twenty chars";
  block.number[0] = "9W7086#";
  // A short code, and one of ten digits that fills its five bytes exactly.
  db.g_verified_account_code[0] = "4011";
  db.g_verified_account_code[1] = "1234567890";
}

std::vector<int> range(int from, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + i);
  return out;
}

// How a case's frames are sent and read: the whole program, one call per level with the level,
// or one call per trunk with the trunk index (the frames stand under the trunk's port).
enum class Send { Whole, PerLevel, PerTrunk };
// Flat stores one stream and Grouped joins all indexes into one; both then receive once. PerTrunk
// stores and receives port by port, while PerBlock stores every block before a single receive.
// This is independent of Send: 601 is sent level by level but read grouped.
enum class Read { Flat, Grouped, PerTrunk, PerBlock };

// One row of the table that drives both tests. The indexes are those the store uses, so for trunks
// they are ports, and the same index is handed to the expected function.
struct CallCase {
  int program;
  std::vector<int> indexes;
  Bytes (*expected)(const SystemDatabase&, int model, int index);
  Send send;
  Read read;
};

// The model sets how many trunks are covered: ports 216 to 221 on the smaller one, 216 to 279 on
// the larger. The DID programs are listed for the larger model only, and the table comparison at
// the end leaves DID out in the same way.
std::vector<CallCase> callCases(int model) {
  const std::vector<int> levels = range(0, 7);
  const std::vector<int> trunks = range(kTrunkBase, model == MODEL_QX1000 ? 6 : 64);
  std::vector<CallCase> cases = {
      {601, levels, expected0601, Send::PerLevel, Read::Grouped},
      {602, levels, expected0602, Send::Whole, Read::Grouped},
      {603, levels, expected0603, Send::Whole, Read::Grouped},
      {604, levels, expected0604, Send::PerLevel, Read::Grouped},
      {605, levels, expected0605, Send::Whole, Read::Grouped},
      {606, levels, expected0606, Send::PerLevel, Read::Grouped},
      {1001, trunks, expected1001, Send::PerTrunk, Read::PerTrunk},
      {1002, range(0, 9), expected1002, Send::Whole, Read::Grouped},
      {1003, trunks, expected1003, Send::PerTrunk, Read::PerTrunk},
      {1004, trunks, expected1004, Send::PerTrunk, Read::PerTrunk},
      {1005, trunks, expected1005, Send::PerTrunk, Read::PerTrunk},
      {1006, trunks, expected1006, Send::PerTrunk, Read::PerTrunk},
      {1101, range(0, 62), expected1101, Send::Whole, Read::PerBlock},
      {1201, {kWhole}, expected1201, Send::Whole, Read::Flat},
      {1301, {kWhole}, expected1301, Send::Whole, Read::Flat},
      {1302, {kWhole}, expected1302, Send::Whole, Read::Flat},
      {1303, {kWhole}, expected1303, Send::Whole, Read::Flat},
      {1304, {kWhole}, expected1304, Send::Whole, Read::Flat},
      {1305, {kWhole}, expected1305, Send::Whole, Read::Flat},
  };
  if (model == MODEL_QX2000) {
    cases.push_back({1401, {kWhole}, expected1401, Send::Whole, Read::Flat});
    cases.push_back({1402, {kWhole}, expected1402, Send::Whole, Read::Flat});
    cases.push_back({1403, {kWhole}, expected1403, Send::Whole, Read::Flat});
  }
  return cases;
}

// Only sends; the bytes are compared by the caller. A failed assertion here returns from this
// helper alone, and the calling test goes on.
void sendCase(SimSession& t, const CallCase& c) {
  const ProgramEntry* entry = findProgram(c.program);
  ASSERT_NE(entry, nullptr) << c.program;
  // All 62 blocks are marked modified before the send, the same 62 that the case compares
  // afterwards.
  if (c.program == 1101)
    for (int b = 0; b < 62; ++b) t.changes->g_speed_dial_block_modified.set(b, 1);
  switch (c.send) {
    case Send::Whole:
      EXPECT_EQ(entry->send(t.s, -1), SendOutcome::Sent) << c.program;
      break;
    case Send::PerLevel:
      for (int level : c.indexes) EXPECT_EQ(entry->send(t.s, level), SendOutcome::Sent);
      break;
    case Send::PerTrunk:
      // The sender gets the trunk index, though the frame is looked up later under the port.
      for (int port : c.indexes) EXPECT_EQ(entry->send(t.s, port - kTrunkBase), SendOutcome::Sent);
      break;
  }
}

// The case's bytes as the system holds them, and its receiver run over them.
void readCase(SimSession& r, const CallCase& c, const SystemDatabase& want, int model) {
  const ProgramEntry* entry = findProgram(c.program);
  auto& store = r.sim.store();
  switch (c.read) {
    case Read::Flat:
      store.put(c.program, kWhole, c.expected(want, model, kWhole));
      EXPECT_EQ(entry->receive(r.s, -1), ReceiveOutcome::Received) << c.program;
      break;
    case Read::Grouped: {
      // The index travels with each group's bytes, since the stored stream itself has just the one
      // whole-program index.
      std::vector<std::pair<int, Bytes>> groups;
      for (int index : c.indexes) groups.emplace_back(index, c.expected(want, model, index));
      store.put(c.program, kWhole, grouped(groups));
      EXPECT_EQ(entry->receive(r.s, -1), ReceiveOutcome::Received) << c.program;
      break;
    }
    case Read::PerTrunk:
      for (int port : c.indexes) {
        store.put(c.program, static_cast<std::uint16_t>(port), c.expected(want, model, port));
        EXPECT_EQ(entry->receive(r.s, port - kTrunkBase), ReceiveOutcome::Received)
            << c.program << " port " << port;
      }
      break;
    case Read::PerBlock:
      // Every block has to be in the store before the receiver runs, because one call with -1
      // reads them all.
      for (int block : c.indexes)
        store.put(c.program, static_cast<std::uint16_t>(block), c.expected(want, model, block));
      EXPECT_EQ(entry->receive(r.s, -1), ReceiveOutcome::Received) << c.program;
      break;
  }
}

// The parameter is the model. The fixture keeps no state; each test builds its own session and
// tables.
class ProgramsWireBytesCalls : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ProgramsWireBytesCalls, TheSystemHoldsWhatTheProgramsMean) {
  const int model = GetParam();
  // Each seed gets a new session and new tables, so nothing sent for one can satisfy the
  // comparison for another. Seed 3 also has the edge values.
  for (unsigned seed : {29u, 71u, 3u}) {
    SimSession t(model);
    ASSERT_TRUE(t.started);
    // The wire's bins, and the tables a download of them leaves, which the sender splits again.
    auto wire = std::make_unique<SystemDatabase>();
    // The order matters: edge values go in before the bins are split, so that the split sees the
    // statuses they set, and the merge is made on the copy only.
    fillCallTables(*wire, model, seed);
    if (seed == 3) applyEdgeValues(*wire);
    asTheSystemSplitsThem(*wire);
    *t.db = *wire;
    mergeContinuationBins(*t.db);
    for (const CallCase& c : callCases(model)) {
      sendCase(t, c);
      // The expected bytes come from the split tables, not from the merged ones the sender reads,
      // so the sender has to split long numbers again to match.
      for (int index : c.indexes)
        EXPECT_EQ(t.sim.store().get(c.program, static_cast<std::uint16_t>(index)),
                  c.expected(*wire, model, index))
            << "program " << c.program << " index " << index << " seed " << seed;
    }
    // A send may report Sent and still leave an entry in the log, so the log is checked
    // separately, after all cases of the seed.
    EXPECT_TRUE(t.logEntries().empty());
  }
}

// All receivers run into one session, and the tables are compared once at the end, so a receiver
// that overwrites another's fields is noticed too.
TEST_P(ProgramsWireBytesCalls, TheReceiversReadTheBytesTheSystemAnswers) {
  const int model = GetParam();
  SimSession r(model);
  ASSERT_TRUE(r.started);
  auto want = std::make_unique<SystemDatabase>();
  fillCallTables(*want, model, 43);
  // The wanted tables stay split while the bytes are built from them and are merged only for the
  // comparison.
  asTheSystemSplitsThem(*want);
  for (const CallCase& c : callCases(model)) readCase(r, c, *want, model);
  EXPECT_TRUE(r.logEntries().empty());
  // A continuation bin's digits come back at the end of the bin before it.
  mergeContinuationBins(*want);
  expectSameCallTables(*r.db, *want,
                       {.model = model, .did = model == MODEL_QX2000, .speedDial = true});
}

// Test names must be unique and made of letters, digits or underscores, so each model is given a
// plain name in place of its number.
INSTANTIATE_TEST_SUITE_P(BothModels, ProgramsWireBytesCalls,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });
