// The rules of the System Options and Caller ID pages that need no widget: programming
// passwords, the texts of ring tone codes, the caller-ID group sizes and callback route.
#include <gtest/gtest.h>

#include "core/database/factory_defaults.h"
#include "core/rules/common/ring_tone_texts.h"
#include "core/rules/system/caller_id_options.h"
#include "core/rules/system/level_passwords.h"

namespace qx::core {
namespace {

// Each row checks one password against the two others. A leading zero before other digits, a sign,
// a blank on either side or a letter gives NotANumber. One row repeats other1 and another repeats
// other2, and both give NotUnique, so neither comparison can be left out.
TEST(LevelPasswords, Verdicts) {
  using V = LevelPasswordVerdict;
  struct Case {
    const char* password;
    const char* other1;
    const char* other2;
    V verdict;
  };
  const Case cases[] = {
      {"1234", "8647", "518846", V::Accepted},     {"0123", "8647", "518846", V::NotANumber},
      {"+5", "8647", "518846", V::NotANumber},     {" 5", "8647", "518846", V::NotANumber},
      {"5 ", "8647", "518846", V::NotANumber},     {"-5", "8647", "518846", V::NotANumber},
      {"12a", "8647", "518846", V::NotANumber},    {"", "8647", "518846", V::NotUnique},
      {"8647", "8647", "518846", V::NotUnique},    {"518846", "8647", "518846", V::NotUnique},
      {"000", "000", "518846", V::Accepted},       {"00000000", "00000000", "0", V::Accepted},
      {"99999999", "8647", "518846", V::Accepted},
  };
  for (const Case& c : cases)
    EXPECT_EQ(checkLevelPassword(c.password, c.other1, c.other2), c.verdict) << c.password;
}

TEST(LevelPasswords, MessagesAndDefaults) {
  // Levels 1 and 2 are named as System Administrator with their number, while level 3 is the
  // Installer. The verdict selects the wording and the level selects the name.
  EXPECT_EQ(levelPasswordMessage(LevelPasswordVerdict::NotUnique, 3),
            "Please enter a unique password for the Installer Password.");
  EXPECT_EQ(levelPasswordMessage(LevelPasswordVerdict::NotANumber, 2),
            "Please enter a valid number for the System Administrator 2 Password.");
  EXPECT_EQ(levelPasswordMessage(LevelPasswordVerdict::NotUnique, 1),
            "Please enter a unique password for the System Administrator 1 Password.");
  LevelPasswordDefaults defaults;
  // Only level 2 is replaced, so the checks below show that each level reads its own field and the
  // other two keep their initial values.
  defaults.level2 = "4242";
  EXPECT_EQ(levelPasswordDefault(defaults, 1), "9358");
  EXPECT_EQ(levelPasswordDefault(defaults, 2), "4242");
  EXPECT_EQ(levelPasswordDefault(defaults, 3), "518846");
}

// The expected frequencies fit 32000 / (code + 9) and the modulations 2000 / (code + 1), with the
// rest cut off and not rounded: code 3 gives 32000 / 12 = 2666.67 and shows 2666. From 100 Hz up
// there are no decimals. Below that a modulation has two, so code 20 gives 2000 / 21 = 95.238 and
// shows 95.23.
TEST(RingToneTexts, ListItemsAreTruncated) {
  EXPECT_EQ(frequencyItemText(1), "3200 Hz");
  EXPECT_EQ(frequencyItemText(2), "2909 Hz");
  EXPECT_EQ(frequencyItemText(3), "2666 Hz");
  EXPECT_EQ(frequencyItemText(27), "888 Hz");
  EXPECT_EQ(frequencyItemText(97), "301 Hz");
  EXPECT_EQ(modulationItemText(1), "1000 Hz");
  EXPECT_EQ(modulationItemText(2), "666 Hz");
  EXPECT_EQ(modulationItemText(19), "100 Hz");
  EXPECT_EQ(modulationItemText(20), "95.23 Hz");
  EXPECT_EQ(modulationItemText(83), "23.80 Hz");
  EXPECT_EQ(modulationItemText(99), "20.00 Hz");
  EXPECT_EQ(modulationItemText(249), "8.00 Hz");
  EXPECT_EQ(modulationItemText(254), "7.84 Hz");
  EXPECT_EQ(modulationItemText(255), "7.81 Hz");
}

// The same quotients are rounded here, so frequency code 3 reads 2667 where the list item reads
// 2666. Code 63 gives exactly 31.25 and shows 31.3, which fixes the direction of a half. The
// decimals also differ from the list: one at 15.04 (code 132), but two at 14.925 (code 133), which
// shows 14.93.
TEST(RingToneTexts, ReferenceValuesAreRoundedHalfUp) {
  EXPECT_EQ(frequencyReferenceText(1), "3200");
  EXPECT_EQ(frequencyReferenceText(3), "2667");
  EXPECT_EQ(frequencyReferenceText(97), "302");
  EXPECT_EQ(modulationReferenceText(2), "667");
  EXPECT_EQ(modulationReferenceText(19), "100");
  EXPECT_EQ(modulationReferenceText(20), "95.2");
  EXPECT_EQ(modulationReferenceText(63), "31.3");
  EXPECT_EQ(modulationReferenceText(110), "18.0");
  EXPECT_EQ(modulationReferenceText(132), "15.0");
  EXPECT_EQ(modulationReferenceText(133), "14.93");
  EXPECT_EQ(modulationReferenceText(220), "9.05");
  EXPECT_EQ(modulationReferenceText(255), "7.81");
}

TEST(RingToneTexts, FactoryTones) {
  SystemDatabase db;
  writeFactoryRingTones(db);
  // The tables hold codes and not hertz: frequency code 27 is the 888 Hz list item and modulation
  // code 249 the 8.00 Hz one.
  EXPECT_EQ(db.g_ring_tone_frequency[0][0], 27);
  EXPECT_EQ(db.g_ring_tone_frequency[1][9], 7);
  EXPECT_EQ(db.g_ring_tone_modulation[7], 249);
  EXPECT_EQ(std::string(kRingCadenceNames[1]), "Single  Med.");
}

TEST(CallerIdOptions, GroupSizes) {
  // Defaults depend on the group index, but the limits are the same for each group: 0 to 99, both
  // included.
  EXPECT_EQ(cidGroupSizeDefault(0), 99);
  EXPECT_EQ(cidGroupSizeDefault(2), 0);
  EXPECT_TRUE(cidGroupSizeValid(0));
  EXPECT_TRUE(cidGroupSizeValid(99));
  EXPECT_FALSE(cidGroupSizeValid(100));
  EXPECT_FALSE(cidGroupSizeValid(-1));
}

// The second argument is the route held so far. Numbers 1 to 89 mean a line, those from 90 a group
// and 0 no callback. A number outside these ranges, such as 99 or -3, tells nothing about the
// route, so the old one is kept.
TEST(CallerIdOptions, RouteOfTheStoredNumber) {
  EXPECT_EQ(cidRouteOfNumber(0, CID_CALLBACK_LINE), CID_CALLBACK_NONE);
  EXPECT_EQ(cidRouteOfNumber(5, CID_CALLBACK_GROUP), CID_CALLBACK_LINE);
  EXPECT_EQ(cidRouteOfNumber(89, CID_CALLBACK_NONE), CID_CALLBACK_LINE);
  EXPECT_EQ(cidRouteOfNumber(95, CID_CALLBACK_LINE), CID_CALLBACK_GROUP);
  EXPECT_EQ(cidRouteOfNumber(99, CID_CALLBACK_LINE), CID_CALLBACK_LINE);
  EXPECT_EQ(cidRouteOfNumber(-3, CID_CALLBACK_GROUP), CID_CALLBACK_GROUP);
  // Going from a route to a number gives the lowest number of its range. These are also the values
  // that the line/group checks put in place of a wrong number.
  EXPECT_EQ(cidNumberForRoute(CID_CALLBACK_LINE), 1);
  EXPECT_EQ(cidNumberForRoute(CID_CALLBACK_GROUP), 90);
  EXPECT_EQ(cidNumberForRoute(CID_CALLBACK_NONE), 0);
}

TEST(CallerIdOptions, LineGroupChecks) {
  struct Case {
    int number;
    int route;
    int model;
    std::optional<int> onLeave;  // the corrected number, nothing when it stands
    std::optional<int> onStore;
  };
  const Case cases[] = {
      {6, CID_CALLBACK_LINE, MODEL_QX1000, {}, {}},
      {7, CID_CALLBACK_LINE, MODEL_QX1000, 1, {}},
      {64, CID_CALLBACK_LINE, MODEL_QX2000, {}, {}},
      {65, CID_CALLBACK_LINE, MODEL_QX2000, 1, 1},
      {0, CID_CALLBACK_LINE, MODEL_QX2000, 1, {}},
      {99, CID_CALLBACK_LINE, MODEL_QX2000, 1, 1},
      {98, CID_CALLBACK_GROUP, MODEL_QX2000, {}, {}},
      {99, CID_CALLBACK_GROUP, MODEL_QX2000, 90, {}},
      {12, CID_CALLBACK_GROUP, MODEL_QX1000, 90, 90},
      {7, CID_CALLBACK_NONE, MODEL_QX2000, 0, 0},
  };
  for (const Case& c : cases) {
    const auto leave = cidLineGroupOnLeave(c.number, c.route, c.model);
    const auto store = cidLineGroupOnStore(c.number, c.route);
    // Presence is compared first, and the numbers only when both sides have one. A correction that
    // is wrongly missing or wrongly there then fails the test without an empty optional being
    // read.
    EXPECT_EQ(leave.has_value(), c.onLeave.has_value()) << c.number;
    EXPECT_EQ(store.has_value(), c.onStore.has_value()) << c.number;
    if (leave && c.onLeave) {
      EXPECT_EQ(leave->number, *c.onLeave) << c.number;
    }
    if (store && c.onStore) {
      EXPECT_EQ(store->number, *c.onStore) << c.number;
    }
  }
  // Reading the result directly is possible because the rows above require a correction for this
  // same input.
  EXPECT_EQ(cidLineGroupOnLeave(7, CID_CALLBACK_LINE, MODEL_QX1000)->message,
            kCidLineGroupOutOfRange);
  EXPECT_EQ(cidLineGroupOnLeave(7, CID_CALLBACK_NONE, MODEL_QX1000)->message, "");
  // The number in the text is the replacement for the route, 1 for a line and 90 for a group, so
  // it must agree with the corrected number in the table above.
  EXPECT_EQ(cidLineGroupOnStore(65, CID_CALLBACK_LINE)->message,
            "This is not a valid value for this Line/Group.  The value will be reset to 1.");
  EXPECT_EQ(cidLineGroupOnStore(12, CID_CALLBACK_GROUP)->message,
            "This is not a valid value for this Line/Group.  The value will be reset to 90.");
}

}  // namespace
}  // namespace qx::core
