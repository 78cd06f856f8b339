#pragma once
// The tables and flags the program codecs read and write, from the shared database.
#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
