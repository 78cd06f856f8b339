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

Status writeFailure(const std::filesystem::path& path, int err) {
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

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& path, std::filesystem::perms mode,
                                   MissingFolder folder)
    : m_path(path), m_dir(path.has_parent_path() ? path.parent_path() : ".") {
  if (folder == MissingFolder::Refuse) {
    std::error_code ec;
    if (!std::filesystem::is_directory(m_dir, ec)) {
      m_status = Status::failure(kFileWriteFailed, "The file \"" + path.string() +
                                                       "\" could not be written (the folder \"" +
                                                       m_dir.string() + "\" does not exist).");
      return;
    }
  } else if (!ensureDir(m_dir)) {
    m_status = Status::failure(kFileWriteFailed,
                               "The folder \"" + m_dir.string() + "\" could not be created.");
    return;
  }
  if (!mayReplace(path)) {
    fail(EACCES);
    return;
  }

  m_temp = (m_dir / (path.filename().string() + ".XXXXXX")).string();
  m_fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
  if (m_fd < 0) {
    const int err = errno;
    m_temp.clear();
    fail(err);
    return;
  }
  if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0) fail(errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (m_fd >= 0) ::close(m_fd);
  if (!m_temp.empty()) ::unlink(m_temp.c_str());
}

void AtomicFileWriter::fail(int err) {
  if (m_status.ok()) m_status = writeFailure(m_path, err);
}

void AtomicFileWriter::write(std::string_view bytes, bool startWriteback) {
  if (failed()) return;
  if (!writeAll(m_fd, bytes)) return fail(errno);
  if (startWriteback) {
    // Only a hint: the flush in commit() is what makes the bytes durable.
    ::sync_file_range(m_fd, m_written, static_cast<long long>(bytes.size()), SYNC_FILE_RANGE_WRITE);
  }
  m_written += static_cast<long long>(bytes.size());
}

Status AtomicFileWriter::commit() {
  if (failed()) return m_status;
  if (::fsync(m_fd) != 0) fail(errno);
  const int closed = ::close(m_fd);
  m_fd = -1;
  if (closed != 0) fail(errno);
  if (failed()) return m_status;
  if (::rename(m_temp.c_str(), m_path.c_str()) != 0) {
    fail(errno);
    return m_status;
  }
  m_temp.clear();

  // The rename itself must reach the disk too, or a crash could bring back the old file.
  const int dfd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return m_status;
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode, MissingFolder folder) {
  AtomicFileWriter writer(path, mode, folder);
  writer.write(bytes);
  return writer.commit();
}

}  // namespace qx::core
