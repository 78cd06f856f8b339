// The missing-program dispatchers and the per-port receive of the communication thread.
#include "core/database/comm_state.h"
#include "core/database/station_fetch.h"
#include "core/programs/download.h"

namespace qx::programs {
namespace {

// The argument reaches the receiver unchanged: -1 asks for the whole program, 0 for its first
// index. The calls run in the order listed.
constexpr DispatchCall k0101[] = {{101, -1}};
constexpr DispatchCall kTimers[] = {{401, -1}, {402, -1}, {403, -1}, {404, -1},
                                    {405, -1}, {406, -1}, {407, -1}, {408, -1}};
constexpr DispatchCall k1201[] = {{1201, -1}};
constexpr DispatchCall k1002[] = {{1002, -1}};
constexpr DispatchCall kCallerId[] = {{1301, -1}, {1302, -1}, {1303, -1}, {1304, -1}, {1305, -1}};
constexpr DispatchCall kDid[] = {{1401, -1}, {1402, -1}, {1403, -1}};
constexpr DispatchCall k1101[] = {{1101, 0}};
constexpr DispatchCall kToll[] = {{601, -1}, {602, -1}, {603, -1}, {604, -1}, {605, -1}, {606, -1}};
// Index 0: the first port or trunk only; the others are fetched when they are needed.
constexpr DispatchCall kStations[] = {{1701, 0}, {1703, 0}, {1705, 0}, {1801, 0},
                                      {1802, 0}, {1803, 0}, {1804, 0}, {1805, 0},
                                      {1806, 0}, {1807, 0}, {1808, 0}};
constexpr DispatchCall kTrunks[] = {{1001, 0}, {1003, 0}, {1004, 0}, {1005, 0}, {1006, 0}};
constexpr DispatchCall k1704[] = {{1704, -1}};
constexpr DispatchCall kVoiceMailSetup[] = {{8001, -1}, {8002, -1}, {8003, -1}};
constexpr DispatchCall k8004[] = {{8004, -1}};
constexpr DispatchCall k8005[] = {{8005, -1}};
constexpr DispatchCall k8006[] = {{8006, -1}};
constexpr DispatchCall k8007[] = {{8007, -1}};
constexpr DispatchCall k8008[] = {{8008, -1}};

// The position of an entry matters twice: it is the order in which the groups are handed out, and
// the ReceiveMissing functions below pick their entry by a fixed index. An entry put in the middle
// shifts those after it, so every later index must move too; ReceiveMissing1704, for example,
// relies on k1704 being entry 10.
constexpr MissingDispatcher kDispatchers[] = {
    {"ReceiveMissing0101", k0101},
    {"ReceiveMissingTimers", kTimers},
    {"ReceiveMissing1201", k1201},
    {"ReceiveMissing1002", k1002},
    {"ReceiveMissingCallerId", kCallerId},
    {"ReceiveMissingDid", kDid},
    {"ReceiveMissing1101", k1101},
    {"ReceiveMissingTollRestriction", kToll},
    {"ReceiveMissingStationPrograms", kStations},
    {"ReceiveMissingTrunkPrograms", kTrunks},
    {"ReceiveMissing1704", k1704},
    {"ReceiveMissingVoiceMailSetup", kVoiceMailSetup},
    {"ReceiveMissing8004", k8004},
    {"ReceiveMissing8005", k8005},
    {"ReceiveMissing8006", k8006},
    {"ReceiveMissing8007", k8007},
    {"ReceiveMissing8008", k8008},
};

// Per-trunk programs and their rows of g_trunk_received.
struct PortProgram {
  int program;
  // The received row that decides whether the program is still to be read; 0 at the port's index
  // means it is.
  int row;
  int secondRow;  // -1 none
};
constexpr PortProgram kTrunkPrograms[] = {{1001, qx::core::TRUNK_RECEIVED_1001, -1},
                                          {1003, qx::core::TRUNK_RECEIVED_1003, -1},
                                          {1004, qx::core::TRUNK_RECEIVED_1004, -1},
                                          {1005, qx::core::TRUNK_RECEIVED_1005, -1},
                                          {1006, qx::core::TRUNK_RECEIVED_1006, -1}};
// Holds the same programs as kStations, in the same order, but here they are read for a given port
// instead of port 0. The rows belong to g_station_received.
constexpr PortProgram kStationPrograms[] = {
    {1701, qx::core::STATION_RECEIVED_1701, -1},
    {1703, qx::core::STATION_RECEIVED_1703, -1},
    {1705, qx::core::STATION_RECEIVED_1705, -1},
    {1801, qx::core::STATION_RECEIVED_1801, -1},
    {1802, qx::core::STATION_RECEIVED_1802, -1},
    {1803, qx::core::STATION_RECEIVED_1803, -1},
    {1804, qx::core::STATION_RECEIVED_1804, -1},
    {1805, qx::core::STATION_RECEIVED_1805, -1},
    // 1806 is tested on its second row and both rows are set together
    {1806, qx::core::STATION_RECEIVED_1806_COPY, qx::core::STATION_RECEIVED_1806},
    {1807, qx::core::STATION_RECEIVED_1807, -1},
    {1808, qx::core::STATION_RECEIVED_1808, -1},
};

}  // namespace

std::span<const MissingDispatcher> missingDispatchers() { return kDispatchers; }

// The stop state is asked again before each call, so after an abort the remaining calls are passed
// over one by one. The receivers' outcomes are dropped: a failed read does not keep the next
// program from being tried.
void runDispatcher(ProgramSession& s, const MissingDispatcher& dispatcher) {
  for (const DispatchCall& call : dispatcher.calls) {
    if (s.stopped(Transfer::Reception)) continue;
    if (Receiver receive = findReceiver(call.program)) receive(s, call.argument);
  }
}

void ReceiveMissing0101(ProgramSession& s) { runDispatcher(s, kDispatchers[0]); }
void ReceiveMissingTimers(ProgramSession& s) { runDispatcher(s, kDispatchers[1]); }
void ReceiveMissing1201(ProgramSession& s) { runDispatcher(s, kDispatchers[2]); }
void ReceiveMissing1002(ProgramSession& s) { runDispatcher(s, kDispatchers[3]); }
void ReceiveMissingCallerId(ProgramSession& s) { runDispatcher(s, kDispatchers[4]); }
void ReceiveMissingDid(ProgramSession& s) { runDispatcher(s, kDispatchers[5]); }
void ReceiveMissing1101(ProgramSession& s) { runDispatcher(s, kDispatchers[6]); }
void ReceiveMissingTollRestriction(ProgramSession& s) { runDispatcher(s, kDispatchers[7]); }
void ReceiveMissingStationPrograms(ProgramSession& s) { runDispatcher(s, kDispatchers[8]); }
void ReceiveMissingTrunkPrograms(ProgramSession& s) { runDispatcher(s, kDispatchers[9]); }
void ReceiveMissing1704(ProgramSession& s) { runDispatcher(s, kDispatchers[10]); }
void ReceiveMissingVoiceMailSetup(ProgramSession& s) { runDispatcher(s, kDispatchers[11]); }
void ReceiveMissing8004(ProgramSession& s) { runDispatcher(s, kDispatchers[12]); }
void ReceiveMissing8005(ProgramSession& s) { runDispatcher(s, kDispatchers[13]); }
void ReceiveMissing8006(ProgramSession& s) { runDispatcher(s, kDispatchers[14]); }
void ReceiveMissing8007(ProgramSession& s) { runDispatcher(s, kDispatchers[15]); }
void ReceiveMissing8008(ProgramSession& s) { runDispatcher(s, kDispatchers[16]); }

// Takes one zero-based index through both tables, trunk programs first and then station programs.
// Rows already marked as received are not read again, so a repeated call asks only for what is
// still missing.
void ReceivePortPrograms(ProgramSession& s, int index, ReceiverLookup lookup) {
  // Both loops call lookup without a test, so the default has to be in place before them.
  if (!lookup) lookup = findReceiver;
  // Stays 1 for the whole pass and is cleared on the last line; a return added in between would
  // leave it set.
  s.comm.g_receive_busy = 1;
  const bool small = s.model() == MODEL_QX1000;
  const int trunks = small ? 6 : 64;
  // An index beyond the model's trunks skips this part but still goes through the station
  // programs: index 6 does so on a QX1000, where the trunks are 0 to 5.
  if (index >= 0 && index < trunks) {
    bool retry = false;  // a read failed on the line: the next pass over the trunks asks again
    for (const PortProgram& p : kTrunkPrograms) {
      if (s.changes.g_trunk_received.get(p.row, index) == 0 && !s.stopped(Transfer::Reception)) {
        Receiver receive = lookup(p.program);
        ReceiveOutcome outcome = receive ? receive(s, index) : ReceiveOutcome::Skipped;
        if (outcome == ReceiveOutcome::Received) s.changes.g_trunk_received.set(p.row, index, 1);
        // Once set, retry stays set for the rest of the trunk's programs. If 1001 is received and
        // 1003 ends in LinkFailed, the row of 1001 becomes 1, that of 1003 stays 0 and the trunk
        // is not marked done, so the next pass leaves 1001 out and asks for 1003 again. A Skipped
        // outcome does not ask for a retry.
        retry =
            retry || outcome == ReceiveOutcome::LinkFailed || outcome == ReceiveOutcome::Malformed;
      }
    }
    if (!retry) s.comm.g_trunk_port_done.set(index, 1);
  }
  for (const PortProgram& p : kStationPrograms) {
    // The fetch rule counts ports from 1, the received rows from 0. A program it does not bring
    // for this port is neither read nor marked.
    if (!qx::core::portFetchBrings(p.program, index + 1, s.model())) continue;
    if (s.changes.g_station_received.get(p.row, index) == 0 && !s.stopped(Transfer::Reception)) {
      Receiver receive = lookup(p.program);
      if (receive && receive(s, index) == ReceiveOutcome::Received) {
        s.changes.g_station_received.set(p.row, index, 1);
        if (p.secondRow >= 0) s.changes.g_station_received.set(p.secondRow, index, 1);
      }
    }
    // Stands after the filter, so a port for which no program is brought stays unmarked. Unlike
    // for trunks, a failed read does not hold the mark back; the program's own row stays 0.
    s.comm.g_station_port_done.set(index, 1);
  }
  s.comm.g_receive_busy = 0;
}

}  // namespace qx::programs
