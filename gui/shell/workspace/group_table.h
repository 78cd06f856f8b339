#pragma once
// The order of the work area's groups and sub-groups, their buttons and titles, and the look-ups
// over the sheets the page groups placed (gui/pages/common/page_catalog.h). A sheet shows the
// pages the main dialog has and leaves out the others.
#include <deque>
#include <string>
#include <vector>

#include "core/database/comm_enums.h"
#include "gui/pages/common/page_catalog.h"
#include "gui/shell/workspace/workspace_state.h"

namespace qx::gui {

struct GroupDef {
  GroupId group;
  int button;
  const char* title;
  int titleEdit;                     // 1025 to 1028
  std::vector<int> subgroupButtons;  // in sub-group order; empty without sub-groups
};

const std::deque<SheetDef>& sheetTable();
const std::vector<GroupDef>& groupTable();
const GroupDef& groupDef(GroupId group);
// The group of a group button (1001 ...), or GROUP_COUNT.
GroupId groupOfButton(int button);

// Where a group waiting for the system's data stands: its group and, of System, its sub-group
// (-1: the group itself). GROUP_COUNT for a value that is no waiting group.
struct GroupPlace {
  GroupId group;
  int subgroup;
};
GroupPlace placeOfWaitingGroup(qx::core::WaitingGroup waiting);

bool modelMatches(ModelSel sel, int model);
bool regionMatches(RegionSel sel, bool latinAmerica);

// The sheet a group shows for a sub-group and model; null when there is none.
const SheetDef* findSheet(GroupId group, int subgroup, int model);
// The pages of a sheet for a model and region, in tab order (registered or not).
std::vector<const PagePlacement*> sheetPages(const SheetDef& sheet, int model, bool latinAmerica);
// Every flag key of a sheet's family (all models and regions).
std::vector<std::string> familyKeys(const SheetDef& sheet);

// Flag keys of the pages that start as the active page of their sheet.
std::vector<std::string> initialActivePageKeys();

}  // namespace qx::gui
