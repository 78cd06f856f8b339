/*
 * Carries a station page's fields through a command: read, reload, or show again.
 */
#include "gui/pages/common/station_command_page.h"

namespace qx::gui {

void StationCommandPage::readPageControls() { UpdateData(true); }

void StationCommandPage::reloadAfterCommand(StationCommand, const qx::core::StationProgramSet&,
                                            int) {
  if (!hasWindow()) return;
  OnSetActive();
  markClean();
}

void StationCommandPage::refreshPageControls() {
  // Reading first keeps typed edits from being overwritten by older member values.
  UpdateData(true);
  UpdateData(false);
}

}  // namespace qx::gui
