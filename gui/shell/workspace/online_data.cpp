/*
 * Tells whether the data behind a group is in, asked for or still to be asked for. One table row
 * per kind names the receive stage, the waiting entry and the program flags that go with it. A
 * visit asks dataState(), raises the stage with raiseDataRequest() while data is missing, and
 * notes it with markDataRequested(). The notes live in three file-wide arrays: one cell per kind,
 * and for stations and trunks one per item, chosen by the current station or trunk number.
 */
#include "gui/shell/workspace/online_data.h"

#include <initializer_list>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/database/station_fetch.h"
#include "core/session/session_control.h"

namespace qx::gui {
namespace {

using namespace qx::core;

// Asked for, per kind; the station and trunk requests are per item.
std::array<int, DATA_COUNT> g_requested{};
// Indexed from 0, while station and trunk numbers count from 1: station 1 uses cell 0.
std::array<int, STATION_PORT_COUNT> g_stationRequested{};
std::array<int, TRUNK_COUNT> g_trunkRequested{};

struct Kind {
  ReceiveStage stage;
  int waiting;
  std::initializer_list<int> programs;  // g_program_received entries that also mean "in"
};

// The rows must follow the order of OnDemandData, which is the index. Stations, trunks and toll
// have no program list, since dataPresent() tests them in ways of their own. The table is static,
// which also keeps the arrays behind the initializer lists alive.
const Kind& kind(OnDemandData what) {
  static const Kind kinds[DATA_COUNT] = {
      {RECEIVE_STAGE_STATIONS, qx::core::WAITING_STATIONS, {}},
      {RECEIVE_STAGE_TRUNKS, qx::core::WAITING_TRUNKS, {}},
      {RECEIVE_STAGE_0101, qx::core::WAITING_COS, {RECEIVED_0101}},
      {RECEIVE_STAGE_TIMERS,
       qx::core::WAITING_TIMERS,
       {RECEIVED_0401, RECEIVED_0401 + 1, RECEIVED_0401 + 2, RECEIVED_0401 + 3}},
      {RECEIVE_STAGE_1201, qx::core::WAITING_ACCOUNTS, {RECEIVED_1201}},
      {RECEIVE_STAGE_1002, qx::core::WAITING_GROUPS, {RECEIVED_1002}},
      {RECEIVE_STAGE_CALLER_ID,
       qx::core::WAITING_CALLER_ID,
       {RECEIVED_1301, RECEIVED_1301 + 1, RECEIVED_1301 + 2, RECEIVED_1301 + 3, RECEIVED_1301 + 4}},
      {RECEIVE_STAGE_DID,
       qx::core::WAITING_DID,
       {RECEIVED_1401, RECEIVED_1401 + 1, RECEIVED_1401 + 2}},
      {RECEIVE_STAGE_1101, qx::core::WAITING_SYSTEM_SPEED_DIAL, {RECEIVED_1101}},
      {RECEIVE_STAGE_TOLL, qx::core::WAITING_TOLL_RESTRICTION, {}},
      {RECEIVE_STAGE_1704, qx::core::WAITING_DSS_CONSOLE, {RECEIVED_1704}},
      {RECEIVE_STAGE_VOICE_MAIL,
       qx::core::WAITING_VOICE_MAIL,
       {RECEIVED_8001, RECEIVED_8001 + 1, RECEIVED_8001 + 2}},
      {RECEIVE_STAGE_8004, qx::core::WAITING_VOICE_MAIL, {RECEIVED_8001 + 3}},
      {RECEIVE_STAGE_8005, qx::core::WAITING_VOICE_MAIL, {RECEIVED_8001 + 4}},
      {RECEIVE_STAGE_8006, qx::core::WAITING_VOICE_MAIL, {RECEIVED_8001 + 5}},
      {RECEIVE_STAGE_8007, qx::core::WAITING_VOICE_MAIL, {RECEIVED_8001 + 6}},
      {RECEIVE_STAGE_8008, qx::core::WAITING_VOICE_MAIL, {RECEIVED_8001 + 7}},
  };
  return kinds[what];
}

bool programsReceived(std::initializer_list<int> programs) {
  // Without this test an empty list would pass the loop and count as received.
  if (programs.size() == 0) return false;
  for (int p : programs) {
    if (g_program_received.get(p) != 1) return false;
  }
  return true;
}

// The station rows that make up a station's data; of the two 1806 rows one suffices.
constexpr int kStationRows[] = {STATION_RECEIVED_1701, STATION_RECEIVED_1703, STATION_RECEIVED_1705,
                                STATION_RECEIVED_1801, STATION_RECEIVED_1802, STATION_RECEIVED_1803,
                                STATION_RECEIVED_1804, STATION_RECEIVED_1805, STATION_RECEIVED_1807,
                                STATION_RECEIVED_1808};

// Any kind but stations is taken for trunks, so the result means something only for those two. A
// current number of 0 gives -1, which itemRequested() tests for.
int itemIndex(OnDemandData what) {
  return what == DATA_STATIONS ? g_current_station - 1 : g_current_trunk - 1;
}

// Gives a reference so that the same look-up serves for reading the mark and for setting it.
int& itemRequested(OnDemandData what) {
  static int none = 0;
  const int i = itemIndex(what);
  if (what == DATA_STATIONS && i >= 0 && i < static_cast<int>(STATION_PORT_COUNT))
    return g_stationRequested[static_cast<std::size_t>(i)];
  if (what == DATA_TRUNKS && i >= 0 && i < static_cast<int>(TRUNK_COUNT))
    return g_trunkRequested[static_cast<std::size_t>(i)];
  // An item out of range shares this spare cell. It is cleared on each call, so a mark written to
  // it is not seen by the next caller and the state stays at the first request.
  none = 0;
  return none;
}

}  // namespace

// The six voice-mail kinds share one waiting entry, so the entry alone does not tell which of them
// is awaited.
int waitingEntryOf(OnDemandData what) { return kind(what).waiting; }

// Either source is enough: the session's own record of finished stages and items, or the received
// flags. Stations and trunks are judged by the current item, so the answer can change when the
// user moves to another one.
bool dataPresent(OnDemandData what) {
  const auto& control = qx::session::g_session_control;
  if (!control.online()) return true;
  switch (what) {
    case DATA_STATIONS:
      return control.stationFetched(itemIndex(what)) || stationDataComplete(g_current_station);
    case DATA_TRUNKS:
      return control.trunkFetched(itemIndex(what)) || trunkDataComplete(g_current_trunk);
    case DATA_TOLL:
      return control.stageDone(RECEIVE_STAGE_TOLL) || tollDataComplete();
    default:
      return control.stageDone(kind(what).stage) || programsReceived(kind(what).programs);
  }
}

// Only reads. It keeps giving FirstRequest until markDataRequested() is called, and since presence
// is tested first, an old mark does no harm once the data is in.
DataState dataState(OnDemandData what) {
  if (dataPresent(what)) return DataState::Present;
  const bool asked = what == DATA_STATIONS || what == DATA_TRUNKS ? itemRequested(what) == 1
                                                                  : g_requested[what] == 1;
  return asked ? DataState::Waiting : DataState::FirstRequest;
}

void raiseDataRequest(OnDemandData what) {
  // A reset of the thread's bookkeeping may have dropped an earlier request; raising it twice
  // costs nothing.
  qx::session::g_session_control.requestStage(kind(what).stage);
}

// For stations and trunks the mark goes to the item that is current now, so the current number
// must not change between the request and this call.
void markDataRequested(OnDemandData what) {
  if (what == DATA_STATIONS || what == DATA_TRUNKS) {
    itemRequested(what) = 1;
  } else {
    g_requested[what] = 1;
  }
}

void forgetDataRequests() {
  g_requested.fill(0);
  g_stationRequested.fill(0);
  g_trunkRequested.fill(0);
}

// One row is enough here. A station can thus have started without being complete, when only part
// of its rows has come.
bool stationDataStarted(int station) {
  const int i = station - 1;
  for (int row : kStationRows) {
    if (g_station_received.get(row, i) == 1) return true;
  }
  return g_station_received.get(STATION_RECEIVED_1806, i) == 1;
}

bool stationDataComplete(int station) {
  return stationDataReceived(g_change_flags, station, g_system_model.load());
}

bool trunkDataStarted(int trunk) {
  for (std::size_t r = 0; r < TRUNK_PROGRAM_COUNT; ++r) {
    if (g_trunk_received.get(static_cast<long long>(r), trunk - 1) == 1) return true;
  }
  return false;
}

bool trunkDataComplete(int trunk) {
  // A number outside 1 to TRUNK_COUNT is never complete, whatever the flags hold.
  if (trunk < 1 || trunk > static_cast<int>(TRUNK_COUNT)) return false;
  for (std::size_t r = 0; r < TRUNK_PROGRAM_COUNT; ++r) {
    if (g_trunk_received.get(static_cast<long long>(r), trunk - 1) != 1) return false;
  }
  return true;
}

// Each program must be in for each level: one missing pair makes the whole toll data incomplete.
bool tollDataComplete() {
  for (std::size_t r = 0; r < TOLL_PROGRAM_COUNT; ++r) {
    for (std::size_t l = 0; l < TOLL_LEVEL_COUNT; ++l) {
      if (g_toll_level_received[r][l] != 1) return false;
    }
  }
  return true;
}

// Looks at the flag alone, without the online test of dataPresent(), so offline the two can
// differ.
bool speedDialDataReceived() { return g_program_received[RECEIVED_1101] == 1; }

}  // namespace qx::gui
