#pragma once
// The trunk Copy, Swap and Default commands: the station commands' flow (item_commands.h) on
// the five per-trunk programs of the trunk catalogue (core/rules/copyswap/trunk_copy_catalogue.h),
// with the trunk option dialog (737) and the Copy Trunk Data and Swap Trunk Data dialogs. What a
// command moves is the same from every trunk page.
//
// A page takes part through its hooks, each with a default that does nothing:
//
//   readPageControls()          the page's controls into its fields, as each command starts
//   storeTrunkBeforeMove(...)   Copy and Swap, only when they go ahead and before any data
//                               moves: the page's own store for `trunk`, with its checks and
//                               messages; false when it refused (the command then moves nothing)
//   reloadTrunkAfterCommand(...) the page shows its trunk again after a command that wrote the
//                               tables (a Copy or Swap that went ahead, a Default of some
//                               program), keeping what was typed and not stored but for the
//                               programs a Default has just written
//   refreshPageControls()       a command that did not go ahead or that the store refused: the
//                               fields, as read, shown again
#include "core/rules/copyswap/trunk_copy_catalogue.h"
#include "gui/dialogs/copyswap/item_command.h"

namespace qx::gui {

using TrunkCommand = ItemCommand;

class TrunkCommandHooks {
 public:
  virtual ~TrunkCommandHooks() = default;
  virtual void readPageControls() {}
  virtual bool storeTrunkBeforeMove(TrunkCommand /*command*/,
                                    const qx::core::TrunkProgramSet& /*ticked*/, int /*trunk*/) {
    return true;
  }
  virtual void reloadTrunkAfterCommand(TrunkCommand /*command*/,
                                       const qx::core::TrunkProgramSet& /*ticked*/, int /*trunk*/) {
  }
  virtual void refreshPageControls() {}
};

// `trunk` is the main dialog's current trunk (1-based): the page's store writes it and the
// closing reload shows it.
void TrunkCopy(TrunkCommandHooks& page, int trunk);
void TrunkSwap(TrunkCommandHooks& page, int trunk);
void TrunkDefault(TrunkCommandHooks& page, int trunk);

}  // namespace qx::gui
