#pragma once
// The per-trunk programs that the trunk Copy, Swap and Default commands work on: for each its
// entry of the option dialog's choice, its modified and received flag rows, and a trunk's share
// of every table the program holds. One catalogue for every trunk page, so what a command moves
// never depends on the page that is shown.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/copyswap/copy_share.h"

namespace qx::core {

// In the order the commands handle them (that of g_trunk_modified's rows); TRUNK_PROGRAM_COUNT
// (change_flags.h) of them.
enum TrunkProgram : int {
  TRUNK_PROGRAM_1001 = 0,
  TRUNK_PROGRAM_1003,
  TRUNK_PROGRAM_1005,
  TRUNK_PROGRAM_1004,
  TRUNK_PROGRAM_1006,
};

using TrunkProgramSet = std::array<bool, TRUNK_PROGRAM_COUNT>;

struct TrunkProgramInfo {
  int number;          // 1001, 1003, ...
  int selectionEntry;  // its entry of g_trunk_copy_selection
  int modifiedRow;     // TrunkModifiedRow
  int receivedRow;     // TrunkReceivedRow
};
// Null for a value outside the catalogue.
const TrunkProgramInfo* trunkProgramInfo(int program);

// Empty when the program or the trunk index is outside the tables.
ItemShare trunkShare(TrunkTables& db, int program, std::size_t trunkIndex);
ConstItemShare trunkShare(const TrunkTables& db, int program, std::size_t trunkIndex);
// The names of the tables a share draws on, in share order.
std::vector<std::string> trunkShareTables(int program);

// Trunks are numbered 1..6 (QX1000) or 1..64 (QX2000); trunk index = trunk - 1.
int trunkLimit(int model);
bool isTrunkOfModel(int trunk, int model);

// The data moves. Each refuses (returns false, changes nothing) a program outside the catalogue
// or a trunk the model lacks, so no other number ever indexes a table.
bool copyTrunkProgram(TrunkTables& db, int program, int from, int to, int model);
bool swapTrunkProgram(TrunkTables& db, int program, int first, int second, int model);
bool defaultTrunkProgram(TrunkTables& db, const TrunkTables& factory, int program, int trunk,
                         int model);

// The database a Default takes a trunk's factory values from: the one File New builds for the
// model, each trunk with the factory values of its programs (heap: the database is large).
std::unique_ptr<SystemDatabase> trunkFactoryImage(int model);

// The kinds of a trunk's ring destinations follow its destinations: Key Ring (1) for "UND".
void refreshTrunkDestinationKinds(TrunkTables& db, int trunk, int model);

// The per-trunk flags of a program. Out-of-range trunks read 0 and are never written.
bool trunkProgramReceived(const ChangeFlags& flags, int program, int trunk);
void markTrunkProgramModified(ChangeFlags& flags, int program, int trunk);
void markTrunkProgramReceived(ChangeFlags& flags, int program, int trunk);

}  // namespace qx::core
