#include "core/session/send_pass.h"

#include <algorithm>

#include "core/database/comm_state.h"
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
using qx::programs::Transfer;

using namespace qx::core;

namespace {

// One port's programs for a copy or swap, and the refresh of the group that waits for them: the
// group of the request's kind, when it still waits as the data come. serve marks the request
// served between the receive and the refresh and tells whether that group waited.
template <class Serve>
void fetchPort(PassEnvironment& env, const ItemRequest& item, const SessionRequests& asked,
               bool rebuild_sheet, int short_ms, Serve serve) {
  auto& s = env.session();
  CommState& comm = s.comm;
  SessionService& service = env.service();
  const WaitingGroup group = waitingGroupOf(item.kind);
  const bool stations = item.kind == ItemKind::Station;
  if (asked.waiting[group]) {
    env.pause(short_ms);
    env.post(WM_COMM_PORT_STATUS);
  }
  qx::programs::ReceivePortPrograms(s, item.index);
  if (serve()) {
    if (stations) {
      comm.g_station_fetched.set(item.index, 1);
    } else {
      comm.g_trunk_fetched.set(item.index, 1);
    }
    if (rebuild_sheet) service.forgetShown(stations ? SHOWN_STATIONS : SHOWN_TRUNKS);
    env.pause(short_ms);
    service.groupDataArrived(group);
    env.post(WM_COMM_REFRESH_GROUP);
    env.post(WM_COMM_PORT_STATUS);
    service.waitServed(group);
  } else {
    // No group waits for this port, but the pane may still say that one does: it reads again
    // what is left to fetch.
    env.post(WM_COMM_PORT_STATUS);
  }
}

}  // namespace

void ServeDialogRequests(PassEnvironment& env, const SessionRequests& asked, int short_ms) {
  auto& s = env.session();
  CommState& comm = s.comm;
  SessionService& service = env.service();
  SessionRequests now = asked;

  if (const auto swap = SessionService::swapDataDue(asked)) {
    fetchPort(env, *swap, asked, /*rebuild_sheet=*/false, short_ms, [&] {
      const SessionService::ItemServed served = service.swapDataServed(asked);
      now = served.now;
      return served.groupWaited;
    });
  }

  // What is due after the swap's port is what the requests hold now, served as the pass took
  // them: a request made meanwhile waits for the next pass.
  SessionRequests due = asked;
  due.pass = now.pass;
  if (!due.pass) return;
  if (const auto item = SessionService::itemDue(due)) {
    fetchPort(env, *item, asked, /*rebuild_sheet=*/true, short_ms, [&] {
      const SessionService::ItemServed served = service.itemServed(asked);
      return served.groupWaited;
    });
  } else if (SessionService::reReceiveDue(due)) {
    comm.g_receive_busy = 0;
    env.post(WM_COMM_PORT_STATUS);
    PrepareReReceive(s.changes, comm, s.model());
    service.reReceiveServed(asked);
    env.post(WM_COMM_PORT_STATUS);
    comm.g_undo_after_rereceive = UNDO_AFTER_RERECEIVE_DUE;
  } else if (service.sendPassMayRun()) {
    RunSendPass(env);
  }
}

void TakeJoinedSend(SessionService& service, CommState& comm) {
  const SessionService::Recount joined = service.sendRecount();
  if (!joined.count) return;
  comm.g_changed_program_count = SentProgramCount(comm) + *joined.count;
  comm.g_programs_left_to_send = *joined.count;
  service.sendRecountServed(joined.asked);
}

namespace {

// The send progress of a pass. What is left covers the programs the pass has still to send,
// those of the row in hand included, and, once a Send has joined it, all that is changed: what
// the joined Send changed goes in this pass where its row is still to come, and in the pass the
// join asks for where its turn is over. That pass goes on with the count, so the progress
// empties once the last of them went. The total is what went and what is left: a join raises
// it, never what was counted sent.
class PassProgress {
 public:
  explicit PassProgress(PassEnvironment& env)
      : m_env(env), m_s(env.session()), m_comm(env.session().comm) {}

