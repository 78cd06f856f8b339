#pragma once
// "PBX Codes", a page of the System group's Options sheet: the ten PBX access codes of program
// 0610. A store checks all ten in code order; each code in no accepted form is cleared with its
// own message and stored empty, the others as typed.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemPBXCodes : public FieldPage {
  Q_OBJECT
 public:
  SystemPBXCodes();

  static int codeEditId(int code) { return 1058 + code; }

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
};

}  // namespace qx::gui
