#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/database/session_state.h"
#include "core/rules/stations/soft_keys.h"
#include "core/rules/stations/station_dss_keys.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::test::factoryDatabase;

namespace {

TEST(DssKeys, PortLookupComparesTexts) {
  auto db = factoryDatabase(MODEL_QX2000);
  db->g_station_ext_number[4] = "UND";
  db->g_station_ext_number[9] = "";
  db->g_station_ext_number[20] = "305";           // port 5 has it too: the lower port
  EXPECT_EQ(dssKeyPort(*db, 304), std::nullopt);  // its port says UND now
  EXPECT_EQ(dssKeyPort(*db, 305), 5);
  EXPECT_EQ(dssKeyPort(*db, 0), std::nullopt);  // "UND" and "" are no number
  EXPECT_EQ(dssKeyPort(*db, -5), std::nullopt);
  db->g_station_ext_number[40] = "4000";
  EXPECT_EQ(dssKeyPort(*db, 4000), 40);
}

TEST(DssKeys, LabelsAndClicks) {
  auto db = factoryDatabase(MODEL_QX2000);
  EXPECT_EQ(dssKeyLabel(304), "Extension 304");
  EXPECT_EQ(dssKeyLabel(4000), "Extension 4000");
  EXPECT_EQ(dssKeyLabel(kDssKeyUndefined), "Undefined ");

  struct Case {
    int entry;
    int value;
    const char* label;
    int next;
    bool replaced;
  };
  db->g_station_ext_number[100] = "998";
  db->g_station_ext_number[101] = "999";
  const Case cases[] = {
      {305, 305, "Extension 305", 306, false},        {998, 998, "Extension 998", 999, false},
      {999, 999, "Extension 999", 999, false},  // the entry stays at 999
      {7, 300, "Extension 300", 301, true},           {-5, 300, "Extension 300", 301, true},
      {0, kDssKeyUndefined, "Undefined  ", 1, false},
  };
  for (const auto& c : cases) {
    const DssKeyClick click = dssKeyClick(*db, c.entry);
    EXPECT_EQ(click.value, c.value) << c.entry;
    EXPECT_EQ(click.label, c.label) << c.entry;
    EXPECT_EQ(click.nextEntry, c.next) << c.entry;
    EXPECT_EQ(click.replaced, c.replaced) << c.entry;
  }
  EXPECT_EQ(dssKeyInvalidMessage(9),
            "The extension entered for DSS Key 9 is invalid.  This keys original value will be "
            "restored.");
}

TEST(SoftKeys, Labels) {
  std::array<Text, 20> names{};
  names[0] = "Sales";
  names[4] = "   ";  // blanks count as a name
  names[19] = "Warehouse 12";
  names[9] = "TenLetters";
  struct Case {
    int value;
    bool show;
    const char* label;
  };
  const Case cases[] = {
      {0, true, "UNDEFINED"},   {2, false, "EXTENSION"}, {4, false, "COMPANY"},
      {9, false, "SP DIAL 1"},  {10, true, "SP DIAL 2"}, {11, false, "SPD 701"},
      {11, true, "Sales"},      {12, true, "SPD 702"},   {15, true, "   "},
      {30, true, "Warehouse "}, {30, false, "SPD 720"},  {20, true, "TenLetters"},
      {31, true, ""},           {-1, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(softKeyLabel(c.value, c.show, names), c.label) << c.value << ' ' << c.show;
  EXPECT_EQ(shortenName("abc"), "abc");
  EXPECT_EQ(softKeyFunctionTexts().size(), 12u);
  EXPECT_STREQ(softKeyFunctionTexts()[11], "Personal Speed Dial");
}

TEST(SoftKeys, ClicksAdvanceTheBin) {
  const SoftKeyClick first = softKeyClick(SOFT_KEY_PERSONAL_SPEED_DIAL, 5);
  EXPECT_EQ(first.value, 15);
  EXPECT_EQ(first.nextBin, 6);
  const SoftKeyClick last = softKeyClick(SOFT_KEY_PERSONAL_SPEED_DIAL, 20);
  EXPECT_EQ(last.value, 30);
  EXPECT_EQ(last.nextBin, 1);
  const SoftKeyClick page = softKeyClick(SOFT_KEY_PAGE, 7);
  EXPECT_EQ(page.value, 8);
  EXPECT_EQ(page.nextBin, 1);
}

}  // namespace
