// The send pass's rows of the toll, DID, trunk, speed-dial, account-code and caller-ID programs.
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/send_table.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// What one send pass did, reduced to values that compare with a literal list.
struct Pass {
  std::vector<std::pair<int, std::vector<std::uint16_t>>> calls;  // log code, frame indexes
  int progress = 0;
};

// Runs the pass with a callback that counts progress steps, then flattens the link's recorded
// calls. The link keeps calls from earlier passes, so a second run on one fixture must clear them
// first.
Pass runPass(CallFixture& f) {
  Pass pass;
  runSendPass(f.s, {[&] { ++pass.progress; }, {}});
  for (const WriteCall& c : f.link.calls) {
    std::vector<std::uint16_t> indexes;
    for (const WriteFrame& frame : c.frames) indexes.push_back(frame.index);
    pass.calls.emplace_back(c.logCode, indexes);
  }
  return pass;
}

using Calls = std::vector<std::pair<int, std::vector<std::uint16_t>>>;

}  // namespace

// The marks are set in a different order from the calls expected, since the order belongs to the
// pass: 1402 goes before 1002, and 1303 comes last.
TEST(CallSendRows, LevelsTrunksAndBlocksInTheirOrder) {
  CallFixture f;
  f.changes->g_toll_level_modified.set(0, 2, 1);
  f.changes->g_toll_level_changed.set(0, 5, 1);
  // One marked level is enough to send all seven for 602, as one call with seven frames; the 604
  // mark below gives seven calls of one frame.
  f.changes->g_toll_level_modified.set(1, 3, 1);
  f.changes->g_toll_level_changed.set(3, 1, 1);
  f.changes->g_page_modified.set(47, 1);  // 1402, DID Setup 1/5
  f.changes->g_trunk_modified.set(qx::core::TRUNK_ROW_1003, 4, 1);
  f.changes->g_trunk_changed.set(qx::core::TRUNK_ROW_1005, 63, 1);
  f.changes->g_program_changed.set(qx::core::CHANGED_1002, 1);
  // This station mark and the mark on block 5 lead to a single 1702 call between them.
  f.changes->g_station_modified.set(qx::core::STATION_ROW_1702_BINS_11_20, 3, 1);
  f.changes->g_speed_dial_block_modified.set(5, 1);
  f.changes->g_page_modified.set(43, 1);  // 1303
  Pass pass = runPass(f);
  const std::vector<std::uint16_t> levels = {0, 1, 2, 3, 4, 5, 6};
  Calls expected = {{601, {2}}, {601, {5}}, {602, levels}};
  for (std::uint16_t l = 0; l < 7; ++l) expected.push_back({604, {l}});
  expected.push_back({1402, {PROGRAM_INDEX_WHOLE}});
  expected.push_back({1002, {0, 1, 2, 3, 4, 5, 6, 7, 8}});
  expected.push_back({1003, {PORT_INDEX_TRUNK_BASE + 4}});
  expected.push_back({1005, {PORT_INDEX_TRUNK_BASE + 63}});
  expected.push_back({1702, {5}});
  expected.push_back({1303, {PROGRAM_INDEX_WHOLE}});
  EXPECT_EQ(pass.calls, expected);
  // 0601 twice, 0602 and 0604 once per marked level, then one each.
  EXPECT_EQ(pass.progress, 2 + 1 + 1 + 6);
  EXPECT_EQ(f.changes->g_station_program_modified.get(qx::core::STATION_SUMMARY_1702_BINS_1_10), 0)
      << "raised by the station's edit, cleared by the send";
  EXPECT_EQ(f.changes->g_station_modified.get(qx::core::STATION_ROW_1702_BINS_11_20, 3), 0);

  // Without this the calls of the first pass would be counted again.
  f.link.calls.clear();
  EXPECT_TRUE(runPass(f).calls.empty()) << "everything sent is no longer due";
}

// Marks that do not apply to the model are passed over. Trunk indexes run from 0 to 5 here, so 5
// is sent and 6 is not.
TEST(CallSendRows, ModelsAndClosing) {
  CallFixture f(MODEL_QX1000);
  f.changes->g_page_modified.set(46, 1);  // 1401
  f.changes->g_trunk_modified.set(qx::core::TRUNK_ROW_1001, 6, 1);
  f.changes->g_trunk_modified.set(qx::core::TRUNK_ROW_1001, 5, 1);
  f.changes->g_station_changed.set(qx::core::STATION_ROW_1702_BINS_1_10, 40, 1);
  Pass pass = runPass(f);
  EXPECT_EQ(pass.calls, (Calls{{1001, {PORT_INDEX_TRUNK_BASE + 5}}}))
      << "no DID and six trunks on the QX1000; station 41 is past its stations";
  // The skipped page keeps its mark.
  EXPECT_EQ(f.changes->g_page_modified.get(46), 1);

  CallFixture g;
  // All 64 trunks are due, so an empty call list can only come from the control object set below.
  for (int t = 0; t < 64; ++t) g.changes->g_trunk_modified.set(qx::core::TRUNK_ROW_1006, t, 1);
  StoppedTransfers closing;
  closing.sending = true;
  g.s.control = &closing;
  EXPECT_TRUE(runPass(g).calls.empty());
}
