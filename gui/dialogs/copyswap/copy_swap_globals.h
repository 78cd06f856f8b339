#pragma once
// The choices of the station Copy, Swap and Default commands and of the shared range and Goto
// dialogs. They live on the dialog thread for the whole run (never saved): a dialog opens with
// the last accepted values, and an accept flag (1 OK, 0 Cancel) tells the caller whether the
// dialog closed with OK. The requests the communication thread serves go through
// qx::session::SessionControl; what a copy or swap waits for is in copy_swap_state.h.
#include <array>

#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/rules/copyswap/trunk_copy_catalogue.h"

namespace qx::gui {

// The option dialog's choice: [0] All, [1..11] the programs in the order of StationProgram.
inline std::array<int, qx::core::STATION_PROGRAM_COUNT + 1> g_copy_selection{};
inline int g_copy_select_none = 1;

// The trunk option dialog's choice: [0] All, [1] 1001, [2] never written (1002), [3] 1003,
// [4] 1005, [5] 1004, [6] 1006 (TrunkProgramInfo::selectionEntry).
inline std::array<int, 7> g_trunk_copy_selection{};
inline int g_trunk_copy_select_none = 1;

// The programs of a copy or swap that waits for data: a Default meanwhile does not change them.
inline qx::core::StationProgramSet g_station_copy_waiting_programs{};
inline qx::core::StationProgramSet g_station_swap_waiting_programs{};
inline qx::core::TrunkProgramSet g_trunk_copy_waiting_programs{};
inline qx::core::TrunkProgramSet g_trunk_swap_waiting_programs{};

// Station Copy and Swap.
inline int g_copy_source_station = 1;
inline int g_copy_first_station = 2;
inline int g_copy_last_station = 128;
inline int g_swap_first_station = 1;
inline int g_swap_second_station = 2;

// Trunk and slot commands.
inline int g_copy_source_trunk = 1;
inline int g_copy_first_trunk = 2;
inline int g_copy_last_trunk = 64;
inline int g_swap_first_trunk = 1;
inline int g_swap_second_trunk = 64;
inline int g_swap_first_slot = 1;
inline int g_swap_second_slot = 8;
inline int g_swap_slot_stations = 0;
inline int g_swap_slot_trunks = 0;

// Accept flags.
inline int g_copy_dialog_ok = 0;
inline int g_copy_cos_dialog_ok = 0;
inline int g_copy_trunk_dialog_ok = 0;
inline int g_copy_speed_dial_dialog_ok = 0;
inline int g_copy_speed_dial_block_dialog_ok = 0;
inline int g_swap_dialog_ok = 0;
inline int g_swap_cos_dialog_ok = 0;
inline int g_swap_trunk_dialog_ok = 0;
inline int g_swap_speed_dial_dialog_ok = 0;
inline int g_swap_speed_dial_block_dialog_ok = 0;
inline int g_goto_dialog_ok = 0;

// Goto: the number handed to the dialog and back, and the generic dialog's mode flags beside
// g_entry_dialog_mode (core/database/session_state.h). The station chosen by a station page's Goto
// is g_goto_station (gui/dialogs/copyswap/copy_swap_state.h).
inline int g_goto_entry = 1;
inline std::array<int, 8> g_entry_dialog_flags{};

// The programs ticked in the last option dialog closed with OK.
qx::core::StationProgramSet copySelection();
qx::core::TrunkProgramSet trunkCopySelection();

// File Close and Break: every accept flag 0, the Goto dialogs back to the station mode.
void resetCopySwapDialogFlags();
// Everything above back to its value at start (tests; a fresh run).
void resetCopySwapGlobals();

}  // namespace qx::gui
