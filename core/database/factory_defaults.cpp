// Start-up defaults, the File New database and the reset after a session.
#include "core/database/factory_defaults.h"

#include <memory>
#include <mutex>

#include "core/database/comm_state.h"
#include "core/database/factory_defaults_detail.h"
#include "core/database/session_state.h"

namespace qx::core {

using detail::fillAll;
using detail::num;

// Builds complete sets of factory values by layering: load values where a fresh start is wanted,
// then the shared program defaults, then the overrides that belong to File New or to the reset.
// Later layers overwrite earlier ones, so the order of calls decides the result. Functions that
// take a SystemDatabase do no locking; those that work on g_database hold databaseMutex() around
// the table writes. The passwords live in one function-local static returned by reference, so a
// change made through it reaches the next build.
FactoryPasswords& factoryPasswords() {
  static FactoryPasswords passwords;
  return passwords;
}

void writeFactoryRingTones(SystemDatabase& db) {
  db.g_ring_tone_frequency[0] = {27, 67, 46, 22, 71, 44, 31, 13, 7, 3};
  db.g_ring_tone_frequency[1] = {36, 80, 68, 28, 41, 28, 22, 18, 11, 7};
  db.g_ring_tone_modulation = {83, 124, 124, 124, 166, 166, 166, 249, 249, 249};
}

// Takes the lowest base-4 digit each round and inserts it at the front. 127 gives remainders 3, 3,
// 3, 1 and so "1333". Zero and negative values both return "0".
std::string base4Text(int value) {
  if (value <= 0) return "0";
  std::string digits;
  for (; value > 0; value /= 4) digits.insert(digits.begin(), static_cast<char>('0' + value % 4));
  return digits;
}

// The station pass runs second, so it wins wherever both passes write the same field. Only that
// pass needs the passwords.
void writeFactoryDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords) {
  detail::writeSystemProgramDefaults(db, model);
  detail::writeStationProgramDefaults(db, model, passwords);
}

// One lock spans both steps, so a thread that takes the same mutex cannot see load values without
// the defaults on top.
void initApplicationDefaults() {
  std::lock_guard lock(databaseMutex());
  resetToLoadValues(g_database);
  writeFactoryDefaults(g_database, g_system_model.load(), factoryPasswords());
}

