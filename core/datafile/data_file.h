#pragma once
// Saving the whole database to a data file, opening one, importing chosen programs from one, and
// reading the slot configuration of one alone. Every reader reads into a staging copy and
// commits only a file that is good to its last line: a refused file changes nothing.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/database/status.h"
#include "core/datafile/data_file_error.h"
#include "core/datafile/database_view.h"

namespace qx::datafile {

struct Fault;

// Longer than any data file can be; a larger file is refused unread.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// The name that saving to `name` writes: ".qxx" is appended unless the name already ends in
// it, compared exactly: the extension in capitals, or two full stops before it, get ".qxx"
// behind them, so that every file the program writes ends in the extension it opens by.
std::string dataFileName(std::string_view name);

struct ReadResult {
  core::Status status;            // a refusal names the file, the line and the reason
  long line = 0;                  // the line refused, 0 when the file was taken
  bool capacityExceeded = false;  // the dial-code tables were too many and were not taken
};

// Writes db and the session values a file carries to dataFileName(name), through a temporary
// file and a rename. Saving a QX1000 first resets in db the entries that model lacks. The
// header values are set in s only once the file is written; a value that would not read back
// refuses the save before the old file is touched. versionText is the version box's text
// ("FILE" offline). A text holding a CR or an LF (the system may send one) is written with a
// blank for each, db keeping the text; notice then says which, for the installer. bytesWritten,
// when given, takes the bytes of a file that was written.
core::Status writeDataFile(const std::filesystem::path& name, core::SystemDatabase& db,
                           FileSession& s, std::string_view versionText,
                           std::string* notice = nullptr, std::string* bytesWritten = nullptr);

// The bytes writeDataFile would write, appended to out, with the same resets on db; nothing goes
// to the disk and s is left as it is. False when a value would not read back (fault says where).
bool dataFileBytes(core::SystemDatabase& db, const FileSession& s, std::string_view versionText,
                   std::string& out, Fault& fault);

struct OpenOptions {
  bool connected = false;  // a file of the other model is refused; offline the file decides
  // The file opens a new session: its line 1 gives the model (1000 a QX1000, anything else a
  // QX2000) before the lines that depend on the model are read.
  bool newSession = false;
};

// Replaces db and s by the file's contents.
ReadResult openDataFile(const std::filesystem::path& path, core::SystemDatabase& db, FileSession& s,
                        const OpenOptions& options);

struct ImportOptions {
  std::span<const int> selection;  // one entry per importable program, 1 = take it
  bool qx1000 = false;             // the open database is a QX1000's (by the model box)
};

// Takes the selected programs (and the lines every import takes) from the file.
ReadResult importDataFile(const std::filesystem::path& path, core::SystemDatabase& db,
                          FileSession& s, const ImportOptions& options);

// Takes only the slot configuration (9902 to 9904) of the file, once the lines before it are
// good; nothing else of db or s changes.
ReadResult readFileSlotConfiguration(const std::filesystem::path& path, core::SystemDatabase& db,
                                     FileSession& s);

}  // namespace qx::datafile
