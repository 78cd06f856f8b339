#pragma once
// What the top row of the main dialog shows while a group is open: title edits, sub-group
// buttons, navigation fields and buttons, commands. Every layout names what it shows; every
// other control of the row is hidden. The work area itself (5718) holds the sheets and stays.
#include <vector>

#include "gui/shell/workspace/workspace_state.h"

namespace qx::gui {

// Every control a layout decides on.
const std::vector<int>& topRowControls();

struct LayoutContext {
  int model = 0;
  bool offline = true;
  bool slotStatusUnavailable = false;
};

// The controls shown while `group` is open.
std::vector<int> shownTopRowControls(GroupId group, const LayoutContext& context);

// Group buttons on the left edge (with the three hidden ones every group releases).
const std::vector<int>& groupButtons();

}  // namespace qx::gui
