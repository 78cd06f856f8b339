/*
 * Brings up, in one object, a simulator, a link opened on its device path, new tables and flags,
 * and the ProgramSession made from them. A test builds a SimSession for a model, asserts started,
 * passes s to the program functions, then looks at sim.store(), db or logEntries().
 */
#pragma once
// The programs against the simulated telephone system over a pseudo-terminal, through the
// real link.
#include <gtest/gtest.h>

#include <memory>

#include "core/link/link.h"
#include "core/programs/link_transport.h"
#include "core/programs/program_def.h"
#include "sim/simulator.h"
#include "tests/core/test_program_support.h"
#include "tests/test_timing.h"

namespace qx::programs::test {

// Waits of 20 s last 400 ms here: the simulator answers long before.
inline const qx::link::ScaledClock kSimClock(50, qx::test::minWaitMs(20));

struct SimSession {
  explicit SimSession(int model) : sim(configFor(model)) {
    session->g_system_model = model;
    // ASSERT cannot be used in a constructor, so the outcome is kept for the test; a failed start
    // leaves the link unopened.
    started = sim.start().ok() && link.open(sim.devicePath()).ok();
  }
  ~SimSession() {
    link.ReleaseSerialObjects();
    sim.stop();
  }
  static qx::sim::SimConfig configFor(int model) {
    qx::sim::SimConfig config;
    config.model = model == MODEL_QX1000 ? "QX1000" : "QX2000";
    config.requireLogon = false;
    config.emulateBaud = false;
    return config;
  }
  std::vector<std::pair<int, int>> logEntries() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : log.entries()) out.emplace_back(e.program, e.result);
    return out;
  }

  qx::sim::Simulator sim;
  qx::link::CommLog log;
  qx::link::Link link{kSimClock, log};
  std::atomic<int> level{2};
  LinkProgramTransport transport{link, level};
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  // Members are built in declared order, so s stays below the tables, flags and transport it is
  // made from.
  ProgramSession s{*db, *changes, *comm, *session, transport};
  bool started = false;
};

}  // namespace qx::programs::test
