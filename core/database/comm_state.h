#pragma once
// The communication thread's bookkeeping: what it has done and found, 0/1 flags and counters,
// all atomics. The thread writes them. What the window wants of them is a request
// (qx::session::SessionRequests) that the thread serves where it sets them, and the window reads
// them through qx::session::SessionControl, which answers from a request the thread has still
// to serve. Besides, the core writes them where it runs for the window: the connect, the codecs of
// the logon download and of the slot commands, the data file's read (a file's stations and trunks
// count as fetched), the reset to defaults, and the session object serving a request itself when no
// thread is there to serve it. The window's own code never names them. Declared beside the database
// because the reset after a session clears them together with the tables.
#include <atomic>
#include <cstdint>

#ifdef QX_WINDOW_SIDE
#error "The window reaches the communication thread only through qx::session::SessionControl."
#endif

#include "core/database/atomic_flags.h"
#include "core/database/comm_enums.h"
#include "core/database/enums.h"

namespace qx::core {

inline constexpr int PROGRAMS_LEFT_TO_SEND_AT_LOAD = 2000;

// g_undo_after_rereceive: nothing to reload, or a new download has been prepared and the open
// pages are reloaded at the thread's next pass.
inline constexpr int UNDO_AFTER_RERECEIVE_NONE = 0;
inline constexpr int UNDO_AFTER_RERECEIVE_DUE = 2;

struct CommState {
  // Thread state.
  Flag g_receive_busy{0};
  Flag g_reception_incomplete{0};
  Flag g_thread_stop{0};  // the thread reported a deferred Close: it ends
  // The reception in hand is given up: the thread was stopped or lost its line (a session
  // without a thread answers its codecs from it).
  Flag g_comm_abort{0};
  Flag g_receive_error{0};
  Flag g_waiting_for_system{0};  // a wait of the thread's transfer has long gone unanswered
  // The stages the thread's own download chains to (the window's requests are SessionControl's).
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_chained;
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_done;
  FlagArray<RECEIVE_STAGE_COUNT> g_stage_result;
  FlagArray<STATION_PORT_COUNT> g_station_fetched;
  FlagArray<TRUNK_COUNT> g_trunk_fetched;
  FlagArray<STATION_PORT_COUNT> g_station_port_done;
  FlagArray<TRUNK_COUNT> g_trunk_port_done;
  Flag g_all_ports_received{0};
  Flag g_receive_blocks_total{0};
  Flag g_receive_blocks_left{0};
  Flag g_undo_after_rereceive{0};
  Flag g_system_stage_due{0};  // a new download cleared system programs: their stage runs
  Flag g_comm_log_written{0};
  // Entries the communication log had ever been given when the connect began its download.
  std::atomic<std::uint64_t> g_download_log_mark{0};

  // Send pass.
  Flag g_sending{0};
  Flag g_send_pass_active{0};
  Flag g_changed_program_count{0};
  Flag g_programs_left_to_send{PROGRAMS_LEFT_TO_SEND_AT_LOAD};
  // The programs the send pass's row in hand took and has not sent yet: their flags are the
  // row's, so a count of the changed ones lacks them.
  Flag g_programs_in_flight{0};

  CommState() { g_stage_chained[RECEIVE_STAGE_0101] = 1; }
};

}  // namespace qx::core

inline qx::core::CommState g_comm_state;

inline auto& g_receive_busy = g_comm_state.g_receive_busy;
inline auto& g_reception_incomplete = g_comm_state.g_reception_incomplete;
inline auto& g_thread_stop = g_comm_state.g_thread_stop;
inline auto& g_comm_abort = g_comm_state.g_comm_abort;
inline auto& g_receive_error = g_comm_state.g_receive_error;
inline auto& g_stage_chained = g_comm_state.g_stage_chained;
inline auto& g_stage_done = g_comm_state.g_stage_done;
inline auto& g_stage_result = g_comm_state.g_stage_result;
inline auto& g_station_fetched = g_comm_state.g_station_fetched;
inline auto& g_trunk_fetched = g_comm_state.g_trunk_fetched;
inline auto& g_station_port_done = g_comm_state.g_station_port_done;
inline auto& g_trunk_port_done = g_comm_state.g_trunk_port_done;
inline auto& g_all_ports_received = g_comm_state.g_all_ports_received;
inline auto& g_receive_blocks_total = g_comm_state.g_receive_blocks_total;
inline auto& g_receive_blocks_left = g_comm_state.g_receive_blocks_left;
inline auto& g_waiting_for_system = g_comm_state.g_waiting_for_system;
inline auto& g_undo_after_rereceive = g_comm_state.g_undo_after_rereceive;
inline auto& g_system_stage_due = g_comm_state.g_system_stage_due;
inline auto& g_comm_log_written = g_comm_state.g_comm_log_written;
inline auto& g_sending = g_comm_state.g_sending;
inline auto& g_send_pass_active = g_comm_state.g_send_pass_active;
inline auto& g_changed_program_count = g_comm_state.g_changed_program_count;
inline auto& g_programs_left_to_send = g_comm_state.g_programs_left_to_send;
inline auto& g_programs_in_flight = g_comm_state.g_programs_in_flight;
