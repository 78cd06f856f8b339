// The trunk axis of the Copy, Swap and Default flow (item_commands.h).
#include "gui/dialogs/copyswap/trunk_commands.h"

#include "core/database/change_flags.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/item_commands.h"
#include "gui/dialogs/copyswap/range_number_dialogs.h"
#include "gui/dialogs/copyswap/trunk_copy_dialog.h"

namespace qx::gui {
namespace {

using namespace qx::core;

int model() { return g_system_model.load(); }

// The None flag is looked at only after IDOK, since the dialog writes it on OK and after a cancel
// it still holds an earlier choice. False therefore covers both a cancel and a confirmed None.
bool chooseTrunkPrograms() {
  TrunkCopyDialog options;
  return options.DoModal() == IDOK && g_trunk_copy_select_none != 1;
}

// A moved trunk's program is to be sent; offline nothing counts as received.
void markMoved(int program, int trunk, bool online) {
  // The modified mark is set online and offline alike. The received mark is the one that
  // received() reads back, so after an online move the written trunk counts as having its data.
  markTrunkProgramModified(g_change_flags, program, trunk);
  if (online) markTrunkProgramReceived(g_change_flags, program, trunk);
}

// Binds the shared flow to trunks. The flow's templates take this type as their parameter and
// reach trunk data, flags, dialogs and page hooks through its static members, so it holds no state
// and is never passed as an object. A change of name or signature here must match what
// item_commands.h calls.
struct TrunkCommandAxis {
  using Hooks = TrunkCommandHooks;
  using Set = TrunkProgramSet;
  static constexpr const char* kCopiedItem = "trunk";
  static constexpr qx::session::ItemKind kItem = qx::session::ItemKind::Trunk;
  static constexpr bool kCopyWaits = true;

  static Set selection() { return trunkCopySelection(); }
  // Moves and defaults ask through the same option dialog, so both leave their choice in the same
  // selection globals.
  static bool chooseForMove() { return chooseTrunkPrograms(); }
  static bool chooseForDefault() { return chooseTrunkPrograms(); }
  static int& selectNone() { return g_trunk_copy_select_none; }

  static bool received(int p, int trunk) { return trunkProgramReceived(g_change_flags, p, trunk); }
  static void markCopied(int p, int trunk, bool online) { markMoved(p, trunk, online); }
  static void markSwapped(int p, int trunk, bool online) { markMoved(p, trunk, online); }
  // Unlike a copy or swap, a default sets only the modified mark and leaves the received mark as
  // it was, which is why it takes no online argument.
  static void markDefaulted(int p, int trunk) {
    markTrunkProgramModified(g_change_flags, p, trunk);
  }

  static int limit() { return trunkLimit(model()); }
  // Moving and defaulting accept the same trunks, namely those of the current model.
  static bool movable(int trunk) { return isTrunkOfModel(trunk, model()); }
  static bool defaultable(int trunk) { return isTrunkOfModel(trunk, model()); }
  // The hooks argument is unnamed in copy, swap and reset: what is moved does not depend on the
  // page that started the command.
  static bool copy(const Hooks&, SystemDatabase& db, int p, int from, int to) {
    return copyTrunkProgram(db, p, from, to, model());
  }
  static void swap(const Hooks&, SystemDatabase& db, int p, int a, int b) {
    swapTrunkProgram(db, p, a, b, model());
  }
  static bool reset(const Hooks&, SystemDatabase& db, const SystemDatabase& factory, int p,
                    int trunk) {
    return defaultTrunkProgram(db, factory, p, trunk, model());
  }
  // The caller owns the image and passes it back to reset() as the source of the factory values.
  static std::unique_ptr<SystemDatabase> factory() { return trunkFactoryImage(model()); }
  // The kinds of the shown trunk's destinations follow what the swap brought it.
  static void afterSwap(SystemDatabase& db, const Set& ticked, int trunk) {
    // Runs only when program 1003 was ticked; a swap of other programs leaves the destination
    // kinds alone.
    if (ticked[TRUNK_PROGRAM_1003]) refreshTrunkDestinationKinds(db, trunk, model());
  }

  static bool store(Hooks& page, ItemCommand command, const Set& ticked, int trunk) {
    return page.storeTrunkBeforeMove(command, ticked, trunk);
  }
  static void reload(Hooks& page, ItemCommand command, const Set& ticked, int trunk) {
    page.reloadTrunkAfterCommand(command, ticked, trunk);
  }

  // These accessors return references to the globals, so the shared flow can write a range or
  // result through them as well as read it. Copy and swap have separate globals, which keeps the
  // range and waiting programs of one from overwriting those of the other.
  static int& copySource() { return g_copy_source_trunk; }
  static int& copyFirst() { return g_copy_first_trunk; }
  static int& copyLast() { return g_copy_last_trunk; }
  static int& copyOk() { return g_copy_trunk_dialog_ok; }
  static int& swapFirst() { return g_swap_first_trunk; }
  static int& swapSecond() { return g_swap_second_trunk; }
  static int& swapOk() { return g_swap_trunk_dialog_ok; }
  static Set& copyWaiting() { return g_trunk_copy_waiting_programs; }
  static Set& swapWaiting() { return g_trunk_swap_waiting_programs; }

  // The arguments are both presets and results. They are written only after OK, so a cancelled
  // dialog leaves the caller's range as it was. The slots of m_value are from, to and through, in
  // that order.
  static bool runCopyDialog(int& from, int& to, int& through) {
    CopyTrunkDialog range;
    range.m_value = {from, to, through};
    if (range.DoModal() != IDOK) return false;
    from = range.m_value[0];
    to = range.m_value[1];
    through = range.m_value[2];
    return true;
  }
  static bool runSwapDialog(int& first, int& second) {
    SwapTrunkDialog dialog;
    // The array has three slots as in the copy dialog; a swap needs two, so the last is filled
    // with 0 and not read back.
    dialog.m_value = {first, second, 0};
    if (dialog.DoModal() != IDOK) return false;
    first = dialog.m_value[0];
    second = dialog.m_value[1];
    return true;
  }
};

}  // namespace

// The entry points add nothing of their own: each starts the shared flow with the trunk axis, so a
// rule for all trunk pages belongs in the axis and not here.
void TrunkCopy(TrunkCommandHooks& page, int trunk) {
  item_commands::runCopy<TrunkCommandAxis>(page, trunk);
}

void TrunkSwap(TrunkCommandHooks& page, int trunk) {
  item_commands::runSwap<TrunkCommandAxis>(page, trunk);
}

void TrunkDefault(TrunkCommandHooks& page, int trunk) {
  item_commands::runDefault<TrunkCommandAxis>(page, trunk);
}

}  // namespace qx::gui
