#pragma once
// "Setup", the first page of the System group's Options sheet: programs 0301 (operators, CPU
// port, SMDR, modem, speed-dial numbering, companding) and 0302 (system name, phone number,
// time and date). Each program has its own edit flag; a store writes only what was edited.
//
// The operators are kept as station port indexes and shown as those ports' extension numbers.
// A store sets a malformed operator to "UND" with its message and stores it; leaving the page
// refuses at the first malformed operator and stores nothing.
#include <array>
#include <optional>

#include "core/app/system_option_pages.h"
#include "gui/pages/system/own_text.h"

namespace qx::gui {

class SystemOptionsPPage : public OwnTextPage {
  Q_OBJECT
 public:
  SystemOptionsPPage();

  static constexpr int IDC_OPERATOR_COUNT = 1059;
  static constexpr int IDC_PHONE = 5406;
  static constexpr int IDC_NAME = 1638;
  static constexpr int kOperatorIds[qx::core::OPERATOR_COUNT] = {1060, 1062, 1063, 1064};

  bool OnInitDialog() override;
  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
  void loadExtra(bool keepEdits) override;
  bool checkPage() override;
  void storeExtra() override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void enableOperators();
  bool checkPhone();

  std::array<OwnText, qx::core::OPERATOR_COUNT> m_operators;
  std::array<std::optional<qx::core::Text>, qx::core::OPERATOR_COUNT> m_operatorStores;
};

}  // namespace qx::gui
