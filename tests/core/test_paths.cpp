/*
 * Checks which folders the path functions build from the environment, which is process-wide, so
 * each test removes its variables at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/database/paths.h"

TEST(Paths, QxHomeMovesEveryFolder) {
  ::setenv("QX_HOME", "/tmp/qx-home-test", 1);
  EXPECT_EQ(qx::core::settingsFilePath(), "/tmp/qx-home-test/config/QXAdmin.cfg");
  EXPECT_EQ(qx::core::commLogFilePath(), "/tmp/qx-home-test/state/comm.log");
  EXPECT_EQ(qx::core::dataDir(), "/tmp/qx-home-test/documents/ZAN Data");
  ::unsetenv("QX_HOME");
}

// QX_HOME is cleared first because it would otherwise decide the folders and hide the XDG values.
TEST(Paths, XdgFoldersWithoutQxHome) {
  ::unsetenv("QX_HOME");
  ::setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
  ::setenv("XDG_STATE_HOME", "/x/state", 1);
  EXPECT_EQ(qx::core::configDir(), "/x/cfg/qx-administrator");
  EXPECT_EQ(qx::core::stateDir(), "/x/state/qx-administrator");
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_STATE_HOME");
}
