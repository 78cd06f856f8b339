#pragma once
// The Trunks group's "Setup" page (dialog 905): one trunk's program 1001 ("Trunk Setup (1001)")
// and its membership in the trunk groups 90 to 98 (program 1004, "Trunk Group Access (1004)").
// Every control is a row of the field table. The ANI/DNIS lists follow the Caller ID Type: only
// "T1/E1 ANI" enables them, any other type shows Format "None"; a QX1000 takes None or DSP only.
#include "gui/pages/trunks/trunk_page.h"

namespace qx::gui {

class TrunkOptionsPPage : public TrunkPage {
  Q_OBJECT
 public:
  TrunkOptionsPPage();
  static constexpr int IDD = 905;

  static constexpr int IDC_NAME = 1665;
  static constexpr int IDC_CALLER_ID_TYPE = 1355;
  static constexpr int IDC_ANI_FORMAT = 1100;
  static constexpr int IDC_ANI_DELIMITER = 5444;
  static constexpr int IDC_ANI_DIGITS = 5443;
  // "Group 90" .. "Group 98" (group index 0..8).
  static int groupId(int group);

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void applyAniRule(int callerIdType);
};

}  // namespace qx::gui
