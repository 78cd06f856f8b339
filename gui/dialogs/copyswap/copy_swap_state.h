#pragma once
// The request state of a copy or swap that waits online for port data. Whether a station or trunk
// copy or swap waits, and the fetch of its ports, are the session object's (waitToResume,
// requestItem, requestSwapData in core/session/session_control.h). The two data-requested flags
// below are the pages' own and live on the dialog thread.
namespace qx::gui {

// A page's Copy (Swap) found data missing and asked the thread for them.
inline int g_copy_data_requested = 0;
inline int g_swap_data_requested = 0;

// The station a station page's Goto chose (the unchanged station when its dialog was cancelled).
inline int g_goto_station = 1;

bool stationCopyOrSwapPending();
bool trunkCopyOrSwapPending();
bool copyPending();
bool swapPending();
bool anyCopyOrSwapPending();

// Clears the whole request. A send asked for is left alone: a send or receive that another
// command asked for and the thread has not started yet is kept.
void CancelPendingCopySwap();

}  // namespace qx::gui
