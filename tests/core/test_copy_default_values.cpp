// The values a station Default writes, program by program, for every station and voice-mail port
// of both models, written out here from the factory table rather than taken from the database
// that File New builds (the two differ in places, and Default follows the table).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/copyswap/station_copy_catalogue.h"

using namespace qx::core;

namespace {

using P = std::size_t;

// Digits come out lowest first and are inserted at the front, so the text reads highest first: 207
// gives 3, 3, 0, 3 and becomes "3033". The loop tests at its end, so that 0 yields "0" and not an
// empty text.
std::string base4(std::size_t value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + value % 4));
    value /= 4;
  } while (value != 0);
  return digits;
}

// Takes a zero-based port. The range is half open: first plus count is already outside.
bool isVoiceMailPort(P p) {
  return p >= VOICE_MAIL_PORT_FIRST && p < VOICE_MAIL_PORT_FIRST + VOICE_MAIL_PORT_COUNT;
}

// Returns station numbers, not ports: the ordinary stations of the model, then the voice-mail
// ports. Callers subtract one before they index a table.
std::vector<int> stationsOf(int model) {
  std::vector<int> stations;
  for (int s = 1; s <= ordinaryStationLimit(model); ++s) stations.push_back(s);
  // VOICE_MAIL_PORT_FIRST is zero-based, hence the added one.
  for (std::size_t v = 0; v < VOICE_MAIL_PORT_COUNT; ++v)
    stations.push_back(static_cast<int>(VOICE_MAIL_PORT_FIRST + v) + 1);
  return stations;
}

// Every cell of the station's share gets a value no table ever holds, then the programs are
// defaulted, so a cell the Default misses shows.
std::unique_ptr<SystemDatabase> defaulted(int model, int station, const SystemDatabase& factory) {
  // Works on a copy, so the factory image stays unchanged and can serve all stations of a model.
  auto db = std::make_unique<SystemDatabase>(factory);
  // The share is spoiled just before its own Default and not all at once. A later program that
  // spoils a cell must therefore write it again itself.
  for (int program = 0; program < STATION_PROGRAM_COUNT; ++program) {
    const StationShare s =
        stationShare(*db, program, static_cast<P>(station - 1), ShareScope::Defaulted);
    for (Int* i : s.ints) *i = 4321;
    for (Text* t : s.texts) *t = "stale";
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(defaultStationProgram(*db, factory, program, station, model));
  }
  return db;
}

// One column of a program: what the station holds after the Default, and what it should hold.
struct Column {
  // The name of the database member, printed when a comparison fails.
  const char* table;
  // Both sides are given as text, so integer and text tables fit into one list and one comparison.
  std::function<std::string(const SystemDatabase&, P)> actual;
  std::function<std::string(int model, P)> expected;
};

// The expression is pasted into a lambda with the parameters model and p, so a row can use both by
// name. The casts to void keep rows with a constant from raising unused-parameter warnings.
#define QX_COL(m, expr)                                                    \
  Column {                                                                 \
#m, [](const SystemDatabase& d, P p) { return std::to_string(d.m[p]); }, \
        [](int model, P p) {                                                  \
          (void)model;                                                        \
          (void)p;                                                            \
          return std::to_string(expr);                                        \
        } \
  }
// The same for text tables. The conversion to std::string lets a row give either a literal or a
// call that returns a string.
#define QX_TXT(m, expr)                                    \
  Column {                                                 \
#m, [](const SystemDatabase& d, P p) { return d.m[p]; }, \
        [](int model, P p) {                                  \
          (void)model;                                        \
          (void)p;                                            \
          return std::string(expr);                           \
        } \
  }

// On the larger model only port 0 differs. The bounds below apply to the smaller one: ports 0 to
// 15 give 2, 16 to 23 give 6, 24 and 25 give 5, and the rest, voice-mail ports included, give 0.
// Station 20 is port 19 and so has type 6.
int stationType(int model, P p) {
  if (model == MODEL_QX2000) return p == 0 ? 2 : 1;
  if (p <= 15) return 2;
  if (p <= 23) return 6;
  if (p <= 25) return 5;
  return 0;
}

