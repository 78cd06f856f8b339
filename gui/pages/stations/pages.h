#pragma once
// The Stations group's sheet, in tab order, and the station pages on no sheet.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerStationsPages(PageCatalog& catalog);

}  // namespace qx::gui
