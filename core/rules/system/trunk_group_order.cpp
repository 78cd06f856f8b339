/*
 * Checks and tidies one trunk group's order list against the lists of the other groups, working on
 * values its caller passes in. orderColumn and setOrderColumn carry a list between a table column
 * and an array in numeric order, where 0 means empty; the other functions work on that array.
 * dataCheck ties them together: model limit, questions, compaction of other groups, report, then
 * compaction of the list itself. Questions and messages go out through the prompter, so their
 * order is the order of the steps.
 */
#include "core/rules/system/trunk_group_order.h"

namespace qx::core {

namespace {

constexpr int kPositions = static_cast<int>(TRUNK_GROUP_POSITIONS);
constexpr int kColumns = static_cast<int>(TRUNK_GROUP_COUNT);

// Positions count from 1 and the table row comes from trunkGroupOrderRow, so indexing the table
// directly by position would bypass that mapping.
std::size_t rowOf(int position) { return static_cast<std::size_t>(trunkGroupOrderRow(position)); }

bool holdsTwice(const OrderPositions& positions) {
  for (int p = 1; p <= kPositions; ++p)
    if (duplicateAt(positions, p) != 0) return true;
  return false;
}

}  // namespace

std::string trunkInOtherGroupQuestion(int column) {
  // The system's question names the group by its column digit: group 93 is "group 3".
  return "The trunk you have defined has also been defined in group " + std::to_string(column) +
         ".  Would you like to set the data in that group to 0?";
}

OrderPositions orderColumn(const TrunkGroupOrderTable& table, int column) {
  OrderPositions positions{};
  const auto c = static_cast<std::size_t>(column);
  for (int p = 1; p <= kPositions; ++p)
    positions[static_cast<std::size_t>(p - 1)] = table[rowOf(p)][c];
  return positions;
}

void setOrderColumn(TrunkGroupOrderTable& table, int column, const OrderPositions& positions) {
  const auto c = static_cast<std::size_t>(column);
  for (int p = 1; p <= kPositions; ++p)
    table[rowOf(p)][c] = positions[static_cast<std::size_t>(p - 1)];
}

// Works in place: {0, 5, 0, 7} becomes {5, 7, 0, 0}. The write index never passes the read index,
// so no unread trunk is overwritten.
bool compactOrder(OrderPositions& positions) {
  bool moved = false;
  std::size_t next = 0;
  for (std::size_t p = 0; p < positions.size(); ++p) {
    if (positions[p] == 0) continue;
    // A trunk already in its place must be skipped, or the clearing below would erase it.
    if (p != next) {
      positions[next] = positions[p];
      positions[p] = 0;
      moved = true;
    }
    ++next;
  }
  return moved;
}

// With one trunk at positions 2 and 5, position 2 yields 5 and position 5 yields 2.
int duplicateAt(const OrderPositions& positions, int position) {
  if (position < 1 || position > kPositions) return 0;
  const Int trunk = positions[static_cast<std::size_t>(position - 1)];
  if (trunk == 0) return 0;
  for (int q = 1; q <= kPositions; ++q)
    if (q != position && positions[static_cast<std::size_t>(q - 1)] == trunk) return q;
  return 0;
}

bool applyModelLimit(OrderPositions& positions, int model, OrderPrompter& prompter,
                     const OrderPositionSet* judged) {
  if (model != MODEL_QX1000) return false;
  bool changed = false;
  for (std::size_t p = 0; p < kQx1000OrderPositions; ++p) {
    // The constant 6 bounds both the position and the trunk number; positions 7 to 64 are not
    // looked at here.
    if (positions[p] <= kQx1000OrderPositions || (judged != nullptr && !(*judged)[p])) continue;
    prompter.tell(kTrunkGroupOutOfRangeQx1000);
    positions[p] = 0;
    changed = true;
  }
  return changed;
}

DataCheckResult dataCheck(int column, OrderPositions& positions, TrunkGroupOrderTable& table,
                          int model, OrderPrompter& prompter, const OrderPositionSet* typed) {
  // Taken before the limit runs, so a position the limit zeroes counts as a change too.
  const OrderPositions before = positions;
  const TrunkGroupOrderTable tableBefore = table;
  applyModelLimit(positions, model, prompter, typed);

  // The questions: for each occupied position, every place another group holds its trunk.
  bool pageDuplicate = false;
  bool kept = false;
  std::array<bool, TRUNK_GROUP_COUNT> cleared{};
  for (int p = 1; p <= kPositions; ++p) {
    const Int trunk = positions[static_cast<std::size_t>(p - 1)];
    if (trunk == 0 || (typed != nullptr && !(*typed)[static_cast<std::size_t>(p - 1)])) continue;
    // The whole list is searched, so a typed trunk also clashes with one nobody typed.
    if (duplicateAt(positions, p) != 0) pageDuplicate = true;
    for (int c = 0; c < kColumns; ++c) {
      if (c == column) continue;
      for (int q = 1; q <= kPositions; ++q) {
        // A reference into the table: a Yes clears the cell at once, and a later position with the
        // same trunk does not ask about it again.
        Int& cell = table[rowOf(q)][static_cast<std::size_t>(c)];
        if (cell != trunk) continue;
        if (prompter.askYesNo(trunkInOtherGroupQuestion(c))) {
          cell = 0;
          cleared[static_cast<std::size_t>(c)] = true;
        } else {
          kept = true;
        }
      }
    }
  }

  // A trunk twice on the page, or one an answer kept in another group, is reported before any
  // other group's list is touched: the installer mends it first, and nothing moves meanwhile.
  const bool reported = pageDuplicate || kept;

  // The other groups' lists: compacted up to the first that holds a trunk twice.
  bool otherDuplicate = false;
  // Groups compacted before the first one with a duplicate stay compacted; those after it are left
  // alone.
  for (int c = 0; c < kColumns && !reported && !otherDuplicate; ++c) {
    if (c == column || (typed != nullptr && !cleared[static_cast<std::size_t>(c)])) continue;
    OrderPositions other = orderColumn(table, c);
    if (holdsTwice(other)) {
      otherDuplicate = true;
    } else if (compactOrder(other)) {
      setOrderColumn(table, c, other);
    }
  }

  if (reported || otherDuplicate) prompter.tell(kTrunkGroupDuplicateAssigned);

  DataCheckResult result;
  // A trunk kept by a No is reported but does not refuse the list, which is still compacted below.
  result.refused = pageDuplicate;
  if (!pageDuplicate) {
    compactOrder(positions);
    // A trunk that moved into positions 1 to 6, or was typed there, is judged again.
    OrderPositionSet judged{};
    // On a QX1000, a 9 at position 7 passes the first limit; if compaction moves it to position 1
    // it differs from the earlier list and is judged now.
    for (std::size_t p = 0; p < judged.size(); ++p)
      judged[p] = typed == nullptr || (*typed)[p] || positions[p] != before[p];
    applyModelLimit(positions, model, prompter, &judged);
  }
  result.ownChanged = positions != before;
  result.otherChanged = table != tableBefore;
  return result;
}

}  // namespace qx::core
