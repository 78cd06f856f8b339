#include "core/session/comm_thread.h"

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/programs/download.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"

namespace qx::session {

using link::CommLog;
using link::CommLogEntry;
using link::Link;
using link::systemClock;
using link::WriteResult;

using namespace qx::core;
using qx::programs::ProgramSession;
using qx::programs::Transfer;

namespace {

// Also between transfers: a line that hangs up while the session idles is seen at once.
bool lineGone(Link& link) { return link.lineDroppedNow() || link.port().silenceExceeded(); }

}  // namespace

// The codecs' link with their notices going to the dialog instead of a box.
class CommunicationThread::NoticeLink final : public qx::programs::ProgramLink {
 public:
  NoticeLink(qx::programs::ProgramLink& inner, CommMessageSink& sink, Link* link)
      : m_inner(inner), m_sink(sink), m_link(link) {}
  qx::programs::ReadReply requestProgram(qx::programs::ProgramCode program,
                                         std::uint16_t index) override {
    return m_inner.requestProgram(program, index);
  }
  qx::programs::WriteResult writeFrames(const qx::programs::WriteCall& call) override {
    return m_inner.writeFrames(call);
  }
  std::optional<int> lastLoggedProgram() const override { return m_inner.lastLoggedProgram(); }
  void appendLog(int programCode, int resultCode) override {
    m_inner.appendLog(programCode, resultCode);
  }
  void noteRead(int program, std::uint16_t index, bool received) override {
    m_inner.noteRead(program, index, received);
    ++m_readsNoted;
  }
  // The thread's reads so far: one of them may have brought a missing program or lost one.
  std::uint64_t readsNoted() const { return m_readsNoted; }
  // A codec's read failure on a line that has gone says nothing of its own: the thread's one
  // notice of the lost line does.
  void postNotice(const std::string& text) override {
    if (m_link && lineGone(*m_link)) return;
    m_sink.notice(CommNotice{text, false});
  }

