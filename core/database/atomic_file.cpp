#include "core/database/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/database/paths.h"

namespace qx::core {
namespace {

Status writeFailure(const std::filesystem::path& path, int err) {
  return Status::failure(
      kFileWriteFailed,
      "The file \"" + path.string() + "\" could not be written (" + std::strerror(err) + ").");
}

// Writes the pieces in order, as few calls as the system takes.
bool writeAll(int fd, std::span<const std::string_view> pieces) {
  constexpr std::size_t kMost = 64;  // well below IOV_MAX
  std::array<iovec, kMost> iov{};
  std::size_t first = 0;
  std::size_t skip = 0;  // of pieces[first], already written
  while (first < pieces.size()) {
    std::size_t n = 0;
    for (std::size_t k = first; k < pieces.size() && n < kMost; ++k, ++n) {
      const std::size_t from = k == first ? skip : 0;
      iov[n].iov_base = const_cast<char*>(pieces[k].data() + from);
      iov[n].iov_len = pieces[k].size() - from;
    }
    ssize_t done = ::writev(fd, iov.data(), static_cast<int>(n));
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    auto left = static_cast<std::size_t>(done);
    while (first < pieces.size() && left >= pieces[first].size() - skip) {
      left -= pieces[first].size() - skip;
      skip = 0;
      ++first;
    }
    skip += left;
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

// Closes the files that a rename replaced, on a thread of its own. The last close of a replaced
// file gives its blocks back, and where the disk is told of freed blocks that waits for the
// disk: the new file is durable by then, so no one need wait for the old one to go.
class ReplacedFiles {
 public:
  ~ReplacedFiles() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
    for (int fd : m_fds) ::close(fd);
  }

  void close(int fd) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_thread.joinable()) {
        try {
          m_thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
          ::close(fd);  // no thread: the caller waits after all
          return;
        }
      }
      m_fds.push_back(fd);
    }
    m_changed.notify_all();
  }

  void waitForAll() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_fds.empty() && m_closing == 0; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [this] { return m_stop || !m_fds.empty(); });
      if (m_fds.empty()) return;
      const int fd = m_fds.front();
      m_fds.pop_front();
      ++m_closing;
      lock.unlock();
      ::close(fd);
      lock.lock();
      --m_closing;
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<int> m_fds;
  int m_closing = 0;
  bool m_stop = false;
  std::thread m_thread;
};

ReplacedFiles& replacedFiles() {
  static ReplacedFiles files;
  return files;
}

// Stretches of files being written that the disk is to start on. A thread that may wait on a
// busy disk runs them (runWriteBacks); the pages are only written early, the writer's flush
// still makes them durable, and a stretch that no thread has begun is dropped at the flush.
// Each stretch holds a descriptor of its own, so that a writer need not wait for one that runs.
class WriteBack {
 public:
  void ask(int fd, std::uint64_t from, std::uint64_t to) {
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return;  // the flush writes it all
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(Stretch{fd, own, from, to});
    m_count.store(m_pending.size(), std::memory_order_release);
  }

  // Called often by several threads at once, mostly with nothing to run.
  void run() {
    if (m_count.load(std::memory_order_acquire) == 0) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_pending.empty()) {
      const Stretch s = m_pending.front();
      m_pending.pop_front();
      m_count.store(m_pending.size(), std::memory_order_release);
      lock.unlock();
      ::sync_file_range(s.own, static_cast<off_t>(s.from), static_cast<off_t>(s.to - s.from),
                        SYNC_FILE_RANGE_WRITE);
      ::close(s.own);
      lock.lock();
    }
  }

  // The writer's descriptor is about to be flushed or closed: what is not begun for it is
  // dropped.
  void forget(int fd) {
    std::vector<int> dropped;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      std::erase_if(m_pending, [fd, &dropped](const Stretch& s) {
        if (s.writer != fd) return false;
        dropped.push_back(s.own);
        return true;
      });
      m_count.store(m_pending.size(), std::memory_order_release);
    }
    for (int own : dropped) ::close(own);
  }

 private:
  struct Stretch {
    int writer;  // the writer's descriptor
    int own;
    std::uint64_t from;
    std::uint64_t to;
  };

  std::mutex m_mutex;
  std::deque<Stretch> m_pending;
  std::atomic<std::size_t> m_count{0};  // of m_pending
};

WriteBack& writeBack() {
  static WriteBack w;
  return w;
}

// The file a rename is about to replace, held open so that replacedFiles() closes it; -1 where
// there is none, or it is not a plain file (opening anything else may do something).
int holdReplaced(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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
  if (m_fd >= 0) closeFile();
  if (!m_temp.empty()) ::unlink(m_temp.c_str());
}

void AtomicFileWriter::closeFile() {
  if (m_writeBack != 0) writeBack().forget(m_fd);
  ::close(m_fd);
  m_fd = -1;
}

void AtomicFileWriter::fail(int err) {
  if (m_status.ok()) m_status = writeFailure(m_path, err);
}

void AtomicFileWriter::write(std::string_view bytes) {
  if (failed()) return;
  write(std::span<const std::string_view>(&bytes, 1));
}

void AtomicFileWriter::write(std::span<const std::string_view> pieces) {
  if (failed()) return;
  if (!writeAll(m_fd, pieces)) {
    fail(errno);
    return;
  }
  for (std::string_view p : pieces) m_size += p.size();
}

void AtomicFileWriter::startWriteBack() {
  if (failed()) return;
  // Whole pages only: the page being filled is not held up by being written meanwhile.
  static const std::uint64_t kPage = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  const std::uint64_t to = m_size / kPage * kPage;
  if (to <= m_writeBack) return;
  writeBack().ask(m_fd, m_writeBack, to);
  m_writeBack = to;
}

Status AtomicFileWriter::commit() {
  if (failed()) return m_status;
  if (m_writeBack != 0) writeBack().forget(m_fd);
  if (::fsync(m_fd) != 0) fail(errno);
  const int closed = ::close(m_fd);
  m_fd = -1;
  if (closed != 0) fail(errno);
  if (failed()) return m_status;
  const int replaced = holdReplaced(m_path);
  if (::rename(m_temp.c_str(), m_path.c_str()) != 0) {
    fail(errno);
    if (replaced >= 0) ::close(replaced);
    return m_status;
  }
  m_temp.clear();

  // The rename itself must reach the disk too, or a crash could bring back the old file.
  const int dfd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (replaced >= 0) replacedFiles().close(replaced);
  return m_status;
}

void waitForReplacedFiles() { replacedFiles().waitForAll(); }

void runWriteBacks() { writeBack().run(); }

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode, MissingFolder folder) {
  AtomicFileWriter writer(path, mode, folder);
  writer.write(bytes);
  return writer.commit();
}

}  // namespace qx::core
