#pragma once
// "Options", the second page of the System group's Options sheet: program 0201 (intercom
// handling, name format, music, the relays, account codes). The QX1000 has two door relays,
// the QX2000 one CPU relay; a relay's Page Zone is chosen only while its type is Page Control.
//
// The program's voice-mail type and master are not shown: every store writes them as the slot
// cards and ACD/UCD group 1 make them (core/rules/system/system_option_pages.h, deriveVoiceMail).
#include <QPointer>
#include <QWidget>
#include <optional>

#include "core/rules/system/system_option_pages.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemTenantOptionsPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemTenantOptionsPPage();

  static constexpr int IDC_CALL_WAITING_TONE = 1526;
  static constexpr int IDC_RELAY1_TYPE = 1448, IDC_RELAY1_ZONE = 1101;
  static constexpr int IDC_RELAY2_TYPE = 1522, IDC_RELAY2_ZONE = 1528;
  static constexpr int IDC_DOOR1_BOX = 1377, IDC_CPU_RELAY_BOX = 1378, IDC_DOOR2_BOX = 1379;

  bool OnSetActive() override;
  bool OnKillActive() override;

 protected:
  void CreateControls(QWidget* window) override;
  void loadExtra(bool keepEdits) override;
  bool checkPage() override;
  void storeExtra() override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void enableZones();

  QPointer<QWidget> m_relay1;  // relay 1's controls, in the box the model names
  qx::core::VoiceMailFields m_voiceMail{VOICE_MAIL_NONE, {}};
  std::optional<qx::core::Text> m_masterStore;
  bool m_masterMalformed = false;
};

}  // namespace qx::gui
