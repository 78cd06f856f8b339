/*
 * Tests copying, swapping and defaulting the settings of one trunk, program by program. Through
 * trunkShare a program yields pointers to the int and text cells that belong to one trunk, and the
 * helpers stamp and values write and read trunks through it. The copy tests mark several trunks,
 * run one operation and compare contents, including those of a trunk that should stay as it was.
 * Refused calls are checked by comparing the database or flags with an earlier copy. Trunk numbers
 * count from 1, while trunkShare and the tables count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/database/factory_defaults.h"
#include "core/rules/copyswap/trunk_copy_catalogue.h"

using namespace qx::core;

namespace {

// The programs are indexes from 0, so this count is also the first index that must be refused.
constexpr int kPrograms = static_cast<int>(TRUNK_PROGRAM_COUNT);

std::unique_ptr<SystemDatabase> fresh(int model) {
  auto db = std::make_unique<SystemDatabase>();
  buildNewDatabase(*db, model, REGION_US, FactoryPasswords{});
  return db;
}

// Gives every cell of a trunk's share its own value.
void stamp(TrunkTables& db, int program, int trunk, int base) {
  // The share holds pointers into the tables of db, so the assignments below change the database
  // itself. With base 100 the ints become 100, 101 and so on, and the texts "100/0", "100/1".
  const ItemShare s = trunkShare(db, program, static_cast<std::size_t>(trunk - 1));
  for (std::size_t i = 0; i < s.ints.size(); ++i) *s.ints[i] = base + static_cast<int>(i);
  for (std::size_t i = 0; i < s.texts.size(); ++i)
    *s.texts[i] = std::to_string(base) + "/" + std::to_string(i);
}

struct Values {
  std::vector<int> ints;
  std::vector<std::string> texts;
  bool operator==(const Values&) const = default;
};
// Copies the contents out of the share. Keeping the share instead would not do, because its
// pointers would show the new contents after a copy or swap.
Values values(const TrunkTables& db, int program, int trunk) {
  const ConstItemShare s = trunkShare(db, program, static_cast<std::size_t>(trunk - 1));
  Values v;
  for (const Int* p : s.ints) v.ints.push_back(*p);
  for (const Text* p : s.texts) v.texts.push_back(*p);
  return v;
}

TEST(TrunkCopyCatalogue, ProgramsTheirFlagsAndShares) {
  struct Case {
    int number;
    int selectionEntry;
    int modifiedRow;
    int receivedRow;
    std::size_t ints;
    std::size_t texts;
  };
  // The rows are in the order of the program indexes and not of the program numbers, so 1005
  // stands before 1004. The loop below indexes this table by program, so a new program needs a row
  // at its place. The last three programs hold one int for each group, trunk group or line.
  const Case cases[] = {
      {1001, 1, TRUNK_ROW_1001, TRUNK_RECEIVED_1001, 21, 1},
      {1003, 3, TRUNK_ROW_1003, TRUNK_RECEIVED_1003, 16, 5},
      {1005, 4, TRUNK_ROW_1005, TRUNK_RECEIVED_1005, GROUP_COUNT, 0},
      {1004, 5, TRUNK_ROW_1004, TRUNK_RECEIVED_1004, TRUNK_GROUP_COUNT, 0},
      {1006, 6, TRUNK_ROW_1006, TRUNK_RECEIVED_1006, TRUNK_COUNT, 0},
  };
  auto db = fresh(MODEL_QX2000);
  for (int p = 0; p < kPrograms; ++p) {
    const Case& c = cases[p];
    const TrunkProgramInfo* info = trunkProgramInfo(p);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->number, c.number);
    EXPECT_EQ(info->selectionEntry, c.selectionEntry);
    EXPECT_EQ(info->modifiedRow, c.modifiedRow);
    EXPECT_EQ(info->receivedRow, c.receivedRow);
    // Index 63 is trunk 64, the last one of the QX2000.
    const ItemShare s = trunkShare(*db, p, 63);
    EXPECT_EQ(s.ints.size(), c.ints) << c.number;
    EXPECT_EQ(s.texts.size(), c.texts) << c.number;
  }
  const auto t1001 = trunkShareTables(TRUNK_PROGRAM_1001);
  for (const char* table : {"g_trunk_name", "g_trunk_store_and_forward", "g_trunk_mfc_group_b",
                            "g_trunk_installed_radio"})
    EXPECT_NE(std::find(t1001.begin(), t1001.end(), table), t1001.end()) << table;
  EXPECT_EQ(trunkProgramInfo(kPrograms), nullptr);
  // TRUNK_COUNT is the first index past the end, and it gives an empty share instead of pointers
  // outside the tables.
  EXPECT_TRUE(trunkShare(*db, TRUNK_PROGRAM_1001, TRUNK_COUNT).ints.empty());
  // The line access share is the trunk's column: line 10's entry of trunk 3.
  EXPECT_EQ(trunkShare(*db, TRUNK_PROGRAM_1006, 2).ints[9], &db->g_trunk_line_access[9][2]);
}

TEST(TrunkCopyCatalogue, CopySwapAndDefaultMoveOneTrunksShare) {
  for (int p = 0; p < kPrograms; ++p) {
    auto db = fresh(MODEL_QX2000);
    // The bases lie 100 apart, so shares of up to 100 cells have no value in common, and a cell
    // taken from the wrong trunk or position is noticed.
    stamp(*db, p, 3, 100);
    stamp(*db, p, 7, 200);
    stamp(*db, p, 9, 300);
    const Values three = values(*db, p, 3);
    const Values seven = values(*db, p, 7);

    ASSERT_TRUE(copyTrunkProgram(*db, p, 3, 9, MODEL_QX2000));
    EXPECT_EQ(values(*db, p, 9), three);
    // Trunk 7 takes no part in the copy, so its contents must be the same as before.
    EXPECT_EQ(values(*db, p, 7), seven);
    ASSERT_TRUE(copyTrunkProgram(*db, p, 3, 3, MODEL_QX2000));  // a source onto itself
    EXPECT_EQ(values(*db, p, 3), three);

    ASSERT_TRUE(swapTrunkProgram(*db, p, 3, 7, MODEL_QX2000));
    EXPECT_EQ(values(*db, p, 3), seven);
    EXPECT_EQ(values(*db, p, 7), three);
    ASSERT_TRUE(swapTrunkProgram(*db, p, 3, 7, MODEL_QX2000));  // twice restores
    EXPECT_EQ(values(*db, p, 3), three);
    // A swap of a trunk with itself must succeed and lose nothing, for the texts as well as the
    // ints.
    ASSERT_TRUE(swapTrunkProgram(*db, p, 7, 7, MODEL_QX2000));
    EXPECT_EQ(values(*db, p, 7), seven);

    // The factory image is read at the same program and trunk as the target. Trunk 3 is then
    // checked once more to show that the default reached trunk 7 only.
    const auto factory = trunkFactoryImage(MODEL_QX2000);
    ASSERT_TRUE(defaultTrunkProgram(*db, *factory, p, 7, MODEL_QX2000));
    EXPECT_EQ(values(*db, p, 7), values(*factory, p, 7));
    EXPECT_EQ(values(*db, p, 3), three);
  }
}

TEST(TrunkCopyCatalogue, TrunksTheModelLacksAreRefused) {
  auto db = fresh(MODEL_QX1000);
  // A full copy taken before the refused calls, so that the single comparison at the end reveals a
  // write by one of them.
  const auto before = std::make_unique<SystemDatabase>(*db);
  const auto factory = trunkFactoryImage(MODEL_QX1000);
  for (int p = 0; p < kPrograms; ++p) {
    // The QX1000 has six trunks, so 7 is the first one refused. The calls put the bad number in
    // different places, as source, as target and as the second of a swap, because one valid trunk
    // must not be enough.
    EXPECT_FALSE(copyTrunkProgram(*db, p, 1, 7, MODEL_QX1000));
    EXPECT_FALSE(copyTrunkProgram(*db, p, 0, 2, MODEL_QX1000));
    EXPECT_FALSE(swapTrunkProgram(*db, p, 6, 64, MODEL_QX1000));
    EXPECT_FALSE(defaultTrunkProgram(*db, *factory, p, 7, MODEL_QX1000));
  }
  // A program index at or below the ends is refused even though both trunks exist on this model.
  EXPECT_FALSE(copyTrunkProgram(*db, kPrograms, 1, 2, MODEL_QX1000));
  EXPECT_FALSE(copyTrunkProgram(*db, -1, 1, 2, MODEL_QX1000));
  EXPECT_TRUE(*db == *before);
  EXPECT_EQ(trunkLimit(MODEL_QX1000), 6);
  EXPECT_EQ(trunkLimit(MODEL_QX2000), 64);
}

TEST(TrunkCopyCatalogue, DefaultValues) {
  auto db = fresh(MODEL_QX2000);
  // The stamp fills the cells with 500 and up, so the defaults expected below can only be there if
  // they were written.
  for (int p = 0; p < kPrograms; ++p) stamp(*db, p, 12, 500);
  db->g_trunk_day_overflow_extension[11] = "330";  // a ring group
  const auto factory = trunkFactoryImage(MODEL_QX2000);
  for (int p = 0; p < kPrograms; ++p)
    ASSERT_TRUE(defaultTrunkProgram(*db, *factory, p, 12, MODEL_QX2000));
  // Trunk 12 of the calls above is index 11 in the tables.
  const std::size_t t = 11;
  EXPECT_EQ(db->g_trunk_name[t], "");
  EXPECT_EQ(db->g_trunk_print_smdr[t], 1);
  EXPECT_EQ(db->g_trunk_installed_radio[t], 1);
  EXPECT_EQ(db->g_trunk_loop_length[t], 1);
  EXPECT_EQ(db->g_trunk_type[t], 1);
  EXPECT_EQ(db->g_trunk_transmit_gain[t], 30);
  EXPECT_EQ(db->g_trunk_receive_gain[t], 30);
  EXPECT_EQ(db->g_trunk_forward_to_voice_mail[t], 1);
  EXPECT_EQ(db->g_trunk_ani_delimiter[t], 10);
  EXPECT_EQ(db->g_trunk_ani_digits[t], 9);
  EXPECT_EQ(db->g_trunk_store_and_forward[t], 0);
  EXPECT_EQ(db->g_trunk_mfc_group_b[t], 1);
  EXPECT_EQ(db->g_trunk_moh_source[t], 1);
  EXPECT_EQ(db->g_trunk_hidden_number[t], 1);
  EXPECT_EQ(db->g_trunk_day_direct_type[t], 1);
  EXPECT_EQ(db->g_trunk_day_direct_extension[t], "UND");
  EXPECT_EQ(db->g_trunk_night_direct_extension[t], "UND");
  // The type fits the destination beside it: 0 goes with the station port "0", and 1 above goes
  // with "UND".
  EXPECT_EQ(db->g_trunk_day_overflow_type[t], 0);
  EXPECT_EQ(db->g_trunk_day_overflow_extension[t], "0");  // station port 1
  EXPECT_EQ(db->g_trunk_night_overflow_extension[t], "0");
  EXPECT_EQ(db->g_trunk_operator_extension[t], "0");
  EXPECT_EQ(db->g_trunk_page_value[t], 0);
  for (std::size_t g = 0; g < GROUP_COUNT; ++g)
    EXPECT_EQ(db->g_trunk_caller_id_group[g][t], g == 0 ? 1 : 0);
  // The access tables have the trunk as their second index, so the default is checked down one
  // column, over the rows of the groups and lines.
  for (const auto& row : db->g_trunk_group_access) EXPECT_EQ(row[t], 1);
  for (const auto& line : db->g_trunk_line_access) EXPECT_EQ(line[t], int{LINE_ACCESS_FULL});
}

TEST(TrunkCopyCatalogue, DestinationKindsFollowTheDestinations) {
  auto db = fresh(MODEL_QX2000);
  db->g_trunk_day_direct_extension[4] = "12";
  db->g_trunk_night_overflow_extension[4] = "UND";
  // Both types are set to disagree with their destinations, so the refresh has to derive them
  // anew: "12" is a station port and turns 1 into 0, and "UND" turns 0 into 1.
  db->g_trunk_day_direct_type[4] = 1;
  db->g_trunk_night_overflow_type[4] = 0;
  refreshTrunkDestinationKinds(*db, 5, MODEL_QX2000);
  EXPECT_EQ(db->g_trunk_day_direct_type[4], 0);
  EXPECT_EQ(db->g_trunk_night_direct_type[4], 1);
  EXPECT_EQ(db->g_trunk_night_overflow_type[4], 1);
  EXPECT_EQ(db->g_trunk_day_overflow_type[4], 0);
  refreshTrunkDestinationKinds(*db, 65, MODEL_QX2000);  // refused
}

TEST(TrunkCopyCatalogue, FlagsOfAProgramByTrunk) {
  // A local set of flags keeps the test away from the global one.
  ChangeFlags flags;
  flags.clearAll();
  markTrunkProgramModified(flags, TRUNK_PROGRAM_1005, 4);
  markTrunkProgramReceived(flags, TRUNK_PROGRAM_1005, 4);
  // Trunk 4 is column 3 of the flag tables. Modified and received flags have separate row
  // constants, so the row of one table must not be used in the other.
  EXPECT_EQ(flags.g_trunk_modified.get(TRUNK_ROW_1005, 3), 1);
  EXPECT_EQ(flags.g_trunk_received.get(TRUNK_RECEIVED_1005, 3), 1);
  EXPECT_EQ(flags.g_trunk_received.get(TRUNK_RECEIVED_1004, 3), 0);
  EXPECT_TRUE(trunkProgramReceived(flags, TRUNK_PROGRAM_1005, 4));
  EXPECT_FALSE(trunkProgramReceived(flags, TRUNK_PROGRAM_1004, 4));
  // The calls that follow pass trunk 0, trunk 65 and program 7. Each must be ignored, and
  // comparing the whole set of flags shows a mark set in a wrong place too.
  const std::vector<int> before = flags.values();
  markTrunkProgramModified(flags, TRUNK_PROGRAM_1001, 0);
  markTrunkProgramModified(flags, TRUNK_PROGRAM_1001, 65);
  markTrunkProgramReceived(flags, 7, 1);
  EXPECT_EQ(flags.values(), before);
  // Asking about a trunk out of range answers false and doesn't read past the table.
  EXPECT_FALSE(trunkProgramReceived(flags, TRUNK_PROGRAM_1001, 65));
}

}  // namespace
