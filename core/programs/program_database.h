#pragma once
// The tables and flags the program codecs read and write, from the shared database.
#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/session_state.h"
