// The row rule of the class-of-service grid pages: marks derived from the cells, and what the
// All and None boxes do to a row.
#include <gtest/gtest.h>

#include "core/rules/system/cos_grid.h"

namespace qx::core {
namespace {

CosGridRow rowWith(int ticked) {
  CosGridRow row;
  for (int i = 0; i < ticked; ++i) row.cells[static_cast<std::size_t>(i)] = 1;
  cosDeriveMarks(row);
  return row;
}

TEST(CosGrid, MarksFollowTheCells) {
  struct Case {
    int ticked;
    int all;
    int none;
  };
  for (const Case c : {Case{15, 1, 0}, Case{0, 0, 1}, Case{1, 0, 0}, Case{14, 0, 0}}) {
    const CosGridRow row = rowWith(c.ticked);
    EXPECT_EQ(row.all, c.all) << c.ticked;
    EXPECT_EQ(row.none, c.none) << c.ticked;
  }
  // A value other than 0 and 1 makes the row neither full nor empty.
  CosGridRow odd = rowWith(15);
  odd.cells[3] = 2;
  cosDeriveMarks(odd);
  EXPECT_EQ(odd.all, 0);
  EXPECT_EQ(odd.none, 0);
}

TEST(CosGrid, CellClicksMoveTheRowBetweenFullMixedAndEmpty) {
  // The last clear cell ticked: All on, None stays off.
  CosGridRow row = rowWith(14);
  row.cells[14] = 1;
  cosDeriveMarks(row);
  EXPECT_EQ(row.all, 1);
  EXPECT_EQ(row.none, 0);
  // One cell of the full row cleared: All off.
  row.cells[0] = 0;
  cosDeriveMarks(row);
  EXPECT_EQ(row.all, 0);
  EXPECT_EQ(row.none, 0);
  // The last ticked cell cleared: None on.
  row = rowWith(1);
  row.cells[0] = 0;
  cosDeriveMarks(row);
  EXPECT_EQ(row.all, 0);
  EXPECT_EQ(row.none, 1);
}

TEST(CosGrid, AllAndNoneBoxes) {
  struct Case {
    const char* what;
    int ticked;      // cells ticked before the click
    bool all;        // the All box was clicked (else None)
    int boxAfter;    // the clicked box's state after its own toggle
    int cellsAfter;  // every cell's value after the rule, -1: unchanged
    int allAfter;
    int noneAfter;
  };
  const Case cases[] = {
      {"All on an empty row", 0, true, 1, 1, 1, 0},
      {"All on a mixed row", 7, true, 1, 1, 1, 0},
      {"ticked All of a full row clicked again", 15, true, 0, 1, 1, 0},
      {"None on a full row", 15, false, 1, 0, 0, 1},
      {"None on a mixed row", 7, false, 1, 0, 0, 1},
      {"ticked None of an empty row clicked again", 0, false, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    CosGridRow row = rowWith(c.ticked);
    if (c.all) {
      row.all = c.boxAfter;
      cosAllClicked(row);
    } else {
      row.none = c.boxAfter;
      cosNoneClicked(row);
    }
    for (int v : row.cells) EXPECT_EQ(v, c.cellsAfter) << c.what;
    EXPECT_EQ(row.all, c.allAfter) << c.what;
    EXPECT_EQ(row.none, c.noneAfter) << c.what;
  }
}

}  // namespace
}  // namespace qx::core
