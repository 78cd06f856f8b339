#pragma once
// The communication thread's bookkeeping and what the dialog and the thread hand each other
// besides the requests (those are qx::session::SessionControl's): 0/1 flags and counters, all
// atomics. Declared beside the database because the reset after a session clears them together
// with the tables.
#include <atomic>
#include <cstdint>

#include "core/database/atomic_flags.h"
#include "core/database/enums.h"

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

// Entries of g_group_waiting: the group whose sheet waits for data from the system.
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

// Entries of g_group_shown: the group or System subgroup whose sheet is shown.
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
inline constexpr int PROGRAMS_LEFT_TO_SEND_AT_LOAD = 2000;

struct CommState {
  // Thread state.
  Flag g_receive_busy{0};
  Flag g_reception_incomplete{0};
  Flag g_thread_stop{0};
  Flag g_session_closing{0};
  Flag g_utility_running{0};
  Flag g_comm_abort{0};
  Flag g_receive_system_programs{0};
  Flag g_receive_error{0};
  Flag g_waiting_for_system{0};  // a wait of the thread's transfer has long gone unanswered
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_request;
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_done;
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_result;
  FlagArray<STATION_PORT_COUNT> g_station_fetched;
  FlagArray<TRUNK_COUNT> g_trunk_fetched;
  FlagArray<STATION_PORT_COUNT> g_station_port_done;
  FlagArray<TRUNK_COUNT> g_trunk_port_done;
  Flag g_all_ports_received{0};
  FlagArray<GROUP_WAITING_COUNT> g_group_waiting;
  FlagArray<GROUP_SHOWN_COUNT> g_group_shown;
  Flag g_receive_blocks_total{0};
  Flag g_receive_blocks_left{0};
  Flag g_undo_after_rereceive{0};
  Flag g_comm_log_written{0};
  // Entries the communication log had ever been given when the connect began its download.
  std::atomic<std::uint64_t> g_download_log_mark{0};
  Flag g_rereceive_busy_value{0};

  // The dialog's side: copy and swap waiting, deferred commands.
  Flag g_copy_resume_station{0};
  Flag g_copy_resume_trunk{0};
  Flag g_swap_resume_station{0};
  Flag g_swap_resume_trunk{0};
  Flag g_copy_resume_posted{0};
  Flag g_swap_resume_posted{0};
  FlagArray<PENDING_OP_COUNT> g_pending_op;
  Flag g_pending_dispatch_posted{0};
  Flag g_undo_after_toll{0};

  // Send pass.
  Flag g_sending{0};
  Flag g_send_pass_active{0};
  Flag g_changed_program_count{0};
  Flag g_programs_left_to_send{PROGRAMS_LEFT_TO_SEND_AT_LOAD};
  Flag g_upload_break_choice{0};

  // Online utilities.
  Flag g_utility_send_interrupted{0};  // a utility deferred itself while a send pass ran
  Flag g_toll_init_declined{0};        // No to the toll restriction initialisation

  CommState() { g_stage_request[RECEIVE_STAGE_0101] = 1; }
};

}  // namespace qx::core

inline qx::core::CommState g_comm_state;

inline auto& g_receive_busy = g_comm_state.g_receive_busy;
inline auto& g_reception_incomplete = g_comm_state.g_reception_incomplete;
inline auto& g_thread_stop = g_comm_state.g_thread_stop;
inline auto& g_session_closing = g_comm_state.g_session_closing;
inline auto& g_utility_running = g_comm_state.g_utility_running;
inline auto& g_comm_abort = g_comm_state.g_comm_abort;
inline auto& g_receive_system_programs = g_comm_state.g_receive_system_programs;
inline auto& g_receive_error = g_comm_state.g_receive_error;
inline auto& g_stage_request = g_comm_state.g_stage_request;
inline auto& g_stage_done = g_comm_state.g_stage_done;
inline auto& g_stage_result = g_comm_state.g_stage_result;
inline auto& g_station_fetched = g_comm_state.g_station_fetched;
inline auto& g_trunk_fetched = g_comm_state.g_trunk_fetched;
inline auto& g_station_port_done = g_comm_state.g_station_port_done;
inline auto& g_trunk_port_done = g_comm_state.g_trunk_port_done;
inline auto& g_all_ports_received = g_comm_state.g_all_ports_received;
inline auto& g_group_waiting = g_comm_state.g_group_waiting;
inline auto& g_group_shown = g_comm_state.g_group_shown;
inline auto& g_receive_blocks_total = g_comm_state.g_receive_blocks_total;
inline auto& g_receive_blocks_left = g_comm_state.g_receive_blocks_left;
inline auto& g_waiting_for_system = g_comm_state.g_waiting_for_system;
inline auto& g_undo_after_rereceive = g_comm_state.g_undo_after_rereceive;
inline auto& g_comm_log_written = g_comm_state.g_comm_log_written;
inline auto& g_rereceive_busy_value = g_comm_state.g_rereceive_busy_value;
inline auto& g_copy_resume_station = g_comm_state.g_copy_resume_station;
inline auto& g_copy_resume_trunk = g_comm_state.g_copy_resume_trunk;
inline auto& g_swap_resume_station = g_comm_state.g_swap_resume_station;
inline auto& g_swap_resume_trunk = g_comm_state.g_swap_resume_trunk;
inline auto& g_copy_resume_posted = g_comm_state.g_copy_resume_posted;
inline auto& g_swap_resume_posted = g_comm_state.g_swap_resume_posted;
inline auto& g_pending_op = g_comm_state.g_pending_op;
inline auto& g_pending_dispatch_posted = g_comm_state.g_pending_dispatch_posted;
inline auto& g_undo_after_toll = g_comm_state.g_undo_after_toll;
inline auto& g_sending = g_comm_state.g_sending;
inline auto& g_send_pass_active = g_comm_state.g_send_pass_active;
inline auto& g_changed_program_count = g_comm_state.g_changed_program_count;
inline auto& g_programs_left_to_send = g_comm_state.g_programs_left_to_send;
inline auto& g_upload_break_choice = g_comm_state.g_upload_break_choice;
inline auto& g_utility_send_interrupted = g_comm_state.g_utility_send_interrupted;
inline auto& g_toll_init_declined = g_comm_state.g_toll_init_declined;
