#pragma once
// "General" page of the Application Options: the region and the navigation preferences, and the
// button that opens the communication events log.
#include "gui/framework/property_page.h"

namespace qx::gui {

class RegionSelectionPPage : public PropertyPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 948;
  RegionSelectionPPage();

  bool OnSetActive() override;
  bool OnKillActive() override;

  void OnViewEventLog();
  void OnViewT1E1Log();

  int m_region = -1;                  // 1096
  int m_download_all = 0;             // 1035
  int m_save_on_navigation = 0;       // 1036
  int m_disable_download_dialog = 0;  // 1037, hidden
  int m_disable_save_dialog = 0;      // 1038

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
};

}  // namespace qx::gui
