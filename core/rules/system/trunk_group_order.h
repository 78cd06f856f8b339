#pragma once
// The checks of program 1002's order lists (trunk groups 90 to 98): a trunk twice in one group,
// a trunk also ordered in another group, and the gaps a cleared position leaves. The trunk group
// pages run the Data Check on their button, when they are left and when they are committed.
//
// The engine works on a copy of the table: the page takes it under databaseMutex(), lets the
// engine ask its questions with no lock held, and writes back what changed under the lock.
#include <array>
#include <string>

#include "core/database/database.h"
#include "core/database/enums.h"

namespace qx::core {

using TrunkGroupOrderTable = decltype(SystemDatabase::g_trunk_group_order);
// One group's list in numeric order: position p (1..64) at index p - 1; 0 is an empty position.
using OrderPositions = std::array<Int, TRUNK_GROUP_POSITIONS>;

inline constexpr int kTrunkGroupNumberFirst = 90;
// The positions a QX1000 keeps, and its highest trunk.
inline constexpr int kQx1000OrderPositions = 6;

inline constexpr const char* kTrunkGroupDuplicateValue =
    "This is a duplicate value and will be set to 0.";
inline constexpr const char* kTrunkGroupOutOfRangeQx1000 =
    "This value is out of range for the QX1000.  The value will be reset to 0.";
inline constexpr const char* kTrunkGroupDuplicateAssigned =
    "A duplicate trunk has been assigned.  Please be ensure there are no duplicates, and try "
    "this procedure again.";
inline constexpr const char* kTrunkGroupSaveChanges =
    "Would you like to save changes made to this trunk group?";

// "The trunk you have defined has also been defined in group 3.  Would you like ..." for the
// group of column `column` (0..8, trunk groups 90 to 98), named by that digit.
std::string trunkInOtherGroupQuestion(int column);

// Column `column` (0..8) of the table, in numeric order, and back.
OrderPositions orderColumn(const TrunkGroupOrderTable& table, int column);
void setOrderColumn(TrunkGroupOrderTable& table, int column, const OrderPositions& positions);

// Closes the gaps: the trunks move to the first positions in the order they had, the empty
// positions follow. Equal trunks are kept as they are. True when anything moved.
bool compactOrder(OrderPositions& positions);

// Another position (1..64) holding the trunk at `position`, or 0 when the position is empty,
// outside 1..64, or its trunk stands nowhere else.
int duplicateAt(const OrderPositions& positions, int position);

// The questions and messages of a Data Check.
class OrderPrompter {
 public:
  virtual ~OrderPrompter() = default;
  virtual bool askYesNo(const std::string& text) = 0;  // true for Yes
  virtual void tell(const std::string& text) = 0;      // OK only
};

// Positions (index p - 1) a check is to judge.
using OrderPositionSet = std::array<bool, TRUNK_GROUP_POSITIONS>;

// The QX1000 keeps trunks 1 to 6 at positions 1 to 6: each position holding more gets the
// message and becomes 0 (only the positions of `judged`, when given). Other models change
// nothing. True when a position changed.
bool applyModelLimit(OrderPositions& positions, int model, OrderPrompter& prompter,
                     const OrderPositionSet* judged = nullptr);

struct DataCheckResult {
  bool refused = false;       // a judged trunk stands twice in the list: nothing is to be stored
  bool ownChanged = false;    // `positions` differs from what it was
  bool otherChanged = false;  // a cell of another column of `table` differs
};

// The Data Check of column `column`'s list `positions`, against `table` (a copy of
// g_trunk_group_order; its column `column` is never read or written). The model limit; for each
// occupied position, the question for every place another group holds its trunk (Yes clears
// it); unless the list holds a trunk twice or a No kept one in another group, the other groups'
// lists scanned and compacted, up to the first that holds a trunk twice; one report when a
// duplicate is left; then, unless the list itself holds a duplicate, its gaps closed and the
// limit applied again. A reported duplicate compacts no other group: only what a Yes cleared
// changes there.
//
// `typed`, when given, holds the positions the installer changed (a commit of the page): the
// limit, the questions and the test for a trunk standing twice judge only those, and only the
// groups an answer cleared a cell of are scanned and compacted; what the lists held and nobody
// typed is kept as it is, a trunk held twice too. Without it (the "Data Check" button) every
// position and every group is judged.
DataCheckResult dataCheck(int column, OrderPositions& positions, TrunkGroupOrderTable& table,
                          int model, OrderPrompter& prompter,
                          const OrderPositionSet* typed = nullptr);

}  // namespace qx::core
