#include "core/session/comm_thread.h"

#include <sys/prctl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <span>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/database/station_fetch.h"
#include "core/programs/download.h"
#include "core/programs/program_table.h"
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
using qx::programs::ReceiveOutcome;
using qx::programs::Transfer;

namespace {

constexpr int kLastStage = RECEIVE_STAGE_8008;

// The group each on-demand stage refreshes: 8004 to 8008 that of the Voice Mail sub-group
// sheets that show them.
constexpr std::array<int, RECEIVE_STAGE_COUNT> kStageGroup = {
    WAITING_COS,        WAITING_TIMERS,     WAITING_ACCOUNTS,          WAITING_GROUPS,
    WAITING_CALLER_ID,  WAITING_DID,        WAITING_SYSTEM_SPEED_DIAL, WAITING_TOLL_RESTRICTION,
    WAITING_STATIONS,   WAITING_TRUNKS,     WAITING_DSS_CONSOLE,       WAITING_VOICE_MAIL,
    WAITING_VOICE_MAIL, WAITING_VOICE_MAIL, WAITING_VOICE_MAIL,        WAITING_VOICE_MAIL,
    WAITING_VOICE_MAIL};

// The stage requested when a pass finds stages not done, one per pass.
constexpr std::array<int, RECEIVE_STAGE_COUNT> kFallbackOrder = {
    RECEIVE_STAGE_0101,      RECEIVE_STAGE_1201, RECEIVE_STAGE_1002,     RECEIVE_STAGE_TIMERS,
    RECEIVE_STAGE_CALLER_ID, RECEIVE_STAGE_DID,  RECEIVE_STAGE_STATIONS, RECEIVE_STAGE_TRUNKS,
    RECEIVE_STAGE_TOLL,      RECEIVE_STAGE_1704, RECEIVE_STAGE_1101,     RECEIVE_STAGE_VOICE_MAIL,
    RECEIVE_STAGE_8004,      RECEIVE_STAGE_8005, RECEIVE_STAGE_8006,     RECEIVE_STAGE_8007,
    RECEIVE_STAGE_8008};

int stageStep(int stage, bool big) {
  switch (stage) {
    case RECEIVE_STAGE_TIMERS:
      return big ? 8 : 4;
    case RECEIVE_STAGE_CALLER_ID:
    case RECEIVE_STAGE_VOICE_MAIL:
      return 2;
    case RECEIVE_STAGE_DID:
      return big ? 3 : 0;
    case RECEIVE_STAGE_TOLL:
      return 42;
    case RECEIVE_STAGE_STATIONS:
      return 11;
    case RECEIVE_STAGE_TRUNKS:
      return 5;
    default:
      return 1;
  }
}

// The system-wide programs downloaded again after a Receive-all, and the group each refreshes.
struct SystemStageProgram {
  int program;
  int group;
  bool bigOnly;
};
constexpr SystemStageProgram kSystemStage[] = {
    {501, WAITING_EXTENSION_NUMBERING, false},
    {502, WAITING_EXTENSION_NUMBERING, false},
    {503, WAITING_EXTENSION_NUMBERING, false},
    {510, WAITING_EXTENSION_NUMBERING, false},
    {511, WAITING_EXTENSION_NUMBERING, false},
    {9902, WAITING_PORTS, false},
    {9903, WAITING_PORTS, false},
    {9904, WAITING_PORTS, true},
    {301, WAITING_SYSTEM, false},
    {302, WAITING_SYSTEM, false},
    {201, WAITING_SYSTEM, false},
    {801, WAITING_SYSTEM, false},
    {9905, WAITING_SYSTEM, false},
    {9803, WAITING_SYSTEM, false},
    {9805, WAITING_SYSTEM, false},
    {202, WAITING_SYSTEM, false},
    {203, WAITING_SYSTEM, false},
    {610, WAITING_SYSTEM, false},
};

// Per-index programs of the index loop and the rows of their per-index received flags.
struct IndexProgram {
  int program;
  int row;
};
constexpr IndexProgram kTrunkPrograms[] = {{1001, TRUNK_RECEIVED_1001},
                                           {1003, TRUNK_RECEIVED_1003},
                                           {1004, TRUNK_RECEIVED_1004},
                                           {1005, TRUNK_RECEIVED_1005},
                                           {1006, TRUNK_RECEIVED_1006}};
constexpr IndexProgram kKeyPrograms[] = {
    {1701, STATION_RECEIVED_1701}, {1703, STATION_RECEIVED_1703}, {1705, STATION_RECEIVED_1705}};
constexpr IndexProgram kStationPrograms[] = {
    {1801, STATION_RECEIVED_1801}, {1802, STATION_RECEIVED_1802},
    {1803, STATION_RECEIVED_1803}, {1804, STATION_RECEIVED_1804},
    {1805, STATION_RECEIVED_1805}, {1806, STATION_RECEIVED_1806_COPY},
    {1807, STATION_RECEIVED_1807}, {1808, STATION_RECEIVED_1808}};

bool trunkProgram(int program) { return program >= 1001 && program <= 1006; }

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
  }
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
  restartReceiveProgress();
  comm.g_receive_blocks_left = 0;
  if (m_setup.link) {
    m_setup.link->port().setSilenceLimit(m_setup.timing.silence_ms);
    m_setup.link->port().setLongWaitNotice(m_setup.timing.long_wait_ms,
                                           [this](bool waiting) { longWait(waiting); });
    m_noticeSet = true;
  }
  // The download began with the connect's own reads.
  const std::uint64_t appended = logAppended();
  const std::uint64_t mark = comm.g_download_log_mark.load();
  m_receiveMark = mark <= appended ? mark : appended;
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
  // A recount or a join asked for after the worker's last count: no other thread is to take it.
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
  m_setup.sink.notice(CommNotice{text, false, 1});
}

