#pragma once
// The one background worker of an online session. After logon it downloads every program the
// connect did not (the on-demand stages in their chaining order, then every remaining station
// and trunk), serves the dialog's requests (port data for copy and swap, a new download, the
// send pass) and re-runs deferred commands, a pass at a time, until Close ends it. With nothing
// left to do it sleeps until the dialog asks for something (through SessionControl, which wakes
// it) or until it is time to look at the line. It reports only through its message sink.
//
//   session::CommMessageQueue queue;                    // or the GUI's bridge
//   session::CommunicationThread thread(session::CommThreadSetup::globals(transport, queue));
//   thread.start();
//   ...
//   thread.stopAndJoin();  // Close and Exit: before the port is touched
#if defined(QX_WINDOW_SIDE) && !defined(QX_THREAD_OWNER)
#error "Only the bridge that owns the communication thread includes it: use SessionControl."
#endif

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "core/link/comm_log.h"
#include "core/link/link.h"
#include "core/link/link_clock.h"
#include "core/programs/download.h"
#include "core/programs/program_def.h"
#include "core/session/comm_messages.h"
#include "core/session/send_pass.h"
#include "core/session/session_service.h"

namespace qx::session {

using link::CommLog;
using link::CommLogEntry;
using link::Link;
using link::LinkClock;

struct CommThreadTiming {
  int pass_ms = 500;                         // the sleep that ends a pass with work left
  int short_ms = PASS_SHORT_PAUSE_MS;        // before refresh and undo posts
  int dispatch_ms = PASS_DISPATCH_PAUSE_MS;  // before deferred-command and resume posts
  // The system left the thread's writes unanswered this long (link time): the session ends.
  int silence_ms = 30 * 1000;
  // A wait unanswered this long (link time) shows in the progress as waiting for the system.
  int long_wait_ms = 3000;
  // The sleep of a thread with nothing to do, ended by the window's next request: the line is
  // looked at this often (a hang-up while the session idles).
  int line_check_ms = 2000;
};

struct CommThreadSetup {
  qx::core::SystemDatabase& db;
  qx::core::ChangeFlags& changes;
  qx::core::CommState& comm;
  qx::core::SessionFlags& session;
  SessionControl& control;               // what the window asks of the thread
  qx::programs::ProgramLink& transport;  // the codecs' link
  CommMessageSink& sink;
  Link* link = nullptr;    // its waits are broken on stop; its line is watched for a hang-up
  CommLog* log = nullptr;  // nullptr: the program's g_comm_log
  std::filesystem::path log_path;    // empty: comm.log in the state folder
  const LinkClock* clock = nullptr;  // nullptr: the real clock
  CommThreadTiming timing;
  // The receivers of the index loop and the system-program stage; nullptr: the program table.
  qx::programs::ReceiverLookup receivers = nullptr;
  // A thread started again to send what changed after its session's reception had ended: the
  // download counts as over, nothing holds or closes the session, and no new download is asked
  // for.
  bool sendOnly = false;

  // The program's tables and flags.
  static CommThreadSetup globals(qx::programs::ProgramLink& transport, CommMessageSink& sink,
                                 Link* link = nullptr);
};

class CommunicationThread final : private PassEnvironment, private qx::programs::TransferControl {
 public:
  explicit CommunicationThread(CommThreadSetup setup);
  ~CommunicationThread() override;  // stops and joins
  CommunicationThread(const CommunicationThread&) = delete;
  CommunicationThread& operator=(const CommunicationThread&) = delete;

  // Starts the worker (once): the receive progress is reset and the first pass begins.
  void start();
  // Asks the worker to end at the top of its next pass; breaks its pause and the link's wait in
  // hand. Returns at once.
  void stop();
  void join();
  // Close and Exit: stop, then wait until the worker has ended. After this nothing of the
  // thread touches the line.
  void stopAndJoin();
  bool running() const { return m_running.load(); }
  // The worker still serves the window's requests: it runs and has not left its passes. A thread
  // that has ended its reception for an Exit or a Close is running a little longer while it
  // winds up, but it will never take a send asked of it now.
  bool servesRequests() const;

  // Waits until no send is asked for and no send pass runs (or the thread has ended), at most
  // limit_ms, calling pump (the dialog paints) every step_ms. True when the pass has ended.
  bool waitForSendPass(int limit_ms, const std::function<void()>& pump = {}, int step_ms = 20);

  // The passes completed so far (tests and benchmarks follow the thread with it).
  long passes() const { return m_passes.load(); }
  // The thread sleeps between two passes (idle, or pausing with work left).
  bool sleeping() const;

 private:
  class NoticeLink;

  void run();
  bool pass();  // one pass; false when the thread is to end
  // Nothing for a pass to do until the window asks for something or the line changes: what
  // the requests `r` (a copy) and the thread's own state say.
  bool idle(const SessionRequests& r) const;
  // The send-only start: the download as over.
  void startSendOnly();
  // Sleeps at most ms (the thread's clock), less when a request comes or the thread is stopped.
  void waitForRequest(int ms);
  void wakeForRequest();
  void finishThread();

