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
    expectSameCallTables(*copy, *source, {.model = model, .did = true, .speedDial = false});
  }
}
