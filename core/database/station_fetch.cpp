/*
 * Decides which programs a fetch brings for a station and checks the received flags against that.
 * portFetchBrings holds the rule, and stationDataReceived and stationProgramsMissing both apply it
 * before they look at a flag, so a program that a port never gets cannot keep its station
 * incomplete.
 */
#include "core/database/station_fetch.h"

#include <algorithm>

namespace qx::core {
namespace {

struct ReceivedRows {
  int number;
  int row;
  int otherRow;  // -1: none
};
// A program in kStationRequestOrder needs a row here too; without one it counts as not fetched and
// is silently skipped.
constexpr ReceivedRows kRows[] = {
    {1701, STATION_RECEIVED_1701, -1},
    {1703, STATION_RECEIVED_1703, -1},
    {1705, STATION_RECEIVED_1705, -1},
    {1801, STATION_RECEIVED_1801, -1},
    {1802, STATION_RECEIVED_1802, -1},
    {1803, STATION_RECEIVED_1803, -1},
    {1804, STATION_RECEIVED_1804, -1},
    {1805, STATION_RECEIVED_1805, -1},
    {1806, STATION_RECEIVED_1806, STATION_RECEIVED_1806_COPY},
    {1807, STATION_RECEIVED_1807, -1},
    {1808, STATION_RECEIVED_1808, -1},
};

const ReceivedRows* rowsOf(int number) {
  const auto* it = std::find_if(std::begin(kRows), std::end(kRows),
                                [number](const ReceivedRows& r) { return r.number == number; });
  return it == std::end(kRows) ? nullptr : it;
}

bool isKeyProgram(int number) { return number == 1701 || number == 1703 || number == 1705; }

}  // namespace

bool portFetchBrings(int number, int station, int model) {
  if (rowsOf(number) == nullptr) return false;
  // Any model other than MODEL_QX2000 gets the QX1000 station count.
  const int ordinary = model == MODEL_QX2000 ? static_cast<int>(STATION_COUNT_QX2000)
                                             : static_cast<int>(STATION_COUNT_QX1000);
  if (station >= 1 && station <= ordinary) return true;
  // VOICE_MAIL_PORT_FIRST itself is excluded. For station 201 on a QX2000, 1801 gives true and
  // 1701 false; on a QX1000 both give true.
  const bool voiceMailPort = station > static_cast<int>(VOICE_MAIL_PORT_FIRST) &&
                             station <= static_cast<int>(STATION_PORT_COUNT);
  return voiceMailPort && !(model == MODEL_QX2000 && isKeyProgram(number));
}

bool stationProgramArrived(const ChangeFlags& flags, int number, int station) {
  const ReceivedRows* rows = rowsOf(number);
  if (rows == nullptr) return false;
  // Flag columns count from 0, so station 201 is column 200.
  const long long port = static_cast<long long>(station) - 1;
  return flags.g_station_received.get(rows->row, port) == 1 ||
         (rows->otherRow >= 0 && flags.g_station_received.get(rows->otherRow, port) == 1);
}

bool stationDataReceived(const ChangeFlags& flags, int station, int model) {
  // Stays false when no program applies, so station 0 is reported as not received rather than
  // complete.
  bool any = false;
  for (int number : kStationRequestOrder) {
    if (!portFetchBrings(number, station, model)) continue;
    any = true;
    if (!stationProgramArrived(flags, number, station)) return false;
  }
  return any;
}

// An empty list can also mean that the model has no such station; stationDataReceived tells the
// two cases apart.
std::vector<int> stationProgramsMissing(const ChangeFlags& flags, int station, int model) {
  std::vector<int> missing;
  for (int number : kStationRequestOrder)
    if (portFetchBrings(number, station, model) && !stationProgramArrived(flags, number, station))
      missing.push_back(number);
  return missing;
}

}  // namespace qx::core
