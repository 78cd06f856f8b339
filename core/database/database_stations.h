#pragma once
// Tables of the station programs: extension numbering (0502, 0510, 0511), keys (1701, 1703,
// 1704, 1705) and station options (1801 to 1808). Station tables are indexed by port index.
#include "core/database/database_types.h"

namespace qx::core {

using StationInts = Array<Int, STATION_PORT_COUNT>;
using StationTexts = Array<Text, STATION_PORT_COUNT>;

struct StationTables {
  // 0502: three text arrays that belong together, in this order.
  StationTexts g_station_name_file_copy{};
  StationTexts g_station_ext_number{};               // decimal text, "UND", or empty
  StationTexts g_station_ext_number_check{};         // duplicate-check copy
  StationTexts g_station_name{};                     // 0502 items 2, 3 and 1801 item 4
  Array<Text, PORT_SPACE_SIZE> g_xfer_ext_number{};  // 0..207 stations, 216..279 trunks
  Array<Text, PORT_SPACE_SIZE> g_xfer_port_name{};

  // 0510 ACD/UCD groups.
  Array<Text, GROUP_COUNT> g_acd_name{};
  Array<Text, GROUP_COUNT> g_acd_master_ext{};
  Array<Text, GROUP_COUNT> g_acd_master_ext_check{};
  Array<Text, GROUP_COUNT> g_acd_overflow{};
  Array<Int, GROUP_COUNT> g_acd_ring_type{};  // GroupRingType

  // 0511 ring groups.
  Array<Text, GROUP_COUNT> g_ring_group_name{};
  Array<Text, GROUP_COUNT> g_ring_group_master_ext_check{};
  Array<Text, GROUP_COUNT> g_ring_group_master_ext{};
  Array<Int, GROUP_COUNT> g_ring_group_ring_type{};

  // Keys. For g_station_dss_key, `function` holds the DSS extension number (65535 undefined)
  // and `data` the extra word that only the defaults and the data file write.
  Array<StationKeyRecord, STATION_PORT_COUNT> g_station_function_key{};
  Array<StationKeyRecord, STATION_PORT_COUNT> g_station_dss_key{};
  Array<DssConsoleRecord, DSS_CONSOLE_COUNT> g_dss_console{};
  Table<Int, STATION_PORT_COUNT, SOFT_KEY_SLOTS> g_station_soft_key{};  // SoftKeyFunction

  // 1801 station setup.
  StationInts g_station_type{};  // StationType
  StationInts g_station_toll_level_day{};
  StationInts g_station_toll_level_night{};
  StationInts g_station_setup_item11{};  // received byte plus 1
  StationInts g_station_setup_item12{};
  StationInts g_station_setup_item13{};
  StationInts g_station_access_level{};
  StationInts g_station_cos{};
  StationInts g_station_did_intercept{};
  StationInts g_station_setup_item17{};
  StationInts g_station_setup_item16{};
  StationTexts g_station_overflow_destination{};  // port index as text; empty = none
  StationInts g_station_setup_item19{};
  StationInts g_station_port_ext_radio{};  // page state; not sent
  StationInts g_station_second_channel{};
  StationInts g_station_dci_type{};
  StationInts g_station_dss_type{};
  StationInts g_station_setup_item3{};
  StationInts g_station_dss_block_number{};  // received byte plus 1
  StationInts g_station_door_box_chime{};
  StationInts g_station_setup_hidden_value{};  // hidden edit; not sent
  StationInts g_station_relay_owner{};

  // 1802 station options part 1.
  StationInts g_station_auto_handsfree{};
  StationInts g_station_background_music{};
  StationInts g_station_busy_lamp_field{};
  StationInts g_station_pickup_group{};
  StationInts g_station_offhook_signal_co{};
  StationInts g_station_dial9_group{};
  StationInts g_station_dnd{};
  StationInts g_station_handsfree_reply_icm{};
  StationInts g_station_offhook_signal_hotline{};
  StationInts g_station_offhook_signal_icm{};
  StationInts g_station_line_dial_up{};
  StationTexts g_station_operator{};  // port index as text
  StationInts g_station_key_access_outbound{};
  StationInts g_station_page_zone{};
  StationInts g_station_privacy_release_group{};
  StationInts g_station_retain_trunk_volume{};
  StationTexts g_station_ring_down_destination{};
  StationInts g_station_ring_group{};
  StationInts g_station_speed_dial_block{};
  StationInts g_station_answering_machine{};
  StationInts g_station_ring_down_type{};
  StationTexts g_station_ani_id{};

  // 1807 station options part 2.
  StationInts g_station_voice_announce_icm{};
  StationInts g_station_page_via_speaker{};
  StationInts g_station_headset{};
  StationInts g_station_ringing_line_preference{};
  StationInts g_station_headset_voice_announce_icm{};
  StationTexts g_station_hunt_destin_master{};  // page only
  StationTexts g_station_hunt_destination{};
  StationTexts g_station_intercom_text{};  // hidden edit; not sent
  StationInts g_station_hunt_type{};
  StationInts g_station_prime_line_key{};        // 17 ICM key, 25..48 function key 1..24
  StationInts g_station_options_hidden_value{};  // hidden edit; not sent
  StationInts g_station_prime_line_type{};
  StationTexts g_station_pin_code{};
  StationInts g_station_cid_log_type{};  // 0 None, 1 Personal, 2 Group
  StationInts g_station_cid_log_records{};
  StationInts g_station_language{};  // 0 English, 1 Spanish

  // 1808 mailbox options (only the first 128 ports carry mailboxes).
  StationInts g_mailbox_next_call_rte_dial_option{};
  StationInts g_mailbox_aa_dnd{};
  StationInts g_mailbox_auto_save_erase{};
  StationInts g_mailbox_auto_time_stamp{};
  StationInts g_mailbox_type{};
  StationTexts g_mailbox_extension_text{};
  StationInts g_mailbox_force_unscreened_transfer{};
  StationTexts g_mailbox_next_call_rte_mbox_bulk{};
  StationInts g_mailbox_subscriber_type{};
  StationInts g_mailbox_retention_days{};
  StationTexts g_mailbox_next_call_rte_mbox{};  // destination code 344..359
  StationInts g_mailbox_max_messages{};
  StationInts g_mailbox_record_beep{};
  StationInts g_mailbox_playback_order{};
  StationInts g_mailbox_sys_admin{};
  StationInts g_mailbox_update_mw_lamp{};
  StationInts g_mailbox_directory{};

  // 1803, 1804, 1805 trunk access per station, 1806 ring sets: [row][port].
  Table<Int, TRUNK_COUNT, STATION_PORT_COUNT> g_station_trunk_line_access{};
  Table<Int, TRUNK_GROUP_COUNT, STATION_PORT_COUNT> g_station_trunk_group_access{};
  Table<Int, TRUNK_COUNT, STATION_PORT_COUNT> g_station_trunk_ring_assign{};
  Table<Int, STATION_RING_SET_ROWS, STATION_PORT_COUNT> g_station_ring_set{};

  bool operator==(const StationTables&) const = default;
};

}  // namespace qx::core
