#pragma once
// Where the data file puts the voice-mail dial action tables. The store is
// g_vm_dial_action.action/number[row][column]: column c holds tables 3c+1 to 3c+3, one slot each,
// and a slot's 13 keys (1 to 9, 0, *, #, T/O) are consecutive rows.
#include <array>

namespace qx::datafile {

inline constexpr int kDialActionKeys = 13;
inline constexpr int kDialActionLinesPerColumn = 39;

enum DialActionKey : int { DA_KEY_0 = 9, DA_KEY_STAR = 10, DA_KEY_POUND = 11, DA_KEY_TIMEOUT = 12 };

// Row of key index k (0..8 the keys 1 to 9, then 0, *, #, T/O) of table slot s (0..2).
constexpr int dialActionRow(int slot, int key) { return kDialActionKeys * slot + key; }
// Column and slot of dial action table t (1..18; 17 and 18 are spare).
constexpr int dialActionColumn(int table) { return (table - 1) / 3; }
constexpr int dialActionSlot(int table) { return (table - 1) % 3; }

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
