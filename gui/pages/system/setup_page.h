#pragma once
// "Setup", the first page of the System group's Options sheet: programs 0301 (operators, CPU
// port, SMDR, modem, speed-dial numbering, companding) and 0302 (system name, phone number,
// time and date). Each program has its own edit flag; a store writes only what was edited.
//
// The operators are kept as station port indexes and shown as those ports' extension numbers
// (their form). A store sets a malformed operator to "UND" with its message and stores it;
// leaving the page refuses at the first malformed operator and stores nothing.
#include "core/rules/system/system_option_pages.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemOptionsPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemOptionsPPage();

  static constexpr int IDC_OPERATOR_COUNT = 1059;
  static constexpr int IDC_PHONE = 5406;
  static constexpr int IDC_NAME = 1638;
  static constexpr int kOperatorIds[qx::core::OPERATOR_COUNT] = {1060, 1062, 1063, 1064};

  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void enableOperators();
};

}  // namespace qx::gui
