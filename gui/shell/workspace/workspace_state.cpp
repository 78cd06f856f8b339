#include "gui/shell/workspace/workspace_state.h"

#include "core/database/database.h"
#include "core/database/held_code.h"
#include "gui/shell/workspace/group_table.h"

namespace qx::gui {

bool WorkspaceState::anyGroupOpen() const { return openGroup() != GROUP_COUNT; }

int WorkspaceState::openGroup() const {
  for (int g = 0; g < GROUP_COUNT; ++g) {
    if (groupOpen[static_cast<std::size_t>(g)] == 1) return g;
  }
  return GROUP_COUNT;
}

void resetWorkspaceState(WorkspaceState& s, bool keepVoiceMailSystemPage) {
  std::map<std::string, int> kept;
  if (keepVoiceMailSystemPage) {
    if (const SheetDef* vm = findSheet(GROUP_VOICE_MAIL, VM_SYSTEM, 0)) {
      for (const PagePlacement& p : vm->pages) kept[p.key()] = s.pageActive[p.key()];
    }
  }
  s.groupOpen.fill(0);
  s.subgroup.fill(0);
  s.pageActive.clear();
  for (const std::string& key : initialActivePageKeys()) s.pageActive[key] = 1;
  for (const auto& [key, value] : kept) s.pageActive[key] = value;
}

// A region code the system sent kept marked (its 0 would go back as the United States' 1) picks
// the sheets by its number, as a region code is read.
bool tollRegionIsLatinAmerica(int region) { return qx::core::heldCode(region) != 0; }
bool tollRegionIsLatinAmerica() {
  std::lock_guard lock(qx::core::databaseMutex());
  return tollRegionIsLatinAmerica(g_toll_region);
}

}  // namespace qx::gui