// A download that ends (the thread idle again) with programs still missing says so once; a
// refused read that a later read brought is not missing, though the log keeps its failure.
void CommunicationThread::noteReceptionState(bool complete) {
  if (!complete) {
    m_receiving = true;
    return;
  }
  if (m_receiving && !m_lineLostSeen) {
    const CommLog& log = m_setup.log ? *m_setup.log : g_comm_log;
    if (const int missing = missingPrograms(logSince(m_receiveMark), log))
      status(notReceivedText(missing));
  }
  m_receiving = false;
  m_receiveMark = logAppended();
}

bool CommunicationThread::transferStopped(Transfer transfer) const {
  if (transfer == Transfer::Reception)
    return m_setup.comm.g_comm_abort.load() != 0 || m_service.transferGivenUp();
  return m_lineLostSeen || m_service.transferToStop();
}

bool CommunicationThread::stopRequested() const {
  // Looked at live between two stages and two ports: a Close cuts a long download short.
  return m_setup.comm.g_thread_stop.load() != 0 || m_stopRequested.load() ||
         m_service.sessionClosed();
}

bool CommunicationThread::stopRequested(const SessionRequests& now) const {
  return m_setup.comm.g_thread_stop.load() != 0 || m_stopRequested.load() ||
         now.end == SessionEnd::Closed;
}

bool CommunicationThread::transferBroken() {
  return m_stopRequested.load() || (m_setup.link && m_setup.link->aborted());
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
  const char* text = sending                                  ? TEXT_LINE_LOST_SENDING
                     : m_setup.link->port().silenceExceeded() ? TEXT_SYSTEM_NOT_ANSWERING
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
  if (asked.exit || stopRequested()) {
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
  if (!stopRequested() && !comm.g_stage_done[RECEIVE_STAGE_TOLL].load()) post(WM_COMM_TOLL_MENU);
  // The on-demand stages; a stage that runs may request its successor for this same pass.
  // A stage left over (a group opened meanwhile broke the chain) is requested in the
  // fallback order and served at once: the line never waits for the next pass between two
  // stages. With all done, the other ports.
  // Each round marks at least one stage done, so the rounds are bounded by the stages.
  for (int round = 0; round <= RECEIVE_STAGE_COUNT && !stopRequested(); ++round) {
    for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage)
      if (!stopRequested() && stageDue(stage)) runStage(stage);
    if (stopRequested()) break;
    requestFallbackStage();
    bool due = false;
    for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage) due = due || stageDue(stage);
    if (!due) break;
  }
  if (!stopRequested() && allStagesDone(shown()) && !comm.g_all_ports_received.load()) indexLoop();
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
      allStagesDone(shownAs(left.currentStation, left.currentTrunk)) && !stopRequested()) {
    comm.g_receive_busy = 0;
    comm.g_reception_incomplete = 0;
    m_service.receptionServed(asked);
    receiveProgressToTotal();
    post(WM_COMM_RECEIVE_PROGRESS);
    noteReceptionState(true);
  } else if (!stopRequested()) {
    comm.g_receive_busy = 1;
    comm.g_reception_incomplete = 1;
    m_service.receptionServed(asked);
    noteReceptionState(false);
  }
  // A held line is not a reception.
  if (held) comm.g_receive_busy = 0;
  // A session that is ending ends the thread after this pass, unless a command holds the line.
  if ((left.end != SessionEnd::None || m_lineLostSeen) && !held) m_finished = true;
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
  if (comm.g_comm_log_written.load() && !m_service.sessionClosed()) return;
  CommLog& log = m_setup.log ? *m_setup.log : g_comm_log;
  // A failed write leaves the entries unwritten, so the flush at the end of the session or at
  // exit tries again; the user is told once, for the status bar points to the log.
  (void)log.writeTo(m_setup.log_path.empty() ? commLogFilePath() : m_setup.log_path);
  comm.g_comm_log_written = 1;
  if (const std::string told = log.takeFailureToTell(); !told.empty())
    m_setup.sink.notice(CommNotice{told});
}

