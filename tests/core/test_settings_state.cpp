#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "temp_dir.h"

namespace {

using namespace qx::core;

// Every global the settings touch back at its load value, and the program's files in a folder
// of the test's own.
class SettingsGlobals : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QX_HOME", m_home.path().c_str(), 1);
    resetGlobals();
  }
  void TearDown() override {
    resetGlobals();
    ::unsetenv("QX_HOME");
  }
  static void resetGlobals() {
    resetSessionFlags(g_session_flags);
    resetSessionState(g_session_state);
    g_settings_state = SettingsState{};
    g_toll_region = 0;
  }
  static std::string fileText() {
    std::ifstream in(settingsFilePath(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  qx::test::TempDir m_home;
};

void setSampleGlobals() {
  g_com_port = 4;
  g_cfg_spare_1 = 11;
  g_cfg_spare_2 = -3;
  g_hide_online_note = 1;
  g_hide_remote_note = 1;
  g_baud_index = 2;
  g_region_preference = 1;
  g_region_preference_set = 1;
  g_region = 1;
  g_toll_region = 1;
  g_modem_com_port = 9;
  g_recent_number_count = 2;
  g_recent_numbers[0] = "5550100";
  g_recent_numbers[1] = "9W5550199";
  g_recent_number_selected = 1;
  g_disable_download_dialog = 1;
  g_download_all_on_connect = 1;
  g_save_on_navigation = 1;
  g_disable_save_dialog = 1;
  g_modem_baud_index = 3;
  g_modem_data_bits_index = 1;
  g_modem_parity_index = 1;
  g_modem_stop_bits_index = 1;
  g_softkey_option = 1;
  g_remember_password = 1;
  g_remembered_password = "8647";
  g_logon_password = "8647";
}

TEST_F(SettingsGlobals, ExitAndNextStartGiveTheSameGlobals) {
  MemorySecretStore store;
  setSampleGlobals();
  const AppSettings written = settingsFromGlobals();
  ASSERT_TRUE(WriteSettings(store).ok());
  EXPECT_EQ(fileText().find("8647"), std::string::npos);

  resetGlobals();
  ReadSettings(store);
  EXPECT_EQ(settingsFromGlobals(), written);
  EXPECT_EQ(g_remembered_password, "8647");
  EXPECT_EQ(g_logon_password, "8647");
  EXPECT_EQ(g_toll_region, 1);
  EXPECT_EQ(g_region.load(), 1);

  // "Remember password" cleared: the next start offers nothing, and the store forgets it.
  g_remember_password = 0;
  ASSERT_TRUE(WriteSettings(store).ok());
  EXPECT_FALSE(store.contains(kRememberedPasswordKey));
  resetGlobals();
  ReadSettings(store);
  EXPECT_EQ(g_remembered_password, "");
}

TEST_F(SettingsGlobals, FirstStartTakesTheFileDefaults) {
  MemorySecretStore store;
  ReadSettings(store);
  EXPECT_EQ(g_com_port, 0);
  EXPECT_EQ(g_baud_index, 6);
  EXPECT_EQ(g_modem_baud_index, 0);  // the file's default replaces the load value
  EXPECT_EQ(g_modem_data_bits_index, 0);
  EXPECT_EQ(g_region_preference_set.load(), 0);
  EXPECT_EQ(g_recent_number_count, 0);
  EXPECT_EQ(g_remember_password, 0);
  EXPECT_EQ(g_data_bits_index, 1) << "not a value of the file";

  // A damaged file never reaches the globals out of range.
  applySettingsToGlobals([] {
    AppSettings s;
    s.com_port = 40;
    s.recent_number_count = 12;
    s.recent_number_selected = 30;
    return s;
  }());
  EXPECT_EQ(g_com_port, 0);
  EXPECT_EQ(g_recent_number_count, 0);
  EXPECT_EQ(g_recent_number_selected, 0);
}

TEST_F(SettingsGlobals, WithoutAStoreTheFileIsStillWrittenAndTheUserTold) {
  NoSecretStore none;
  setSampleGlobals();
  const WriteSettingsResult r = WriteSettings(none);
  EXPECT_TRUE(r.file.ok());
  EXPECT_EQ(r.password.code, kSecretStoreMissing);
  EXPECT_EQ(r.password.message, cannotRememberPasswordMessage());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(readSettingsFile(settingsFilePath()), settingsFromGlobals());
  EXPECT_EQ(fileText().find("8647"), std::string::npos);
}

TEST_F(SettingsGlobals, PasswordSettingsComeFromTheirFile) {
  ReadPasswordSettings();
  EXPECT_EQ(g_card_utility_password, "518846");
  EXPECT_EQ(g_level_password_defaults, LevelPasswordDefaults{});
  EXPECT_EQ(g_offline_passwords.size(), 4u);

  ASSERT_TRUE(ensureDir(configDir()));
  std::ofstream(builtinPasswordsFilePath()) << "card_utility_password=112233\n"
                                               "offline_password=A1 2\nlevel2_password=5\n";
  ReadPasswordSettings();
  EXPECT_EQ(g_card_utility_password, "112233");
  EXPECT_EQ(offlineAccessLevel(g_password_settings, "A1"), 2);
  EXPECT_EQ(offlineAccessLevel(g_password_settings, "KV7351"), 0);
  EXPECT_EQ(g_level_password_defaults.level2, "5");
  EXPECT_EQ(g_level_password_defaults.level3, "518846");
}

}  // namespace
