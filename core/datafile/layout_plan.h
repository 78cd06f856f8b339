#pragma once
// Where the value of every line lies, worked out once from the layout's accessors. In nearly
// every field the cells of successive lines, and of successive repetitions of its block, lie at
// fixed distances from one another in the tables; the writer and the readers then step from
// cell to cell instead of calling the accessor for each of the file's hundred thousand lines.
// A field whose cells follow no such pattern, or lie outside the tables, keeps its accessor.
//
// The plan is found by asking the accessors for the cells of every line of two databases and
// is taken only where both agree with it everywhere; accessors name their cells by position
// alone (layout.h), so what holds for two databases holds for all.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "core/datafile/layout.h"

namespace qx::datafile {

// The distances between the cells of positions x = 0, 1, 2, ...: `inner` apart, except that at
// every `every`-th position (0: never) the walk starts a new run, `outer` after the last run's
// start. A table read across its rows has both.
struct Stride {
  std::ptrdiff_t inner = 0;
  int every = 0;
  std::ptrdiff_t outer = 0;
};

// The cells one accessor of a field names: the cell of (rep, i) lies at
// first + distance(rep) + distance(i) from the start of the tables or of the session values.
struct CellWalk {
  enum class Base : std::uint8_t { Accessor, Tables, Session };
  Base base = Base::Accessor;  // Accessor: no pattern, ask the accessor for every line
  std::ptrdiff_t first = 0;
  Stride rep;
  Stride line;
};

struct FieldPlan {
  CellWalk cell;  // the number or the text
  CellWalk pair;  // a key code line's data value
};

// plan[s][f] belongs to field f of the block of step s of dataFileLayout().
const std::vector<std::vector<FieldPlan>>& layoutPlan();

// Positions 0, 1, 2, ... of one Stride, walked one at a time from a first cell. It holds its
// own copy of the stride: kept in registers, it is not read again after every store the
// writer makes.
class StrideWalk {
 public:
  StrideWalk() = default;
  StrideWalk(char* first, const Stride& s)
      : m_at(first), m_runStart(first), m_inner(s.inner), m_outer(s.outer), m_every(s.every) {}
  char* at() const { return m_at; }
  void next() {
    m_at += m_inner;
    if (m_every != 0 && ++m_inRun == m_every) {
      m_inRun = 0;
      m_runStart += m_outer;
      m_at = m_runStart;
    }
  }

 private:
  char* m_at = nullptr;
  char* m_runStart = nullptr;
  std::ptrdiff_t m_inner = 0;
  std::ptrdiff_t m_outer = 0;
  int m_every = 0;
  int m_inRun = 0;
};

// The first cell of a walk in db; null where the walk has no pattern.
inline char* firstCell(const CellWalk& w, Db& db) {
  switch (w.base) {
    case CellWalk::Base::Tables:
      return reinterpret_cast<char*>(&db.t) + w.first;
    case CellWalk::Base::Session:
      return reinterpret_cast<char*>(&db.s) + w.first;
    case CellWalk::Base::Accessor:
      break;
  }
  return nullptr;
}

template <class T>
T& cellAt(char* at) {
  return *std::launder(reinterpret_cast<T*>(at));
}

}  // namespace qx::datafile
