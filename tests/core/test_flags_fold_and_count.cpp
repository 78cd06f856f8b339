// The change-flag functions as a whole: folding per-index flags into the program summaries,
// counting what is left to receive and what is to send, the whole-set operations and the slot
// card codes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/database/comm_state.h"
#include "core/database/program_selection.h"
#include "core/session/change_flag_ops.h"
#include "core/session/send_commands.h"
#include "core/session/status_display.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;

// make_unique value-initializes both structures, and a fresh Flags stands for the state in which
// no flag is raised. The table tests build one per case so that marks of one case cannot add to
// the count of the next.
struct Flags {
  std::unique_ptr<ChangeFlags> c = std::make_unique<ChangeFlags>();
  std::unique_ptr<CommState> comm = std::make_unique<CommState>();
};

// The marks go in first, one fold runs over them, and the summaries are then read in pairs: one
// that had to rise beside a neighbour that had to stay at 0.
TEST(FlagsFold, RaisesEverySummaryWhoseIndexesAreModifiedAndNeverClears) {
  Flags f;
  ChangeFlags& c = *f.c;
  c.g_station_modified[STATION_ROW_1802][200] = 1;  // voice-mail port 201
  // Only the second half of 1702 is marked, yet both 1702 summaries are expected below. The fold
  // treats the two bin rows as one program, so a mark in one half raises both.
  c.g_station_modified[STATION_ROW_1702_BINS_11_20][7] = 1;
  c.g_toll_level_modified[3][6] = 1;  // 0604, level 7
  c.g_trunk_modified[TRUNK_ROW_1005][63] = 1;
  c.g_mailbox_modified.mailbox[MAILBOX_ROW_8006][15] = 1;
  c.g_mailbox_modified.dial_action[5] = 1;
  // This summary has no marked index behind it. It must still be 1 after the fold, which shows
  // that the fold only raises summaries and does not recompute them from the indexes.
  c.g_station_program_modified[STATION_SUMMARY_1801] = 1;  // set before, nothing modified
  FoldStationChangeFlags(c);
  EXPECT_EQ(c.g_station_program_modified[STATION_SUMMARY_1802], 1);
  EXPECT_EQ(c.g_station_program_modified[STATION_SUMMARY_1702_BINS_1_10], 1);
  EXPECT_EQ(c.g_station_program_modified[STATION_SUMMARY_1702_BINS_11_20], 1);
  EXPECT_EQ(c.g_station_program_modified[STATION_SUMMARY_1801], 1);
  EXPECT_EQ(c.g_station_program_modified[STATION_SUMMARY_1803], 0);
  // The first index of the toll flags is the program's last digit less one: 0604 is row 3, and row
  // 2 beside it must stay 0.
  EXPECT_EQ(c.g_toll_table_modified[3], 1);
  EXPECT_EQ(c.g_toll_table_modified[2], 0);
  EXPECT_EQ(c.g_trunk_program_modified[TRUNK_ROW_1005], 1);
  EXPECT_EQ(c.g_vm_routing_mailbox_modified, 1);
  // Only the 8006 row of the mailbox marks was set, so the summary of the master mailboxes may not
  // rise with it.
  EXPECT_EQ(c.g_vm_master_mailbox_modified, 0);
  EXPECT_EQ(c.g_vm_dial_action_modified, 1);
  EXPECT_TRUE(anyChangePending(c, false));
}

