#pragma once
// The file commands' reads and writes of the program's own database (g_database) and session
// globals, each under the database lock.
#include <filesystem>
#include <string_view>

#include "core/datafile/data_file.h"

namespace qx::datafile {

// File Open and Import. A file that is taken also sets the session globals and the card codes
// of every slot from its card choices; a refused file changes nothing.
ReadResult openProgramFile(const std::filesystem::path& path, const OpenOptions& options);
ReadResult importProgramFile(const std::filesystem::path& path, const ImportOptions& options);

// File Save; the session globals take the header values written. notice: as writeDataFile's.
core::Status saveProgramFile(const std::filesystem::path& name, std::string_view versionText,
                             std::string* notice = nullptr);

// The current data file is the one saveProgramFile wrote last, and the database, written again,
// would give that file byte for byte: every change is in it. Online a save leaves the changes
// marked for the send, so the marks alone cannot say this.
bool databaseAsLastSaved();

}  // namespace qx::datafile
