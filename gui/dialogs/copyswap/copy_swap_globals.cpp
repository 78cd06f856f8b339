/*
 * Turns the raw choices of the option dialogs into sets of programs, and puts the shared dialog
 * state back to known values. The selection arrays keep All in entry 0, so both converters skip it
 * and read only the entries of single programs, where 1 means ticked. The full reset runs the flag
 * reset first and then sets the rest.
 */
#include "gui/dialogs/copyswap/copy_swap_globals.h"

#include "core/database/session_state.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"

namespace qx::gui {

qx::core::StationProgramSet copySelection() {
  qx::core::StationProgramSet set{};
  for (std::size_t p = 0; p < set.size(); ++p) set[p] = g_copy_selection[p + 1] == 1;
  return set;
}

// The trunk entries do not follow program order, so the catalogue gives the entry to read: 1004 is
// at entry 5 and 1005 at entry 4.
qx::core::TrunkProgramSet trunkCopySelection() {
  qx::core::TrunkProgramSet set{};
  for (std::size_t p = 0; p < set.size(); ++p)
    set[p] = g_trunk_copy_selection[static_cast<std::size_t>(
                 qx::core::trunkProgramInfo(static_cast<int>(p))->selectionEntry)] == 1;
  return set;
}

void resetCopySwapDialogFlags() {
  for (int* flag :
       {&g_copy_dialog_ok, &g_copy_cos_dialog_ok, &g_copy_trunk_dialog_ok,
        &g_copy_speed_dial_dialog_ok, &g_copy_speed_dial_block_dialog_ok, &g_swap_dialog_ok,
        &g_swap_cos_dialog_ok, &g_swap_trunk_dialog_ok, &g_swap_speed_dial_dialog_ok,
        &g_swap_speed_dial_block_dialog_ok, &g_goto_dialog_ok})
    *flag = 0;
  g_entry_dialog_mode = 1;
  // Flag 4 (toll level) is left as it was; every page sets all the flags before a Goto anyway.
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u}) g_entry_dialog_flags[i] = 0;
  g_goto_station = 1;
}

void resetCopySwapGlobals() {
  resetCopySwapDialogFlags();
  // Also clears flag 4, which the call above leaves alone.
  g_entry_dialog_flags.fill(0);
  g_copy_selection.fill(0);
  g_copy_select_none = 1;
  g_trunk_copy_selection.fill(0);
  g_trunk_copy_select_none = 1;
  g_station_copy_waiting_programs.fill(false);
  g_station_swap_waiting_programs.fill(false);
  g_trunk_copy_waiting_programs.fill(false);
  g_trunk_swap_waiting_programs.fill(false);
  g_copy_source_station = 1;
  g_copy_first_station = 2;
  g_copy_last_station = 128;
  g_swap_first_station = 1;
  g_swap_second_station = 2;
  g_copy_source_trunk = 1;
  g_copy_first_trunk = 2;
  g_copy_last_trunk = 64;
  g_swap_first_trunk = 1;
  g_swap_second_trunk = 64;
  g_swap_first_slot = 1;
  g_swap_second_slot = 8;
  g_swap_slot_stations = 0;
  g_swap_slot_trunks = 0;
  g_goto_entry = 1;
}

}  // namespace qx::gui
