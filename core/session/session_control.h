#pragma once
// The session as the window sees it: which mode the program is in, what the window asks of the
// communication thread, and what it reads of a transfer. One object, as the database is one.
// Every act of the window on the thread is a call here: one change of the requests under this
// object's lock (the copy the thread takes holds it whole or not at all), then the thread is
// woken, which otherwise sleeps while it has nothing to do.
//
//   g_session_control.beginOffline();               // File New, File Open
//   if (g_session_control.online()) ...             // local or remote
//   g_session_control.requestItem(ItemKind::Station, port, /*groupWaits=*/true);
//   g_session_control.requestSend();
//
// The thread's own side (what it takes and what it tells of its service) is session_service.h.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <optional>

#include "core/database/comm_enums.h"
#include "core/programs/transfer_control.h"

namespace qx::session {

enum class SessionMode {
  None,     // no session
  Offline,  // a data file or File New, no line
  Local,    // on the line of a serial cable
  Remote,   // through a modem
  Closing,  // the line is let go; the session ends after
};

// Why nothing more reaches the system of the session.
enum class SystemGone : std::uint8_t {
  No,
  LineLost,   // the line hung up
  Silent,     // the system left the thread's writes unanswered past the silence allowed
  Restarted,  // Initialize or Reset System: the system restarts
};

// Whose data a request asks for.
enum class ItemKind { Station, Trunk };
// The item commands that may wait online for their items' data.
enum class ItemMove { Copy, Swap };

// An item whose programs the thread is to fetch; it names the group (Stations, Trunks) that a
// fetch refreshes when that group waits.
struct ItemRequest {
  ItemKind kind = ItemKind::Station;
  int index = 0;  // 0-based
  bool operator==(const ItemRequest&) const = default;
};

// The group that waits for the data of an item of `kind`.
constexpr core::WaitingGroup waitingGroupOf(ItemKind kind) {
  return kind == ItemKind::Station ? core::WAITING_STATIONS : core::WAITING_TRUNKS;
}

// How the window has ended the session, or the transfer in hand: the thread ends the transfer
// and, after its pass, itself (unless a command holds the line).
enum class SessionEnd : std::uint8_t {
  None,
  ReceptionClosed,  // Close or Break during a reception: no new download follows
  Exit,             // Exit during a reception
  SendBroken,       // Break during a send, Terminate Now: the pass ends after the program in hand
  LineClosing,      // the session's end goes on the line
  Closed,           // Close: the thread ends at once
};

// A command that has the line to itself (the PC card, an online utility): no send pass starts
// and no download goes on after the pass; the thread watches the line meanwhile.
enum class LineHold : std::uint8_t {
  None,
  Held,          // a send pass in hand goes on to its end; a reception stops at the next port
  SendFirst,     // as Held, but the send pass asked for runs: the PC card waits behind it
  Interrupting,  // the transfer in hand stops: a reception ends, a send pass is cut short
};

// What the window has asked of the thread: one plain value, read and changed only under the
// session object's lock.
struct SessionRequests {
  // A pass that serves the window: the item, the swap's data or the new download asked for,
  // else a send pass. Each of those requests asks for it.
  bool pass = false;
  std::optional<ItemRequest> item;
  std::optional<ItemRequest> swapItem;  // the second item of a swap
  bool swapPending = false;             // ... still to be fetched
  bool reReceive = false;               // a new download of what Receive All chose
  bool stopReceiving = false;           // a command holds the reception until it resumes
  bool exit = false;                    // the thread ends (the system restarts)
  bool abort = false;                   // the reception in hand is given up (Stop, Close)
  SessionEnd end = SessionEnd::None;
  LineHold hold = LineHold::None;
  // The on-demand stages the groups the installer opened ask for; they stay asked for.
  std::array<bool, core::RECEIVE_STAGE_COUNT> stages{};
  bool systemPrograms = false;  // the programs of the System Options sheet, received again
  bool portsAgain = false;      // every port is looked at again (once no command holds the line)
  // Stages whose data the system emptied: received again.
  std::array<bool, core::RECEIVE_STAGE_COUNT> stagesAgain{};
  // The station and trunk the pages show (1-based): the thread downloads theirs first.
  int currentStation = 1;
  int currentTrunk = 1;
  bool undoAfterToll = false;    // the open pages are reloaded once the toll data have come again
  bool sendInterrupted = false;  // a utility deferred itself while a send pass ran
  // A command the installer started while the thread was busy; reported once.
  std::optional<core::PendingOp> deferred;
  bool deferredReported = false;
  // A copy or swap that waits for its items' data, by ItemKind; reported once.
  std::array<bool, 2> copyWaits{};
  std::array<bool, 2> swapWaits{};
  bool copyReported = false;
  bool swapReported = false;
  // The groups whose sheet waits for data, the groups shown, and the waiting groups whose data
  // the thread has said came.
  std::array<bool, core::GROUP_WAITING_COUNT> waiting{};
  std::array<bool, core::GROUP_SHOWN_COUNT> shown{};
  std::array<bool, core::GROUP_WAITING_COUNT> arrived{};
  // How the window counts the reception a deferred command finds, until the thread next says
  // how it stands (none: as the thread says): incomplete while a deferred command waits for it,
  // complete once a new download is asked for or the program choice is cancelled.
  std::optional<bool> receptionCountsComplete;
  // After a copy or swap: the blocks still to receive, counted again; the receive progress
  // starts again from them.
  std::optional<int> receiveRecount;
  // A Send that joins the pass in hand: the programs now changed, the pass's new total; the send
  // progress shows them until the pass takes them.
  std::optional<int> sendRecount;
  // How often each request was made: serving one clears only what was asked before it was taken.
  unsigned long passAsked = 0;
  unsigned long itemAsked = 0;
  unsigned long swapAsked = 0;
  unsigned long reReceiveAsked = 0;
  unsigned long systemProgramsAsked = 0;
  unsigned long portsAgainAsked = 0;
  unsigned long stagesAgainAsked = 0;
  unsigned long deferralsAsked = 0;
  unsigned long deferralsReported = 0;  // deferralsAsked as the thread's last report found it
  // The deferral (its deferralsAsked) whose command the window's handler took and runs; none once
  // the handler is done with it.
  std::optional<unsigned long> deferralRunning;
  unsigned long receptionCountsAsked = 0;
  unsigned long receiveRecountAsked = 0;
  unsigned long sendRecountAsked = 0;
};

// A transfer's counts as the progress shows them.
struct TransferCounts {
  int total = 0;
  int left = 0;
  bool waitingForSystem = false;  // a wait of the thread's has long gone unanswered
};

// ---- The one question of the work on the line ------------------------------------------------
//
// Does the work in hand stop here? Every place that can stop asks it, naming what it does: the
// thread at the top of each pass and as it leaves one, between two stages and at each port, the
// send pass between two programs, a codec between two exchanges, the connect between its steps.
// The causes below make it true, each for its own works (the table WORK_STOPS).
enum class Work : std::uint8_t {
  Passes,      // the thread's passes: the thread ends before the next
  NextPass,    // the passes after the one in hand: the thread ends once it is over
  Stages,      // the download's on-demand stages
  Ports,       // the download's loop over every trunk and station port: it ends, its progress
               // at the total
  PortsPause,  // the same loop, breaking off: the line goes to a pass or a command first, and
               // the loop takes up again where it stopped
  PortsSkip,   // the same loop, the ports left counted as looked at: a command holds the
               // reception
  Sending,     // the send pass, and a codec's writes
  Reception,   // a codec's reads
  Exchange,    // the exchange in hand: its waits may have ended without an answer
  Connect,     // the connect's steps, on the window's worker
};
inline constexpr std::size_t WORK_COUNT = static_cast<std::size_t>(Work::Connect) + 1;

// What the asker knows of itself, beside the window's requests.
struct OwnStops {
  bool threadStopped = false;  // the thread was stopped, or a reported Close stops it
  bool readsAborted = false;   // g_comm_abort
  bool lineLost = false;       // the thread saw the line go
  // The link's waits are broken (Link::abortWaits), or the thread's system fell silent past its
  // limit: the exchange in hand ended without its answer.
  bool waitsBroken = false;
};

// What stops a work, or keeps it going; each is true of the window's requests or of what the
// asker knows of itself. Made true by:
enum class StopCause : std::uint8_t {
  // closeSession: Close, and the connect's Cancel.
  SessionClosed,
  // CommunicationThread::stop (Close and Exit, before they touch the port), a reported Close.
  ThreadStopped,
  // requestExit: Initialize, Reset System (the system restarts).
  SystemRestarts,
  // closeReception (Close, Break), exitReception (Exit): the reception in hand ends.
  ReceptionEnded,
  // breakSend (Break during a send, Terminate Now), endSessionOnLine.
  SendEnded,
  // The thread, seeing the line go (a hang-up, a system silent past its limit).
  LineLost,
  // holdLine, deferCardCommand, deferCardBehindSend: a command has the line once the transfer
  // in hand lets it go (a send pass runs to its end).
  LineHeld,
  // holdLine(Interrupting), interruptTransfer, deferUtility: a command breaks in.
  LineBrokenInto,
  // stopReceiving: Open and Import load a file.
  ReceptionHeld,
  // A pass that serves the window: a Send, an item's or a swap's data, a new download, the
  // end of a reception, a utility that breaks in.
  PassAsked,
  // abortTransfer (Stop), closeSession: the reception in hand is given up.
  ReceptionGivenUp,
  // g_comm_abort: the thread's stop, its lost line, a reported Close.
  ReadsAborted,
  // Link::abortWaits (Close, Exit, Terminate Now, the connect's Cancel); for the thread also a
  // system silent past its limit.
  WaitsBroken,
};
inline constexpr std::size_t STOP_CAUSE_COUNT =
    static_cast<std::size_t>(StopCause::WaitsBroken) + 1;

// Whether `cause` holds of the requests and of what the asker knows.
bool stopCauseHolds(StopCause cause, const SessionRequests& requests, const OwnStops& own);

// One cause's row of the table: for each work, in the order of Work, 'S' the cause stops it, 'K'
// it keeps it going whatever else would stop it, '-' neither (blanks only align the columns).
struct WorkStopsRow {
  StopCause cause;
  std::array<char, WORK_COUNT> cells{};

