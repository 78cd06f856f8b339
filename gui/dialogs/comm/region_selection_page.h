#pragma once
// "General" page of the Application Options: the region and the navigation preferences, and the
// button that opens the communication events log.
#include "gui/dialogs/comm/options_sheet.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qx::gui {

class RegionSelectionPPage : public OptionsPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 948;
  explicit RegionSelectionPPage(QWidget* parent = nullptr);

  void OnSetActive() override;
  bool OnKillActive() override;

  void OnViewEventLog();
  void OnViewT1E1Log();

 private:
  QComboBox* m_region = nullptr;           // 1096
  QCheckBox* m_download_all = nullptr;     // 1035
  QCheckBox* m_save_on_nav = nullptr;      // 1036
  QCheckBox* m_no_download_dlg = nullptr;  // 1037, hidden
  QCheckBox* m_no_save_dlg = nullptr;      // 1038
};

}  // namespace qx::gui
