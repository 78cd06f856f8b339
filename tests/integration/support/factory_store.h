#pragma once
// The store of a simulated system holding the factory database of a model: every program that
// has a sender is written into a system once, through the real senders, and the store is kept
// for the run. Shared by the integration tests and the benchmarks.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/factory_defaults.h"
#include "core/app/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/link_transport.h"
#include "core/programs/send_table.h"
#include "core/session/change_flag_ops.h"
#include "sim/simulator.h"

namespace qx::test {

// Empty when the system could not be set up or refused a program.
inline const qx::sim::ProgramStore::Snapshot& factoryStore(int model) {
  static std::map<int, qx::sim::ProgramStore::Snapshot> cache;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto it = cache.find(model);
  if (it != cache.end()) return it->second;

  qx::sim::SimConfig config;
  config.model = model == MODEL_QX2000 ? "QX2000" : "QX1000";
  config.requireLogon = false;
  config.emulateBaud = false;
  qx::sim::Simulator sim(config);
  qx::sim::ProgramStore::Snapshot store;
  qx::link::CommLog log;
  static const qx::link::ScaledClock clock(20, 100);
  qx::link::Link link(clock, log);
  if (sim.start().ok() && link.open(sim.devicePath()).ok()) {
    std::atomic<int> level{0};
    qx::programs::LinkProgramTransport transport(link, level);
    auto db = std::make_unique<qx::core::SystemDatabase>();
    auto changes = std::make_unique<qx::core::ChangeFlags>();
    auto comm = std::make_unique<qx::core::CommState>();
    auto session = std::make_unique<qx::core::SessionFlags>();
    session->g_system_model = model;
    session->g_local_online = 1;
    qx::core::buildNewDatabase(*db, model, REGION_US, qx::core::factoryPasswords());
    qx::link::SetAllChangeFlags(*changes);
    qx::link::SetSlotChangeFlags9902(*changes);
    qx::link::SetSlotChangeFlags9903(*changes);
    qx::link::SetSlotChangeFlags9904(*changes);
    qx::link::FoldStationChangeFlags(*changes);
    qx::programs::ProgramSession s{*db, *changes, *comm, *session, transport};
    qx::programs::runSendPass(s, {});
    link.ReleaseSerialObjects();
    sim.stop();
    if (log.entries().empty()) store = sim.store().snapshot();
  }
  return cache.emplace(model, std::move(store)).first->second;
}

// The program's globals as a fresh direct session on a system of the model finds them, before
// its thread starts (benchmarks run one session after another in one process).
inline void freshOnlineSessionGlobals(int model) {
  qx::core::resetToLoadValues(g_database);
  g_change_flags.clearAll();
  std::destroy_at(&g_comm_state);
  std::construct_at(&g_comm_state);
  qx::core::resetSessionFlags(g_session_flags);
  g_system_model = model;
  g_local_online = 1;
  g_session_active = 1;
  g_access_level = 0;
}

}  // namespace qx::test
