#pragma once
// What the communication thread's fetch of one station port brings, and whether a station's data
// has arrived. One rule for the thread's port fetch, the pages that wait for a station and the
// workspace: a QX2000's voice-mail ports have no key programs (1701, 1703, 1705), so a station
// counts as complete once every program its fetch brings is in.
#include <vector>

#include "core/database/change_flags.h"

namespace qx::core {

// The per-station programs in the order a station page asks for the missing ones.
inline constexpr int kStationRequestOrder[] = {1701, 1705, 1703, 1801, 1802, 1803,
                                               1804, 1805, 1807, 1806, 1808};

// Whether the fetch of `station` (1-based: 1..34 or 1..128, and 201..208) on `model` receives
// program `number`; false for a station the model does not have or another program.
bool portFetchBrings(int number, int station, int model);

// The received flag of program `number` for the station (1806: either of its two rows).
bool stationProgramArrived(const ChangeFlags& flags, int number, int station);

// Every program that the station's fetch brings has arrived (false for no station of the model).
bool stationDataReceived(const ChangeFlags& flags, int station, int model);

// The programs a fetch brings that have not arrived, in kStationRequestOrder.
std::vector<int> stationProgramsMissing(const ChangeFlags& flags, int station, int model);

}  // namespace qx::core