// The commit step of every command folds before it asks: a mailbox or a dial-action table edited
// and not yet sent is a change to ask about, whatever the stations hold.
TEST(FlagsFold, TheFoldRaisesTheMailboxSummaries) {
  // Each row pairs a way to mark one index with a way to read the summary that belongs to it. The
  // summaries are separate members, so functions are stored here instead of an index.
  struct Case {
    const char* name;
    std::function<void(ChangeFlags&)> mark;
    std::function<int(const ChangeFlags&)> summary;
  } const cases[] = {
      {"master mailbox 1",
       [](ChangeFlags& c) { c.g_mailbox_modified.mailbox[MAILBOX_ROW_8005][0] = 1; },
       [](const ChangeFlags& c) { return c.g_vm_master_mailbox_modified.load(); }},
      {"routing mailbox 16",
       [](ChangeFlags& c) { c.g_mailbox_modified.mailbox[MAILBOX_ROW_8006][15] = 1; },
       [](const ChangeFlags& c) { return c.g_vm_routing_mailbox_modified.load(); }},
      {"answer table 3",
       [](ChangeFlags& c) { c.g_mailbox_modified.mailbox[MAILBOX_ROW_8007][2] = 1; },
       [](const ChangeFlags& c) { return c.g_vm_answer_schedule_modified.load(); }},
      {"dial-action table 8", [](ChangeFlags& c) { c.g_mailbox_modified.dial_action[7] = 1; },
       [](const ChangeFlags& c) { return c.g_vm_dial_action_modified.load(); }},
  };
  for (const Case& k : cases) {
    Flags f;
    k.mark(*f.c);
    // The mark is already set but not seen: anyChangePending answers from the summaries, not from
    // these per-index marks. A caller that asks without folding first would miss the edit.
    EXPECT_FALSE(anyChangePending(*f.c, false)) << k.name;
    FoldStationChangeFlags(*f.c);
    EXPECT_EQ(k.summary(*f.c), 1) << k.name;
    EXPECT_TRUE(anyChangePending(*f.c, false)) << k.name;
  }
}

// Programs edited by page count once however many pages are marked, so pages 0 and 7 give 1.
// Programs kept per station, trunk, mailbox or slot count once for each marked index that the
// model has.
TEST(FlagsCount, ChangedProgramsCountOneStepPerProgramAndPerChangedIndex) {
  struct Case {
    const char* name;
    int model;
    std::function<void(ChangeFlags&)> mark;
    int expected;
  };
  const Case cases[] = {
      {"nothing", MODEL_QX2000, [](ChangeFlags&) {}, 0},
      {"two class-of-service pages", MODEL_QX2000,
       [](ChangeFlags& c) { c.g_page_modified[0] = c.g_page_modified[7] = 1; }, 1},
      {"0201 by its change entry", MODEL_QX1000,
       [](ChangeFlags& c) { c.g_program_changed[CHANGED_0201] = 1; }, 1},
      {"one toll level of 0604", MODEL_QX2000,
       [](ChangeFlags& c) { c.g_toll_level_modified[3][2] = 1; }, 1},
      {"1802 of two stations", MODEL_QX2000,
       [](ChangeFlags& c) {
         // One station is marked as modified and the other as changed. Both sets feed the count,
         // so stations 0 and 90 give 2.
         c.g_station_modified[STATION_ROW_1802][0] = 1;
         c.g_station_changed[STATION_ROW_1802][90] = 1;
       },
       2},
      {"a station the QX1000 does not have", MODEL_QX1000,
       [](ChangeFlags& c) { c.g_station_modified[STATION_ROW_1801][40] = 1; }, 0},
      {"speed dial of one station, folded", MODEL_QX2000,
       [](ChangeFlags& c) {
         // After the fold the station's own mark and the 1702 summaries are raised together. The
         // expected count is still 1, so a summary must not be added on top of its index.
         c.g_station_modified[STATION_ROW_1702_BINS_1_10][3] = 1;
         FoldStationChangeFlags(c);
       },
       1},
      {"a mailbox of 8005 and a table of 8008", MODEL_QX2000,
       [](ChangeFlags& c) {
         // Again one mark from the modified set and one from the changed set, here for two
         // different programs: 1 for the mailbox and 1 for the table make 2.
         c.g_mailbox_modified.mailbox[MAILBOX_ROW_8005][4] = 1;
         c.g_mailbox_changed.dial_action[2] = 1;
       },
       2},
      {"one slot of 9902 and the ring tones", MODEL_QX2000,
       [](ChangeFlags& c) {
         // The slot mark counts by its index and the ring tones by their single flag, which gives
         // 1 + 1 = 2.
         c.g_slot_station_modified[2] = 1;
         c.g_ring_tones_modified = 1;
       },
       2},
      {"a trunk the QX1000 has and one it has not", MODEL_QX1000,
       [](ChangeFlags& c) {
         // Indexes start at 0, so 5 is trunk 6, the last one of a QX1000, and 6 is trunk 7, which
         // is left out. The count is therefore 1 and not 2.
         c.g_trunk_modified[TRUNK_ROW_1003][5] = 1;
         c.g_trunk_modified[TRUNK_ROW_1003][6] = 1;
       },
       1},
  };
  for (const Case& k : cases) {
    Flags f;
    k.mark(*f.c);
    EXPECT_EQ(ChangedProgramCount(*f.c, k.model), k.expected) << k.name;
  }
}

