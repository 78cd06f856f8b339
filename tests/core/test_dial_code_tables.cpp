// The dial-code tables: the entry rule, the sort, the shared 600-unit count and the store.
#include <gtest/gtest.h>

#include "core/datafile/data_file.h"
#include "core/rules/common/dial_code_tables.h"
#include "temp_dir.h"
#include "test_datafile_support.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

namespace {

std::vector<std::string> filledOf(std::span<const std::string> codes) {
  std::vector<std::string> out;
  for (const auto& c : codes)
    if (!c.empty()) out.push_back(c);
  return out;
}

// Fills table t with n distinct codes of its length.
void fill(SystemDatabase& db, DialCodeTableId t, int n) {
  auto codes = DialCodeStore(db).codes(t);
  for (int k = 0; k < n; ++k) {
    std::string code = std::to_string(100000 + k);
    codes[static_cast<std::size_t>(k)] = code.substr(code.size() - t.codeLength());
  }
}

}  // namespace

TEST(DialCodeTables, EntryRuleTakesEmptyOrTheExactLengthOfDigitsAndStar) {
  for (const char* ok : {"", "123", "12*", "***", "*12"}) EXPECT_TRUE(validDialCode(ok, 3)) << ok;
  for (const char* bad : {"1", "12", "1 2", "12#", "12a", " 12", "1234"})
    EXPECT_FALSE(validDialCode(bad, 3)) << bad;
  EXPECT_TRUE(validDialCode("30517*", 6));
  for (const char* bad : {"123", "12345", "12 456", "12345#"})
    EXPECT_FALSE(validDialCode(bad, 6)) << bad;
}

TEST(DialCodeTables, SortKeepsEachCodeOnceInAscendingOrderFromSlotZero) {
  DialCodes codes;
  const char* start[] = {"555", "911", "123", "555", "", "012"};
  for (std::size_t i = 0; i < std::size(start); ++i) codes[i] = start[i];
  codes[98] = "*11";  // a slot without an entry takes part too
  sortDialCodes(codes);
  EXPECT_EQ(filledOf(codes), (std::vector<std::string>{"*11", "012", "123", "555", "911"}));
  EXPECT_EQ(codes[0], "*11");
  EXPECT_EQ(codes[4], "911");
  for (std::size_t i = 5; i < codes.size(); ++i) EXPECT_TRUE(codes[i].empty()) << i;

  DialCodes six;
  const char* sixStart[] = {"305176", "", "*48361", "305*17", "048361", "30517*"};
  for (std::size_t i = 0; i < std::size(sixStart); ++i) six[i] = sixStart[i];
  sortDialCodes(six);
  EXPECT_EQ(filledOf(six),
            (std::vector<std::string>{"*48361", "048361", "305*17", "30517*", "305176"}));
}

TEST(DialCodeTables, UnitsWeighEveryTableAndAllHundredSlots) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  DialCodeStore store(*db);
  EXPECT_EQ(store.unitsInUse(), 0);
  struct Case {
    DialCodeTableId table;
    int weight;
  };
  const Case cases[] = {
      {DialCodeTableId::toll(TOLL_FAMILY_EQUAL_ACCESS, 1), 1},
      {DialCodeTableId::toll(TOLL_FAMILY_NPA, 3), 1},
      {DialCodeTableId::toll(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 7), 2},
      {DialCodeTableId::toll(TOLL_FAMILY_NXX, 4), 1},
      {DialCodeTableId::toll(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 2), 2},
      {DialCodeTableId{DIAL_CODE_HNPA}, 1},
      {DialCodeTableId{DIAL_CODE_HNPA_EXCEPTION}, 2},
      {DialCodeTableId{DIAL_CODE_FNPA_EXCEPTION}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table.count);
    auto one = qx::test::factoryDatabase(MODEL_QX2000);
    DialCodeStore s(*one);
    EXPECT_EQ(c.table.weight(), c.weight);
    fill(*one, c.table, 10);
    s.codes(c.table)[99] = c.table.codeLength() == 3 ? "999" : "999999";  // a hidden slot
    EXPECT_EQ(s.unitsInUse(), 11 * c.weight);
    s.recount();
    EXPECT_EQ(one->g_dial_code_count[c.table.count], 11);
    EXPECT_EQ(one->g_dial_code_units, DIAL_CODE_CAPACITY_UNITS - 11 * c.weight);
  }
  // 96 FNPA exceptions take 192; 300 three-digit and 150 six-digit codes the whole 600.
  fill(*db, DialCodeTableId{DIAL_CODE_FNPA_EXCEPTION}, 96);
  EXPECT_EQ(store.unitsInUse(), 192);
  auto full = qx::test::factoryDatabase(MODEL_QX2000);
  DialCodeStore f(*full);
  fill(*full, DialCodeTableId::toll(TOLL_FAMILY_EQUAL_ACCESS, 1), 100);
  fill(*full, DialCodeTableId::toll(TOLL_FAMILY_NPA, 1), 100);
  fill(*full, DialCodeTableId{DIAL_CODE_HNPA}, 100);
  fill(*full, DialCodeTableId::toll(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1), 100);
  fill(*full, DialCodeTableId{DIAL_CODE_HNPA_EXCEPTION}, 50);
  EXPECT_EQ(f.unitsInUse(), 600);
  f.recount();
  EXPECT_EQ(full->g_dial_code_units, 0);
  // The page's codes in place of the stored ones: one more six-digit code gives 602.
  const auto t = DialCodeTableId{DIAL_CODE_HNPA_EXCEPTION};
  std::vector<std::string> page(f.codes(t).begin(), f.codes(t).end());
  page[50] = "305761";
  EXPECT_EQ(f.unitsInUseWith(t, page), 602);
  page[0].clear();
  page[50].clear();
  EXPECT_EQ(f.unitsInUseWith(t, page), 598);
}

