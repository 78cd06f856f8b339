#pragma once
// The settings file QXAdmin.cfg: 33 lines, one value per line, the meaning of a line is its
// place. Line ends are CR LF, as every settings file of this system has; a lone LF is read as
// well. The logon password is never a line of this file: it lives in the desktop's secret store
// (remembered_password.h), and a 34th line is not read.
#include <array>
#include <filesystem>
#include <string>

#include "core/database/status.h"

namespace qx::core {

inline constexpr int kSettingsLineCount = 33;
inline constexpr int kRecentNumberSlots = 10;
inline constexpr std::size_t kSettingsNumberMaxChars = 9;  // longer number lines are cut
inline constexpr std::size_t kRecentNumberMaxChars = 39;   // longer dial-out numbers are cut
inline constexpr int kComPortCount = 20;                   // COM1 .. COM20
inline constexpr int kBaudIndexCount = 7;                  // 300 .. 38400
inline constexpr int kBaudIndexDefault = 6;                // 38400
inline constexpr int kModemBaudIndexCount = 6;             // 300 .. 19200
inline constexpr int kRegionCount = 2;                     // United States, Latin America

// Every value of the file, in the order of its lines. A default-constructed value is what a
// first run without a file gives.
struct AppSettings {
  int com_port = 0;                    // 1: COM port of the direct connection, port number less one
  int cfg_spare_1 = 0;                 // 2: no meaning, kept
  int cfg_spare_2 = 0;                 // 3: no meaning, kept
  int hide_online_note = 0;            // 4
  int hide_remote_note = 0;            // 5
  int baud_index = kBaudIndexDefault;  // 6: direct connection, 0..6
  int region_preference = 0;           // 7: 0 United States, 1 Latin America
  int region_preference_set = 0;       // 8
  int region = 0;                      // 9
  int toll_region = 0;                 // 10
  int modem_com_port = 0;              // 11
  int recent_number_count = 0;         // 12: 0..10
  std::array<std::string, kRecentNumberSlots> recent_numbers;  // 13..22, oldest first
  int recent_number_selected = 0;                              // 23
  int disable_download_dialog = 0;                             // 24
  int download_all_on_connect = 0;                             // 25
  int save_on_navigation = 0;                                  // 26
  int disable_save_dialog = 0;                                 // 27
  int modem_baud_index = 0;                                    // 28: 0..5
  int modem_data_bits_index = 0;                               // 29: 0 = 7, 1 = 8
  int modem_parity_index = 0;                                  // 30: None, Even, Odd
  int modem_stop_bits_index = 0;                               // 31: 0 = 1, 1 = 2
  int softkey_option = 0;                                      // 32
  int remember_password = 0;  // 33: the password itself is in the secret store

  bool operator==(const AppSettings&) const = default;
};

// Reads the file. A missing or unreadable file, or missing lines, give the defaults above; a
// baud index of 0 becomes 6. An over-long line is cut to its limit and the lines after it
// still count. Values that select a port, a rate, a region or a dial-out number are checked,
// and one out of its range takes its default.
AppSettings readSettingsFile(const std::filesystem::path& path);

// The 33 lines as they go into the file. Dial-out numbers are cut to what the reader takes
// back, and at a line break, so that every line stays in its place.
std::string formatSettings(const AppSettings& settings);

// Replaces the file in one step with mode 0600; on failure the old file stays whole and the
// status says why.
Status writeSettingsFile(const std::filesystem::path& path, const AppSettings& settings);

// The range checks of the reader, for values that come from elsewhere.
AppSettings checkedSettings(AppSettings settings);

}  // namespace qx::core