TEST(FlagsCount, AWholeDatabaseFromAFileCountsAsTheWholeUpload) {
  // The second number is the exact size of a whole upload for the model. It is reached only when
  // the entries of 9902, 9903 and 9904 stand beside the rest.
  for (auto [model, whole] : {std::pair{MODEL_QX2000, 1885}, std::pair{MODEL_QX1000, 560}}) {
    Flags f;
    SetAllChangeFlags(*f.c);
    // Without the per-slot entries it is counted program by program.
    EXPECT_LT(ChangedProgramCount(*f.c, model), whole);
    // SetAllChangeFlags leaves the change entries from 9902 up to 9905 at 0, so these three calls
    // are needed before the count can reach the whole upload.
    SetSendFlags9902(*f.c);
    SetSendFlags9903(*f.c);
    SetSendFlags9904(*f.c);
    EXPECT_EQ(ChangedProgramCount(*f.c, model), whole);
    // Taking back one of the three is enough to fall out of the whole upload and return to the
    // smaller count.
    ClearSendFlags9904(*f.c);
    EXPECT_LT(ChangedProgramCount(*f.c, model), whole);
    // The flags of 9902 and 9903 are still raised at this point. The two clears together must
    // leave nothing that counts, those included.
    ClearProgramChangeFlags(*f.c);
    ClearStationChangeFlags(*f.c);
    EXPECT_EQ(ChangedProgramCount(*f.c, model), 0);
  }
}

TEST(FlagsCount, BlocksToReceiveRightAfterConnectFollowTheModel) {
  // The program selection is global and outlives a test, so it is reset before the first count and
  // again at the end.
  resetProgramSelection();
  for (auto [model, total] : {std::pair{MODEL_QX1000, 486}, std::pair{MODEL_QX2000, 1818}}) {
    Flags f;
    EXPECT_EQ(CountReceiveBlocks(*f.c, *f.comm, model), total) << model;
    // The count is not a pure query: it also stores its result in the CommState as the total of
    // the reception.
    EXPECT_EQ(f.comm->g_receive_blocks_total, total);
    // Everything received: nothing left.
    SetSectionReceivedFlags(*f.c);
    SetStationReceivedFlags(*f.c);
    // SetSectionReceivedFlags leaves this entry at 0, so it is raised by hand to reach a state
    // with nothing left to receive.
    f.c->g_program_received[RECEIVED_1401 + 2] = 1;
    EXPECT_EQ(CountReceiveBlocks(*f.c, *f.comm, model), 0) << model;
    // One station's 1806 counts once although it has two rows.
    f.c->g_station_received[STATION_RECEIVED_1806][5] = 0;
    f.c->g_station_received[STATION_RECEIVED_1806_COPY][5] = 0;
    EXPECT_EQ(CountReceiveBlocks(*f.c, *f.comm, model), 1) << model;
  }
  // Selecting the whole download raises the totals of a fresh connection, from 1818 to 2000 on a
  // QX2000 and from 486 to 525 on a QX1000.
  g_program_select_download_all = 1;
  Flags f;
  EXPECT_EQ(CountReceiveBlocks(*f.c, *f.comm, MODEL_QX2000), 2000);
  EXPECT_EQ(CountReceiveBlocks(*f.c, *f.comm, MODEL_QX1000), 525);
  resetProgramSelection();
}

