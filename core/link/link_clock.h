#pragma once
// How long the link's waits and pauses really last. The program runs on the real clock; tests
// shrink the waits so that a silent peer costs milliseconds instead of the 20 s a real telephone
// system is given, and turn the protocol's pauses into no-ops.
namespace qx::link {

class LinkClock {
 public:
  virtual ~LinkClock() = default;
  // The time a wait of requested_ms really lasts (0 or more).
  virtual int waitMs(int requested_ms) const { return requested_ms < 0 ? 0 : requested_ms; }
  // A pause the protocol asks for between two writes.
  virtual void pause(int ms) const;
};

// The real clock, shared by every port that is given no other.
const LinkClock& systemClock();

// Waits divided by a factor (never below min_wait_ms), pauses skipped.
class ScaledClock final : public LinkClock {
 public:
  explicit ScaledClock(int divisor, int min_wait_ms = 1)
      : m_divisor(divisor < 1 ? 1 : divisor), m_min_wait_ms(min_wait_ms < 0 ? 0 : min_wait_ms) {}
  int waitMs(int requested_ms) const override;
  void pause(int) const override {}

 private:
  int m_divisor;
  int m_min_wait_ms;
};

}  // namespace qx::link
