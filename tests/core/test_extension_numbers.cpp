/*
 * Checks the numbers given to stations, trunks, ring groups and ACD groups, from the single text
 * up to the message about a duplicate. A number space is taken from the database for one model,
 * entered but unstored numbers may be laid over it, and the search then returns the first clashing
 * pair, which is put into words for the user. Arrays are indexed from 0 while ports, ranges and
 * pairs count from 1, so station[4] is port 5. The global database, the registered overlays and
 * the duplicate flags outlive a single test, so tests that use them set up their own state first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/database/factory_defaults.h"
#include "core/rules/common/extension_numbers.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

namespace {

struct RuleCase {
  const char* text;
  bool valid;
};

// Zero is valid only as the single digit "0", and "UND" only in capitals and without blanks. The
// upper limit is the largest signed 32-bit value: 2147483647 passes and 2147483648 does not, nor
// do longer texts that would overflow a conversion.
TEST(ExtensionNumberRule, DigitsWithoutLeadingZeroUpTo32BitsOrUnd) {
  const RuleCase cases[] = {
      {"0", true},           {"5", true},           {"300", true},
      {"2147483647", true},  {"UND", true},         {"", false},
      {"007", false},        {"00", false},         {"+5", false},
      {" 5", false},         {"5 ", false},         {"12a", false},
      {"und", false},        {"-0", false},         {"-5", false},
      {"2147483648", false}, {"9999999999", false}, {"99999999999", false},
      {"UND ", false},       {"1.5", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isValidExtensionNumber(c.text), c.valid) << '"' << c.text << '"';
}

// What a held entry stands for: leading zeros count for nothing, as on the wire.
TEST(ExtensionNumberRule, AHeldEntryStandsForItsDigits) {
  // This reading is separate from validity: "0105" is not a valid entry yet stands for 105, while
  // "UND" is valid and stands for no number. A value above 2147483647 gives no number instead of a
  // wrapped one.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"105", 105},
      {"0105", 105},
      {"000", 0},
      {"0", 0},
      {"2901", 2901},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"UND", std::nullopt},
      {"", std::nullopt},
      {" 105", std::nullopt},
      {"105 ", std::nullopt},
      {"+5", std::nullopt},
      {"-5", std::nullopt},
      {"12a", std::nullopt},
      {"und", std::nullopt},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(extensionNumberOf(text), number) << '"' << text << '"';
}

// The database arrays have room for more ports than a model has. Entries outside the model must
// come out empty, or a number left in one of them could be reported as a duplicate of a port the
// user cannot see.
TEST(ExtensionNumberSpace, HoldsOnlyThePortsTrunksAndGroupsOfTheModel) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  db->g_station_ext_number[40] = "640";  // no port of a QX1000
  db->g_trunk_ext_number[6] = "107";     // trunk 7: none on a QX1000
  const NumberSpace qx1000 = storedNumberSpace(*db, MODEL_QX1000);
  // Factory station numbers are 300 plus the index and trunk numbers 101 plus the index, so index
  // 33 gives "333" and trunk index 5 gives "106". The search cases below build their clashes on
  // these values.
  EXPECT_EQ(qx1000.station[33], "333");
  EXPECT_EQ(qx1000.station[40], "");
  EXPECT_EQ(qx1000.station[200], "500");  // the voice-mail ports take part
  EXPECT_EQ(qx1000.trunk[5], "106");
  EXPECT_EQ(qx1000.trunk[6], "");
  EXPECT_EQ(qx1000.ringGroup[0], "600");
  EXPECT_EQ(qx1000.acd[7], "707");

  auto big = qx::test::factoryDatabase(MODEL_QX2000);
  big->g_station_ext_number[130] = "299";  // entries 128 to 199 belong to no port
  const NumberSpace qx2000 = storedNumberSpace(*big, MODEL_QX2000);
  EXPECT_EQ(qx2000.station[127], "427");
  EXPECT_EQ(qx2000.station[130], "");
  EXPECT_EQ(qx2000.trunk[63], "164");
}

// One clash to set up and the pair it must give. The setup changes a copy of the factory numbers,
// scope names the entries being checked, and an empty expected means that no duplicate may be
// found.
struct SearchCase {
  const char* what;
  std::function<void(NumberSpace&)> setup;
  NumberKind owner;
  NumberRange scope;
  std::optional<DuplicatePair> expected;
};

// The search takes the checked entries in order and compares each with its own kind first, then
// with the other kinds in their given order. Texts are compared as they stand, so "0101" does not
// clash with trunk 1's "101".
TEST(ExtensionNumberSearch, FirstPairInSearchOrderThatTouchesTheCheckedEntries) {
  using K = NumberKind;
  // Ranges include both ends and count from 1, so page 1 covers station[0] to station[47].
  const NumberRange page1{K::Station, 1, 48};
  const NumberRange page2{K::Station, 49, 96};
  const NumberRange voiceMail{K::Station, 201, 208};
  const NumberRange ringGroups{K::RingGroup, 1, 8};
  const std::vector<SearchCase> cases = {
      {"factory numbers are clean", [](NumberSpace&) {}, K::Station, page1, std::nullopt},
      {"two stations", [](NumberSpace& s) { s.station[11] = "304"; }, K::Station, page1,
       DuplicatePair{K::Station, 5, K::Station, 12}},
      {"station and trunk 1 come before a later station pair",
       [](NumberSpace& s) {
         // Port 2 now equals trunk 1 and port 3 equals port 40, whose factory number is "339".
         // Port 2 is compared with every kind before port 3 is looked at, so the trunk pair wins.
         s.station[1] = "101";
         s.station[2] = "339";
       },
       K::Station, page1, DuplicatePair{K::Station, 2, K::Trunk, 1}},
      {"a station pair of station 2 comes before its trunk",
       [](NumberSpace& s) {
         // Ports 2 and 31 and trunk 1 all hold "101"; for the same port, stations are compared
         // before trunks.
         s.station[1] = "101";
         s.station[30] = "101";
       },
       K::Station, page1, DuplicatePair{K::Station, 2, K::Station, 31}},
      {"trunk, ring group and ACD in that order",
       [](NumberSpace& s) {
         // ACD group 8 has "707" from the factory, so port 7 clashes with both a ring group and an
         // ACD group, and the ring group is reported.
         s.station[6] = "707";
         s.ringGroup[2] = "707";
       },
       K::Station, page1, DuplicatePair{K::Station, 7, K::RingGroup, 3}},
      {"ACD group", [](NumberSpace& s) { s.station[6] = "707"; }, K::Station, page1,
       DuplicatePair{K::Station, 7, K::Acd, 8}},
      {"the lower entry first, whichever page checks",
       [](NumberSpace& s) { s.station[59] = "304"; }, K::Station, page2,
       DuplicatePair{K::Station, 5, K::Station, 60}},
      {"a pair outside the checked page is not its business",
       [](NumberSpace& s) { s.station[60] = "359"; }, K::Station, page1, std::nullopt},
      {"a voice-mail port against a station", [](NumberSpace& s) { s.station[200] = "304"; },
       K::Station, voiceMail, DuplicatePair{K::Station, 5, K::Station, 201}},
      {"UND and empty entries never match, not even \"0\"",
       [](NumberSpace& s) {
         // The empty station beside a trunk "0" would match if an empty text were read as zero.
         s.station[0] = "UND";
         s.station[1] = "UND";
         s.station[2] = "";
         s.trunk[0] = "0";
         s.ringGroup[0] = "UND";
         s.acd[0] = "";
       },
       K::Station, page1, std::nullopt},
      {"two zeros match",
       [](NumberSpace& s) {
         s.station[3] = "0";
         s.trunk[4] = "0";
       },
       K::Station, page1, DuplicatePair{K::Station, 4, K::Trunk, 5}},
      {"texts, not values", [](NumberSpace& s) { s.station[3] = "0101"; }, K::Station, page1,
       std::nullopt},
      {"ring groups: later groups first",
       [](NumberSpace& s) {
         s.ringGroup[0] = "450";
         s.ringGroup[3] = "450";
         s.trunk[9] = "450";
       },
       K::RingGroup, ringGroups, DuplicatePair{K::RingGroup, 1, K::RingGroup, 4}},
      {"ring groups: trunks before stations",
       [](NumberSpace& s) {
         // "311" is also the factory number of station 12, but for ring groups the trunks are
         // searched before the stations.
         s.ringGroup[1] = "311";
         s.trunk[9] = "311";
       },
       K::RingGroup, ringGroups, DuplicatePair{K::RingGroup, 2, K::Trunk, 10}},
      {"ring group and a voice-mail port", [](NumberSpace& s) { s.ringGroup[0] = "500"; },
       K::RingGroup, ringGroups, DuplicatePair{K::RingGroup, 1, K::Station, 201}},
  };
  // The larger model is needed because some cases use the factory numbers of ports on the second
  // page, such as "359" at port 60.
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  const NumberSpace base = storedNumberSpace(*db, MODEL_QX2000);
  for (const auto& c : cases) {
    NumberSpace space = base;
    c.setup(space);
    // The order of the other kinds depends on the owner. Both branches are turned into a span so
    // that the conditional has one type.
    const auto others = c.owner == K::Station ? std::span<const NumberKind>(kStationSearchOthers)
                                              : std::span<const NumberKind>(kRingGroupSearchOthers);
    EXPECT_EQ(findDuplicate(space, c.owner, others, c.scope), c.expected) << c.what;
  }
}

// The wording is chosen by the page that checks, so two stations read "Extension ports" on one and
// just "ports" on another. Numbers are padded with blanks to three characters, 5 becoming two
// blanks and a 5.
TEST(ExtensionNumberSearch, MessagesWriteBothNumbersInThreeCharacters) {
  using K = NumberKind;
  struct Case {
    DuplicatePair pair;
    const DuplicateWording* wording;
    const char* text;
  };
  const Case cases[] = {
      {{K::Station, 5, K::Station, 12},
       &kStationPortsWording,
       "Duplicates have been found between Extension ports   5 and  12"},
      {{K::Station, 5, K::Station, 201},
       &kInPortsWording,
       "Duplicates have been found in ports   5 and 201"},
      {{K::Station, 12, K::Trunk, 3},
       &kStationPortsWording,
       "Duplicates have been found between Extension port  12 and Trunk port   3"},
      {{K::Station, 208, K::RingGroup, 8},
       &kInPortsWording,
       "Duplicates have been found between Extension port 208 and Ring Group port   8"},
      {{K::Station, 1, K::Acd, 2},
       &kStationPortsWording,
       "Duplicates have been found between Extension port   1 and ACD port   2"},
      {{K::RingGroup, 2, K::RingGroup, 7},
       &kRingGroupWording,
       "Duplicates have been found between Ring Group ports   2 and   7"},
      {{K::RingGroup, 1, K::Station, 12},
       &kRingGroupWording,
       "Duplicates have been found between Ring Group port   1 and Extension port  12"},
  };
  for (const auto& c : cases) EXPECT_EQ(duplicateMessage(c.pair, *c.wording), c.text);
  // Three characters is a minimum width; a longer number is not cut.
  EXPECT_EQ(format3d(1234), "1234");
  EXPECT_EQ(invalidPortMessage(203),
            "The Data entered for port 203 is invalid and will be set to UND");
  // Unlike in the duplicate messages, the number is not padded here.
  EXPECT_EQ(invalidRingGroupMessage(3),
            "The Data entered for the Ring Group 3 is invalid and will be set to UND");
}

// Stands for a page with a number typed in but not stored. It is registered for exactly its own
// lifetime, so the registry never keeps a pointer to a dead object.
class Overlay : public EnteredNumbers {
 public:
  Overlay(int port, std::string number) : m_port(port), m_number(std::move(number)) {
    // Registered in the body, after both members are set, so that overlayEntered finds them ready.
    registerEnteredNumbers(this);
  }
  ~Overlay() override { unregisterEnteredNumbers(this); }
  // Registration goes by address: a copy would never be registered, yet its destructor would
  // unregister it.
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  void overlayEntered(NumberSpace& space) const override {
    *space.entry(NumberKind::Station, m_port) = m_number;
  }

 private:
  int m_port;
  std::string m_number;
};

TEST(ExtensionNumberSpace, EnteredNumbersLieOverTheStoredOnesWhileTheirSourceLives) {
  {
    // The lock covers only the write and is released at the closing brace, before any number space
    // is read.
    std::lock_guard lock(databaseMutex());
    writeFactoryDefaults(g_database, MODEL_QX2000, FactoryPasswords{});
  }
  {
    // Both lie on port 5. They are applied in the order of registration, so "998" replaces "999",
    // while port 6 keeps its stored "305".
    const Overlay first(5, "999");
    const Overlay second(5, "998");  // registered later, lies on top
    const Overlay other(201, "UND");
    const NumberSpace space = currentNumberSpace(MODEL_QX2000);
    EXPECT_EQ(space.station[4], "998");
    EXPECT_EQ(space.station[200], "UND");
    EXPECT_EQ(space.station[5], "305");
  }
  // With the overlays destroyed, the factory number shows again, so they never wrote to the
  // database.
  EXPECT_EQ(currentNumberSpace(MODEL_QX2000).station[4], "304");
}

TEST(ExtensionDuplicatesFlags, PagesWithADuplicateAreMarkedModifiedAgain) {
  ChangeFlags flags;
  // These flags are global, so they are cleared before the test sets its own two and again at the
  // end.
  g_ext_duplicates_found.fill(0);
  g_ext_duplicates_found.set(EXT_DUP_STATIONS_49_96, 1);
  g_ext_duplicates_found.set(EXT_DUP_RING_GROUPS, 1);
  remarkPagesWithDuplicates(flags);
  std::vector<int> set;
  for (int i = 0; i < static_cast<int>(PAGE_MODIFIED_COUNT); ++i)
    if (flags.g_page_modified.get(i) == 1) set.push_back(i);
  // The loop collects the marked pages in ascending index order, and comparing the whole list also
  // shows that no other page was marked.
  EXPECT_EQ(set, (std::vector<int>{EXT_PM_STATIONS_49_96, EXT_PM_RING_GROUPS}));
  g_ext_duplicates_found.fill(0);
}

}  // namespace
