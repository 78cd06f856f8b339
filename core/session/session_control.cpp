#include "core/session/session_control.h"

#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_service.h"

namespace qx::session {

using namespace qx::core;

namespace {

bool itemInRange(ItemKind kind, int index) {
  const int count = kind == ItemKind::Station ? static_cast<int>(STATION_PORT_COUNT)
                                              : static_cast<int>(TRUNK_COUNT);
  return index >= 0 && index < count;
}

std::size_t kindIndex(ItemKind kind) { return kind == ItemKind::Station ? 0 : 1; }

bool any(const std::array<bool, 2>& kinds) { return kinds[0] || kinds[1]; }

}  // namespace

// ---- The mode -------------------------------------------------------------------------------

SessionMode SessionControl::mode() const { return m_mode.load(); }

bool SessionControl::online() const {
  const SessionMode m = m_mode.load();
  return m == SessionMode::Local || m == SessionMode::Remote;
}

bool SessionControl::active() const { return m_active.load(); }

void SessionControl::beginOffline() {
  m_mode = SessionMode::Offline;
  m_active = true;
}

void SessionControl::lineOpened(SessionMode kind) {
  if (kind == SessionMode::Local || kind == SessionMode::Remote) m_mode = kind;
}

void SessionControl::connected(SessionMode kind) {
  if (kind != SessionMode::Local && kind != SessionMode::Remote) return;
  m_mode = kind;
  m_active = true;
}

void SessionControl::lineClosed() {
  // A connect that never got its logon leaves no session to close.
  if (online()) m_mode = m_active.load() ? SessionMode::Closing : SessionMode::None;
}

void SessionControl::keptOffline() {
  if (m_active.load()) m_mode = SessionMode::Offline;
}

void SessionControl::ended() {
  m_active = false;
  m_mode = SessionMode::None;
  m_gone = SystemGone::No;
}

void SessionControl::systemGone(SystemGone why) {
  // The first reason stays: a restart that also ends the line is still a restart.
  SystemGone none = SystemGone::No;
  if (why != SystemGone::No) m_gone.compare_exchange_strong(none, why);
}

// ---- Requests -------------------------------------------------------------------------------

void SessionControl::askPass() {
  m_requests.pass = true;
  ++m_requests.passAsked;
}

void SessionControl::countReception(bool complete) {
  m_requests.receptionCountsComplete = complete;
  ++m_requests.receptionCountsAsked;
}

void SessionControl::askPortsAgain() {
  m_requests.portsAgain = true;
  ++m_requests.portsAgainAsked;
}

void SessionControl::requestSend() {
  {
    std::lock_guard lock(m_mutex);
    askPass();
  }
  notify();
}

void SessionControl::joinSendPass(int programs) {
  bool threadAttached = false;
  {
    std::lock_guard lock(m_mutex);
    askPass();
    threadAttached = m_owner != nullptr;
    // The pass in hand's total covers the new changes from its next count on, wherever the
    // thread is in it (the frames of a program may be going out); the progress shows them now,
    // with the programs of the row in hand not yet sent.
    if (threadAttached) {
      m_requests.sendRecount = programs + g_programs_in_flight.load();
      ++m_requests.sendRecountAsked;
    }
  }
  notify();
  if (threadAttached) return;
  // No thread to take them (threads attach and leave on the window's side): nobody else writes.
  g_changed_program_count = SentProgramCount(g_comm_state) + programs;
  g_programs_left_to_send = programs;
}

void SessionControl::withdrawSend() {
  std::lock_guard lock(m_mutex);
  m_requests.pass = false;
}

bool SessionControl::sendRequested() const {
  std::lock_guard lock(m_mutex);
  return m_requests.pass;
}

bool SessionControl::sendOutstanding() const {
  return sendRequested() || g_send_pass_active.load() != 0;
}

void SessionControl::requestItem(ItemKind kind, int index, bool groupWaits) {
  if (!itemInRange(kind, index)) return;
  {
    std::lock_guard lock(m_mutex);
    // The group waits before the thread can take the request: the fetch refreshes only a group
    // that waits for it.
    if (groupWaits) m_requests.waiting[waitingGroupOf(kind)] = true;
    m_requests.item = ItemRequest{kind, index};
    ++m_requests.itemAsked;
    askPass();
  }
  notify();
}

void SessionControl::requestSwapData(ItemKind kind, std::optional<int> first,
                                     std::optional<int> second) {
  const bool firstDue = first && itemInRange(kind, *first);
  const bool secondDue = second && itemInRange(kind, *second);
  if (!firstDue && !secondDue) return;
  {
    std::lock_guard lock(m_mutex);
    m_requests.waiting[waitingGroupOf(kind)] = true;
    if (firstDue) {
      m_requests.item = ItemRequest{kind, *first};
      ++m_requests.itemAsked;
    }
    if (secondDue) {
      m_requests.swapItem = ItemRequest{kind, *second};
      m_requests.swapPending = true;
      ++m_requests.swapAsked;
    }
    askPass();
  }
  notify();
}

void SessionControl::withdrawItemRequests() {
  std::lock_guard lock(m_mutex);
  m_requests.item.reset();
  m_requests.swapItem.reset();
  m_requests.swapPending = false;
}

std::optional<int> SessionControl::requestedItem() const {
  std::lock_guard lock(m_mutex);
  if (!m_requests.item) return std::nullopt;
  return m_requests.item->index;
}

std::optional<int> SessionControl::requestedSwapItem() const {
  std::lock_guard lock(m_mutex);
  if (!m_requests.swapItem) return std::nullopt;
  return m_requests.swapItem->index;
}

bool SessionControl::swapDataPending() const {
  std::lock_guard lock(m_mutex);
  return m_requests.swapPending;
}

bool SessionControl::reReceiveRequested() const {
  std::lock_guard lock(m_mutex);
  return m_requests.reReceive;
}

void SessionControl::requestReReceive() {
  {
    std::lock_guard lock(m_mutex);
    // Complete until the thread has prepared the download and says how the reception stands.
    countReception(true);
    m_requests.reReceive = true;
    ++m_requests.reReceiveAsked;
    askPass();
  }
  notify();
}

void SessionControl::withdrawReReceive() {
  std::lock_guard lock(m_mutex);
  m_requests.reReceive = false;
}

void SessionControl::receiveAllDropped(bool sendPending) {
  {
    std::lock_guard lock(m_mutex);
    countReception(true);
    m_requests.reReceive = false;
    if (sendPending) askPass();
  }
  notify();
}

void SessionControl::stopReceiving() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.stopReceiving = true;
  }
  notify();
}

