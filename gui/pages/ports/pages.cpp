#include "gui/pages/ports/pages.h"

#include "gui/pages/ports/qx1000_port_pages.h"
#include "gui/pages/ports/slot_page.h"

namespace qx::gui {

void registerPortsPages(PageCatalog& catalog) {
  // The two models share the slot-position flags; the small model's tab order puts Door Boxes
  // (position 4) before Trunk Ports (position 3).
  const ModelSel small = ModelSel::QX1000;
  catalog.addSheet({GROUP_PORTS,
                    0,
                    small,
                    5714,
                    CommitCall::KillActive,
                    RestoreRule::Remembered,
                    {placeForModel<SystemHardwareConfigQX1000Slot1PPage>(small, "slot position 1"),
                     placeForModel<SystemHardwareConfigQX1000Slot2PPage>(small, "slot position 2"),
                     placeForModel<SystemHardwareConfigQX1000Slot4PPage>(small, "slot position 4"),
                     placeForModel<SystemHardwareConfigQX1000Slot3PPage>(small, "slot position 3")},
                    "slot positions",
                    reportQx1000PortDuplicates});
  catalog.addSheet({GROUP_PORTS, 0, ModelSel::QX2000, 5708, CommitCall::KillActive,
                    RestoreRule::Remembered, slotPlacements(), "slot positions"});
}

}  // namespace qx::gui
