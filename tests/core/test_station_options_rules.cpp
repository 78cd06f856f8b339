#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/database/station_fetch.h"
#include "core/rules/common/station_options.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::test::factoryDatabase;

namespace {

TEST(StationFetch, VoiceMailPortsOfTheBigModelHaveNoKeyPrograms) {
  EXPECT_TRUE(portFetchBrings(1701, 128, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1701, 201, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1703, 208, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1705, 205, MODEL_QX2000));
  EXPECT_TRUE(portFetchBrings(1805, 201, MODEL_QX2000));
  EXPECT_TRUE(portFetchBrings(1701, 201, MODEL_QX1000));
  EXPECT_FALSE(portFetchBrings(1802, 35, MODEL_QX1000));
  EXPECT_FALSE(portFetchBrings(1802, 129, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1802, 209, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1802, 0, MODEL_QX2000));
  EXPECT_FALSE(portFetchBrings(1101, 5, MODEL_QX2000));
}

TEST(StationFetch, CompleteOnceEverythingTheFetchBringsIsIn) {
  auto flags = std::make_unique<ChangeFlags>();
  for (int row :
       {STATION_RECEIVED_1801, STATION_RECEIVED_1802, STATION_RECEIVED_1803, STATION_RECEIVED_1804,
        STATION_RECEIVED_1805, STATION_RECEIVED_1807, STATION_RECEIVED_1808})
    for (int port : {4, 200}) flags->g_station_received.set(row, port, 1);
  flags->g_station_received.set(STATION_RECEIVED_1806_COPY, 200, 1);  // either 1806 row
  flags->g_station_received.set(STATION_RECEIVED_1806, 4, 1);

  EXPECT_TRUE(stationDataReceived(*flags, 201, MODEL_QX2000));
  EXPECT_FALSE(stationDataReceived(*flags, 201, MODEL_QX1000));
  EXPECT_FALSE(stationDataReceived(*flags, 5, MODEL_QX2000));
  EXPECT_EQ(stationProgramsMissing(*flags, 5, MODEL_QX2000), (std::vector<int>{1701, 1705, 1703}));
  for (int row : {STATION_RECEIVED_1701, STATION_RECEIVED_1703, STATION_RECEIVED_1705})
    flags->g_station_received.set(row, 4, 1);
  EXPECT_TRUE(stationDataReceived(*flags, 5, MODEL_QX2000));
  flags->g_station_received.set(STATION_RECEIVED_1802, 4, 0);
  EXPECT_EQ(stationProgramsMissing(*flags, 5, MODEL_QX2000), (std::vector<int>{1802}));
  EXPECT_FALSE(stationDataReceived(*flags, 150, MODEL_QX2000));
}

TEST(StationOptionsRules, DestinationEntries) {
  auto db = factoryDatabase(MODEL_QX2000);
  db->g_acd_master_ext[2] = "733";
  const DestinationLookup lookup(*db, MODEL_QX2000);
  using K = DestinationEntry::Kind;
  struct Case {
    const char* entered;
    bool edited;
    unsigned scope;
    K kind;
    const char* stored;
  };
  const Case cases[] = {
      {"999", false, DEST_SCOPE_ALL, K::Keep, ""},
      {"UND", true, DEST_SCOPE_ALL, K::Store, "UND"},
      {"", true, DEST_SCOPE_ALL, K::BadForm, ""},
      {"012", true, DEST_SCOPE_ALL, K::BadForm, ""},
      {"12a", true, DEST_SCOPE_ALL, K::BadForm, ""},
      {"305", true, DEST_SCOPE_ALL, K::Store, "5"},
      {"500", true, DEST_SCOPE_ALL, K::Store, "200"},
      {"733", true, DEST_SCOPE_ALL, K::Store, "314"},
      {"600", true, DEST_SCOPE_ALL, K::Store, "328"},
      {"600", true, DEST_SCOPE_PORTS, K::NoMatch, ""},
      {"999", true, DEST_SCOPE_ALL, K::NoMatch, ""},
  };
  for (const auto& c : cases) {
    const DestinationEntry e = enterDestination(lookup, c.entered, c.edited, c.scope);
    EXPECT_EQ(e.kind, c.kind) << c.entered;
    EXPECT_EQ(e.stored, c.stored) << c.entered;
  }
}

TEST(StationOptionsRules, SpeedDialRingDownBins) {
  struct Case {
    int type;
    int digits;
    const char* text;
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {RING_DOWN_PERSONAL_SPEED_DIAL, 0, "700", "701"},
      {RING_DOWN_PERSONAL_SPEED_DIAL, 0, "720", "720"},
      {RING_DOWN_PERSONAL_SPEED_DIAL, 0, "721", "701"},
      {RING_DOWN_PERSONAL_SPEED_DIAL, 0, "UND", "701"},
      {RING_DOWN_PERSONAL_SPEED_DIAL, 0, "705x", "701"},  // one rule for check and store
      {RING_DOWN_SYSTEM_SPEED_DIAL, 0, "19", "20"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 0, "29", "29"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 0, "30", "20"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 1, "25", "200"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 2, "1999", "2000"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 2, "2999", "2999"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 2, "3000", "2000"},
      {RING_DOWN_SYSTEM_SPEED_DIAL, 5, "25", std::nullopt},
      {RING_DOWN_EXTENSION, 0, "25", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(storedRingDownBin(c.type, c.text, c.digits), c.stored) << c.type << ' ' << c.text;

  // The check says so with the default; a valid bin passes.
  const auto db = factoryDatabase(MODEL_QX2000);
  const DestinationLookup lookup(*db, MODEL_QX2000);
  const auto personal =
      checkRingDownDestination(lookup, RING_DOWN_PERSONAL_SPEED_DIAL, "705x", 0, "UND");
  ASSERT_TRUE(personal);
  EXPECT_EQ(personal->value, "701");
  EXPECT_EQ(personal->message,
            "The personal speed dial bin entered for the ring down destination is invalid.  This "
            "items default value will be restored.");
  EXPECT_FALSE(checkRingDownDestination(lookup, RING_DOWN_SYSTEM_SPEED_DIAL, "250", 1, "UND"));
  const auto system = checkRingDownDestination(lookup, RING_DOWN_SYSTEM_SPEED_DIAL, "UND", 2, "");
  ASSERT_TRUE(system);
  EXPECT_EQ(system->value, "2000");

  const auto bad = checkRingDownDestination(lookup, RING_DOWN_EXTENSION, "3a", 0, "305");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->value, "UND");
  const auto none = checkRingDownDestination(lookup, RING_DOWN_EXTENSION, "999", 0, "305");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->value, "305");
  EXPECT_EQ(none->message, kRingDownNoMatch);
  EXPECT_FALSE(checkRingDownDestination(lookup, RING_DOWN_EXTENSION, "600", 0, "305"));
  EXPECT_FALSE(checkRingDownDestination(lookup, RING_DOWN_NONE, "xx", 0, "305"));

  EXPECT_EQ(ringDownDestinationForType(RING_DOWN_SYSTEM_SPEED_DIAL, 1, "300", "x"), "200");
  EXPECT_EQ(ringDownDestinationForType(RING_DOWN_SYSTEM_SPEED_DIAL, 7, "300", "x"), "x");
  EXPECT_EQ(ringDownDestinationForType(RING_DOWN_EXTENSION, 0, "300", "x"), "300");
  EXPECT_EQ(ringDownDestinationForType(RING_DOWN_NONE, 0, "300", "x"), "UND");
}

TEST(StationOptionsRules, HuntDestinationCheckSearchesPilotsForUcdAndAcd) {
  const auto db = factoryDatabase(MODEL_QX2000);
  const DestinationLookup lookup(*db, MODEL_QX2000);
  const auto station = checkHuntDestination(lookup, HUNT_TYPE_ACD, "305", "700");
  ASSERT_TRUE(station);
  EXPECT_EQ(station->value, "700");
  EXPECT_EQ(station->message, kHuntNoMatch);
  EXPECT_FALSE(checkHuntDestination(lookup, HUNT_TYPE_UCD, "701", "700"));
  EXPECT_FALSE(checkHuntDestination(lookup, 1, "305", "700"));
  EXPECT_FALSE(checkHuntDestination(lookup, 1, "UND", "700"));
  const auto bad = checkHuntDestination(lookup, 1, "3 5", "700");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->value, "UND");
  EXPECT_EQ(bad->message,
            "The Data entered for the Hunt Destination 1 is invalid and will be set to UND");
}

