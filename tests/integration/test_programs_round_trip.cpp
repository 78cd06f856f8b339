// Every program of the system-wide set uploaded to the simulated system and downloaded back,
// on both models.
#include "core/programs/program_table.h"
#include "core/programs/system_programs.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Both passes walk this one list, so a program added here is uploaded, checked in the store and
// downloaded, but its tables are compared just if a line for them is added at the end of the test.
const int kSendPrograms[] = {101, 201, 202, 203,  301,  302,  401,  402,  403,
                             404, 405, 406, 407,  408,  501,  502,  503,  510,
                             511, 610, 801, 9803, 9805, 9902, 9903, 9904, 9905};

// 405 to 408 and 9904 are left out of both passes on the QX1000.
bool largeModelOnly(int program) { return program == 9904 || (program >= 405 && program <= 408); }

// The frame indexes a send pass writes: the QX1000 keeps its station columns 0, 1 and 3 and
// its trunk column 2.
std::vector<int> sentIndexes(const ProgramDef& def, int model) {
  // The early returns matter for expectStored too: asking the store for a column the QX1000 never
  // wrote would fail the test.
  if (model == MODEL_QX1000 && def.program.number == 9902) return {0, 1, 3};
  if (model == MODEL_QX1000 && def.program.number == 9903) return {2};
  auto groups = allGroups(def.groups);
  return {groups.begin(), groups.end()};
}

// What the system must hold after a send: the items of each frame under its index.
void expectStored(SimSession& t, const ProgramDef& def, int model) {
  // The expected frames come from the same builder the codecs offer, so this proves that the bytes
  // arrive unchanged under the right index. Whether the encoding itself can be undone is shown by
  // the download.
  const WriteCall call = buildWriteCall(def, *t.db, sentIndexes(def, model));
  for (const WriteFrame& frame : call.frames) {
    auto stored = t.sim.store().get(def.program.number, frame.index);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // next program.
    ASSERT_TRUE(stored.has_value()) << def.program.number << " index " << frame.index;
    EXPECT_EQ(*stored, frame.items) << def.program.number << " index " << frame.index;
  }
}

}  // namespace

// The parameter is the system model.
class ProgramsRoundTrip : public ::testing::TestWithParam<int> {};

