// Whatever the senders of the toll, trunk, speed-dial, account-code, caller-ID and DID programs
// write, their receivers read back into the same tables.
#include <gtest/gtest.h>

#include <numeric>

#include "core/programs/system_programs.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// 1101 comes back through its own receiver, which merges continuation bins (its own tests).
const int kPrograms[] = {601,  602,  603,  604,  605,  606,  1001, 1002, 1003, 1004, 1005,
                         1006, 1201, 1301, 1302, 1303, 1304, 1305, 1401, 1402, 1403};

bool perTrunk(int program) { return program >= 1001 && program <= 1006 && program != 1002; }

// The frame indexes a full send of the program uses.
std::vector<int> frameIndexes(int program, const ProgramSpec& spec) {
  std::vector<int> indexes;
  if (spec.groups > 0) {
    indexes.resize(static_cast<std::size_t>(spec.groups));
    std::iota(indexes.begin(), indexes.end(), 0);
  } else if (perTrunk(program)) {
    indexes.resize(64);
    std::iota(indexes.begin(), indexes.end(), PORT_INDEX_TRUNK_BASE);
  }
  return indexes;
}

WriteCall encodeAll(int program, const ProgramSpec& spec, qx::core::SystemDatabase& db) {
  return buildWriteCall(spec, db, frameIndexes(program, spec));
}

// Reads the frames back as the system would answer: one grouped reply for a grouped program,
// one reply per index for a per-index one.
void decodeAll(int program, const ProgramSpec& spec, const WriteCall& call,
               qx::core::SystemDatabase& db) {
  if (spec.groups > 0 || frameIndexes(program, spec).empty()) {
    ASSERT_TRUE(decodeReply(spec, db, replyFromFrames(spec, call)));
    return;
  }
  for (const WriteFrame& frame : call.frames) {
    ASSERT_TRUE(decodeReply(spec, db, reply(6, frame.items), frame.index, 6));
  }
}

}  // namespace

TEST(CallProgramRoundTrip, EveryProgramReadsBackWhatItSends) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      auto source = std::make_unique<qx::core::SystemDatabase>();
      fillCallTables(*source, model, seed);
      for (int program : kPrograms) {
        const ProgramSpec* spec = systemProgramSpec(program, model);
        ASSERT_NE(spec, nullptr) << program;
        WriteCall sent = encodeAll(program, *spec, *source);
        auto copy = std::make_unique<qx::core::SystemDatabase>();
        decodeAll(program, *spec, sent, *copy);
        WriteCall again = encodeAll(program, *spec, *copy);
        ASSERT_EQ(sent.frames.size(), again.frames.size()) << program;
        for (std::size_t i = 0; i < sent.frames.size(); ++i)
          EXPECT_EQ(sent.frames[i].items, again.frames[i].items)
              << "program " << program << " model " << model << " frame " << i;
      }
    }
  }
}

TEST(CallProgramRoundTrip, TablesComeBackEqual) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    auto source = std::make_unique<qx::core::SystemDatabase>();
    fillCallTables(*source, model);
    auto copy = std::make_unique<qx::core::SystemDatabase>();
    for (int program : kPrograms) {
      const ProgramSpec* spec = systemProgramSpec(program, model);
      decodeAll(program, *spec, encodeAll(program, *spec, *source), *copy);
    }
    const auto& s = *source;
    const auto& c = *copy;
    EXPECT_EQ(c.g_toll_level_option, s.g_toll_level_option);
    EXPECT_EQ(c.g_toll_zero_plus_n_dialing, s.g_toll_zero_plus_n_dialing);
    EXPECT_EQ(c.g_toll_emergency_number, s.g_toll_emergency_number);
    EXPECT_EQ(c.g_toll_region, s.g_toll_region);
    EXPECT_EQ(c.g_dial_code_count, s.g_dial_code_count);
    EXPECT_EQ(c.g_dial_code_units, s.g_dial_code_units);
    for (std::size_t fam = 0; fam < 5; ++fam)
      for (std::size_t l = 0; l < 7; ++l) {
        EXPECT_EQ(c.g_toll_code_table[fam][l].code, s.g_toll_code_table[fam][l].code) << fam << l;
        if (fam != 4) {
          EXPECT_EQ(c.g_toll_code_table[fam][l].table_type, s.g_toll_code_table[fam][l].table_type);
        }
      }
    EXPECT_EQ(c.g_trunk_type, s.g_trunk_type);
    EXPECT_EQ(c.g_trunk_name, s.g_trunk_name);
    EXPECT_EQ(c.g_trunk_transmit_gain, s.g_trunk_transmit_gain) << "every gain, -0.5 dB included";
    EXPECT_EQ(c.g_trunk_receive_gain, s.g_trunk_receive_gain);
    EXPECT_EQ(c.g_trunk_loop_length, s.g_trunk_loop_length);
    EXPECT_EQ(c.g_trunk_ani_digits, s.g_trunk_ani_digits);
    EXPECT_EQ(c.g_trunk_operator_extension, s.g_trunk_operator_extension);
    EXPECT_EQ(c.g_trunk_ring_type_delay, s.g_trunk_ring_type_delay);
    EXPECT_EQ(c.g_trunk_moh_source, s.g_trunk_moh_source);
    EXPECT_EQ(c.g_trunk_vm_answer_table, s.g_trunk_vm_answer_table);
    EXPECT_EQ(c.g_trunk_group_access, s.g_trunk_group_access);
    EXPECT_EQ(c.g_trunk_caller_id_group, s.g_trunk_caller_id_group);
    EXPECT_EQ(c.g_trunk_line_access, s.g_trunk_line_access);
    EXPECT_EQ(c.g_trunk_group_order, s.g_trunk_group_order);
    std::size_t codes = model == MODEL_QX1000 ? 500 : 1000;
    EXPECT_TRUE(std::equal(s.g_verified_account_code.begin(),
                           s.g_verified_account_code.begin() + static_cast<long>(codes),
                           c.g_verified_account_code.begin()));
    EXPECT_EQ(c.g_cid_group_size, s.g_cid_group_size);
    EXPECT_EQ(c.g_cid_callback_number, s.g_cid_callback_number);
    EXPECT_EQ(c.g_cid_callback_route, s.g_cid_callback_route);
    EXPECT_EQ(c.g_cid_hnpa_code.code, s.g_cid_hnpa_code.code);
    EXPECT_EQ(c.g_cid_hnpa_exception.code, s.g_cid_hnpa_exception.code);
    EXPECT_EQ(c.g_cid_hnpa_exception.table_type, s.g_cid_hnpa_exception.table_type);
    EXPECT_EQ(c.g_cid_fnpa_exception.code, s.g_cid_fnpa_exception.code);
    EXPECT_EQ(c.g_did_digit_count_index, s.g_did_digit_count_index);
    EXPECT_EQ(c.g_did_input, s.g_did_input);
    EXPECT_EQ(c.g_did_output_day, s.g_did_output_day);
    EXPECT_EQ(c.g_did_output_night, s.g_did_output_night);
    EXPECT_EQ(c.g_did_mfc_category, s.g_did_mfc_category);
  }
}
