#pragma once
// One station's access to each of the 64 trunks, on the grid of access_grid.h: the trunk line
// access (program 1803) and the trunk ring assignments (program 1805). One class over a table
// and its change row; the given classes are thin subclasses. The voice-mail port's trunk access
// page (dialog 795) is held by the main dialog but no sheet shows it.
#include "gui/pages/common/access_grid.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class StationAccessPage : public StationPage {
  Q_OBJECT
 public:
  StationAccessPage(int templateId, QString caption, const AccessGridLayout& grid,
                    const FieldRow& field,
                    qx::core::StationLanguage language = qx::core::StationLanguage::Stays);

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;

 private:
  AccessGridLayout m_grid;
};

class ExtensionTrunkLineAccessPPage : public StationAccessPage {
  Q_OBJECT
 public:
  ExtensionTrunkLineAccessPPage();
  static constexpr int IDD = 659;
};

class ExtensionTrunkRingAssignPPage : public StationAccessPage {
  Q_OBJECT
 public:
  ExtensionTrunkRingAssignPPage();
  static constexpr int IDD = 657;
};

class VMExtensionTrunkLineAccessPPage : public StationAccessPage {
  Q_OBJECT
 public:
  VMExtensionTrunkLineAccessPPage();
  static constexpr int IDD = 795;
};

}  // namespace qx::gui
