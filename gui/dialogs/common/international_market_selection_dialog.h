#pragma once
// "System Setup": the market the program works for, asked once by File New.
#include "gui/framework/dialog.h"

namespace qx::gui {

class InternationalMarketSelectionDialog : public Dialog {
  Q_OBJECT
 public:
  explicit InternationalMarketSelectionDialog(QWidget* parent = nullptr);

  int m_region = -1;  // 0 "U.S.", 1 "Latin America"

  bool OnInitDialog() override;
  void OnOK() override;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

}  // namespace qx::gui
