/*
 * Gathers what arrives into lists guarded by one mutex: each add appends under the lock, then
 * wakes the waiters, and the getters return copies. Both waits share one condition variable, so
 * they recheck their own list's size on every wake.
 */
#include "sim/sim_log.h"

namespace qx::sim {

void SimLog::addFrame(ReceivedFrame frame) {
  {
    std::lock_guard lock(m_mutex);
    m_frames.push_back(std::move(frame));
    // Taken under the same lock as the frame, so both lists stay equally long.
    m_controlsAtFrame.push_back(m_controls.size());
  }
  m_changed.notify_all();
}

void SimLog::addConsoleCommand(std::string line) {
  {
    std::lock_guard lock(m_mutex);
    m_console.push_back(std::move(line));
  }
  m_changed.notify_all();
}

void SimLog::addModemCommand(std::string line) {
  {
    std::lock_guard lock(m_mutex);
    m_modem.push_back(std::move(line));
  }
  m_changed.notify_all();
}

void SimLog::addControl(std::uint8_t control) {
  {
    std::lock_guard lock(m_mutex);
    m_controls.push_back(control);
  }
  m_changed.notify_all();
}

std::vector<ReceivedFrame> SimLog::frames() const {
  std::lock_guard lock(m_mutex);
  return m_frames;
}

std::vector<std::string> SimLog::consoleCommands() const {
  std::lock_guard lock(m_mutex);
  return m_console;
}

std::vector<std::string> SimLog::modemCommands() const {
  std::lock_guard lock(m_mutex);
  return m_modem;
}

std::vector<std::uint8_t> SimLog::controls() const {
  std::lock_guard lock(m_mutex);
  return m_controls;
}

std::vector<std::uint8_t> SimLog::controlsSince(std::size_t frame) const {
  std::lock_guard lock(m_mutex);
  if (frame >= m_controlsAtFrame.size()) return {};
  // With marks {1, 4} and six controls logged, frame 1 yields the last two.
  return {m_controls.begin() + static_cast<std::ptrdiff_t>(m_controlsAtFrame[frame]),
          m_controls.end()};
}

void SimLog::clear() {
  std::lock_guard lock(m_mutex);
  m_frames.clear();
  m_console.clear();
  m_modem.clear();
  m_controls.clear();
  // The marks are offsets into m_controls; kept past its clearing, they could point beyond its
  // end.
  m_controlsAtFrame.clear();
}

bool SimLog::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // Frames logged since the last clear() count too, even those before this call; false means the
  // timeout passed first.
  return m_changed.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

bool SimLog::waitForConsoleCommands(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  return m_changed.wait_for(lock, timeout, [&] { return m_console.size() >= count; });
}

}  // namespace qx::sim
