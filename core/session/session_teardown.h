#pragma once
// Ending the session that is open, once no transfer runs (the questions about unsaved changes
// and the waits behind a running transfer come first, in the caller): the communication thread
// is stopped and joined, the session is ended on the wire (the end-of-session frame on a direct
// line, the modem hang-up on a remote one), the port is released, and the program returns to
// its start state with the factory database of the model in force.
#include "core/link/link.h"
#include "core/session/session_hooks.h"

namespace qx::session {

using link::Link;

void CloseSession(Link& link, SessionHooks& hooks);

// A session whose system has gone (its line lost, the system silent or restarted), before the
// end's questions or once the installer's answer keeps it: the thread is stopped and joined, the
// session's end goes on the line and the port is let go, as at Close; the session then goes on
// offline with its database, its changes and its file, so that every command takes its offline
// path. Does nothing unless a session is online.
void KeepSessionOffline(Link& link, SessionHooks& hooks);

}  // namespace qx::session
