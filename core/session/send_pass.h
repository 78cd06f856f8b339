#pragma once
// The work one pass of the communication thread does for the dialog's requests: the ports a
// copy or swap needs, the preparation of a new download, the send pass over every changed
// program in its fixed order, and the re-running of commands the installer started while the
// thread was busy. The thread calls these at their places in its pass.
#if defined(QX_WINDOW_SIDE) && !defined(QX_THREAD_OWNER)
#error "Only the bridge that owns the communication thread includes it: use SessionControl."
#endif

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/link/comm_log.h"
#include "core/programs/program_def.h"
#include "core/session/comm_messages.h"
#include "core/session/session_service.h"

namespace qx::session {

using link::CommLogEntry;

// What the pass needs of the thread around it.
class PassEnvironment {
 public:
  virtual ~PassEnvironment() = default;
  virtual qx::programs::ProgramSession& session() = 0;
  // The thread's side of the session object: the window's requests, as the thread serves them.
  virtual SessionService& service() = 0;
  virtual void post(CommMessage message) = 0;
  // A pause of the pass (the thread's clock; ended at once when the thread is stopped).
  virtual void pause(int ms) = 0;
  // True once the line has gone (cable pulled, modem hung up): the transfer in hand ends.
  virtual bool lineLost() = 0;
  // Entries ever appended to the communication log (a row that added none went through).
  virtual std::uint64_t logAppended() = 0;
  // The one question of the work on the line (workStops) as the thread answers it: with
  // Work::Exchange, whether the exchange in hand may have ended without an answer and without a
  // log entry (the thread stopped, the line's waits broken).
  virtual bool stops(Work work) const = 0;
  // The entries appended since `mark` (a value of logAppended()), oldest first.
  virtual std::vector<qx::link::CommLogEntry> logSince(std::uint64_t mark) = 0;
  // A line for the status bar's progress pane, shown once; an empty one empties the pane.
  virtual void status(const std::string& text) = 0;
  // The pane's line of the programs of the session's downloads still missing; empty when none
  // is.
  virtual void statusOfMissing() = 0;
};

// The programs that failed among log entries: reads (refused or failed) or sends.
int failedPrograms(const std::vector<qx::link::CommLogEntry>& entries, bool reads);
// The programs whose reads failed among log entries and are still missing: one whose failed
// reads all went through later (the log's readsRecovered) is not counted.
int missingPrograms(const std::vector<qx::link::CommLogEntry>& entries,
                    const qx::link::CommLog& log);
// The status lines after a download or a send pass with failures.
std::string notReceivedText(int programs);
std::string notSentText(int programs);

// Pacing of the dialog's requests.
inline constexpr int PASS_SHORT_PAUSE_MS = 50;
inline constexpr int PASS_DISPATCH_PAUSE_MS = 1000;

// The requests of one pass, as the pass took them (`asked`), in order: the second port of a
// swap, then a port fetch, else a re-receive, else the send pass.
void ServeDialogRequests(PassEnvironment& env, const SessionRequests& asked,
                         int short_ms = PASS_SHORT_PAUSE_MS);

// The senders in the order of the send table, each while the session is not closing. A program
// that fails keeps its change flags (its sender clears them only when every frame went through),
// and so does every program a closing session left unsent.
void RunSendPass(PassEnvironment& env);

// A Send that joined the pass in hand: its count becomes what is left, and the total what was
// sent before it and that.
void TakeJoinedSend(SessionService& service, qx::core::CommState& comm);

// Deferred commands and the copy or swap resumption, at the end of a pass: each is reported to
// the window once (the window's handlers are SessionControl::deferredDispatchHandled and the
// resumptions' own).
void DispatchDeferredCommands(PassEnvironment& env, int dispatch_ms = PASS_DISPATCH_PAUSE_MS);

}  // namespace qx::session
