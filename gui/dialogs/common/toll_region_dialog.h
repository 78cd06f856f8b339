#pragma once
// "Select a region" (dialog 940), the first step of Initialize Toll Restriction: the region whose
// Toll Restriction pages the initialised tables are to use. OK gives the region chosen (the
// command then asks whether to go on); Cancel gives none. A database region that is neither
// United States nor Latin America shows no choice, and OK then waits for one.
#include "gui/framework/dialog.h"

namespace qx::gui {

class TollRestrictionRegionSelection : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 940;
  static constexpr int IDC_REGION = 1096;

  explicit TollRestrictionRegionSelection(QWidget* parent = nullptr);

  // 0 United States, 1 Latin America, -1 none; set before DoModal, the choice after IDOK.
  int m_region = -1;

  void OnOK() override;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
  bool OnInitDialog() override;

 private:
  void enableOk();
};

}  // namespace qx::gui
