#pragma once
// The window's names for the entries of the communication thread's g_group_waiting and
// g_group_shown (core/database/comm_state.h). The workspace, the copy and swap commands and the
// connection commands all index them, so they stand on the lowest floor of the window; each
// names the thread's own entry so the two lists cannot drift apart.
#include "core/database/comm_state.h"

namespace qx::gui {

// Entries of g_group_waiting.
enum WaitingEntry : int {
  kWaitingSystem = qx::core::WAITING_SYSTEM,
  kWaitingCos = qx::core::WAITING_COS,
  kWaitingDid = qx::core::WAITING_DID,
  kWaitingCallerId = qx::core::WAITING_CALLER_ID,
  kWaitingAccounts = qx::core::WAITING_ACCOUNTS,
  kWaitingGroups = qx::core::WAITING_GROUPS,
  kWaitingTimers = qx::core::WAITING_TIMERS,
  kWaitingPorts = qx::core::WAITING_PORTS,
  kWaitingStations = qx::core::WAITING_STATIONS,
  kWaitingTrunks = qx::core::WAITING_TRUNKS,
  kWaitingDss = qx::core::WAITING_DSS_CONSOLE,
  kWaitingExtNumbering = qx::core::WAITING_EXTENSION_NUMBERING,
  kWaitingSpeedDial = qx::core::WAITING_SYSTEM_SPEED_DIAL,
  kWaitingToll = qx::core::WAITING_TOLL_RESTRICTION,
  kWaitingVoiceMail = qx::core::WAITING_VOICE_MAIL,
};

// Entries of g_group_shown: none yet, the nine groups, then the System sub-groups with data of
// their own.
enum ShownEntry : int {
  kShownNone = qx::core::SHOWN_NONE,
  kShownStations = qx::core::SHOWN_STATIONS,
  kShownTrunks = qx::core::SHOWN_TRUNKS,
  kShownSystem = qx::core::SHOWN_SYSTEM,
  kShownPorts = qx::core::SHOWN_PORTS,
  kShownExtNumbering = qx::core::SHOWN_EXTENSION_NUMBERING,
  kShownTollRestriction = qx::core::SHOWN_TOLL_RESTRICTION,
  kShownSpeedDial = qx::core::SHOWN_SYSTEM_SPEED_DIAL,
  kShownDssConsole = qx::core::SHOWN_DSS_CONSOLE,
  kShownVoiceMail = qx::core::SHOWN_VOICE_MAIL,
  kShownCos = qx::core::SHOWN_COS,
  kShownAccounts = qx::core::SHOWN_ACCOUNTS,
  kShownGroups = qx::core::SHOWN_GROUPS,
  kShownTimers = qx::core::SHOWN_TIMERS,
  kShownCallerId = qx::core::SHOWN_CALLER_ID,
  kShownDid = qx::core::SHOWN_DID,
};

}  // namespace qx::gui