  template <std::size_t N>
  consteval WorkStopsRow(StopCause c, const char (&grid)[N]) : cause(c) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const char mark = grid[i];
      if (mark == ' ') continue;
      if ((mark != 'S' && mark != 'K' && mark != '-') || n == WORK_COUNT)
        throw "a row names each work once, as S, K or -";
      cells[n++] = mark;
    }
    if (n != WORK_COUNT) throw "a row names each work once, as S, K or -";
  }
  constexpr bool stops(Work work) const { return cell(work) == 'S'; }
  constexpr bool keeps(Work work) const { return cell(work) == 'K'; }

 private:
  constexpr char cell(Work work) const {
    const auto w = static_cast<std::size_t>(work);
    return w < WORK_COUNT ? cells[w] : '-';
  }
};

// Which work each cause stops. A work stops when a cause that stops it holds and none that keeps
// it does: the thread's end after its pass waits while a command holds the line. Close is two
// causes, the session closed and the reception given up: together they stop every work but the
// exchange in hand, which runs to its answer, so that what the system took is known; the stop of
// the thread that follows, before the port is touched, breaks its waits. A lost line stops the
// reads as it stops the rest of the transfer.
// clang-format off
inline constexpr WorkStopsRow WORK_STOPS[] = {
    //                                 Pass Next Stag Port Paus Skip Send Read Exch Conn
    {StopCause::SessionClosed,        "S    S    S    S    -    -    S    -    -    S"},
    {StopCause::ThreadStopped,        "S    -    S    S    -    -    S    -    S    -"},
    {StopCause::SystemRestarts,       "S    -    -    -    -    -    -    -    -    -"},
    {StopCause::ReceptionEnded,       "-    S    S    S    -    -    S    S    -    -"},
    {StopCause::SendEnded,            "-    S    S    S    -    -    S    -    -    -"},
    {StopCause::LineLost,             "-    S    S    S    -    -    S    S    -    -"},
    {StopCause::LineHeld,             "-    K    -    -    S    -    -    -    -    -"},
    {StopCause::LineBrokenInto,       "-    K    -    S    -    -    S    -    -    -"},
    {StopCause::ReceptionHeld,        "-    K    -    -    -    S    -    -    -    -"},
    {StopCause::PassAsked,            "-    -    -    -    S    -    -    -    -    -"},
    {StopCause::ReceptionGivenUp,     "-    -    -    -    -    -    -    S    -    -"},
    {StopCause::ReadsAborted,         "-    -    -    -    -    -    -    S    -    -"},
    {StopCause::WaitsBroken,          "-    -    -    -    -    -    -    -    S    S"},
};
// clang-format on
static_assert(std::size(WORK_STOPS) == STOP_CAUSE_COUNT, "one row per cause");
static_assert(
    [] {
      for (std::size_t i = 0; i < STOP_CAUSE_COUNT; ++i)
        if (WORK_STOPS[i].cause != static_cast<StopCause>(i)) return false;
      return true;
    }(),
    "the rows in the order of StopCause");

