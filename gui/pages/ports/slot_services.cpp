/*
 * Hands out one process-wide SlotServices, built empty on first use.
 */
#include "gui/pages/ports/slot_services.h"

namespace qx::gui {

SlotServices& slotServices() {
  static SlotServices services;
  return services;
}

}  // namespace qx::gui
