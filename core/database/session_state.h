#pragma once
// Session, navigation and user-interface globals beside the database: the model, the navigation
// indexes, the connection settings and the application's texts. SessionFlags travels with the
// codecs (qx::programs::ProgramSession), which run on both threads, so it is atomics: the
// communication thread reads the model from it; the rest of it is the dialog thread's (the thread
// takes the station and trunk the pages show from the session object's requests, not from
// here). SessionState is plain data of the dialog thread. Both give their load values when
// default-constructed; resetSessionFlags() / resetSessionState() put them back. The session's
// mode is qx::session::SessionControl's.
#include <array>
#include <atomic>
#include <string>

#include "core/database/enums.h"

namespace qx::core {

struct SessionFlags {
  std::atomic<int> g_system_model{MODEL_QX1000};
  std::atomic<int> g_system_model_selected{MODEL_QX1000};
  std::atomic<int> g_region{REGION_US};
  std::atomic<int> g_region_preference{REGION_US};
  std::atomic<int> g_region_preference_set{0};
  // Navigation, 1-based as the pages show them.
  std::atomic<int> g_current_station{1};
  // The StationType of the station the station pages show; the data file keeps it.
  std::atomic<int> g_current_station_type{0};
  std::atomic<int> g_current_trunk{1};
  std::atomic<int> g_current_toll_level{1};
  std::atomic<int> g_current_speed_dial_station{1};
  std::atomic<int> g_current_speed_dial_block{0};  // SPEED_DIAL_BLOCK_NONE when it has none
  std::atomic<int> g_entry_dialog_mode{1};
};

inline constexpr std::array<int, 6> kBaudTable = {38400, 19200, 9600, 4800, 2400, 1200};

struct SessionState {
  // Connection settings: COM ports as the port number less one, lists as item positions.
  int g_com_port = 0;
  int g_baud_index = 6;
  int g_modem_com_port = 0;
  int g_modem_baud_index = 5;
  int g_modem_timeout_ms = 60 * 1000;
  int g_modem_dial_method = 0;
  int g_data_bits_index = 1;
  int g_parity_index = 0;
  int g_stop_bits_index = 0;
  int g_modem_data_bits_index = 1;
  int g_modem_parity_index = 0;
  int g_modem_stop_bits_index = 0;
  std::array<int, 6> g_baud_table = kBaudTable;

  // Dial-out numbers, oldest first.
  std::array<std::string, RECENT_NUMBER_COUNT> g_recent_numbers{};
  int g_recent_number_count = 0;
  int g_recent_number_selected = 0;

  // Texts set when the program starts, in this order.
  std::string g_pc_card_database_name;
  std::string g_status_no_connection = "NO CONNECTION";
  std::string g_status_not_connected = "Not Connected";
  std::string g_dial_number;
  std::string g_status_no_data_file = "No Data File";  // path of the open data file
  std::string g_default_extension_text = "301";
  std::string g_modem_init_string = "AT";
  // [0] address line 3, [1] address line 1, [2] address line 2, [3] address line 4, [4] company,
  // [5] contact, [6] last accessed, [7] remote modem numbers, [8] notes.
  std::array<std::string, FILE_PROPERTY_COUNT> g_file_properties = {
      "",           "1 Right Way", "Suite 400",      "North Lake, MN 09876",        "Big Corp.",
      "Jane Smith", "3/10/00",     "(324) 456-7890", "QX2000 System updated 3/9/00"};
  std::string g_remembered_password;  // never written anywhere in the clear
  // The password typed at the last logon prompt: what "Remember password" keeps in the secret
  // store. g_remembered_password also takes the PC card password at File New.
  std::string g_logon_password;
  std::string g_system_model_name = "QX2000";
  std::string g_file_version_text = "Version 3.00.00";
  std::array<std::string, PROGRAM_PLACEHOLDER_COUNT> g_program_placeholder_text = placeholders();
  std::string g_file_status_text;

