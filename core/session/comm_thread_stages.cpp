// The communication thread's download: the on-demand stages in their chaining order (a group
// the installer opens is served first, a stage left over is asked for in the fallback order), the
// system programs a Receive-all or the System Options sheet asks for again, then the index loop
// over every remaining trunk and station port; and the receive progress they lower.
#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/station_fetch.h"
#include "core/programs/download.h"
#include "core/programs/program_table.h"
#include "core/session/change_flag_ops.h"
#include "core/session/comm_thread.h"

namespace qx::session {

using namespace qx::core;
using qx::programs::ReceiveOutcome;
using qx::programs::Transfer;

namespace {

constexpr int kLastStage = RECEIVE_STAGE_8008;

// The group each on-demand stage refreshes: 8004 to 8008 that of the Voice Mail sub-group
// sheets that show them.
constexpr std::array<int, RECEIVE_STAGE_COUNT> kStageGroup = {
    WAITING_COS,        WAITING_TIMERS,     WAITING_ACCOUNTS,          WAITING_GROUPS,
    WAITING_CALLER_ID,  WAITING_DID,        WAITING_SYSTEM_SPEED_DIAL, WAITING_TOLL_RESTRICTION,
    WAITING_STATIONS,   WAITING_TRUNKS,     WAITING_DSS_CONSOLE,       WAITING_VOICE_MAIL,
    WAITING_VOICE_MAIL, WAITING_VOICE_MAIL, WAITING_VOICE_MAIL,        WAITING_VOICE_MAIL,
    WAITING_VOICE_MAIL};

// The stage requested when a pass finds stages not done, one per pass.
constexpr std::array<int, RECEIVE_STAGE_COUNT> kFallbackOrder = {
    RECEIVE_STAGE_0101,      RECEIVE_STAGE_1201, RECEIVE_STAGE_1002,     RECEIVE_STAGE_TIMERS,
    RECEIVE_STAGE_CALLER_ID, RECEIVE_STAGE_DID,  RECEIVE_STAGE_STATIONS, RECEIVE_STAGE_TRUNKS,
    RECEIVE_STAGE_TOLL,      RECEIVE_STAGE_1704, RECEIVE_STAGE_1101,     RECEIVE_STAGE_VOICE_MAIL,
    RECEIVE_STAGE_8004,      RECEIVE_STAGE_8005, RECEIVE_STAGE_8006,     RECEIVE_STAGE_8007,
    RECEIVE_STAGE_8008};

int stageStep(int stage, bool big) {
  switch (stage) {
    case RECEIVE_STAGE_TIMERS:
      return big ? 8 : 4;
    case RECEIVE_STAGE_CALLER_ID:
    case RECEIVE_STAGE_VOICE_MAIL:
      return 2;
    case RECEIVE_STAGE_DID:
      return big ? 3 : 0;
    case RECEIVE_STAGE_TOLL:
      return 42;
    case RECEIVE_STAGE_STATIONS:
      return 11;
    case RECEIVE_STAGE_TRUNKS:
      return 5;
    default:
      return 1;
  }
}

// The system-wide programs downloaded again after a Receive-all, and the group each refreshes.
struct SystemStageProgram {
  int program;
  int group;
  bool bigOnly;
};
constexpr SystemStageProgram kSystemStage[] = {
    {501, WAITING_EXTENSION_NUMBERING, false},
    {502, WAITING_EXTENSION_NUMBERING, false},
    {503, WAITING_EXTENSION_NUMBERING, false},
    {510, WAITING_EXTENSION_NUMBERING, false},
    {511, WAITING_EXTENSION_NUMBERING, false},
    {9902, WAITING_PORTS, false},
    {9903, WAITING_PORTS, false},
    {9904, WAITING_PORTS, true},
    {301, WAITING_SYSTEM, false},
    {302, WAITING_SYSTEM, false},
    {201, WAITING_SYSTEM, false},
    {801, WAITING_SYSTEM, false},
    {9905, WAITING_SYSTEM, false},
    {9803, WAITING_SYSTEM, false},
    {9805, WAITING_SYSTEM, false},
    {202, WAITING_SYSTEM, false},
    {203, WAITING_SYSTEM, false},
    {610, WAITING_SYSTEM, false},
};

// Per-index programs of the index loop and the rows of their per-index received flags.
struct IndexProgram {
  int program;
  int row;
};
constexpr IndexProgram kTrunkPrograms[] = {{1001, TRUNK_RECEIVED_1001},
                                           {1003, TRUNK_RECEIVED_1003},
                                           {1004, TRUNK_RECEIVED_1004},
                                           {1005, TRUNK_RECEIVED_1005},
                                           {1006, TRUNK_RECEIVED_1006}};
constexpr IndexProgram kKeyPrograms[] = {
    {1701, STATION_RECEIVED_1701}, {1703, STATION_RECEIVED_1703}, {1705, STATION_RECEIVED_1705}};
constexpr IndexProgram kStationPrograms[] = {
    {1801, STATION_RECEIVED_1801}, {1802, STATION_RECEIVED_1802},
    {1803, STATION_RECEIVED_1803}, {1804, STATION_RECEIVED_1804},
    {1805, STATION_RECEIVED_1805}, {1806, STATION_RECEIVED_1806_COPY},
    {1807, STATION_RECEIVED_1807}, {1808, STATION_RECEIVED_1808}};

bool trunkProgram(int program) { return program >= 1001 && program <= 1006; }

}  // namespace

void CommunicationThread::takeReceiveRecount() {
  const SessionService::Recount recount = m_service.receiveRecount();
  if (!recount.count) return;
  CommState& comm = m_setup.comm;
  comm.g_receive_blocks_total = *recount.count;
  comm.g_receive_blocks_left = *recount.count;
  m_service.receiveRecountServed(recount.asked);
}

void CommunicationThread::restartReceiveProgress() {
  // A recount the window asked for before this one goes with it.
  const unsigned long asked = m_service.receiveRecount().asked;
  RecountReceiveProgress(m_setup.changes, m_setup.comm, m_session.model());
  m_service.receiveRecountServed(asked);
}

void CommunicationThread::receiveProgressToTotal() {
  takeReceiveRecount();
  m_setup.comm.g_receive_blocks_left = m_setup.comm.g_receive_blocks_total.load();
}

void CommunicationThread::lowerProgress(int by) {
  takeReceiveRecount();
  m_setup.comm.g_receive_blocks_left -= by;
  // The window may show it in pane 1 from now on, in place of the count of the missing.
  m_progressLowered = true;
}

void CommunicationThread::refresh(int group) {
  const auto waiting = static_cast<WaitingGroup>(group);
  if (!m_service.onlyGroupWaiting(waiting)) return;
  pause(m_setup.timing.short_ms);
  m_service.groupDataArrived(waiting);
  post(WM_COMM_REFRESH_GROUP);
}

qx::programs::Receiver CommunicationThread::receiverOf(int program) const {
  return m_setup.receivers ? m_setup.receivers(program) : qx::programs::findReceiver(program);
}

CommunicationThread::Shown CommunicationThread::shownAs(int station, int trunk) {
  return {station >= 1 && station <= static_cast<int>(STATION_PORT_COUNT) ? station - 1 : 0,
          trunk >= 1 && trunk <= static_cast<int>(TRUNK_COUNT) ? trunk - 1 : 0};
}

CommunicationThread::Shown CommunicationThread::shown() const {
  return shownAs(m_service.currentStation(), m_service.currentTrunk());
}

void CommunicationThread::systemProgramStage() {
  CommState& comm = m_setup.comm;
  const ChangeFlags& changes = m_setup.changes;
  post(WM_COMM_RECEIVE_PROGRESS);
  m_service.systemProgramsWait();
  const bool big = m_session.model() == MODEL_QX2000;
  for (const SystemStageProgram& p : kSystemStage) {
    if (p.bigOnly && !big) continue;
    const CatalogueProgram* info = findCatalogueProgram(p.program);
    if (info && info->received >= 0 && changes.g_program_received.get(info->received)) continue;
    if (auto receive = receiverOf(p.program))
      if (!m_session.stopped(Transfer::Reception)) receive(m_session, -1);
    lowerProgress(1);
    post(WM_COMM_RECEIVE_PROGRESS);
    refresh(p.group);
    lineLost();
  }
  comm.g_system_stage_due = 0;
  m_service.systemProgramsServed(m_asked);
}

bool CommunicationThread::stageDone(int stage, const Shown* at) const {
  const CommState& comm = m_setup.comm;
  if (stage == RECEIVE_STAGE_STATIONS || stage == RECEIVE_STAGE_TRUNKS) {
    const Shown now = at ? *at : shown();
    return stage == RECEIVE_STAGE_STATIONS ? comm.g_station_fetched.get(now.stationPort) != 0
                                           : comm.g_trunk_fetched.get(now.trunk) != 0;
  }
  return comm.g_stage_done.get(stage) != 0;
}

bool CommunicationThread::stageRequested(int stage) const {
  return m_asked.stages[static_cast<std::size_t>(stage)] ||
         m_setup.comm.g_stage_chained.get(stage) != 0;
}

bool CommunicationThread::stageDue(int stage) const {
  return stageRequested(stage) && !stageDone(stage);
}

bool CommunicationThread::receiveAgainDue(const SessionRequests& r) const {
  return r.systemPrograms || m_setup.comm.g_system_stage_due.load() != 0 || r.portsAgain ||
         std::ranges::any_of(r.stagesAgain, std::identity{});
}

bool CommunicationThread::allStagesDone(const Shown& at) const {
  for (int stage = 0; stage < RECEIVE_STAGE_COUNT; ++stage)
    if (!stageDone(stage, &at)) return false;
  return true;
}

void CommunicationThread::runStage(int stage) {
  if (stage < 0 || stage >= RECEIVE_STAGE_COUNT) return;
  CommState& comm = m_setup.comm;
  const bool toll = stage == RECEIVE_STAGE_TOLL;
  if (toll) post(WM_COMM_TOLL_MENU);
  const auto& dispatcher = qx::programs::missingDispatchers()[static_cast<std::size_t>(stage)];
  // The station and trunk stages bring the item the pages show, taken as the stage begins: it
  // is that item that they mark fetched.
  const bool station = stage == RECEIVE_STAGE_STATIONS;
  const bool trunk = stage == RECEIVE_STAGE_TRUNKS;
  const Shown now = shown();
  const int item = station ? now.stationPort : now.trunk;
  if (station || trunk) {
    receiveItem(dispatcher, item, station);
  } else {
    qx::programs::runDispatcher(m_session, dispatcher);
  }
  if (toll) {
    {
      std::lock_guard lock(databaseMutex());
      m_setup.db.g_toll_region_locked = 0;
    }
    post(WM_COMM_TOLL_MENU);
  }
  lowerProgress(stageStep(stage, m_session.model() == MODEL_QX2000));
  post(WM_COMM_RECEIVE_PROGRESS);
  if (station)
    comm.g_station_fetched.set(item, 1);
  else if (trunk)
    comm.g_trunk_fetched.set(item, 1);
  else
    comm.g_stage_done.set(stage, 1);
  chainFrom(stage);
  refresh(kStageGroup[static_cast<std::size_t>(stage)]);
  if (toll) {
    post(WM_COMM_TOLL_MENU);
    if (m_service.takeUndoAfterToll()) {
      pause(m_setup.timing.short_ms);
      post(WM_COMM_UNDO);
      pause(m_setup.timing.short_ms);
    }
  }
  lineLost();
}

void CommunicationThread::receiveItem(const qx::programs::MissingDispatcher& dispatcher, int index,
                                      bool station) {
  for (const qx::programs::DispatchCall& call : dispatcher.calls) {
    if (m_session.stopped(Transfer::Reception)) continue;
    // A QX2000's voice-mail ports have no key programs.
    if (station && !portFetchBrings(call.program, index + 1, m_session.model())) continue;
    if (auto receive = qx::programs::findReceiver(call.program)) receive(m_session, index);
  }
}

void CommunicationThread::chainFrom(int stage) {
  if (stage >= kLastStage) return;
  const int successor = stage + 1;
  // A group the installer opened meanwhile, further down the chain, is served first.
  for (int later = successor + 1; later <= kLastStage; ++later) {
    if (stage == RECEIVE_STAGE_DID && later == RECEIVE_STAGE_TOLL) continue;
    if (stage == RECEIVE_STAGE_1101 && later == RECEIVE_STAGE_STATIONS) continue;
    if (stageRequested(later)) return;
  }
  m_setup.comm.g_stage_chained.set(successor, 1);
}

void CommunicationThread::requestFallbackStage() {
  for (int stage : kFallbackOrder) {
    if (!stageDone(stage)) {
      m_setup.comm.g_stage_chained.set(stage, 1);
      return;
    }
  }
}

void CommunicationThread::receiveAt(int program, int index, bool lower) {
  ChangeFlags& changes = m_setup.changes;
  const bool trunk = trunkProgram(program);
  int row = -1;
  for (const auto& list :
       {std::span<const IndexProgram>(kTrunkPrograms), std::span<const IndexProgram>(kKeyPrograms),
        std::span<const IndexProgram>(kStationPrograms)})
    for (const IndexProgram& p : list)
      if (p.program == program) row = p.row;
  const int received =
      trunk ? changes.g_trunk_received.get(row, index) : changes.g_station_received.get(row, index);
  if (received || m_session.stopped(Transfer::Reception)) return;
  if (auto receive = receiverOf(program)) {
    if (receive(m_session, index) == ReceiveOutcome::Received) {
      if (trunk) {
        changes.g_trunk_received.set(row, index, 1);
      } else {
        changes.g_station_received.set(row, index, 1);
        if (program == 1806) changes.g_station_received.set(STATION_RECEIVED_1806, index, 1);
      }
      itemProgramCame(trunk, index);
    }
  }
  if (lower) lowerProgress(1);
  post(WM_COMM_RECEIVE_PROGRESS);
  lineLost();
}

void CommunicationThread::itemProgramCame(bool trunk, int index) {
  // Only the item shown, once its last missing program is in: its page stays greyed until then
  // (an earlier read of it failed) and its group waits. The ports the loop merely passes over
  // refresh nothing.
  const Shown now = shown();
  if (index != (trunk ? now.trunk : now.stationPort)) return;
  const ChangeFlags& changes = m_setup.changes;
  if (trunk) {
    for (const IndexProgram& p : kTrunkPrograms)
      if (!changes.g_trunk_received.get(p.row, index)) return;
  } else if (!stationDataReceived(changes, index + 1, m_session.model())) {
    return;
  }
  refresh(trunk ? WAITING_TRUNKS : WAITING_STATIONS);
}

void CommunicationThread::indexLoop() {
  CommState& comm = m_setup.comm;
  const bool big = m_session.model() == MODEL_QX2000;
  const int trunkBound = big ? static_cast<int>(TRUNK_COUNT) : static_cast<int>(TRUNK_COUNT_QX1000);
  const int stationBound =
      big ? static_cast<int>(STATION_COUNT_QX2000) : static_cast<int>(STATION_COUNT_QX1000);
  constexpr int kEnd = static_cast<int>(STATION_PORT_COUNT);
  auto toTotal = [&] {
    receiveProgressToTotal();
    post(WM_COMM_RECEIVE_PROGRESS);
  };

  int last = 0;
  // The station and trunk stages brought the items shown then, port 0 only when it was shown:
  // what came is skipped without a read.
  for (int index = 0; index < kEnd;) {
    // What the window asks as this port comes, in one look.
    const SessionRequests now = m_service.requests();
    // A pass asked for (a send, an item's data, a new download) or a command that holds the
    // line without breaking in (the PC card) has the line first: the download is taken up again
    // where it stopped.
    if (stops(Work::PortsPause, now)) break;
    // Anything else that stops the loop ends this download.
    if (stops(Work::Ports, now)) {
      toTotal();
      break;
    }
    comm.g_receive_busy = 1;
    if (stops(Work::PortsSkip, now)) {
      index = kEnd;
      toTotal();
      last = kEnd;
    }
    if (index < kEnd) {
      last = index;
      if (index < trunkBound)
        for (const IndexProgram& p : kTrunkPrograms) receiveAt(p.program, index, true);
      const bool vmPort = index >= static_cast<int>(VOICE_MAIL_PORT_FIRST);
      if (index < stationBound || vmPort) {
        const bool lower = index < stationBound;
        if (!vmPort || !big)
          for (const IndexProgram& p : kKeyPrograms) receiveAt(p.program, index, lower);
        for (const IndexProgram& p : kStationPrograms) receiveAt(p.program, index, lower);
      }
      if (!big && index == stationBound - 1) receiveProgressToTotal();
    }
    if (++index >= kEnd) {
      toTotal();
      break;
    }
  }
  comm.g_all_ports_received = last >= static_cast<int>(STATION_COUNT_QX2000) ? 1 : 0;
}

}  // namespace qx::session
