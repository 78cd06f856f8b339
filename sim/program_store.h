#pragma once
// The simulated system's database: program payloads keyed by program number (decimal, 101 for
// 0101) and index (0xFFFF for the whole program). Filled by tests as fixtures and by the PC's
// writes; read back by the PC's read requests. Safe to use from any thread.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "sim/wire.h"

namespace qx::sim {

struct StoredProgram {
  Bytes bytes;
  // false: an item stream, sent behind the reply header the program's receiver expects.
  // true: a whole decoded reply record, header included, sent exactly as stored.
  bool wholeRecord = false;
  bool operator==(const StoredProgram&) const = default;
};

class ProgramStore {
 public:
  static constexpr std::uint16_t kWhole = 0xFFFF;
  using Key = std::pair<int, std::uint16_t>;
  using Snapshot = std::map<Key, StoredProgram>;

  void put(int program, std::uint16_t index, Bytes items);
  void putRecord(int program, std::uint16_t index, Bytes record);
  std::optional<Bytes> get(int program, std::uint16_t index) const;
  std::optional<StoredProgram> find(int program, std::uint16_t index) const;
  // Every entry of a program except the whole-program one, by ascending index.
  std::vector<std::pair<std::uint16_t, StoredProgram>> indexed(int program) const;
  bool contains(int program, std::uint16_t index) const;
  void erase(int program);
  void erase(int program, std::uint16_t index);
  void clear();
  std::size_t size() const;

  Snapshot snapshot() const;
  void restore(Snapshot snapshot);

 private:
  mutable std::mutex m_mutex;
  Snapshot m_entries;
};

}  // namespace qx::sim
