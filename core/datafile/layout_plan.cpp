#include "core/datafile/layout_plan.h"

#include <functional>
#include <memory>
#include <optional>

namespace qx::datafile {
namespace {

struct Probe {
  std::unique_ptr<core::SystemDatabase> tables = std::make_unique<core::SystemDatabase>();
  FileSession session;
  Db db{*tables, session};
};

// Where the cell at `addr` of `size` bytes lies in probe p.
struct Place {
  CellWalk::Base base = CellWalk::Base::Accessor;
  std::ptrdiff_t offset = 0;
  bool operator==(const Place&) const = default;
};

Place placeOf(const Probe& p, const void* addr, std::size_t size) {
  auto inside = [&](const void* object, std::size_t objectSize) -> std::optional<std::ptrdiff_t> {
    const auto* begin = static_cast<const char*>(object);
    const auto* at = static_cast<const char*>(addr);
    if (std::less_equal<>()(begin, at) && std::less_equal<>()(at + size, begin + objectSize)) {
      return at - begin;
    }
    return std::nullopt;
  };
  if (auto o = inside(p.tables.get(), sizeof(core::SystemDatabase))) {
    return Place{CellWalk::Base::Tables, *o};
  }
  if (auto o = inside(&p.session, sizeof(FileSession))) return Place{CellWalk::Base::Session, *o};
  return Place{};
}

// The Stride that gives the distances g(x) - g(0) for x < n, if the first positions show one.
Stride guessStride(const std::function<std::ptrdiff_t(int)>& g, int n) {
  Stride s;
  if (n < 2) return s;
  s.inner = g(1) - g(0);
  for (int x = 2; x < n; ++x) {
    if (g(x) != g(0) + x * s.inner) {
      s.every = x;
      s.outer = g(x) - g(0);
      break;
    }
  }
  return s;
}

using CellOf = std::function<const void*(Db&, int rep, int i)>;

// The walk of one accessor of field f in a block repeated `repeat` times, taken only when it
// names the accessor's cell for every line of both probes.
CellWalk walkOf(const CellOf& cell, std::size_t size, const Field& f, int repeat, Probe& a,
                Probe& b) {
  auto place = [&](Probe& p, int rep, int i) { return placeOf(p, cell(p.db, rep, i), size); };
  const Place start = place(a, 0, 0);
  if (start.base == CellWalk::Base::Accessor) return {};
  CellWalk w;
  w.base = start.base;
  w.first = start.offset;
  w.rep = guessStride([&](int rep) { return place(a, rep, 0).offset; }, repeat);
  w.line = guessStride([&](int i) { return place(a, 0, i).offset; }, f.count);
  // The walk as the engine takes it, from each probe's own tables.
  for (Probe* p : {&a, &b}) {
    StrideWalk reps(firstCell(w, p->db), w.rep);
    for (int rep = 0; rep < repeat; ++rep, reps.next()) {
      StrideWalk lines(reps.at(), w.line);
      for (int i = 0; i < f.count; ++i, lines.next()) {
        if (cell(p->db, rep, i) != lines.at()) return {};
      }
    }
  }
  return w;
}

FieldPlan planField(const Field& f, int repeat, Probe& a, Probe& b) {
  FieldPlan plan;
  switch (f.kind) {
    case LineKind::Marker:
      break;
    case LineKind::Section:
    case LineKind::Text:
      plan.cell = walkOf([&f](Db& d, int rep, int i) { return &f.text(d, rep, i, f.param); },
                         sizeof(std::string), f, repeat, a, b);
      break;
    case LineKind::KeyCode:
      plan.pair = walkOf([&f](Db& d, int rep, int i) { return &f.pair(d, rep, i, f.param); },
                         sizeof(int), f, repeat, a, b);
      // A key code line needs both cells, or asks for both.
      if (plan.pair.base == CellWalk::Base::Accessor) break;
      [[fallthrough]];
    case LineKind::Number:
      plan.cell = walkOf([&f](Db& d, int rep, int i) { return &f.number(d, rep, i, f.param); },
                         sizeof(int), f, repeat, a, b);
      if (plan.cell.base == CellWalk::Base::Accessor) plan.pair = {};
      break;
  }
  return plan;
}

}  // namespace

const std::vector<std::vector<FieldPlan>>& layoutPlan() {
  static const std::vector<std::vector<FieldPlan>> kPlan = [] {
    Probe a, b;
    std::vector<std::vector<FieldPlan>> plan;
    for (const Step& step : dataFileLayout()) {
      plan.emplace_back();
      if (!step.block) continue;
      for (const Field& f : step.block->fields) {
        plan.back().push_back(planField(f, step.block->repeat, a, b));
      }
    }
    return plan;
  }();
  return kPlan;
}

}  // namespace qx::datafile
