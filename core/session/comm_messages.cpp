/*
 * Passes messages and notices through one mutex-guarded deque, so both kinds keep their common
 * order until taken.
 */
#include "core/session/comm_messages.h"

namespace qx::session {

void CommMessageQueue::push(Item item) {
  std::lock_guard lock(m_mutex);
  m_items.push_back(std::move(item));
}

void CommMessageQueue::post(CommMessage message) { push(Item{message, false, {}}); }

void CommMessageQueue::notice(const CommNotice& notice) {
  // Only isNotice tells this item from a posted WM_COMM_RECEIVE_PROGRESS.
  push(Item{WM_COMM_RECEIVE_PROGRESS, true, notice});
}

std::vector<CommMessageQueue::Item> CommMessageQueue::take() {
  // One lock spans copy and clear; an item pushed between them would be lost.
  std::lock_guard lock(m_mutex);
  std::vector<Item> out(m_items.begin(), m_items.end());
  m_items.clear();
  return out;
}

std::size_t CommMessageQueue::size() const {
  std::lock_guard lock(m_mutex);
  return m_items.size();
}

}  // namespace qx::session
