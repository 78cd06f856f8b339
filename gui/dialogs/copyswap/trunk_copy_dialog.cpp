/*
 * Describes the trunk option dialog as data and leaves its running to ProgramOptionDialog. The
 * constant definition ties each program to a check box and a grid place, and names storeChoice as
 * the function that puts the choice into the globals read by the trunk commands.
 */
#include "gui/dialogs/copyswap/trunk_copy_dialog.h"

#include "gui/dialogs/copyswap/copy_swap_globals.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Self = TrunkCopyDialog;

// Takes the control id from kProgramIds by program, so a box and its program cannot drift apart
// through a second list of ids.
constexpr ProgramOptionDef::Box box(int program, const char* text, int row, int column) {
  return optionBox(Self::kProgramIds, program, text, row, column);
}

constexpr ProgramOptionDef::Box kBoxes[] = {
    box(TRUNK_PROGRAM_1001, "Trunk Setup (1001)", 0, 0),
    box(TRUNK_PROGRAM_1003, "Trunk Options (1003)", 1, 0),
    box(TRUNK_PROGRAM_1004, "Trunk Group Access (1004)", 2, 0),
    box(TRUNK_PROGRAM_1005, "Trunk Caller ID Groups (1005)", 0, 1),
    box(TRUNK_PROGRAM_1006, "Trunk Line Access (1006)", 1, 1),
};

// Entry 0 of the selection holds the All box, and None has a variable of its own. The position in
// programs is the program's index, but its place in the selection comes from the catalogue's
// selectionEntry, so the two orders may differ. The info pointer is used untested: programs must
// not be longer than the catalogue.
void storeChoice(int all, int none, const std::vector<int>& programs) {
  g_trunk_copy_selection[0] = all;
  g_trunk_copy_select_none = none;
  for (std::size_t p = 0; p < programs.size(); ++p)
    g_trunk_copy_selection[static_cast<std::size_t>(
        trunkProgramInfo(static_cast<int>(p))->selectionEntry)] = programs[p];
}

constexpr ProgramOptionDef kDef{Self::IDD,
                                "Trunk Copy/Swap/Default Option",
                                kBoxes,
                                Self::IDC_ALL,
                                Self::IDC_NONE,
                                3,
                                {-1, Self::IDC_TRUNK_GROUPS, "Trunk Groups (1002)", 2, 1},
                                storeChoice};

}  // namespace

TrunkCopyDialog::TrunkCopyDialog(QWidget* parent) : ProgramOptionDialog(kDef, parent) {}

}  // namespace qx::gui
