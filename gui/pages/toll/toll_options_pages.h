#pragma once
// The "Options" pages of the Toll Restriction group (program 0601), one toll level at a time:
// the United States page's five permitted options, and the Latin America page's emergency
// number and 0+N dialing table (for each digit a dialing choice and an offset).
#include "gui/pages/common/toll_level_page.h"

namespace qx::gui {

class TollRestrictionDialog : public TollLevelPage {
  Q_OBJECT
 public:
  static constexpr int kActiveDialPad = 1346, kInternational = 1347, kN11 = 1348,
                       kOperatorAssisted = 1349, kDial101x = 1379;
  TollRestrictionDialog();

 protected:
  void CreateControls(QWidget* window) override;
};

class TollRestrictLASCOptions : public TollLevelPage {
  Q_OBJECT
 public:
  static constexpr int kEmergencyNumber = 1058;
  // The lists of digit N (0 to 9).
  static int dialingListId(int digit);
  static int offsetListId(int digit) { return dialingListId(digit) + 1; }
  TollRestrictLASCOptions();

 protected:
  void CreateControls(QWidget* window) override;
};

}  // namespace qx::gui
