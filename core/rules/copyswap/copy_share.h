#pragma once
// What the Copy, Swap and Default commands move of one item (a station, a trunk): its share of
// a program, one pointer per cell of every table the program holds for that item, always in the
// same order, so that two shares pair cell by cell. A catalogue lists per program the fields a
// share is gathered from (station_copy_catalogue.h, trunk_copy_catalogue.h).
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/database/database_types.h"

namespace qx::core {

struct ItemShare {
  std::vector<Int*> ints;
  std::vector<Text*> texts;
};
struct ConstItemShare {
  std::vector<const Int*> ints;
  std::vector<const Text*> texts;
};

// One table of a program: how the item's cells of it are found, and whether Copy and Swap move
// them (false: only Default writes them).
template <class Tables>
struct ShareField {
  const char* table;
  void (*collect)(Tables&, std::size_t item, ItemShare&);
  bool moved;
};

namespace share {

// A table with one cell per item.
template <class Tables, auto M>
void cell(Tables& db, std::size_t item, ItemShare& out) {
  auto& value = (db.*M)[item];
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Text>)
    out.texts.push_back(&value);
  else
    out.ints.push_back(&value);
}

// A table of rows (trunks, groups, lines, ring-set items): the item's cell in every row.
template <class Tables, auto M>
void rows(Tables& db, std::size_t item, ItemShare& out) {
  for (auto& row : db.*M) out.ints.push_back(&row[item]);
}

}  // namespace share

// The programs of one catalogue, by program number of the catalogue (0, 1, ...).
template <class Tables>
class ShareCatalogue {
 public:
  using Fields = std::span<const ShareField<Tables>>;
  constexpr explicit ShareCatalogue(std::span<const Fields> programs) : m_programs(programs) {}

  bool has(int program) const {
    return program >= 0 && program < static_cast<int>(m_programs.size());
  }
  // Empty for a program outside the catalogue. `all`: also the cells only Default writes.
  ItemShare share(Tables& db, int program, std::size_t item, bool all) const {
    ItemShare out;
    if (!has(program)) return out;
    for (const ShareField<Tables>& f : m_programs[static_cast<std::size_t>(program)])
      if (f.moved || all) f.collect(db, item, out);
    return out;
  }
  ConstItemShare share(const Tables& db, int program, std::size_t item, bool all) const {
    // The collectors only take addresses; nothing is written through them here.
    ItemShare s = share(const_cast<Tables&>(db), program, item, all);
    return {{s.ints.begin(), s.ints.end()}, {s.texts.begin(), s.texts.end()}};
  }
  std::vector<std::string> tables(int program, bool all) const {
    std::vector<std::string> names;
    if (!has(program)) return names;
    for (const ShareField<Tables>& f : m_programs[static_cast<std::size_t>(program)])
      if (f.moved || all) names.emplace_back(f.table);
    return names;
  }

  // The moves, on item indexes the caller has checked.
  void copy(Tables& db, int program, std::size_t from, std::size_t to) const {
    if (from != to) assign(share(db, program, to, false), share(db, program, from, false));
  }
  void swap(Tables& db, int program, std::size_t a, std::size_t b) const {
    if (a == b) return;
    const ItemShare x = share(db, program, a, false);
    const ItemShare y = share(db, program, b, false);
    for (std::size_t i = 0; i < x.ints.size(); ++i) std::swap(*x.ints[i], *y.ints[i]);
    for (std::size_t i = 0; i < x.texts.size(); ++i) std::swap(*x.texts[i], *y.texts[i]);
  }
  void reset(Tables& db, const Tables& factory, int program, std::size_t item) const {
    assign(share(db, program, item, true), share(factory, program, item, true));
  }

 private:
  template <class Source>
  static void assign(const ItemShare& dst, const Source& src) {
    for (std::size_t i = 0; i < src.ints.size(); ++i) *dst.ints[i] = *src.ints[i];
    for (std::size_t i = 0; i < src.texts.size(); ++i) *dst.texts[i] = *src.texts[i];
  }

  std::span<const Fields> m_programs;
};

}  // namespace qx::core