TEST(FlagsSets, ReceivedFlagsOf1004And1006AreNeverTouchedAsAWhole) {
  Flags f;
  ChangeFlags& c = *f.c;
  SetSectionReceivedFlags(c);
  EXPECT_EQ(c.g_program_received[RECEIVED_1004], 0);
  EXPECT_EQ(c.g_program_received[RECEIVED_1006], 0);
  EXPECT_EQ(c.g_program_received[RECEIVED_1401 + 2], 0);
  EXPECT_EQ(c.g_program_received[RECEIVED_0101], 1);
  // Raised by hand to test the other direction: the clear must leave this entry at 1 just as the
  // set left it at 0.
  c.g_program_received[RECEIVED_1004] = 1;
  ClearReceivedFlags(c);
  EXPECT_EQ(c.g_program_received[RECEIVED_1004], 1);
  EXPECT_FALSE(c.g_program_received[RECEIVED_0101]);
  SetAllChangeFlags(c);
  // The range is half open: it ends before CHANGED_9905, which is raised with the others and
  // checked next.
  for (int i = CHANGED_9902; i < CHANGED_9905; ++i) EXPECT_EQ(c.g_program_changed[i], 0) << i;
  EXPECT_EQ(c.g_program_changed[CHANGED_9905], 1);
  EXPECT_EQ(c.g_trunk_changed[TRUNK_ROW_1006][63], 1);
}

// After a save or a send the pages' marks go, and what is still to be sent or was received stays.
TEST(FlagsSets, ClearPageModifiedLeavesChangeReceivedAndVoiceMailPortFlags) {
  Flags f;
  ChangeFlags& c = *f.c;
  c.g_page_modified[24] = 1;
  // Index 127 must be cleared while the voice-mail port in the same row keeps its mark, so the
  // clear may not run over the full row.
  c.g_station_modified[STATION_ROW_1801][127] = 1;
  c.g_station_modified[STATION_ROW_1801][VOICE_MAIL_PORT_FIRST] = 1;
  c.g_station_program_modified[STATION_SUMMARY_1801] = 1;
  c.g_trunk_modified[TRUNK_ROW_1006][3] = 1;
  c.g_mailbox_modified.dial_action[2] = 1;
  c.g_vm_dial_action_modified = 1;
  c.g_passwords_modified = 1;
  c.g_slot_t1e1_modified[1] = 1;
  c.g_program_changed[CHANGED_9905] = 1;
  c.g_station_changed[STATION_ROW_1801][5] = 1;
  c.g_program_received[RECEIVED_0101] = 1;
  c.ClearPageModifiedFlags();

  // The expected state is an untouched set plus the four flags that must survive. Comparing
  // values() as a whole also catches a flag cleared or left behind that no line here names.
  Flags expected;
  expected.c->g_station_modified[STATION_ROW_1801][VOICE_MAIL_PORT_FIRST] = 1;
  expected.c->g_program_changed[CHANGED_9905] = 1;
  expected.c->g_station_changed[STATION_ROW_1801][5] = 1;
  expected.c->g_program_received[RECEIVED_0101] = 1;
  EXPECT_EQ(c.values(), expected.c->values());
}

