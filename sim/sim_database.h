#pragma once
// The database a simulated system holds, in the system's own record form: the store's entries
// are the item streams the program sends for that database, so every read answers the record the
// program's receiver expects, and every accepted write (which replaces its entry) changes it.
#include <filesystem>
#include <memory>

#include "core/database/database.h"
#include "core/database/status.h"
#include "sim/program_store.h"

namespace qx::sim {

// What a new system of the model and region holds: the database File New opens.
std::unique_ptr<core::SystemDatabase> factoryDatabase(int model, int region);

// Replaces the store's contents by the records of every program of db on the model; the cards
// its slots program are the cards the system reports installed (9900). Later writes program
// the slots but install no card.
void storeDatabase(const core::SystemDatabase& db, int model, ProgramStore& store);

// The database the store holds, read the way a download reads it: the system-wide programs, the
// missing programs and every port's programs, over the factory database of the model (what no
// record carries keeps its factory value).
std::unique_ptr<core::SystemDatabase> storedDatabase(const ProgramStore& store, int model,
                                                     int region);

// The database of a data file, read by the program's own reader; the file's model is taken.
// A refused file gives the reader's message.
struct LoadedDatabase {
  qx::core::Status status;
  int model = 0;
  std::unique_ptr<core::SystemDatabase> db;
};
LoadedDatabase loadDataFile(const std::filesystem::path& path, int region);

// Writes what the store holds to a data file, as the program would save it.
qx::core::Status saveDataFile(const std::filesystem::path& path, const ProgramStore& store,
                              int model, int region);

}  // namespace qx::sim