// The answer, from a copy of the requests.
bool workStops(Work work, const SessionRequests& requests, const OwnStops& own);

class SessionService;

// The codecs of the window's own exchanges (the logon download) ask it whether to go on.
class SessionControl final : public programs::TransferControl {
 public:
  SessionControl() = default;
  SessionControl(const SessionControl&) = delete;
  SessionControl& operator=(const SessionControl&) = delete;

  // ---- The mode --------------------------------------------------------------------------

  // The connection in hand: Local or Remote from the moment the line is opened (logon and the
  // download at logon included) until it is let go; then Closing until the session has ended.
  SessionMode mode() const;
  bool online() const;
  bool offline() const { return mode() == SessionMode::Offline; }
  bool local() const { return mode() == SessionMode::Local; }
  bool remote() const { return mode() == SessionMode::Remote; }
  bool closing() const { return mode() == SessionMode::Closing; }
  // A session is under way: offline, or online once the system has taken the logon, until it
  // has ended (through its closing).
  bool active() const;

  // File New, File Open and the offline logon: a session without a line.
  void beginOffline();
  // The connect has opened the line (kind Local or Remote); the logon is still to come.
  void lineOpened(SessionMode kind);
  // The system took the logon: the session is under way on the line of `kind`.
  void connected(SessionMode kind);
  // The session's end went out and the line is let go: the session is closing (a connect whose
  // logon was not taken has no session: no mode).
  void lineClosed();
  // A session whose system has gone has let its line go and goes on without one: offline, with
  // what it holds, still marked gone (a command that needs the system says why it cannot run).
  void keptOffline();
  // No session any more.
  void ended();