 private:
  qx::programs::ProgramLink& m_inner;
  CommMessageSink& m_sink;
  Link* m_link;
  std::uint64_t m_readsNoted = 0;  // worker only
};

CommThreadSetup CommThreadSetup::globals(qx::programs::ProgramLink& transport,
                                         CommMessageSink& sink, Link* link) {
  return CommThreadSetup{.db = g_database,
                         .changes = g_change_flags,
                         .comm = g_comm_state,
                         .session = g_session_flags,
                         .control = g_session_control,
                         .transport = transport,
                         .sink = sink,
                         .link = link,
                         .log = nullptr,
                         .log_path = {},
                         .clock = nullptr,
                         .timing = {},
                         .receivers = nullptr,
                         .sendOnly = false};
}

CommunicationThread::CommunicationThread(CommThreadSetup setup)
    : m_setup(std::move(setup)),
      m_service(m_setup.control),
      m_noticeLink(std::make_unique<NoticeLink>(m_setup.transport, m_setup.sink, m_setup.link)),
      // The thread serves a session on the line.
      m_session{m_setup.db, m_setup.changes, m_setup.comm, m_setup.session, *m_noticeLink, true,
                this},
      m_clock(m_setup.clock ? *m_setup.clock : systemClock()) {}

CommunicationThread::~CommunicationThread() {
  stopAndJoin();
  releaseLink();
  m_service.detachThread(this);
}

void CommunicationThread::start() {
  if (m_thread.joinable()) return;
  CommState& comm = m_setup.comm;
  // An abort or an end that an earlier thread was given is not this one's.
  comm.g_comm_abort = 0;
  comm.g_thread_stop = 0;
  m_service.threadStarting();
  if (m_setup.sendOnly) startSendOnly();
  comm.g_receive_busy = m_setup.sendOnly ? 0 : 1;
  // A recount an earlier thread left untaken goes with this count.
  const unsigned long recountAsked = m_service.receiveRecount().asked;
  CountReceiveBlocks(m_setup.changes, comm, m_session.model());
  comm.g_receive_blocks_left = 0;
  m_service.receiveRecountServed(recountAsked);
  if (m_setup.link) {
    m_setup.link->port().setSilenceLimit(m_setup.timing.silence_ms);
    m_setup.link->port().setLongWaitNotice(m_setup.timing.long_wait_ms,
                                           [this](bool waiting) { longWait(waiting); });
    m_noticeSet = true;
  }
  // The session's download began with the connect's own reads.
  const std::uint64_t appended = logAppended();
  const std::uint64_t mark = comm.g_download_log_mark.load();
  m_sessionMark = mark <= appended ? mark : appended;
  m_receiving = true;
  m_running = true;
  // The window's requests wake the thread from its sleep.
  m_service.attachThread(this, [this] { wakeForRequest(); });
  m_thread = std::thread([this] { run(); });
}

void CommunicationThread::startSendOnly() {
  CommState& comm = m_setup.comm;
  m_service.sendOnlyStart();
  comm.g_system_stage_due = 0;
  comm.g_all_ports_received = 1;
  comm.g_stage_done.fill(1);
  comm.g_station_fetched.fill(1);
  comm.g_trunk_fetched.fill(1);
}

void CommunicationThread::stop() {
  {
    std::lock_guard lock(m_wakeMutex);
    m_stopRequested = true;
  }
  // A thread that has ended already (after Initialize System) leaves the flags to the session.
  if (!m_running.load()) return;
  m_setup.comm.g_comm_abort = 1;
  m_wake.notify_all();
  if (m_setup.link) m_setup.link->abortWaits();
}

void CommunicationThread::join() {
  const bool ran = m_thread.joinable();
  if (ran) m_thread.join();
  // A recount or a join asked for after the worker's last count is taken as it leaves: no thread
  // is there to take it any more.
  if (!m_service.detachThread(this) || !ran) return;
  takeReceiveRecount();
  TakeJoinedSend(m_service, m_setup.comm);
}

void CommunicationThread::stopAndJoin() {
  if (!m_thread.joinable()) return;
  stop();
  join();
  releaseLink();
  // The line is free again for the exchanges that end the session.
  if (m_setup.link) m_setup.link->clearAbort();
}

void CommunicationThread::releaseLink() {
  if (m_setup.link && m_noticeSet) m_setup.link->port().setLongWaitNotice(0, {});
  m_noticeSet = false;
}

void CommunicationThread::longWait(bool waiting) {
  // A command of the dialog that waits on the same line has its own ways of telling.
  if (std::this_thread::get_id() != m_worker.load()) return;
  CommState& comm = m_setup.comm;
  comm.g_waiting_for_system = waiting ? 1 : 0;
  post(comm.g_send_pass_active.load() ? WM_COMM_SEND_PROGRESS : WM_COMM_RECEIVE_PROGRESS);
}

bool CommunicationThread::servesRequests() const {
  if (!m_running.load() || m_passesEnded.load()) return false;
  // A thread told to end (a reported Close, its stop, its line gone, an end or an exit of the
  // session asked for) ends after the pass in hand, and a request made now goes unserved. Asked
  // from the window's side: the line counts as lost once the session knows its system gone.
  const SessionRequests r = m_service.requests();
  const OwnStops own{
      .threadStopped = m_setup.comm.g_thread_stop.load() != 0 || m_stopRequested.load(),
      .lineLost = m_setup.control.systemGone()};
  return !workStops(Work::Passes, r, own) && !workStops(Work::NextPass, r, own);
}

bool CommunicationThread::waitForSendPass(int limit_ms, const std::function<void()>& pump,
                                          int step_ms) {
  const CommState& comm = m_setup.comm;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    if (!m_setup.control.sendOutstanding()) return true;
    if (!running()) return comm.g_send_pass_active.load() == 0;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (pump) pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(step_ms));
  }
}

void CommunicationThread::run() {
  m_worker = std::this_thread::get_id();
  // The port sleeps until a reply's last byte can be in: the default timer slack of 50 us
  // would come on top of each of those sleeps, several times a request.
  ::prctl(PR_SET_TIMERSLACK, 1UL);
  while (pass()) m_passes.fetch_add(1);
  m_passesEnded = true;
  finishThread();
  m_running = false;
}