std::string stationName(P p) {
  // Voice-mail names count from 1 within their own range: station 203 is port 202, the third, and
  // gets "Voice Mail 3".
  if (isVoiceMailPort(p)) return "Voice Mail " + std::to_string(p - VOICE_MAIL_PORT_FIRST + 1);
  return "";
}

// Most rows are constants; the others depend on port or model. The speed-dial block is port + 6 up
// to port 56, which has 62, and 0 from there on. The tests for p > 199 select the voice-mail
// ports, since ordinary stations end well below.
const std::vector<Column>& columns() {
  // Built at the first call and kept, because the list is walked again for every station of both
  // models.
  static const std::vector<Column> k = {
      // 1801
      QX_TXT(g_station_name, stationName(p)),
      QX_COL(g_station_toll_level_day, 0),
      QX_COL(g_station_toll_level_night, 0),
      QX_COL(g_station_setup_item11, 1),
      QX_COL(g_station_setup_item12, 1),
      QX_COL(g_station_setup_item13, 1),
      QX_COL(g_station_did_intercept, 0),
      QX_COL(g_station_setup_item17, 0),
      QX_COL(g_station_setup_item16, 0),
      QX_TXT(g_station_overflow_destination, "0"),
      QX_COL(g_station_setup_item19, 0),
      QX_COL(g_station_port_ext_radio, 0),
      QX_COL(g_station_second_channel, 0),
      QX_COL(g_station_dci_type, 0),
      QX_COL(g_station_door_box_chime, 0),
      QX_COL(g_station_setup_hidden_value, 300),
      QX_COL(g_station_relay_owner, 0),
      QX_COL(g_station_setup_item3, 1),
      QX_COL(g_station_dss_type, 0),
      QX_COL(g_station_dss_block_number, 1),
      QX_COL(g_station_cos, p == 0 ? 0 : 1),
      QX_COL(g_station_access_level, p == 0 ? 5 : 3),
      QX_COL(g_station_type, stationType(model, p)),
      // 1802
      QX_COL(g_station_speed_dial_block, p < 57 ? static_cast<int>(p) + 6 : 0),
      QX_COL(g_station_auto_handsfree, 1),
      QX_COL(g_station_background_music, 1),
      QX_COL(g_station_busy_lamp_field, 0),
      QX_COL(g_station_dnd, 1),
      QX_COL(g_station_handsfree_reply_icm, 1),
      QX_COL(g_station_line_dial_up, 0),
      QX_COL(g_station_key_access_outbound, 1),
      QX_COL(g_station_page_zone, 0),
      QX_COL(g_station_retain_trunk_volume, 1),
      QX_COL(g_station_answering_machine, 0),
      QX_COL(g_station_pickup_group, 0),
      QX_COL(g_station_offhook_signal_co, 2),
      QX_COL(g_station_dial9_group, 0),
      QX_COL(g_station_offhook_signal_hotline, 1),
      QX_COL(g_station_offhook_signal_icm, 1),
      QX_TXT(g_station_operator, "0"),
      QX_COL(g_station_privacy_release_group, 0),
      QX_TXT(g_station_ring_down_destination, "UND"),
      QX_COL(g_station_ring_group, 0),
      QX_COL(g_station_ring_down_type, 0),
      QX_TXT(g_station_ani_id, ""),
      // 1807
      QX_COL(g_station_voice_announce_icm, 1),
      QX_COL(g_station_page_via_speaker, 1),
      QX_COL(g_station_headset, 0),
      QX_COL(g_station_ringing_line_preference, 1),
      QX_COL(g_station_headset_voice_announce_icm, 1),
      QX_TXT(g_station_hunt_destin_master, ""),
      QX_TXT(g_station_intercom_text, ""),
      QX_TXT(g_station_hunt_destination, p > 199 ? "312" : "UND"),
      QX_COL(g_station_hunt_type, p > 199 ? 5 : 0),
      QX_COL(g_station_prime_line_key, 17),
      QX_COL(g_station_options_hidden_value, p < 25 ? 10 : 0),
      QX_COL(g_station_prime_line_type, 0),
      QX_TXT(g_station_pin_code, ""),
      QX_COL(g_station_cid_log_type, model == MODEL_QX1000 ? 2 : 1),
      QX_COL(g_station_cid_log_records, model == MODEL_QX1000 ? 1 : 10),
      // 1808
      QX_COL(g_mailbox_next_call_rte_dial_option, 0),
      QX_COL(g_mailbox_aa_dnd, 0),
      QX_COL(g_mailbox_auto_save_erase, 0),
      QX_COL(g_mailbox_directory, 0),
      QX_COL(g_mailbox_auto_time_stamp, 0),
      QX_COL(g_mailbox_type, p <= 15 ? 1 : 0),
      QX_TXT(g_mailbox_extension_text, ""),
      QX_COL(g_mailbox_force_unscreened_transfer, 0),
      QX_TXT(g_mailbox_next_call_rte_mbox_bulk, base4(p)),
      QX_COL(g_mailbox_subscriber_type, 0),
      QX_COL(g_mailbox_retention_days, 0),
      QX_TXT(g_mailbox_next_call_rte_mbox, "344"),
      QX_COL(g_mailbox_max_messages, p == 0 ? 99 : 20),
      QX_COL(g_mailbox_record_beep, 1),
      QX_COL(g_mailbox_playback_order, 1),
      QX_COL(g_mailbox_sys_admin, p == 0 ? 1 : 0),
      QX_COL(g_mailbox_update_mw_lamp, 1),
  };
  return k;
}

