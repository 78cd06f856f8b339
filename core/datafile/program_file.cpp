#include "core/datafile/program_file.h"

#include <mutex>

#include "core/database/database.h"
#include "core/datafile/file_marks.h"
#include "core/datafile/file_session.h"

namespace qx::datafile {
namespace {

template <class Read>
ReadResult readIntoProgram(Read read) {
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
  core::Status status = writeDataFile(name, g_database, session, versionText, notice);
  if (status.ok()) applyFileSession(session);
  return status;
}

}  // namespace qx::datafile
