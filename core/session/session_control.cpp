#include "core/session/session_control.h"

#include "core/database/enums.h"
#include "core/database/session_state.h"

namespace qx::session {

using namespace qx::core;

// ---- The mode -------------------------------------------------------------------------------

SessionMode SessionControl::mode() const {
  if (g_local_online.load() == 1) return SessionMode::Local;
  if (g_remote_online.load() == 1) return SessionMode::Remote;
  if (g_offline_session.load() == 1) return SessionMode::Offline;
  return SessionMode::None;
}

bool SessionControl::online() const {
  return g_local_online.load() == 1 || g_remote_online.load() == 1;
}

bool SessionControl::active() const { return g_session_active.load() == 1; }

void SessionControl::beginOffline() {
  g_offline_session = 1;
  g_session_active = 1;
}

void SessionControl::lineOpened(SessionMode kind) {
  if (kind == SessionMode::Local) g_local_online = 1;
  if (kind == SessionMode::Remote) g_remote_online = 1;
}

void SessionControl::connected(SessionMode kind) {
  lineOpened(kind);
  g_session_active = 1;
}

void SessionControl::lineClosed() {
  g_local_online = 0;
  g_remote_online = 0;
}

void SessionControl::ended() {
  g_session_active = 0;
  g_remote_online = 0;
  g_local_online = 0;
  g_offline_session = 0;
}

// ---- Requests -------------------------------------------------------------------------------

void SessionControl::requestSend() {
  g_send_requested = 1;
  notify();
}

void SessionControl::withdrawSend() { g_send_requested = 0; }

bool SessionControl::sendRequested() const { return g_send_requested.load() != 0; }

bool SessionControl::sendOutstanding() const {
  return g_send_requested.load() != 0 || g_send_pass_active.load() != 0;
}

void SessionControl::requestItem(ItemKind kind, int index) {
  const int count = kind == ItemKind::Station ? static_cast<int>(STATION_PORT_COUNT)
                                              : static_cast<int>(TRUNK_COUNT);
  if (index < 0 || index >= count) return;
  {
    std::lock_guard lock(m_mutex);
    // The item before the flags: the thread reads the item once it sees them.
    g_port_request_index = index;
    g_port_request = 1;
    g_send_requested = 1;
  }
  notify();
}

void SessionControl::requestSwapData(ItemKind kind, std::optional<int> first,
                                     std::optional<int> second) {
  const int count = kind == ItemKind::Station ? static_cast<int>(STATION_PORT_COUNT)
                                              : static_cast<int>(TRUNK_COUNT);
  auto inRange = [count](const std::optional<int>& i) { return i && *i >= 0 && *i < count; };
  {
    std::lock_guard lock(m_mutex);
    if (inRange(first)) {
      g_port_request_index = *first;
      g_port_request = 1;
      g_send_requested = 1;
    }
    if (inRange(second)) {
      g_swap_request_index = *second;
      g_swap_request = 1;
      g_send_requested = 1;
      g_swap_request_pending = 1;
    }
  }
  notify();
}

void SessionControl::withdrawItemRequests() {
  std::lock_guard lock(m_mutex);
  g_port_request = 0;
  g_swap_request = 0;
  g_swap_request_pending = 0;
}

void SessionControl::requestReReceive() {
  {
    std::lock_guard lock(m_mutex);
    g_rereceive_request = 1;
    g_send_requested = 1;
  }
  notify();
}

void SessionControl::withdrawReReceive() { g_rereceive_request = 0; }

void SessionControl::stopReceiving() {
  g_stop_receiving = 1;
  notify();
}

void SessionControl::resumeReceiving() {
  g_stop_receiving = 0;
  notify();
}

bool SessionControl::receivingStopped() const { return g_stop_receiving.load() != 0; }

void SessionControl::requestExit() {
  g_thread_exit_request = 1;
  notify();
}

void SessionControl::withdrawExit() { g_thread_exit_request = 0; }

bool SessionControl::exitRequested() const { return g_thread_exit_request.load() != 0; }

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
  return g_send_requested.load() != 0 || g_port_request.load() != 0 || g_swap_request.load() != 0 ||
         g_rereceive_request.load() != 0 || g_thread_exit_request.load() != 0;
}

std::optional<int> SessionControl::requestedItem() const {
  std::lock_guard lock(m_mutex);
  if (g_port_request.load() == 0) return std::nullopt;
  return g_port_request_index.load();
}

std::optional<int> SessionControl::requestedSwapItem() const {
  std::lock_guard lock(m_mutex);
  if (g_swap_request.load() == 0) return std::nullopt;
  return g_swap_request_index.load();
}

bool SessionControl::swapDataPending() const { return g_swap_request_pending.load() != 0; }

bool SessionControl::reReceiveRequested() const { return g_rereceive_request.load() != 0; }

void SessionControl::reset() {
  std::lock_guard lock(m_mutex);
  g_session_active = 0;
  g_offline_session = 0;
  g_local_online = 0;
  g_remote_online = 0;
  g_send_requested = 0;
  g_port_request = 0;
  g_port_request_index = 0;
  g_swap_request = 0;
  g_swap_request_pending = 0;
  g_swap_request_index = 0;
  g_rereceive_request = 0;
  g_stop_receiving = 0;
  g_thread_exit_request = 0;
}

void SessionControl::notify() {
  std::lock_guard lock(m_mutex);
  if (m_wake) m_wake();
}

// ---- Another session's flags ---------------------------------------------------------------

void connectedOn(SessionFlags& flags, SessionMode kind) {
  if (kind == SessionMode::Local) flags.g_local_online = 1;
  if (kind == SessionMode::Remote) flags.g_remote_online = 1;
  flags.g_session_active = 1;
}

}  // namespace qx::session
