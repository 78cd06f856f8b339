#pragma once
// Time as the simulator sees it. Tests hand in a ManualClock so that answer delays, pacing and
// time-outs run without real sleeps.
#include <chrono>
#include <mutex>

namespace qx::sim {

using SimDuration = std::chrono::steady_clock::duration;
using SimTime = std::chrono::steady_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual SimTime now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  SimTime now() const override { return std::chrono::steady_clock::now(); }
};

// Stands still until advanced; safe to advance from a test while the simulator reads it.
class ManualClock final : public Clock {
 public:
  SimTime now() const override {
    std::lock_guard lock(m_mutex);
    return m_now;
  }
  void advance(SimDuration step) {
    std::lock_guard lock(m_mutex);
    m_now += step;
  }

 private:
  mutable std::mutex m_mutex;
  SimTime m_now{};
};

}  // namespace qx::sim
