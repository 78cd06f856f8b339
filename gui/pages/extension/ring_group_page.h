#pragma once
// Ring group master numbers, names and ring types (program 0511), the third tab of the System
// sheet of the Extension Numbering group; the same on both models.
#include "gui/pages/extension/extension_number_page.h"

namespace qx::gui {

class ExtensionRingGroupsPPage : public ExtensionNumberPage {
  Q_OBJECT
 public:
  ExtensionRingGroupsPPage();

  static int groupNumberEditId(std::size_t group) { return 1059 + 2 * static_cast<int>(group); }
  static int groupNameEditId(std::size_t group) {
    return group == 7 ? 5670 : 1060 + 2 * static_cast<int>(group);
  }
  static int groupRingTypeComboId(std::size_t group) { return 1096 + static_cast<int>(group); }

 protected:
  void CreateControls(QWidget* window) override;
  int numberEditId(int row) const override {
    return groupNumberEditId(static_cast<std::size_t>(row));
  }
};

}  // namespace qx::gui