void CommunicationThread::finishThread() {
  CommState& comm = m_setup.comm;
  comm.g_receive_busy = 0;
  comm.g_waiting_for_system = 0;
  restartReceiveProgress();
  post(WM_COMM_RECEIVE_PROGRESS);
}

void CommunicationThread::post(CommMessage message) { m_setup.sink.post(message); }

void CommunicationThread::pause(int ms) {
  const int real = m_clock.waitMs(ms);
  std::unique_lock lock(m_wakeMutex);
  m_wake.wait_for(lock, std::chrono::milliseconds(real), [this] { return m_stopRequested.load(); });
}

void CommunicationThread::wakeForRequest() {
  {
    std::lock_guard lock(m_wakeMutex);
    m_requested = true;
  }
  m_wake.notify_all();
}

void CommunicationThread::waitForRequest(int ms) {
  const int real = m_clock.waitMs(ms);
  std::unique_lock lock(m_wakeMutex);
  m_sleeping = true;
  m_wake.wait_for(lock, std::chrono::milliseconds(real),
                  [this] { return m_stopRequested.load() || m_requested; });
  m_requested = false;
  m_sleeping = false;
}

bool CommunicationThread::sleeping() const {
  std::lock_guard lock(m_wakeMutex);
  return m_sleeping;
}

bool CommunicationThread::idle(const SessionRequests& r) const {
  const CommState& comm = m_setup.comm;
  if (m_finished || comm.g_thread_stop.load() || m_lineLostSeen) return false;
  if (!comm.g_all_ports_received.load() ||
      !allStagesDone(shownAs(r.currentStation, r.currentTrunk)))
    return false;
  if (SessionService::requestPending(r) || r.end != SessionEnd::None) return false;
  // A command that holds the line ends with a request of its own, but is watched meanwhile.
  if (SessionService::lineHeld(r)) return false;
  if (receiveAgainDue(r) || comm.g_undo_after_rereceive.load() != UNDO_AFTER_RERECEIVE_NONE)
    return false;
  if (!comm.g_comm_log_written.load()) return false;
  if (r.deferred && !r.deferredReported) return false;
  const bool copyDue = (r.copyWaits[0] || r.copyWaits[1]) && !r.copyReported;
  const bool swapDue = (r.swapWaits[0] || r.swapWaits[1]) && !r.swapReported;
  return !copyDue && !swapDue;
}

std::uint64_t CommunicationThread::logAppended() {
  return (m_setup.log ? *m_setup.log : g_comm_log).appended();
}

std::vector<CommLogEntry> CommunicationThread::logSince(std::uint64_t mark) {
  CommLog& log = m_setup.log ? *m_setup.log : g_comm_log;
  std::vector<CommLogEntry> all = log.entries();
  const std::uint64_t appended = log.appended();
  const std::size_t fresh = static_cast<std::size_t>(
      std::min<std::uint64_t>(appended > mark ? appended - mark : 0, all.size()));
  return {all.end() - static_cast<std::ptrdiff_t>(fresh), all.end()};
}

void CommunicationThread::status(const std::string& text) {
  m_missingShown = false;
  m_setup.sink.notice(CommNotice{text, false, 1});
}

int CommunicationThread::stillMissing() {
  const CommLog& log = m_setup.log ? *m_setup.log : g_comm_log;
  m_readsCounted = m_noticeLink->readsNoted();
  return missingPrograms(logSince(m_sessionMark), log);
}

void CommunicationThread::statusOfMissing() { tellMissing(stillMissing()); }

void CommunicationThread::tellMissing(int missing) {
  status(missing > 0 ? notReceivedText(missing) : std::string());
  m_missingShown = missing > 0;
  m_missingTold = missing;
}

