#pragma once
// The values the file may hold where a value picks a list entry or indexes another table.
//
// Only values that nothing but the pages and the factory defaults set, and values that the
// receivers bring into range, are checked here. A value that a receiver keeps as the system sent
// it has no check: the file must take whatever a download brought, so that the database can be
// saved and opened again exactly; the code that indexes with such a value checks it there.
#include "core/datafile/layout.h"

namespace qx::datafile::checks {

#define QX_RANGE(name, lo, hi, text) \
  inline constexpr ValueCheck name { nullptr, text, lo, hi }

QX_RANGE(kTrunkGroupIndex, 0, 8, "0 to 8");
QX_RANGE(kTrunkType, 0, 14, "0 to 14");
QX_RANGE(kStationCard, 0, 6, "0 to 6");
QX_RANGE(kTrunkCard, 0, 4, "0 to 4");
QX_RANGE(kLineAccess, 0, 3, "0 to 3");
QX_RANGE(kCallbackRoute, 0, 2, "0 to 2");
// A station function key's line holds its key code, one byte.
QX_RANGE(kKeyCode, 0, 255, "0 to 255");

#undef QX_RANGE

}  // namespace qx::datafile::checks
