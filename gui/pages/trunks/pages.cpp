/*
 * Registers the Trunks group's single sheet with the page catalog, holding the setup, additional
 * options and line access pages in the order in which the list places them.
 */
#include "gui/pages/trunks/pages.h"

#include "gui/pages/trunks/line_access_page.h"
#include "gui/pages/trunks/options_page.h"
#include "gui/pages/trunks/setup_page.h"

namespace qx::gui {

void registerTrunksPages(PageCatalog& catalog) {
  catalog.addSheet({GROUP_TRUNKS,
                    0,
                    ModelSel::Both,
                    5705,
                    CommitCall::KillActive,
                    RestoreRule::Remembered,
                    {place<TrunkOptionsPPage>(), place<TrunkAdditionalOptionsPPage>(),
                     place<TrunkLineAccess>()}});
}

}  // namespace qx::gui
