/*
 * Pins the trunk option rules: index-to-text and code-to-item conversions, the caller ID types a
 * model accepts, and the handling of typed destinations. The conversion tests walk tables with
 * values on both sides of each limit. The destination test fills a few extension numbers into a
 * factory database before building the lookup on it, then checks both the outcome and the stored
 * code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rules/trunks/trunk_options.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::test::factoryDatabase;

namespace {

TEST(TrunkGainTexts, BlanksLineUpTheDecimalPoints) {
  // Each index step lowers the gain by half a dB from +15.0: index 11 gives 15 - 5.5 = +9.5, index
  // 30 gives 0.0. Indexes outside 0 to 60 give an empty text. The comparison is exact, so blanks
  // count, including the one behind "-0.5 dB ".
  const std::pair<int, const char*> cases[] = {
      {0, "+15.0 dB"},    {10, "+10.0 dB"},    {11, "  +9.5 dB"},  {29, "  +0.5 dB"},
      {30, "    0.0 dB"}, {31, "   -0.5 dB "}, {32, "   -1.0 dB"}, {49, "   -9.5 dB"},
      {50, " -10.0 dB"},  {60, " -15.0 dB"},   {61, ""},           {-1, ""}};
  for (const auto& [index, text] : cases) EXPECT_EQ(trunkGainText(index), text) << index;
}

TEST(TrunkCallerIdType, AQx1000KnowsNoneAndDspOnly) {
  for (int type = 0; type <= 4; ++type) {
    EXPECT_EQ(callerIdTypeAllowed(type, MODEL_QX1000), type <= TRUNK_CID_DSP) << type;
    EXPECT_TRUE(callerIdTypeAllowed(type, MODEL_QX2000)) << type;
  }
}

TEST(TrunkMusicOnHold, ARecordedMessageIsItsOwnCode) {
  // Codes 0 to 3 map to themselves, while 4 to 127 share item 4, so an item alone cannot give back
  // code 20. Outside 0 to 127 the result is -1.
  const std::pair<int, int> cases[] = {{0, 0},   {3, 3},    {4, 4},  {20, 4},
                                       {127, 4}, {128, -1}, {-1, -1}};
  for (const auto& [code, item] : cases) EXPECT_EQ(mohSourceItem(code), item) << code;
}

TEST(TrunkDestinations, EnteredExtensionsBecomeCodes) {
  std::unique_ptr<SystemDatabase> db = factoryDatabase(MODEL_QX2000);
  db->g_station_ext_number[4] = "404";
  db->g_station_ext_number[200] = "501";
  db->g_acd_master_ext[2] = "702";
  db->g_ring_group_master_ext[0] = "600";
  // One number in two tables: the lookup must settle on the station, code 9, not on the ACD entry.
  db->g_station_ext_number[9] = "777";
  db->g_acd_master_ext[5] = "777";
  const DestinationLookup lookup(*db, MODEL_QX2000);
  struct Case {
    const char* entered;
    bool formatCheck;
    DestinationEntry::Kind kind;
    const char* stored;
  };
  // A station is stored as its index; ACD index 2 becomes 314 and ring group index 0 becomes 328.
  // With the form check off, "12a" and the empty text fall through to the lookup and end as
  // NoMatch instead of BadForm.
  const Case cases[] = {
      {"404", true, DestinationEntry::Store, "4"},   {"501", true, DestinationEntry::Store, "200"},
      {"702", true, DestinationEntry::Store, "314"}, {"600", true, DestinationEntry::Store, "328"},
      {"777", true, DestinationEntry::Store, "9"},   {"UND", true, DestinationEntry::Store, "UND"},
      {"", true, DestinationEntry::BadForm, ""},     {"007", true, DestinationEntry::BadForm, ""},
      {"12a", true, DestinationEntry::BadForm, ""},  {"999", true, DestinationEntry::NoMatch, ""},
      {"12a", false, DestinationEntry::NoMatch, ""}, {"", false, DestinationEntry::NoMatch, ""},
  };
  for (const auto& c : cases) {
    const DestinationEntry e =
        enterTrunkDestination(lookup, c.entered, true, DEST_SCOPE_ALL, c.formatCheck);
    EXPECT_EQ(e.kind, c.kind) << c.entered;
    EXPECT_EQ(e.stored, c.stored) << c.entered;
  }
  // With the third argument false the entry is kept before its form is judged, even for a text
  // that would be BadForm.
  EXPECT_EQ(enterTrunkDestination(lookup, "12a", false, DEST_SCOPE_ALL, true).kind,
            DestinationEntry::Keep);
  // The operator is a station port: a pilot names none.
  EXPECT_EQ(enterTrunkDestination(lookup, "702", true, DEST_SCOPE_PORTS, false).kind,
            DestinationEntry::NoMatch);
}

TEST(TrunkDestinations, KindsAndMessages) {
  EXPECT_EQ(destinationKindOf("UND"), TRUNK_DEST_KEY_RING);
  EXPECT_EQ(destinationKindOf("0"), TRUNK_DEST_EXTENSION);
  EXPECT_EQ(destinationBadForm(TRUNK_DEST_NIGHT_OVERFLOW),
            "The Data entered for the Overflow Destination Night Number is invalid and will be "
            "set to UND");
  EXPECT_EQ(destinationNoMatch(TRUNK_DEST_NIGHT_DIRECT),
            "The extension entered for the Direct Termination is invalid.  This items original "
            "value will be restored.");
}

}  // namespace
