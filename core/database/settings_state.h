#pragma once
// The globals that only the settings file carries (the connection settings, the region and the
// dial-out numbers live with the session state), the password settings, and the two moments the
// program touches the settings: ReadSettings while the main dialog initialises, WriteSettings
// at exit.
#include <string>
#include <vector>

#include "core/database/builtin_passwords.h"
#include "core/database/remembered_password.h"
#include "core/database/secret_store.h"
#include "core/database/settings_file.h"
#include "core/database/status.h"

namespace qx::core {

struct SettingsState {
  int g_cfg_spare_1 = 0;  // no meaning: read and written back unchanged
  int g_cfg_spare_2 = 0;
  int g_hide_online_note = 0;  // "Do not show this dialog again." of the connection notes
  int g_hide_remote_note = 0;
  // General page of the Application Options.
  int g_disable_download_dialog = 0;
  int g_download_all_on_connect = 0;
  int g_save_on_navigation = 0;
  int g_disable_save_dialog = 0;
  int g_softkey_option = 0;     // "Show Program 1702 Names Here" of the Soft Keys page
  int g_remember_password = 0;  // "Remember password" of the logon prompt

  // Passwords the program ships with; never logged or shown.
  BuiltinPasswords g_password_settings;

  bool operator==(const SettingsState&) const = default;
};

// The settings file's values into the globals, range-checked.
void applySettingsToGlobals(const AppSettings& settings);
// The globals as the settings file keeps them.
AppSettings settingsFromGlobals();

// Start-up, before the factory defaults are set: the password settings (they give the factory
// passwords of program 9905).
void ReadPasswordSettings();

// While the main dialog initialises: the settings file into the globals and, when "Remember
// password" was set, the password from the store into g_remembered_password.
void ReadSettings(SecretStore& store);

struct WriteSettingsResult {
  Status file;      // the settings file could not be written
  Status password;  // the password could not be kept (no store: cannotRememberPasswordMessage)
  bool ok() const { return file.ok() && password.ok(); }
};

// At exit: the settings file from the globals, and the remembered password into the store (or
// out of it when "Remember password" is clear).
WriteSettingsResult WriteSettings(SecretStore& store);

}  // namespace qx::core

inline qx::core::SettingsState g_settings_state;

inline auto& g_cfg_spare_1 = g_settings_state.g_cfg_spare_1;
inline auto& g_cfg_spare_2 = g_settings_state.g_cfg_spare_2;
inline auto& g_hide_online_note = g_settings_state.g_hide_online_note;
inline auto& g_hide_remote_note = g_settings_state.g_hide_remote_note;
inline auto& g_disable_download_dialog = g_settings_state.g_disable_download_dialog;
inline auto& g_download_all_on_connect = g_settings_state.g_download_all_on_connect;
inline auto& g_save_on_navigation = g_settings_state.g_save_on_navigation;
inline auto& g_disable_save_dialog = g_settings_state.g_disable_save_dialog;
inline auto& g_softkey_option = g_settings_state.g_softkey_option;
inline auto& g_remember_password = g_settings_state.g_remember_password;
inline auto& g_password_settings = g_settings_state.g_password_settings;
inline auto& g_card_utility_password = g_password_settings.card_utility_password;
inline auto& g_offline_passwords = g_password_settings.offline_passwords;
inline auto& g_level_password_defaults = g_password_settings.level_defaults;
