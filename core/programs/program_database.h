#pragma once
// The tables and flags the program codecs read and write.
//
// Until the shared database is on main this header holds a stand-in with the same table
// names and shapes; once it lands this file only includes the real declarations.
#include <array>
#include <atomic>
#include <mutex>
#include <string>

namespace qx::core {

inline constexpr int MODEL_QX1000 = 0;
inline constexpr int MODEL_QX2000 = 1;
inline constexpr int SLOT_PORT_UND = 0xFFFF;
inline constexpr int PORT_INDEX_TRUNK_BASE = 216;

template <typename T, std::size_t R, std::size_t C>
using Grid = std::array<std::array<T, C>, R>;

struct SystemOptions {
  int call_waiting_tone = 0, handsfree_reply_icm = 0, voice_announce_icm = 0, auto_handsfree = 0;
  int music_on_hold = 0, music_on_hold_on_transfer = 0, background_music = 0;
  int voice_mail_installed = 0;
  std::string voice_mail_master;
  int account_code_in_speed_dial = 0, voice_mail_type = 0, pound_key_account_code = 0;
  int account_code_toll_level = 0, view_account_codes = 0;
  int relay1_type = 0, relay1_page_zone = 0, relay2_type = 0, relay2_page_zone = 0;
  std::array<int, 14> reserved{};
  int name_format = 0;
};

struct RingOverPage {
  int bgm_over_page = 0, doorchime_over_page = 0, ring_source_type = 0;
  std::string ring_source_number;
  int volume = 0;
};

struct SystemOptions1 {
  int cpu_port_baud = 0, operator_count = 0;
  std::array<std::string, 4> operator_ext;
  int smdr_print_header = 0, smdr_port = 0, speed_dial_digits = 0, cpu_port_fixed = 0;
  int modem_installed = 0;
  std::string modem_init_string;
  int companding = 0, smdr_language = 0;
};

struct SystemIdentification {
  std::string name, phone;
  int auto_dst = 0, time_date_format = 0;
};

struct SystemTimers {
  int park_recall = 0, modem_reserve = 0, transfer_recall = 0, intercom_interdigit = 0,
      meet_me_conference = 0, dialing_pause = 0, page_duration = 0, door_unlock = 0,
      dil_no_answer = 0, trunk_revert = 0, trunk_delay_ring = 0, trunk_overflow = 0,
      centrex_feature_key_delay = 0, acd_ucd_overflow = 0, password_attempts = 0,
      program_lockout_time = 0, forced_program_exit = 0, repeat_dial_retry_time = 0,
      repeat_dial_busy_time = 0;
};
struct TrunkTimers {
  int camp_on = 0, line_response = 0, dial_tone_detect = 0, pbx_centrex_flash = 0,
      flash_disconnect = 0, forced_idle = 0, pbx_pause = 0, min_ring_detection = 0,
      dial_pulse_make = 0, dial_pulse_break = 0, dial_pulse_interdigit = 0, manual_dtmf_on = 0,
      manual_dtmf_off = 0, speed_dial_dtmf_on = 0, speed_dial_dtmf_off = 0,
      loop_current_detection = 0, codec_method = 0, country = 0, far_end_disconnect = 0,
      min_single_ring_detect = 0, min_double_ring_off = 0, max_double_ring_off = 0,
      ring_signal_end_detect = 0, caller_id_detection = 0, ground_start = 0, pause = 0,
      dial_pulse_mute = 0, pf_recovery_detect = 0;
};
struct StationTimers {
  int hold_recall = 0, exclusive_hold = 0, camp_on = 0, call_forward_no_answer = 0,
      call_wait_tone_interval = 0, call_coverage_delay = 0, hook_flash_transfer = 0,
      hook_flash_disconnect = 0, extended_rings = 0, drop_pulse_send = 0, dtmf_detect = 0,
      ring_no_answer_hunt = 0;
};
struct AnalogStationTimers {
  int rotary_dial_type = 0, country = 0, loop_current = 0, ringing_frequency = 0, min_break = 0,
      max_break = 0, min_make = 0, max_make = 0, min_hook_flash = 0, max_hook_flash = 0,
      min_ground_flash = 0, min_off_hook = 0, off_hook_guard = 0, dial_pulse_guard = 0,
      loop_disconnect = 0, ring_message_wait_period = 0;
};
struct T1E1Timers {
  int loop_detect = 0, pause_time = 0, transmit_dp_break = 0, transmit_dp_make = 0,
      transmit_dp_interdigit = 0, receive_dp_make_min = 0, receive_dp_make_max = 0,
      receive_dp_break_min = 0, receive_dp_break_max = 0, transmit_answer = 0,
      receive_answer_min = 0, receive_answer_max = 0, receive_clear_signal = 0, transmit_flash = 0,
      receive_flash_min = 0, receive_flash_max = 0;
};
struct T1Timers {
  int ring_detect = 0, single_ring_detect_min = 0, double_ring_off_min = 0, double_ring_off_max = 0,
      ring_stop_detect = 0, transmit_wink = 0, receive_wink_min = 0, receive_wink_max = 0,
      transmit_remove_ring = 0;
};
struct E1Timers {
  int transmit_force_release = 0, transmit_double_answer = 0, receive_double_answer_min = 0,
      receive_double_answer_max = 0, transmit_seize_ack = 0, receive_seize_ack_min = 0,
      receive_seize_ack_max = 0, transmit_digit_ack = 0, receive_digit_ack_min = 0,
      receive_digit_ack_max = 0, receive_meter_pulse_min = 0, receive_meter_pulse_max = 0,
      receive_line_block_min = 0, receive_line_block_recover = 0, transmit_clear_signal = 0,
      transmit_seize_signal = 0;
};
struct MfcTimers {
  int ga_response = 0, ga_tone_complete = 0, gb_response = 0, gb_tone_complete = 0, gc_response = 0,
      gc_tone_complete = 0, gi_signal = 0, gi_tone_complete = 0, gii_signal = 0, ga_pulse_time = 0;
};

struct NumberingPlan {
  int single_digit_access = 0;
  std::array<int, 10> digit_function{};
  std::array<int, 10> expected_digits{};
};

struct SystemDatabase {
  int g_system_model = MODEL_QX2000;

