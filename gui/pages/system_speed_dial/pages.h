#pragma once
// The System Speed Dial group's sheet.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerSystemSpeedDialPages(PageCatalog& catalog);

}  // namespace qx::gui