TEST(StationOptionsRules, CallerIdRecordsShownChosenAndStored) {
  EXPECT_EQ(cidRecordsStored(CID_LOG_PERSONAL, 99), 99);  // never re-stored as 1
  EXPECT_EQ(cidRecordsStored(CID_LOG_PERSONAL, 150), 1);
  EXPECT_EQ(cidRecordsStored(CID_LOG_PERSONAL, 0), 1);
  EXPECT_EQ(cidRecordsStored(CID_LOG_GROUP, 8), 8);
  EXPECT_EQ(cidRecordsStored(CID_LOG_GROUP, 9), 1);
  EXPECT_EQ(cidRecordsStored(CID_LOG_NONE, 5), 0);
  EXPECT_EQ(cidRecordsStored(7, 5), 5);
  // A load shows every count the store takes, else the type's first fill.
  EXPECT_EQ(cidRecordsShown(CID_LOG_PERSONAL, 99), 99);
  EXPECT_EQ(cidRecordsShown(CID_LOG_PERSONAL, 0), 1);
  EXPECT_EQ(cidRecordsShown(CID_LOG_GROUP, 8), 8);
  EXPECT_EQ(cidRecordsShown(CID_LOG_GROUP, 9), 0);
  EXPECT_EQ(cidRecordsShown(CID_LOG_NONE, 5), 0);
  // A change of the type: Personal keeps 10..98, Group 1..8.
  EXPECT_EQ(cidRecordsForType(CID_LOG_PERSONAL, 5), 10);
  EXPECT_EQ(cidRecordsForType(CID_LOG_PERSONAL, 10), 10);
  EXPECT_EQ(cidRecordsForType(CID_LOG_PERSONAL, 98), 98);
  EXPECT_EQ(cidRecordsForType(CID_LOG_PERSONAL, 99), 10);
  EXPECT_EQ(cidRecordsForType(CID_LOG_PERSONAL, 0), 10);
  EXPECT_EQ(cidRecordsForType(CID_LOG_GROUP, 9), 1);
  EXPECT_EQ(cidRecordsForType(CID_LOG_GROUP, 0), 1);
  EXPECT_EQ(cidRecordsForType(CID_LOG_GROUP, 8), 8);
  EXPECT_EQ(cidRecordsForType(CID_LOG_NONE, 8), 0);
  EXPECT_FALSE(checkCidRecords(CID_LOG_PERSONAL, 99));
  EXPECT_EQ(checkCidRecords(CID_LOG_PERSONAL, 100)->value, "10");
  EXPECT_EQ(checkCidRecords(CID_LOG_GROUP, 0)->message,
            "The Number of Group Caller ID Records is out of range and will be set to 1.");
  EXPECT_FALSE(checkCidRecords(CID_LOG_NONE, 40));
}