void SessionControl::resumeReceiving() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.stopReceiving = false;
  }
  notify();
}

void SessionControl::restartReception() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.pass = false;
    m_requests.stopReceiving = false;
    askPortsAgain();
  }
  notify();
}

void SessionControl::requestExit() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.exit = true;
  }
  notify();
}

void SessionControl::withdrawExit() {
  std::lock_guard lock(m_mutex);
  m_requests.exit = false;
}

bool SessionControl::exitRequested() const {
  std::lock_guard lock(m_mutex);
  return m_requests.exit;
}

// ---- Copy and swap waiting for data --------------------------------------------------------

void SessionControl::waitToResume(ItemMove move, ItemKind kind) {
  {
    std::lock_guard lock(m_mutex);
    // A report left over from an earlier wait must not hide this one's.
    if (move == ItemMove::Copy) {
      m_requests.copyReported = false;
      m_requests.copyWaits[kindIndex(kind)] = true;
    } else {
      m_requests.swapReported = false;
      m_requests.swapWaits[kindIndex(kind)] = true;
    }
  }
  // The data may be in already: the thread reports the command due at once.
  notify();
}

void SessionControl::stopWaitingToResume(ItemMove move, ItemKind kind) {
  std::lock_guard lock(m_mutex);
  if (move == ItemMove::Copy) {
    m_requests.copyWaits[kindIndex(kind)] = false;
    m_requests.copyReported = false;
  } else {
    m_requests.swapWaits[kindIndex(kind)] = false;
    m_requests.swapReported = false;
  }
}

