#pragma once
// A cell of the database tables, addressed the way the program layouts and the pages address
// it: a function from the database and an index (group, element, a constant) to the cell.
// Written with QX_INT_CELL / QX_TEXT_CELL against `db` and the index `c`.
#include <string>

#include "core/database/database.h"

namespace qx::programs {

using qx::core::SystemDatabase;

struct Cell {
  int group = -1;
  int element = 0;
  int param = 0;
};

using IntCell = int& (*)(SystemDatabase&, const Cell&);
using TextCell = std::string& (*)(SystemDatabase&, const Cell&);

#define QX_INT_CELL(expr)                                                                        \
  (+[](::qx::core::SystemDatabase& db, [[maybe_unused]] const ::qx::programs::Cell& c) -> int& { \
    return (expr);                                                                               \
  })
#define QX_TEXT_CELL(expr)             \
  (+[](::qx::core::SystemDatabase& db, \
       [[maybe_unused]] const ::qx::programs::Cell& c) -> std::string& { return (expr); })

}  // namespace qx::programs
