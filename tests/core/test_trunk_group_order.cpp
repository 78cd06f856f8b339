// The checks of program 1002's order lists: compaction, the questions about other groups, the
// scan of the other groups, the one report, the QX1000 limit, and a compacted table through a
// data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/datafile/data_file.h"
#include "core/rules/system/trunk_group_order.h"
#include "temp_dir.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::core;

// Answers the questions from a script (No once it runs out) and records every text.
class ScriptedPrompter : public OrderPrompter {
 public:
  explicit ScriptedPrompter(std::initializer_list<bool> answers = {}) : m_answers(answers) {}
  bool askYesNo(const std::string& text) override {
    asked.push_back(text);
    shown.push_back(text);
    if (m_answers.empty()) return false;
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
  }
  void tell(const std::string& text) override {
    told.push_back(text);
    shown.push_back(text);
  }
  std::vector<std::string> asked, told, shown;

 private:
  std::deque<bool> m_answers;
};

OrderPositions list(std::initializer_list<Int> front) {
  OrderPositions p{};
  std::size_t i = 0;
  for (Int v : front) p[i++] = v;
  return p;
}

void put(TrunkGroupOrderTable& t, int column, int position, Int trunk) {
  t[static_cast<std::size_t>(trunkGroupOrderRow(position))][static_cast<std::size_t>(column)] =
      trunk;
}
Int at(const TrunkGroupOrderTable& t, int column, int position) {
  return t[static_cast<std::size_t>(trunkGroupOrderRow(position))]
          [static_cast<std::size_t>(column)];
}

// The question about trunk group `group` (90 to 98) names its column digit: 93 is "group 3".
std::string question(int group) {
  return "The trunk you have defined has also been defined in group " + std::to_string(group - 90) +
         ".  Would you like to set the data in that group to 0?";
}

TEST(TrunkGroupOrder, ColumnsGoByPositionThroughTheTextOrderOfTheRows) {
  TrunkGroupOrderTable t{};
  t[11][3] = 5;  // position 2
  t[1][3] = 7;   // position 10
  t[63][3] = 9;  // position 9
  const OrderPositions p = orderColumn(t, 3);
  EXPECT_EQ(p[1], 5);
  EXPECT_EQ(p[9], 7);
  EXPECT_EQ(p[8], 9);
  TrunkGroupOrderTable back{};
  setOrderColumn(back, 3, p);
  EXPECT_EQ(back, t);
}

