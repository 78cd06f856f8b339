/*
 * Fills the caller's catalog by page type and keeps no state of its own, so a station page is
 * offered through this function only if it is listed here.
 */
#include "gui/pages/stations/pages.h"

#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/mailbox_page.h"
#include "gui/pages/stations/options_page.h"
#include "gui/pages/stations/personal_speed_dial_page.h"
#include "gui/pages/stations/port_setup_page.h"
#include "gui/pages/stations/soft_key_page.h"
#include "gui/pages/stations/station_access_pages.h"
#include "gui/pages/stations/vm_port_setup_page.h"

namespace qx::gui {

void registerStationsPages(PageCatalog& catalog) {
  // The ten place calls run in tab order, so moving one moves its tab.
  catalog.addSheet(
      {GROUP_STATIONS,
       0,
       ModelSel::Both,
       5694,
       CommitCall::KillActive,
       RestoreRule::Remembered,
       {place<ExtensionPortSetupPPage>(), place<ExtensionOptionsPPage>(),
        place<ExtensionTrunkLineAccessPPage>(), place<ExtensionTrunkRingAssignPPage>(),
        place<ExtensionSoftKeyAssignPPage>(), place<ExtensionFunctionKeyMappingPPage>(),
        place<ExtensionDSSKeyMappingPPage>(), place<SpeedDialExtNumbAndNamePPage>(),
        place<SpeedDialExtAndNameSecondPPage>(), place<ExtensionMailboxOptionsPPage>()}});
  // Registered one by one rather than placed in the sheet's list, so neither of these two becomes
  // a tab of it.
  catalog.addPage<ExtensionVoiceMailPortSetup>();
  catalog.addPage<VMExtensionTrunkLineAccessPPage>();
}

}  // namespace qx::gui
