#pragma once
// The Trunks group's sheet, in tab order.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerTrunksPages(PageCatalog& catalog);

}  // namespace qx::gui