namespace {

constexpr std::size_t kStations = STATION_COUNT_QX2000;

// Function keys 1 to 24 of stations 1 to 128 as File New writes them.
void writeFileNewFunctionKeys(SystemDatabase& db, int model) {
  const int lineKeys = model == MODEL_QX2000 ? 12 : 6;
  for (std::size_t s = 0; s < kStations; ++s) {
    StationKeyRecord& k = db.g_station_function_key[s];
    for (int key = 0; key < static_cast<int>(STATION_KEYS_USED); ++key) {
      const auto i = static_cast<std::size_t>(key);
      // Must be tested before the line range: on a QX2000 key 10 is below lineKeys and would
      // otherwise become a line key. Station 1 there ends up with lines on keys 0 to 9 and 11.
      if (s == 0 && key == 10) {
        k.function[i] = KEY_NIGHT;
        k.data[i] = KEY_DATA_NONE;
        k.label[i] = "Night ";
      } else if (key < lineKeys) {
        k.function[i] = KEY_LINE;
        k.data[i] = PORT_INDEX_TRUNK_BASE + key;
        k.label[i] = "Line " + num(PORT_INDEX_TRUNK_BASE + key);
      } else {
        k.function[i] = KEY_UNDEFINED;
        k.data[i] = KEY_DATA_NONE;
        // The trailing blanks are part of the stored text, so an exact comparison with "Undefined"
        // matches station 1 alone.
        k.label[i] = s == 0 ? "Undefined" : "Undefined  ";
      }
    }
  }
}

// Function keys 1 to 24 of stations 1 to 128 as the reset writes them (both models).
void writeResetFunctionKeys(SystemDatabase& db) {
  for (std::size_t s = 0; s < kStations; ++s) {
    StationKeyRecord& k = db.g_station_function_key[s];
    for (int key = 0; key < static_cast<int>(STATION_KEYS_USED); ++key) {
      const auto i = static_cast<std::size_t>(key);
      // Station 1 gets lines on 22 of its 24 keys, leaving 10 and 23 for the branches below; the
      // other stations get lines on keys 0 to 11.
      const bool line = s == 0 ? (key != 10 && key != 23) : key < 12;
      if (line) {
        k.function[i] = KEY_LINE;
        k.data[i] = PORT_INDEX_TRUNK_BASE + key;
        k.label[i] = "Line " + num(PORT_INDEX_TRUNK_BASE + key);
      } else if (s == 0 && key == 10) {
        k.function[i] = KEY_NIGHT;
        k.data[i] = KEY_DATA_NONE;
        k.label[i] = "Night ";
      } else if (s == 0) {
        // Only key 23 of station 1 gets here, since the earlier branches take its other keys.
        k.function[i] = KEY_ICM_DIRECTORY;
        k.data[i] = KEY_DATA_NONE;
        k.label[i] = "ICM Dir ";
      } else {
        k.function[i] = KEY_UNDEFINED;
        k.data[i] = KEY_DATA_NONE;
        k.label[i] = "Undefined  ";
      }
    }
  }
}

// The QX1000's fixed port layout: 16 display telephones, 8 analog telephones, 2 door boxes.
void writeQx1000StationTypes(SystemDatabase& db, std::size_t last) {
  // `last` decides how far STATION_TYPE_NONE reaches: File New stops at the QX1000 station count,
  // the reset goes on through every station port.
  for (std::size_t s = 0; s < last; ++s) {
    db.g_station_type[s] = s < 16   ? STATION_TYPE_22_BTN_DISPLAY
                           : s < 24 ? STATION_TYPE_ANALOG_SLT
                           : s < 26 ? STATION_TYPE_DOOR_BOX
                                    : STATION_TYPE_NONE;
  }
}

// Relies on the factory defaults being in place already, and replaces those that differ for a new
// database.
void writeFileNewModelValues(SystemDatabase& db, int model) {
  const bool qx2000 = model == MODEL_QX2000;
  if (qx2000) {
    db.g_station_type[0] = STATION_TYPE_22_BTN_DISPLAY;
    for (std::size_t s = 1; s < STATION_PORT_COUNT; ++s)
      db.g_station_type[s] = STATION_TYPE_22_BTN_NON_DISPLAY;
    // Row r of the first slot column gets port r + 1, so rows 0 to 15 hold ports 1 to 16, and rows
    // 16 to 31 are marked SLOT_PORT_UND. The same 16 ports are flagged as used.
    for (std::size_t r = 0; r < 16; ++r) {
      db.g_slot_station_port[r][0] = static_cast<int>(r) + 1;
      db.g_slot_station_port[16 + r][0] = SLOT_PORT_UND;
      db.g_station_port_used[r] = 1;
    }
    db.g_slot_station_card_type[0] = STATION_CARD_16_DSTU;
  } else {
    writeQx1000StationTypes(db, STATION_COUNT_QX1000);
    // Digital Ports, Analog Ports and Door Boxes in columns 0, 1 and 3; Trunk Ports in column 2.
    for (std::size_t r = 0; r < 16; ++r) db.g_slot_station_port[r][0] = static_cast<int>(r) + 1;
    // Ports 17 to 24, then 25 and 26 below, match the analog and door box positions that
    // writeQx1000StationTypes assigns to indexes 16 to 25.
    for (std::size_t r = 0; r < 8; ++r) db.g_slot_station_port[r][1] = static_cast<int>(r) + 17;
    for (std::size_t r = 0; r < 2; ++r) db.g_slot_station_port[r][3] = static_cast<int>(r) + 25;
    for (std::size_t r = 0; r < TRUNK_COUNT_QX1000; ++r)
      db.g_slot_trunk_port[r][2] = static_cast<int>(r) + 1;
  }

  // Has to come before writeModelExtensionNumbers, which copies the whole number array into the
  // check array; cleared later, the two would differ.
  if (!qx2000)
    for (std::size_t s = STATION_COUNT_QX1000; s < VOICE_MAIL_PORT_FIRST; ++s)
      db.g_station_ext_number[s].clear();
  detail::writeModelExtensionNumbers(db, model);

  // Discards the order the factory defaults wrote. A QX1000 gets back only column 0, with position
  // 1 holding trunk 6 and position 6 trunk 1; a QX2000 stays at 0 throughout.
  fillAll(db.g_trunk_group_order, 0);
  if (!qx2000)
    for (int p = 1; p <= 6; ++p)
      db.g_trunk_group_order[static_cast<std::size_t>(trunkGroupOrderRow(p))][0] = 7 - p;
  db.g_trunk_group_hidden_index = 0;

  writeFileNewFunctionKeys(db, model);

  detail::writeDssConsoleDefaults(db, "Hotline ");
  for (DssConsoleRecord& con : db.g_dss_console) {
    if (!qx2000) {
      for (std::size_t k = STATION_COUNT_QX1000; k < 96; ++k) {
        con.function[k] = KEY_UNDEFINED;
        con.data[k] = KEY_DATA_NONE;
        con.label[k] = "Undefined";
      }
    }
    // Only the text changes; function and data of this key stay as they were.
    con.label[109] = "Night Sys";
  }

  // Clearing first leaves exactly the first 12 trunks ringing at the first 16 stations, on both
  // models.
  fillAll(db.g_station_trunk_ring_assign, 0);
  for (std::size_t t = 0; t < 12; ++t)
    for (std::size_t s = 0; s < 16; ++s) db.g_station_trunk_ring_assign[t][s] = 1;

  for (std::size_t s = 0; s < kStations; ++s)
    db.g_mailbox_type[s] = s < (qx2000 ? 16u : 8u) ? 1 : 0;
}

// Any region other than REGION_LATIN_AMERICA gets the United States values.
void writeRegionValues(SystemDatabase& db, int region) {
  const bool latin = region == REGION_LATIN_AMERICA;
  db.g_toll_region_selected = latin ? TOLL_REGION_LATIN_AMERICA : TOLL_REGION_UNITED_STATES;
  db.g_toll_region = db.g_toll_region_selected;
  db.g_system_options_1.companding = latin ? 1 : 0;
  db.g_system_options_1.smdr_language = latin ? 1 : 0;
  db.g_system_identification.time_date_format = latin ? 4 : 2;
  fillAll(db.g_station_language, latin ? 1 : 0);
}

}  // namespace