bool SessionControl::waitingToResume(ItemMove move, ItemKind kind) const {
  std::lock_guard lock(m_mutex);
  const auto& waits = move == ItemMove::Copy ? m_requests.copyWaits : m_requests.swapWaits;
  return waits[kindIndex(kind)];
}

bool SessionControl::waitingToResume(ItemMove move) const {
  std::lock_guard lock(m_mutex);
  return any(move == ItemMove::Copy ? m_requests.copyWaits : m_requests.swapWaits);
}

void SessionControl::cancelItemMoves() {
  std::lock_guard lock(m_mutex);
  // Withdrawing the item requests is enough to stop the fetch; the pass request may also carry a
  // send or receive another command asked for, so it stays (with nothing of the copy left, it
  // runs at most an ordinary pass).
  m_requests.item.reset();
  m_requests.swapItem.reset();
  m_requests.swapPending = false;
  for (WaitingGroup g : {WAITING_TRUNKS, WAITING_STATIONS}) {
    m_requests.waiting[g] = false;
    m_requests.arrived[g] = false;
  }
  m_requests.copyWaits = {};
  m_requests.swapWaits = {};
  m_requests.copyReported = false;
  m_requests.swapReported = false;
}

// ---- The items and groups the window shows --------------------------------------------------

void SessionControl::setCurrentStation(int station) {
  {
    std::lock_guard lock(m_mutex);
    // The pages' navigation, and the thread's.
    g_current_station = station;
    m_requests.currentStation = station;
  }
  // The thread downloads the current station first: it looks again.
  notify();
}

void SessionControl::setCurrentTrunk(int trunk) {
  {
    std::lock_guard lock(m_mutex);
    g_current_trunk = trunk;
    m_requests.currentTrunk = trunk;
  }
  notify();
}

void SessionControl::requestStage(ReceiveStage stage) {
  if (stage < 0 || stage >= RECEIVE_STAGE_COUNT) return;
  {
    std::lock_guard lock(m_mutex);
    m_requests.stages[static_cast<std::size_t>(stage)] = true;
  }
  notify();
}

void SessionControl::receiveStagesAgain(std::initializer_list<ReceiveStage> stages) {
  {
    std::lock_guard lock(m_mutex);
    for (ReceiveStage stage : stages)
      if (stage >= 0 && stage < RECEIVE_STAGE_COUNT)
        m_requests.stagesAgain[static_cast<std::size_t>(stage)] = true;
    ++m_requests.stagesAgainAsked;
    askPortsAgain();
  }
  notify();
}

void SessionControl::requestSystemPrograms() {
  {
    std::lock_guard lock(m_mutex);
    noGroupWaitsLocked();
    m_requests.waiting[WAITING_SYSTEM] = true;
    m_requests.systemPrograms = true;
    ++m_requests.systemProgramsAsked;
  }
  notify();
}

void SessionControl::groupWaits(WaitingGroup group) {
  if (group < 0 || group >= static_cast<int>(GROUP_WAITING_COUNT)) return;
  std::lock_guard lock(m_mutex);
  noGroupWaitsLocked();
  m_requests.waiting[group] = true;
}

void SessionControl::noGroupWaitsLocked() {
  m_requests.waiting.fill(false);
  m_requests.arrived.fill(false);
}

void SessionControl::noGroupWaits() {
  std::lock_guard lock(m_mutex);
  noGroupWaitsLocked();
}

