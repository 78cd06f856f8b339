#include "core/datafile/save_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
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

// What the threads of one save wait for: a part finished, a reset run, a refusal. Telling
// costs an atomic read while no thread sleeps: the threads tell each other after every part.
class Events {
 public:
  // After the change that a waiter may be waiting for.
  void tell() {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_sleeping.load(std::memory_order_relaxed) == 0) return;
    { std::lock_guard<std::mutex> lock(m_mutex); }
    m_changed.notify_all();
  }
  // Waits until done() holds. Parts are short, and on a busy machine a thread that sleeps may
  // wake long after it is woken: a waiting thread keeps its processor a little first.
  template <class Done>
  void waitUntil(Done done, std::chrono::microseconds keep = std::chrono::microseconds(500)) {
    const auto until = std::chrono::steady_clock::now() + keep;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= until) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sleeping.fetch_add(1, std::memory_order_relaxed);
        // A change told before the count was seen is seen by done() here.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        m_changed.wait(lock, done);
        m_sleeping.fetch_sub(1, std::memory_order_relaxed);
        return;
      }
      std::this_thread::yield();
    }
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::atomic<int> m_sleeping{0};
};

// The disk is asked to start writing at about every this many bytes, so that the flush at the
// end finds most of the file written.
constexpr std::size_t kWriteBackBytes = 64u << 10;
// The parts are written in stretches of this many bytes, the last one excepted.
constexpr std::size_t kWriteBytes = 64u << 10;

// One save's parts, taken in file order by whichever thread is free. A part that begins with a
// reset that changes something is a gate: it waits until every part before it is done, runs the
// reset, and only then are the parts after it laid out, so that none of them sees the tables of
// the wrong side of the reset. The parts are written in order, each as soon as it and those
// before it are done, by whichever thread finds it so: the saving thread may be held up meanwhile
// (waking the crew may keep it for a while).
class Job {
 public:
  Job(Db& d, std::vector<PartBuffer>& b)
      : m_db(d),
        m_parts(layoutParts()),
        m_buffers(b),
        m_gate(m_parts.size()),
        m_finished(m_parts.size()),
        m_faults(m_parts.size()) {
    m_buffers.resize(m_parts.size());
    for (std::size_t k = 0; k < m_parts.size(); ++k) m_gate[k] = resetsSomething(m_db, m_parts[k]);
    m_openBefore.store(nextGate(0), std::memory_order_relaxed);
  }

  std::size_t size() const { return m_parts.size(); }
  bool more() const { return !refused() && m_next.load(std::memory_order_relaxed) < size(); }
  bool refused() const { return m_refused.load(std::memory_order_seq_cst); }
  // Once no thread lays out a part any more: the first refusal in file order.
  const std::optional<Fault>* firstFault() const {
    for (const std::optional<Fault>& f : m_faults) {
      if (f) return &f;
    }
    return nullptr;
  }

  // Takes the next part, lays it out and writes what is ready. False when there is none left to
  // take, or the save was refused (no new part starts then).
  bool layOutNext() {
    // Counted before anything is looked at, so that awaitIdle() misses no thread that may still
    // touch the tables or a part.
    m_busy.fetch_add(1, std::memory_order_seq_cst);
    const bool took = takeAndLayOut();
    m_busy.fetch_sub(1, std::memory_order_seq_cst);
    tell();
    if (took) writeReady();
    return took;
  }
  // Until no thread lays out a part: every part is finished, or the save was refused and no
  // part starts any more.
  void awaitIdle() const {
    m_events.waitUntil([this] { return m_busy.load(std::memory_order_seq_cst) == 0; });
  }

  // From now on the parts are written, into the file that open() makes when the first of them
  // is to be written.
  void startWriting(std::function<core::AtomicFileWriter&()> open) {
    m_open = std::move(open);
    m_writing.store(false, std::memory_order_seq_cst);
    writeReady();
  }
  // Makes the file now, unless a writer has the role (it makes the file itself), and writes
  // what is ready.
  void openFile() { writeReady(true); }
  // Waits until every part is written or the save was refused; after it no thread writes.
  void stopWriting() {
    m_events.waitUntil(
        [this] { return m_written.load(std::memory_order_acquire) == size() || refused(); });
    // The writer's role is taken for good, once its holder has left it.
    m_events.waitUntil([this] { return !m_writing.exchange(true, std::memory_order_seq_cst); });
    m_wroteAll.store(true, std::memory_order_release);
    tell();
  }

  // One thread of the crew, once no part is left to take.
  bool becomeFlusher() { return !m_flusher.exchange(true, std::memory_order_acq_rel); }
  // A thread of the crew is in the save, or stays to start the disk.
  bool served() const {
    return helpers.load(std::memory_order_acquire) > 0 || m_flusher.load(std::memory_order_acquire);
  }
  void flushUntilWritten() {
    for (;;) {
      const unsigned asked = m_asked.load(std::memory_order_acquire);
      core::runWriteBacks();
      // The last parts follow soon: the writer is not to wait for this one to wake.
      m_events.waitUntil(
          [this, asked] {
            return m_asked.load(std::memory_order_acquire) != asked ||
                   m_wroteAll.load(std::memory_order_acquire);
          },
          std::chrono::milliseconds(2));
      if (m_wroteAll.load(std::memory_order_acquire)) return;
    }
  }