TEST(DialCodeTables, StoreSortsWritesTableCopyCountAndFreeUnits) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  DialCodeStore store(*db);
  const auto t = DialCodeTableId::toll(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 3);
  fill(*db, DialCodeTableId::toll(TOLL_FAMILY_NPA, 1), 5);
  DialCodes page;
  page[0] = "555123";
  page[2] = "201555";
  page[3] = "555123";
  page[97] = "330555";
  store.store(t, page);
  EXPECT_EQ(filledOf(store.codes(t)), (std::vector<std::string>{"201555", "330555", "555123"}));
  EXPECT_EQ(store.codes(t)[2], "555123");
  EXPECT_EQ(store.workingCopy(t)[0], "201555");
  EXPECT_EQ(db->g_toll_code_working_copy[2][200], "201555");
  EXPECT_EQ(db->g_dial_code_count[14 + 2], 3);
  EXPECT_EQ(db->g_dial_code_count[7], 5);
  EXPECT_EQ(db->g_dial_code_units, 600 - 5 - 6);
  // Storing again finds the same.
  DialCodes again;
  std::copy(store.codes(t).begin(), store.codes(t).end(), again.begin());
  store.store(t, again);
  EXPECT_EQ(db->g_dial_code_units, 600 - 11);
  // An emptied table frees its units.
  DialCodes none;
  store.store(t, none);
  EXPECT_EQ(db->g_dial_code_count[16], 0);
  EXPECT_EQ(db->g_dial_code_units, 595);
}

TEST(DialCodeTables, MessagesNameTheEntryAndTheFreeUnits) {
  EXPECT_EQ(dialCodeEntryInvalidText(20), "Please enter a valid number for entry 20.");
  EXPECT_EQ(dialCodeRoomText(5),
            "The system has only enough room for   5 more ports.  Please adjust your entries to "
            "allow for this.");
}

// A table read from a file with an empty slot between its codes: the codes after the gap are
// still counted and stand where the senders take them, from slot 0 on.
TEST(DialCodeTables, FileWithGapKeepsTheCodesAfterIt) {
  qx::test::TempDir dir;
  auto saved = qx::testing::factoryDatabase(MODEL_QX2000);
  auto& six = saved.t->g_toll_code_table[TOLL_FAMILY_SIX_DIGIT_ANALYSIS][2].code;
  six[0] = "212555";
  six[2] = "305761";
  six[40] = "415000";
  saved.t->g_cid_fnpa_exception.code[1] = "212555";
  const auto path = dir / "gap.qxx";
  ASSERT_TRUE(qx::datafile::writeDataFile(path, *saved.t, saved.s, "FILE").ok());
  auto opened = qx::testing::factoryDatabase(MODEL_QX2000);
  const auto r = qx::datafile::openDataFile(path, *opened.t, opened.s, {});
  ASSERT_TRUE(r.status.ok()) << r.status.message;
  const auto& back = opened.t->g_toll_code_table[TOLL_FAMILY_SIX_DIGIT_ANALYSIS][2].code;
  EXPECT_EQ(back[0], "212555");
  EXPECT_EQ(back[1], "305761");
  EXPECT_EQ(back[2], "415000");
  EXPECT_EQ(opened.t->g_dial_code_count[14 + 2], 3);
  EXPECT_EQ(opened.t->g_cid_fnpa_exception.code[0], "212555");
  EXPECT_EQ(opened.t->g_dial_code_count[DIAL_CODE_FNPA_EXCEPTION], 1);
}
