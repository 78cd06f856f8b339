// The shell's toll region question, answered by the region dialog; the emptied tables are then
// shown on the chosen region's pages.
#include "gui/dialogs/common/toll_region_dialog.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/main/shell_services.h"
#include "gui/shell/workspace/workspace.h"

namespace qx::gui {

namespace {

// The dialog answers the command's region question; the emptied tables are then shown on the
// pages of the chosen region, from level 1.
void installTollRegionSelection(CProgrammingMainDlg& dlg, ShellServices& services) {
  services.selectTollRegion = [&dlg](int current) -> std::optional<int> {
    TollRestrictionRegionSelection dialog(&dlg);
    dialog.m_region = current;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_region;
  };
  services.showTollRestrictionGroup = [&dlg](int) {
    dlg.m_nBin = 1;
    if (Workspace* ws = Workspace::of(dlg)) ws->reopenGroup(GROUP_TOLL_RESTRICTION);
  };
}
QX_REGISTER_SHELL_EXTENSION(installTollRegionSelection);

}  // namespace

}  // namespace qx::gui
