#pragma once
// Where Save puts the file's bytes: a file replaced atomically (core/app/atomic_file.h). The
// writer fills the next buffer while a thread of the program's own takes the last to the disk,
// and the disk takes what it has whenever that thread waits for more, so that at the end the
// final flush has little left to wait for. At the end the save does what is left itself: it
// never waits for that thread to be woken.
#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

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

  // The disk thread's side (save_output.cpp), under that thread's lock.
  struct Handed {
    std::size_t buffer;
    std::size_t used;
  };
  std::deque<Handed>& handed() { return m_handed; }
  std::deque<std::size_t>& freeBuffers() { return m_free; }
  void write(const Handed& h);  // outside the lock, by whoever holds h
  void writeBack();

 private:
  static constexpr std::size_t kBufferBytes = 256u << 10;
  static constexpr std::size_t kBuffers = 4;

  // Takes the save's buffers back from the disk thread, and writes those it had not taken yet.
  void takeBack();

  std::optional<core::AtomicFileWriter> m_file;
  std::array<std::unique_ptr<char[]>, kBuffers> m_buffers;
  std::size_t m_current = 0;
  std::deque<Handed> m_handed;     // to be written, in order
  std::deque<std::size_t> m_free;  // buffers to fill
  bool m_served = false;           // the disk thread writes the handed buffers
};

}  // namespace qx::datafile
