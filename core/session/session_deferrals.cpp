// The session object's commands that wait for the communication thread (deferred until it is no
// longer busy) and those that hold the line while they exchange frames themselves.
#include "core/database/comm_state.h"
#include "core/database/enums.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"

namespace qx::session {

using namespace qx::core;

namespace {

// The deferred commands that hold the line until they run: the PC card and the online
// utilities through the hold, Open and Import through the held reception.
bool holdsLineWhileDeferred(PendingOp op) {
  switch (op) {
    case PENDING_PC_CARD:
    case PENDING_RESET_STATION_PORT:
    case PENDING_INIT_CID_LOG:
    case PENDING_INIT_TOLL:
    case PENDING_INIT_SYSTEM:
    case PENDING_RESET_SYSTEM:
    case PENDING_OPEN:
    case PENDING_IMPORT:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Commands that wait for the thread -----------------------------------------------------

void SessionControl::deferLocked(PendingOp op) {
  // The command replaced never runs to let go of the line it held: the download goes on.
  const auto replaced = m_requests.deferred;
  if (replaced && *replaced != op && holdsLineWhileDeferred(*replaced) &&
      m_requests.hold != LineHold::None) {
    m_requests.hold = LineHold::None;
    askPortsAgain();
  }
  m_requests.deferred = op;
  ++m_requests.deferralsAsked;
}

void SessionControl::deferCommand(PendingOp op) {
  if (op < 0 || op >= PENDING_OP_COUNT) return;
  {
    std::lock_guard lock(m_mutex);
    deferLocked(op);
  }
  notify();
}

void SessionControl::deferCommand(PendingOp op, bool undoAfterToll) {
  if (op < 0 || op >= PENDING_OP_COUNT) return;
  {
    std::lock_guard lock(m_mutex);
    m_requests.undoAfterToll = undoAfterToll;
    deferLocked(op);
  }
  notify();
}

std::optional<PendingOp> SessionControl::deferredCommand() const {
  std::lock_guard lock(m_mutex);
  return m_requests.deferred;
}

void SessionControl::deferredCommandRan(PendingOp op) {
  std::lock_guard lock(m_mutex);
  if (m_requests.deferred == op) m_requests.deferred.reset();
}

void SessionControl::deferredCommandWaits() {
  std::lock_guard lock(m_mutex);
  countReception(false);
}

std::optional<PendingOp> SessionControl::reportedCommand() const {
  std::lock_guard lock(m_mutex);
  if (m_requests.deferralsAsked != m_requests.deferralsReported) return std::nullopt;
  return m_requests.deferred;
}

SessionControl::ReportedDeferral SessionControl::takeReportedCommand() {
  std::lock_guard lock(m_mutex);
  SessionRequests& r = m_requests;
  if (r.deferralsAsked != r.deferralsReported) return {};
  // Whatever the running command did with its entry since (a command that runs clears it).
  if (r.deferralRunning == r.deferralsAsked) return {std::nullopt, /*running=*/true};
  if (r.deferred) r.deferralRunning = r.deferralsAsked;
  return {r.deferred, false};
}

bool SessionControl::deferredDispatchHandled(bool complete) {
  std::lock_guard lock(m_mutex);
  m_requests.deferralRunning.reset();
  if (m_requests.deferralsAsked != m_requests.deferralsReported) complete = false;
  if (complete) {
    m_requests.deferred.reset();
    m_requests.undoAfterToll = false;
  }
  m_requests.deferredReported = false;
  return complete;
}

bool SessionControl::receptionComplete() const {
  std::lock_guard lock(m_mutex);
  return SessionService::receptionComplete(m_requests, g_reception_incomplete.load() == 0);
}

// ---- A command that holds the line ----------------------------------------------------------

void SessionControl::deferCardCommand() {
  {
    std::lock_guard lock(m_mutex);
    deferLocked(PENDING_PC_CARD);
    m_requests.hold = LineHold::Held;
    m_requests.undoAfterToll = false;
  }
  notify();
}

void SessionControl::deferCardBehindSend() {
  {
    std::lock_guard lock(m_mutex);
    deferLocked(PENDING_PC_CARD);
    m_requests.hold = LineHold::SendFirst;
    m_requests.undoAfterToll = false;
  }
  notify();
}

LineHold SessionControl::lineHold() const {
  std::lock_guard lock(m_mutex);
  return m_requests.hold;
}

bool SessionControl::sendHeldOff() const {
  if (g_send_pass_active.load() != 0) return false;
  std::lock_guard lock(m_mutex);
  return m_requests.pass && !SessionService::sendPassMayRun(m_requests);
}

bool SessionControl::dropWaitingCommand() {
  bool held = false;
  {
    std::lock_guard lock(m_mutex);
    SessionRequests& r = m_requests;
    if (r.deferred && holdsLineWhileDeferred(*r.deferred)) {
      r.deferred.reset();
      r.deferredReported = false;
      r.undoAfterToll = false;
    }
    held = SessionService::lineHeld(r);
    r.hold = LineHold::None;
    r.stopReceiving = false;
    if (held && (r.end == SessionEnd::ReceptionClosed || r.end == SessionEnd::Exit))
      r.end = SessionEnd::None;
  }
  notify();
  return held;
}

void SessionControl::holdLine(LineHold hold) {
  {
    std::lock_guard lock(m_mutex);
    m_requests.hold = hold;
  }
  // The thread sees the hold now, not at its next look at the line.
  notify();
}

void SessionControl::interruptTransfer() {
  {
    std::lock_guard lock(m_mutex);
    m_requests.hold = LineHold::Interrupting;
    m_requests.stopReceiving = false;
    askPass();
  }
  notify();
}

void SessionControl::dropLineHold() {
  std::lock_guard lock(m_mutex);
  m_requests.pass = false;
  m_requests.hold = LineHold::None;
}

void SessionControl::deferUtility(PendingOp op, bool receiving, bool sending) {
  const bool system = op == PENDING_INIT_SYSTEM || op == PENDING_RESET_SYSTEM;
  {
    std::lock_guard lock(m_mutex);
    if (sending) m_requests.sendInterrupted = true;
    deferLocked(op);
    m_requests.undoAfterToll = op == PENDING_INIT_TOLL;
    m_requests.hold = LineHold::Interrupting;
    m_requests.stopReceiving = false;
    if (!system || receiving) askPass();
  }
  notify();
}

bool SessionControl::sendInterruptedByUtility() const {
  std::lock_guard lock(m_mutex);
  return m_requests.sendInterrupted;
}

// A send pass that a command cut short is left marked sending: it goes on.
void SessionControl::releaseLine() { releaseLine(g_sending.load() != 0, /*portsAgain=*/true); }

void SessionControl::releaseLine(bool sendAgain, bool portsAgain) {
  {
    std::lock_guard lock(m_mutex);
    if (sendAgain) {
      askPass();
    } else {
      m_requests.pass = false;
    }
    if (portsAgain) askPortsAgain();
    m_requests.hold = LineHold::None;
  }
  // What is left of the download goes on.
  notify();
}

}  // namespace qx::session