  // The read exchange's messages, by its result code.
  std::array<std::string, 6> g_read_error_message = {
      "",
      "Acknowledge Never Received for Enquiry.  Aborting Download.",
      "Acknowledge Never Received for Read Command.  Aborting Download.",
      "Enquire Never Received from System.  Aborting Download.",
      "Write Command not Received from System Correctly.  Aborting Download.",
      "Incorrect Response from the System.  Aborting Download."};

  bool operator==(const SessionState&) const = default;

 private:
  static std::array<std::string, PROGRAM_PLACEHOLDER_COUNT> placeholders();
};

// Message of a read result, or the empty text for a code outside the table.
const std::string& readErrorMessage(const SessionState& s, int result);

void resetSessionFlags(SessionFlags& f);
void resetSessionState(SessionState& s);

}  // namespace qx::core

inline qx::core::SessionFlags g_session_flags;
inline qx::core::SessionState g_session_state;

inline auto& g_system_model = g_session_flags.g_system_model;
inline auto& g_system_model_selected = g_session_flags.g_system_model_selected;
inline auto& g_region = g_session_flags.g_region;
inline auto& g_region_preference = g_session_flags.g_region_preference;
inline auto& g_region_preference_set = g_session_flags.g_region_preference_set;
inline auto& g_current_station = g_session_flags.g_current_station;
inline auto& g_current_station_type = g_session_flags.g_current_station_type;
inline auto& g_current_trunk = g_session_flags.g_current_trunk;
inline auto& g_current_toll_level = g_session_flags.g_current_toll_level;
inline auto& g_current_speed_dial_station = g_session_flags.g_current_speed_dial_station;
inline auto& g_current_speed_dial_block = g_session_flags.g_current_speed_dial_block;
inline auto& g_entry_dialog_mode = g_session_flags.g_entry_dialog_mode;

inline auto& g_com_port = g_session_state.g_com_port;
inline auto& g_baud_index = g_session_state.g_baud_index;
inline auto& g_modem_com_port = g_session_state.g_modem_com_port;
inline auto& g_modem_baud_index = g_session_state.g_modem_baud_index;
inline auto& g_modem_timeout_ms = g_session_state.g_modem_timeout_ms;
inline auto& g_modem_dial_method = g_session_state.g_modem_dial_method;
inline auto& g_data_bits_index = g_session_state.g_data_bits_index;
inline auto& g_parity_index = g_session_state.g_parity_index;
inline auto& g_stop_bits_index = g_session_state.g_stop_bits_index;
inline auto& g_modem_data_bits_index = g_session_state.g_modem_data_bits_index;
inline auto& g_modem_parity_index = g_session_state.g_modem_parity_index;
inline auto& g_modem_stop_bits_index = g_session_state.g_modem_stop_bits_index;
inline auto& g_baud_table = g_session_state.g_baud_table;
inline auto& g_recent_numbers = g_session_state.g_recent_numbers;
inline auto& g_recent_number_count = g_session_state.g_recent_number_count;
inline auto& g_recent_number_selected = g_session_state.g_recent_number_selected;
inline auto& g_pc_card_database_name = g_session_state.g_pc_card_database_name;
inline auto& g_status_no_connection = g_session_state.g_status_no_connection;
inline auto& g_status_not_connected = g_session_state.g_status_not_connected;
inline auto& g_dial_number = g_session_state.g_dial_number;
inline auto& g_status_no_data_file = g_session_state.g_status_no_data_file;
inline auto& g_default_extension_text = g_session_state.g_default_extension_text;
inline auto& g_modem_init_string = g_session_state.g_modem_init_string;
inline auto& g_file_properties = g_session_state.g_file_properties;
inline auto& g_remembered_password = g_session_state.g_remembered_password;
inline auto& g_logon_password = g_session_state.g_logon_password;
inline auto& g_system_model_name = g_session_state.g_system_model_name;
inline auto& g_file_version_text = g_session_state.g_file_version_text;
inline auto& g_program_placeholder_text = g_session_state.g_program_placeholder_text;
inline auto& g_file_status_text = g_session_state.g_file_status_text;
inline auto& g_read_error_message = g_session_state.g_read_error_message;
