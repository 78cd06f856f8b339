#include "core/database/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "core/database/isolated_name.h"

namespace qx::core {
namespace {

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

FileReadResult failed(int err) {
  if (err == ENOENT) return FileReadResult{FileReadState::Missing, std::strerror(err)};
  return FileReadResult{FileReadState::Failed, std::strerror(err)};
}

std::mutex& notesMutex() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& notes() {
  static std::vector<std::string> n;
  return n;
}

}  // namespace

FileReadResult readRegularFile(const std::filesystem::path& path, std::string& out,
                               std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO with no writer returns at once; a regular file reads
  // the same either way.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    out.clear();
    return failed(errno);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.clear();
    return failed(errno);
  }
  if (!S_ISREG(st.st_mode)) {
    out.clear();
    return FileReadResult{FileReadState::NotRegular, {}};
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    out.clear();
    return FileReadResult{FileReadState::TooLarge, {}};
  }
  // The bytes go straight into out (whose old bytes are overwritten, not cleared first), with
  // one byte to spare so that the end of the file shows without growing it. The file may grow
  // while it is read: never past the cap.
  const std::size_t cap = std::min(maxBytes, static_cast<std::size_t>(-1) - 1) + 1;
  std::size_t have = 0;
  out.resize(std::min(static_cast<std::size_t>(st.st_size) + 1, cap));
  for (;;) {
    if (have == out.size()) {
      if (have >= cap) {
        out.clear();
        return FileReadResult{FileReadState::TooLarge, {}};
      }
      out.resize(std::min(std::max<std::size_t>(have * 2, 4096), cap));
    }
    const ssize_t n = ::read(fd.get(), out.data() + have, out.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return failed(errno);
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > maxBytes) {
    out.clear();
    return FileReadResult{FileReadState::TooLarge, {}};
  }
  out.resize(have);
  return FileReadResult{FileReadState::Read, {}};
}

std::string refusalText(const std::filesystem::path& path, const FileReadResult& result) {
  const std::string name = "The file \"" + isolatedName(path.string()) + "\"";
  switch (result.state) {
    case FileReadState::NotRegular:
      return name + " is not a regular file and was not read.";
    case FileReadState::TooLarge:
      return name + " is too large and was not read.";
    case FileReadState::Failed:
      return name + " could not be read (" + result.error + ").";
    case FileReadState::Read:
    case FileReadState::Missing:
      break;
  }
  return {};
}

void noteRefusedFile(std::string message) {
  std::lock_guard lock(notesMutex());
  // The port map is read again at each connection: one note per refusal is enough.
  for (const std::string& note : notes())
    if (note == message) return;
  notes().push_back(std::move(message));
}

std::vector<std::string> takeRefusedFileNotes() {
  std::lock_guard lock(notesMutex());
  std::vector<std::string> taken;
  taken.swap(notes());
  return taken;
}

}  // namespace qx::core
