#pragma once
// "Trunk Copy/Swap/Default Option": which per-trunk programs a trunk Copy, Swap or Default works
// on. Opens with only "&None" checked; OK writes g_trunk_copy_selection and
// g_trunk_copy_select_none. The template's "Trunk Groups (1002)" box is never shown.
#include <array>

#include "core/rules/copyswap/trunk_copy_catalogue.h"
#include "gui/dialogs/copyswap/program_option_dialog.h"

namespace qx::gui {

class TrunkCopyDialog : public ProgramOptionDialog {
  Q_OBJECT
 public:
  explicit TrunkCopyDialog(QWidget* parent = nullptr);

  static constexpr int IDD = 737;
  static constexpr int IDC_ALL = 1037;
  static constexpr int IDC_NONE = 1045;
  static constexpr int IDC_TRUNK_GROUPS = 1036;
  // The check box of each program, by TrunkProgram.
  static constexpr std::array<int, qx::core::TRUNK_PROGRAM_COUNT> kProgramIds = {1035, 1040, 1041,
                                                                                 1042, 1043};
};

}  // namespace qx::gui
