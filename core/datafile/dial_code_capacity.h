#pragma once
// The toll restriction and caller-ID code tables share the system's dial-code capacity: a
// three-digit code takes one unit, a six-digit code two.
#include "core/app/database.h"

namespace qx::datafile {

// Units the codes of the tables take.
int dialCodeUnits(const core::SystemDatabase& db);

// The filled-code counts of every toll table (entries 0..34) and caller-ID table (35..37).
void recountTollCodes(core::SystemDatabase& db);
void recountCallerIdCodes(core::SystemDatabase& db);

// Puts the toll restriction and caller-ID code tables of `from` into `db` and recounts them.
void restoreDialCodeTables(core::SystemDatabase& db, const core::SystemDatabase& from);

}  // namespace qx::datafile
