#include "gui/dialogs/comm/options_pages.h"

#include "gui/dialogs/comm/comm_setup_pages.h"
#include "gui/dialogs/comm/region_selection_page.h"
#include "gui/framework/page_registry.h"

namespace qx::gui {

void registerOptionsPages() {
  registerPage<RegionSelectionPPage>(PageList::ApplicationOptions, 1);
  registerPage<CCommSetupPPage>(PageList::ApplicationOptions, 2);
  registerPage<ModemSetupPPage>(PageList::ApplicationOptions, 3);
}

}  // namespace qx::gui
