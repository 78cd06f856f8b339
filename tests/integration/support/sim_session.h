#pragma once
// The program's link against a running simulator: COM1 points at the simulator's device, the
// session globals start from their load values, and the link's waits are shortened (a live
// simulator answers long before them; a silent one costs a fraction of a second).
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/link/port_map.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"
#include "sim/simulator.h"
#include "tests/integration/support/scripted_hooks.h"
#include "tests/test_timing.h"

namespace qx::session {

// The mode by its name in a failed expectation.
inline void PrintTo(SessionMode mode, std::ostream* os) {
  constexpr const char* kNames[] = {"None", "Offline", "Local", "Remote"};
  *os << kNames[static_cast<int>(mode)];
}

}  // namespace qx::session

namespace qx::test {

using namespace std::chrono_literals;

inline const qx::link::ScaledClock kIntegrationClock(20, qx::test::minWaitMs(100));

// True once condition holds, polling for at most five seconds (the simulator works in its own
// thread; this only waits for what it has already been sent).
template <typename Condition>
bool eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// The window's requests as the thread takes them.
inline qx::session::SessionRequests threadRequests() {
  return qx::session::SessionService(qx::session::g_session_control).requests();
}

inline void resetGlobals() {
  qx::core::resetSessionFlags(g_session_flags);
  qx::session::g_session_control.reset();
  qx::core::resetSessionState(g_session_state);
  g_hide_online_note = 0;
  g_hide_remote_note = 0;
  g_remember_password = 0;
  g_access_level = 0;
  g_vm_ports_in_navigation = 0;
  g_override_phone_programming = 0;
  g_comm_abort = 0;
  g_thread_stop = 0;
  g_receive_error = 0;
}

class SimSession : public ::testing::Test {
 protected:
  explicit SimSession(const qx::link::LinkClock& clock = kIntegrationClock) : link(clock, log) {}

  void startSim(const qx::sim::SimConfig& config) {
    resetGlobals();
    sim = std::make_unique<qx::sim::Simulator>(config);
    ASSERT_TRUE(sim->start().ok());
    ports.setDevicePath(0, sim->devicePath());
    g_com_port = 0;
    g_modem_com_port = 0;
  }
  void TearDown() override {
    link.ReleaseSerialObjects();
    if (sim) sim->stop();
  }
  std::vector<char> frameKinds() const {
    std::vector<char> kinds;
    for (const auto& f : sim->receivedFrames()) kinds.push_back(static_cast<char>(f.kind()));
    return kinds;
  }

  std::unique_ptr<qx::sim::Simulator> sim;
  qx::link::PortMap ports;
  qx::link::CommLogList log;
  qx::link::Link link;
  ScriptedHooks hooks;
};

}  // namespace qx::test
