#pragma once
// The System group's sheets, one per sub-group, in tab order.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerSystemPages(PageCatalog& catalog);

}  // namespace qx::gui
