#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

TEST(Program9803And9805, GroupsOfTonesAndRingSets) {
  ProgramFixture f;
  Bytes tones = bytesOf({0x00, 0x00, 0x01, 0x05, 0x01, 0x01, 0x07, 0x02, 0x01, 0x3F, 0xFF,
                         0xFF, 0x01, 0x00, 0x01, 0x09, 0xFF, 0xFF, 0x0A, 0x00, 0x01, 0x01});
  f.link.addWholeReply(9803, reply(4, tones));
  ReceiveProgram9803(f.s);
  EXPECT_EQ(f.db->g_ring_tone_frequency[0][0], 5);
  EXPECT_EQ(f.db->g_ring_tone_frequency[1][0], 7);
  EXPECT_EQ(f.db->g_ring_tone_modulation[0], 63);
  EXPECT_EQ(f.db->g_ring_tone_frequency[0][1], 9);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_9803].load(), 1);

  struct Cadence {
    int wire, index;
  };
  for (Cadence c : {Cadence{0, 9}, Cadence{1, 0}, Cadence{9, 8}, Cadence{12, 12}}) {
    f.db->g_ring_set_tone[2].fill(7);
    f.link.addWholeReply(9805,
                         reply(4, groupStart(1) + item(3, bytesOf({0x04, c.wire})) + kGroupEnd));
    ReceiveProgram9805(f.s);
    EXPECT_EQ(f.db->g_ring_set_tone[1][3], 4);
    EXPECT_EQ(f.db->g_ring_set_cadence[1][3], c.index) << c.wire;
    EXPECT_EQ(f.db->g_ring_set_tone[2][3], 7);
  }
}

TEST(Program9803And9805, FramesPerToneAndPerRingSet) {
  ProgramFixture f;
  f.db->g_ring_tone_frequency[0][4] = 64;
  f.db->g_ring_tone_frequency[1][4] = 40;
  f.db->g_ring_tone_modulation[4] = 127;
  f.changes->g_ring_tones_modified = 1;
  f.changes->g_program_changed[qx::core::CHANGED_9803] = 1;
  SendProgram9803(f.s);
  const WriteCall& tones = f.link.calls.at(0);
  ASSERT_EQ(tones.frames.size(), 10u);
  EXPECT_EQ(headOf(tones, 9), bytesOf({0x57, 0x03, 0x98, 0x03, 0x00, 0x09}));
  EXPECT_EQ(tailOf(tones, 4), bytesOf({0x00, 0x01, 0x40, 0x01, 0x01, 0x28, 0x02, 0x01, 0x7F}));
  EXPECT_EQ(f.changes->g_ring_tones_modified.load(), 0);
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9803].load(), 0);

  f.db->g_ring_set_tone[1][0] = 3;
  f.db->g_ring_set_cadence[1][0] = 0;
  f.db->g_ring_set_tone[1][2] = 0;
  f.db->g_ring_set_cadence[1][2] = 9;
  f.changes->g_ring_sets_modified = 1;
  SendProgram9805(f.s);
  const WriteCall& sets = f.link.calls.at(1);
  ASSERT_EQ(sets.frames.size(), 3u);
  Bytes set2 = tailOf(sets, 1);
  ASSERT_EQ(set2.size(), 24u);
  EXPECT_EQ(Bytes(set2.begin(), set2.begin() + 4), bytesOf({0x00, 0x02, 0x03, 0x01}));
  EXPECT_EQ(Bytes(set2.begin() + 8, set2.begin() + 12), bytesOf({0x02, 0x02, 0x00, 0x00}));
  EXPECT_EQ(f.changes->g_ring_sets_modified.load(), 0);
}

