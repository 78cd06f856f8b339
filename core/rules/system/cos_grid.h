#pragma once
// One option row of a class-of-service grid page: the fifteen cells of one line of
// g_cos_option (class 1 to 15) and the row's All and None boxes, which are screen state only.
// Between clicks All is ticked exactly when every cell is, None exactly when no cell is.
#include <array>

#include "core/database/enums.h"

namespace qx::core {

struct CosGridRow {
  std::array<int, COS_COUNT> cells{};
  int all = 0;
  int none = 0;

  bool full() const;
  bool empty() const;
};

// All and None from the cells (on loading, and after a click on a cell, whose new state is
// already in `cells`).
void cosDeriveMarks(CosGridRow& row);

// A click on the row's All box; `row.all` already holds the box's new state. The box of a full
// row cannot be cleared; a ticked box fills the row and clears None. Clearing it never clears a
// cell.
void cosAllClicked(CosGridRow& row);

// The mirror image for the None box: a ticked box empties the row and clears All.
void cosNoneClicked(CosGridRow& row);

}  // namespace qx::core
