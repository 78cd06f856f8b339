#include "core/session/session_service.h"

#include <utility>

#include "core/database/comm_enums.h"

namespace qx::session {

using namespace qx::core;

namespace {

bool any(const std::array<bool, 2>& kinds) { return kinds[0] || kinds[1]; }

}  // namespace

void SessionService::attachThread(const void* owner, std::function<void()> wake) {
  std::lock_guard lock(m_control.m_mutex);
  m_control.m_owner = owner;
  m_control.m_wake = std::move(wake);
}

bool SessionService::detachThread(const void* owner) {
  std::lock_guard lock(m_control.m_mutex);
  if (m_control.m_owner != owner) return false;
  m_control.m_owner = nullptr;
  m_control.m_wake = nullptr;
  return true;
}

SessionRequests SessionService::requests() const {
  std::lock_guard lock(m_control.m_mutex);
  return m_control.m_requests;
}

bool SessionService::requestPending() const {
  std::lock_guard lock(m_control.m_mutex);
  return requestPending(m_control.m_requests);
}

bool SessionService::requestPending(const SessionRequests& r) {
  return r.pass || r.item || r.swapItem || r.reReceive || r.exit;
}

bool SessionService::lineHeld(const SessionRequests& r) {
  return r.stopReceiving || r.hold != LineHold::None;
}

bool SessionService::sendPassMayRun(const SessionRequests& r) {
  return !r.stopReceiving && (r.hold == LineHold::None || r.hold == LineHold::SendFirst);
}

bool SessionService::sendPassMayRun() const {
  std::lock_guard lock(m_control.m_mutex);
  return m_control.m_requests.pass && sendPassMayRun(m_control.m_requests);
}

bool SessionService::lineHeld() const {
  std::lock_guard lock(m_control.m_mutex);
  return lineHeld(m_control.m_requests);
}

int SessionService::currentStation() const {
  std::lock_guard lock(m_control.m_mutex);
  return m_control.m_requests.currentStation;
}

int SessionService::currentTrunk() const {
  std::lock_guard lock(m_control.m_mutex);
  return m_control.m_requests.currentTrunk;
}

void SessionService::threadStarting() {
  std::lock_guard lock(m_control.m_mutex);
  m_control.m_requests.abort = false;
}

void SessionService::sendOnlyStart() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  r.end = SessionEnd::None;
  r.stopReceiving = false;
  r.reReceive = false;
  r.systemPrograms = false;
  r.portsAgain = false;
  r.stagesAgain = {};
}

void SessionService::systemProgramsServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.systemProgramsAsked == taken.systemProgramsAsked) r.systemPrograms = false;
}

void SessionService::portsAgainServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.portsAgainAsked == taken.portsAgainAsked) r.portsAgain = false;
}

void SessionService::stagesAgainServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.stagesAgainAsked == taken.stagesAgainAsked) r.stagesAgain = {};
}

bool SessionService::takeUndoAfterToll() {
  std::lock_guard lock(m_control.m_mutex);
  return std::exchange(m_control.m_requests.undoAfterToll, false);
}

std::optional<ItemRequest> SessionService::swapDataDue(const SessionRequests& r) {
  if (!r.swapPending || !r.swapItem) return std::nullopt;
  return r.swapItem;
}

std::optional<ItemRequest> SessionService::itemDue(const SessionRequests& r) {
  if (!r.pass || !r.item) return std::nullopt;
  return r.item;
}

bool SessionService::reReceiveDue(const SessionRequests& r) {
  return r.pass && !r.item && r.reReceive;
}

SessionService::ItemServed SessionService::swapDataServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.swapAsked == taken.swapAsked) {
    r.swapPending = false;
    r.swapItem.reset();
  }
  if (r.passAsked == taken.passAsked) r.pass = false;
  if (r.item) r.pass = true;
  const bool waited = taken.swapItem && r.waiting[waitingGroupOf(taken.swapItem->kind)];
  return {waited, r};
}

