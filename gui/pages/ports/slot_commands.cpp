// The Ports group's commands on the shown slot page: Swap, Init, Auto-ID and Refresh.
#include "gui/pages/ports/slot_page.h"

namespace qx::gui {

void SlotPageBase::OnSwap(int) {}

void SlotPageBase::OnSwapTrunks() {}

void SlotPageBase::OnRefresh() {}

void SlotPageBase::InitializeSlots() {}

void SlotPageBase::SyncSystemCardTypes() {}

}  // namespace qx::gui
