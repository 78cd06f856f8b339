// The rules of the numbering plan, ACD/UCD and verified account code pages that need no widget.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/database/enums.h"
#include "core/database/factory_defaults.h"
#include "core/rules/common/extension_numbers.h"
#include "core/rules/extension/acd_master_data.h"
#include "core/rules/extension/numbering_plan.h"
#include "core/rules/system/account_codes.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

// digitListsFor turns a stored function and digit count into the selections of two lists, and
// expectedDigitsOf turns them back. The stored count is one less than the number shown, so "2" is
// stored as 1. Operator and Trunk Group use the first list, whose index is the stored count.
// Extension uses the second, whose index is one lower than the stored count: 2 selects item 1.
TEST(NumberingPlan, ListsFollowTheFunction) {
  // Factory: 0 Operator "2", 1-8 Extension "3", 9 Trunk Group "1".
  EXPECT_EQ(digitListsFor(DIGIT_FUNCTION_OPERATOR, 1, {}), (DigitLists{1, 1}));
  EXPECT_EQ(digitListsFor(DIGIT_FUNCTION_EXTENSION, 2, {}), (DigitLists{0, 1}));
  EXPECT_EQ(digitListsFor(DIGIT_FUNCTION_TRUNK_GROUP, 0, {}), (DigitLists{0, 1}));
  // A function no list item shows keeps what the lists held.
  EXPECT_EQ(digitListsFor(-1, 2, {1, 0}), (DigitLists{1, 0}));

  // The last argument is a fallback that comes back only when the function has no list item:
  // function 7 returns 9, while the three known functions ignore it.
  EXPECT_EQ(expectedDigitsOf(DIGIT_FUNCTION_OPERATOR, {1, 0}, 9), 1);
  EXPECT_EQ(expectedDigitsOf(DIGIT_FUNCTION_TRUNK_GROUP, {1, 0}, 9), 1);
  EXPECT_EQ(expectedDigitsOf(DIGIT_FUNCTION_EXTENSION, {0, 1}, 9), 2);
  EXPECT_EQ(expectedDigitsOf(7, {0, 1}, 9), 9);

  // Extension "3" to Operator and back: the long list kept its "3", which stores 2.
  const DigitLists loaded = digitListsFor(DIGIT_FUNCTION_EXTENSION, 2, {});
  // The lists were loaded as {0, 1}. Operator reads the first and stores 0, Extension reads the
  // second and stores 1 + 1 = 2, and neither call changes the selections.
  EXPECT_EQ(expectedDigitsOf(DIGIT_FUNCTION_OPERATOR, loaded, 2), 0);  // "1"
  EXPECT_EQ(expectedDigitsOf(DIGIT_FUNCTION_EXTENSION, loaded, 0), 2);
}

TEST(AccountCodes, OnlyDigitsAndTheStarStay) {
  struct Case {
    const char* typed;
    const char* kept;
    bool dropped;
  } cases[] = {{"12#4", "124", true}, {"abc", "", true},     {" 12 ", "12", true},
               {"*", "*", false},     {"**0", "**0", false}, {"0000000000", "0000000000", false},
               {"", "", false}};
  // filterAccountCode edits its argument in place and returns whether it dropped anything, so each
  // case works on its own copy of the typed text. Both the flag and the remaining text are
  // checked.
  for (const Case& c : cases) {
    std::string code = c.typed;
    EXPECT_EQ(filterAccountCode(code), c.dropped) << c.typed;
    EXPECT_EQ(code, c.kept) << c.typed;
  }
}

// A block shows 50 codes, so the highest start is the code count less 49: 1000 gives 951 and 500
// gives 451. Starts below 1 become 1. A start within the limits stays as it is, even when it isn't
// a multiple of 50 plus 1, as 475 shows.
TEST(AccountCodes, BlocksStayWithinTheModelsCodes) {
  EXPECT_EQ(accountBlockStart(1000, MODEL_QX2000), 951);
  EXPECT_EQ(accountBlockStart(475, MODEL_QX2000), 475);
  EXPECT_EQ(accountBlockStart(0, MODEL_QX2000), 1);
  EXPECT_EQ(accountBlockStart(-7, MODEL_QX2000), 1);
  EXPECT_EQ(accountBlockStart(500, MODEL_QX1000), 451);
  EXPECT_EQ(accountBlockStart(451, MODEL_QX1000), 451);
  EXPECT_EQ(accountCodeCount(MODEL_QX1000), 500);
}

