#include "core/session/send_pass.h"

#include <algorithm>

#include "core/database/session_state.h"
#include "core/programs/download.h"
#include "core/programs/send_table.h"
#include "core/rules/common/extension_numbers.h"
#include "core/session/change_flag_ops.h"
#include "core/session/flags_in_flight.h"
#include "core/session/session_control.h"

namespace qx::session {

using link::COMM_RESULT_INCORRECT_ACCESS_LEVEL;
using link::COMM_RESULT_READ_ACK_ERROR;
using link::COMM_RESULT_READ_ENQ_ERROR;
using link::COMM_RESULT_READ_PROGRAM_FAILED;
using link::CommLogEntry;

using namespace qx::core;

namespace {

// One port's programs for a copy or swap, and the refresh of the group that waits for them.
// afterReceive marks the request served between the receive and the refresh.
template <class AfterReceive>
void fetchPort(PassEnvironment& env, int index, bool rebuild_sheet, int short_ms,
               AfterReceive afterReceive) {
  auto& s = env.session();
  CommState& comm = s.comm;
  const bool stations = comm.g_group_waiting[WAITING_STATIONS].load() != 0;
  const bool trunks = !stations && comm.g_group_waiting[WAITING_TRUNKS].load() != 0;
  if (stations || trunks) {
    env.pause(short_ms);
    env.post(WM_COMM_PORT_STATUS);
  }
  qx::programs::ReceivePortPrograms(s, index);
  afterReceive();
  if (stations) {
    comm.g_station_fetched.set(index, 1);
    if (rebuild_sheet) comm.g_group_shown[SHOWN_STATIONS] = 0;
    env.pause(short_ms);
    env.post(WM_COMM_REFRESH_GROUP);
    env.post(WM_COMM_PORT_STATUS);
    comm.g_group_waiting[WAITING_STATIONS] = 0;
  } else if (trunks) {
    comm.g_trunk_fetched.set(index, 1);
    if (rebuild_sheet) comm.g_group_shown[SHOWN_TRUNKS] = 0;
    env.pause(short_ms);
    env.post(WM_COMM_REFRESH_GROUP);
    env.post(WM_COMM_PORT_STATUS);
    comm.g_group_waiting[WAITING_TRUNKS] = 0;
  } else {
    // No group waits for this port, but the pane may still say that one does: it reads again
    // what is left to fetch.
    env.post(WM_COMM_PORT_STATUS);
  }
}

}  // namespace

void ServeDialogRequests(PassEnvironment& env, int short_ms) {
  auto& s = env.session();
  CommState& comm = s.comm;
  SessionControl& control = g_session_control;

  if (const auto swap = control.swapDataDue()) {
    fetchPort(env, swap->index, /*rebuild_sheet=*/false, short_ms,
              [&] { control.swapDataServed(*swap); });
  }

  if (!control.sendRequested()) return;
  if (const auto item = control.itemDue()) {
    fetchPort(env, item->index, /*rebuild_sheet=*/true, short_ms,
              [&] { control.itemServed(*item); });
  } else if (const auto again = control.reReceiveDue()) {
    comm.g_receive_busy = 0;
    env.post(WM_COMM_PORT_STATUS);
    PrepareReReceive(s.changes, comm, s.model());
    control.reReceiveServed(*again);
    env.post(WM_COMM_PORT_STATUS);
    comm.g_undo_after_rereceive = 2;
  } else if (!control.receivingStopped() && !comm.g_utility_running.load()) {
    RunSendPass(env);
  }
}

void RunSendPass(PassEnvironment& env) {
  auto& s = env.session();
  CommState& comm = s.comm;
  const std::uint64_t logMark = env.logAppended();
  comm.g_sending = 1;
  comm.g_send_pass_active = 1;
  // Taken now, so that a Send pressed during the pass (for a program whose turn is over) asks
  // for one more pass instead of being forgotten.
  g_session_control.sendTaken();
  comm.g_programs_left_to_send = CountChangedPrograms(s.changes, comm, s.model());
  env.post(WM_COMM_SEND_PROGRESS);

  qx::programs::SendProgress progress;
  progress.sent = [&] {
    comm.g_programs_left_to_send.fetch_sub(1);
    env.post(WM_COMM_SEND_PROGRESS);
    // A lost line ends the pass like a Close: the programs not sent keep their flags.
    if (env.lineLost()) comm.g_session_closing = 1;
  };
  progress.allSent = [&] {
    comm.g_programs_left_to_send = 0;
    env.post(WM_COMM_SEND_PROGRESS);
  };
  for (const qx::programs::SendRow& row : qx::programs::sendTable()) {
    if (comm.g_session_closing.load()) break;
    if (!row.due(s)) continue;
    // The row sends from a copy of its flags; a store while its frames go out marks the
    // program's own flags again.
    FlagsInFlight flags(s.changes, row.program, s.model());
    qx::programs::ProgramSession sending{s.db, flags.copy(), s.comm, s.session, s.link, s.online};
    const std::uint64_t logged = env.logAppended();
    row.run(sending, progress);
    // A row that logged nothing went through as a whole, unless a closing session cut it short
    // with items still marked; one that failed stays marked for the next Send.
    const bool cutShort =
        comm.g_session_closing.load() && IndexFlagsLeft(flags.copy(), row.program);
    flags.finish(env.logAppended() == logged && !env.transferBroken() && !cutShort);
  }

  if (!comm.g_session_closing.load()) comm.g_sending = 0;
  // A page whose numbers its last check found duplicated is sent again once they are mended.
  qx::core::remarkPagesWithDuplicates(s.changes);

  // An item or a swap asked for meanwhile keeps the send request before the pass is seen over.
  g_session_control.sendPassEnded();
  comm.g_send_pass_active = 0;
  comm.g_programs_left_to_send = 0;
  // comm.log is rewritten by this same pass, with what the send logged. Cleared by Send itself,
  // a pass before this one would use the clear up.
  comm.g_comm_log_written = 0;
  env.post(WM_COMM_SEND_PROGRESS);
  // A send with failures does not look like a good one (a lost line has its own notice).
  if (const int failed = failedPrograms(env.logSince(logMark), /*reads=*/false);
      failed > 0 && !env.lineLost())
    env.status(notSentText(failed));
}

int failedPrograms(const std::vector<qx::link::CommLogEntry>& entries, bool reads) {
  using namespace qx::link;
  std::vector<int> programs;
  for (const CommLogEntry& e : entries) {
    const bool read =
        e.result == COMM_RESULT_INCORRECT_ACCESS_LEVEL || e.result == COMM_RESULT_READ_ACK_ERROR ||
        e.result == COMM_RESULT_READ_ENQ_ERROR || e.result == COMM_RESULT_READ_PROGRAM_FAILED;
    if (read != reads) continue;
    if (std::find(programs.begin(), programs.end(), e.program) == programs.end())
      programs.push_back(e.program);
  }
  return static_cast<int>(programs.size());
}

std::string notReceivedText(int programs) {
  return programs == 1 ? "1 program was not received; the Communication Events Log lists it."
                       : std::to_string(programs) +
                             " programs were not received; the Communication Events Log lists "
                             "them.";
}

std::string notSentText(int programs) {
  return programs == 1 ? "1 program was not sent; the Communication Events Log lists it."
                       : std::to_string(programs) +
                             " programs were not sent; the Communication Events Log lists them.";
}

void DispatchDeferredCommands(PassEnvironment& env, int dispatch_ms) {
  CommState& comm = env.session().comm;
  if (comm.g_pending_op.any() && !comm.g_pending_dispatch_posted.load()) {
    if (comm.g_pending_op[PENDING_CLOSE].load()) {
      comm.g_thread_stop = 1;
      comm.g_comm_abort = 1;
    }
    env.pause(dispatch_ms);
    env.post(WM_COMM_PENDING_OP);
    if (!comm.g_reception_incomplete.load()) comm.g_pending_dispatch_posted = 1;
  }
  const bool itemAsked = g_session_control.requestedItem().has_value();
  const bool swapAsked = g_session_control.requestedSwapItem().has_value();
  if (!itemAsked && (comm.g_copy_resume_station.load() || comm.g_copy_resume_trunk.load()) &&
      !comm.g_copy_resume_posted.load()) {
    env.pause(dispatch_ms);
    env.post(WM_COMM_COPY_DONE);
    comm.g_copy_resume_posted = 1;
  }
  if (!itemAsked && !swapAsked &&
      (comm.g_swap_resume_station.load() || comm.g_swap_resume_trunk.load()) &&
      !comm.g_swap_resume_posted.load()) {
    env.pause(dispatch_ms);
    env.post(WM_COMM_SWAP_DONE);
    comm.g_swap_resume_posted = 1;
  }
}

int firstPendingOp(const CommState& comm) {
  for (int op = 0; op < PENDING_OP_COUNT; ++op)
    if (comm.g_pending_op.get(op)) return op;
  return -1;
}

bool receptionComplete(const CommState& comm) { return comm.g_reception_incomplete.load() == 0; }

bool finishPendingDispatch(CommState& comm, bool receptionWasComplete) {
  if (receptionWasComplete) {
    comm.g_pending_op.fill(0);
    comm.g_undo_after_toll = 0;
  }
  comm.g_pending_dispatch_posted = 0;
  return receptionWasComplete;
}

int refreshWaitingGroup(CommState& comm, const std::function<void(int command)>& run) {
  struct Group {
    int waiting;
    int shown;  // -1: the sheet stays
    int command;
  };
  static constexpr Group kOrder[] = {
      {WAITING_SYSTEM, -1, 1001},
      {WAITING_PORTS, -1, 1004},
      {WAITING_STATIONS, SHOWN_STATIONS, 1002},
      {WAITING_TRUNKS, SHOWN_TRUNKS, 1003},
      {WAITING_DSS_CONSOLE, SHOWN_DSS_CONSOLE, 1007},
      {WAITING_EXTENSION_NUMBERING, -1, 1005},
      {WAITING_SYSTEM_SPEED_DIAL, SHOWN_SYSTEM_SPEED_DIAL, 1008},
      {WAITING_TOLL_RESTRICTION, SHOWN_TOLL_RESTRICTION, 1006},
      {WAITING_VOICE_MAIL, SHOWN_VOICE_MAIL, 1020},
      {WAITING_COS, SHOWN_COS, 1145},
      {WAITING_DID, SHOWN_DID, 1073},
      {WAITING_CALLER_ID, SHOWN_CALLER_ID, 1066},
      {WAITING_ACCOUNTS, SHOWN_ACCOUNTS, 1147},
      {WAITING_GROUPS, SHOWN_GROUPS, 1148},
      {WAITING_TIMERS, SHOWN_TIMERS, 1067},
  };
  int command = 0;
  for (const Group& g : kOrder) {
    if (!comm.g_group_waiting.get(g.waiting)) continue;
    if (g.shown >= 0) comm.g_group_shown.set(g.shown, 0);
    command = g.command;
    break;
  }
  if (command && run) run(command);
  // Stations and Trunks keep waiting for the port fetches of a copy or swap.
  for (std::size_t g = 0; g < GROUP_WAITING_COUNT; ++g)
    if (g != WAITING_STATIONS && g != WAITING_TRUNKS) comm.g_group_waiting[g] = 0;
  return command;
}

std::string portStatusText() {
  const SessionControl& control = g_session_control;
  if (control.requestedItem() || control.reReceiveRequested()) return "Waiting for port data";
  if (control.remote()) return "Remote Connection";
  if (control.local()) return "Local Connection";
  return {};
}

ProgressDisplay sendProgress(int count, int left, bool waiting) {
  if (left == 0) return {};
  const int done = std::clamp(count - left, 0, std::max(count, 0));
  ProgressDisplay d;
  d.text = "Sending " + std::to_string(done) + " of " + std::to_string(count);
  if (waiting) d.text += TEXT_WAITING_FOR_SYSTEM;
  d.percent = count > 0 ? done * 100 / count : 0;
  return d;
}

ProgressDisplay receiveProgress(int total, int left, bool waiting) {
  if (left == total) return {};
  const int done = std::clamp(total - left, 0, std::max(total, 0));
  ProgressDisplay d;
  d.text = "Receiving " + std::to_string(done) + " of " + std::to_string(total);
  if (waiting) d.text += TEXT_WAITING_FOR_SYSTEM;
  d.percent = total > 0 ? done * 100 / total : 0;
  return d;
}

}  // namespace qx::session
