#pragma once
// The Extension Numbering group's sheets, by sub-group and model, in tab order.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerExtensionNumberingPages(PageCatalog& catalog);

}  // namespace qx::gui
