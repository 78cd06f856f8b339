// The field checks and the commit of a slot page.
#include "gui/pages/ports/slot_page.h"

namespace qx::gui {

bool SlotPageBase::checkStationField(int) { return true; }

bool SlotPageBase::checkTrunkField(int) { return true; }

bool SlotPageBase::StoreToDatabase() { return UpdateData(true); }

bool SlotPageBase::OnKillActive() { return StoreToDatabase(); }

}  // namespace qx::gui
