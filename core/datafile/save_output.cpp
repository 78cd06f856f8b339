#include "core/datafile/save_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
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

// The bytes of one part. Kept from one save to the next: fresh memory would be faulted in,
// page by page, while the part is laid out.
class PartBuffer final : public LayoutOutput {
 public:
  std::span<char> buffer() override {
    if (m_capacity - m_size < kLayoutBufferBytes) grow();
    return {m_data.get() + m_size, m_capacity - m_size};
  }
  void hand(std::size_t used) override { m_size += used; }
  void clear() { m_size = 0; }
  std::string_view bytes() const { return {m_data.get(), m_size}; }

 private:
  void grow() {
    const std::size_t capacity = std::max<std::size_t>(2 * m_capacity, 64u << 10);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_size != 0) std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
  }

  std::unique_ptr<char[]> m_data;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

// One save's parts: who lays out which, what is done. Guarded by the mutex of whoever drives it.
struct Job {
  Job(Db& d, std::vector<PartBuffer>& b)
      : db(d), parts(layoutParts()), buffers(b), finished(parts.size()), faults(parts.size()) {
    buffers.resize(parts.size());
  }
  bool more() const { return !refused && next < parts.size(); }

  Db& db;
  const std::vector<LayoutPart>& parts;
  std::vector<PartBuffer>& buffers;
  std::vector<char> finished;
  std::vector<std::optional<Fault>> faults;
  std::size_t next = 0;               // the next part to lay out
  std::size_t finishedCount = 0;      // of the parts before next
  bool refused = false;               // a part was refused: no later part is begun
  bool open = false;                  // the crew may join: the saving thread has the first part
  int helpers = 0;                    // the crew's threads inside the job
  std::atomic<unsigned> progress{0};  // parts done; also read outside the lock
};

enum class Take : std::uint8_t { Part, Wait, None };

// The next part, under the job's lock. A part that begins with a reset waits until every part
// before it is done, so that none of them sees the reset; the reset then runs here, while no
// other part is being laid out.
Take take(Job& j, std::size_t& k) {
  if (!j.more()) return Take::None;
  const LayoutPart& p = j.parts[j.next];
  if (p.resets) {
    if (j.finishedCount < j.next) return Take::Wait;
    runResets(j.db, p);
  }
  k = j.next++;
  return Take::Part;
}

// Lays out part k outside the lock, then records it under the lock.
void layOutPart(Job& j, std::size_t k, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  j.buffers[k].clear();
  Fault fault;
  const bool ok = writeLayoutPart(j.db, j.parts[k], j.buffers[k], fault);
  lock.lock();
  j.finished[k] = 1;
  ++j.finishedCount;
  j.progress.fetch_add(1, std::memory_order_release);
  if (!ok) {
    j.faults[k] = std::move(fault);
    j.refused = true;
  }
}

// A few threads that lay out parts of a save beside the saving thread. They serve one save at
// a time (a second save at the same time lays out alone) and live as long as the program, so
// that no save waits for a thread to start.
class LayoutCrew {
 public:
  ~LayoutCrew() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_changed.notify_all();
    for (std::thread& t : m_threads) t.join();
  }

  std::mutex& mutex() { return m_mutex; }
  std::condition_variable& changed() { return m_changed; }
  std::vector<PartBuffer>& buffers() { return m_buffers; }

  // False when another save has the crew.
  bool claim() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_claimed) return false;
    m_claimed = true;
    startThreads();
    return true;
  }
  void serve(Job* job) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_job = job;
    }
    m_changed.notify_all();
  }
  // Once the job's helpers have left it.
  void release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_job = nullptr;
    m_claimed = false;
  }

 private:
  void startThreads() {
    if (!m_threads.empty()) return;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = std::min(kHelpers, cores > 1 ? cores - 1 : 0u);
    for (unsigned n = 0; n < helpers; ++n) {
      try {
        m_threads.emplace_back([this] { run(); });
      } catch (const std::system_error&) {
        break;  // the save goes on with the threads it has, or alone
      }
    }
  }

  void run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [this] { return m_stop || (m_job && m_job->open && m_job->more()); });
      if (m_stop) return;
      Job& j = *m_job;
      ++j.helpers;
      for (;;) {
        std::size_t k = 0;
        const Take t = take(j, k);
        if (t == Take::None) break;
        if (t == Take::Wait) {
          m_changed.wait(lock);
          continue;
        }
        layOutPart(j, k, lock);
        m_changed.notify_all();
      }
      --j.helpers;
      m_changed.notify_all();
    }
  }

  static constexpr unsigned kHelpers = 3;

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::thread> m_threads;
  std::vector<PartBuffer> m_buffers;  // the claiming save's
  Job* m_job = nullptr;
  bool m_claimed = false;
  bool m_stop = false;
};

