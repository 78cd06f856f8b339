/*
 * Keeps a row's cells and its two marks in step: loading or a cell click recomputes the marks,
 * while a ticked box rewrites the cells.
 */
#include "core/rules/system/cos_grid.h"

#include <algorithm>

namespace qx::core {

bool CosGridRow::full() const {
  return std::all_of(cells.begin(), cells.end(), [](int v) { return v == 1; });
}

bool CosGridRow::empty() const {
  return std::all_of(cells.begin(), cells.end(), [](int v) { return v == 0; });
}

void cosDeriveMarks(CosGridRow& row) {
  row.all = row.full() ? 1 : 0;
  // A mixed row, such as a single 1 among zeros, gets neither mark.
  row.none = row.full() ? 0 : (row.empty() ? 1 : 0);
}

void cosAllClicked(CosGridRow& row) {
  if (row.all == 0 && row.full()) row.all = 1;
  if (row.all == 0) return;
  row.cells.fill(1);
  row.none = 0;
}

void cosNoneClicked(CosGridRow& row) {
  if (row.none == 0 && row.empty()) row.none = 1;
  if (row.none == 0) return;
  row.cells.fill(0);
  row.all = 0;
}

}  // namespace qx::core
