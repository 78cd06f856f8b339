#include "gui/dialogs/copyswap/copy_swap_state.h"

#include "core/database/comm_state.h"
#include "core/session/session_control.h"
#include "gui/framework/group_flag_entries.h"

namespace qx::gui {

bool stationCopyOrSwapPending() { return g_copy_resume_station == 1 || g_swap_resume_station == 1; }
bool trunkCopyOrSwapPending() { return g_copy_resume_trunk == 1 || g_swap_resume_trunk == 1; }
bool copyPending() { return g_copy_resume_station == 1 || g_copy_resume_trunk == 1; }
bool swapPending() { return g_swap_resume_station == 1 || g_swap_resume_trunk == 1; }
bool anyCopyOrSwapPending() { return copyPending() || swapPending(); }

void CancelPendingCopySwap() {
  // Withdrawing the item requests is enough to stop the fetch; the send request may also carry a
  // send or receive another command asked for, so it stays (with nothing of the copy left, it
  // runs at most an ordinary pass).
  qx::session::g_session_control.withdrawItemRequests();
  g_group_waiting[kWaitingTrunks] = 0;
  g_group_waiting[kWaitingStations] = 0;
  g_swap_data_requested = 0;
  g_copy_data_requested = 0;
  g_swap_resume_station = 0;
  g_swap_resume_trunk = 0;
  g_copy_resume_station = 0;
  g_copy_resume_trunk = 0;
  g_swap_resume_posted = 0;
  g_copy_resume_posted = 0;
}

}  // namespace qx::gui
