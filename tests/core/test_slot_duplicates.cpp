// Port entries of the slot tables: the field check's corrections and the duplicate scan with
// its messages.
#include <gtest/gtest.h>

#include <vector>

#include "core/database/enums.h"
#include "core/rules/ports/slot_duplicates.h"

using namespace qx::core;

namespace {

struct EntryCase {
  const char* text;
  const char* expected;  // nullptr: kept
  const char* message;
};

// Station entries 1-34 and 201-208 are kept; 0, 35, 200 and 209 mark the edges just outside. Text
// is judged by its leading number, so "12a" passes as 12, while "und" and the empty text have no
// number and take the default "17". "UND" in capitals is a valid entry.
TEST(SlotPortEntry, RangeDefaultsAndKeeps) {
  const std::vector<EntryCase> cases = {
      {"0", "17", kPortOutOfRange},   {"35", "17", kPortOutOfRange}, {"200", "17", kPortOutOfRange},
      {"209", "17", kPortOutOfRange}, {"-1", "17", kPortOutOfRange}, {"und", "17", kPortOutOfRange},
      {"", "17", kPortOutOfRange},    {"1", nullptr, nullptr},       {"34", nullptr, nullptr},
      {"201", nullptr, nullptr},      {"208", nullptr, nullptr},     {"12a", nullptr, nullptr},
      {"UND", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto r = checkPortEntry(c.text, "17", kQx1000StationPort, {}, false);
    SCOPED_TRACE(c.text);
    ASSERT_EQ(r.has_value(), c.expected != nullptr);
    if (r) {
      EXPECT_EQ(r->text, c.expected);
      EXPECT_STREQ(r->message, c.message);
    }
  }
  // The trunk range ends at 6 and has no 201-208 part, so the same check answers differently by
  // port kind: 7 and 201 both fall back to the default "5".
  EXPECT_EQ(checkPortEntry("7", "5", kQx1000TrunkPort, {}, false)->text, "5");
  EXPECT_EQ(checkPortEntry("201", "5", kQx1000TrunkPort, {}, false)->text, "5");
  EXPECT_FALSE(checkPortEntry("6", "5", kQx1000TrunkPort, {}, false));
  EXPECT_EQ(portNumberValue(" 7x"), 7);
  EXPECT_EQ(*portNumberOf("12a", kQx1000StationPort), 12);
}

TEST(SlotPortEntry, DuplicatesAndVoiceMail) {
  const std::vector<int> used = {7, 201, SLOT_PORT_UND};
  auto r = checkPortEntry("07", "3", kQx1000StationPort, used, false);  // numbers, not texts
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "UND");
  EXPECT_STREQ(r->message, kPortAlreadyUsed);
  // A voice-mail port that is also used gets the duplicate message only.
  EXPECT_STREQ(checkPortEntry("201", "3", kQx1000StationPort, used, true)->message,
               kPortAlreadyUsed);
  // 202 is in range and free, so the refusal comes from the last argument alone; the same entry
  // with false is kept below.
  r = checkPortEntry("202", "3", kQx1000StationPort, used, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "UND");
  EXPECT_STREQ(r->message, kPortVoiceMailRefused);
  EXPECT_FALSE(checkPortEntry("202", "3", kQx1000StationPort, used, false));
  // The used list contains SLOT_PORT_UND, yet "UND" is kept: unassigned ports may repeat.
  EXPECT_FALSE(checkPortEntry("UND", "3", kQx1000StationPort, used, true));
  // A range correction whose default is taken becomes "UND".
  r = checkPortEntry("99", "7", kQx1000StationPort, used, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "UND");
  // 99 is replaced by the default 7, which the used list holds, so the text ends as "UND" while
  // the message still names the first problem.
  EXPECT_STREQ(r->message, kPortOutOfRange);
}

TEST(SlotDuplicates, PairsAndMessages) {
  SystemDatabase db{};
  for (auto& row : db.g_slot_station_port) row.fill(SLOT_PORT_UND);
  // Cells are [row][column], where the row gives the extension and the column the slot. The scan
  // goes slot by slot: row 2 of slot 1 is named before row 0 of slot 2.
  db.g_slot_station_port[2][QX1000_SLOT_DIGITAL] = 5;
  db.g_slot_station_port[0][QX1000_SLOT_ANALOG] = 5;
  db.g_slot_station_port[31][QX1000_SLOT_DOOR_BOX] = 9;
  db.g_slot_station_port[15][QX1000_SLOT_DIGITAL] = 9;
  const auto pairs = slotDuplicatePairs(stationSlotCells(db));
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(stationDuplicateMessage(pairs[0]),
            "Duplicates have been found between Slot   1 Extension   3 and Slot   2 Extension   1");
  EXPECT_EQ(stationDuplicateMessage(pairs[1]),
            "Duplicates have been found between Slot   1 Extension  16 and Slot   4 Extension  32");

  const std::vector<int> trunks = {4, 2, 4, SLOT_PORT_UND, SLOT_PORT_UND, 4};
  // Three equal numbers at positions 1, 3 and 6 give all three pairs, not just neighbours.
  // Positions count from 1, and the two unassigned cells form no pair.
  const auto t = slotDuplicatePairs(trunks);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(
      (std::vector<int>{t[0].first, t[0].second, t[1].first, t[1].second, t[2].first, t[2].second}),
      (std::vector<int>{1, 3, 1, 6, 3, 6}));
  EXPECT_EQ(trunkDuplicateMessage(1, t[0]),
            "Duplicates have been found between Slot   1 Trunk   1 and Slot   1 Trunk   3");
}

}  // namespace