  // The pass's count; one that goes on with what the pass before it left keeps what that sent.
  // It covers a Send that joined before it.
  int start() {
    const int sentBefore = m_comm.g_programs_left_to_send.load() > 0 ? SentProgramCount(m_comm) : 0;
    const unsigned long joinedBefore = m_env.service().sendRecount().asked;
    const int programs = stillChanged();
    m_comm.g_changed_program_count = sentBefore + programs;
    m_comm.g_programs_left_to_send = programs;
    m_env.service().sendRecountServed(joinedBefore);
    m_env.post(WM_COMM_SEND_PROGRESS);
    return programs;
  }
  // A row took its programs' flags into `copy`: as many programs as the count loses, and no
  // more than the pass has left (a count of every program is a figure, not a sum). A Send that
  // joined since the last count is taken first, with the row's programs still to go: a row the
  // joined Send made due is not in what the pass had left.
  void rowStarts(const ChangeFlags& copy) {
    m_rowSent = 0;
    m_rowPrograms = std::max(0, ChangedProgramCount(copy, m_s.model()) - stillChanged());
    takeJoin();
    m_rowPrograms = std::min(m_rowPrograms, std::max(0, m_comm.g_programs_left_to_send.load()));
    m_comm.g_programs_in_flight = m_rowPrograms;
  }
  // One of the row's programs went (or failed): a join is counted with it still to go, as the
  // window counted it.
  void sent() {
    takeJoin();
    // Never below none: a row that a store during the pass made due was not counted.
    m_comm.g_programs_left_to_send = std::max(0, m_comm.g_programs_left_to_send.load() - 1);
    ++m_rowSent;
    m_comm.g_programs_in_flight = std::max(0, m_rowPrograms - m_rowSent);
    m_env.post(WM_COMM_SEND_PROGRESS);
  }
  void rowEnds() {
    m_rowPrograms = 0;
    m_rowSent = 0;
    m_comm.g_programs_in_flight = 0;
  }
  // The rows are over: the last row's own end (its sender says so) and the pass's. Nothing of
  // the pass is left to go, the row in hand included, but what a joined Send left for the next
  // pass.
  void allSent() {
    takeJoin();
    m_comm.g_programs_left_to_send = leftForNextPass();
    m_rowSent = m_rowPrograms;
    m_comm.g_programs_in_flight = 0;
    m_env.post(WM_COMM_SEND_PROGRESS);
  }

 private:
  int stillChanged() const { return ChangedProgramCount(m_s.changes, m_s.model()); }
  // A Send that joined: what is left taken again as it stands now, with the row's programs not
  // yet sent; the total is what went before it and that.
  void takeJoin() {
    const SessionService::Recount joined = m_env.service().sendRecount();
    if (!joined.count) return;
    const int left = stillChanged() + std::max(0, m_rowPrograms - m_rowSent);
    m_comm.g_changed_program_count = SentProgramCount(m_comm) + left;
    m_comm.g_programs_left_to_send = left;
    m_env.service().sendRecountServed(joined.asked);
    m_joined = true;
  }
  // The rows are over: what a joined Send left for the next pass, whose turn was over.
  int leftForNextPass() const { return m_joined ? stillChanged() : 0; }

  PassEnvironment& m_env;
  qx::programs::ProgramSession& m_s;
  CommState& m_comm;
  int m_rowPrograms = 0;  // the programs the row in hand took
  int m_rowSent = 0;      // of them, those sent (or failed) so far
  bool m_joined = false;  // a Send joined this pass
};

}  // namespace

