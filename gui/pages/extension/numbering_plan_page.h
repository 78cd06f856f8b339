#pragma once
// The numbering plan (program 0501), the first tab of the System sheet of the Extension
// Numbering group, the same on both models: per first dialled digit its function and the digits
// the system then expects, and "Single Digit Access". A digit's expected digits are chosen in
// one of two lists in one place (core/rules/extension/numbering_plan.h); choosing "Trunk Group"
// forces "1" and disables the list.
#include "core/rules/extension/numbering_plan.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemNumberingPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemNumberingPPage();

  static int functionComboId(int digit);
  static int shortListId(int digit) { return digit == 0 ? 1107 : 1097 + digit; }
  static int longListId(int digit) { return 1126 + digit; }

  bool StoreToDatabase() override;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  static constexpr int kDigits = 10;
  void showDigit(int digit);
};

}  // namespace qx::gui