// The upload session sends each program and checks the store at once. A second session with empty
// tables then gets a copy of that store, receives the same programs, and its tables are compared
// field by field with those first filled in.
TEST_P(ProgramsRoundTrip, UploadThenDownloadIntoAFreshDatabase) {
  const int model = GetParam();
  SimSession up(model);
  ASSERT_TRUE(up.started);
  fillFixtureDatabase(*up.db, model, 11);
  for (int program : kSendPrograms) {
    if (model == MODEL_QX1000 && largeModelOnly(program)) continue;
    const ProgramEntry* entry = findProgram(program);
    ASSERT_NE(entry, nullptr);
    const ProgramDef& def = *systemProgramDef(program, model);
    if (model == MODEL_QX1000 && (program == 9902 || program == 9903)) {
      // On the QX1000 these two programs are sent one column per call, just for the columns it
      // has; elsewhere -1 sends the whole program.
      for (int column : sentIndexes(def, model))
        EXPECT_EQ(entry->send(up.s, column), SendOutcome::Sent) << program;
    } else {
      EXPECT_EQ(entry->send(up.s, -1), SendOutcome::Sent) << program;
    }
    expectStored(up, def, model);
  }
  // Catches a write that was logged as failed although its sender reported Sent.
  EXPECT_TRUE(up.logEntries().empty());

  // The same system read into a fresh database.
  SimSession down(model);
  ASSERT_TRUE(down.started);
  // The second session has a simulator of its own, so the records have to be copied over before
  // the first read.
  down.sim.store().restore(up.sim.store().snapshot());
  for (int program : kSendPrograms) {
    if (model == MODEL_QX1000 && largeModelOnly(program)) continue;
    // Here -1 is used on both models, also for 9902 and 9903, which the QX1000 sent by column.
    EXPECT_EQ(findProgram(program)->receive(down.s, -1), ReceiveOutcome::Received) << program;
  }
  EXPECT_TRUE(down.logEntries().empty());
  const auto& a = *up.db;
  const auto& b = *down.db;
  for (int row = 0; row < 57; ++row)
    if (row != 44) {
      EXPECT_EQ(a.g_cos_option[row], b.g_cos_option[row]) << row;
    }
  EXPECT_EQ(a.g_system_options, b.g_system_options);
  EXPECT_EQ(a.g_ring_over_page, b.g_ring_over_page);
  EXPECT_EQ(a.g_system_options_1, b.g_system_options_1);
  EXPECT_EQ(a.g_system_identification.name, b.g_system_identification.name);
  EXPECT_EQ(a.g_system_identification.phone, b.g_system_identification.phone);
  EXPECT_EQ(a.g_system_timers, b.g_system_timers);
  EXPECT_EQ(a.g_trunk_timers, b.g_trunk_timers);
  EXPECT_EQ(a.g_station_timers, b.g_station_timers);
  EXPECT_EQ(a.g_analog_station_timers, b.g_analog_station_timers);
  EXPECT_EQ(a.g_numbering_plan, b.g_numbering_plan);
  EXPECT_EQ(a.g_acd_name, b.g_acd_name);
  EXPECT_EQ(a.g_acd_master_ext, b.g_acd_master_ext);
  EXPECT_EQ(a.g_acd_overflow, b.g_acd_overflow);
  EXPECT_EQ(a.g_acd_ring_type, b.g_acd_ring_type);
  EXPECT_EQ(a.g_ring_group_name, b.g_ring_group_name);
  EXPECT_EQ(a.g_ring_group_ring_type, b.g_ring_group_ring_type);
  EXPECT_EQ(a.g_pbx_access_code, b.g_pbx_access_code);
  EXPECT_EQ(a.g_display_message, b.g_display_message);
  EXPECT_EQ(a.g_level1_password, b.g_level1_password);
  EXPECT_EQ(a.g_level2_password, b.g_level2_password);
  EXPECT_EQ(a.g_level3_password, b.g_level3_password);
  EXPECT_EQ(a.g_ring_tone_frequency, b.g_ring_tone_frequency);
  EXPECT_EQ(a.g_ring_tone_modulation, b.g_ring_tone_modulation);
  EXPECT_EQ(a.g_ring_set_tone, b.g_ring_set_tone);
  EXPECT_EQ(a.g_ring_set_cadence, b.g_ring_set_cadence);
  for (int i = 0; i < 208; ++i) {
    // Ports 128 to 199 are passed over, which leaves 0 to 127 and 200 to 207.
    if (i >= 128 && i < 200) continue;
    EXPECT_EQ(a.g_station_ext_number[i], b.g_station_ext_number[i]) << i;
    EXPECT_EQ(a.g_station_name[i], b.g_station_name[i]) << i;
  }
  const int trunks = model == MODEL_QX1000 ? 6 : 64;
  for (int t = 0; t < trunks; ++t) {
    EXPECT_EQ(a.g_trunk_ext_number[t], b.g_trunk_ext_number[t]) << t;
    // The QX1000 sends its trunk names from g_trunk_name_copy, the QX2000 from g_trunk_name, so
    // the source array depends on the model while the result is read from g_trunk_name on both.
    EXPECT_EQ(model == MODEL_QX1000 ? a.g_trunk_name_copy[t] : a.g_trunk_name[t], b.g_trunk_name[t])
        << t;
    // A receive fills both name arrays, whichever one the names were sent from.
    EXPECT_EQ(b.g_trunk_name_copy[t], b.g_trunk_name[t]) << t;
  }
  const int una = model == MODEL_QX1000 ? 6 : 64;
  for (int t = 0; t < una; ++t) EXPECT_EQ(a.g_trunk_una_mode[t], b.g_trunk_una_mode[t]) << t;
  const int slots = model == MODEL_QX1000 ? 4 : 8;
  for (int k = 0; k < slots; ++k) {
    // On the QX1000 a column holds either stations or trunks: k = 2 makes stationColumn false and
    // trunkColumn true, and 0, 1 and 3 the reverse. On the QX2000 both are true for all eight
    // columns.
    const bool stationColumn = model == MODEL_QX2000 || k != 2;
    const bool trunkColumn = model == MODEL_QX2000 || k == 2;
    // The flag is part of the loop condition, so for a column of the other kind the body does not
    // run at all.
    for (int r = 0; r < 32 && stationColumn; ++r)
      EXPECT_EQ(a.g_slot_station_port[r][k], b.g_slot_station_port[r][k]) << r << "," << k;
    if (stationColumn) {
      EXPECT_EQ(a.g_slot_station_card_type[k], b.g_slot_station_card_type[k]) << k;
    }
    for (int r = 0; r < 30 && trunkColumn; ++r)
      EXPECT_EQ(a.g_slot_trunk_port[r][k], b.g_slot_trunk_port[r][k]) << r << "," << k;
    if (trunkColumn) {
      EXPECT_EQ(a.g_slot_trunk_card_type[k], b.g_slot_trunk_card_type[k]) << k;
    }
  }
  // Compared just on the QX2000, the model for which no program of the list is skipped.
  if (model == MODEL_QX2000) {
    EXPECT_EQ(a.g_t1e1_timers, b.g_t1e1_timers);
    EXPECT_EQ(a.g_mfc_timers, b.g_mfc_timers);
    EXPECT_EQ(a.g_slot_t1e1_clock, b.g_slot_t1e1_clock);
    EXPECT_EQ(a.g_slot_t1e1_loopback, b.g_slot_t1e1_loopback);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModels, ProgramsRoundTrip,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           // The names become the ending of the test name, as in
                           // UploadThenDownloadIntoAFreshDatabase/QX1000, in place of the bare
                           // parameter index.
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });
