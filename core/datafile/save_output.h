#pragma once
// Where Save puts the file's bytes: a file replaced atomically (core/database/atomic_file.h). The
// lines are laid out in parts (layoutParts()) by the saving thread and a few threads of the
// program's own, each part into a buffer of its own. Whichever thread finds the next part done
// writes what is done in order, in stretches of whole 64 KiB while the rest is being laid out;
// the other threads start the disk on what has been written between their parts (the saving
// thread only while none of them has come, or while it waits: on a busy disk that request
// waits), so that the flush at commit() finds most of the file written.
#include <filesystem>
#include <optional>

#include "core/database/atomic_file.h"
#include "core/datafile/layout_engine.h"

namespace qx::datafile {

class SaveOutput final {
 public:
  // Saving to path: a symbolic link keeps pointing at the saved data; an existing file keeps its
  // permissions, a new one is the user's alone. The temporary file is made by layOut(); nothing
  // is replaced before commit().
  explicit SaveOutput(const std::filesystem::path& path);
  // Drops whatever was written, unless committed.
  ~SaveOutput();
  SaveOutput(const SaveOutput&) = delete;
  SaveOutput& operator=(const SaveOutput&) = delete;

  // Writes every line of db, running the layout's resets on db as writeLayout() does. False when
  // a value could not be read back as written: then fault is the first such line, the file is
  // to be dropped, and no reset of a later part has run.
  bool layOut(Db& db, Fault& fault);
  // The file replaces the old one, or the first failure.
  core::Status commit();

 private:
  core::AtomicFileWriter& openFile();

  std::filesystem::path m_target;
  std::filesystem::perms m_mode;
  std::optional<core::AtomicFileWriter> m_file;
};

}  // namespace qx::datafile