void CommunicationThread::takeReceiveRecount() {
  const SessionService::Recount recount = m_service.receiveRecount();
  if (!recount.count) return;
  m_setup.comm.g_receive_blocks_total = *recount.count;
  m_setup.comm.g_receive_blocks_left = *recount.count;
  m_service.receiveRecountServed(recount.asked);
}

void CommunicationThread::restartReceiveProgress() {
  const unsigned long asked = m_service.receiveRecount().asked;
  RecountReceiveProgress(m_setup.changes, m_setup.comm, m_session.model());
  m_service.receiveRecountServed(asked);
}

void CommunicationThread::receiveProgressToTotal() {
  takeReceiveRecount();
  m_setup.comm.g_receive_blocks_left = m_setup.comm.g_receive_blocks_total.load();
}

void CommunicationThread::lowerProgress(int by) {
  takeReceiveRecount();
  m_setup.comm.g_receive_blocks_left -= by;
}

void CommunicationThread::refresh(int group) {
  const auto waiting = static_cast<WaitingGroup>(group);
  if (!m_service.onlyGroupWaiting(waiting)) return;
  pause(m_setup.timing.short_ms);
  m_service.groupDataArrived(waiting);
  post(WM_COMM_REFRESH_GROUP);
}

qx::programs::Receiver CommunicationThread::receiverOf(int program) const {
  return m_setup.receivers ? m_setup.receivers(program) : qx::programs::findReceiver(program);
}

CommunicationThread::Shown CommunicationThread::shownAs(int station, int trunk) {
  return {station >= 1 && station <= static_cast<int>(STATION_PORT_COUNT) ? station - 1 : 0,
          trunk >= 1 && trunk <= static_cast<int>(TRUNK_COUNT) ? trunk - 1 : 0};
}

CommunicationThread::Shown CommunicationThread::shown() const {
  return shownAs(m_service.currentStation(), m_service.currentTrunk());
}

void CommunicationThread::systemProgramStage() {
  CommState& comm = m_setup.comm;
  const ChangeFlags& changes = m_setup.changes;
  post(WM_COMM_RECEIVE_PROGRESS);
  m_service.systemProgramsWait();
  const bool big = m_session.model() == MODEL_QX2000;
  for (const SystemStageProgram& p : kSystemStage) {
    if (p.bigOnly && !big) continue;
    const CatalogueProgram* info = findCatalogueProgram(p.program);
    if (info && info->received >= 0 && changes.g_program_received.get(info->received)) continue;
    if (auto receive = receiverOf(p.program))
      if (!m_session.stopped(Transfer::Reception)) receive(m_session, -1);
    lowerProgress(1);
    post(WM_COMM_RECEIVE_PROGRESS);
    refresh(p.group);
    lineLost();
  }
  comm.g_system_stage_due = 0;
  m_service.systemProgramsServed(m_asked);
}

