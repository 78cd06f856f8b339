#pragma once
// The shortest wait a test's scaled clock gives. The tests scale the link's waits down so that
// they run fast; on a slow or sanitised build the simulator's answer can take longer than the
// scaled wait, and the test would then fail for want of time, not for a fault. The test command
// raises the floor for the sanitizer builds (QX_TEST_MIN_WAIT_MS): those tests run slower
// instead.
#include <algorithm>
#include <cstdlib>

namespace qx::test {

inline int minWaitMs(int wanted) {
  const char* floor = std::getenv("QX_TEST_MIN_WAIT_MS");
  const int raised = floor != nullptr ? std::atoi(floor) : 0;
  return std::max(wanted, raised);
}

}  // namespace qx::test
