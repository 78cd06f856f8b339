#pragma once
// The shell's start: every page group places its sheets and pages in the program's catalog.
#include <initializer_list>

#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

// Each group once, however often it is called; the main dialog built after it owns the pages.
void registerPageGroups(PageCatalog& catalog = pageCatalog());
// Only the groups named (a test that needs no others); the shell's own pages come too.
void registerPageGroups(std::initializer_list<GroupId> groups,
                        PageCatalog& catalog = pageCatalog());

}  // namespace qx::gui
