#pragma once
// Where Save puts the file's bytes: a file replaced atomically (core/app/atomic_file.h),
// written on a thread of its own. The writer fills the next buffer while the last goes to the
// disk, and the disk takes what it has whenever that thread waits for more, so that at the end
// the final flush has little left to wait for.
#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/app/atomic_file.h"
#include "core/datafile/layout_engine.h"

namespace qx::datafile {

class SaveOutput final : public LayoutOutput {
 public:
  // Saving to path: a symbolic link keeps pointing at the saved data; an existing file keeps its
  // permissions, a new one is the user's alone. Nothing is replaced before commit().
  explicit SaveOutput(const std::filesystem::path& path);
  // Drops whatever was handed on, unless committed.
  ~SaveOutput() override;
  SaveOutput(const SaveOutput&) = delete;
  SaveOutput& operator=(const SaveOutput&) = delete;

  std::span<char> buffer() override;
  void hand(std::size_t used) override;
  // Once the last buffer is handed on: the file replaces the old one, or the first failure.
  core::Status commit();

 private:
  static constexpr std::size_t kBufferBytes = 256u << 10;
  static constexpr std::size_t kBuffers = 4;
  enum class End { None, Commit, Drop };
  struct Handed {
    std::size_t buffer;
    std::size_t used;
  };

  void openFile();
  void write(const Handed& h);
  void run();
  core::Status finish(End end);

  std::filesystem::path m_path;
  std::optional<core::AtomicFileWriter> m_file;
  std::array<std::unique_ptr<char[]>, kBuffers> m_buffers;
  std::size_t m_current = 0;

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<Handed> m_handed;     // to be written, in order
  std::deque<std::size_t> m_free;  // buffers to fill
  End m_end = End::None;
  core::Status m_result;

  std::thread m_thread;  // none when no thread could be started: then the writes are inline
};

}  // namespace qx::datafile