  Grid<int, 57, 15> g_cos_option{};
  SystemOptions g_system_options;
  RingOverPage g_ring_over_page;
  std::array<int, 64> g_trunk_una_mode{};
  SystemOptions1 g_system_options_1;
  SystemIdentification g_system_identification;
  SystemTimers g_system_timers;
  TrunkTimers g_trunk_timers;
  StationTimers g_station_timers;
  AnalogStationTimers g_analog_station_timers;
  T1E1Timers g_t1e1_timers;
  T1Timers g_t1_timers;
  E1Timers g_e1_timers;
  MfcTimers g_mfc_timers;
  NumberingPlan g_numbering_plan;

  std::array<std::string, 208> g_station_ext_number;
  std::array<std::string, 208> g_station_name;
  std::array<std::string, 64> g_trunk_ext_number;
  std::array<std::string, 64> g_trunk_name;
  std::array<std::string, 64> g_trunk_name_copy;

  std::array<std::string, 8> g_acd_master_ext, g_acd_name, g_acd_overflow;
  std::array<int, 8> g_acd_ring_type{};
  std::array<std::string, 8> g_ring_group_name, g_ring_group_master_ext;
  std::array<int, 8> g_ring_group_ring_type{};

  std::array<std::string, 10> g_pbx_access_code;
  std::array<std::string, 16> g_display_message;
  std::string g_level1_password, g_level2_password, g_level3_password;

  Grid<int, 2, 10> g_ring_tone_frequency{};
  std::array<int, 10> g_ring_tone_modulation{};
  Grid<int, 3, 6> g_ring_set_tone{};
  Grid<int, 3, 6> g_ring_set_cadence{};

  std::array<int, 8> g_slot_reported_card_code{}, g_slot_reported_firmware{},
      g_slot_reported_status{};
  int g_slot_status_unavailable = 0;
  std::array<int, 8> g_slot_station_card_code{}, g_slot_station_card_type{};
  Grid<int, 32, 8> g_slot_station_port{};
  std::array<int, 8> g_slot_trunk_card_code{}, g_slot_trunk_card_type{};
  Grid<int, 30, 8> g_slot_trunk_port{};
  std::array<int, 8> g_slot_t1e1_channels{}, g_slot_t1e1_clock{}, g_slot_t1e1_line_build_out{},
      g_slot_t1e1_esf_crc4{}, g_slot_t1e1_b8zs_hdb3{}, g_slot_t1e1_loopback{};
  std::array<int, 216> g_station_port_used{};
  std::array<int, 96> g_trunk_port_used{};

  // Change and receive flags: written under the database lock.
  std::array<int, 76> g_program_received{};
  Grid<int, 13, 208> g_station_received{};
  Grid<int, 5, 64> g_trunk_received{};
  std::array<int, 208> g_station_port_done{};
  std::array<int, 64> g_trunk_port_done{};
  std::array<int, 113> g_page_modified{};
  std::array<int, 124> g_program_changed{};
  Grid<int, 13, 208> g_station_modified{};
  Grid<int, 13, 208> g_station_changed{};
  std::array<int, 8> g_slot_station_modified{}, g_slot_trunk_modified{}, g_slot_t1e1_modified{};
  int g_ring_tones_modified = 0, g_ring_sets_modified = 0, g_passwords_modified = 0;
};

// Session flags shared by the two threads.
struct SessionFlags {
  std::atomic<int> g_receive_error{0};
  std::atomic<int> g_comm_abort{0};
  std::atomic<int> g_receive_busy{0};
  std::atomic<int> g_local_online{0};
  std::atomic<int> g_remote_online{0};
};

inline SystemDatabase g_database;
inline SessionFlags g_session_flags;

inline std::recursive_mutex& databaseMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace qx::core
