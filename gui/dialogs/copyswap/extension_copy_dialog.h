#pragma once
// "Station Copy/Swap/Default Option": which per-station programs a station Copy, Swap or Default
// works on. Opens with only "&None" checked; OK writes g_copy_selection and g_copy_select_none.
#include <array>

#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/program_option_dialog.h"

namespace qx::gui {

class ExtensionCopyDialog : public ProgramOptionDialog {
  Q_OBJECT
 public:
  explicit ExtensionCopyDialog(QWidget* parent = nullptr);

  static constexpr int IDD = 736;
  static constexpr int IDC_ALL = 1035;
  static constexpr int IDC_NONE = 1045;
  // The check box of each program, by StationProgram.
  static constexpr std::array<int, qx::core::STATION_PROGRAM_COUNT> kProgramIds = {
      1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1046, 1047};
};

}  // namespace qx::gui