// The region goes last because the defaults set companding, SMDR language, date format and toll
// region to fixed values that would overwrite it. A caller passing the shared database must hold
// its lock.
void buildNewDatabase(SystemDatabase& db, int model, int region,
                      const FactoryPasswords& passwords) {
  resetToLoadValues(db);
  writeFactoryDefaults(db, model, passwords);
  writeFileNewModelValues(db, model);
  writeRegionValues(db, region);
}

void applyFileNewDatabase(int model, int region) {
  std::lock_guard lock(databaseMutex());
  buildNewDatabase(g_database, model, region, factoryPasswords());
}

// Does not go back to load values first, so a field that no writer here touches keeps its content
// from the session.
void resetTablesToDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords) {
  // The QX1000 reset also empties the numbers of ports it does not have; done first so that
  // the check copy the defaults take sees them empty.
  if (model != MODEL_QX2000)
    for (std::size_t s = STATION_COUNT_QX1000; s < VOICE_MAIL_PORT_FIRST; ++s)
      db.g_station_ext_number[s].clear();
  writeFactoryDefaults(db, model, passwords);

  // The overrides start here and must follow writeFactoryDefaults, which sets this row to 1 for
  // every class and the ACD overflow to "UND".
  for (auto& cell : db.g_cos_option[COS_CALLER_ID_DISPLAY_SEPARATOR]) cell = 0;
  fillAll(db.g_acd_overflow, std::string());
  db.g_display_message[static_cast<std::size_t>(displayMessageIndex(3))] = "MEETING IN ROOM ";
  detail::writeDssConsoleDefaults(db, "HotLine ");
  // Unlike the defaults, which put "Unavailable" in column 0, the reset empties that column too.
  // The last column is skipped and keeps what it holds.
  for (std::size_t bin = 0; bin < SPEED_DIAL_BINS; ++bin) {
    for (std::size_t col = 0; col < SPEED_DIAL_BLOCK_COUNT - 1; ++col) {
      db.g_personal_speed_dial_name[bin][col].clear();
      db.g_personal_speed_dial_number[bin][col].clear();
      db.g_personal_speed_dial_type[bin][col] = SPEED_DIAL_ICM;
      db.g_personal_speed_dial_line[bin][col] = 0;
    }
  }
  writeResetFunctionKeys(db);
  if (model != MODEL_QX2000) {
    writeQx1000StationTypes(db, STATION_PORT_COUNT);
    for (std::size_t s = 0; s < kStations; ++s) db.g_mailbox_type[s] = s < 8 ? 1 : 0;
  }
  detail::writeTrunkGroupOrder(db, model);
}

void ResetDatabaseToDefaults() {
  // Session bookkeeping first.
  g_receive_error = 0;
  g_receive_busy = 0;
  g_send_pass_active = 0;
  g_status_no_data_file.clear();
  {
    // The lock covers the tables only and is released at the end of this block, before the
    // communication bookkeeping is cleared.
    std::lock_guard lock(databaseMutex());
    g_database.g_slot_status_unavailable = 0;
    fillAll(g_database.g_station_port_used, 0);
    fillAll(g_database.g_trunk_port_used, 0);
    g_database.g_toll_region_selected = 0;
    // This zero does not last: the toll defaults written below set the field to the United States
    // region.
    g_database.g_toll_region = 0;
    resetTablesToDefaults(g_database, g_system_model.load(), factoryPasswords());
  }

  // The communication thread's bookkeeping last: nothing done, fetched or pending; only the
  // class-of-service stage requested.
  g_stage_done.fill(0);
  g_stage_result.fill(0);
  g_stage_chained.fill(0);
  g_station_fetched.fill(0);
  g_trunk_fetched.fill(0);
  g_station_port_done.fill(0);
  g_trunk_port_done.fill(0);
  g_all_ports_received = 0;
  g_receive_busy = 0;
  g_system_stage_due = 0;
  // Must come after the fill of g_stage_chained, which would wipe the request.
  g_stage_chained[RECEIVE_STAGE_0101] = 1;
}

}  // namespace qx::core