TEST(AcdOverflow, TypedNumbersNameTheirDestination) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  const DestinationLookup lookup(*db, MODEL_QX2000);
  // The group masters are passed as a separate array, so numbers being stored now take part in the
  // search before the database holds them.
  std::array<Text, 8> masters{};
  for (std::size_t g = 0; g < masters.size(); ++g) masters[g] = db->g_acd_master_ext[g];
  masters[3] = "315";  // group 4's master being stored now

  // Stations are searched before the masters: "315" is both the number at station index 15 and the
  // new master of group 4, and it gives "15". A well-formed number that nobody has is
  // NoDestination with an empty code, and "-5" counts as one. Letters and a leading zero give
  // NotANumber with the code "UND".
  struct Case {
    const char* typed;
    OverflowResult result;
    const char* code;
  } cases[] = {
      {"311", OverflowResult::Stored, "11"},   // station port 12
      {"315", OverflowResult::Stored, "15"},   // a station port comes first
      {"601", OverflowResult::Stored, "329"},  // ring group 2
      {"700", OverflowResult::Stored, "312"},  // group 1
      {"UND", OverflowResult::Stored, "UND"},  //
      {"999", OverflowResult::NoDestination, ""}, {"-5", OverflowResult::NoDestination, ""},
      {"abc", OverflowResult::NotANumber, "UND"}, {"", OverflowResult::NotANumber, "UND"},
      {"07", OverflowResult::NotANumber, "UND"},
  };
  for (const Case& c : cases) {
    const OverflowLookup found = resolveAcdOverflow(c.typed, lookup, masters);
    EXPECT_EQ(found.result, c.result) << c.typed;
    EXPECT_EQ(found.code, c.code) << c.typed;
  }

  // Group 4's new master, where no port has it.
  db->g_station_ext_number[14] = "514";
  // No station has "714", so the search goes on to the masters. Group 1 has code 312, so index 3
  // gives 312 + 3 = 315, although the database entry of that group was not changed.
  masters[3] = "714";
  EXPECT_EQ(resolveAcdOverflow("714", lookup, masters).code, "315");
}

// The overflow shows the station ports 1 to 128 and the voice-mail ports on both models, and
// no entry of the ports between them.
TEST(AcdOverflow, ShownOfTheStationAndVoiceMailPorts) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  db->g_station_ext_number[40] = "340";
  db->g_station_ext_number[150] = "450";
  const DestinationLookup lookup(*db, MODEL_QX1000);
  // Index 127 is port 128, the last station port shown, and it shows its empty entry; index 128 is
  // the first one refused. Index 150 holds "450" but still shows "UND", so the range decides and
  // not the content. From 200 the voice-mail ports are shown again, 312 is the first ACD group and
  // 328 the first ring group.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"0", "300"},   {"40", "340"},  {"127", ""},    {"128", "UND"},
      {"150", "UND"}, {"199", "UND"}, {"200", "500"}, {"312", "700"},
      {"328", "600"}, {"344", "UND"}, {"UND", "UND"},
  };
  for (const auto& c : cases) EXPECT_EQ(acdOverflowShown(lookup, c.stored), c.shown) << c.stored;
}

TEST(AcdMasters, MessagesAndTheirPage) {
  EXPECT_EQ(invalidHuntGroupMessage(3),
            "The Data entered for the Hunt Group 3 is invalid and will be set to UND");
  // Port numbers are padded to three places, which is why two blanks stand before 2 and one before
  // 15 after the separating blank. The pair with a station has a tab after "between", where the
  // other pairs have a blank.
  EXPECT_EQ(duplicateMessage({NumberKind::Acd, 2, NumberKind::Station, 15}, kAcdWording),
            "Duplicates have been found between\tACD port   2 and Extension port  15");
  EXPECT_EQ(duplicateMessage({NumberKind::Acd, 1, NumberKind::Acd, 3}, kAcdWording),
            "Duplicates have been found between ACD ports   1 and   3");
  EXPECT_EQ(duplicateMessage({NumberKind::Acd, 1, NumberKind::Trunk, 40}, kAcdWording),
            "Duplicates have been found between ACD port   1 and Trunk port  40");
  EXPECT_EQ(duplicateMessage({NumberKind::Acd, 8, NumberKind::RingGroup, 2}, kAcdWording),
            "Duplicates have been found between ACD port   8 and Ring Group port   2");
  EXPECT_EQ(pageModifiedEntryOf(EXT_DUP_ACD), 34);
}

// The hunt masters search the later groups, then the trunks, stations and ring groups; "UND"
// matches nothing, and "0" is a number like any other.
TEST(AcdMasters, DuplicateSearchOrder) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  // entry() returns a pointer to a number of the space, so the assignments below change what the
  // next findDuplicate call sees.
  NumberSpace space = storedNumberSpace(*db, MODEL_QX2000);
  const NumberRange groups{NumberKind::Acd, 1, 8};
  EXPECT_FALSE(findDuplicate(space, NumberKind::Acd, kAcdSearchOthers, groups));

  *space.entry(NumberKind::Acd, 2) = *space.entry(NumberKind::Station, 15);
  // The pair names the searched side first and the place of the match second, each as a kind and a
  // port counted from 1.
  EXPECT_EQ(findDuplicate(space, NumberKind::Acd, kAcdSearchOthers, groups),
            (DuplicatePair{NumberKind::Acd, 2, NumberKind::Station, 15}));

  *space.entry(NumberKind::Acd, 2) = "UND";
  *space.entry(NumberKind::Acd, 5) = "UND";
  *space.entry(NumberKind::Acd, 6) = "0";
  // Groups 2 and 5 both hold "UND" and still don't match each other, and the single "0" in group 6
  // has no partner yet.
  EXPECT_FALSE(findDuplicate(space, NumberKind::Acd, kAcdSearchOthers, groups));
  *space.entry(NumberKind::Acd, 7) = "0";
  EXPECT_EQ(findDuplicate(space, NumberKind::Acd, kAcdSearchOthers, groups),
            (DuplicatePair{NumberKind::Acd, 6, NumberKind::Acd, 7}));
}