TEST(TrunkGroupOrder, CompactionClosesEveryGapKeepingTheOrder) {
  OrderPositions full{};
  for (std::size_t i = 0; i < full.size(); ++i) full[i] = static_cast<Int>(i + 1);
  OrderPositions only64{};
  only64[63] = 12;
  OrderPositions tenAnd64{};
  tenAnd64[9] = 3;
  tenAnd64[63] = 4;
  OrderPositions firstEmpty = full;
  firstEmpty[0] = 0;
  OrderPositions firstEmptyAfter{};
  for (std::size_t i = 0; i < 63; ++i) firstEmptyAfter[i] = static_cast<Int>(i + 2);
  struct Case {
    const char* name;
    OrderPositions before, after;
    bool moved;
  } const cases[] = {
      {"empty", {}, {}, false},
      {"full", full, full, false},
      {"only 64", only64, list({12}), true},
      {"10 and 64", tenAnd64, list({3, 4}), true},
      {"1 empty, rest full", firstEmpty, firstEmptyAfter, true},
      {"equal trunks kept", list({0, 7, 0, 7}), list({7, 7}), true},
      {"0 5 0 0 9 2", list({0, 5, 0, 0, 9, 2}), list({5, 9, 2}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrderPositions p = c.before;
    EXPECT_EQ(compactOrder(p), c.moved);
    EXPECT_EQ(p, c.after);
  }
}

TEST(TrunkGroupOrder, DuplicateAtNamesAnotherPositionOfTheSameTrunk) {
  const OrderPositions p = list({4, 0, 0, 0, 0, 0, 12});
  OrderPositions q = p;
  q[29] = 12;
  EXPECT_EQ(duplicateAt(p, 7), 0);
  EXPECT_EQ(duplicateAt(q, 7), 30);
  EXPECT_EQ(duplicateAt(q, 30), 7);
  EXPECT_EQ(duplicateAt(q, 2), 0);   // 0 is never a duplicate
  EXPECT_EQ(duplicateAt(q, 65), 0);  // outside the list
}

// Group 90's trunk 7 stands in group 91 at 2 and 40 and in group 95 at 1: three questions, in
// that order; the cells follow the answers; a No leaves one report, and the gaps the Yes answers
// left stay open until a check without one.
TEST(TrunkGroupOrder, QuestionsAskPlaceByPlaceAndTheCellsFollowTheAnswers) {
  struct Case {
    bool first, second, third;
    Int at2, at40;  // group 91's positions 2 and 40 afterwards
  } const cases[] = {{true, false, true, 0, 7}, {false, true, true, 7, 0}};
  for (const Case& c : cases) {
    TrunkGroupOrderTable t{};
    put(t, 1, 1, 3);
    put(t, 1, 2, 7);
    put(t, 1, 40, 7);
    put(t, 5, 1, 7);
    OrderPositions page = list({7});
    ScriptedPrompter ui{c.first, c.second, c.third};
    const DataCheckResult r = dataCheck(0, page, t, MODEL_QX2000, ui);
    EXPECT_EQ(ui.asked, (std::vector<std::string>{question(91), question(91), question(95)}));
    EXPECT_EQ(ui.told, std::vector<std::string>{kTrunkGroupDuplicateAssigned});
    EXPECT_FALSE(r.refused);
    EXPECT_TRUE(r.otherChanged);
    EXPECT_EQ(at(t, 1, 1), 3);
    EXPECT_EQ(at(t, 1, 2), c.at2);
    EXPECT_EQ(at(t, 1, 40), c.at40);
    EXPECT_EQ(at(t, 5, 1), 0);
  }
}

// The page of group 91; group 90 holds 9 at 3 and 4 at 5, group 92 holds 7 at 2 and 8 at 3.
// A duplicate known before the other groups are scanned (a trunk twice on the page, a No that
// kept a trunk in another group) is reported once and compacts no other group: only what a Yes
// cleared changes there. Without one, the groups are compacted (a commit: those a Yes cleared).
TEST(TrunkGroupOrder, AReportedDuplicateCompactsNoOtherGroup) {
  using V = std::vector<Int>;
  const V g90{0, 0, 9, 0, 4}, g92{0, 7, 8};  // as they were
  enum Answer { kNotAsked, kNo, kYes };      // to the question about group 92
  struct Case {
    const char* name;
    V page;
    Answer answer;
    bool commit;  // every occupied position typed
    bool reported, refused;
    V pageAfter, group90, group92;
  } const cases[] = {
      {"5 twice on the page", {5, 0, 0, 5}, kNotAsked, false, true, true, {5, 0, 0, 5}, g90, g92},
      {"a No kept 7", {0, 7}, kNo, false, true, false, {7}, g90, g92},
      {"a Yes, and 5 twice", {7, 5, 5}, kYes, false, true, true, {7, 5, 5}, g90, {0, 0, 8}},
      {"commit: a Yes, 5 twice", {7, 5, 5}, kYes, true, true, true, {7, 5, 5}, g90, {0, 0, 8}},
      {"a Yes", {0, 7}, kYes, false, false, false, {7}, {9, 4}, {8}},
      {"commit: a Yes", {0, 7}, kYes, true, false, false, {7}, g90, {8}},
      {"nothing asked", {6}, kNotAsked, false, false, false, {6}, {9, 4}, {7, 8}},
  };
  const auto positions = [](const std::vector<Int>& v) {
    OrderPositions p{};
    std::copy(v.begin(), v.end(), p.begin());
    return p;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrunkGroupOrderTable t{};
    put(t, 0, 3, 9);
    put(t, 0, 5, 4);
    put(t, 2, 2, 7);
    put(t, 2, 3, 8);
    OrderPositions page = positions(c.page);
    OrderPositionSet typed{};
    for (std::size_t p = 0; p < typed.size(); ++p) typed[p] = page[p] != 0;
    ScriptedPrompter ui{c.answer == kYes};
    const DataCheckResult r = dataCheck(1, page, t, MODEL_QX2000, ui, c.commit ? &typed : nullptr);
    EXPECT_EQ(ui.asked, c.answer == kNotAsked ? std::vector<std::string>{}
                                              : std::vector<std::string>{question(92)});
    EXPECT_EQ(ui.told, c.reported ? std::vector<std::string>{kTrunkGroupDuplicateAssigned}
                                  : std::vector<std::string>{});
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(page, positions(c.pageAfter));
    EXPECT_EQ(orderColumn(t, 0), positions(c.group90));
    EXPECT_EQ(orderColumn(t, 2), positions(c.group92));
    EXPECT_EQ(r.otherChanged, c.group90 != g90 || c.group92 != g92);
  }
}

// Every column may be the page's own: it is never searched, and never compacted.
TEST(TrunkGroupOrder, TheOwnColumnIsNeverSearchedOrCompacted) {
  for (int column = 0; column < 9; ++column) {
    SCOPED_TRACE(column);
    TrunkGroupOrderTable t{};
    for (int c = 0; c < 9; ++c) put(t, c, 3, 20 + c);  // a gap at 1 and 2 everywhere
    put(t, column, 5, 8);                              // the page's own trunk, in its own column
    OrderPositions page = list({8});
    ScriptedPrompter ui;
    const DataCheckResult r = dataCheck(column, page, t, MODEL_QX2000, ui);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(at(t, column, 3), 20 + column);
    EXPECT_EQ(at(t, column, 5), 8);
    for (int c = 0; c < 9; ++c) {
      if (c != column) {
        EXPECT_EQ(orderColumn(t, c), list({20 + c}));
      }
    }
  }
}

TEST(TrunkGroupOrder, CleanCheckCompactsEverythingAndReportsTheChange) {
  TrunkGroupOrderTable t{};
  put(t, 0, 2, 11);
  put(t, 4, 9, 12);
  OrderPositions page = list({0, 5, 0, 0, 9, 2});
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(2, page, t, MODEL_QX2000, ui);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_FALSE(r.refused);
  EXPECT_TRUE(r.ownChanged);
  EXPECT_TRUE(r.otherChanged);
  EXPECT_EQ(page, list({5, 9, 2}));
  EXPECT_EQ(orderColumn(t, 0), list({11}));
  EXPECT_EQ(orderColumn(t, 4), list({12}));

  // Again: nothing left to move.
  ScriptedPrompter again;
  const DataCheckResult r2 = dataCheck(2, page, t, MODEL_QX2000, again);
  EXPECT_FALSE(r2.ownChanged || r2.otherChanged || r2.refused);
}

// A trunk twice in the page: one report, the list unchanged, the store refused.
TEST(TrunkGroupOrder, PageDuplicateIsReportedOnceAndRefused) {
  TrunkGroupOrderTable t{};
  OrderPositions page = list({0, 4, 0, 4, 9});
  const OrderPositions before = page;
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(1, page, t, MODEL_QX2000, ui);
  EXPECT_EQ(ui.shown, std::vector<std::string>{kTrunkGroupDuplicateAssigned});
  EXPECT_TRUE(r.refused);
  EXPECT_FALSE(r.ownChanged);
  EXPECT_EQ(page, before);
}

// A commit judges a trunk twice only where it was typed: one held twice since the load stands
// (and moves with the gaps closed); one typed where the list holds it already is refused.
TEST(TrunkGroupOrder, ACommitRefusesOnlyATypedTrunkTwice) {
  struct Case {
    const char* name;
    std::vector<Int> positions;
    std::vector<int> typed;  // positions 1..64
    bool refused;
    std::vector<Int> after;
  } const cases[] = {
      {"held twice, another typed", {4, 0, 4, 9}, {4}, false, {4, 4, 9}},
      {"held twice, a gap typed", {4, 0, 4, 9}, {2}, false, {4, 4, 9}},
      {"typed where it is held", {4, 0, 9, 4}, {4}, true, {4, 0, 9, 4}},
      {"typed twice", {7, 7}, {1, 2}, true, {7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrunkGroupOrderTable t{};
    OrderPositions page{};
    std::copy(c.positions.begin(), c.positions.end(), page.begin());
    OrderPositionSet typed{};
    for (int p : c.typed) typed[static_cast<std::size_t>(p - 1)] = true;
    ScriptedPrompter ui;
    const DataCheckResult r = dataCheck(2, page, t, MODEL_QX2000, ui, &typed);
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(ui.shown, c.refused ? std::vector<std::string>{kTrunkGroupDuplicateAssigned}
                                  : std::vector<std::string>{});
    OrderPositions after{};
    std::copy(c.after.begin(), c.after.end(), after.begin());
    EXPECT_EQ(page, after);
    EXPECT_FALSE(r.otherChanged);
  }
}

// A trunk twice in group 95, gaps everywhere: 91 to 94 compacted, 95 to 98 untouched.
TEST(TrunkGroupOrder, ADuplicateInAnotherGroupStopsTheScanThere) {
  TrunkGroupOrderTable t{};
  for (int c = 1; c < 9; ++c) put(t, c, 2, 30 + c);
  put(t, 5, 3, 12);
  put(t, 5, 9, 12);
  OrderPositions page = list({1, 2});
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(0, page, t, MODEL_QX2000, ui);
  EXPECT_EQ(ui.shown, std::vector<std::string>{kTrunkGroupDuplicateAssigned});
  EXPECT_FALSE(r.refused);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(orderColumn(t, c), list({30 + c}));
  for (int c = 6; c < 9; ++c) EXPECT_EQ(at(t, c, 2), 30 + c);
  EXPECT_EQ(at(t, 5, 2), 35);
  EXPECT_EQ(at(t, 5, 3), 12);
  EXPECT_EQ(at(t, 5, 9), 12);
}

// 64 positions in use and one duplicate elsewhere: the report comes once, not per position.
TEST(TrunkGroupOrder, OneReportPerDataCheck) {
  TrunkGroupOrderTable t{};
  put(t, 7, 1, 70);
  put(t, 7, 2, 70);
  OrderPositions page{};
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<Int>(i + 1);
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(3, page, t, MODEL_QX2000, ui);
  EXPECT_EQ(ui.shown, std::vector<std::string>{kTrunkGroupDuplicateAssigned});
  EXPECT_FALSE(r.refused);
  EXPECT_FALSE(r.ownChanged);
}

TEST(TrunkGroupOrder, TheQx1000KeepsTrunksOneToSixInPositionsOneToSix) {
  TrunkGroupOrderTable t{};
  OrderPositions page = list({1, 2, 3, 9, 5, 7});
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(0, page, t, MODEL_QX1000, ui);
  EXPECT_EQ(ui.shown,
            (std::vector<std::string>{kTrunkGroupOutOfRangeQx1000, kTrunkGroupOutOfRangeQx1000}));
  EXPECT_TRUE(r.ownChanged);
  EXPECT_EQ(page, list({1, 2, 3, 5}));

  // A trunk above 6 behind position 6 moves into the first six and is limited there too.
  OrderPositions moved = list({1, 0, 0, 0, 0, 0, 40});
  ScriptedPrompter ui2;
  dataCheck(0, moved, t, MODEL_QX1000, ui2);
  EXPECT_EQ(ui2.told, std::vector<std::string>{kTrunkGroupOutOfRangeQx1000});
  EXPECT_EQ(moved, list({1}));

  // The model decides, not a name: a QX2000 limits nothing.
  OrderPositions big = list({9, 7});
  ScriptedPrompter ui3;
  dataCheck(0, big, t, MODEL_QX2000, ui3);
  EXPECT_TRUE(ui3.shown.empty());
  EXPECT_EQ(big, list({9, 7}));
}

// A commit judges the positions typed: a loaded trunk that other groups hold too is asked about
// by the button's check alone, and the groups no answer cleared keep their gaps.
TEST(TrunkGroupOrder, ACommitAsksOnlyAboutTheTrunksTyped) {
  TrunkGroupOrderTable t{};
  for (int c = 1; c < 9; ++c) {
    put(t, c, 1, 4);  // the loaded trunk at position 3 of the page
    put(t, c, 3, 9);  // behind a gap
  }
  put(t, 6, 5, 40);  // the typed trunk, in group 96
  struct Case {
    const char* name;
    bool scoped;
    std::vector<std::string> asked;
  } const cases[] = {
      {"commit", true, {question(96)}},
      {"Data Check",
       false,
       {question(96), question(91), question(92), question(93), question(94), question(95),
        question(96), question(97), question(98)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrunkGroupOrderTable table = t;
    OrderPositions page = list({40, 41, 4});
    OrderPositionSet typed{};
    typed[0] = typed[1] = true;
    ScriptedPrompter ui;  // No to everything
    const DataCheckResult r =
        dataCheck(0, page, table, MODEL_QX2000, ui, c.scoped ? &typed : nullptr);
    EXPECT_EQ(ui.asked, c.asked);
    EXPECT_EQ(ui.told, std::vector<std::string>{kTrunkGroupDuplicateAssigned});
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(page, list({40, 41, 4}));
    // A No kept a trunk in another group: neither scan compacts a group.
    EXPECT_EQ(at(table, 2, 2), 0);
    EXPECT_FALSE(r.otherChanged);
  }

  // Yes to everything: the button's scan compacts every other group, a commit's only group 96,
  // the one its Yes cleared.
  for (const bool scoped : {false, true}) {
    SCOPED_TRACE(scoped ? "commit" : "Data Check");
    TrunkGroupOrderTable table = t;
    OrderPositions page = list({40, 41, 4});
    OrderPositionSet typed{};
    typed[0] = typed[1] = true;
    ScriptedPrompter yes{true, true, true, true, true, true, true, true, true};
    const DataCheckResult r =
        dataCheck(0, page, table, MODEL_QX2000, yes, scoped ? &typed : nullptr);
    EXPECT_EQ(yes.asked.size(), scoped ? 1U : 9U);
    EXPECT_TRUE(yes.told.empty());
    EXPECT_TRUE(r.otherChanged);
    EXPECT_EQ(orderColumn(table, 6), scoped ? list({4, 9}) : list({9}));
    EXPECT_EQ(orderColumn(table, 5), scoped ? list({4, 0, 9}) : list({9}));
  }
}

// On the QX1000 a commit limits what was typed or moved into positions 1 to 6, and keeps a
// loaded trunk above 6 where it stands.
TEST(TrunkGroupOrder, ACommitLimitsOnlyWhatWasTypedOrMoved) {
  TrunkGroupOrderTable t{};
  OrderPositions page = list({1, 9, 0, 8, 0, 0, 40});
  OrderPositionSet typed{};
  typed[3] = true;  // 8 at position 4
  ScriptedPrompter ui;
  dataCheck(0, page, t, MODEL_QX1000, ui, &typed);
  // 8 typed: limited at once; 40 moved up from position 7: limited after the compaction.
  EXPECT_EQ(ui.told,
            (std::vector<std::string>{kTrunkGroupOutOfRangeQx1000, kTrunkGroupOutOfRangeQx1000}));
  EXPECT_EQ(page, list({1, 9}));
}

// A table the check compacted comes back the same through Save and Open.
TEST(TrunkGroupOrder, ACompactedTableSurvivesTheDataFile) {
  using namespace qx::datafile;
  qx::testing::Database saved = qx::testing::factoryDatabase(MODEL_QX2000);
  auto& t = saved.t->g_trunk_group_order;
  for (int c = 0; c < 9; ++c) setOrderColumn(t, c, OrderPositions{});
  put(t, 2, 4, 17);
  put(t, 2, 33, 18);
  put(t, 6, 64, 19);
  OrderPositions page = list({0, 0, 21, 0, 22});
  ScriptedPrompter ui;
  const DataCheckResult r = dataCheck(0, page, t, MODEL_QX2000, ui);
  ASSERT_TRUE(r.otherChanged && r.ownChanged);
  setOrderColumn(t, 0, page);
  EXPECT_EQ(orderColumn(t, 2), list({17, 18}));
  EXPECT_EQ(orderColumn(t, 6), list({19}));

  qx::test::TempDir dir;
  const auto path = dir / "groups.qxx";
  ASSERT_TRUE(writeDataFile(path, *saved.t, saved.s, "FILE").ok());
  qx::testing::Database opened;
  ASSERT_TRUE(openDataFile(path, *opened.t, opened.s, OpenOptions{}).status.ok());
  EXPECT_EQ(opened.t->g_trunk_group_order, t);
}

}  // namespace

TEST(TrunkGroupOrder, TheQuestionNamesTheGroupByItsColumnDigit) {
  EXPECT_EQ(trunkInOtherGroupQuestion(0),
            "The trunk you have defined has also been defined in group 0.  Would you like to set "
            "the data in that group to 0?");
  EXPECT_EQ(trunkInOtherGroupQuestion(3),
            "The trunk you have defined has also been defined in group 3.  Would you like to set "
            "the data in that group to 0?");
  EXPECT_EQ(trunkInOtherGroupQuestion(8),
            "The trunk you have defined has also been defined in group 8.  Would you like to set "
            "the data in that group to 0?");
}
