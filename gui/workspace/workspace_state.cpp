/*
 * Finds the open group, puts the state back to its start-up values and classes a toll region as
 * United States or Latin America.
 */
#include "gui/workspace/workspace_state.h"

#include "core/app/database.h"
#include "gui/workspace/group_table.h"

namespace qx::gui {

bool WorkspaceState::anyGroupOpen() const { return openGroup() != GROUP_COUNT; }

int WorkspaceState::openGroup() const {
  for (int g = 0; g < GROUP_COUNT; ++g) {
    if (groupOpen[static_cast<std::size_t>(g)] == 1) return g;
  }
  return GROUP_COUNT;
}

void resetWorkspaceState(WorkspaceState& s) {
  s.noGroupOpen = 1;
  s.groupOpen.fill(0);
  s.subgroup.fill(0);
  // An absent key counts as 0, so after the clear only the initial pages set below are active.
  s.pageActive.clear();
  for (const std::string& key : initialActivePageKeys()) s.pageActive[key] = 1;
}

bool tollRegionIsLatinAmerica(int region) { return region != 0; }
bool tollRegionIsLatinAmerica() {
  std::lock_guard lock(qx::core::databaseMutex());
  return tollRegionIsLatinAmerica(g_toll_region);
}

}  // namespace qx::gui
