#pragma once
// The tables and flags the program codecs read and write, from the shared database. The
// communication thread's bookkeeping is only declared here: a codec that reads it includes
// core/database/comm_state.h itself, so that the window, which sees these tables, never does.
#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::core {
struct CommState;
}  // namespace qx::core