TEST(StationOptionsRules, SpeedDialBlock) {
  EXPECT_TRUE(speedDialBlockValid(0));
  EXPECT_TRUE(speedDialBlockValid(62));
  EXPECT_FALSE(speedDialBlockValid(63));
  EXPECT_FALSE(speedDialBlockValid(-1));
  EXPECT_EQ(speedDialBlockFactory(10), 15);
  EXPECT_EQ(speedDialBlockFactory(57), 62);
  EXPECT_EQ(speedDialBlockFactory(60), 0);
  EXPECT_EQ(speedDialBlockFactory(201), 0);
}

TEST(StationOptionsRules, PrimeLineRoundTrips) {
  struct Case {
    int type;
    int key;
    int choice;
    int keyIndex;
    int number;
  };
  const Case cases[] = {
      {0, 17, PRIME_LINE_KEY, 0, 0},   {0, 30, PRIME_LINE_KEY, 6, 0},
      {0, 48, PRIME_LINE_KEY, 24, 0},  {0, 99, PRIME_LINE_KEY, -1, 0},
      {1, 12, PRIME_LINE_LINE, 0, 12}, {1, 245, PRIME_LINE_GROUP, 0, 95},
      {2, 17, PRIME_LINE_NONE, 0, 0},  {2, 33, PRIME_LINE_NONE, 0, 33},
  };
  for (const auto& c : cases) {
    const PrimeLineFields shown = primeLineShown(c.type, c.key);
    EXPECT_EQ(shown.choice, c.choice) << c.key;
    EXPECT_EQ(shown.keyIndex, c.keyIndex) << c.key;
    EXPECT_EQ(shown.number, c.number) << c.key;
    const PrimeLineStored back = primeLineStored(shown, c.key);
    EXPECT_EQ(back.type, c.type) << c.key;
    EXPECT_EQ(back.keyCode, c.key) << c.key;
  }
  // A group key code beyond group 98 shows group 90; only an edit stores that.
  EXPECT_EQ(primeLineShown(1, 250).number, 90);
  EXPECT_EQ(primeLineStored({PRIME_LINE_GROUP, 0, 95}, 17).keyCode, 245);
  EXPECT_EQ(primeLineStored({PRIME_LINE_GROUP, 0, 95}, 17).type, PRIME_LINE_LINE);
  EXPECT_EQ(primeLineStored({PRIME_LINE_KEY, 24, 0}, 17).keyCode, 48);
  EXPECT_EQ(primeLineStored({PRIME_LINE_NONE, 0, 0}, 40).keyCode, 17);

  EXPECT_EQ(primeLineNumberForChoice(PRIME_LINE_LINE, 0), 1);
  EXPECT_EQ(primeLineNumberForChoice(PRIME_LINE_LINE, 95), 0);
  EXPECT_EQ(primeLineNumberForChoice(PRIME_LINE_GROUP, 5), 90);
  EXPECT_EQ(primeLineNumberForChoice(PRIME_LINE_GROUP, 97), 97);
  EXPECT_EQ(checkPrimeLineNumber(PRIME_LINE_LINE, 7, MODEL_QX1000)->value, "1");
  EXPECT_FALSE(checkPrimeLineNumber(PRIME_LINE_LINE, 7, MODEL_QX2000));
  EXPECT_EQ(checkPrimeLineNumber(PRIME_LINE_GROUP, 99, MODEL_QX2000)->value, "90");
  EXPECT_FALSE(checkPrimeLineNumber(PRIME_LINE_KEY, 500, MODEL_QX2000));
}

TEST(StationOptionsRules, AniAndPin) {
  EXPECT_FALSE(checkAniId(""));
  EXPECT_FALSE(checkAniId("1*#9"));
  const auto ani = checkAniId("1a2");
  ASSERT_TRUE(ani);
  EXPECT_EQ(ani->value, "12");
  EXPECT_EQ(ani->message,
            "There were invalid characters entered for the ANI ID.  Valid characters are 0-9 and "
            "*.  All other characters have been removed.");

  EXPECT_FALSE(checkPinCode(""));
  EXPECT_FALSE(checkPinCode("12*4"));
  EXPECT_FALSE(checkPinCode("####"));
  for (const char* bad : {"123", "12a4", "12345"}) {
    const auto pin = checkPinCode(bad);
    ASSERT_TRUE(pin) << bad;
    EXPECT_EQ(pin->value, "");
  }
  EXPECT_EQ(checkPinCode("12a4")->message,
            "There were invalid characters entered for the Pin Code, or the Pin Code is not 4 "
            "characters long.  Valid characters are 0-9 and *.  This will be set to an empty "
            "value.");
}

}  // namespace
