// The coded (run-length) and chunked forms of the frames the senders build.
#include <gtest/gtest.h>

#include "core/database/factory_defaults.h"
#include "core/link/frame_coder.h"
#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {
Bytes coded(const WriteCall& call, std::size_t frame = 0) {
  return qx::link::CompressRepeats(tailOf(call, frame)).bytes;
}
std::vector<std::size_t> chunks(const Bytes& tail) {
  qx::link::CodedData data = qx::link::CompressRepeats(tail);
  std::vector<std::size_t> out;
  for (std::size_t at = 0; at < data.size();) {
    std::size_t n = qx::link::NextChunkLength(data, at, at == 0);
    out.push_back(n);
    at += n;
  }
  return out;
}
}  // namespace

TEST(ProgramFramedForms, RunLengthCodedTails) {
  ProgramFixture f(MODEL_QX2000);
  SendProgram0203(f.s);
  EXPECT_EQ(coded(f.link.calls.at(0)), bytesOf({0xFF, 0x00, 0x40, 0x10, 0x1B, 0x40, 0x00}));

  for (auto& row : f.db->g_slot_station_port) row.fill(SLOT_PORT_UND);
  SendProgram9902(f.s, 0);
  EXPECT_EQ(coded(f.link.calls.at(1)), bytesOf({0x00, 0x01, 0x00, 0x01, 0x20, 0x10, 0x1B, 0x20,
                                                0xFF, 0x02, 0x20, 0x10, 0x1B, 0x20, 0xFF}));

  SendProgram0101(f.s);
  EXPECT_EQ(coded(f.link.calls.at(2)), bytesOf({0xFF, 0x00, 0x3C, 0x10, 0x1B, 0x3C, 0x00, 0x01,
                                                0x3C, 0x10, 0x1B, 0x3C, 0x00}));

  f.db->g_pbx_access_code.fill("");
  SendProgram0610(f.s);
  EXPECT_EQ(coded(f.link.calls.at(3)), bytesOf({0x00, 0x0A, 0x10, 0x1B, 0x0A, 0x00}));
}

TEST(ProgramFramedForms, LongProgramsSplitIntoChunks) {
  struct Case {
    const char* what;
    void (*fill)(qx::core::SystemDatabase&);
    SendOutcome (*send)(ProgramSession&);
    std::size_t codedLength;
    std::vector<std::size_t> chunks;
  };
  const Case cases[] = {
      {"0502 all undefined, no names",
       [](qx::core::SystemDatabase& db) { db.g_station_ext_number.fill("UND"); },
       SendProgram0502,
       67,
       {67}},
      {"0502 extensions 100-227 and 201-208, no names",
       [](qx::core::SystemDatabase& db) {
         for (int i = 0; i < 128; ++i) db.g_station_ext_number[i] = std::to_string(100 + i);
         for (int i = 0; i < 8; ++i) db.g_station_ext_number[200 + i] = std::to_string(201 + i);
       },
       SendProgram0502,
       330,
       {250, 80}},
      {"0801 factory messages",
       [](qx::core::SystemDatabase& db) {
         qx::core::writeFactoryDefaults(db, MODEL_QX2000, qx::core::factoryPasswords());
       },
       SendProgram0801,
       274,
       {250, 24}},
      {"0801 empty messages", [](qx::core::SystemDatabase&) {}, SendProgram0801, 11, {11}},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    c.fill(*f.db);
    c.send(f.s);
    Bytes tail = tailOf(f.link.calls.at(0));
    EXPECT_EQ(qx::link::CompressRepeats(tail).size(), c.codedLength) << c.what;
    EXPECT_EQ(chunks(tail), c.chunks) << c.what;
    EXPECT_EQ(f.link.calls.at(0).form, FrameForm::ChunkedIfLong) << c.what;
  }
}
