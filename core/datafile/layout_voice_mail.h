#pragma once
// Where the data file puts the voice-mail dial action tables: the order of each column's lines
// over the tables' places in the database (core/database/dial_action_geometry.h).
#include <array>

#include "core/database/dial_action_geometry.h"

namespace qx::datafile {

using qx::core::DA_KEY_0;
using qx::core::DA_KEY_POUND;
using qx::core::DA_KEY_STAR;
using qx::core::DA_KEY_TIMEOUT;
using qx::core::dialActionColumn;
using qx::core::DialActionKey;
using qx::core::dialActionRow;
using qx::core::dialActionSlot;
using qx::core::kDialActionKeys;

inline constexpr int kDialActionLinesPerColumn = 39;

struct DialActionPlace {
  int slot;
  int key;  // key index as for dialActionRow
};

// Order of the 39 code lines and of the 39 number lines of one column.
inline constexpr std::array<DialActionPlace, kDialActionLinesPerColumn> kDialActionCodeOrder = {{
    {0, 2},
    {0, 3},
    {0, 4},
    {0, 0},
    {1, 2},
    {0, 5},
    {0, 6},
    {0, 7},
    {0, 8},
    {0, DA_KEY_0},
    {0, DA_KEY_STAR},
    {0, DA_KEY_POUND},
    {0, DA_KEY_TIMEOUT},
    {1, 0},
    {1, 1},
    {1, 3},
    {1, 4},
    {1, 5},
    {1, 6},
    {1, 7},
    {1, 8},
    {1, DA_KEY_0},
    {1, DA_KEY_STAR},
    {1, DA_KEY_POUND},
    {1, DA_KEY_TIMEOUT},
    {2, 0},
    {0, 1},
    {2, 1},
    {2, 2},
    {2, 3},
    {2, 4},
    {2, 5},
    {2, 6},
    {2, 7},
    {2, 8},
    {2, DA_KEY_0},
    {2, DA_KEY_STAR},
    {2, DA_KEY_POUND},
    {2, DA_KEY_TIMEOUT},
}};
inline constexpr std::array<DialActionPlace, kDialActionLinesPerColumn> kDialActionNumberOrder = {{
    {0, 1},
    {0, 2},
    {0, 3},
    {0, 4},
    {0, 5},
    {0, 6},
    {0, 7},
    {0, 8},
    {0, DA_KEY_0},
    {0, DA_KEY_STAR},
    {0, DA_KEY_POUND},
    {0, DA_KEY_TIMEOUT},
    {1, 1},
    {1, 2},
    {0, 0},
    {1, 3},
    {1, 4},
    {1, 5},
    {1, 6},
    {1, 7},
    {1, 8},
    {1, DA_KEY_0},
    {1, DA_KEY_STAR},
    {1, DA_KEY_POUND},
    {1, DA_KEY_TIMEOUT},
    {1, 0},
    {2, 1},
    {2, 2},
    {2, 3},
    {2, 4},
    {2, 5},
    {2, 6},
    {2, 7},
    {2, 0},
    {2, 8},
    {2, DA_KEY_0},
    {2, DA_KEY_STAR},
    {2, DA_KEY_POUND},
    {2, DA_KEY_TIMEOUT},
}};

}  // namespace qx::datafile
