#include "core/database/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/database/isolated_name.h"
#include "core/database/paths.h"

namespace qx::core {

Status fileWriteFailure(const std::filesystem::path& path, int err) {
  return Status::failure(kFileWriteFailed, "The file \"" + isolatedName(path.string()) +
                                               "\" could not be written (" + std::strerror(err) +
                                               ").");
}

namespace {

std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

// FNV-1a: the same name hashes alike on every run, so a cut temporary name stays fixed.
std::uint64_t nameHash(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::size_t longestName(const std::filesystem::path& dir) {
  const long max = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<std::size_t>(max) : 255;
}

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

// Whether the name, not followed, is the file open on fd.
bool isOpenFile(int fd, const std::filesystem::path& name) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Takes the lock a save holds on its temporary file: 0, or EWOULDBLOCK while another save
// holds it. A file system without locks takes none, and the save goes on without.
int lockFile(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
  return errno == EWOULDBLOCK ? EWOULDBLOCK : 0;
}

// The temporary file a save writes first, at the name temporaryFileFor gives. A save holds a
// lock on it (released by the system when the process dies, however it dies), which tells what
// a killed save left from a file another save is writing at that moment: only the holder of
// the lock on the regular file at that name removes or renames it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path name) : m_name(std::move(name)) {}
  ~TemporaryFile() {
    if (m_owned) ::unlink(m_name.c_str());
    if (m_fd >= 0) ::close(m_fd);
    if (m_lock >= 0) ::close(m_lock);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::filesystem::path& name() const { return m_name; }

  // Removes what an earlier save left at the name: 0, or the errno that says why not
  // (EWOULDBLOCK: another save is writing it now). Whatever stands there is not written
  // through: a link or a FIFO loses its name and nothing more, a folder goes only when empty.
  int clearLeftover() {
    for (int look = 0; look < 3; ++look) {
      struct stat st {};
      if (::lstat(m_name.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
      if (S_ISDIR(st.st_mode)) return ::rmdir(m_name.c_str()) == 0 ? 0 : errno;
      if (!S_ISREG(st.st_mode)) return ::unlink(m_name.c_str()) == 0 ? 0 : errno;
      // Never truncated: opened for writing, as a lock asks on some network file systems, or
      // for reading where the file's mode allows no more.
      constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
      int leftover = ::open(m_name.c_str(), O_WRONLY | kFlags);
      if (leftover < 0 && errno == EACCES) leftover = ::open(m_name.c_str(), O_RDONLY | kFlags);
      if (leftover < 0) {
        if (errno == ENOENT || errno == ELOOP) continue;  // changed since it was looked at
        return errno;
      }
      const int locked = lockFile(leftover);
      int result = locked;
      if (locked == 0) {
        if (!isOpenFile(leftover, m_name)) {
          ::close(leftover);
          continue;
        }
        result = ::unlink(m_name.c_str()) == 0 ? 0 : errno;
      }
      ::close(leftover);
      return result;
    }
    return EWOULDBLOCK;
  }

  // Creates the file (never through anything at its name) and takes its lock: 0, or errno.
  int create() {
    m_fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) return errno;
    // Another save that took the new file for a leftover in the instant before the lock now
    // owns its name.
    if (lockFile(m_fd) != 0 || !isOpenFile(m_fd, m_name)) return EWOULDBLOCK;
    m_owned = true;
    // A second descriptor of the same open file keeps the lock from close() to the rename.
    m_lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    return m_lock >= 0 ? 0 : errno;
  }

  int fd() const { return m_fd; }
  // Closes the written descriptor; false (errno set) when the close reports a failure.
  bool close() {
    const int closed = ::close(m_fd);
    m_fd = -1;
    return closed == 0;
  }
  bool renameTo(const std::filesystem::path& path) {
    if (::rename(m_name.c_str(), path.c_str()) != 0) return false;
    m_owned = false;
    return true;
  }

 private:
  std::filesystem::path m_name;
  int m_fd = -1;
  int m_lock = -1;
  bool m_owned = false;
};

}  // namespace

std::filesystem::path temporaryFileFor(const std::filesystem::path& path) {
  const std::filesystem::path dir = folderOf(path);
  const std::string name = path.filename().string();
  constexpr std::string_view kSuffix = ".qx.tmp";
  const std::size_t longest = longestName(dir);
  if (1 + name.size() + kSuffix.size() <= longest) return dir / ("." + name + std::string(kSuffix));
  // A name too long for that keeps its start and gains a hash of the whole: still one
  // temporary name per file.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, nameHash(name));
  const std::size_t added = 2 + 16 + kSuffix.size();
  std::size_t cut = longest > added ? longest - added : 0;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return dir / ("." + name.substr(0, cut) + "~" + hash + std::string(kSuffix));
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode, MissingFolder folder) {
  const std::filesystem::path dir = folderOf(path);
  if (folder == MissingFolder::Refuse) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      return Status::failure(kFileWriteFailed, "The file \"" + isolatedName(path.string()) +
                                                   "\" could not be written (the folder \"" +
                                                   isolatedName(dir.string()) +
                                                   "\" does not exist).");
    }
  } else if (!ensureDir(dir)) {
    return Status::failure(kFileWriteFailed, "The folder \"" + isolatedName(dir.string()) +
                                                 "\" could not be created.");
  }
  // What an earlier save left goes first, even when this save is refused.
  TemporaryFile temp(temporaryFileFor(path));
  const int leftover = temp.clearLeftover();
  if (const int refused = replaceRefusal(path); refused != 0)
    return fileWriteFailure(path, refused);
  if (leftover != 0) return fileWriteFailure(temp.name(), leftover);

  if (const int created = temp.create(); created != 0) {
    const bool atTheName = created == EEXIST || created == EWOULDBLOCK;
    return fileWriteFailure(atTheName ? temp.name() : path, created);
  }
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
