/*
 * Collects the sheets in one shared catalog, registering each sheet's pages as it is added.
 */
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

void PageCatalog::addSheet(SheetDef sheet) {
  // Must come before the move, which empties sheet.pages.
  for (const PagePlacement& p : sheet.pages) registerPage(PageList::MainDialog, p.page);
  m_sheets.push_back(std::move(sheet));
}

bool PageCatalog::hasGroup(GroupId group) const {
  for (const SheetDef& s : m_sheets) {
    if (s.group == group) return true;
  }
  return false;
}

PageCatalog& pageCatalog() {
  static PageCatalog catalog;
  return catalog;
}

}  // namespace qx::gui
