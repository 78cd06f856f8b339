/*
 * Reads a file through a plain descriptor into a string in chunks, stopping once a size limit is
 * passed and reporting system errors as text.
 */
#include "core/datafile/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qx::datafile {
namespace {

IoResult failure(int err) { return IoResult{false, false, std::strerror(err)}; }

// Closes the descriptor on every return path; copying is deleted because two owners would close it
// twice.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int get() const { return m_fd; }

 private:
  int m_fd;
};

}  // namespace

IoResult readWholeFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return failure(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failure(errno);
  if (S_ISDIR(st.st_mode)) return failure(EISDIR);
  out.clear();
  // The reported size only guides the reservation; the limit is enforced on the bytes actually
  // read.
  if (st.st_size > 0)
    out.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes + 1));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(errno);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // Checked after the append: exactly maxBytes passes, one byte more empties out and refuses.
    if (out.size() > maxBytes) {
      out.clear();
      return IoResult{false, true, {}};
    }
  }
  return IoResult{true, false, {}};
}

}  // namespace qx::datafile
