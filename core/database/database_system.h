#pragma once
// Tables of the system-wide programs 0101 to 0501 and 0801.
#include "core/database/database_types.h"

namespace qx::core {

// 0201 System Options (the fourteen reserved words are g_system_options_reserved).
struct SystemOptionsRecord {
  Int call_waiting_tone = 0;
  Int handsfree_reply_icm = 0;
  Int voice_announce_icm = 0;
  Int auto_handsfree = 0;
  Int music_on_hold = 0;
  Int music_on_hold_on_transfer = 0;
  Int background_music = 0;
  Int voice_mail_installed = 0;
  Text voice_mail_master;  // extension or "UND"
  Int account_code_in_speed_dial = 0;
  Int voice_mail_type = 0;  // VoiceMailType
  Int pound_key_account_code = 0;
  Int account_code_toll_level = 0;  // 0 All Calls, 1..7 Level 1..7
  Int view_account_codes = 0;
  Int relay1_type = 0;
  Int relay1_page_zone = 0;
  Int relay2_type = 0;
  Int relay2_page_zone = 0;
  Int name_format = 0;  // 0 First-Last, 1 Last-First
  bool operator==(const SystemOptionsRecord&) const = default;
};

// 0202 Ring Over Page Options.
struct RingOverPageRecord {
  Int bgm_over_page = 0;
  Int doorchime_over_page = 0;
  Int ring_source_type = 0;  // 0 None, 1 Extension, 2 Trunk
  Text ring_source_number;
  Int volume = 0;  // 0 Low, 1 Medium, 2 High
  bool operator==(const RingOverPageRecord&) const = default;
};

// 0301 System Options Part 1.
struct SystemOptions1Record {
  Int cpu_port_baud = 0;  // 0..5 = 1200 .. 38400
  Int operator_count = 0;
  Array<Text, 4> operator_ext{};
  Int smdr_print_header = 0;
  Int smdr_port = 0;
  Int speed_dial_digits = 0;  // 0 two, 1 three, 2 four digits
  Int cpu_port_fixed = 0;
  Int modem_installed = 0;
  Text modem_init_string;  // 32 bytes on the wire
  Int companding = 0;      // 0 Mu-Law, 1 A-Law
  Int smdr_language = 0;   // 0 English, 1 Spanish
  bool operator==(const SystemOptions1Record&) const = default;
};

// 0302 System Identification. The hidden fields are kept and copied, never shown or sent.
struct SystemIdentificationRecord {
  Text name;  // 24 bytes on the wire, the page allows 15
  Text hidden_text_1;
  Int hidden_int_1 = 0;
  Int hidden_int_2 = 0;
  Int hidden_int_3 = 0;
  Text phone;
  Int hidden_int_4 = 0;
  Int hidden_int_5 = 0;
  Int hidden_int_6 = 0;
  Text hidden_text_2;
  Int auto_dst = 0;
  Int time_date_format = 0;  // 0..7
  bool operator==(const SystemIdentificationRecord&) const = default;
};

// 0401 System Timers.
struct SystemTimersRecord {
  Int park_recall = 0, modem_reserve = 0, transfer_recall = 0, intercom_interdigit = 0,
      meet_me_conference = 0, dialing_pause = 0, page_duration = 0, door_unlock = 0,
      dil_no_answer = 0, trunk_revert = 0, trunk_delay_ring = 0, trunk_overflow = 0,
      centrex_feature_key_delay = 0, acd_ucd_overflow = 0, password_attempts = 0,
      program_lockout_time = 0, forced_program_exit = 0, repeat_dial_retry_time = 0,
      repeat_dial_busy_time = 0;
  bool operator==(const SystemTimersRecord&) const = default;
};

// 0402 Trunk Timers.
struct TrunkTimersRecord {
  Int camp_on = 0, line_response = 0, dial_tone_detect = 0, pbx_centrex_flash = 0,
      flash_disconnect = 0, forced_idle = 0, pbx_pause = 0, min_ring_detection = 0,
      dial_pulse_make = 0, dial_pulse_break = 0, dial_pulse_interdigit = 0, manual_dtmf_on = 0,
      manual_dtmf_off = 0, speed_dial_dtmf_on = 0, speed_dial_dtmf_off = 0,
      loop_current_detection = 0, codec_method = 0, country = 0, far_end_disconnect = 0,
      min_single_ring_detect = 0, min_double_ring_off = 0, max_double_ring_off = 0,
      ring_signal_end_detect = 0, caller_id_detection = 0, ground_start = 0, pause = 0,
      dial_pulse_mute = 0, pf_recovery_detect = 0;
  bool operator==(const TrunkTimersRecord&) const = default;
};

// 0403 Station Timers.
struct StationTimersRecord {
  Int hold_recall = 0, exclusive_hold = 0, camp_on = 0, call_forward_no_answer = 0,
      call_wait_tone_interval = 0, call_coverage_delay = 0, hook_flash_transfer = 0,
      hook_flash_disconnect = 0, extended_rings = 0, drop_pulse_send = 0, dtmf_detect = 0,
      ring_no_answer_hunt = 0;
  bool operator==(const StationTimersRecord&) const = default;
};

// 0404 Analog Station Timers.
struct AnalogStationTimersRecord {
  Int rotary_dial_type = 0, country = 0, loop_current = 0, ringing_frequency = 0, min_break = 0,
      max_break = 0, min_make = 0, max_make = 0, min_hook_flash = 0, max_hook_flash = 0,
      min_ground_flash = 0, min_off_hook = 0, off_hook_guard = 0, dial_pulse_guard = 0,
      loop_disconnect = 0, ring_message_wait_period = 0;
  bool operator==(const AnalogStationTimersRecord&) const = default;
};

// 0405 T1/E1 Timers.
struct T1E1TimersRecord {
  Int loop_detect = 0, pause_time = 0, transmit_dp_break = 0, transmit_dp_make = 0,
      transmit_dp_interdigit = 0, receive_dp_make_min = 0, receive_dp_make_max = 0,
      receive_dp_break_min = 0, receive_dp_break_max = 0, transmit_answer = 0,
      receive_answer_min = 0, receive_answer_max = 0, receive_clear_signal = 0, transmit_flash = 0,
      receive_flash_min = 0, receive_flash_max = 0;
  bool operator==(const T1E1TimersRecord&) const = default;
};

// 0406 T1 Timers.
struct T1TimersRecord {
  Int ring_detect = 0, single_ring_detect_min = 0, double_ring_off_min = 0, double_ring_off_max = 0,
      ring_stop_detect = 0, transmit_wink = 0, receive_wink_min = 0, receive_wink_max = 0,
      transmit_remove_ring = 0;
  bool operator==(const T1TimersRecord&) const = default;
};

// 0407 E1 Timers.
struct E1TimersRecord {
  Int transmit_force_release = 0, transmit_double_answer = 0, receive_double_answer_min = 0,
      receive_double_answer_max = 0, transmit_seize_ack = 0, receive_seize_ack_min = 0,
      receive_seize_ack_max = 0, transmit_digit_ack = 0, receive_digit_ack_min = 0,
      receive_digit_ack_max = 0, receive_meter_pulse_min = 0, receive_meter_pulse_max = 0,
      receive_line_block_min = 0, receive_line_block_recover = 0, transmit_clear_signal = 0,
      transmit_seize_signal = 0;
  bool operator==(const E1TimersRecord&) const = default;
};

// 0408 MFC Timers.
struct MfcTimersRecord {
  Int ga_response = 0, ga_tone_complete = 0, gb_response = 0, gb_tone_complete = 0, gc_response = 0,
      gc_tone_complete = 0, gi_signal = 0, gi_tone_complete = 0, gii_signal = 0, ga_pulse_time = 0;
  bool operator==(const MfcTimersRecord&) const = default;
};

// 0501 System Numbering.
struct NumberingPlanRecord {
  Int single_digit_access = 0;
  Array<Int, 10> digit_function{};   // DigitFunction by dialled digit 0..9
  Array<Int, 10> expected_digits{};  // digits expected after each dialled digit
  bool operator==(const NumberingPlanRecord&) const = default;
};

// Programs 0101 to 0501 and 0801.
struct SystemTables {
  Table<Int, COS_OPTION_COUNT, COS_COUNT> g_cos_option{};  // [CosOption][cos]
  SystemOptionsRecord g_system_options;
  Array<Int, 14> g_system_options_reserved{};
  RingOverPageRecord g_ring_over_page;
  Array<Int, TRUNK_COUNT> g_trunk_una_mode{};  // UnaMode per trunk
  SystemOptions1Record g_system_options_1;
  SystemIdentificationRecord g_system_identification;
  SystemTimersRecord g_system_timers;
  TrunkTimersRecord g_trunk_timers;
  StationTimersRecord g_station_timers;
  AnalogStationTimersRecord g_analog_station_timers;
  T1E1TimersRecord g_t1e1_timers;
  Int g_t1e1_timer_spare = 0;  // hidden edit of the T1/E1 timers page; not sent
  T1TimersRecord g_t1_timers;
  E1TimersRecord g_e1_timers;
  MfcTimersRecord g_mfc_timers;
  NumberingPlanRecord g_numbering_plan;
  // Entry k holds message 1, 9, 10, ..., 16, 2, 3, ..., 8 for k = 0..15 (displayMessageIndex).
  Array<Text, DISPLAY_MESSAGE_COUNT> g_display_message{};
  bool operator==(const SystemTables&) const = default;
};

// Table index of display message n (1..16), or -1 outside that range. The table keeps the
// messages in the order of the text sort of their numbers.
constexpr int displayMessageIndex(int message) {
  if (message == 1) return 0;
  if (message >= 9 && message <= 16) return message - 8;
  if (message >= 2 && message <= 8) return message + 7;
  return -1;
}

}  // namespace qx::core
