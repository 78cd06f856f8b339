/*
 * Supplies the data of the station option dialog, whose behaviour comes from ProgramOptionDialog:
 * the table of boxes with their texts and places, the control ids and the function that stores the
 * result. The constructor only hands this definition to the base class.
 */
#include "gui/dialogs/copyswap/extension_copy_dialog.h"

#include "gui/dialogs/copyswap/copy_swap_globals.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Self = ExtensionCopyDialog;

constexpr ProgramOptionDef::Box box(int program, const char* text, int row, int column) {
  return optionBox(Self::kProgramIds, program, text, row, column);
}

// The two columns of the template.
constexpr ProgramOptionDef::Box kBoxes[] = {
    box(STATION_PROGRAM_1701, "Function Keys (1701)", 0, 0),
    box(STATION_PROGRAM_1703, "DSS Keys (1703)", 1, 0),
    box(STATION_PROGRAM_1705, "Soft Keys (1705)", 2, 0),
    box(STATION_PROGRAM_1801, "Station Options (1801)", 3, 0),
    box(STATION_PROGRAM_1802, "Station Options Part 1 (1802)", 4, 0),
    box(STATION_PROGRAM_1803, "Trunk Line Access (1803)", 5, 0),
    box(STATION_PROGRAM_1804, "Trunk Group Access (1804)", 0, 1),
    box(STATION_PROGRAM_1805, "Trunk Ring Assignments (1805)", 1, 1),
    box(STATION_PROGRAM_1806, "Station Ring Sets (1806)", 2, 1),
    box(STATION_PROGRAM_1807, "Station Options Part 2 (1807)", 3, 1),
    box(STATION_PROGRAM_1808, "Mailbox Options (1808)", 4, 1),
};

// Entry 0 holds All, so program p goes to entry p + 1: program 0 to entry 1, program 10 to entry
// 11. The vector may hold at most STATION_PROGRAM_COUNT values, as the array has just one entry
// more.
void storeChoice(int all, int none, const std::vector<int>& programs) {
  g_copy_selection[0] = all;
  g_copy_select_none = none;
  for (std::size_t p = 0; p < programs.size(); ++p) g_copy_selection[p + 1] = programs[p];
}

constexpr ProgramOptionDef kDef{Self::IDD,        "Station Copy/Swap/Default Option",
                                kBoxes,           Self::IDC_ALL,
                                Self::IDC_NONE,   6,
                                {0, 0, "", 0, 0}, storeChoice};

}  // namespace

ExtensionCopyDialog::ExtensionCopyDialog(QWidget* parent) : ProgramOptionDialog(kDef, parent) {}

}  // namespace qx::gui
