#pragma once
// The groups of the work area and their sub-groups, as the page groups place their sheets.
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

}  // namespace qx::gui
