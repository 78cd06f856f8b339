// The catalogue as data: per program the tables it holds and how one station's share of each is
// found, and the operations that move, exchange or default shares.
#include "core/rules/copyswap/station_copy_catalogue.h"

#include <utility>

#include "core/database/factory_defaults.h"

namespace qx::core {
namespace {

using Field = ShareField<StationTables>;

// Keys 1 to 24 of a key record; keys 25 to 32 belong to no command.
template <auto M>
void keyValues(StationTables& db, std::size_t port, StationShare& out) {
  for (std::size_t k = 0; k < STATION_KEYS_USED; ++k)
    out.ints.push_back(&(db.*M)[port].function[k]);
}
template <auto M>
void keyData(StationTables& db, std::size_t port, StationShare& out) {
  for (std::size_t k = 0; k < STATION_KEYS_USED; ++k) out.ints.push_back(&(db.*M)[port].data[k]);
}
template <auto M>
void keyLabels(StationTables& db, std::size_t port, StationShare& out) {
  for (std::size_t k = 0; k < STATION_KEYS_USED; ++k) out.texts.push_back(&(db.*M)[port].label[k]);
}

// Soft keys 1 to 12; entries 13 to 32 belong to no command.
void softKeys(StationTables& db, std::size_t port, StationShare& out) {
  for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k)
    out.ints.push_back(&db.g_station_soft_key[port][k]);
}

#define QX_INT(m) \
  Field { #m, &share::cell < StationTables, &StationTables::m>, true }
#define QX_TEXT(m) QX_INT(m)
#define QX_ROWS(m) \
  Field { #m, &share::rows < StationTables, &StationTables::m>, true }

constexpr Field k1701[] = {
    {"g_station_function_key.function", &keyValues<&StationTables::g_station_function_key>, true},
    {"g_station_function_key.data", &keyData<&StationTables::g_station_function_key>, true},
    {"g_station_function_key.label", &keyLabels<&StationTables::g_station_function_key>, true},
};

constexpr Field k1705[] = {{"g_station_soft_key", &softKeys, true}};

// A DSS key holds the port it calls; the port keeps its own extension number, so a moved key
// keeps calling the same port.
constexpr Field k1703[] = {
    {"g_station_dss_key.function", &keyValues<&StationTables::g_station_dss_key>, true},
    {"g_station_dss_key.label", &keyLabels<&StationTables::g_station_dss_key>, true},
    {"g_station_dss_key.data", &keyData<&StationTables::g_station_dss_key>, false},
};

// The station name travels with 1801; the extension number (0502) travels with no program.
constexpr Field k1801[] = {
    QX_INT(g_station_toll_level_day),
    QX_INT(g_station_toll_level_night),
    QX_INT(g_station_setup_item11),
    QX_INT(g_station_setup_item12),
    QX_INT(g_station_setup_item13),
    QX_INT(g_station_access_level),
    QX_INT(g_station_cos),
    QX_INT(g_station_did_intercept),
    QX_INT(g_station_setup_item17),
    QX_INT(g_station_setup_item16),
    QX_TEXT(g_station_overflow_destination),
    QX_INT(g_station_setup_item19),
    QX_INT(g_station_second_channel),
    QX_INT(g_station_dci_type),
    QX_INT(g_station_dss_type),
    QX_INT(g_station_setup_item3),
    QX_INT(g_station_dss_block_number),
    QX_INT(g_station_door_box_chime),
    QX_INT(g_station_setup_hidden_value),
    QX_INT(g_station_relay_owner),
    QX_INT(g_station_type),
    QX_TEXT(g_station_name),
    {"g_station_port_ext_radio",
     &share::cell<StationTables, &StationTables::g_station_port_ext_radio>, false},
};

constexpr Field k1802[] = {
    QX_INT(g_station_auto_handsfree),
    QX_INT(g_station_background_music),
    QX_INT(g_station_busy_lamp_field),
    QX_INT(g_station_dnd),
    QX_INT(g_station_handsfree_reply_icm),
    QX_INT(g_station_line_dial_up),
    QX_INT(g_station_key_access_outbound),
    QX_INT(g_station_page_zone),
    QX_INT(g_station_retain_trunk_volume),
    QX_INT(g_station_answering_machine),
    QX_INT(g_station_pickup_group),
    QX_INT(g_station_offhook_signal_co),
    QX_INT(g_station_dial9_group),
    QX_INT(g_station_offhook_signal_hotline),
    QX_INT(g_station_offhook_signal_icm),
    QX_TEXT(g_station_operator),
    QX_INT(g_station_privacy_release_group),
    QX_TEXT(g_station_ring_down_destination),
    QX_INT(g_station_ring_group),
    QX_INT(g_station_speed_dial_block),
    QX_INT(g_station_ring_down_type),
    QX_TEXT(g_station_ani_id),
};

constexpr Field k1803[] = {QX_ROWS(g_station_trunk_line_access)};
constexpr Field k1804[] = {QX_ROWS(g_station_trunk_group_access)};
constexpr Field k1805[] = {QX_ROWS(g_station_trunk_ring_assign)};

// The display language is not among them: only some pages carry it (StationLanguage).
constexpr Field k1807[] = {
    QX_INT(g_station_voice_announce_icm),
    QX_INT(g_station_page_via_speaker),
    QX_INT(g_station_headset),
    QX_INT(g_station_ringing_line_preference),
    QX_INT(g_station_headset_voice_announce_icm),
    QX_TEXT(g_station_hunt_destin_master),
    QX_TEXT(g_station_hunt_destination),
    QX_TEXT(g_station_intercom_text),
    QX_INT(g_station_hunt_type),
    QX_INT(g_station_prime_line_key),
    QX_INT(g_station_options_hidden_value),
    QX_INT(g_station_prime_line_type),
    QX_TEXT(g_station_pin_code),
    QX_INT(g_station_cid_log_type),
    QX_INT(g_station_cid_log_records),
};

constexpr Field k1806[] = {QX_ROWS(g_station_ring_set)};

constexpr Field k1808[] = {
    QX_INT(g_mailbox_next_call_rte_dial_option),
    QX_INT(g_mailbox_aa_dnd),
    QX_INT(g_mailbox_auto_save_erase),
    QX_INT(g_mailbox_directory),
    QX_INT(g_mailbox_auto_time_stamp),
    QX_INT(g_mailbox_type),
    QX_TEXT(g_mailbox_extension_text),
    QX_INT(g_mailbox_force_unscreened_transfer),
    QX_TEXT(g_mailbox_next_call_rte_mbox_bulk),
    QX_INT(g_mailbox_subscriber_type),
    QX_INT(g_mailbox_retention_days),
    QX_TEXT(g_mailbox_next_call_rte_mbox),
    QX_INT(g_mailbox_max_messages),
    QX_INT(g_mailbox_record_beep),
    QX_INT(g_mailbox_playback_order),
    QX_INT(g_mailbox_sys_admin),
    QX_INT(g_mailbox_update_mw_lamp),
};

#undef QX_INT
#undef QX_TEXT
#undef QX_ROWS

// 1806 has two received rows; the commands test and set the first.
constexpr StationProgramInfo kInfo[STATION_PROGRAM_COUNT] = {
    {1701, STATION_RECEIVED_1701, STATION_ROW_1701},
    {1705, STATION_RECEIVED_1705, STATION_ROW_1705},
    {1703, STATION_RECEIVED_1703, STATION_ROW_1703},
    {1801, STATION_RECEIVED_1801, STATION_ROW_1801},
    {1802, STATION_RECEIVED_1802, STATION_ROW_1802},
    {1803, STATION_RECEIVED_1803, STATION_ROW_1803},
    {1804, STATION_RECEIVED_1804, STATION_ROW_1804},
    {1805, STATION_RECEIVED_1805, STATION_ROW_1805},
    {1807, STATION_RECEIVED_1807, STATION_ROW_1807},
    {1806, STATION_RECEIVED_1806, STATION_ROW_1806},
    {1808, STATION_RECEIVED_1808, STATION_ROW_1808},
};
constexpr ShareCatalogue<StationTables>::Fields kFields[STATION_PROGRAM_COUNT] = {
    k1701, k1705, k1703, k1801, k1802, k1803, k1804, k1805, k1807, k1806, k1808};
constexpr ShareCatalogue<StationTables> kShares{kFields};

bool all(ShareScope scope) { return scope == ShareScope::Defaulted; }

bool carriesLanguage(int program, StationLanguage language) {
  return program == STATION_PROGRAM_1807 && language == StationLanguage::TravelsWith1807;
}

// The port of a station number that passed the model check.
std::size_t portOf(int station) { return static_cast<std::size_t>(station - 1); }

// Where a station's Default differs from what File New leaves in the database: File New also
// sets up the system around the station (overflow to nowhere, the QX1000's first eight
// mailboxes, station 16 ringing, voice-mail ports without keys or mailbox), while a Default puts
// back one station's own factory values. Cells not written here keep the File New values.
void writeStationDefaultValues(StationTables& db, std::size_t p, int model) {
  const bool voiceMail = p >= VOICE_MAIL_PORT_FIRST;
  const bool qx2000 = model == MODEL_QX2000;

  // 1801
  db.g_station_overflow_destination[p] = "0";
  if (!qx2000 && voiceMail) db.g_station_type[p] = STATION_TYPE_NONE;

  // 1805: stations 1 to 15 ring on trunks 1 to 12.
  for (std::size_t t = 0; t < TRUNK_COUNT; ++t)
    db.g_station_trunk_ring_assign[t][p] = p < 15 && t < 12 ? 1 : 0;

  // 1808
  db.g_mailbox_type[p] = p < 16 ? 1 : 0;
  if (!voiceMail) return;

  // A voice-mail port's mailbox, keys and soft keys: those of any station but station 1.
  db.g_mailbox_next_call_rte_mbox_bulk[p] = base4Text(static_cast<int>(p));
  db.g_mailbox_next_call_rte_mbox[p] = std::to_string(DEST_ROUTING_MAILBOX_FIRST);
  db.g_mailbox_max_messages[p] = 20;
  db.g_mailbox_record_beep[p] = 1;
  db.g_mailbox_playback_order[p] = 1;
  db.g_mailbox_update_mw_lamp[p] = 1;
  const int lineKeys = qx2000 ? 12 : 6;
  StationKeyRecord& keys = db.g_station_function_key[p];
  StationKeyRecord& dss = db.g_station_dss_key[p];
  for (int k = 0; k < static_cast<int>(STATION_KEYS_USED); ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool line = k < lineKeys;
    keys.function[i] = line ? KEY_LINE : KEY_UNDEFINED;
    keys.data[i] = line ? PORT_INDEX_TRUNK_BASE + k : KEY_DATA_NONE;
    keys.label[i] = line ? "Line " + std::to_string(PORT_INDEX_TRUNK_BASE + k) : "Undefined  ";
    dss.function[i] = KEY_DATA_NONE;
    dss.data[i] = 0;
    dss.label[i] = "Undefined";
  }
  static constexpr Int kSoftKeys[SOFT_KEY_COUNT] = {
      SOFT_KEY_DIRECTORY, SOFT_KEY_PROGRAM,      SOFT_KEY_V_MAIL,        SOFT_KEY_CALLS,
      SOFT_KEY_PAGE,      SOFT_KEY_UNDEFINED,    SOFT_KEY_UNDEFINED,     SOFT_KEY_UNDEFINED,
      SOFT_KEY_UNDEFINED, SOFT_KEY_SP_DIAL_1_10, SOFT_KEY_SP_DIAL_11_20, SOFT_KEY_UNDEFINED};
  for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k) db.g_station_soft_key[p][k] = kSoftKeys[k];
}

}  // namespace

const StationProgramInfo* stationProgramInfo(int program) {
  return kShares.has(program) ? &kInfo[program] : nullptr;
}

StationShare stationShare(StationTables& db, int program, std::size_t port, ShareScope scope) {
  if (port >= STATION_PORT_COUNT) return {};
  return kShares.share(db, program, port, all(scope));
}

ConstStationShare stationShare(const StationTables& db, int program, std::size_t port,
                               ShareScope scope) {
  if (port >= STATION_PORT_COUNT) return {};
  return kShares.share(db, program, port, all(scope));
}

int ordinaryStationLimit(int model) {
  return static_cast<int>(model == MODEL_QX2000 ? STATION_COUNT_QX2000 : STATION_COUNT_QX1000);
}

bool isOrdinaryStation(int station, int model) {
  return station >= 1 && station <= ordinaryStationLimit(model);
}

bool isStationOfModel(int station, int model) {
  const int firstVoiceMail = static_cast<int>(VOICE_MAIL_PORT_FIRST) + 1;
  return isOrdinaryStation(station, model) ||
         (station >= firstVoiceMail &&
          station < firstVoiceMail + static_cast<int>(VOICE_MAIL_PORT_COUNT));
}

bool copyStationProgram(StationTables& db, int program, int from, int to, int model,
                        StationLanguage language) {
  if (!kShares.has(program) || !isOrdinaryStation(from, model) || !isOrdinaryStation(to, model))
    return false;
  kShares.copy(db, program, portOf(from), portOf(to));
  if (carriesLanguage(program, language))
    db.g_station_language[portOf(to)] = db.g_station_language[portOf(from)];
  return true;
}

bool swapStationProgram(StationTables& db, int program, int first, int second, int model,
                        StationLanguage language) {
  if (!kShares.has(program) || !isOrdinaryStation(first, model) ||
      !isOrdinaryStation(second, model))
    return false;
  kShares.swap(db, program, portOf(first), portOf(second));
  if (carriesLanguage(program, language))
    std::swap(db.g_station_language[portOf(first)], db.g_station_language[portOf(second)]);
  return true;
}

bool defaultStationProgram(StationTables& db, const StationTables& factory, int program,
                           int station, int model, StationLanguage language) {
  if (!kShares.has(program) || !isStationOfModel(station, model)) return false;
  kShares.reset(db, factory, program, portOf(station));
  if (carriesLanguage(program, language))
    db.g_station_language[portOf(station)] = factory.g_station_language[portOf(station)];
  return true;
}

std::unique_ptr<SystemDatabase> stationFactoryImage(int model) {
  auto image = std::make_unique<SystemDatabase>();
  buildNewDatabase(*image, model, REGION_US, factoryPasswords());
  for (int station = 1; station <= ordinaryStationLimit(model); ++station)
    writeStationDefaultValues(*image, portOf(station), model);
  for (std::size_t v = 0; v < VOICE_MAIL_PORT_COUNT; ++v)
    writeStationDefaultValues(*image, VOICE_MAIL_PORT_FIRST + v, model);
  return image;
}

bool stationProgramReceived(const ChangeFlags& flags, int program, int station) {
  const StationProgramInfo* info = stationProgramInfo(program);
  if (info == nullptr) return false;
  return flags.g_station_received.get(info->receivedRow, static_cast<long long>(station) - 1) == 1;
}

void markStationProgramModified(ChangeFlags& flags, int program, int station) {
  if (const StationProgramInfo* info = stationProgramInfo(program))
    flags.g_station_modified.set(info->modifiedRow, static_cast<long long>(station) - 1, 1);
}

void markStationProgramReceived(ChangeFlags& flags, int program, int station) {
  if (const StationProgramInfo* info = stationProgramInfo(program))
    flags.g_station_received.set(info->receivedRow, static_cast<long long>(station) - 1, 1);
}

}  // namespace qx::core
