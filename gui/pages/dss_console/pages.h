#pragma once
// The DSS Console group's sheets, one per console.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerDssConsolePages(PageCatalog& catalog);

}  // namespace qx::gui
