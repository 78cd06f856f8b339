/*
 * Carries the settings between the settings file, the secret store and the globals. On reading, an
 * AppSettings value is filled from the file, range-checked and spread over the globals; on
 * writing, the globals are gathered into a new one and formatted. ReadSettings has to come before
 * WriteSettings, or the load values of the globals replace what the file held.
 */
#include "core/database/settings_state.h"

#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"

namespace qx::core {

// The dial-out numbers are assigned as whole arrays in both directions, which needs equal lengths.
static_assert(kRecentNumberSlots == RECENT_NUMBER_COUNT);

void applySettingsToGlobals(const AppSettings& settings) {
  // Checked here as well because callers may pass values that did not come from the reader. A
  // recent_number_count of 11 becomes 0, and a selection of 3 then falls to 0 too.
  const AppSettings s = checkedSettings(settings);
  g_com_port = s.com_port;
  g_cfg_spare_1 = s.cfg_spare_1;
  g_cfg_spare_2 = s.cfg_spare_2;
  g_hide_online_note = s.hide_online_note;
  g_hide_remote_note = s.hide_remote_note;
  g_baud_index = s.baud_index;
  g_region_preference = s.region_preference;
  g_region_preference_set = s.region_preference_set;
  g_region = s.region;
  g_toll_region = s.toll_region;
  g_modem_com_port = s.modem_com_port;
  g_recent_number_count = s.recent_number_count;
  g_recent_numbers = s.recent_numbers;
  g_recent_number_selected = s.recent_number_selected;
  g_disable_download_dialog = s.disable_download_dialog;
  g_download_all_on_connect = s.download_all_on_connect;
  g_save_on_navigation = s.save_on_navigation;
  g_disable_save_dialog = s.disable_save_dialog;
  g_modem_baud_index = s.modem_baud_index;
  g_modem_data_bits_index = s.modem_data_bits_index;
  g_modem_parity_index = s.modem_parity_index;
  g_modem_stop_bits_index = s.modem_stop_bits_index;
  g_softkey_option = s.softkey_option;
  g_remember_password = s.remember_password;
}

// Takes the globals unchecked; range checks happen when the values are next read. A field left out
// here would be written with its AppSettings default at every exit.
AppSettings settingsFromGlobals() {
  AppSettings s;
  s.com_port = g_com_port;
  s.cfg_spare_1 = g_cfg_spare_1;
  s.cfg_spare_2 = g_cfg_spare_2;
  s.hide_online_note = g_hide_online_note;
  s.hide_remote_note = g_hide_remote_note;
  s.baud_index = g_baud_index;
  s.region_preference = g_region_preference;
  s.region_preference_set = g_region_preference_set;
  s.region = g_region;
  s.toll_region = g_toll_region;
  s.modem_com_port = g_modem_com_port;
  s.recent_number_count = g_recent_number_count;
  s.recent_numbers = g_recent_numbers;
  s.recent_number_selected = g_recent_number_selected;
  s.disable_download_dialog = g_disable_download_dialog;
  s.download_all_on_connect = g_download_all_on_connect;
  s.save_on_navigation = g_save_on_navigation;
  s.disable_save_dialog = g_disable_save_dialog;
  s.modem_baud_index = g_modem_baud_index;
  s.modem_data_bits_index = g_modem_data_bits_index;
  s.modem_parity_index = g_modem_parity_index;
  s.modem_stop_bits_index = g_modem_stop_bits_index;
  s.softkey_option = g_softkey_option;
  s.remember_password = g_remember_password;
  return s;
}

void ReadPasswordSettings() {
  g_password_settings = readBuiltinPasswords(builtinPasswordsFilePath());
  factoryPasswords() = g_password_settings.level_defaults;
}

void ReadSettings(SecretStore& store) {
  // This must come first, since it sets the g_remember_password tested next. When that is 0, the
  // store is not asked and both password globals stay as they were.
  applySettingsToGlobals(readSettingsFile(settingsFilePath()));
  if (g_remember_password != 0) {
    g_remembered_password = loadRememberedPassword(store, g_remember_password).password;
    // WriteSettings saves g_logon_password, so without this copy a run in which no password is
    // typed would not hand the loaded one back to the store.
    g_logon_password = g_remembered_password;
  }
}

WriteSettingsResult WriteSettings(SecretStore& store) {
  WriteSettingsResult result;
  // A failed file write does not stop the password step; the result reports both separately.
  result.file = writeSettingsFile(settingsFilePath(), settingsFromGlobals());
  // The logon password, not the PC card password File New put in its place.
  result.password = saveRememberedPassword(store, g_remember_password, g_logon_password);
  return result;
}

}  // namespace qx::core
