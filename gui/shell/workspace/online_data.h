#pragma once
// Whether the data a group shows has come from the telephone system, and the request that asks
// the communication thread for it. The workspace never receives itself: it raises the thread's
// stage request and waits for the thread's refresh message.
#include <array>
#include <cstddef>

#include "core/database/comm_enums.h"
#include "core/database/enums.h"
#include "gui/shell/workspace/workspace_state.h"

namespace qx::gui {

// What a group or sub-group fetches on demand while online.
enum OnDemandData : int {
  DATA_STATIONS = 0,
  DATA_TRUNKS,
  DATA_COS,
  DATA_TIMERS,
  DATA_ACCOUNTS,
  DATA_GROUPS,
  DATA_CALLER_ID,
  DATA_DID,
  DATA_SPEED_DIAL,
  DATA_TOLL,
  DATA_DSS,
  DATA_VM_SETUP,
  DATA_VM_OPTIONS,
  DATA_VM_MASTER,
  DATA_VM_ROUTING,
  DATA_VM_ANSWER,
  DATA_VM_ACTION,
  DATA_COUNT,
};

enum class DataState { Present, FirstRequest, Waiting };

// The data of `what` (for the current station or trunk where it is per item) has arrived, or
// the session is not online.
bool dataPresent(OnDemandData what);
// Present, first request (nothing asked yet) or waiting (asked, not yet in).
DataState dataState(OnDemandData what);
// Asks the communication thread for `what` (raised on every visit while the data is missing);
// the request is remembered once the sheet that waits for it stands.
void raiseDataRequest(OnDemandData what);
void markDataRequested(OnDemandData what);
// Forgets every request (a session closed).
void forgetDataRequests();

int waitingEntryOf(OnDemandData what);  // -1 when the data has no waiting entry

// Per item received tests of the navigation and dispatch (item numbers from 1).
bool stationDataStarted(int station);
bool stationDataComplete(int station);
bool trunkDataStarted(int trunk);
bool trunkDataComplete(int trunk);
bool tollDataComplete();
bool speedDialDataReceived();

}  // namespace qx::gui