void RunSendPass(PassEnvironment& env) {
  auto& s = env.session();
  CommState& comm = s.comm;
  const std::uint64_t logMark = env.logAppended();
  comm.g_sending = 1;
  comm.g_send_pass_active = 1;
  // Taken now, so that a Send pressed during the pass (for a program whose turn is over) asks
  // for one more pass instead of being forgotten.
  env.service().sendTaken();
  PassProgress counts(env);
  const int programs = counts.start();

  qx::programs::SendProgress progress;
  progress.sent = [&] {
    counts.sent();
    // A lost line ends the pass like a Close (the thread ends what it sends once it has seen
    // the line go): the programs not sent keep their flags.
    env.lineLost();
  };
  progress.allSent = [&] { counts.allSent(); };
  for (const qx::programs::SendRow& row : qx::programs::sendTable()) {
    if (s.stopped(Transfer::Sending)) break;
    if (!row.due(s)) continue;
    // The row sends from a copy of its flags; a store while its frames go out marks the
    // program's own flags again.
    FlagsInFlight flags(s.changes, row.program, s.model());
    counts.rowStarts(flags.copy());
    qx::programs::ProgramSession sending{s.db,   flags.copy(), s.comm,   s.session,
                                         s.link, s.online,     s.control};
    const std::uint64_t logged = env.logAppended();
    row.run(sending, progress);
    // A row that logged nothing went through as a whole, unless a closing session cut it short
    // with items still marked; one that failed stays marked for the next Send.
    const bool cutShort = s.stopped(Transfer::Sending) && IndexFlagsLeft(flags.copy(), row.program);
    flags.finish(env.logAppended() == logged && !env.stops(Work::Exchange) && !cutShort);
    counts.rowEnds();
  }

  if (!s.stopped(Transfer::Sending)) comm.g_sending = 0;
  // A page whose numbers its last check found duplicated is sent again once they are mended.
  qx::core::remarkPagesWithDuplicates(s.changes);

  // An item or a swap asked for meanwhile keeps the pass request before the pass is seen over.
  env.service().sendPassEnded();
  comm.g_send_pass_active = 0;
  // comm.log is rewritten by this same pass, with what the send logged. Cleared by Send itself,
  // a pass before this one would use the clear up.
  comm.g_comm_log_written = 0;
  counts.allSent();
  // A send with failures does not look like a good one (a lost line has its own notice), and
  // one that sent everything leaves no line of an earlier pass's failures: the pane counts
  // again what the downloads left missing, which its progress took the place of. While the
  // next pass goes on with what a joined Send left, the progress keeps the pane.
  if (env.lineLost()) return;
  if (const int failed = failedPrograms(env.logSince(logMark), /*reads=*/false); failed > 0)
    env.status(notSentText(failed));
  else if (programs > 0 && comm.g_programs_left_to_send.load() == 0)
    env.statusOfMissing();
}

namespace {

// The distinct programs of the read or send failures among entries, in order.
std::vector<int> programsFailed(const std::vector<qx::link::CommLogEntry>& entries, bool reads) {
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
  return programs;
}

}  // namespace

int failedPrograms(const std::vector<qx::link::CommLogEntry>& entries, bool reads) {
  return static_cast<int>(programsFailed(entries, reads).size());
}

int missingPrograms(const std::vector<qx::link::CommLogEntry>& entries,
                    const qx::link::CommLog& log) {
  const std::vector<int> programs = programsFailed(entries, /*reads=*/true);
  return static_cast<int>(std::count_if(programs.begin(), programs.end(),
                                        [&](int p) { return !log.readsRecovered(p); }));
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
  SessionService& service = env.service();
  if (const auto op = service.reportDeferred()) {
    if (*op == PENDING_CLOSE) {
      comm.g_thread_stop = 1;
      comm.g_comm_abort = 1;
    }
    env.pause(dispatch_ms);
    env.post(WM_COMM_PENDING_OP);
    service.deferredReported(service.receptionComplete(comm.g_reception_incomplete.load() == 0));
  }
  if (service.takeCopyResume()) {
    env.pause(dispatch_ms);
    env.post(WM_COMM_COPY_DONE);
  }
  if (service.takeSwapResume()) {
    env.pause(dispatch_ms);
    env.post(WM_COMM_SWAP_DONE);
  }
}

}  // namespace qx::session
