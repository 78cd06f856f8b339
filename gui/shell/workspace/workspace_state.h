#pragma once
// Which group and sub-group the work area shows and which page of each sheet was active last.
// All of it lives on the dialog thread for the whole run; the communication thread sees only what
// the workspace tells the session object (the groups shown and waiting, the stages asked for).
#include <array>
#include <map>
#include <string>

#include "core/database/comm_enums.h"
#include "gui/pages/common/page_groups.h"

namespace qx::gui {

struct WorkspaceState {
  std::array<int, GROUP_COUNT> groupOpen{};
  // The shown (and next reopened) sub-group of each group; groups without sub-groups keep 0.
  std::array<int, GROUP_COUNT> subgroup{};
  // Page-active flags by flag key (the page class, or the key pages of two models or regions
  // share). Absent means 0; the first pages of their sheets start at 1.
  std::map<std::string, int> pageActive;

  bool anyGroupOpen() const;
  int openGroup() const;  // GROUP_COUNT when none
};

inline WorkspaceState g_workspace;

// Start-up: no group open, every group on its first sub-group and first page. File Close keeps
// the page remembered on the voice-mail System sheet.
void resetWorkspaceState(WorkspaceState& s, bool keepVoiceMailSystemPage = false);

// Toll pages: 0 is the United States set; every other value (a file or the system may carry
// any) is the Latin America set, everywhere the workspace chooses by region.
bool tollRegionIsLatinAmerica(int region);
bool tollRegionIsLatinAmerica();  // for g_toll_region

}  // namespace qx::gui
