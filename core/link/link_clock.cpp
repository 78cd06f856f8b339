/*
 * Sleeps through protocol pauses on the real clock and shortens requested waits by a divisor.
 */
#include "core/link/link_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace qx::link {

void LinkClock::pause(int ms) const {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

const LinkClock& systemClock() {
  static const LinkClock clock;
  return clock;
}

int ScaledClock::waitMs(int requested_ms) const {
  if (requested_ms <= 0) return 0;
  // With divisor 1000 and minimum 1, 20000 becomes 20, and 700 divides to 0 and becomes 1.
  return std::max(m_min_wait_ms, requested_ms / m_divisor);
}

}  // namespace qx::link
