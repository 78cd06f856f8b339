#include "gui/pages/dss_console/pages.h"

#include "gui/pages/dss_console/dss_key_page.h"

namespace qx::gui {

void registerDssConsolePages(PageCatalog& catalog) {
  // One family of eight pages over the four consoles: a page shown clears the other seven.
  const std::vector<PagePlacement> consoles[4] = {
      {place<DSSFKeyProgrammingPPage1>(), place<DSSFKeyProgrammingPPage2>()},
      {place<DSSFKeyProgrammingPPage3>(), place<DSSFKeyProgrammingPPage4>()},
      {place<DSSFKeyProgrammingPPage5>(), place<DSSFKeyProgrammingPPage6a>()},
      {place<DSSFKeyProgrammingPPage7>(), place<DSSFKeyProgrammingPPage8>()}};
  const int placeholders[4] = {5721, 5703, 5704, 5713};
  for (int c = 0; c < 4; ++c) {
    catalog.addSheet({GROUP_DSS_CONSOLE, c, ModelSel::Both, placeholders[c], CommitCall::KillActive,
                      RestoreRule::Remembered, consoles[c], "dss"});
  }
}

}  // namespace qx::gui
