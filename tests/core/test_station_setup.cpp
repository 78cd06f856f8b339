/*
 * Checks how an entered overflow destination becomes a stored port code and how a stored code is
 * shown again, then the rules for the DSS block, relay owners and system ring sets. The overflow
 * tests build one DestinationLookup on a factory database and go on editing g_station_ext_number
 * afterwards, so they rely on the lookup reading the table at call time and not at construction.
 * Port codes are table indexes written as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/database/session_state.h"
#include "core/rules/stations/station_setup.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::test::factoryDatabase;

namespace {

TEST(StationSetup, OverflowDestinationStoresTheLowestPortOrUnd) {
  auto db = factoryDatabase(MODEL_QX2000);
  db->g_station_ext_number[9] = "555";
  db->g_station_ext_number[3] = "555";  // two ports with one number: the lower wins
  db->g_station_ext_number[7] = "und";
  const DestinationLookup lookup(*db, MODEL_QX2000);
  struct Case {
    const char* entered;
    std::optional<std::string> stored;
  };
  // Only a whole match counts: "304" is the number at index 4 and stores "4", while "30" and
  // "3040" store nothing. "UND" in capitals is the code itself, but "und" is searched like a
  // number and finds index 7, which was given that text above.
  const Case cases[] = {
      {"304", "4"}, {"300", "0"}, {"555", "3"}, {"UND", "UND"}, {"und", "7"},
      {"999", {}},  {"", {}},     {"30", {}},   {"3040", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(overflowDestinationStored(lookup, c.entered), c.stored) << c.entered;

  db->g_station_ext_number[7] = "307";
  EXPECT_EQ(overflowDestinationStored(lookup, "und"), std::nullopt);  // not "UND"
}

TEST(StationSetup, OverflowDestinationShownAsThePortsExtension) {
  auto db = factoryDatabase(MODEL_QX1000);
  const DestinationLookup lookup(*db, MODEL_QX1000);
  EXPECT_EQ(overflowDestinationShown(lookup, "4"), "304");
  EXPECT_EQ(overflowDestinationShown(lookup, "UND"), "UND");
  EXPECT_EQ(overflowDestinationShown(lookup, "200"), db->g_station_ext_number[200]);
  // A port the model lacks shows what its entry holds, as the sender sends it; beyond the
  // station table there is nothing to show.
  db->g_station_ext_number[100] = "400";
  EXPECT_EQ(overflowDestinationShown(lookup, "100"), "400");
  EXPECT_EQ(overflowDestinationShown(lookup, "150"), "");
  // Index 150 lies inside the table and shows its empty entry, while 208 is past the end and shows
  // "UND".
  EXPECT_EQ(overflowDestinationShown(lookup, "208"), "UND");
}

TEST(StationSetup, BlockNumberKeptWithinOneToFour) {
  for (int block : {1, 2, 3, 4}) EXPECT_EQ(dssBlockNumberKept(block), block);
  // A block out of range falls back to 1 and is not clamped to the nearest end, so 5 gives 1 and
  // not 4.
  for (int block : {0, 5, -1, 255}) EXPECT_EQ(dssBlockNumberKept(block), 1) << block;
}

TEST(StationSetup, RelayOwnerListsByModel) {
  const auto qx1000 = relayOwnerItems(MODEL_QX1000);
  // The size must be asserted before the list is indexed, or a shorter list would be read past its
  // end.
  ASSERT_EQ(qx1000.size(), 3u);
  EXPECT_STREQ(qx1000[2], "Door 2");
  const auto qx2000 = relayOwnerItems(MODEL_QX2000);
  ASSERT_EQ(qx2000.size(), 2u);
  EXPECT_STREQ(qx2000[1], "CPRU");
}

TEST(StationSetup, SystemRingSetGivesItsSixPairs) {
  auto db = factoryDatabase(MODEL_QX2000);
  // Tones rise from 1 and cadences fall from 9, so mixed-up tables or a shifted index show as
  // wrong values.
  for (std::size_t t = 0; t < RING_TYPE_COUNT; ++t) {
    db->g_ring_set_tone[1][t] = static_cast<int>(t) + 1;
    db->g_ring_set_cadence[1][t] = 9 - static_cast<int>(t);
  }
  const auto pairs = systemRingSet(*db, 1);
  ASSERT_TRUE(pairs);
  for (std::size_t t = 0; t < RING_TYPE_COUNT; ++t) {
    EXPECT_EQ(pairs->tone[t], static_cast<int>(t) + 1);
    EXPECT_EQ(pairs->cadence[t], 9 - static_cast<int>(t));
  }
  // A set index below or above the table gives an empty result instead of a read outside it.
  EXPECT_FALSE(systemRingSet(*db, -1));
  EXPECT_FALSE(systemRingSet(*db, 3));
}

}  // namespace