void SessionControl::stopWaiting(WaitingGroup group) {
  if (group < 0 || group >= static_cast<int>(GROUP_WAITING_COUNT)) return;
  std::lock_guard lock(m_mutex);
  m_requests.waiting[group] = false;
  m_requests.arrived[group] = false;
}

bool SessionControl::groupWaiting(WaitingGroup group) const {
  if (group < 0 || group >= static_cast<int>(GROUP_WAITING_COUNT)) return false;
  std::lock_guard lock(m_mutex);
  return m_requests.waiting[group];
}

void SessionControl::groupsShown(std::initializer_list<ShownGroup> shown) {
  std::lock_guard lock(m_mutex);
  m_requests.shown.fill(false);
  for (ShownGroup g : shown)
    if (g >= 0 && g < static_cast<int>(GROUP_SHOWN_COUNT)) m_requests.shown[g] = true;
}

void SessionControl::forgetShown(ShownGroup group) {
  if (group < 0 || group >= static_cast<int>(GROUP_SHOWN_COUNT)) return;
  std::lock_guard lock(m_mutex);
  m_requests.shown[group] = false;
}

bool SessionControl::groupShown(ShownGroup group) const {
  if (group < 0 || group >= static_cast<int>(GROUP_SHOWN_COUNT)) return false;
  std::lock_guard lock(m_mutex);
  return m_requests.shown[group];
}

namespace {

constexpr WaitingGroup kRefreshOrder[] = {WAITING_SYSTEM,
                                          WAITING_PORTS,
                                          WAITING_STATIONS,
                                          WAITING_TRUNKS,
                                          WAITING_DSS_CONSOLE,
                                          WAITING_EXTENSION_NUMBERING,
                                          WAITING_SYSTEM_SPEED_DIAL,
                                          WAITING_TOLL_RESTRICTION,
                                          WAITING_VOICE_MAIL,
                                          WAITING_COS,
                                          WAITING_DID,
                                          WAITING_CALLER_ID,
                                          WAITING_ACCOUNTS,
                                          WAITING_GROUPS,
                                          WAITING_TIMERS};

}  // namespace

std::optional<WaitingGroup> SessionControl::takeRefresh() {
  std::lock_guard lock(m_mutex);
  for (WaitingGroup g : kRefreshOrder) {
    if (m_requests.arrived[g]) {
      m_requests.arrived[g] = false;
      return g;
    }
  }
  for (WaitingGroup g : kRefreshOrder)
    if (m_requests.waiting[g]) return g;
  return std::nullopt;
}

void SessionControl::refreshEnded() {
  std::lock_guard lock(m_mutex);
  for (std::size_t g = 0; g < GROUP_WAITING_COUNT; ++g) {
    if (g == WAITING_STATIONS || g == WAITING_TRUNKS) continue;
    m_requests.waiting[g] = false;
    m_requests.arrived[g] = false;
  }
}

std::optional<WaitingGroup> SessionControl::refreshWaitingGroup(
    const std::function<void(WaitingGroup group)>& run) {
  // The shown flag each group's refresh takes, by WaitingGroup (-1: the sheet stays).
  static constexpr int kShown[GROUP_WAITING_COUNT] = {
      -1,                       // System
      SHOWN_COS,                // COS
      SHOWN_DID,                // DID
      SHOWN_CALLER_ID,          // Caller ID
      SHOWN_ACCOUNTS,           // Accounts
      SHOWN_GROUPS,             // Groups
      SHOWN_TIMERS,             // Timers
      -1,                       // Ports
      SHOWN_STATIONS,           // Stations
      SHOWN_TRUNKS,             // Trunks
      SHOWN_DSS_CONSOLE,        // DSS Console
      -1,                       // Extension Numbering
      SHOWN_SYSTEM_SPEED_DIAL,  // System Speed Dial
      SHOWN_TOLL_RESTRICTION,   // Toll Restriction
      SHOWN_VOICE_MAIL,         // Voice Mail
  };
  const std::optional<WaitingGroup> group = takeRefresh();
  if (group) {
    const int shown = kShown[*group];
    if (shown >= 0) forgetShown(static_cast<ShownGroup>(shown));
    if (run) run(*group);
  }
  refreshEnded();
  return group;
}

