#pragma once
// The Toll Restriction group's sheet: each tab position holds a page of either region.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerTollRestrictionPages(PageCatalog& catalog);

}  // namespace qx::gui