bool CommunicationThread::stageDone(int stage, const Shown* at) const {
  const CommState& comm = m_setup.comm;
  if (stage == RECEIVE_STAGE_STATIONS || stage == RECEIVE_STAGE_TRUNKS) {
    const Shown now = at ? *at : shown();
    return stage == RECEIVE_STAGE_STATIONS ? comm.g_station_fetched.get(now.stationPort) != 0
                                           : comm.g_trunk_fetched.get(now.trunk) != 0;
  }
  return comm.g_stage_done.get(stage) != 0;
}

bool CommunicationThread::stageRequested(int stage) const {
  return m_asked.stages[static_cast<std::size_t>(stage)] ||
         m_setup.comm.g_stage_chained.get(stage) != 0;
}

bool CommunicationThread::stageDue(int stage) const {
  return stageRequested(stage) && !stageDone(stage);
}

bool CommunicationThread::receiveAgainDue(const SessionRequests& r) const {
  return r.systemPrograms || m_setup.comm.g_system_stage_due.load() != 0 || r.portsAgain ||
         std::ranges::any_of(r.stagesAgain, std::identity{});
}

bool CommunicationThread::allStagesDone(const Shown& at) const {
  for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage)
    if (!stageDone(stage, &at)) return false;
  return true;
}

void CommunicationThread::runStage(int stage) {
  if (stage < 0 || stage >= RECEIVE_STAGE_COUNT) return;
  CommState& comm = m_setup.comm;
  const bool toll = stage == RECEIVE_STAGE_TOLL;
  if (toll) post(WM_COMM_TOLL_MENU);
  const auto& dispatcher = qx::programs::missingDispatchers()[static_cast<std::size_t>(stage)];
  // The station and trunk stages bring the item the pages show, taken as the stage begins: it
  // is that item that they mark fetched.
  const bool station = stage == RECEIVE_STAGE_STATIONS;
  const bool trunk = stage == RECEIVE_STAGE_TRUNKS;
  const Shown now = shown();
  const int item = station ? now.stationPort : now.trunk;
  if (station || trunk) {
    receiveItem(dispatcher, item, station);
  } else {
    qx::programs::runDispatcher(m_session, dispatcher);
  }
  if (toll) {
    {
      std::lock_guard lock(databaseMutex());
      m_setup.db.g_toll_region_locked = 0;
    }
    post(WM_COMM_TOLL_MENU);
  }
  lowerProgress(stageStep(stage, m_session.model() == MODEL_QX2000));
  post(WM_COMM_RECEIVE_PROGRESS);
  if (station)
    comm.g_station_fetched.set(item, 1);
  else if (trunk)
    comm.g_trunk_fetched.set(item, 1);
  else
    comm.g_stage_done.set(stage, 1);
  chainFrom(stage);
  refresh(kStageGroup[static_cast<std::size_t>(stage)]);
  if (toll) {
    post(WM_COMM_TOLL_MENU);
    if (m_service.takeUndoAfterToll()) {
      pause(m_setup.timing.short_ms);
      post(WM_COMM_UNDO);
      pause(m_setup.timing.short_ms);
    }
  }
  lineLost();
}

void CommunicationThread::receiveItem(const qx::programs::MissingDispatcher& dispatcher, int index,
                                      bool station) {
  for (const qx::programs::DispatchCall& call : dispatcher.calls) {
    if (m_session.stopped(Transfer::Reception)) continue;
    // A QX2000's voice-mail ports have no key programs.
    if (station && !portFetchBrings(call.program, index + 1, m_session.model())) continue;
    if (auto receive = qx::programs::findReceiver(call.program)) receive(m_session, index);
  }
}

void CommunicationThread::chainFrom(int stage) {
  if (stage >= kLastStage) return;
  const int successor = stage + 1;
  // A group the installer opened meanwhile, further down the chain, is served first.
  for (int later = successor + 1; later <= kLastStage; ++later) {
    if (stage == RECEIVE_STAGE_DID && later == RECEIVE_STAGE_TOLL) continue;
    if (stage == RECEIVE_STAGE_1101 && later == RECEIVE_STAGE_STATIONS) continue;
    if (stageRequested(later)) return;
  }
  m_setup.comm.g_stage_chained.set(successor, 1);
}

void CommunicationThread::requestFallbackStage() {
  for (int stage : kFallbackOrder) {
    if (!stageDone(stage)) {
      m_setup.comm.g_stage_chained.set(stage, 1);
      return;
    }
  }
}

