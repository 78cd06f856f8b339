#include "core/session/comm_messages.h"

#include <chrono>

namespace qx::session {

void CommMessageQueue::push(Item item) {
  {
    std::lock_guard lock(m_mutex);
    m_items.push_back(std::move(item));
  }
  m_cv.notify_all();
}

void CommMessageQueue::post(CommMessage message) { push(Item{message, false, {}}); }

void CommMessageQueue::notice(const CommNotice& notice) {
  push(Item{WM_COMM_RECEIVE_PROGRESS, true, notice});
}

std::vector<CommMessageQueue::Item> CommMessageQueue::take() {
  std::lock_guard lock(m_mutex);
  std::vector<Item> out(m_items.begin(), m_items.end());
  m_items.clear();
  return out;
}

bool CommMessageQueue::waitForItem(int timeout_ms) {
  std::unique_lock lock(m_mutex);
  return m_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms),
                       [this] { return !m_items.empty(); });
}

std::size_t CommMessageQueue::size() const {
  std::lock_guard lock(m_mutex);
  return m_items.size();
}

}  // namespace qx::session
