#pragma once
// A data file that differs from the factory's in every page family, for the tests that open a
// file a site has used for years: every field of every field-table page holds another value than
// the factory's (field_table_values.h), and the tables the pages keep outside their field tables
// carry the hard cases: four-digit extensions, two trunk-name tables that differ, speed-dial
// numbers of 17 to 20 digits, passwords that are no numbers, keys that name trunk 99 or an
// extension no port has, a ring-group pilot longer than its mailbox line. Every value is one the
// data file reader takes.
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "core/database/factory_defaults.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/rules/common/dial_code_tables.h"
#include "core/rules/common/speed_dial_bins.h"
#include "core/rules/ports/slot_duplicates.h"
#include "core/rules/ports/slot_numbering.h"
#include "core/rules/ports/slot_tables.h"
#include "core/rules/stations/station_dss_keys.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "tests/gui/support/field_table_values.h"

namespace qx::test {

namespace changed_data {

using field_values::nameText;
using field_values::stationCount;
using field_values::trunkCount;
using qx::core::SystemDatabase;

// Station 1 a 34-button display telephone, so that its pages show all 24 keys; stations 2 and 3
// other telephones with keys.
inline void changeStationTypes(SystemDatabase& db) {
  db.g_station_type[0] = STATION_TYPE_34_BTN_DISPLAY;
  db.g_station_type[1] = STATION_TYPE_34_BTN_SUPER_DISPLAY;
  db.g_station_type[2] = STATION_TYPE_22_BTN_DISPLAY;
}

// ---- The tables the field tables leave out, and the hard cases -------------------------------

// Every trunk in one group: trunk t in group (t - 1) % 9 at the next position, the groups'
// other positions empty. Beyond, as a download may hold them: trunk 1 stands in groups 90 and
// 91 as well, group 92 holds its first trunk twice and group 93 a trunk 200, each at a position
// a QX1000 shows too.
inline void changeTrunkGroups(SystemDatabase& db, int model, FieldValues values) {
  auto& order = db.g_trunk_group_order;
  for (auto& row : order) row.fill(0);
  std::array<int, TRUNK_GROUP_COUNT> used{};
  const auto at = [&order](std::size_t group, int position) -> int& {
    return order[static_cast<std::size_t>(qx::core::trunkGroupOrderRow(position))][group];
  };
  for (int t = 1; t <= trunkCount(model); ++t) {
    const auto group = static_cast<std::size_t>((t - 1) % static_cast<int>(TRUNK_GROUP_COUNT));
    at(group, ++used[group]) = t;
  }
  if (values == FieldValues::Beyond) {
    at(1, used[1] + 1) = 1;
    at(2, used[2] + 1) = at(2, 1);
    at(3, used[3] + 1) = 200;
  }
  db.g_trunk_group_order_page_copy = {};
}

// The same length, other characters.
inline std::string otherText(const std::string& s, const std::string& head) {
  std::string out = s;
  for (std::size_t k = 0; k < head.size() && k < out.size(); ++k) out[k] = head[k];
  return out;
}

inline void changeNumbering(SystemDatabase& db, int model) {
  auto& plan = db.g_numbering_plan;
  // Digit 2 begins four-digit extensions; the rest of the plan is the factory's.
  auto defaults = std::make_unique<SystemDatabase>();
  qx::core::buildNewDatabase(*defaults, model, REGION_US, qx::core::factoryPasswords());
  plan.digit_function = defaults->g_numbering_plan.digit_function;
  plan.expected_digits = defaults->g_numbering_plan.expected_digits;
  plan.expected_digits[2] = 3;

  const int stations = stationCount(model);
  for (int s = 0; s < stations; ++s)
    db.g_station_ext_number[static_cast<std::size_t>(s)] = std::to_string(300 + s);
  // Stations 2 to 4 and the voice-mail ports with four-digit numbers.
  db.g_station_ext_number[1] = "2901";
  db.g_station_ext_number[2] = "2902";
  db.g_station_ext_number[3] = "2999";
  for (std::size_t v = 0; v < VOICE_MAIL_PORT_COUNT; ++v)
    db.g_station_ext_number[VOICE_MAIL_PORT_FIRST + v] = std::to_string(2950 + static_cast<int>(v));
  for (int t = 0; t < trunkCount(model); ++t)
    db.g_trunk_ext_number[static_cast<std::size_t>(t)] = std::to_string(101 + t);
  db.g_trunk_ext_number[0] = "2801";
  db.g_trunk_ext_number[1] = "2802";
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    db.g_acd_master_ext[g] = std::to_string(700 + static_cast<int>(g));
    db.g_ring_group_master_ext[g] = std::to_string(600 + static_cast<int>(g));
  }
  db.g_acd_master_ext[0] = "2701";
  db.g_ring_group_master_ext[0] = "2601";
  db.g_station_ext_number_check = db.g_station_ext_number;
  db.g_trunk_ext_number_check = db.g_trunk_ext_number;
  db.g_ring_group_master_ext_check = db.g_ring_group_master_ext;
  db.g_acd_master_ext_check = db.g_acd_master_ext;

