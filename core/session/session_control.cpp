#include "core/session/session_control.h"

#include "core/database/comm_state.h"
#include "core/database/enums.h"

namespace qx::session {

using namespace qx::core;

namespace {

bool itemInRange(ItemKind kind, int index) {
  const int count = kind == ItemKind::Station ? static_cast<int>(STATION_PORT_COUNT)
                                              : static_cast<int>(TRUNK_COUNT);
  return index >= 0 && index < count;
}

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
  if (online()) m_mode = SessionMode::None;
}

void SessionControl::ended() {
  m_active = false;
  m_mode = SessionMode::None;
}

// ---- Requests -------------------------------------------------------------------------------

void SessionControl::askSend() {
  m_send = true;
  ++m_sendAsked;
}

void SessionControl::requestSend() {
  {
    std::lock_guard lock(m_mutex);
    askSend();
  }
  notify();
}

void SessionControl::withdrawSend() { m_send = false; }

bool SessionControl::sendRequested() const { return m_send.load(); }

bool SessionControl::sendOutstanding() const {
  return m_send.load() || g_send_pass_active.load() != 0;
}

void SessionControl::requestItem(ItemKind kind, int index) {
  if (!itemInRange(kind, index)) return;
  {
    std::lock_guard lock(m_mutex);
    m_itemIndex = index;
    m_item = true;
    ++m_itemAsked;
    askSend();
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
    if (firstDue) {
      m_itemIndex = *first;
      m_item = true;
      ++m_itemAsked;
    }
    if (secondDue) {
      m_swapIndex = *second;
      m_swap = true;
      m_swapPending = true;
      ++m_swapAsked;
    }
    askSend();
  }
  notify();
}

void SessionControl::withdrawItemRequests() {
  std::lock_guard lock(m_mutex);
  m_item = false;
  m_swap = false;
  m_swapPending = false;
}

void SessionControl::requestReReceive() {
  {
    std::lock_guard lock(m_mutex);
    m_reReceive = true;
    ++m_reReceiveAsked;
    askSend();
  }
  notify();
}

void SessionControl::withdrawReReceive() { m_reReceive = false; }

void SessionControl::stopReceiving() {
  m_stopReceiving = true;
  notify();
}

void SessionControl::resumeReceiving() {
  m_stopReceiving = false;
  notify();
}

bool SessionControl::receivingStopped() const { return m_stopReceiving.load(); }

void SessionControl::requestExit() {
  m_exit = true;
  notify();
}

void SessionControl::withdrawExit() { m_exit = false; }

bool SessionControl::exitRequested() const { return m_exit.load(); }

void SessionControl::deferCommand(PendingOp op) {
  if (op < 0 || op >= PENDING_OP_COUNT) return;
  g_pending_op.fill(0);
  g_pending_op[static_cast<std::size_t>(op)] = 1;
  notify();
}

void SessionControl::wake() { notify(); }

// ---- The thread's side ----------------------------------------------------------------------

void SessionControl::attachThread(const void* owner, std::function<void()> wake) {
  std::lock_guard lock(m_mutex);
  m_owner = owner;
  m_wake = std::move(wake);
}

void SessionControl::detachThread(const void* owner) {
  std::lock_guard lock(m_mutex);
  if (m_owner != owner) return;
  m_owner = nullptr;
  m_wake = nullptr;
}

bool SessionControl::requestPending() const {
  return m_send.load() || m_item.load() || m_swap.load() || m_reReceive.load() || m_exit.load();
}

std::optional<int> SessionControl::requestedItem() const {
  std::lock_guard lock(m_mutex);
  if (!m_item.load()) return std::nullopt;
  return m_itemIndex.load();
}

std::optional<int> SessionControl::requestedSwapItem() const {
  std::lock_guard lock(m_mutex);
  if (!m_swap.load()) return std::nullopt;
  return m_swapIndex.load();
}

bool SessionControl::swapDataPending() const { return m_swapPending.load(); }

bool SessionControl::reReceiveRequested() const { return m_reReceive.load(); }

std::optional<SessionControl::Taken> SessionControl::swapDataDue() const {
  std::lock_guard lock(m_mutex);
  if (!m_swapPending.load() || !m_swap.load()) return std::nullopt;
  return Taken{m_swapIndex.load(), m_swapAsked, m_sendAsked};
}

void SessionControl::swapDataServed(const Taken& taken) {
  std::lock_guard lock(m_mutex);
  if (m_swapAsked == taken.asked) {
    m_swapPending = false;
    m_swap = false;
  }
  if (m_sendAsked == taken.sendAsked) m_send = false;
  if (m_item.load()) m_send = true;
}

std::optional<SessionControl::Taken> SessionControl::itemDue() const {
  std::lock_guard lock(m_mutex);
  if (!m_send.load() || !m_item.load()) return std::nullopt;
  return Taken{m_itemIndex.load(), m_itemAsked, m_sendAsked};
}

void SessionControl::itemServed(const Taken& taken) {
  std::lock_guard lock(m_mutex);
  if (m_sendAsked == taken.sendAsked) m_send = false;
  if (m_itemAsked == taken.asked) m_item = false;
}

std::optional<SessionControl::Taken> SessionControl::reReceiveDue() const {
  std::lock_guard lock(m_mutex);
  if (!m_send.load() || m_item.load() || !m_reReceive.load()) return std::nullopt;
  return Taken{-1, m_reReceiveAsked, m_sendAsked};
}

void SessionControl::reReceiveServed(const Taken& taken) {
  std::lock_guard lock(m_mutex);
  if (m_sendAsked == taken.sendAsked) m_send = false;
  if (m_reReceiveAsked == taken.asked) m_reReceive = false;
}

void SessionControl::sendTaken() { m_send = false; }

void SessionControl::sendPassEnded() {
  std::lock_guard lock(m_mutex);
  if (m_item.load() || m_swap.load()) m_send = true;
  m_swapPending = m_swap.load();
}

void SessionControl::reset() {
  std::lock_guard lock(m_mutex);
  m_mode = SessionMode::None;
  m_active = false;
  m_send = false;
  m_item = false;
  m_itemIndex = 0;
  m_swap = false;
  m_swapPending = false;
  m_swapIndex = 0;
  m_reReceive = false;
  m_stopReceiving = false;
  m_exit = false;
}

void SessionControl::notify() {
  std::lock_guard lock(m_mutex);
  if (m_wake) m_wake();
}

}  // namespace qx::session