void CommunicationThread::receiveAt(int program, int index, bool lower) {
  ChangeFlags& changes = m_setup.changes;
  const bool trunk = trunkProgram(program);
  int row = -1;
  for (const auto& list :
       {std::span<const IndexProgram>(kTrunkPrograms), std::span<const IndexProgram>(kKeyPrograms),
        std::span<const IndexProgram>(kStationPrograms)})
    for (const IndexProgram& p : list)
      if (p.program == program) row = p.row;
  const int received =
      trunk ? changes.g_trunk_received.get(row, index) : changes.g_station_received.get(row, index);
  if (received || m_session.stopped(Transfer::Reception)) return;
  if (auto receive = receiverOf(program)) {
    if (receive(m_session, index) == ReceiveOutcome::Received) {
      if (trunk) {
        changes.g_trunk_received.set(row, index, 1);
      } else {
        changes.g_station_received.set(row, index, 1);
        if (program == 1806) changes.g_station_received.set(STATION_RECEIVED_1806, index, 1);
      }
      itemProgramCame(trunk, index);
    }
  }
  if (lower) lowerProgress(1);
  post(WM_COMM_RECEIVE_PROGRESS);
  lineLost();
}

void CommunicationThread::itemProgramCame(bool trunk, int index) {
  // Only the item shown, once its last missing program is in: its page stays greyed until then
  // (an earlier read of it failed) and its group waits. The ports the loop merely passes over
  // refresh nothing.
  const Shown now = shown();
  if (index != (trunk ? now.trunk : now.stationPort)) return;
  const ChangeFlags& changes = m_setup.changes;
  if (trunk) {
    for (const IndexProgram& p : kTrunkPrograms)
      if (!changes.g_trunk_received.get(p.row, index)) return;
  } else if (!stationDataReceived(changes, index + 1, m_session.model())) {
    return;
  }
  refresh(trunk ? WAITING_TRUNKS : WAITING_STATIONS);
}

void CommunicationThread::indexLoop() {
  CommState& comm = m_setup.comm;
  const bool big = m_session.model() == MODEL_QX2000;
  const int trunkBound = big ? static_cast<int>(TRUNK_COUNT) : static_cast<int>(TRUNK_COUNT_QX1000);
  const int stationBound =
      big ? static_cast<int>(STATION_COUNT_QX2000) : static_cast<int>(STATION_COUNT_QX1000);
  constexpr int kEnd = static_cast<int>(STATION_PORT_COUNT);
  auto toTotal = [&] {
    receiveProgressToTotal();
    post(WM_COMM_RECEIVE_PROGRESS);
  };

  int last = 0;
  // The station and trunk stages brought the items shown then, port 0 only when it was shown:
  // what came is skipped without a read.
  for (int index = 0; index < kEnd;) {
    // What the window asks as this port comes, in one look.
    const SessionRequests now = m_service.requests();
    // A pass asked for, or a command that holds the line (the PC card): the download stops here.
    const bool held = now.hold == LineHold::Held || now.hold == LineHold::SendFirst;
    if (now.pass || held || stopRequested(now)) break;
    comm.g_receive_busy = 1;
    if (m_lineLostSeen || SessionService::transferToStop(now)) {
      index = kEnd;
      toTotal();
    }
    if (now.stopReceiving) {
      index = kEnd;
      toTotal();
      last = kEnd;
    }
    if (index < kEnd) {
      last = index;
      if (index < trunkBound)
        for (const IndexProgram& p : kTrunkPrograms) receiveAt(p.program, index, true);
      const bool vmPort = index >= static_cast<int>(VOICE_MAIL_PORT_FIRST);
      if (index < stationBound || vmPort) {
        const bool lower = index < stationBound;
        if (!vmPort || !big)
          for (const IndexProgram& p : kKeyPrograms) receiveAt(p.program, index, lower);
        for (const IndexProgram& p : kStationPrograms) receiveAt(p.program, index, lower);
      }
      if (!big && index == stationBound - 1) receiveProgressToTotal();
    }
    if (++index >= kEnd) {
      toTotal();
      break;
    }
  }
  comm.g_all_ports_received = last >= static_cast<int>(STATION_COUNT_QX2000) ? 1 : 0;
}

}  // namespace qx::session
