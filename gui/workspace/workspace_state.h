#pragma once
// Which group and sub-group the work area shows and which page of each sheet was active last.
// All of it lives on the dialog thread for the whole run; the communication thread sees only the
// flags of core/app/comm_state.h (g_group_waiting, g_group_shown, g_stage_request).
#include <array>
#include <map>
#include <string>

#include "gui/framework/group_flag_entries.h"

namespace qx::gui {

enum GroupId : int {
  GROUP_SYSTEM = 0,
  GROUP_PORTS,
  GROUP_STATIONS,
  GROUP_TRUNKS,
  GROUP_EXT_NUMBERING,
  GROUP_TOLL_RESTRICTION,
  GROUP_DSS_CONSOLE,
  GROUP_SPEED_DIAL,
  GROUP_VOICE_MAIL,
  GROUP_COUNT,
};

// Sub-groups, in the order their buttons stand (the first one is shown first).
enum SystemSubgroup : int {
  SYSTEM_OPTIONS = 0,
  SYSTEM_COS,
  SYSTEM_ACCOUNTS,
  SYSTEM_GROUPS,
  SYSTEM_TIMERS,
  SYSTEM_CALLER_ID,
  SYSTEM_DID,
  SYSTEM_SUBGROUP_COUNT
};
enum ExtNumberingSubgroup : int { EXT_NUM_SYSTEM = 0, EXT_NUM_STATIONS, EXT_NUM_TRUNKS };
enum DssSubgroup : int { DSS_CONSOLE_1 = 0, DSS_CONSOLE_2, DSS_CONSOLE_3, DSS_CONSOLE_4 };
enum VoiceMailSubgroup : int {
  VM_SYSTEM = 0,
  VM_OPTIONS,
  VM_MASTER,
  VM_ROUTING,
  VM_ANSWER,
  VM_ACTION
};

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
