#pragma once
// 0/1 flags shared by the dialog thread and the communication thread. Each flag is an atomic int
// so that one thread's writes reach the other; arrays of them can be cleared, tested and
// listed in one step.
#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace qx::core {

using Flag = std::atomic<int>;

template <std::size_t N>
struct FlagArray {
  std::array<Flag, N> cells{};  // atomics value-initialise to 0

  static constexpr std::size_t size() { return N; }
  Flag& operator[](std::size_t i) { return cells[i]; }
  const Flag& operator[](std::size_t i) const { return cells[i]; }

  // Checked access for indexes from outside: reads 0 and ignores writes outside the array.
  int get(long long i) const { return inRange(i) ? cells[static_cast<std::size_t>(i)].load() : 0; }
  void set(long long i, int v) {
    if (inRange(i)) cells[static_cast<std::size_t>(i)].store(v);
  }
  void fill(int v) {
    for (auto& c : cells) c.store(v);
  }
  bool any() const {
    for (const auto& c : cells)
      if (c.load() != 0) return true;
    return false;
  }
  void appendTo(std::vector<int>& out) const {
    for (const auto& c : cells) out.push_back(c.load());
  }

 private:
  static bool inRange(long long i) { return i >= 0 && static_cast<std::size_t>(i) < N; }
};

// R arrays of C flags: [row][index].
template <std::size_t R, std::size_t C>
struct FlagTable {
  std::array<FlagArray<C>, R> rows{};

  static constexpr std::size_t rowCount() { return R; }
  static constexpr std::size_t columnCount() { return C; }
  FlagArray<C>& operator[](std::size_t r) { return rows[r]; }
  const FlagArray<C>& operator[](std::size_t r) const { return rows[r]; }

  int get(long long r, long long c) const {
    return r >= 0 && static_cast<std::size_t>(r) < R ? rows[static_cast<std::size_t>(r)].get(c) : 0;
  }
  void set(long long r, long long c, int v) {
    if (r >= 0 && static_cast<std::size_t>(r) < R) rows[static_cast<std::size_t>(r)].set(c, v);
  }
  void fill(int v) {
    for (auto& row : rows) row.fill(v);
  }
  bool any() const {
    for (const auto& row : rows)
      if (row.any()) return true;
    return false;
  }
  void appendTo(std::vector<int>& out) const {
    for (const auto& row : rows) row.appendTo(out);
  }
};

inline void appendFlag(std::vector<int>& out, const Flag& f) { out.push_back(f.load()); }

}  // namespace qx::core
