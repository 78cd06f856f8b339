#include "core/app/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/app/paths.h"

namespace qx::core {
namespace {

Status failed(const std::filesystem::path& path, int err) {
  return Status::failure(
      kFileWriteFailed,
      "The file \"" + path.string() + "\" could not be written (" + std::strerror(err) + ").");
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename replaces a file whatever its own mode says, so the file's write permission is
// tested here. Root may write anything: for it a file without any write bit counts as
// read-only, as the user meant it to be.
bool mayReplace(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // a new file
  if (::access(path.c_str(), W_OK) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode, MissingFolder folder) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  if (folder == MissingFolder::Refuse) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
      return Status::failure(kFileWriteFailed, "The file \"" + path.string() +
                                                   "\" could not be written (the folder \"" +
                                                   dir.string() + "\" does not exist).");
  } else if (!ensureDir(dir)) {
    return Status::failure(kFileWriteFailed,
                           "The folder \"" + dir.string() + "\" could not be created.");
  }
  if (!mayReplace(path)) return failed(path, EACCES);

  std::string tmpl = (dir / (path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return failed(path, errno);

  int err = 0;
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
    err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(tmpl.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpl.c_str());
    return failed(path, err);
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
