/*
 * Adds the speed dial group's sheet to the caller's catalog, with its one page and the rules for
 * committing and restoring it.
 */
#include "gui/pages/system_speed_dial/pages.h"

#include "gui/pages/system_speed_dial/speed_dial_page.h"

namespace qx::gui {

void registerSystemSpeedDialPages(PageCatalog& catalog) {
  catalog.addSheet({GROUP_SPEED_DIAL,
                    0,
                    ModelSel::Both,
                    5711,
                    CommitCall::KillActive,
                    RestoreRule::First,
                    {place<SpeedDialOptionsPPage>()}});
}

}  // namespace qx::gui