  // The two trunk-name tables differ (0503's copy is the one the QX1000 numbering page edits).
  for (std::size_t t = 0; t < TRUNK_COUNT; ++t) {
    if (db.g_trunk_name[t].empty()) db.g_trunk_name[t] = "Trk " + std::to_string(t + 1);
    db.g_trunk_name_copy[t] = otherText(db.g_trunk_name[t], "TnC");
  }
}

// Speed-dial bins as the receiver leaves them: a number of 17 to 32 digits whole in its bin with
// its length as status, the next bin its continuation.
inline void putBin(SpeedDialBlock& block, qx::core::Array<qx::core::Int, SPEED_DIAL_BINS>& status,
                   int bin, const std::string& name, const std::string& number, int type,
                   int line) {
  const auto b = static_cast<std::size_t>(bin);
  block.name[b] = name;
  block.number[b] = number;
  block.type[b] = type;
  block.line[b] = line;
  status[b] = static_cast<int>(number.size());
  if (qx::core::isLongSpeedDialNumber(number) && b + 1 < SPEED_DIAL_BINS) {
    block.name[b + 1].clear();
    block.number[b + 1].clear();
    block.type[b + 1] = SPEED_DIAL_LINE;
    block.line[b + 1] = 0;
    status[b + 1] = SPEED_DIAL_EMPTY_BIN;
  }
}

inline void fillBlock(SystemDatabase& db, int blockIndex, int seed) {
  auto& block = db.g_speed_dial_block[static_cast<std::size_t>(blockIndex)];
  auto& status = db.g_speed_dial_block_status[static_cast<std::size_t>(blockIndex)];
  const std::string digits = "17364582901736458290";
  for (int bin = 0; bin + 1 < static_cast<int>(SPEED_DIAL_BINS); bin += 2) {
    const int k = seed + bin;
    // Every fourth entry is long: 17 to 20 digits.
    const bool longNumber = bin % 4 == 2;
    const std::string number = longNumber
                                   ? digits.substr(0, static_cast<std::size_t>(17 + (k / 4) % 4))
                                   : digits.substr(0, static_cast<std::size_t>(7 + k % 9));
    const int type =
        k % 3 == 0 ? SPEED_DIAL_LINE : (k % 3 == 1 ? SPEED_DIAL_GROUP : SPEED_DIAL_ICM);
    const int line =
        type == SPEED_DIAL_LINE ? 1 + k % 6 : (type == SPEED_DIAL_GROUP ? 90 + k % 9 : 0);
    putBin(block, status, bin, nameText(15, k), number, type, line);
    if (!longNumber)
      putBin(block, status, bin + 1, nameText(9, k + 1), "#*" + std::to_string(k), SPEED_DIAL_LINE,
             1);
  }
}

inline void changeSpeedDial(SystemDatabase& db, int model, FieldValues values) {
  // Three-digit bins 200-299 in blocks 0-4; the stations' blocks from 6 on.
  db.g_system_options_1.speed_dial_digits = 1;
  for (int b = 0; b < 5; ++b) fillBlock(db, b, 3 * b);
  // A long number of 20 digits in bin 242 (block 2's third).
  putBin(db.g_speed_dial_block[2], db.g_speed_dial_block_status[2], 2, "Long sixty-two",
         "12345678901234567890", SPEED_DIAL_LINE, 2);
  // Beyond: a line no trunk has and a group outside 90-98, in the system's and station 1's bins.
  // Held: a line code 90 the system sent, which names no line and is kept apart from group 90.
  const auto beyond = [&](int block) {
    auto& b = db.g_speed_dial_block[static_cast<std::size_t>(block)];
    auto& status = db.g_speed_dial_block_status[static_cast<std::size_t>(block)];
    if (values == FieldValues::Held)
      putBin(b, status, 4, "Code 90", "5551234", SPEED_DIAL_GROUP, qx::core::heldCell(90, true));
    if (values != FieldValues::Beyond) return;
    putBin(b, status, 4, "Line 99", "5551234", SPEED_DIAL_LINE, 99);
    putBin(b, status, 5, "Group 120", "5554321", SPEED_DIAL_GROUP, 120);
  };
  beyond(0);
  // The system bin tables agree with the blocks, as in a file the program itself wrote.
  for (std::size_t b = 0; b < 5; ++b) {
    const SpeedDialBlock& block = db.g_speed_dial_block[b];
    for (std::size_t i = 0; i < SPEED_DIAL_BINS; ++i) {
      const std::size_t k = b * SPEED_DIAL_BINS + i;
      db.g_system_speed_dial_status[k] = db.g_speed_dial_block_status[b][i];
      db.g_system_speed_dial_number[k] = block.number[i];
      db.g_system_speed_dial_name[k] = block.name[i];
      db.g_system_speed_dial_line[k] = block.line[i];
      db.g_system_speed_dial_type[k] = block.type[i];
    }
  }
  // The personal bins of the first stations, block by block, and their view.
  for (int s = 0; s < std::min(stationCount(model), 4); ++s) {
    const int column = qx::core::personalSpeedDialColumn(
        db.g_station_speed_dial_block[static_cast<std::size_t>(s)]);
    if (column == SPEED_DIAL_BLOCK_NONE) continue;
    fillBlock(db, column, 5 + s);
    if (s == 0) beyond(column);
    qx::core::refreshPersonalSpeedDialView(db, column, 0, static_cast<int>(SPEED_DIAL_BINS) - 1);
    // Beyond: station 1's view differs from its block in bins of both pages and in bin 11,
    // which they share, as a file may hold it.
    if (s == 0 && values == FieldValues::Beyond) {
      const auto c = static_cast<std::size_t>(column);
      db.g_personal_speed_dial_name[1][c] = "View only";
      db.g_personal_speed_dial_number[1][c] = "4321";
      db.g_personal_speed_dial_status[1][c] = 4;
      db.g_personal_speed_dial_number[10][c] = "1111";
      db.g_personal_speed_dial_status[10][c] = 4;
      db.g_personal_speed_dial_type[10][c] = SPEED_DIAL_ICM;
      db.g_personal_speed_dial_line[14][c] = 7;
      db.g_personal_speed_dial_name[14][c] = "View fifteen";
    }
  }
}

inline void changeKeys(SystemDatabase& db, int model, FieldValues values) {
  const int lastTrunkPort = PORT_INDEX_TRUNK_BASE - 1;
  struct Key {
    int function;
    int data;
  };
  // Trunk 99, stations 2901 and 2902 by their ports, bins, a night key, zones, loops.
  const Key keys[] = {
      {KEY_LINE, lastTrunkPort + 99},
      {KEY_LINE, lastTrunkPort + 2},
      {KEY_HOTLINE, 1},
      {KEY_CALL_COVERAGE_IMMEDIATE, 2},
      {KEY_SYSTEM_SPEED_DIAL, 42},
      {KEY_PERSONAL_SPEED_DIAL, 5},
      {KEY_NIGHT, 312},
      {KEY_PAGE_ZONE, 3},
      {KEY_PARK_ORBIT, 7},
      {KEY_FIXED_LOOP, 4},
      {KEY_GROUP_PICKUP_DELAY, 8},
      {KEY_MESSAGE_CENTER, 3},
      {KEY_REVERSE_VOICE_OVER, 1},
      {KEY_HOTLINE, 3},
  };
  for (int s = 0; s < std::min(stationCount(model), 3); ++s) {
    auto& record = db.g_station_function_key[static_cast<std::size_t>(s)];
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      record.function[k] = keys[k].function;
      record.data[k] = keys[k].data;
    }
    // Held: key codes 5 and 0x9C the system sent, which name no function.
    if (values == FieldValues::Held) {
      record.function[std::size(keys)] = qx::core::heldCell(5, true);
      record.function[std::size(keys) + 1] = 0x9C;
    }
  }
  // DSS keys: four-digit stations, one that no port has, an undefined key.
  const int dss[] = {2901, 4321, 300, qx::core::kDssKeyUndefined, 2999, 2902};
  for (int s = 0; s < std::min(stationCount(model), 3); ++s) {
    auto& record = db.g_station_dss_key[static_cast<std::size_t>(s)];
    for (std::size_t k = 0; k < std::size(dss); ++k) {
      record.function[k] = dss[k];
      record.label[k] = qx::core::dssKeyLabel(dss[k]);
    }
  }
  // Console 1: a four-digit station, trunk 99, a port with no number.
  auto& console = db.g_dss_console[0];
  const Key consoleKeys[] = {{KEY_HOTLINE, 1},
                             {KEY_LINE, lastTrunkPort + 99},
                             {KEY_HOTLINE, 180},
                             {KEY_CALL_COVERAGE_DELAY, 3},
                             {KEY_PAGE_ZONE, 5}};
  for (std::size_t k = 0; k < std::size(consoleKeys); ++k) {
    console.function[k] = consoleKeys[k].function;
    console.data[k] = consoleKeys[k].data;
    console.label[k] = nameText(9, static_cast<int>(k));
  }
  if (values == FieldValues::Held)
    console.function[std::size(consoleKeys)] = qx::core::heldCell(5, true);
  for (std::size_t c = 1; c < DSS_CONSOLE_COUNT; ++c)
    for (std::size_t k = 0; k < DSS_CONSOLE_KEY_COUNT; k += 7)
      db.g_dss_console[c].label[k] = nameText(9, static_cast<int>(k));
  for (int s = 0; s < stationCount(model); ++s)
    for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k)
      db.g_station_soft_key[static_cast<std::size_t>(s)][k] =
          static_cast<int>((k * 7 + static_cast<std::size_t>(s)) % 31);
}