 private:
  bool finished(std::size_t k) const { return m_finished[k].load(std::memory_order_seq_cst); }
  bool faulty(std::size_t k) const { return m_faults[k].has_value(); }  // of a finished part
  std::size_t nextGate(std::size_t from) const {
    while (from < size() && !m_gate[from]) ++from;
    return from;
  }
  void tell() { m_events.tell(); }

  bool takeAndLayOut() {
    if (refused()) return false;
    const std::size_t k = m_next.fetch_add(1, std::memory_order_acq_rel);
    if (k >= size() || !passGate(k)) return false;
    m_buffers[k].clear();
    Fault fault;
    if (!writeLayoutPart(m_db, m_parts[k], m_buffers[k], fault)) {
      m_faults[k] = std::move(fault);
      m_refused.store(true, std::memory_order_seq_cst);
    }
    m_finished[k].store(true, std::memory_order_seq_cst);
    m_finishedCount.fetch_add(1, std::memory_order_seq_cst);
    return true;
  }

  // Part k may be laid out: the resets before it have run. False when the save was refused
  // first (a reset after a refusal does not run).
  bool passGate(std::size_t k) {
    for (;;) {
      const std::size_t open = m_openBefore.load(std::memory_order_acquire);
      if (k < open) return true;
      if (k == open) {
        // Every part before k has been taken; those after it wait here.
        m_events.waitUntil([this, k] {
          return m_finishedCount.load(std::memory_order_acquire) == k || refused();
        });
        if (refused()) return false;
        runResets(m_db, m_parts[k]);
        m_openBefore.store(nextGate(k + 1), std::memory_order_release);
        tell();
        return true;
      }
      // Until k is open, or is the gate.
      m_events.waitUntil(
          [this, k] { return m_openBefore.load(std::memory_order_acquire) >= k || refused(); });
      if (refused()) return false;
    }
  }

  // Writes the parts done after those written, unless another thread has the writer's role: that
  // one looks again once it has left it if a part was finished meanwhile, so that no part done
  // waits for a later call.
  void writeReady(bool open = false) {
    for (;;) {
      const std::size_t seen = m_finishedCount.load(std::memory_order_seq_cst);
      if (m_writing.exchange(true, std::memory_order_seq_cst)) return;
      if (open && !m_file && !refused()) m_file = &m_open();
      bool asked = false;
      while (!refused() && nextWrite()) {  // on a refusal the file is dropped
        if (!m_file) m_file = &m_open();
        m_file->write(m_pieces);
        if (m_unsynced >= kWriteBackBytes && m_written.load(std::memory_order_relaxed) < size()) {
          m_file->startWriteBack();
          m_unsynced = 0;
          asked = true;
        }
      }
      m_writing.store(false, std::memory_order_seq_cst);
      tell();
      if (asked) {
        // Started by a thread of the crew between its parts; here while none is in the save.
        if (served()) {
          m_asked.fetch_add(1, std::memory_order_release);
          tell();
        } else {
          core::runWriteBacks();
        }
      }
      if (m_finishedCount.load(std::memory_order_seq_cst) == seen) return;
    }
  }

  // The bytes done and not yet written, from the first part not wholly written: the end of the
  // parts done in a row, and their size.
  std::pair<std::size_t, std::size_t> done() const {
    const std::size_t from = m_written.load(std::memory_order_relaxed);
    std::size_t end = from, bytes = 0;
    for (; end < size() && finished(end) && !faulty(end); ++end)
      bytes += m_buffers[end].bytes().size();
    return {end, bytes - (end > from ? m_skip : 0)};
  }
  // The next write in m_pieces, or false when what is done is not worth a write yet: a write
  // takes all of the rest, or whole stretches of kWriteBytes. Whole stretches at their own
  // places keep the file's pages in large pieces, which costs the kernel less to take in (and to
  // write out) than the same bytes in many short writes.
  bool nextWrite() {
    const auto [end, bytes] = done();
    std::size_t upto = m_offset + bytes;
    if (end < size()) {
      upto = upto / kWriteBytes * kWriteBytes;
      if (upto <= m_offset) return false;
    } else if (end == m_written.load(std::memory_order_relaxed)) {
      return false;  // everything is written
    }
    m_pieces.clear();
    std::size_t k = m_written.load(std::memory_order_relaxed);
    std::size_t skip = m_skip;
    while (m_offset < upto) {
      const std::string_view part = m_buffers[k].bytes().substr(skip);
      const std::size_t take = std::min(part.size(), upto - m_offset);
      m_pieces.push_back(part.substr(0, take));
      m_offset += take;
      m_unsynced += take;
      skip += take;
      if (skip == m_buffers[k].bytes().size()) {
        ++k;
        skip = 0;
      }
    }
    // Empty parts after those written count as written.
    while (k < end && m_buffers[k].bytes().size() == skip) {
      ++k;
      skip = 0;
    }
    m_skip = skip;
    m_written.store(k, std::memory_order_release);
    return true;
  }

