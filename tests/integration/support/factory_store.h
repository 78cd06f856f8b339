#pragma once
// The store of a simulated system holding the factory database of a model (the simulator's own
// factory data), kept for the run. Shared by the integration tests and the benchmarks.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/link_transport.h"
#include "core/programs/send_table.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "sim/sim_database.h"
#include "sim/simulator.h"

namespace qx::test {

inline const qx::sim::ProgramStore::Snapshot& factoryStore(int model) {
  static std::map<int, qx::sim::ProgramStore::Snapshot> cache;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto it = cache.find(model);
  if (it != cache.end()) return it->second;
  qx::sim::ProgramStore store;
  qx::sim::storeDatabase(*qx::sim::factoryDatabase(model, REGION_US), model, store);
  return cache.emplace(model, store.snapshot()).first->second;
}

// The program's globals as a fresh direct session on a system of the model finds them, before
// its thread starts (benchmarks run one session after another in one process).
inline void freshOnlineSessionGlobals(int model) {
  qx::core::resetToLoadValues(g_database);
  g_change_flags.clearAll();
  std::destroy_at(&g_comm_state);
  std::construct_at(&g_comm_state);
  qx::core::resetSessionFlags(g_session_flags);
  qx::session::g_session_control.reset();
  g_system_model = model;
  qx::session::g_session_control.connected(qx::session::SessionMode::Local);
  g_access_level = 0;
}

}  // namespace qx::test
