#include "core/database/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/database/paths.h"

namespace qx::core {

Status fileWriteFailure(const std::filesystem::path& path, int err) {
  return Status::failure(
      kFileWriteFailed,
      "The file \"" + path.string() + "\" could not be written (" + std::strerror(err) + ").");
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

// The rename replaces a file whatever its own mode says, so the file's write permission is
// tested here: 0 when it may be replaced, else the errno that says why not, the system's own
// (a read-only file system is not a permission). Root may write anything: for it a file
// without any write bit counts as read-only, as the user meant it to be.
int replaceRefusal(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;  // a new file
  if (::access(path.c_str(), W_OK) != 0) return errno;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? 0 : EACCES;
}

// The temporary file beside the target: removed unless it was renamed over the target. Its
// name is short and of its own, not the target's with a suffix: any name the folder takes for
// the target then leaves room for it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& dir) : m_name((dir / ".qxXXXXXX").string()) {
    m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
    if (m_fd < 0) m_name.clear();
  }
  ~TemporaryFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_name.empty()) ::unlink(m_name.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return m_fd; }
  // Closes the file; false (errno set) when the close reports a failure.
  bool close() {
    const int closed = ::close(m_fd);
    m_fd = -1;
    return closed == 0;
  }
  bool renameTo(const std::filesystem::path& path) {
    if (::rename(m_name.c_str(), path.c_str()) != 0) return false;
    m_name.clear();
    return true;
  }

 private:
  std::string m_name;
  int m_fd = -1;
};

}  // namespace

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode, MissingFolder folder) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  if (folder == MissingFolder::Refuse) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      return Status::failure(kFileWriteFailed, "The file \"" + path.string() +
                                                   "\" could not be written (the folder \"" +
                                                   dir.string() + "\" does not exist).");
    }
  } else if (!ensureDir(dir)) {
    return Status::failure(kFileWriteFailed,
                           "The folder \"" + dir.string() + "\" could not be created.");
  }
  if (const int refused = replaceRefusal(path); refused != 0)
    return fileWriteFailure(path, refused);

  TemporaryFile temp(dir);
  if (temp.fd() < 0) return fileWriteFailure(path, errno);
  if (::fchmod(temp.fd(), static_cast<mode_t>(mode)) != 0 || !writeAll(temp.fd(), bytes) ||
      ::fsync(temp.fd()) != 0 || !temp.close() || !temp.renameTo(path)) {
    return fileWriteFailure(path, errno);
  }
  // The rename itself must reach the disk too, or a crash could bring back the old file.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return Status::success();
}

}  // namespace qx::core