  // ---- A system that has gone --------------------------------------------------------------

  // Nothing more reaches the system in this session: the thread saw its line go (a hang-up, a
  // system silent past its limit) or it restarted after Initialize or Reset System. What changed
  // can go only to a file, at the end of the session and for every other command. Cleared when
  // the session has ended and when a connect begins.
  void systemGone(SystemGone why);
  bool systemGone() const { return m_gone.load() != SystemGone::No; }
  SystemGone whySystemGone() const { return m_gone.load(); }

  // ---- Requests to the communication thread ------------------------------------------------

  // The next pass sends what has changed (and ends a reception in hand).
  void requestSend();
  // A Send while a send pass runs: one more pass is asked for, and the progress counts, after
  // what the pass has sent, the changes as they stand now (programs) and what it has in hand.
  void joinSendPass(int programs);
  void withdrawSend();
  bool sendRequested() const;
  // A send is asked for or under way.
  bool sendOutstanding() const;
  // The programs of one station port or trunk (index 0-based), for a page or a copy that waits
  // for them; with groupWaits the item's group (Stations, Trunks) is refreshed once they have
  // come. An index outside the kind's range asks for nothing.
  void requestItem(ItemKind kind, int index, bool groupWaits = false);
  // The items a swap waits for: the first and the second, each where its data are missing; the
  // item's group waits for them.
  void requestSwapData(ItemKind kind, std::optional<int> first, std::optional<int> second);
  // Drops the item and swap requests; a pass asked for stays.
  void withdrawItemRequests();
  // The requests as they stand: the item asked for (0-based), the second item of a swap,
  // whether that one is still to be fetched, a new download.
  std::optional<int> requestedItem() const;
  std::optional<int> requestedSwapItem() const;
  bool swapDataPending() const;
  bool reReceiveRequested() const;
  // A new download of what Receive All chose (the pass request carries it to the thread); the
  // reception counts as complete until the thread has prepared it.
  void requestReReceive();
  void withdrawReReceive();
  // Receive All with nothing chosen: no new download, the reception counts as complete, and the
  // thread is woken to go on; with `sendPending`, it sends what is still marked.
  void receiveAllDropped(bool sendPending);
  // The thread ends the reception in hand and receives nothing until resumeReceiving().
  void stopReceiving();
  void resumeReceiving();
  // The reception a command interrupted (Open refused while connected, Import) starts again:
  // no send waits, nothing holds it, and every port is to be looked at again.
  void restartReception();
  // The thread ends at its next pass (the system restarts).
  void requestExit();
  void withdrawExit();
  bool exitRequested() const;

