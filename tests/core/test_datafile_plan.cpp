// The plan of where each line's value lies: wherever it steps from cell to cell, it must reach
// the very cell the field's accessor names, in a database filled with values of its own.
#include <gtest/gtest.h>

#include <string>

#include "core/datafile/layout_plan.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;

// Walks one field in file order, repetitions outside and lines inside, and compares addresses
// instead of values, so that a neighbouring cell with an equal value cannot pass. An ASSERT
// failure leaves only this helper; the caller goes on with the next field.
template <class T>
void expectWalkNamesTheAccessorsCells(const CellWalk& walk, T& (*accessor)(Db&, int, int, int),
                                      const Field& f, int repeat, Db& db,
                                      const std::string& where) {
  // Such a field has no stride to follow and is reached through its accessor, so there is nothing
  // to compare.
  if (walk.base == CellWalk::Base::Accessor) return;
  StrideWalk reps(firstCell(walk, db), walk.rep);
  for (int rep = 0; rep < repeat; ++rep, reps.next()) {
    // Each repetition starts its line walk afresh from the repetition's own first cell.
    StrideWalk lines(reps.at(), walk.line);
    for (int i = 0; i < f.count; ++i, lines.next()) {
      ASSERT_EQ(&cellAt<T>(lines.at()), &accessor(db, rep, i, f.param))
          << where << " repetition " << rep << " line " << i;
    }
  }
}

TEST(DatafilePlan, EveryWalkReachesTheCellsTheAccessorsName) {
  qx::testing::Database d;
  qx::testing::scribble(d, 4, qx::testing::Fill::Full);
  Db db{*d.t, d.s};
  const auto& steps = dataFileLayout();
  const auto& plan = layoutPlan();
  ASSERT_EQ(plan.size(), steps.size());
  bool walked = false;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (!steps[s].block) continue;
    const Block& b = *steps[s].block;
    // Fields and plans are matched by index, so differing sizes must stop the test before the loop
    // reads past an end.
    ASSERT_EQ(plan[s].size(), b.fields.size());
    for (std::size_t k = 0; k < b.fields.size(); ++k) {
      const Field& f = b.fields[k];
      const FieldPlan& p = plan[s][k];
      const std::string where = "step " + std::to_string(s) + " " + f.what;
      walked |= p.cell.base != CellWalk::Base::Accessor;
      switch (f.kind) {
        case LineKind::Marker:
          EXPECT_EQ(p.cell.base, CellWalk::Base::Accessor) << where;
          break;
        case LineKind::Section:
        case LineKind::Text:
          expectWalkNamesTheAccessorsCells(p.cell, f.text, f, b.repeat, db, where);
          break;
        case LineKind::KeyCode:
          // Both cells or neither.
          EXPECT_EQ(p.cell.base == CellWalk::Base::Accessor,
                    p.pair.base == CellWalk::Base::Accessor)
              << where;
          // A key code line involves two cells, so the pair is checked here before falling through
          // to the number cell.
          expectWalkNamesTheAccessorsCells(p.pair, f.pair, f, b.repeat, db, where);
          [[fallthrough]];
        case LineKind::Number:
          expectWalkNamesTheAccessorsCells(p.cell, f.number, f, b.repeat, db, where);
          break;
      }
    }
  }
  // Without this, a plan that left every field to its accessor would pass with nothing compared.
  EXPECT_TRUE(walked);
}

}  // namespace
