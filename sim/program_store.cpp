/*
 * Holds program payloads in one ordered map behind one mutex. Each method takes the lock for its
 * own duration and hands out copies, so a caller's result stays valid whatever other threads write
 * next. Two calls in a row are not one atomic step, though. The mutex is not recursive, so a
 * method must not call another locking method while it holds the lock.
 */
#include "sim/program_store.h"

namespace qx::sim {

// Replaces an existing entry completely, including one that putRecord() stored, whose wholeRecord
// mark is then gone.
void ProgramStore::put(int program, std::uint16_t index, Bytes items) {
  std::lock_guard lock(m_mutex);
  m_entries[{program, index}] = StoredProgram{std::move(items), false};
}

void ProgramStore::putRecord(int program, std::uint16_t index, Bytes record) {
  std::lock_guard lock(m_mutex);
  m_entries[{program, index}] = StoredProgram{std::move(record), true};
}

// The result does not tell an item stream from a whole record; find() returns that mark as well.
std::optional<Bytes> ProgramStore::get(int program, std::uint16_t index) const {
  std::lock_guard lock(m_mutex);
  auto it = m_entries.find({program, index});
  if (it == m_entries.end()) return std::nullopt;
  return it->second.bytes;
}

std::optional<StoredProgram> ProgramStore::find(int program, std::uint16_t index) const {
  std::lock_guard lock(m_mutex);
  auto it = m_entries.find({program, index});
  if (it == m_entries.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<std::uint16_t, StoredProgram>> ProgramStore::indexed(int program) const {
  std::lock_guard lock(m_mutex);
  std::vector<std::pair<std::uint16_t, StoredProgram>> out;
  // Keys sort by program and then index, so a program's entries are adjacent, and {program, 0} is
  // the lowest key it can have. kWhole is the highest index and would come last.
  for (auto it = m_entries.lower_bound({program, 0});
       it != m_entries.end() && it->first.first == program; ++it) {
    if (it->first.second != kWhole) out.emplace_back(it->first.second, it->second);
  }
  return out;
}

bool ProgramStore::contains(int program, std::uint16_t index) const {
  std::lock_guard lock(m_mutex);
  return m_entries.count({program, index}) != 0;
}

// Removes the whole-program entry along with the indexed ones, unlike the overload below, which
// removes a single key.
void ProgramStore::erase(int program) {
  std::lock_guard lock(m_mutex);
  auto it = m_entries.lower_bound({program, 0});
  while (it != m_entries.end() && it->first.first == program) it = m_entries.erase(it);
}

void ProgramStore::erase(int program, std::uint16_t index) {
  std::lock_guard lock(m_mutex);
  m_entries.erase({program, index});
}

void ProgramStore::clear() {
  std::lock_guard lock(m_mutex);
  m_entries.clear();
}

std::size_t ProgramStore::size() const {
  std::lock_guard lock(m_mutex);
  return m_entries.size();
}

// The copy is made under one lock, so no write can land halfway through it.
ProgramStore::Snapshot ProgramStore::snapshot() const {
  std::lock_guard lock(m_mutex);
  return m_entries;
}

// Replaces everything: entries missing from the snapshot are gone afterwards.
void ProgramStore::restore(Snapshot snapshot) {
  std::lock_guard lock(m_mutex);
  m_entries = std::move(snapshot);
}

}  // namespace qx::sim
