#pragma once
// The Trunks group's "Trunk Access" page (dialog 820): one trunk's access to each of the 64
// trunk lines (program 1006, "Trunk Line Access (1006)") on the grid of access_grid.h. A QX1000
// shows lines 1 to 6, also while the trunk's data is awaited; all 64 are loaded and stored.
#include "gui/pages/common/access_grid.h"
#include "gui/pages/trunks/trunk_page.h"

namespace qx::gui {

class TrunkLineAccess : public TrunkPage {
  Q_OBJECT
 public:
  TrunkLineAccess();
  static constexpr int IDD = 820;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
};

}  // namespace qx::gui
