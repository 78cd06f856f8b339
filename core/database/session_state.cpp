/*
 * Builds placeholder texts, looks up read messages and puts session state back to its load values.
 * Those values live in the header's member initialisers: both resets default-construct a fresh
 * object and assign from it. placeholders() is itself such an initialiser, so resetting a
 * SessionState builds the texts again.
 */
#include "core/database/session_state.h"

namespace qx::core {

std::array<std::string, PROGRAM_PLACEHOLDER_COUNT> SessionState::placeholders() {
  // The data file's section lines, in the file's order (1705 comes before 1702).
  static constexpr const char* kCodes[PROGRAM_PLACEHOLDER_COUNT] = {
      "01XX", "02XX", "03XX", "04XX", "05XX", "06XX", "08XX", "10XX", "11XX", "12XX", "13XX",
      "14XX", "17XX", "18XX", "0101", "0102", "0103", "0110", "0201", "0202", "0203", "0301",
      "0302", "0401", "0402", "0403", "0404", "0405", "0406", "0407", "0408", "0501", "0502",
      "0503", "0504", "0505", "0510", "0511", "0601", "0602", "0603", "0604", "0605", "0801",
      "0802", "1001", "1002", "1003", "1004", "1005", "1006", "1101", "1102", "1201", "1301",
      "1302", "1303", "1304", "1305", "1401", "1402", "1403", "1701", "1705", "1702", "1703",
      "1704", "1801", "1802", "1803", "1804", "1805", "1807", "1808", "8001", "8002", "8003",
      "8004", "8005", "9803", "9899", "9900", "9902", "9903", "9904"};
  std::array<std::string, PROGRAM_PLACEHOLDER_COUNT> texts;
  // Every slot needs a code: a list shorter than PROGRAM_PLACEHOLDER_COUNT still compiles and
  // leaves null pointers, which must not reach the string concatenation.
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i] = std::string("This is data for ") + kCodes[i];
  return texts;
}

const std::string& readErrorMessage(const SessionState& s, int result) {
  // With six messages, -1 and 6 both give entry 0. The reference points into s, so it must not
  // outlive it.
  if (result < 0 || static_cast<std::size_t>(result) >= s.g_read_error_message.size())
    return s.g_read_error_message[0];
  return s.g_read_error_message[static_cast<std::size_t>(result)];
}

void resetSessionFlags(SessionFlags& f) {
  // Atomics cannot be copied as a struct, so a new flag needs its own line here. Each store stands
  // alone: another thread may see some flags reset and others not yet.
  const SessionFlags fresh;
  f.g_system_model = fresh.g_system_model.load();
  f.g_system_model_selected = fresh.g_system_model_selected.load();
  f.g_region = fresh.g_region.load();
  f.g_region_preference = fresh.g_region_preference.load();
  f.g_region_preference_set = fresh.g_region_preference_set.load();
  f.g_current_station = fresh.g_current_station.load();
  f.g_current_station_type = fresh.g_current_station_type.load();
  f.g_current_trunk = fresh.g_current_trunk.load();
  f.g_current_toll_level = fresh.g_current_toll_level.load();
  f.g_current_speed_dial_station = fresh.g_current_speed_dial_station.load();
  f.g_current_speed_dial_block = fresh.g_current_speed_dial_block.load();
  f.g_entry_dialog_mode = fresh.g_entry_dialog_mode.load();
}

// Assigns in place, so global references such as g_com_port stay bound. Connection settings and
// both passwords go too.
void resetSessionState(SessionState& s) { s = SessionState{}; }

}  // namespace qx::core
