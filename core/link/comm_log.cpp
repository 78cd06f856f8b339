#include "core/link/comm_log.h"

namespace qx::link {

bool CommLogList::append(int program, int result) {
  std::lock_guard lock(m_mutex);
  if (m_entries.size() >= COMM_LOG_CAPACITY) return false;
  m_entries.push_back({program, result});
  return true;
}

std::optional<CommLogEntry> CommLogList::last() const {
  std::lock_guard lock(m_mutex);
  if (m_entries.empty()) return std::nullopt;
  return m_entries.back();
}

std::size_t CommLogList::count() const {
  std::lock_guard lock(m_mutex);
  return m_entries.size();
}

std::vector<CommLogEntry> CommLogList::entries() const {
  std::lock_guard lock(m_mutex);
  return m_entries;
}

void CommLogList::clear() {
  std::lock_guard lock(m_mutex);
  m_entries.clear();
}

}  // namespace qx::link
