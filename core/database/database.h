#pragma once
// The configuration database of one telephone system: every table of every system program in
// one aggregate, so that the whole database is reset, copied and compared in one step.
//
// The one instance is g_database (static storage: it is about 2 MB, never put one on a stack;
// use std::make_unique<SystemDatabase>() for a second copy). Each table is also reachable under
// its own name through a reference (database_refs.h). The communication thread writes decoded
// programs and the pages load and store under databaseMutex().
#include <mutex>

#include "core/database/database_stations.h"
#include "core/database/database_system.h"
#include "core/database/database_trunks.h"
#include "core/database/database_types.h"
#include "core/database/database_voicemail.h"

namespace qx::core {

// Default construction gives the values at load: every number 0 and every text empty, except
// g_dial_code_units (600).
struct SystemDatabase : SystemTables, StationTables, TrunkTables, VoiceMailTables {
  bool operator==(const SystemDatabase&) const = default;
};

// The load values (a shared, immutable image; copy from it rather than constructing a temporary).
const SystemDatabase& loadValueImage();

// Puts every table of `db` back to its load value.
void resetToLoadValues(SystemDatabase& db);

// The one database lock, shared by the communication thread and the pages.
std::recursive_mutex& databaseMutex();

}  // namespace qx::core

inline qx::core::SystemDatabase g_database;

#include "core/database/database_refs.h"
