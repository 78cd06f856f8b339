#pragma once
// The System Speed Dial page in a sheet of its own, outside the work area (dialog 703). No
// command of the program opens it; OK leaves the page as leaving it in its sheet does, Cancel
// closes it.
#include <QTabWidget>
#include <memory>

#include "gui/framework/dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/system_speed_dial/speed_dial_page.h"

namespace qx::gui {

class SystemSpeedDialPPage : public Dialog {
  Q_OBJECT
 public:
  explicit SystemSpeedDialPPage(QWidget* parent = nullptr);
  ~SystemSpeedDialPPage() override;
  static constexpr int IDD = 703;
  static constexpr int IDC_SHEET_PLACE = 5692;

  bool OnInitDialog() override;
  void OnOK() override;

  SpeedDialOptionsPPage& page() { return m_page; }
  PropertySheet& sheet() { return *m_sheet; }

 protected:
  void CreateControls() override;

 private:
  // Declared in the order they are built; destroyed page first, then the sheet.
  std::unique_ptr<PropertySheet> m_sheet;
  SpeedDialOptionsPPage m_page;
};

}  // namespace qx::gui