// A few codes in every dial-code table, well within the system's capacity; the tables of the
// even levels allow, the others deny.
inline void changeDialCodes(SystemDatabase& db, FieldValues values) {
  const qx::core::DialCodeStore store(db);
  for (std::size_t family = 0; family < TOLL_FAMILY_COUNT; ++family) {
    for (int level = 1; level <= static_cast<int>(TOLL_LEVEL_COUNT); ++level) {
      const auto table = qx::core::DialCodeTableId::toll(family, level);
      auto codes = store.codes(table);
      const std::string stem = table.codeLength() == 6 ? "*41" : "";
      for (int k = 0; k < 3; ++k)
        codes[static_cast<std::size_t>(k)] =
            stem + std::to_string(200 + 10 * level + k + static_cast<int>(family));
      // Beyond: level 1's first code is shorter than the table's codes.
      if (values == FieldValues::Beyond && level == 1) codes[0] = "12";
      auto& t = db.g_toll_code_table[family][static_cast<std::size_t>(level - 1)];
      t.table_type = level % 2 == 0 ? TOLL_TABLE_ALLOW : TOLL_TABLE_DENY;
      store.loadWorkingCopy(table);
    }
  }
  const char* const hnpa[] = {"212", "718", "917"};
  const char* const exceptions[] = {"212555", "718*12", "917999"};
  for (std::size_t k = 0; k < 3; ++k) {
    db.g_cid_hnpa_code.code[k] = hnpa[k];
    db.g_cid_hnpa_exception.code[k] = exceptions[k];
    db.g_cid_fnpa_exception.code[k] = exceptions[k];
  }
  if (values == FieldValues::Beyond) db.g_cid_hnpa_code.code[0] = "2125";
  db.g_cid_hnpa_exception.table_type = CID_EXCEPTION_LOCAL;
  for (std::size_t t : {qx::core::DIAL_CODE_HNPA, qx::core::DIAL_CODE_HNPA_EXCEPTION,
                        qx::core::DIAL_CODE_FNPA_EXCEPTION})
    store.loadWorkingCopy(qx::core::DialCodeTableId{t});
  for (auto& c : db.g_pbx_access_code) c.clear();
  db.g_pbx_access_code[0] = "9";
  db.g_pbx_access_code[1] = "81";
  db.g_pbx_access_code[2] = "7#*";
  store.recount();
}

