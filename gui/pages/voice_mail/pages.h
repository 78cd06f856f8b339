#pragma once
// The Voice Mail group's sheets, one per sub-group, in tab order, and the pages on no sheet.
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void registerVoiceMailPages(PageCatalog& catalog);

}  // namespace qx::gui
