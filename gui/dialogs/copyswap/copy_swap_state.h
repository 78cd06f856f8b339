#pragma once
// The request state of a copy or swap that waits online for port data. Whether a station or trunk
// copy or swap waits, and the fetch of its ports, are the session object's (waitToResume,
// requestItem, requestSwapData in core/session/session_control.h).
namespace qx::gui {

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