LayoutCrew& layoutCrew() {
  static LayoutCrew crew;
  return crew;
}

// Waits for a part to be done. The parts are short, and on a busy machine a thread that sleeps
// may wake long after it is woken: the saving thread keeps its processor a little first.
void awaitProgress(Job& j, std::unique_lock<std::mutex>& lock, std::condition_variable& changed) {
  constexpr auto kKeep = std::chrono::microseconds(500);
  const unsigned seen = j.progress.load(std::memory_order_relaxed);
  lock.unlock();
  const auto until = std::chrono::steady_clock::now() + kKeep;
  while (j.progress.load(std::memory_order_acquire) == seen &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
  lock.lock();
  changed.wait(lock, [&j, seen] { return j.progress.load(std::memory_order_relaxed) != seen; });
}

// The saving thread's side: it lays out parts too, and writes each part, in order, as soon as
// it is done. Returns once every part begun is done and no helper is left in the job.
bool drive(Job& j, std::mutex& mutex, std::condition_variable& changed,
           core::AtomicFileWriter& file, Fault& fault) {
  std::vector<std::string_view> pieces;
  pieces.reserve(j.parts.size());
  std::unique_lock<std::mutex> lock(mutex);
  std::size_t written = 0;
  for (;;) {
    // The finished parts next in line, in one write.
    std::size_t end = written;
    while (end < j.parts.size() && j.finished[end] && !j.faults[end]) ++end;
    if (end > written) {
      lock.unlock();
      pieces.clear();
      for (std::size_t k = written; k < end; ++k) pieces.push_back(j.buffers[k].bytes());
      file.write(pieces);
      lock.lock();
      written = end;
      continue;
    }
    std::size_t k = 0;
    const Take t = take(j, k);
    if (!j.open) {
      // The first part is the saving thread's, so that it need not wait for the next.
      j.open = true;
      changed.notify_all();
    }
    if (t == Take::Part) {
      layOutPart(j, k, lock);
      changed.notify_all();
      continue;
    }
    const bool allDone = j.finishedCount == j.next;
    if (t == Take::None && allDone && (j.refused || written == j.parts.size())) break;
    awaitProgress(j, lock, changed);
  }
  changed.wait(lock, [&j] { return j.helpers == 0; });
  for (const std::optional<Fault>& f : j.faults) {
    if (f) {
      fault = *f;
      return false;
    }
  }
  return true;
}

}  // namespace

SaveOutput::SaveOutput(const std::filesystem::path& path) {
  const std::filesystem::path target = saveTarget(path);
  m_file.emplace(target, saveMode(target), core::MissingFolder::Refuse);
}

// A dropped file's temporary file goes with the writer.
SaveOutput::~SaveOutput() = default;

bool SaveOutput::layOut(Db& db, Fault& fault) {
  LayoutCrew& crew = layoutCrew();
  if (!crew.claim()) {
    std::vector<PartBuffer> buffers;
    Job job(db, buffers);
    std::mutex mutex;
    std::condition_variable changed;
    return drive(job, mutex, changed, *m_file, fault);
  }
  Job job(db, crew.buffers());
  crew.serve(&job);
  const bool ok = drive(job, crew.mutex(), crew.changed(), *m_file, fault);
  crew.release();
  return ok;
}

core::Status SaveOutput::commit() {
  const core::Status result = m_file->commit();
  m_file.reset();
  return result;
}

}  // namespace qx::datafile
