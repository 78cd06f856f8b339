/*
 * Checks the marks that record which programs were changed or received, and the comparison of
 * chosen cards with reported ones. An import passes one flag for each of 71 file entries, and
 * markImportedPrograms turns these into marks in the program, toll, trunk, station and mailbox
 * tables. Opening while connected marks everything instead. The mark tables are global, so tests
 * that touch them need the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/datafile/file_marks.h"

namespace {

using namespace qx::datafile;
using namespace qx::core;

class DatafileMarks : public ::testing::Test {
 protected:
  // Clearing both before and after keeps marks from leaking in from an earlier test or out to a
  // later one.
  void SetUp() override { g_change_flags.clearAll(); }
  void TearDown() override { g_change_flags.clearAll(); }
};

TEST_F(DatafileMarks, AnImportMarksWhatItTookAndKeepsEarlierMarks) {
  struct Case {
    // The index into the taken array, not a program number: entry 32, for example, must set the
    // 1004 trunk mark and leave g_program_received[31] at 0.
    int entry;
    std::function<bool()> marked;
  } cases[] = {
      {0, [] { return g_program_received[RECEIVED_0101] == 1 && g_program_changed[9] == 1; }},
      {12, [] { return g_program_changed[CHANGED_0407] == 1 && g_program_received[12] == 1; }},
      {15, [] { return g_program_changed[CHANGED_0502 + 5] == 1; }},
      {22, [] { return g_toll_level_changed[2][6] == 1 && g_toll_level_received[2][0] == 1; }},
      {28, [] { return g_trunk_changed[TRUNK_ROW_1001][63] == 1 && g_program_received[28] == 1; }},
      {32,
       [] { return g_trunk_received[TRUNK_RECEIVED_1004][0] == 1 && g_program_received[31] == 0; }},
      {34,
       [] { return g_program_changed[CHANGED_1101] == 1 && g_speed_dial_block_modified[62] == 1; }},
      {46, [] { return g_station_changed[STATION_ROW_1702_BINS_11_20][207] == 1; }},
      {48, [] { return g_program_changed[CHANGED_1704 + 7] == 1; }},
      {56, [] { return g_station_changed[STATION_ROW_1806][0] == 1; }},
      {61, [] { return g_mailbox_changed.mailbox[MAILBOX_ROW_8005][15] == 1; }},
      {64, [] { return g_mailbox_changed.dial_action[5] == 1; }},
      {68,
       [] {
         return g_program_changed[CHANGED_9903 + 7] == 1 && g_program_received[RECEIVED_9903] == 1;
       }},
      {70, [] { return g_program_changed[CHANGED_9905] == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    g_change_flags.clearAll();
    // These two marks must survive the import; losing them would mean that the user's edits are no
    // longer known as unsent.
    g_program_changed[CHANGED_0201] = 1;  // an unsent edit
    g_station_changed[STATION_ROW_1801][4] = 1;
    std::array<int, 71> taken{};
    taken[static_cast<std::size_t>(c.entry)] = 1;
    markImportedPrograms(taken);
    EXPECT_TRUE(c.marked());
    EXPECT_EQ(g_program_changed[CHANGED_0201], 1);
    EXPECT_EQ(g_station_changed[STATION_ROW_1801][4], 1);
  }
  // With no entry taken, the import must leave no mark behind.
  g_change_flags.clearAll();
  markImportedPrograms(std::array<int, 71>{});
  EXPECT_FALSE(g_program_changed.any() || g_program_received.any() || g_station_changed.any());
}

TEST_F(DatafileMarks, OpeningWhileConnectedMarksEverything) {
  markWholeFileForSending();
  markEverythingReceived();
  // The indexes checked are mostly the last of their tables, such as station 207 and trunk 63,
  // where a loop that stops early would show.
  EXPECT_EQ(g_program_changed[0], 1);
  EXPECT_EQ(g_program_changed[CHANGED_9904 + 7], 1);
  EXPECT_EQ(g_station_changed[12][207], 1);
  EXPECT_EQ(g_trunk_received[4][63], 1);
  EXPECT_EQ(g_station_port_done[207], 1);
  EXPECT_EQ(g_program_received[RECEIVED_9905], 1);
}

TEST(DatafileSlots, CardsAgreeSlotBySlot) {
  auto db = std::make_unique<SystemDatabase>();
  db->g_slot_station_card_type[0] = STATION_CARD_16_DSTU;
  db->g_slot_reported_card_code[0] = CARD_16_DSTU;
  db->g_slot_trunk_card_type[3] = TRUNK_CARD_T1;
  db->g_slot_reported_card_code[3] = CARD_T1;
  EXPECT_TRUE(slotCardsMatchReported(*db));
  // Slot 1 counts by its station card only.
  db->g_slot_station_card_type[0] = STATION_CARD_UNASSIGNED;
  // The trunk choice equals the reported card, yet the result must be false, because at index 0
  // the trunk choice is not consulted.
  db->g_slot_trunk_card_type[0] = TRUNK_CARD_4_ATRU;
  db->g_slot_reported_card_code[0] = CARD_4_ATRU;
  EXPECT_FALSE(slotCardsMatchReported(*db));
  db->g_slot_reported_card_code[0] = CARD_NONE;
  // Index 6 reports a card although none was chosen there, which is a mismatch as well.
  db->g_slot_reported_card_code[6] = CARD_8_ASTU;
  EXPECT_FALSE(slotCardsMatchReported(*db));
  // The conversion does cover the trunk choice at index 0, although the comparison passes over it.
  slotChoicesToCardCodes(*db);
  EXPECT_EQ(db->g_slot_trunk_card_code[3], CARD_T1);
  EXPECT_EQ(db->g_slot_trunk_card_code[0], CARD_4_ATRU);
}

}  // namespace
