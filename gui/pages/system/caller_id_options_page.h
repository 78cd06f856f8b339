#pragma once
// The caller-ID "Options" page, the first of the System group's Caller ID sheet: the record
// count of each caller-ID group (program 1301) and the callback route with its trunk line or
// trunk group and "10 Digit Local" (1302). Online it is editable only once 1301 to 1305 have
// arrived. The route shown follows the stored number; it is stored with the number whenever
// 1302 is edited.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemIDOptionsPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemIDOptionsPPage();

  static int groupSizeEditId(int group) { return 1046 + group; }  // group 0 to 7
  static constexpr int kRouteCombo = 1054;
  static constexpr int kLineGroupEdit = 1055;
  static constexpr int kTenDigitLocal = 1035;

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void onUserEdit(int id) override;

 private:
  bool readNumber(int id, int& value);
  bool checkGroupSize(int group);
  bool checkLineGroup();
  void onRouteChosen();
};

}  // namespace qx::gui
