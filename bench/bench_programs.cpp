// Decoding and encoding every system-wide program for a full QX2000 database.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/link/frame_coder.h"
#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;

namespace {

// Each number is looked up for MODEL_QX2000 and the result dereferenced untested, so a number
// added here needs a definition for that model.
const int kPrograms[] = {101, 201,  202,  203,  301,  302,  401,  402, 403, 404,
                         405, 406,  407,  408,  501,  502,  503,  510, 511, 610,
                         801, 9803, 9805, 9900, 9902, 9903, 9904, 9905};

// A definition with groups is encoded with all of them selected; one whose count is 0 takes the
// overload without a selection.
WriteCall encode(const ProgramDef& def, qx::core::SystemDatabase& db) {
  return def.groups > 0 ? buildWriteCall(def, db, allGroups(def.groups)) : buildWriteCall(def, db);
}

struct FullDatabase {
  // The default initializer of db runs before this body, so *db already exists here although it is
  // declared below.
  FullDatabase() { test::fillFixtureDatabase(*db, MODEL_QX2000); }
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
};

void BM_EncodeAllPrograms(benchmark::State& state) {
  FullDatabase full;
  // Summed over all iterations, so the total goes to SetBytesProcessed without multiplying by the
  // iteration count.
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int program : kPrograms) {
      WriteCall call = encode(*systemProgramDef(program, MODEL_QX2000), *full.db);
      for (const WriteFrame& f : call.frames) bytes += f.items.size();
      benchmark::DoNotOptimize(call);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_EncodeAllPrograms);

// Repeats the encoding of BM_EncodeAllPrograms, so the time above that benchmark's is the cost of
// splitting the frames and compressing their tails.
void BM_EncodeAndCodeAllPrograms(benchmark::State& state) {
  FullDatabase full;
  for (auto _ : state) {
    for (int program : kPrograms) {
      const ProgramDef& def = *systemProgramDef(program, MODEL_QX2000);
      WriteCall call = encode(def, *full.db);
      for (const WriteFrame& f : call.frames) {
        FrameParts parts = splitFrame(call, f, 3);
        benchmark::DoNotOptimize(qx::link::CompressRepeats(parts.tail));
      }
    }
  }
}
BENCHMARK(BM_EncodeAndCodeAllPrograms);

void BM_DecodeAllPrograms(benchmark::State& state) {
  FullDatabase full;
  std::vector<std::pair<const ProgramDef*, Bytes>> replies;
  // The replies are made from the encoder's own frames before the timed loop, so encoding isn't
  // counted.
  for (int program : kPrograms) {
    const ProgramDef* def = systemProgramDef(program, MODEL_QX2000);
    replies.emplace_back(def, test::replyFromFrames(*def, encode(*def, *full.db)));
  }
  // One target serves all iterations: from the second on, each reply is decoded over the values it
  // left before.
  auto target = std::make_unique<qx::core::SystemDatabase>();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& [def, reply] : replies) {
      benchmark::DoNotOptimize(decodeReply(*def, *target, reply));
      bytes += reply.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_DecodeAllPrograms);

}  // namespace

BENCHMARK_MAIN();
