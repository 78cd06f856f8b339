#pragma once
// The toll restriction and caller-ID code tables as a data file brings them: their counts, and
// the shared dial-code capacity (core/rules/common/dial_code_tables.h).
#include "core/database/database.h"
#include "core/rules/common/dial_code_tables.h"

namespace qx::datafile {

using core::dialCodeUnits;

// The filled-code counts of every toll table (entries 0..34) and caller-ID table (35..37). The
// codes of a table first move up over its empty slots, keeping their order: the senders take a
// table's first count codes, so a code behind a gap would not be sent.
void recountTollCodes(core::SystemDatabase& db);
void recountCallerIdCodes(core::SystemDatabase& db);

// Puts the toll restriction and caller-ID code tables of `from` into `db` and recounts them.
void restoreDialCodeTables(core::SystemDatabase& db, const core::SystemDatabase& from);

}  // namespace qx::datafile