  // ---- Commands that wait for the thread ---------------------------------------------------

  // A command the installer started while the thread was busy runs again once it is not; it
  // replaces any other waiting command, and one it replaces that held the line (the PC card, an
  // online utility) lets the line go: nothing else would. undoAfterToll: the open pages are
  // reloaded once the toll restriction data have come again.
  void deferCommand(core::PendingOp op);
  void deferCommand(core::PendingOp op, bool undoAfterToll);
  std::optional<core::PendingOp> deferredCommand() const;
  bool deferred(core::PendingOp op) const { return deferredCommand() == op; }
  // A deferred run of op has been used up (the command ran); another command's stays.
  void deferredCommandRan(core::PendingOp op);
  // A deferred command run again while the thread still receives stays deferred: the reception
  // counts as incomplete until the thread next says how it stands.
  void deferredCommandWaits();
  // The command the thread's report is for: nothing when a command was deferred after the thread
  // reported (the thread reports that one once it is due).
  std::optional<core::PendingOp> reportedCommand() const;
  // What the window's handler of a report finds: the command to run, or that the command of this
  // deferral runs already.
  struct ReportedDeferral {
    std::optional<core::PendingOp> command;
    // A report that came while the command still runs (its dialogs let queued reports in): it
    // starts nothing and is not handled; the run in hand handles the deferral when it returns.
    bool running = false;
  };
  // The reported command (as reportedCommand()), taken by the handler that runs it: until that
  // handler calls deferredDispatchHandled(), another report of the same deferral starts nothing.
  // The command stays deferred meanwhile (deferred() says so), so that a command that finds itself
  // run again while the thread is still busy stays pending as before.
  ReportedDeferral takeReportedCommand();
  // The window's handler of the thread's report: `complete` is whether the reception was complete
  // when the command ran. Then the deferred command is done with (true is returned); otherwise,
  // or when a command was deferred since the report (one that deferred itself again as it ran
  // waits for the thread once more), it stays, to be reported again. A command taken is no longer
  // running.
  bool deferredDispatchHandled(bool complete);
  // The reception as the deferred command finds it: as the window counts it (a command waiting,
  // a new download asked for, the choice cancelled) until the thread has said how it stands
  // since, else as the thread says.
  bool receptionComplete() const;

