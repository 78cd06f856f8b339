#pragma once
// Puts the program's globals back to how a fresh start finds them, so that widget tests do not
// depend on one another.
#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"

namespace qx::test {

// A session in `mode` as a test sets one up (None: no session), nothing of another mode left.
inline void startSession(qx::session::SessionMode mode) {
  auto& session = qx::session::g_session_control;
  session.ended();
  if (mode == qx::session::SessionMode::Offline) session.beginOffline();
  if (mode == qx::session::SessionMode::Local || mode == qx::session::SessionMode::Remote)
    session.connected(mode);
}

// The window's requests as the thread takes them.
inline qx::session::SessionRequests threadRequests() {
  return qx::session::SessionService(qx::session::g_session_control).requests();
}

inline void resetAppGlobals() {
  qx::core::resetSessionFlags(g_session_flags);
  // No session and no request to the communication thread.
  qx::session::g_session_control.reset();
  qx::core::resetSessionState(g_session_state);
  g_settings_state = qx::core::SettingsState{};
  g_change_flags.clearAll();
  g_receive_busy = 0;
  g_send_pass_active = 0;
  g_comm_abort = 0;
  // A session's downloads on demand are its own: the next one fetches them again.
  g_stage_done.fill(0);
  g_stage_chained.fill(0);
  // So are the ports it fetched: a download starting from "all received" would fetch none.
  g_all_ports_received = 0;
  g_station_port_done.fill(0);
  g_trunk_port_done.fill(0);
  g_station_fetched.fill(0);
  g_trunk_fetched.fill(0);
  qx::core::initApplicationDefaults();
}

}  // namespace qx::test