// A download that ends (the thread idle again) with programs still missing says so once, its
// progress having held the pane; a refused read that a later read brought is not missing,
// though the log keeps its failure. Every program of the session counts, whichever download
// missed it: a read of the thread's since (a page's own re-read) that brings a missing program
// or misses one more has the count said again, and the line emptied once none is missing. A
// reception whose progress held the pane (a page's re-read that failed again included) says the
// count again, as it stands: the window empties its progress once it is over.
void CommunicationThread::noteReceptionState(bool complete) {
  if (!complete) {
    m_receiving = true;
    return;
  }
  const bool paneTaken = m_receiving || m_progressLowered;
  if (!m_lineLostSeen && (paneTaken || m_noticeLink->readsNoted() != m_readsCounted)) {
    const int missing = stillMissing();
    if (missing > 0 ? paneTaken || missing != m_missingTold : m_missingShown) tellMissing(missing);
    m_missingTold = missing;
  }
  m_receiving = false;
  m_progressLowered = false;
}

bool CommunicationThread::transferStopped(Transfer transfer) const {
  return stops(transfer == Transfer::Reception ? Work::Reception : Work::Sending);
}

OwnStops CommunicationThread::own() const {
  const CommState& comm = m_setup.comm;
  return OwnStops{.threadStopped = comm.g_thread_stop.load() != 0 || m_stopRequested.load(),
                  .readsAborted = comm.g_comm_abort.load() != 0,
                  .lineLost = m_lineLostSeen,
                  .waitsBroken = m_setup.link != nullptr && m_setup.link->aborted()};
}

// Looked at live between two stages, two ports and two exchanges: a Close cuts a long download
// short.
bool CommunicationThread::stops(Work work) const { return m_setup.control.stops(work, own()); }

bool CommunicationThread::stops(Work work, const SessionRequests& now) const {
  return workStops(work, now, own());
}

bool CommunicationThread::lineLost() {
  if (m_lineLostSeen) return true;
  if (!m_setup.link || !lineGone(*m_setup.link)) return false;
  m_lineLostSeen = true;
  CommState& comm = m_setup.comm;
  // Nothing more goes to the line: every receiver is skipped, the transfer in hand ends, and
  // the thread finishes after this pass.
  comm.g_comm_abort = 1;
  const bool sending = comm.g_send_pass_active.load() != 0;
  const bool silent = m_setup.link->port().silenceExceeded();
  // The window knows it before the notice is shown: a command it runs meanwhile offers the
  // changes for a file only.
  m_setup.control.systemGone(silent ? SystemGone::Silent : SystemGone::LineLost);
  const char* text = sending  ? TEXT_LINE_LOST_SENDING
                     : silent ? TEXT_SYSTEM_NOT_ANSWERING
                              : TEXT_LINE_LOST_RECEIVING;
  m_setup.sink.notice(CommNotice{text, true});
  return true;
}