  // ---- Copy and swap waiting for data ------------------------------------------------------

  // A copy or swap of `kind` waits for its items' data; the thread reports it once they came.
  void waitToResume(ItemMove move, ItemKind kind);
  void stopWaitingToResume(ItemMove move, ItemKind kind);
  bool waitingToResume(ItemMove move, ItemKind kind) const;
  bool waitingToResume(ItemMove move) const;
  // The whole wait of a copy or swap goes: its fetches, the groups' waiting and the resumption.
  // A pass asked for stays (it may carry another command's request).
  void cancelItemMoves();

  // ---- The items and groups the window shows -----------------------------------------------

  // The station and trunk the pages show (1-based); the thread downloads theirs first.
  void setCurrentStation(int station);
  void setCurrentTrunk(int trunk);
  // A group whose data come in a stage of their own was opened: the thread receives that stage.
  void requestStage(core::ReceiveStage stage);
  // The system emptied the data of these stages: the thread receives them again, and looks at
  // every port again once the line is let go.
  void receiveStagesAgain(std::initializer_list<core::ReceiveStage> stages);
  // The programs of the System Options sheet are to be received again; only System waits.
  void requestSystemPrograms();
  // Only `group` waits for its data.
  void groupWaits(core::WaitingGroup group);
  // No group waits (another group was opened); a fetch under way refreshes nothing.
  void noGroupWaits();
  void stopWaiting(core::WaitingGroup group);
  bool groupWaiting(core::WaitingGroup group) const;
  // The groups whose sheets are shown, replacing the last ones.
  void groupsShown(std::initializer_list<core::ShownGroup> shown);
  // A group's sheet is to be built again when it is next opened.
  void forgetShown(core::ShownGroup group);
  bool groupShown(core::ShownGroup group) const;
  // The group a refresh is for, in the order System, Ports, Stations, Trunks, DSS Console,
  // Extension Numbering, System Speed Dial, Toll Restriction, Voice Mail, COS, DID, Caller ID,
  // Accounts, Groups, Timers: the first whose data the thread said came while it waited (its
  // waiting may be over already: a fetch ends its group's wait as it reports), else the first
  // waiting. The report is taken.
  std::optional<core::WaitingGroup> takeRefresh();
  // After a refresh: no group waits but Stations and Trunks (they keep waiting for the port
  // fetches of a copy or swap).
  void refreshEnded();
  // The window's handler of the thread's refresh: the group takeRefresh() names loses its shown
  // flag (but System, Ports and Extension Numbering) and `run` shows it again, rebuilding the
  // sheet from the tables; then refreshEnded(). Returns that group (none: nothing refreshed).
  std::optional<core::WaitingGroup> refreshWaitingGroup(
      const std::function<void(core::WaitingGroup group)>& run);

  // ---- Ending the transfer in hand ---------------------------------------------------------

  // Close and Break during a reception: the thread ends the reception and its pass; no new
  // download follows.
  void closeReception();
  // Exit during a reception: the thread ends the reception and its pass.
  void exitReception();
  // Break during a send, Terminate Now: the send pass ends after the program in hand.
  void breakSend();
  // The session's end goes on the line now (the thread has ended); lineClosed() follows.
  void endSessionOnLine();
  // The Stop button: the transfer in hand is given up.
  void abortTransfer();
  // Close: the thread ends at once, giving up the transfer in hand; its pass in hand writes
  // comm.log afresh.
  void closeSession();
  // A connect begins: no end, exit or abort is left from before, and the thread's log and read
  // errors start afresh, its download counting the communication log from logMark on.
  void connectStarting(std::uint64_t logMark);
  // The one question (workStops) on the requests as they stand now.
  bool stops(Work work, const OwnStops& own = {}) const;
  // TransferControl, for the window's own exchanges (the logon's download): the one question.
  bool transferStopped(programs::Transfer transfer) const override;

