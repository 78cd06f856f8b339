#pragma once
// The end-of-session exchanges: the frame that ends a session, the console's "baud" command
// that puts it back to text mode, and the modem's escape and hang-up. Nothing the system
// answers is examined; a silent system only costs the short reads.
#include "core/link/link.h"

namespace qx::session {

using link::Link;

// Close of a direct session: ENQ, the end-of-session frame, EOT, the baud-reset text.
void localCloseExchange(Link& link);
// A refused logon on a direct line: as the close without the EOT.
void logonRefusalExchange(Link& link);
// The program's own log-off of a direct session still open after its window has closed: the
// refused logon's sequence, no EOT.
void logOffAfterDialogExchange(Link& link);
// The modem's escape and hang-up, after a pause.
void modemHangUp(Link& link);
// A refused logon through the modem: the local refusal, then the hang-up.
void remoteLogonRefusalExchange(Link& link);
// Close of a modem session: no frame, the hang-up twice over.
void remoteCloseExchange(Link& link);

}  // namespace qx::session
