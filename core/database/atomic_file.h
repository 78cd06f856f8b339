#pragma once
// Replaces a file in one step, so that a crash or a full disk never leaves half a file: the
// bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary
// file is then renamed over the old one. On any failure the old file stays as it was.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/database/status.h"

namespace qx::core {

inline constexpr int kFileWriteFailed = 1;

enum class MissingFolder { Create, Refuse };

inline constexpr std::filesystem::perms kPrivateFileMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Writes `bytes` as the whole new content of `path` with the given permission bits (the
// settings files are private to the user: 0600). A missing folder is created (0700) for the
// program's own files and refused for a file the user named. A file that exists but that the
// user may not write (no write permission bit for them, even for root) is not replaced.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode = kPrivateFileMode,
                           MissingFolder folder = MissingFolder::Create);

// The file a replacement renamed over is closed, and its storage given back, on a thread of its
// own once the new file is durable. This returns once every such file is closed.
void waitForReplacedFiles();

// Starts the disk on the stretches that writers asked for (AtomicFileWriter::startWriteBack)
// and no thread has started yet. On a busy disk this may wait: it is for threads that no one
// waits for.
void runWriteBacks();

// The same replacement with the bytes handed in pieces. The constructor checks the folder and
// the old file and creates the temporary file; commit() flushes, renames and flushes the
// folder. The first failure is kept: later steps do nothing and commit() returns it. A writer
// destroyed before its commit removes its temporary file.
class AtomicFileWriter {
 public:
  AtomicFileWriter(const std::filesystem::path& path, std::filesystem::perms mode,
                   MissingFolder folder);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Appends bytes.
  void write(std::string_view bytes);
  // Appends the pieces, in order.
  void write(std::span<const std::string_view> pieces);
  // Asks for the disk to start writing what has been appended: a thread that calls
  // runWriteBacks() starts it, and commit() flushes everything as before, with less left to
  // wait for (what no thread has started by then is left to the flush).
  void startWriteBack();
  Status commit();
  bool failed() const { return !m_status.ok(); }

 private:
  void fail(int err);
  void closeFile();

  std::filesystem::path m_path;
  std::filesystem::path m_dir;
  std::string m_temp;
  int m_fd = -1;
  std::uint64_t m_size = 0;       // bytes appended
  std::uint64_t m_writeBack = 0;  // the disk was asked to start on the bytes before this
  Status m_status = Status::success();
};

}  // namespace qx::core
