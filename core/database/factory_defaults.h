#pragma once
// Factory values of the whole database by model: the start-up defaults, the database that File
// New builds for a model and region, and the reset after a session. None of them touches a
// change, receive or page flag.
#include <string>

#include "core/database/builtin_passwords.h"
#include "core/database/database.h"

namespace qx::core {

// The factory passwords of program 9905 are settings (builtin_passwords.h), not constants of
// the code: the settings layer fills factoryPasswords() from its file. Never logged or shown.
using FactoryPasswords = LevelPasswordDefaults;

// The values the defaults use; starts with the shipped values.
FactoryPasswords& factoryPasswords();

// Writes the factory value of every field the defaults name, for `model`; tables they do not
// name keep what they hold. The start-up pass (the function keys of 1701 are not written).
void writeFactoryDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords);

// Start-up: load values, then the factory defaults of the model in g_system_model (a QX1000 at
// start-up, since nothing has set the model yet).
void initApplicationDefaults();

// The database File New opens for `model` and `region`: always built from load values and the
// factory defaults of that model, so the result never depends on what the database held before.
void buildNewDatabase(SystemDatabase& db, int model, int region, const FactoryPasswords& passwords);

// File New's database part on g_database, under the database lock: the model's new database
// and the region's values. (The remembered logon password is left alone.)
void applyFileNewDatabase(int model, int region);

// The tables' part of the reset after a session: the factory values of `model` with the
// differences the reset has from the start-up pass.
void resetTablesToDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords);

// The reset after a session (Close and Break): session bookkeeping, the tables for the model in
// force, then the communication thread's bookkeeping. Reads g_system_model, changes no change
// or receive flag, no setting and not the model. Calling it twice equals calling it once.
void ResetDatabaseToDefaults();

// The factory ring tones of program 9803 (both frequencies and the modulation of tones 0 to 9).
void writeFactoryRingTones(SystemDatabase& db);

// The mailbox index written in base 4 ("0", "1", "2", "3", "10", ... "1333").
std::string base4Text(int value);

}  // namespace qx::core
