#include "core/datafile/save_output.h"

#include <string_view>
#include <system_error>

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

}  // namespace

SaveOutput::SaveOutput(const std::filesystem::path& path) : m_path(path) {
  for (std::size_t b = 0; b < kBuffers; ++b) {
    m_buffers[b] = std::make_unique_for_overwrite<char[]>(kBufferBytes);
    m_free.push_back(b);
  }
  try {
    m_thread = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    openFile();
  }
}

SaveOutput::~SaveOutput() {
  if (m_thread.joinable()) finish(End::Drop);
}

void SaveOutput::openFile() {
  const std::filesystem::path target = saveTarget(m_path);
  m_file.emplace(target, saveMode(target), core::MissingFolder::Refuse);
}

void SaveOutput::write(const Handed& h) {
  if (h.used == 0) return;
  m_file->write(std::string_view(m_buffers[h.buffer].get(), h.used));
}

std::span<char> SaveOutput::buffer() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait(lock, [this] { return !m_free.empty(); });
  m_current = m_free.front();
  m_free.pop_front();
  return {m_buffers[m_current].get(), kBufferBytes};
}

void SaveOutput::hand(std::size_t used) {
  const Handed h{m_current, used};
  if (!m_thread.joinable()) {
    write(h);
    m_free.push_back(h.buffer);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handed.push_back(h);
  }
  m_changed.notify_all();
}

// The disk's side: the temporary file is made while the first buffer is filled, and each
// buffer goes to the disk while the next is.
void SaveOutput::run() {
  openFile();
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_changed.wait(lock, [this] { return !m_handed.empty() || m_end != End::None; });
    if (m_handed.empty()) break;
    const Handed h = m_handed.front();
    m_handed.pop_front();
    const bool dropped = m_end == End::Drop;
    lock.unlock();
    if (!dropped) write(h);
    lock.lock();
    m_free.push_back(h.buffer);
    m_changed.notify_all();
    if (!dropped && m_handed.empty() && m_end == End::None) {
      // Nothing more to write yet: the disk takes what it has while the rest is made.
      lock.unlock();
      m_file->writeBack();
      lock.lock();
    }
  }
  const End end = m_end;
  lock.unlock();
  // A dropped file's temporary file goes with the writer.
  m_result = end == End::Commit ? m_file->commit() : core::Status::success();
  m_file.reset();
}

core::Status SaveOutput::finish(End end) {
  if (!m_thread.joinable()) {
    m_result = end == End::Commit ? m_file->commit() : core::Status::success();
    m_file.reset();
    return m_result;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_end = end;
  }
  m_changed.notify_all();
  m_thread.join();
  return m_result;
}

core::Status SaveOutput::commit() { return finish(End::Commit); }

}  // namespace qx::datafile
