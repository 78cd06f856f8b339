#include "core/session/session_teardown.h"

#include "core/database/change_flags.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/link/comm_log.h"
#include "core/link/link_state.h"
#include "core/session/connection.h"
#include "core/session/end_exchanges.h"
#include "core/session/session_control.h"

namespace qx::session {

using link::FlushCommLog;
using link::Link;

namespace {

// The thread stopped and joined, the session's end on the line (the end-of-session frame on a
// direct line, the modem hang-up on a remote one), the port let go.
void endOnLine(Link& link, SessionHooks& hooks) {
  g_session_control.closeSession();
  const bool local = g_session_control.local();
  const bool remote = !local && g_session_control.remote();

  // The thread may sit in a wait on the line: break it, and touch the port only once the thread
  // has ended.
  link.abortWaits();
  hooks.stopCommunicationThread();
  link.clearAbort();
  // What the thread logged after its last pass is not lost with the session; a log that cannot
  // be written is told once.
  (void)FlushCommLog();
  if (const std::string told = g_comm_log.takeFailureToTell(); !told.empty())
    hooks.showMessage(told);

  if (local) {
    localCloseExchange(link);
    g_session_control.lineClosed();
    link.port().Delay(500);
    link.ReleaseSerialObjects();
  } else if (remote) {
    remoteCloseExchange(link);
    g_session_control.lineClosed();
    link.ReleaseSerialObjects();
  }
}

}  // namespace

void CloseSession(Link& link, SessionHooks& hooks) {
  endOnLine(link, hooks);
  g_file_status_text = "No Data File";
  g_status_no_data_file = "No Data File";
  hooks.setStatusPane(3, "No Data File");
  // The session's requests go with it.
  g_session_control.withdrawSend();
  core::ResetDatabaseToDefaults();
  g_session_control.sessionRequestsEnded();
  hooks.setStatusPane(0, "No Mode Selected");
  hooks.setStatusPane(1, "");
  g_session_control.ended();
  hooks.setTitle(std::string(TITLE_OFFLINE));
  hooks.returnToStartState();
  core::ResetDatabaseToDefaults();
  g_session_control.sessionRequestsEnded();
  hooks.applyMenuState(false);
  g_vm_ports_in_navigation = 0;
  g_file_data_unsent = 0;
}

void KeepSessionOffline(Link& link, SessionHooks& hooks) {
  if (!g_session_control.active() || !g_session_control.online()) return;
  endOnLine(link, hooks);
  // Nothing asked of the thread outlives it: no send waits, no command is deferred, no end, no
  // exit of a restart.
  g_session_control.withdrawSend();
  g_session_control.withdrawExit();
  g_session_control.sessionRequestsEnded();
  g_session_control.keptOffline();
}

}  // namespace qx::session
