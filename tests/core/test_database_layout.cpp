#include <gtest/gtest.h>

#include <memory>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/session_state.h"

using qx::core::SystemDatabase;

TEST(DatabaseLayout, LoadValuesAreZeroEmptyAndTheListedExceptions) {
  const SystemDatabase& load = qx::core::loadValueImage();
  EXPECT_EQ(load.g_dial_code_units, 600);
  EXPECT_EQ(load.g_station_ext_number[0], "");
  EXPECT_EQ(load.g_station_ext_number[33], "");
  EXPECT_EQ(load.g_cos_option[COS_BARGE_IN][0], 0);
  EXPECT_EQ(load.g_slot_station_port[0][0], 0);
}