TEST(FlagsSlots, CardChoicesAndCodesConvertBothWaysAndLeaveOthers) {
  auto db = std::make_unique<SystemDatabase>();
  db->g_slot_station_card_type[0] = 5;
  db->g_slot_trunk_card_type[1] = 3;
  db->g_slot_station_card_type[2] = 9;  // outside the table: the code stays
  db->g_slot_station_card_code[2] = 34;
  SlotComboToCardCodes(*db);
  EXPECT_EQ(db->g_slot_station_card_code[0], 178);
  EXPECT_EQ(db->g_slot_trunk_card_code[1], 144);
  EXPECT_EQ(db->g_slot_station_card_code[2], 34);
  // These are card codes, though they are put into the type fields: SlotCardCodesToCombo converts
  // that field in place. 180 becomes choice 6 and trunk code 48 becomes choice 1, while 16 has no
  // choice and stays as it is.
  db->g_slot_station_card_type[3] = 180;
  db->g_slot_station_card_type[4] = 16;
  db->g_slot_trunk_card_type[5] = 48;
  SlotCardCodesToCombo(*db);
  EXPECT_EQ(db->g_slot_station_card_type[3], 6);
  EXPECT_EQ(db->g_slot_station_card_type[4], 16);
  EXPECT_EQ(db->g_slot_trunk_card_type[5], 1);
}

TEST(FlagsSlots, ConflictWhenTheReportedCardIsNoneOfTheProgrammedOnes) {
  struct Case {
    const char* name;
    // Zero-based, so the slot 3 of a case name is index 2. Index 0 differs from the others: a
    // reported trunk card equal to the programmed one is still a conflict there.
    int slot;
    int reported, station, trunk;
    bool conflict;
  } cases[] = {
      {"slot 3 with the trunk card it reports", 2, 48, 0, 48, false},
      {"slot 1 reports the trunk card programmed", 0, 48, 0, 48, true},
      {"slot 5 reports its station card", 4, 34, 34, 0, false},
      {"slot 8 reports another card", 7, 36, 34, 49, true},
  };
  for (const Case& k : cases) {
    // slotConflict looks at the whole database and takes no slot, so a new one per case keeps an
    // earlier slot's codes out of the answer.
    auto db = std::make_unique<SystemDatabase>();
    db->g_slot_reported_card_code[static_cast<size_t>(k.slot)] = k.reported;
    db->g_slot_station_card_code[static_cast<size_t>(k.slot)] = k.station;
    db->g_slot_trunk_card_code[static_cast<size_t>(k.slot)] = k.trunk;
    EXPECT_EQ(slotConflict(*db), k.conflict) << k.name;
  }
}

TEST(FlagsProgress, TextsAndBarStayWithinTheirTotals) {
  // The amount done is total less left, held between 0 and total: 3 with 9 left shows 0, and 200
  // with -40 left shows 200 and a full bar. The display is empty when a send has nothing left or a
  // reception has not yet got anything.
  struct Case {
    bool send;
    int total, left;
    ProgressDisplay expected;
    // Waiting only adds to the text. The bar keeps its value, and a display that would be empty
    // stays empty.
    bool waiting = false;  // a wait of the transfer long unanswered
  } cases[] = {
      {true, 10, 3, {"Sending 7 of 10", 70}},
      {true, 10, 0, {}},
      {true, 0, 2, {"Sending 0 of 0", 0}},
      {true, 3, 9, {"Sending 0 of 3", 0}},
      {false, 200, 150, {"Receiving 50 of 200", 25}},
      {false, 200, 200, {}},
      {false, 200, -40, {"Receiving 200 of 200", 100}},
      {true, 10, 3, {"Sending 7 of 10, waiting for the system", 70}, true},
      {true, 10, 0, {}, true},
      {false, 200, 150, {"Receiving 50 of 200, waiting for the system", 25}, true},
      {false, 200, 200, {}, true},
  };
  for (const Case& k : cases) {
    const ProgressDisplay d = k.send ? sendProgress(k.total, k.left, k.waiting)
                                     : receiveProgress(k.total, k.left, k.waiting);
    EXPECT_EQ(d, k.expected) << k.total << " " << k.left << " " << k.waiting;
  }
}

}  // namespace
}  // namespace qx::link