  Db& m_db;
  const std::vector<LayoutPart>& m_parts;
  std::vector<PartBuffer>& m_buffers;
  std::vector<char> m_gate;
  std::vector<std::atomic<bool>> m_finished;
  // Part k's: written by the thread that lays it out, read once it is finished.
  std::vector<std::optional<Fault>> m_faults;
  std::atomic<std::size_t> m_next{0};           // the next part to take
  std::atomic<std::size_t> m_finishedCount{0};  // parts finished
  std::atomic<std::size_t> m_openBefore{0};     // parts before it may be laid out
  std::atomic<bool> m_refused{false};
  std::atomic<int> m_busy{0};  // threads in layOutNext()
  // The writer's: the file (from startWriting()), the role, and what it has done.
  std::function<core::AtomicFileWriter&()> m_open;
  core::AtomicFileWriter* m_file = nullptr;
  std::atomic<bool> m_writing{true};
  std::atomic<std::size_t> m_written{0};  // parts written whole
  std::size_t m_skip = 0;                 // bytes written of the next part
  std::size_t m_offset = 0;               // bytes written
  std::size_t m_unsynced = 0;             // bytes written since the disk was last asked
  std::vector<std::string_view> m_pieces;
  std::atomic<unsigned> m_asked{0};  // starts of write-back asked for
  std::atomic<bool> m_wroteAll{false};
  std::atomic<bool> m_flusher{false};
  mutable Events m_events;

 public:
  // The crew's threads in the job.
  std::atomic<int> helpers{0};
};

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

  std::vector<PartBuffer>& buffers() { return m_buffers; }

  // False when another save has the crew.
  bool claim() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_claimed) return false;
    m_claimed = true;
    startThreads();
    return true;
  }
  void serve(std::shared_ptr<Job> job) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_job = std::move(job);
    }
    m_changed.notify_all();
  }
  // No thread joins the job any more. Returns once none lays out a part (they are about to
  // leave: every part is taken, or none starts after a refusal); a thread still in the job
  // touches neither the tables nor the buffers.
  void release() {
    std::shared_ptr<Job> job;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      job = std::move(m_job);
    }
    job->awaitIdle();
    std::lock_guard<std::mutex> lock(m_mutex);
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
      m_changed.wait(lock, [this] { return m_stop || (m_job && m_job->more()); });
      if (m_stop) return;
      const std::shared_ptr<Job> job = m_job;
      Job& j = *job;
      ++j.helpers;
      lock.unlock();
      // Between parts, the disk is started on what has been written; once the parts are taken,
      // one thread stays for that until the last part is written. The save does not wait for
      // that one: it touches neither the parts nor the tables any more.
      while (j.layOutNext()) core::runWriteBacks();
      const bool flusher = j.becomeFlusher();
      --j.helpers;
      if (flusher) j.flushUntilWritten();
      lock.lock();
    }
  }

  static constexpr unsigned kHelpers = 6;

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::thread> m_threads;
  std::vector<PartBuffer> m_buffers;  // the claiming save's
  std::shared_ptr<Job> m_job;
  bool m_claimed = false;
  bool m_stop = false;
};

LayoutCrew& layoutCrew() {
  static LayoutCrew crew;
  return crew;
}

// The saving thread's side, once the parts are being written: it lays out parts too, and waits
// until every part is written, or the save was refused and it has nothing more to lay out.
void drive(Job& j) {
  while (j.layOutNext()) {
  }
  core::runWriteBacks();  // rather than wait idle
  j.stopWriting();
}

bool faultOf(const Job& j, Fault& fault) {
  if (const std::optional<Fault>* f = j.firstFault()) {
    fault = **f;
    return true;
  }
  return false;
}

}  // namespace

SaveOutput::SaveOutput(const std::filesystem::path& path)
    : m_target(saveTarget(path)), m_mode(saveMode(m_target)) {}

// A dropped file's temporary file goes with the writer.
SaveOutput::~SaveOutput() = default;

bool SaveOutput::layOut(Db& db, Fault& fault) {
  LayoutCrew& crew = layoutCrew();
  if (!crew.claim()) {
    std::vector<PartBuffer> buffers;
    Job job(db, buffers);
    job.startWriting([this]() -> core::AtomicFileWriter& { return openFile(); });
    drive(job);
    return !faultOf(job, fault);
  }
  const auto job = std::make_shared<Job>(db, crew.buffers());
  // The crew is woken first, and the saving thread makes the temporary file while it lays out
  // the first parts; a thread with a part to write before that makes it itself.
  job->startWriting([this]() -> core::AtomicFileWriter& { return openFile(); });
  crew.serve(job);
  job->openFile();
  drive(*job);
  crew.release();
  return !faultOf(*job, fault);
}

core::AtomicFileWriter& SaveOutput::openFile() {
  if (!m_file) m_file.emplace(m_target, m_mode, core::MissingFolder::Refuse);
  return *m_file;
}

core::Status SaveOutput::commit() {
  openFile();
  const core::Status result = m_file->commit();
  m_file.reset();
  return result;
}

}  // namespace qx::datafile
