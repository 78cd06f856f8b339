#pragma once
// The Voice Mail System sub-group's "Trunk Access" page (dialog 908): the voice-mail system's
// access to each of the 64 trunks (program 8003, "Trunk Line Access (8003)") on the grid of
// access_grid.h, one page for the whole program. A QX1000 shows trunks 1 to 6; all 64 are
// loaded and stored. Online the lists are enabled once program 8003 has arrived.
#include "gui/pages/common/access_grid.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class VMailSystemTrunkLineAccessPPage : public FieldPage {
  Q_OBJECT
 public:
  VMailSystemTrunkLineAccessPPage();
  static constexpr int IDD = 908;

  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
};

}  // namespace qx::gui