inline void changeSlots(SystemDatabase& db, int model, FieldValues values) {
  if (model != MODEL_QX2000) {
    // Digital ports 1 and 2 with second circuits, two analog ports and two trunks the other way
    // round.
    auto& station = db.g_slot_station_port;
    station[16][qx::core::QX1000_SLOT_DIGITAL] = 27;
    station[17][qx::core::QX1000_SLOT_DIGITAL] = 28;
    std::swap(station[0][qx::core::QX1000_SLOT_ANALOG], station[1][qx::core::QX1000_SLOT_ANALOG]);
    std::swap(db.g_slot_trunk_port[0][qx::core::QX1000_SLOT_TRUNK],
              db.g_slot_trunk_port[1][qx::core::QX1000_SLOT_TRUNK]);
    // Beyond: a door box with a number the page does not offer, an analog port with digital
    // port 1's number.
    if (values == FieldValues::Beyond) {
      station[1][qx::core::QX1000_SLOT_DOOR_BOX] = 100;
      station[2][qx::core::QX1000_SLOT_ANALOG] = 1;
    }
    qx::core::RewritePortUsed(db);
    return;
  }
  qx::core::InitializeSlotsOffline(db);
  db.g_slot_reported_card_code[1] = CARD_8_ASTU;
  qx::core::InitializeSlotStations(db, 1);
  db.g_slot_reported_card_code[2] = CARD_T1;
  qx::core::InitializeSlotTrunks(db, 2);
  db.g_slot_reported_card_code[3] = CARD_8_ATRU;
  qx::core::InitializeSlotTrunks(db, 3);
  db.g_slot_reported_card_code.fill(0);
  // Beyond: slot 2's first circuit holds a number slot 1 has too, its second one 0.
  if (values == FieldValues::Beyond) {
    db.g_slot_station_port[0][1] = db.g_slot_station_port[0][0];
    db.g_slot_station_port[1][1] = 0;
    qx::core::RewritePortUsed(db);
  }
  db.g_slot_t1e1_channels[2] = 23;
  db.g_slot_t1e1_clock[2] = 1;
  db.g_slot_t1e1_loopback[2] = 1;
  db.g_slot_t1e1_line_build_out[2] = 3;
  db.g_slot_t1e1_esf_crc4[2] = 0;
  db.g_slot_t1e1_b8zs_hdb3[2] = 0;
}

