#pragma once
// The names the window and the communication thread share for what the window asks of the thread:
// the deferred commands, the download stages, the groups that wait for data and the groups
// shown.
#include <cstddef>

namespace qx::core {

// Deferred commands, in the order in which the pending-command dispatch tests them.
enum PendingOp : int {
  PENDING_SAVE_AS = 0,
  PENDING_SAVE,
  PENDING_SAVE_ON_EXIT,
  PENDING_EXIT,
  PENDING_RECEIVE_ALL,
  PENDING_CLOSE,
  PENDING_OPEN,
  PENDING_IMPORT,
  PENDING_PC_CARD,
  PENDING_RESET_STATION_PORT,
  PENDING_INIT_CID_LOG,
  PENDING_INIT_TOLL,
  PENDING_INIT_SYSTEM,
  PENDING_RESET_SYSTEM,
  PENDING_SLOTS_AUTO_ID,
  PENDING_SLOTS_INIT,
  PENDING_OP_COUNT,
};

// The on-demand download stages, in chaining order.
enum ReceiveStage : int {
  RECEIVE_STAGE_0101 = 0,
  RECEIVE_STAGE_TIMERS,
  RECEIVE_STAGE_1201,
  RECEIVE_STAGE_1002,
  RECEIVE_STAGE_CALLER_ID,
  RECEIVE_STAGE_DID,
  RECEIVE_STAGE_1101,
  RECEIVE_STAGE_TOLL,
  RECEIVE_STAGE_STATIONS,
  RECEIVE_STAGE_TRUNKS,
  RECEIVE_STAGE_1704,
  RECEIVE_STAGE_VOICE_MAIL,
  RECEIVE_STAGE_8004,
  RECEIVE_STAGE_8005,
  RECEIVE_STAGE_8006,
  RECEIVE_STAGE_8007,
  RECEIVE_STAGE_8008,
  RECEIVE_STAGE_COUNT,
};

// The groups whose sheet waits for data from the system.
enum WaitingGroup : int {
  WAITING_SYSTEM = 0,
  WAITING_COS,
  WAITING_DID,
  WAITING_CALLER_ID,
  WAITING_ACCOUNTS,
  WAITING_GROUPS,
  WAITING_TIMERS,
  WAITING_PORTS,
  WAITING_STATIONS,
  WAITING_TRUNKS,
  WAITING_DSS_CONSOLE,
  WAITING_EXTENSION_NUMBERING,
  WAITING_SYSTEM_SPEED_DIAL,
  WAITING_TOLL_RESTRICTION,
  WAITING_VOICE_MAIL,
  GROUP_WAITING_COUNT_,
};

// The group or System subgroup whose sheet is shown.
enum ShownGroup : int {
  SHOWN_NONE = 0,
  SHOWN_STATIONS,
  SHOWN_TRUNKS,
  SHOWN_SYSTEM,
  SHOWN_PORTS,
  SHOWN_EXTENSION_NUMBERING,
  SHOWN_TOLL_RESTRICTION,
  SHOWN_SYSTEM_SPEED_DIAL,
  SHOWN_DSS_CONSOLE,
  SHOWN_VOICE_MAIL,
  SHOWN_COS,
  SHOWN_ACCOUNTS,
  SHOWN_GROUPS,
  SHOWN_TIMERS,
  SHOWN_CALLER_ID,
  SHOWN_DID,
  GROUP_SHOWN_COUNT_,
};

inline constexpr std::size_t GROUP_WAITING_COUNT = GROUP_WAITING_COUNT_;
inline constexpr std::size_t GROUP_SHOWN_COUNT = GROUP_SHOWN_COUNT_;

}  // namespace qx::core