bool CommunicationThread::pass() {
  CommState& comm = m_setup.comm;
  // What the window has asked for, as this pass serves it.
  m_asked = m_service.requests();
  const SessionRequests& asked = m_asked;

  // The end.
  if (m_finished) return false;
  if (stops(Work::Passes, asked) || stops(Work::Passes)) {
    m_finished = true;
    receiveProgressToTotal();
    post(WM_COMM_RECEIVE_PROGRESS);
    return false;
  }
  // Stages whose data the system emptied; the ports again once no command holds the line.
  if (std::ranges::any_of(asked.stagesAgain, std::identity{})) {
    for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage)
      if (asked.stagesAgain[static_cast<std::size_t>(stage)]) comm.g_stage_done.set(stage, 0);
    m_service.stagesAgainServed(asked);
  }
  if (asked.portsAgain && !SessionService::lineHeld(asked)) {
    comm.g_all_ports_received = 0;
    m_service.portsAgainServed(asked);
  }
  // What is still to receive.
  restartReceiveProgress();
  // System programs the System Options sheet or a Receive-all asked for again.
  if (asked.systemPrograms || comm.g_system_stage_due.load()) systemProgramStage();
  // The toll restriction menu waits while its data are still to come.
  if (!stops(Work::Passes) && !comm.g_stage_done[RECEIVE_STAGE_TOLL].load())
    post(WM_COMM_TOLL_MENU);
  // The on-demand stages; a stage that runs may request its successor for this same pass.
  // A stage left over (a group opened meanwhile broke the chain) is requested in the
  // fallback order and served at once: the line never waits for the next pass between two
  // stages. With all done, the other ports.
  // Each round marks at least one stage done, so the rounds are bounded by the stages. A Close
  // or an Exit asked for meanwhile ends the download between two stages.
  for (int round = 0; round <= RECEIVE_STAGE_COUNT && !stops(Work::Stages); ++round) {
    for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage)
      if (!stops(Work::Stages) && stageDue(stage)) runStage(stage);
    if (stops(Work::Stages)) break;
    requestFallbackStage();
    bool due = false;
    for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage) due = due || stageDue(stage);
    if (!due) break;
  }
  if (!stops(Work::Stages) && allStagesDone(shown()) && !comm.g_all_ports_received.load())
    indexLoop();
  // Reload the open pages after a re-receive.
  if (comm.g_undo_after_rereceive.load() == UNDO_AFTER_RERECEIVE_DUE) {
    pause(m_setup.timing.short_ms);
    post(WM_COMM_UNDO);
    pause(m_setup.timing.short_ms);
    comm.g_undo_after_rereceive = UNDO_AFTER_RERECEIVE_NONE;
  }
  // The window's requests.
  ServeDialogRequests(*this, asked, m_setup.timing.short_ms);
  // comm.log gets what this pass logged.
  writeLogIfDue();
  // A line that went in the middle of the requests ends the session too.
  lineLost();
  // The requests as the pass leaves them: a command that holds the line, an end asked for.
  const SessionRequests left = m_service.requests();
  const bool held = SessionService::lineHeld(left);
  if (held) comm.g_all_ports_received = 1;
  // Idle or still downloading.
  if (comm.g_all_ports_received.load() &&
      allStagesDone(shownAs(left.currentStation, left.currentTrunk)) && !stops(Work::Passes)) {
    comm.g_receive_busy = 0;
    comm.g_reception_incomplete = 0;
    m_service.receptionServed(asked);
    receiveProgressToTotal();
    // The count of the missing reaches the window before the end of the progress that held the
    // pane: the window leaves a line that is not its progress, so the pane does not go empty
    // in between.
    noteReceptionState(true);
    post(WM_COMM_RECEIVE_PROGRESS);
  } else if (!stops(Work::Passes)) {
    comm.g_receive_busy = 1;
    comm.g_reception_incomplete = 1;
    m_service.receptionServed(asked);
    noteReceptionState(false);
  }
  // A held line is not a reception.
  if (held) comm.g_receive_busy = 0;
  // A session that is ending ends the thread after this pass, unless a command holds the line.
  if (stops(Work::NextPass, left)) m_finished = true;
  // Commands that waited for the thread, and a copy or swap whose data came.
  DispatchDeferredCommands(*this, m_setup.timing.dispatch_ms);
  // With nothing left to do the thread sleeps until the window asks for something, waking
  // only to look at the line; a request ends either sleep. Idle is judged on the requests as
  // they stand now: this pass has served some of those it took.
  waitForRequest(idle(m_service.requests()) ? m_setup.timing.line_check_ms
                                            : m_setup.timing.pass_ms);
  return true;
}

void CommunicationThread::writeLogIfDue() {
  CommState& comm = m_setup.comm;
  // A session closed meanwhile has what was logged since the last write written now.
  if (comm.g_comm_log_written.load() && !stops(Work::Passes)) return;
  CommLog& log = m_setup.log ? *m_setup.log : g_comm_log;
  // A failed write leaves the entries unwritten, so the flush at the end of the session or at
  // exit tries again; the user is told once, for the status bar points to the log.
  (void)log.writeTo(m_setup.log_path.empty() ? commLogFilePath() : m_setup.log_path);
  comm.g_comm_log_written = 1;
  if (const std::string told = log.takeFailureToTell(); !told.empty())
    m_setup.sink.notice(CommNotice{told});
}

}  // namespace qx::session
