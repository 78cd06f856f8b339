#pragma once
// The voice mail "Setup" page (dialog 907, programs 8001 and 8002): the voice-mail type and
// master extension, and the options the eight voice-mail ports 201 to 208 share.
//
// The master extension is typed as the master extension of an ACD/UCD group and kept as the
// group's pilot code (312..319); the operator is typed as an extension and kept as the station
// port's index. A Vandrelux card in any slot forces the type Vandrelux. Besides the 8002 record,
// the page copies each option straight into the station tables of ports 201 to 208 as the user
// sets it (a check box's click, a combo or edit left) and marks those ports' station programs,
// so that Send carries them.
#include "gui/pages/voice_mail/voice_mail_page.h"

namespace qx::gui {

class VMailSystemSetupPPage : public VoiceMailPage {
  Q_OBJECT
 public:
  VMailSystemSetupPPage();
  static constexpr int IDD = 907;
  static constexpr int IDC_TYPE = 1120;
  static constexpr int IDC_MASTER = 1058;
  static constexpr int IDC_NAME = 1918;
  static constexpr int IDC_COS = 2162;
  static constexpr int IDC_OPERATOR = 5597;
  static constexpr int IDC_DIAL9 = 5596;
  static constexpr int IDC_DAY = 2160;
  static constexpr int IDC_NIGHT = 1941;
  static constexpr int IDC_RETAIN = 5420;
  // The check box of trunk group 90 + k.
  static int trunkGroupId(int k);

  bool OnInitDialog() override;
  // The user chose a type or typed a master extension since the last load or store: program
  // 8001 is stored.
  bool setupEdited() const { return m_setupEdited; }

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void onUserEdit(int id) override;
  void afterGate() override;

 private:
  void chooseType();
  void copyCombo(int id);
  void copyCheck(int id);
  void copyName();
  void copyOperator();
  bool m_setupEdited = false;
};

}  // namespace qx::gui
