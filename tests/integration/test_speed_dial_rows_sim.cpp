// Speed-dial rows stored as the System Speed Dial page stores them, sent to the simulated
// telephone system and read back into fresh tables: a long number in row 10 goes on in the
// next block's first bin and comes back whole.
#include "core/database/factory_defaults.h"
#include "core/programs/call_programs.h"
#include "core/rules/common/speed_dial_bins.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::core;

namespace {

TEST(SpeedDialRowsSim, ALongNumberInRowTenComesBackWhole) {
  SimSession f(MODEL_QX2000);
  ASSERT_TRUE(f.started);
  auto& db = *f.db;
  writeFactoryDefaults(db, MODEL_QX2000, FactoryPasswords{});
  db.g_system_options_1.speed_dial_digits = 2;
  const std::string number = "12345678901234567890";

  // Bins 50 to 59 shown, row 10 (bin 59, the last of block 2) given 20 digits.
  SystemSpeedDialEdits edits;
  loadSystemSpeedDialEdits(db, edits, 2);
  SystemSpeedDialRun run(db, edits, 1000);
  const SpeedDialRowArray loaded = showSpeedDialRows(run, 50);
  SpeedDialRowArray rows = loaded;
  rows[9] = {number, "Far", SPEED_DIAL_LINE, 3, loaded[9].status};
  const auto result = storeSpeedDialRows(rows, loaded, run, 50);
  ASSERT_FALSE(result.refusedRow);
  ASSERT_TRUE(result.nextBinWritten);
  copySystemSpeedDialEditsToBlocks(db, edits, 2);
  f.changes->g_speed_dial_block_modified.set(2, 1);
  f.changes->g_speed_dial_block_modified.set(3, 1);
  ASSERT_EQ(SendProgram1101(f.s), SendOutcome::Sent);

  auto fresh = std::make_unique<SystemDatabase>();
  auto changes = std::make_unique<ChangeFlags>();
  auto comm = std::make_unique<CommState>();
  ProgramSession back{*fresh, *changes, *comm, *f.session, f.transport};
  ASSERT_EQ(ReceiveProgram1101(back), ReceiveOutcome::Received);
  EXPECT_EQ(fresh->g_speed_dial_block[2].number[19], number);
  EXPECT_EQ(fresh->g_speed_dial_block[2].name[19], "Far");
  EXPECT_EQ(fresh->g_speed_dial_block_status[2][19], 20);
  EXPECT_EQ(fresh->g_speed_dial_block[3].number[0], "");
  EXPECT_EQ(fresh->g_speed_dial_block_status[3][0], SPEED_DIAL_EMPTY_BIN);
  EXPECT_EQ(fresh->g_system_speed_dial_number[59], number);
}

}  // namespace
