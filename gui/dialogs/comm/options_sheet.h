#pragma once
// The "Application Options" sheet of Tools > Options: General, Local Connect and Remote Connect
// in a tabbed sheet with OK and Cancel, no Apply and no Help. The pages are built with the sheet
// and gone with it; each stores its own settings.
#include <QDialog>

#include "gui/dialogs/comm/comm_setup_pages.h"
#include "gui/dialogs/comm/region_selection_page.h"
#include "gui/framework/property_sheet.h"

namespace qx::gui {

class ApplicationOptionsSheet : public QDialog {
  Q_OBJECT
 public:
  explicit ApplicationOptionsSheet(QWidget* parent = nullptr);

  PropertySheet& sheet() { return m_sheet; }

  void accept() override { m_sheet.pressOk(); }
  void reject() override { m_sheet.pressCancel(); }

 private:
  RegionSelectionPPage m_general;
  CCommSetupPPage m_local;
  ModemSetupPPage m_remote;
  PropertySheet m_sheet;
};

}  // namespace qx::gui
