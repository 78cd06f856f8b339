// DSS console keys stored by the key model reach the simulated telephone system: their codes
// and data words in the console's write frame of program 1704, and a receive of 1704 gives the
// same values and labels back.
#include "core/programs/download.h"
#include "core/programs/station_programs.h"
#include "core/rules/dss_console/dss_keys.h"
#include "tests/core/test_program_station_support.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::core;

// Four keys go through the codec into console 1 of one session, are sent, and are compared with
// bytes written by hand. A second session then gets a copy of the stored records, reads them into
// its own tables and decodes them with the first session's codec, so both ends resolve numbers
// alike.
TEST(DssKeysSim, StoredKeysTravelInTheirConsolesFrame) {
  SimSession t(MODEL_QX2000);
  ASSERT_TRUE(t.started);
  auto& db = *t.db;
  // Extension 205 and master extension 460 go into the tables before the number space is built
  // from them, since the hotline and voice mail record keys below name those numbers.
  db.g_station_ext_number[5] = "205";
  db.g_ring_group_master_ext[0] = "460";
  const NumberSpace numbers = storedNumberSpace(db, MODEL_QX2000);
  const DssCodec codec(numbers, MODEL_QX2000, db.g_system_options_1.speed_dial_digits);
  const std::pair<int, int> entries[] = {
      {KEY_LINE, 64}, {KEY_HOTLINE, 205}, {KEY_VOICE_MAIL_RECORD, 460}, {KEY_PARK_ORBIT, 7}};
  std::vector<DssWorkingKey> keys(4);
  auto& console = db.g_dss_console[1];
  for (std::size_t k = 0; k < keys.size(); ++k) {
    codec.encodeClick(keys[k], entries[k].first, entries[k].second);
    DssStore s = codec.encodeStore(keys[k]);
    s = codec.storeVoiceMail(keys[k], s.slot);
    // Offset 60 is the key numbered 61, the first one covered by the page flag set below.
    console.function[60 + k] = s.slot.function;
    console.data[60 + k] = s.slot.data;
    console.label[60 + k] = s.slot.label;
  }
  t.changes->g_page_modified.set(PAGE_MODIFIED_DSS2_KEYS_61_110, 1);
  ASSERT_EQ(SendProgram1704(t.s), SendOutcome::Sent);
  EXPECT_FALSE(t.sim.store().contains(1704, 0)) << "only the edited console";
  const auto frame = t.sim.store().get(1704, 1);
  ASSERT_TRUE(frame.has_value());
  const Bytes expected =
      keyBytes(0x82, 279) + keyBytes(0x84, 5) + keyBytes(0x90, 329) + keyBytes(0x83, 7);
  ASSERT_GE(frame->size(), 3u + 3u * 64u);
  // Three leading bytes, then three bytes a key, put keys 61 to 64 in bytes 183 to 194; the size
  // check above keeps these iterators inside the frame.
  EXPECT_EQ(Bytes(frame->begin() + 3 + 3 * 60, frame->begin() + 3 + 3 * 64), expected);

  SimSession r(MODEL_QX2000);
  ASSERT_TRUE(r.started);
  r.sim.store().restore(t.sim.store().snapshot());
  ReceiveMissing1704(r.s);
  const auto& back = r.db->g_dss_console[1];
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const DssWorkingKey loaded = codec.decodeLoad(
        DssSlot{back.function[60 + k], back.data[60 + k], back.label[60 + k]}, nullptr);
    EXPECT_EQ(back.function[60 + k], entries[k].first) << k;
    EXPECT_EQ(loaded.value, keys[k].value) << k;
    EXPECT_EQ(loaded.label, keys[k].label) << k;
  }
}