// ---- Ending the transfer in hand ------------------------------------------------------------

void SessionControl::closeReception() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.reReceive = false;
    m_requests.end = SessionEnd::ReceptionClosed;
    askPass();
  }
  notify();
}

void SessionControl::exitReception() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.end = SessionEnd::Exit;
    askPass();
  }
  notify();
}

void SessionControl::breakSend() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.end = SessionEnd::SendBroken;
    m_requests.reReceive = false;
  }
  notify();
}

void SessionControl::endSessionOnLine() {
  std::lock_guard lock(m_mutex);
  m_requests.end = SessionEnd::LineClosing;
}

void SessionControl::abortTransfer() {
  std::lock_guard lock(m_mutex);
  m_requests.abort = true;
}

void SessionControl::closeSession() {
  // The thread's pass in hand writes the log's entries since its last write when it sees the
  // session closed.
  std::lock_guard lock(m_mutex);
  m_requests.end = SessionEnd::Closed;
  m_requests.abort = true;
}

void SessionControl::connectStarting(std::uint64_t logMark) {
  {
    std::lock_guard lock(m_mutex);
    m_requests.exit = false;
    m_requests.abort = false;
    m_requests.end = SessionEnd::None;
  }
  m_gone = SystemGone::No;
  // The connect: no thread runs yet to write these, and the bookkeeping of the session before is
  // put aside.
  g_comm_log_written = 0;
  g_receive_error = 0;
  g_comm_state.g_download_log_mark = logMark;
}

bool stopCauseHolds(StopCause cause, const SessionRequests& r, const OwnStops& own) {
  switch (cause) {
    case StopCause::SessionClosed:
      return r.end == SessionEnd::Closed;
    case StopCause::ThreadStopped:
      return own.threadStopped;
    case StopCause::SystemRestarts:
      return r.exit;
    case StopCause::ReceptionEnded:
      return r.end == SessionEnd::ReceptionClosed || r.end == SessionEnd::Exit;
    case StopCause::SendEnded:
      return r.end == SessionEnd::SendBroken || r.end == SessionEnd::LineClosing;
    case StopCause::LineLost:
      return own.lineLost;
    case StopCause::LineHeld:
      return r.hold == LineHold::Held || r.hold == LineHold::SendFirst;
    case StopCause::LineBrokenInto:
      return r.hold == LineHold::Interrupting;
    case StopCause::ReceptionHeld:
      return r.stopReceiving;
    case StopCause::PassAsked:
      return r.pass;
    case StopCause::ReceptionGivenUp:
      return r.abort;
    case StopCause::ReadsAborted:
      return own.readsAborted;
    case StopCause::WaitsBroken:
      return own.waitsBroken;
  }
  return false;
}

bool workStops(Work work, const SessionRequests& r, const OwnStops& own) {
  // A value outside Work has no row to go on by: it stops.
  if (static_cast<std::size_t>(work) >= WORK_COUNT) return true;
  bool stops = false;
  for (const WorkStopsRow& row : WORK_STOPS) {
    if (!stopCauseHolds(row.cause, r, own)) continue;
    if (row.keeps(work)) return false;
    stops = stops || row.stops(work);
  }
  return stops;
}

bool SessionControl::stops(Work work, const OwnStops& own) const {
  std::lock_guard lock(m_mutex);
  return workStops(work, m_requests, own);
}

bool SessionControl::transferStopped(programs::Transfer transfer) const {
  return stops(transfer == programs::Transfer::Reception ? Work::Reception : Work::Sending);
}