inline void changeVoiceMail(SystemDatabase& db) {
  // Each master mailbox holds its pilot's number, as the program's own files do; the last ring
  // group's pilot has ten characters, one more than the mailbox line holds.
  auto& text = db.g_vm_master_mailbox.text;
  for (std::size_t m = 0; m < GROUP_COUNT; ++m) {
    text[qx::core::MMB_MASTER_EXTENSION][m] = db.g_acd_master_ext[m];
    text[qx::core::MMB_MASTER_EXTENSION][GROUP_COUNT + m] = db.g_ring_group_master_ext[m];
  }
  db.g_ring_group_master_ext[GROUP_COUNT - 1] = "6012345678";
  db.g_ring_group_master_ext_check = db.g_ring_group_master_ext;
  for (std::size_t m = 0; m < MAILBOX_COUNT; ++m) text[27][m] = nameText(10, static_cast<int>(m));
}

inline void changePasswords(SystemDatabase& db) {
  db.g_level3_password = "Inst#9";
  db.g_level2_password = "Lv2pass";
  db.g_level1_password = "0042a";
}

}  // namespace changed_data

// The factory database of `model` and `region` changed as above, through the field tables of
// `pages` (the main dialog's pages: their rows say what each field may hold).
inline void buildChangedDatabase(qx::core::SystemDatabase& db, int model, int region,
                                 const qx::gui::PageSet& pages, FieldValues values) {
  using namespace changed_data;
  qx::core::buildNewDatabase(db, model, region, qx::core::factoryPasswords());
  const int tollRegion = db.g_toll_region, tollRegionSelected = db.g_toll_region_selected,
            tollRegionLocked = db.g_toll_region_locked;
  changeFieldTables(db, model, region, pages, values);
  // The region decides which toll pages there are: it stays the region's (held, the United
  // States' as a region code 0 the system sent, which reads as the United States).
  db.g_toll_region =
      values == FieldValues::Held && tollRegion == 0 ? qx::core::heldCell(0, true) : tollRegion;
  db.g_toll_region_selected = tollRegionSelected;
  db.g_toll_region_locked = tollRegionLocked;
  changeStationTypes(db);
  changeTrunkGroups(db, model, values);
  changeNumbering(db, model);
  changeSpeedDial(db, model, values);
  changeKeys(db, model, values);
  changeDialCodes(db, values);
  changeSlots(db, model, values);
  changeVoiceMail(db);
  changePasswords(db);
}

// That database written to `path` by the program's own writer; false (with the reason) when
// the writer refuses it.
inline bool writeChangedDataFile(const QString& path, int model, int region,
                                 const qx::gui::PageSet& pages, FieldValues values, QString* why) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  buildChangedDatabase(*db, model, region, pages, values);
  qx::datafile::FileSession s = qx::datafile::currentFileSession();
  s.g_system_model = model;
  // The station pages' picture follows the station they show first.
  s.g_current_station_type = db->g_station_type[0];
  const auto status = qx::datafile::writeDataFile(path.toStdString(), *db, s, "FILE");
  if (!status.ok() && why != nullptr) *why = QString::fromStdString(status.message);
  return status.ok();
}

}  // namespace qx::test
