#pragma once
// The Stations group's "Mailbox" page (dialog 827): one station's mailbox options of the built-in
// voice mail (program 1808). Editable only with that voice mail (g_vm_type 2). The Next Call
// Routing Mailbox shows the mailbox's number and keeps its destination code; a stored code that
// names no routing mailbox shows empty and stays unless the user enters one.
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionMailboxOptionsPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionMailboxOptionsPPage();
  static constexpr int IDD = 827;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
};

}  // namespace qx::gui