  void systemProgramStage();
  // The station port and trunk the pages show (0-based).
  struct Shown {
    int stationPort = 0;
    int trunk = 0;
  };
  // As the session object has them now: a stage begins with them, the index loop compares
  // what it brings with them.
  Shown shown() const;
  static Shown shownAs(int station, int trunk);  // from 1-based numbers
  // The station and trunk stages are done by the items shown (`at`, or those shown now).
  bool stageDone(int stage, const Shown* at = nullptr) const;
  // Asked for by the window (this pass's copy) or by the thread's own chaining.
  bool stageRequested(int stage) const;
  bool stageDue(int stage) const;
  // Something asked to be received again has still to be.
  bool receiveAgainDue(const SessionRequests& r) const;
  void runStage(int stage);
  // The programs of a station (trunk) stage for the port or trunk at index.
  void receiveItem(const qx::programs::MissingDispatcher& dispatcher, int index, bool station);
  void chainFrom(int stage);
  void requestFallbackStage();
  bool allStagesDone(const Shown& at) const;
  void indexLoop();
  void receiveAt(int program, int index, bool lower);
  // A read of the index loop brought a program of the station (trunk) at index.
  void itemProgramCame(bool trunk, int index);
  // The receive progress: counted again from what is still to receive, at its total, lowered by
  // `by`. A recount the window asked for (after a copy or swap) gives way to the first and is
  // taken before the others: the progress goes on from it.
  void restartReceiveProgress();
  void receiveProgressToTotal();
  void lowerProgress(int by);
  void takeReceiveRecount();
  void refresh(int waitingGroup);
  qx::programs::Receiver receiverOf(int program) const;
  void writeLogIfDue();

  // PassEnvironment.
  qx::programs::ProgramSession& session() override { return m_session; }
  SessionService& service() override { return m_service; }
  void post(CommMessage message) override;
  void pause(int ms) override;
  bool lineLost() override;
  std::uint64_t logAppended() override;
  bool stops(Work work) const override;
  std::vector<CommLogEntry> logSince(std::uint64_t mark) override;
  void status(const std::string& text) override;
  void statusOfMissing() override;
  // The programs of the session's downloads whose reads failed and have not come since.
  int stillMissing();
  // Pane 1's line of them: the count, or empty when none is missing.
  void tellMissing(int missing);
  void noteReceptionState(bool complete);
  // TransferControl: the codecs of the thread's session ask the one question, of their reads
  // or their writes.
  bool transferStopped(qx::programs::Transfer transfer) const override;
  // The one question (workStops) on `now`, a copy of the window's requests; stops(work) asks it
  // on the requests as they stand.
  bool stops(Work work, const SessionRequests& now) const;
  // What the thread knows of itself, for the one question.
  OwnStops own() const;
  // From the port, on the thread that waits: the thread's own long waits show in the progress.
  void longWait(bool waiting);
  void releaseLink();

  CommThreadSetup m_setup;
  SessionService m_service;
  std::unique_ptr<NoticeLink> m_noticeLink;
  qx::programs::ProgramSession m_session;
  const LinkClock& m_clock;

  std::thread m_thread;
  mutable std::mutex m_wakeMutex;
  std::condition_variable m_wake;
  bool m_requested = false;  // a request came since the last sleep (under m_wakeMutex)
  bool m_sleeping = false;   // (under m_wakeMutex)
  std::atomic<bool> m_stopRequested{false};
  std::atomic<bool> m_running{false};
  std::atomic<bool> m_passesEnded{false};  // the worker has left its passes
  std::atomic<long> m_passes{0};
  std::atomic<std::thread::id> m_worker{};
  bool m_noticeSet = false;  // the port tells this thread of long waits (owner's thread only)
  SessionRequests m_asked;   // the requests this pass serves (worker only)
  bool m_finished = false;   // the loop's finished mark (worker only)
  // The line has gone: the notice went out once, and the thread ends the transfer in hand and
  // then itself (worker only).
  bool m_lineLostSeen = false;
  // The download and the programs it missed, as pane 1 counts them (worker only).
  bool m_receiving = true;           // a download is under way
  std::uint64_t m_sessionMark = 0;   // the log's count when the session's download began
  std::uint64_t m_readsCounted = 0;  // the thread's reads when the missing were last counted
  int m_missingTold = 0;             // the count as last counted
  bool m_missingShown = false;       // pane 1's last line from the thread is that count
  // The receive progress went below its total since the reception was last seen complete: the
  // window may have shown it in pane 1 in place of the count.
  bool m_progressLowered = false;
};

// The notices of a lost line.
inline constexpr const char* TEXT_LINE_LOST_RECEIVING =
    "The connection to the system was lost.\nPlease check your connection and connect again.";
inline constexpr const char* TEXT_SYSTEM_NOT_ANSWERING =
    "The system has stopped answering.\nPlease check your connection and connect again.";
inline constexpr const char* TEXT_LINE_LOST_SENDING =
    "Upload Failed To Complete.  Please Re-Connect to the system and try communications again.";

}  // namespace qx::session
