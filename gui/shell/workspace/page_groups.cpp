/*
 * Fills a page catalog by running the registration functions of a fixed list of groups, either all
 * of them or those named. Both ways begin with the shell's own pages, which take no catalog, and
 * then go through the same test per group.
 */
#include "gui/shell/workspace/page_groups.h"

#include "gui/dialogs/comm/comm_connect_page.h"
#include "gui/dialogs/comm/options_pages.h"
#include "gui/pages/dss_console/pages.h"
#include "gui/pages/extension/pages.h"
#include "gui/pages/ports/pages.h"
#include "gui/pages/stations/pages.h"
#include "gui/pages/system/pages.h"
#include "gui/pages/system_speed_dial/pages.h"
#include "gui/pages/toll/pages.h"
#include "gui/pages/trunks/pages.h"
#include "gui/pages/voice_mail/pages.h"

namespace qx::gui {
namespace {

struct GroupRegistration {
  GroupId group;
  void (*add)(PageCatalog&);
};

// The order sheets are placed in: the look-ups do not depend on it, the tests' walks do.
constexpr GroupRegistration kGroups[] = {
    {GROUP_STATIONS, registerStationsPages},
    {GROUP_TRUNKS, registerTrunksPages},
    {GROUP_SYSTEM, registerSystemPages},
    {GROUP_PORTS, registerPortsPages},
    {GROUP_EXT_NUMBERING, registerExtensionNumberingPages},
    {GROUP_TOLL_RESTRICTION, registerTollRestrictionPages},
    {GROUP_SPEED_DIAL, registerSystemSpeedDialPages},
    {GROUP_DSS_CONSOLE, registerDssConsolePages},
    {GROUP_VOICE_MAIL, registerVoiceMailPages},
};

void registerGroup(const GroupRegistration& g, PageCatalog& catalog) {
  // A group the catalog already holds is passed over, so a call for some groups can be followed by
  // one for all.
  if (!catalog.hasGroup(g.group)) g.add(catalog);
}

// The shell's own pages: the connect page and those of "Application Options".
void registerShellPages() {
  registerPage<CCommConnectPPage>(PageList::MainDialog);
  registerOptionsPages();
}

}  // namespace

void registerPageGroups(PageCatalog& catalog) {
  registerShellPages();
  for (const GroupRegistration& g : kGroups) registerGroup(g, catalog);
}

// Groups are placed in the order of kGroups, not in the order named. A name that is not in kGroups
// adds nothing.
void registerPageGroups(std::initializer_list<GroupId> groups, PageCatalog& catalog) {
  registerShellPages();
  for (const GroupRegistration& g : kGroups) {
    for (GroupId wanted : groups) {
      if (g.group == wanted) registerGroup(g, catalog);
    }
  }
}

}  // namespace qx::gui
