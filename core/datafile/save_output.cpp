#include "core/datafile/save_output.h"

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace qx::datafile {
namespace {

std::filesystem::path saveTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    auto target = std::filesystem::weakly_canonical(path, ec);
    if (!ec) return target;
  }
  return path;
}

std::filesystem::perms saveMode(const std::filesystem::path& target) {
  using std::filesystem::perms;
  std::error_code ec;
  auto st = std::filesystem::status(target, ec);
  if (!ec && std::filesystem::exists(st)) return st.permissions() & perms::mask;
  // A data file holds the system's access-level passwords: a new one is the user's alone.
  return core::kPrivateFileMode;
}

// The thread that takes a save's buffers to the disk. It serves one save at a time (a second
// save at the same time writes its own) and lives as long as the program, so that no save
// waits for a thread to start or to end.
class DiskThread {
 public:
  ~DiskThread() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

  std::mutex& mutex() { return m_mutex; }
  std::condition_variable& changed() { return m_changed; }

  // False when another save has the thread, or no thread could be started.
  bool serve(SaveOutput* save) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_save) return false;
    if (!m_thread.joinable()) {
      try {
        m_thread = std::thread([this] { run(); });
      } catch (const std::system_error&) {
        return false;
      }
    }
    m_save = save;
    return true;
  }

  // The save goes on alone: once the buffer in hand, if any, is written, the thread no longer
  // touches it. Waits only for a thread that is writing, never for one to wake.
  void leave() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_leaving = true;
    m_changed.wait(lock, [this] { return !m_busy; });
    m_save = nullptr;
    m_leaving = false;
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [this] { return m_stop || (m_save && !m_save->handed().empty()); });
      if (m_stop) return;
      SaveOutput* save = m_save;
      const SaveOutput::Handed h = save->handed().front();
      save->handed().pop_front();
      m_busy = true;
      lock.unlock();
      save->write(h);
      lock.lock();
      save->freeBuffers().push_back(h.buffer);
      m_changed.notify_all();
      if (save->handed().empty() && !m_leaving) {
        // Nothing more to write yet: the disk takes what it has while the rest is made.
        lock.unlock();
        save->writeBack();
        lock.lock();
      }
      m_busy = false;
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  SaveOutput* m_save = nullptr;
  bool m_busy = false;     // writing for m_save, outside the lock
  bool m_leaving = false;  // m_save is taking its buffers back
  bool m_stop = false;
  std::thread m_thread;
};

DiskThread& diskThread() {
  static DiskThread thread;
  return thread;
}

// Buffers kept from one save to the next: fresh memory would be faulted in, page by page, while
// the file is written.
class SpareBuffers {
 public:
  std::unique_ptr<char[]> take(std::size_t bytes) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_spare.empty()) {
        std::unique_ptr<char[]> b = std::move(m_spare.back());
        m_spare.pop_back();
        return b;
      }
    }
    return std::make_unique_for_overwrite<char[]>(bytes);
  }
  void give(std::unique_ptr<char[]> b, std::size_t kept) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spare.size() < kept) m_spare.push_back(std::move(b));
  }

 private:
  std::mutex m_mutex;
  std::vector<std::unique_ptr<char[]>> m_spare;  // all of one size
};

SpareBuffers& spareBuffers() {
  static SpareBuffers buffers;
  return buffers;
}

}  // namespace

SaveOutput::SaveOutput(const std::filesystem::path& path) {
  for (std::size_t b = 0; b < kBuffers; ++b) {
    m_buffers[b] = spareBuffers().take(kBufferBytes);
    m_free.push_back(b);
  }
  const std::filesystem::path target = saveTarget(path);
  m_file.emplace(target, saveMode(target), core::MissingFolder::Refuse);
  m_served = diskThread().serve(this);
}

SaveOutput::~SaveOutput() {
  if (m_served) diskThread().leave();
  // A dropped file's temporary file goes with the writer.
  m_file.reset();
  for (auto& b : m_buffers) spareBuffers().give(std::move(b), kBuffers);
}

void SaveOutput::write(const Handed& h) {
  if (h.used == 0) return;
  m_file->write(std::string_view(m_buffers[h.buffer].get(), h.used));
}

void SaveOutput::writeBack() { m_file->writeBack(); }

std::span<char> SaveOutput::buffer() {
  if (m_served) {
    std::unique_lock<std::mutex> lock(diskThread().mutex());
    diskThread().changed().wait(lock, [this] { return !m_free.empty(); });
    m_current = m_free.front();
    m_free.pop_front();
  } else {
    m_current = m_free.front();
    m_free.pop_front();
  }
  return {m_buffers[m_current].get(), kBufferBytes};
}

void SaveOutput::hand(std::size_t used) {
  const Handed h{m_current, used};
  if (!m_served) {
    write(h);
    m_free.push_back(h.buffer);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(diskThread().mutex());
    m_handed.push_back(h);
  }
  diskThread().changed().notify_all();
}

void SaveOutput::takeBack() {
  if (m_served) {
    diskThread().leave();
    m_served = false;
  }
  for (const Handed& h : m_handed) write(h);
  m_handed.clear();
}

core::Status SaveOutput::commit() {
  takeBack();
  const core::Status result = m_file->commit();
  m_file.reset();
  return result;
}

}  // namespace qx::datafile