TEST(Program9905, AcceptedGroupsSetOnlyTheirPasswords) {
  ProgramFixture f;
  f.db->g_level1_password = "1111";
  f.db->g_level2_password = "2222";
  Bytes codes = bytesOf({5, 8, 3, 10, 0, 0, 0, 0});
  f.link.addWholeReply(9905, reply(4, groupStart(2) + item(0, codes) + kGroupEnd));
  EXPECT_EQ(ReceiveProgram9905(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_level3_password, "5830");
  EXPECT_EQ(f.db->g_level1_password, "1111");
  EXPECT_EQ(f.db->g_level2_password, "2222");

  f.link.addWholeReply(9905, reply(4, groupStart(0) + item(0, bytesOf({1, 2, 3, 4, 5, 6, 7, 10})) +
                                          kGroupEnd + groupStart(3) + item(0, codes)));
  ReceiveProgram9905(f.s);
  EXPECT_EQ(f.db->g_level1_password, "12345670");
}

// An abort reason stops the download and leaves the passwords; any other reason puts the
// placeholders that tell the Passwords page the system kept its passwords. Neither is logged,
// neither marks the program received, and the user's own abort stays.
TEST(Program9905, RefusalsPutThePlaceholdersUnlessTheyAbort) {
  struct Case {
    int reason;
    int receiveError;
    const char* level1;
    const char* level2;
    const char* level3;
  };
  for (Case c : {Case{0xFF, 1, "4321", "2222", "99999999"}, Case{0x20, 0, "8195", "7061", "5839"},
                 Case{0x07, 0, "8195", "7061", "5839"}}) {
    ProgramFixture f;
    f.db->g_level1_password = "4321";
    f.db->g_level2_password = "2222";
    f.db->g_level3_password = "99999999";
    f.comm->g_comm_abort = 1;
    f.link.addWholeReply(9905, refusal(c.reason));
    EXPECT_EQ(ReceiveProgram9905(f.s), ReceiveOutcome::Refused);
    EXPECT_EQ(f.db->g_level1_password, c.level1) << c.reason;
    EXPECT_EQ(f.db->g_level2_password, c.level2) << c.reason;
    EXPECT_EQ(f.db->g_level3_password, c.level3) << c.reason;
    EXPECT_EQ(f.comm->g_comm_abort.load(), 1) << c.reason;
    EXPECT_EQ(f.comm->g_receive_error.load(), c.receiveError) << c.reason;
    EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_9905].load(), 0);
    EXPECT_EQ(f.changes->g_passwords_modified.load(), 0) << c.reason;
    EXPECT_TRUE(f.link.log.empty());
  }
}

TEST(Program9905, ThreeBlocksOfDigitCodes) {
  ProgramFixture f;
  f.db->g_level1_password = "";
  f.db->g_level2_password = "1230";
  f.db->g_level3_password = "12345678";
  f.changes->g_passwords_modified = 1;
  f.changes->g_program_changed[qx::core::CHANGED_9905] = 1;
  EXPECT_EQ(SendProgram9905(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_TRUE(call.runLength);
  ASSERT_EQ(call.frames.size(), 3u);
  EXPECT_EQ(headOf(call, 2), bytesOf({0x57, 0x03, 0x99, 0x05, 0x00, 0x02}));
  EXPECT_EQ(tailOf(call, 0), bytesOf({0x00, 0x08}) + repeated(8, 0));
  EXPECT_EQ(tailOf(call, 1), bytesOf({0x00, 0x08, 1, 2, 3, 10, 0, 0, 0, 0}));
  EXPECT_EQ(tailOf(call, 2), bytesOf({0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(f.changes->g_passwords_modified.load(), 0);
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9905].load(), 0);
}

TEST(ProgramSenders, AProgramThatFailsToSendKeepsItsChangeFlags) {
  struct Case {
    const char* what;
    std::vector<FrameVerdict> verdicts;
    SendOutcome outcome;
    int flagAfter;
  };
  const Case cases[] = {
      {"all accepted", {}, SendOutcome::Sent, 0},
      {"one group failed", {FrameVerdict::Accepted, FrameVerdict::Failed}, SendOutcome::Failed, 1},
      {"abandoned first block", {FrameVerdict::Abandoned}, SendOutcome::Failed, 1},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    f.changes->g_page_modified[35] = 1;
    f.changes->g_program_changed[qx::core::CHANGED_0511] = 1;
    f.link.addWriteVerdicts(c.verdicts);
    EXPECT_EQ(SendProgram0511(f.s), c.outcome) << c.what;
    EXPECT_EQ(f.changes->g_page_modified[35].load(), c.flagAfter) << c.what;
    EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_0511].load(), c.flagAfter) << c.what;
  }
}
