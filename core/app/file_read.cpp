#include "core/app/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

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
  out.clear();
  // Non-blocking, so that opening a FIFO with no writer returns at once; a regular file reads
  // the same either way.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) return failed(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failed(errno);
  if (!S_ISREG(st.st_mode)) return FileReadResult{FileReadState::NotRegular, {}};
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return FileReadResult{FileReadState::TooLarge, {}};
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return failed(errno);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (out.size() > maxBytes) {
      out.clear();
      return FileReadResult{FileReadState::TooLarge, {}};
    }
  }
  return FileReadResult{FileReadState::Read, {}};
}

std::string refusalText(const std::filesystem::path& path, const FileReadResult& result) {
  const std::string name = "The file \"" + path.string() + "\"";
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
