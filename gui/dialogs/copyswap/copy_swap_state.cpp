/*
 * Answers whether a copy or swap waits for data by asking the session object on each call, so no
 * second record of that state has to be kept in step. The station and trunk queries name an item
 * kind; copyPending and swapPending name none.
 */
#include "gui/dialogs/copyswap/copy_swap_state.h"

#include "core/session/session_control.h"

namespace qx::gui {

using qx::session::g_session_control;
using qx::session::ItemKind;
using qx::session::ItemMove;

bool stationCopyOrSwapPending() {
  return g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Station) ||
         g_session_control.waitingToResume(ItemMove::Swap, ItemKind::Station);
}
bool trunkCopyOrSwapPending() {
  return g_session_control.waitingToResume(ItemMove::Copy, ItemKind::Trunk) ||
         g_session_control.waitingToResume(ItemMove::Swap, ItemKind::Trunk);
}
bool copyPending() { return g_session_control.waitingToResume(ItemMove::Copy); }
bool swapPending() { return g_session_control.waitingToResume(ItemMove::Swap); }
bool anyCopyOrSwapPending() { return copyPending() || swapPending(); }

void CancelPendingCopySwap() { g_session_control.cancelItemMoves(); }

}  // namespace qx::gui
