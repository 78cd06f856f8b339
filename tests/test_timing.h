#pragma once
// The shortest wait a test's scaled clock gives. The tests scale the link's waits down so that a
// silent peer costs little; a live peer's answer, though, comes only when the machine lets the
// peer's thread run. The test command runs a test per core beside other work, and on such a
// loaded machine (load 40 on 15 cores) a thread with its answer ready has been seen to wait
// over 250 ms, so a wait scaled below that fails for want of time, not for a fault. No scaled wait
// is shorter than the floor: a plain build's with room to spare, raised for a sanitised build
// (everything in it, the simulated system too, runs several times slower), and raised further
// by QX_TEST_MIN_WAIT_MS where that is set higher. A test that waits out a silence takes longer
// instead.
#include <algorithm>
#include <cstdlib>

namespace qx::test {

#if defined(__SANITIZE_THREAD__)
inline constexpr int kMachineFloorMs = 750;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int kMachineFloorMs = 500;
#else
inline constexpr int kMachineFloorMs = 400;
#endif

inline int minWaitMs(int wanted) {
  const char* floor = std::getenv("QX_TEST_MIN_WAIT_MS");
  const int raised = floor != nullptr ? std::atoi(floor) : 0;
  return std::max({wanted, kMachineFloorMs, raised});
}

}  // namespace qx::test
