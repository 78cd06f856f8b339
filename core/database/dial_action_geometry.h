#pragma once
// Where a voice-mail dial action table lies in the database: g_vm_dial_action.action/number
// [row][column], column c holding tables 3c+1 to 3c+3, one slot each, and a slot's 13 keys
// (1 to 9, 0, *, #, T/O) consecutive rows.
namespace qx::core {

inline constexpr int kDialActionKeys = 13;

enum DialActionKey : int { DA_KEY_0 = 9, DA_KEY_STAR = 10, DA_KEY_POUND = 11, DA_KEY_TIMEOUT = 12 };

// Row of key index k (0..8 the keys 1 to 9, then 0, *, #, T/O) of table slot s (0..2).
constexpr int dialActionRow(int slot, int key) { return kDialActionKeys * slot + key; }
// Column and slot of dial action table t (1..18; 17 and 18 are spare).
constexpr int dialActionColumn(int table) { return (table - 1) / 3; }
constexpr int dialActionSlot(int table) { return (table - 1) % 3; }

}  // namespace qx::core
