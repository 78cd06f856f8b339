#pragma once
// The Ports group's sheets, one per model, in tab order.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerPortsPages(PageCatalog& catalog);

}  // namespace qx::gui
