/*
 * Runs open, import and save on g_database with a working copy of the session, which goes back to
 * the globals only when the call succeeds. A successful save also records its name, version text
 * and bytes. databaseAsLastSaved lays the database out again and compares the result with that
 * record.
 */
#include "core/datafile/program_file.h"

#include <memory>
#include <mutex>
#include <string>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/file_marks.h"
#include "core/datafile/file_session.h"
#include "core/datafile/layout_engine.h"

namespace qx::datafile {
namespace {

// The file saveProgramFile wrote last, as it wrote it; under the database lock.
struct LastSaved {
  std::string name;
  std::string versionText;
  std::string bytes;
};
LastSaved& lastSaved() {
  static LastSaved saved;
  return saved;
}

template <class Read>
ReadResult readIntoProgram(Read read) {
  // The mutex is recursive, so a thread that already holds it can come in here.
  std::lock_guard<std::recursive_mutex> lock(core::databaseMutex());
  FileSession session = currentFileSession();
  ReadResult result = read(session);
  if (result.status.ok()) {
    applyFileSession(session);
    slotChoicesToCardCodes(g_database);
  }
  return result;
}

}  // namespace

ReadResult openProgramFile(const std::filesystem::path& path, const OpenOptions& options) {
  return readIntoProgram(
      [&](FileSession& s) { return openDataFile(path, g_database, s, options); });
}

ReadResult importProgramFile(const std::filesystem::path& path, const ImportOptions& options) {
  return readIntoProgram(
      [&](FileSession& s) { return importDataFile(path, g_database, s, options); });
}

core::Status saveProgramFile(const std::filesystem::path& name, std::string_view versionText,
                             std::string* notice) {
  std::lock_guard<std::recursive_mutex> lock(core::databaseMutex());
  FileSession session = currentFileSession();
  std::string bytes;
  core::Status status = writeDataFile(name, g_database, session, versionText, notice, &bytes);
  if (status.ok()) {
    applyFileSession(session);
    // Reached only on success: after a failed save the record still describes the earlier one.
    lastSaved() = LastSaved{name.string(), std::string(versionText), std::move(bytes)};
  }
  return status;
}

bool databaseAsLastSaved() {
  std::lock_guard<std::recursive_mutex> lock(core::databaseMutex());
  const LastSaved& saved = lastSaved();
  // Empty bytes mean that no save has succeeded yet in this run. After an open or import, the
  // record stays, so the name has to match too.
  if (saved.bytes.empty() || saved.name != g_status_no_data_file) return false;
  // Laid out from a copy: the layout resets, for a QX1000, what that model lacks.
  auto db = std::make_unique<core::SystemDatabase>(g_database);
  std::string now;
  Fault fault;
  // The recorded version text is used again, so a different one alone never counts as a change. A
  // layout that fails gives false.
  return dataFileBytes(*db, currentFileSession(), saved.versionText, now, fault) &&
         now == saved.bytes;
}

}  // namespace qx::datafile