#undef QX_COL
#undef QX_TXT

// Keys 1 to 24 of the function key record: function, data and label of one key.
struct Key {
  // One key gathered from the parallel arrays of a record, so that a mismatch shows function, data
  // and label together.
  Int function;
  Int data;
  std::string label;
  bool operator==(const Key&) const = default;
};

Key lineKey(int index) {
  const int data = PORT_INDEX_TRUNK_BASE + index;
  return {KEY_LINE, data, "Line " + std::to_string(data)};
}

// Builds the expected keys in order. Port 0 has a layout of its own in each model, with a night
// key; all other ports, voice-mail ports included, get a run of line keys and then undefined ones.
std::vector<Key> functionKeys(int model, P p) {
  std::vector<Key> keys;
  // Differs from the next constant only by the two trailing spaces in the label, which the
  // comparison takes into account.
  const Key station1Undefined{KEY_UNDEFINED, 0xFFFF, "Undefined"};
  const Key otherUndefined{KEY_UNDEFINED, 0xFFFF, "Undefined  "};
  const Key night{KEY_NIGHT, 0xFFFF, "Night "};
  for (int k = 0; k < static_cast<int>(STATION_KEYS_USED); ++k) {
    // On the smaller model keys 1 to 6 are lines and key 11 is the night key. The larger one has
    // lines on keys 1 to 10 and again on key 12, around the night key.
    if (p == 0 && model == MODEL_QX1000)
      keys.push_back(k < 6 ? lineKey(k) : k == 10 ? night : station1Undefined);
    else if (p == 0)
      keys.push_back(k < 10 || k == 11 ? lineKey(k) : k == 10 ? night : station1Undefined);
    else
      keys.push_back(k < (model == MODEL_QX1000 ? 6 : 12) ? lineKey(k) : otherUndefined);
  }
  return keys;
}

// Every station and voice-mail port of both models, each defaulted in all programs.
void forEachDefaultedStation(const std::function<void(int model, P p, const SystemDatabase&)>& f) {
  for (const int model : {MODEL_QX1000, MODEL_QX2000}) {
    // Built once per model and only read afterwards, since each station is defaulted in its own
    // copy.
    const auto factory = stationFactoryImage(model);
    for (const int station : stationsOf(model)) {
      // Names model and station in the failures reported inside the callback, which would
      // otherwise look alike for all stations.
      SCOPED_TRACE("model " + std::to_string(model) + " station " + std::to_string(station));
      // The defaulted database is a temporary that lives until the call returns, so the callback
      // must not keep the reference.
      f(model, static_cast<P>(station - 1), *defaulted(model, station, *factory));
    }
  }
}