SessionService::ItemServed SessionService::itemServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.passAsked == taken.passAsked) r.pass = false;
  if (r.itemAsked == taken.itemAsked) r.item.reset();
  const bool waited = taken.item && r.waiting[waitingGroupOf(taken.item->kind)];
  return {waited, r};
}

SessionRequests SessionService::reReceiveServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.passAsked == taken.passAsked) r.pass = false;
  if (r.reReceiveAsked == taken.reReceiveAsked) r.reReceive = false;
  return r;
}

void SessionService::sendTaken() {
  std::lock_guard lock(m_control.m_mutex);
  m_control.m_requests.pass = false;
}

void SessionService::sendPassEnded() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.item || r.swapItem) r.pass = true;
  r.swapPending = r.swapItem.has_value();
}

std::optional<PendingOp> SessionService::reportDeferred() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (!r.deferred || r.deferredReported) return std::nullopt;
  r.deferralsReported = r.deferralsAsked;
  return r.deferred;
}

void SessionService::deferredReported(bool receptionComplete) {
  std::lock_guard lock(m_control.m_mutex);
  if (receptionComplete) m_control.m_requests.deferredReported = true;
}

bool SessionService::receptionComplete(const SessionRequests& r, bool threadSaysComplete) {
  return r.receptionCountsComplete.value_or(threadSaysComplete);
}

bool SessionService::receptionComplete(bool threadSaysComplete) const {
  std::lock_guard lock(m_control.m_mutex);
  return receptionComplete(m_control.m_requests, threadSaysComplete);
}

void SessionService::receptionServed(const SessionRequests& taken) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.receptionCountsAsked == taken.receptionCountsAsked) r.receptionCountsComplete.reset();
}

SessionService::Recount SessionService::receiveRecount() const {
  std::lock_guard lock(m_control.m_mutex);
  return {m_control.m_requests.receiveRecount, m_control.m_requests.receiveRecountAsked};
}

void SessionService::receiveRecountServed(unsigned long asked) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.receiveRecountAsked == asked) r.receiveRecount.reset();
}

SessionService::Recount SessionService::sendRecount() const {
  std::lock_guard lock(m_control.m_mutex);
  return {m_control.m_requests.sendRecount, m_control.m_requests.sendRecountAsked};
}

void SessionService::sendRecountServed(unsigned long asked) {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.sendRecountAsked == asked) r.sendRecount.reset();
}

bool SessionService::takeCopyResume() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.item || !any(r.copyWaits) || r.copyReported) return false;
  r.copyReported = true;
  return true;
}

bool SessionService::takeSwapResume() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  if (r.item || r.swapItem || !any(r.swapWaits) || r.swapReported) return false;
  r.swapReported = true;
  return true;
}

bool SessionService::onlyGroupWaiting(WaitingGroup group) const {
  std::lock_guard lock(m_control.m_mutex);
  const auto& waiting = m_control.m_requests.waiting;
  if (!waiting[group]) return false;
  for (std::size_t g = 0; g < GROUP_WAITING_COUNT; ++g)
    if (static_cast<int>(g) != group && waiting[g]) return false;
  return true;
}

void SessionService::groupDataArrived(WaitingGroup group) {
  std::lock_guard lock(m_control.m_mutex);
  m_control.m_requests.arrived[group] = true;
}

void SessionService::waitServed(WaitingGroup group) {
  std::lock_guard lock(m_control.m_mutex);
  m_control.m_requests.waiting[group] = false;
}

void SessionService::systemProgramsWait() {
  std::lock_guard lock(m_control.m_mutex);
  SessionRequests& r = m_control.m_requests;
  // Each test that matches makes its group the only one waiting; a later match wins.
  for (auto [shown, waiting] :
       {std::pair{SHOWN_SYSTEM, WAITING_SYSTEM}, std::pair{SHOWN_PORTS, WAITING_PORTS},
        std::pair{SHOWN_EXTENSION_NUMBERING, WAITING_EXTENSION_NUMBERING}}) {
    if (r.shown[shown]) {
      r.waiting.fill(false);
      r.waiting[waiting] = true;
    }
  }
}

}  // namespace qx::session
