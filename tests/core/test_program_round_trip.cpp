/*
 * Encodes a filled fixture database into write frames, turns them into a reply, decodes that into
 * a blank database and compares the two. One test compares frames for both models and three seeds.
 * The other compares chosen tables directly, since a value lost in both directions would leave the
 * frames equal.
 */
#include <gtest/gtest.h>

#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Both tests walk this list, so a program is covered here just when its number is in it, and each
// number needs a definition on both models.
const int kPrograms[] = {101, 201,  202,  203,  301,  302,  401,  402, 403, 404,
                         405, 406,  407,  408,  501,  502,  503,  510, 511, 610,
                         801, 9803, 9805, 9900, 9902, 9903, 9904, 9905};

// A program divided into groups gets its group list passed in; the rest are encoded without one.
WriteCall encodeAll(const ProgramDef& def, qx::core::SystemDatabase& db) {
  return def.groups > 0 ? buildWriteCall(def, db, allGroups(def.groups)) : buildWriteCall(def, db);
}

}  // namespace

// Whatever a sender writes, the receiver reads back into the same tables: encoding the
// decoded copy gives the very same frames.
TEST(ProgramRoundTrip, EveryProgramReadsBackWhatItSends) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      auto source = std::make_unique<qx::core::SystemDatabase>();
      fillFixtureDatabase(*source, model, seed);
      for (int program : kPrograms) {
        const ProgramDef* def = systemProgramDef(program, model);
        ASSERT_NE(def, nullptr) << program;
        WriteCall sent = encodeAll(*def, *source);
        // A new copy for each program makes the second encoding depend on this reply alone, not on
        // tables an earlier program filled.
        auto copy = std::make_unique<qx::core::SystemDatabase>();
        ASSERT_TRUE(decodeReply(*def, *copy, replyFromFrames(*def, sent)));
        WriteCall again = encodeAll(*def, *copy);
        // Asserted before the loop, which indexes both frame lists with the same i.
        ASSERT_EQ(sent.frames.size(), again.frames.size());
        for (std::size_t i = 0; i < sent.frames.size(); ++i)
          EXPECT_EQ(sent.frames[i].items, again.frames[i].items)
              << "program " << program << " model " << model << " frame " << i;
      }
    }
  }
}

TEST(ProgramRoundTrip, TablesComeBackEqual) {
  auto source = std::make_unique<qx::core::SystemDatabase>();
  fillFixtureDatabase(*source, MODEL_QX2000);
  // One copy collects the replies of all listed programs, so a later program that spoiled an
  // earlier one's table would show below.
  auto copy = std::make_unique<qx::core::SystemDatabase>();
  for (int program : kPrograms) {
    const ProgramDef* def = systemProgramDef(program, MODEL_QX2000);
    ASSERT_TRUE(decodeReply(*def, *copy, replyFromFrames(*def, encodeAll(*def, *source))));
  }
  for (int row = 0; row < 57; ++row)
    if (row != 44) {
      EXPECT_EQ(copy->g_cos_option[row], source->g_cos_option[row]) << row;
    }
  EXPECT_EQ(copy->g_station_ext_number, source->g_station_ext_number);
  EXPECT_EQ(copy->g_station_name, source->g_station_name);
  EXPECT_EQ(copy->g_trunk_name, source->g_trunk_name);
  // The received name must land in both tables, so the copy is held against the source's
  // g_trunk_name.
  EXPECT_EQ(copy->g_trunk_name_copy, source->g_trunk_name);
  EXPECT_EQ(copy->g_display_message, source->g_display_message);
  EXPECT_EQ(copy->g_pbx_access_code, source->g_pbx_access_code);
  EXPECT_EQ(copy->g_level3_password, source->g_level3_password);
  EXPECT_EQ(copy->g_slot_station_port, source->g_slot_station_port);
  EXPECT_EQ(copy->g_slot_trunk_port, source->g_slot_trunk_port);
  EXPECT_EQ(copy->g_ring_set_cadence, source->g_ring_set_cadence);
  EXPECT_EQ(copy->g_system_identification.phone, source->g_system_identification.phone);
  EXPECT_EQ(copy->g_numbering_plan.digit_function, source->g_numbering_plan.digit_function);
}