// ---- The transfer as the window shows it ----------------------------------------------------

bool SessionControl::receiving() const { return g_receive_busy.load() != 0; }

bool SessionControl::sending() const { return g_sending.load() != 0; }

bool SessionControl::sendPassActive() const { return g_send_pass_active.load() != 0; }

bool SessionControl::stageDone(ReceiveStage stage) const {
  if (stage < 0 || stage >= RECEIVE_STAGE_COUNT) return false;
  const auto s = static_cast<std::size_t>(stage);
  std::lock_guard lock(m_mutex);
  // Asked for again, a stage is to come however it stood.
  return !m_requests.stagesAgain[s] && g_stage_done.get(s) == 1;
}

bool SessionControl::stationFetched(int index) const {
  return index >= 0 && index < static_cast<int>(STATION_PORT_COUNT) &&
         g_station_fetched.get(static_cast<std::size_t>(index)) == 1;
}

bool SessionControl::trunkFetched(int index) const {
  return index >= 0 && index < static_cast<int>(TRUNK_COUNT) &&
         g_trunk_fetched.get(static_cast<std::size_t>(index)) == 1;
}

TransferCounts SessionControl::receiveProgress() const {
  const bool waiting = g_waiting_for_system.load() != 0;
  {
    std::lock_guard lock(m_mutex);
    // A recount the thread has still to take is where the progress starts again.
    if (const auto blocks = m_requests.receiveRecount) return {*blocks, *blocks, waiting};
  }
  return {g_receive_blocks_total.load(), g_receive_blocks_left.load(), waiting};
}

TransferCounts SessionControl::sendProgress() const {
  const bool waiting = g_waiting_for_system.load() != 0;
  {
    std::lock_guard lock(m_mutex);
    // A Send that joined the pass: what it left to send until the pass takes it, after what the
    // pass sent.
    if (const auto programs = m_requests.sendRecount)
      return {SentProgramCount(g_comm_state) + *programs, *programs, waiting};
  }
  return {g_changed_program_count.load(), g_programs_left_to_send.load(), waiting};
}

void SessionControl::recountReceiveProgress() {
  const int model = g_system_model.load();
  bool threadAttached = false;
  {
    std::lock_guard lock(m_mutex);
    threadAttached = m_owner != nullptr;
    // A recount the thread has not taken is replaced by this one.
    if (!threadAttached) m_requests.receiveRecount.reset();
  }
  if (!threadAttached) {
    // No thread to take it (threads attach and leave on the window's side: none comes
    // meanwhile): the progress starts again at once, with nobody else to write it.
    RecountReceiveProgress(g_change_flags, g_comm_state, model);
    return;
  }
  const int blocks = ReceiveBlockCount(g_change_flags, model);
  std::lock_guard lock(m_mutex);
  m_requests.receiveRecount = blocks;
  ++m_requests.receiveRecountAsked;
}

void SessionControl::reset() {
  std::lock_guard lock(m_mutex);
  m_mode = SessionMode::None;
  m_active = false;
  m_gone = SystemGone::No;
  m_requests = SessionRequests{};
}

void SessionControl::sessionRequestsEnded() {
  std::lock_guard lock(m_mutex);
  m_requests.end = SessionEnd::None;
  m_requests.abort = false;
  m_requests.hold = LineHold::None;
  m_requests.stages = {};
  m_requests.systemPrograms = false;
  m_requests.portsAgain = false;
  m_requests.stagesAgain = {};
  m_requests.undoAfterToll = false;
  m_requests.sendInterrupted = false;
  m_requests.deferred.reset();
  m_requests.deferredReported = false;
  m_requests.copyWaits = {};
  m_requests.swapWaits = {};
  m_requests.copyReported = false;
  m_requests.swapReported = false;
}

void SessionControl::notify() {
  std::lock_guard lock(m_mutex);
  if (m_wake) m_wake();
}

}  // namespace qx::session