// GoogleTest finds this by its name and by the namespace of Key, so both must stay as they are.
// Without it a failed comparison would print keys as raw bytes.
void PrintTo(const Key& k, std::ostream* os) {
  *os << "{" << k.function << ", " << k.data << ", \"" << k.label << "\"}";
}

}  // namespace

// Checks each listed table for each station of both models. The comparison does not stop at a
// failure, so one run reports all columns that differ.
TEST(CopyDefaultValues, ColumnsOfSetupOptionsAndMailboxFollowTheFactoryTable) {
  forEachDefaultedStation([&](int model, P p, const SystemDatabase& db) {
    for (const Column& c : columns()) EXPECT_EQ(c.actual(db, p), c.expected(model, p)) << c.table;
  });
}

// Covers the tables with several cells per station, which do not fit the column list. Cells are
// gathered into vectors and compared whole, so the length and order count too.
TEST(CopyDefaultValues, KeysTrunksAndRingSetsFollowTheFactoryTable) {
  const std::vector<Int> softKeys = {1, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 0};
  const std::vector<Int> ringSets = {2, 2, 2, 2, 2, 6, 2, 5, 2, 4, 2, 9, 3, 3, 3};
  forEachDefaultedStation([&](int model, P p, const SystemDatabase& db) {
    std::vector<Key> keys;
    std::vector<Key> dss;
    std::vector<Int> soft;
    // Stops at the keys the programs use. The records are longer, and the keys beyond are not part
    // of this check.
    for (std::size_t k = 0; k < STATION_KEYS_USED; ++k) {
      const auto& f = db.g_station_function_key[p];
      keys.push_back({f.function[k], f.data[k], f.label[k]});
      const auto& d = db.g_station_dss_key[p];
      dss.push_back({d.function[k], d.data[k], d.label[k]});
    }
    for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k) soft.push_back(db.g_station_soft_key[p][k]);
    EXPECT_EQ(keys, functionKeys(model, p));
    // All DSS keys are alike, with 0xFFFF in function and 0 in data, the opposite of an undefined
    // function key.
    EXPECT_EQ(dss, std::vector<Key>(STATION_KEYS_USED, Key{0xFFFF, 0, "Undefined"}));
    EXPECT_EQ(soft, softKeys);

    std::vector<Int> lineAccess, ringAssign, wantRing, groups, sets;
    // The trunk tables are indexed by trunk first and port second, the other way round from the
    // key records above.
    for (std::size_t t = 0; t < TRUNK_COUNT; ++t) {
      lineAccess.push_back(db.g_station_trunk_line_access[t][p]);
      ringAssign.push_back(db.g_station_trunk_ring_assign[t][p]);
      // Only the first 12 trunks ring, and only at ports 0 to 14. Station 15 therefore expects
      // twelve ones followed by zeros, and station 16 zeros alone.
      wantRing.push_back(p <= 14 && t < 12 ? 1 : 0);
    }
    for (std::size_t g = 0; g < TRUNK_GROUP_COUNT; ++g)
      groups.push_back(db.g_station_trunk_group_access[g][p]);
    for (std::size_t r = 0; r < STATION_RING_SET_ROWS; ++r)
      sets.push_back(db.g_station_ring_set[r][p]);
    // Line and group access do not vary by port or model, so one repeated value describes the
    // whole row.
    EXPECT_EQ(lineAccess, std::vector<Int>(TRUNK_COUNT, 3));
    EXPECT_EQ(groups, std::vector<Int>(TRUNK_GROUP_COUNT, 1));
    EXPECT_EQ(ringAssign, wantRing);
    EXPECT_EQ(sets, ringSets);
  });
}