  // ---- A command that holds the line -------------------------------------------------------

  // The PC card, while the thread is busy: it runs once the thread has left the transfer in hand
  // (a reception breaks off at the next port; a send pass ends first) and holds the line.
  void deferCardCommand();
  // The PC card waits behind the send pass asked for: the pass runs, nothing is received
  // meanwhile, and the command runs again once the pass has ended.
  void deferCardBehindSend();
  // The hold a command has on the line.
  LineHold lineHold() const;
  // A send is asked for that no pass will start before the command holding the line (its dialog,
  // a deferred utility, Open or Import) lets it go: a wait for that send would never end.
  bool sendHeldOff() const;
  // Close and Exit end the session: a command that waits for the thread with the line held (the
  // PC card, an online utility, Open, Import) is dropped and the line let go. The reception a
  // Close or Exit ended while the line was held is over already: the thread goes on, so that the
  // send pass asked for next runs whole. True when the line was held (the thread goes on).
  bool dropWaitingCommand();
  // A command's exchanges hold the line (the PC card's dialog, a utility the thread was not busy
  // for); Interrupting also stops a transfer in hand.
  void holdLine(LineHold hold = LineHold::Held);
  // A utility's exchange breaks in: the transfer in hand stops (a reception at the send asked
  // for), a held reception is let go, and the line is held.
  void interruptTransfer();
  // The card loaded a database into the system: no send waits, the line is let go.
  void dropLineHold();
  // A utility deferred itself while the thread was busy: the thread leaves the transfer in hand
  // (receiving: it holds the line; sending: the pass is cut short) until the dispatch runs it.
  void deferUtility(core::PendingOp op, bool receiving, bool sending);
  // A utility deferred itself while a send pass ran (it stays so for the session).
  bool sendInterruptedByUtility() const;
  // A command is done with the line: the thread sends again what a command cut short, and what
  // is left of the download goes on (every port is looked at again).
  void releaseLine();
  // The same with the send decided by the caller (sendAgain, else no send waits), and the ports
  // looked at again only with portsAgain.
  void releaseLine(bool sendAgain, bool portsAgain);

  // ---- The transfer as the window shows it -------------------------------------------------

  bool receiving() const;
  bool sending() const;
  bool sendPassActive() const;
  // A stage of the download (not asked for again), a station port or a trunk (0-based) has come.
  bool stageDone(core::ReceiveStage stage) const;
  bool stationFetched(int index) const;
  bool trunkFetched(int index) const;
  TransferCounts receiveProgress() const;
  TransferCounts sendProgress() const;
  // After a copy or swap: the blocks still to receive are counted again (what a copy wrote
  // counts as received) and the receive progress starts again from that total. The thread takes
  // the recount where it next sets the progress, which shows it meanwhile; with no thread the
  // progress is set at once.
  void recountReceiveProgress();

  // Back to how a start finds it: no session, no request.
  void reset();
  // What a closed session leaves: no deferred command, no copy or swap waiting, no end asked
  // for, no hold, nothing asked to be received.
  void sessionRequestsEnded();

 private:
  friend class SessionService;
  // Wakes the attached thread; never under m_mutex.
  void notify();
  void askPass();        // under m_mutex
  void askPortsAgain();  // under m_mutex
  // The window's count of the reception a deferred command finds (under m_mutex).
  void countReception(bool complete);
  void deferLocked(core::PendingOp op);
  void noGroupWaitsLocked();

  mutable std::mutex m_mutex;
  SessionRequests m_requests;
  const void* m_owner = nullptr;
  std::function<void()> m_wake;

  std::atomic<SessionMode> m_mode{SessionMode::None};
  std::atomic<bool> m_active{false};
  std::atomic<SystemGone> m_gone{SystemGone::No};
};

inline SessionControl g_session_control;

}  // namespace qx::session
