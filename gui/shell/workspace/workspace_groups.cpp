// The group and sub-group handlers, and the refresh when a group's data has arrived.
#include <mutex>
#include <optional>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/system/system_option_pages.h"
#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/navigation_bounds.h"
#include "gui/pages/common/programming_page.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

constexpr int kWaitMs = 50;
constexpr int kFirstRequestLongWaitMs = 500;

struct GroupData {
  bool onDemand;
  OnDemandData data;
  const char* waitingText;
};

GroupData groupData(GroupId group) {
  switch (group) {
    case GROUP_STATIONS:
      return {true, DATA_STATIONS, "Waiting for station data"};
    case GROUP_TRUNKS:
      return {true, DATA_TRUNKS, "Waiting for trunk data"};
    case GROUP_TOLL_RESTRICTION:
      return {true, DATA_TOLL, "Waiting for toll restrict data"};
    case GROUP_SPEED_DIAL:
      return {true, DATA_SPEED_DIAL, "Waiting for speed dial data"};
    case GROUP_DSS_CONSOLE:
      return {true, DATA_DSS, "Waiting for dss data"};
    case GROUP_VOICE_MAIL:
      return {true, DATA_VM_SETUP, "Waiting for voice mail data"};
    default:
      return {false, DATA_COUNT, ""};
  }
}

struct SubgroupData {
  bool onDemand;
  OnDemandData data;
  const char* firstText;
  const char* waitingText;
};

SubgroupData subgroupData(GroupId group, int subgroup) {
  if (group == GROUP_SYSTEM) {
    switch (subgroup) {
      case SYSTEM_COS:
        return {true, DATA_COS, "Waiting for COS data", "Waiting for COS data"};
      case SYSTEM_ACCOUNTS:
        return {true, DATA_ACCOUNTS, "Waiting for Account Code data",
                "Waiting for Account Code data"};
      case SYSTEM_GROUPS:
        return {true, DATA_GROUPS, "Waiting for Trunk Group data", "Waiting for Trunk Group data"};
      case SYSTEM_TIMERS:
        return {true, DATA_TIMERS, "Waiting for Timers data", "Waiting for Timer data"};
      case SYSTEM_CALLER_ID:
        return {true, DATA_CALLER_ID, "Waiting for Caller ID data", "Waiting for Caller ID data"};
      case SYSTEM_DID:
        return {true, DATA_DID, "Waiting for DID data", "Waiting for DID data"};
      default:
        break;
    }
  }
  if (group == GROUP_VOICE_MAIL && subgroup != VM_SYSTEM) {
    static constexpr OnDemandData kVm[] = {DATA_VM_SETUP,   DATA_VM_OPTIONS, DATA_VM_MASTER,
                                           DATA_VM_ROUTING, DATA_VM_ANSWER,  DATA_VM_ACTION};
    return {true, kVm[subgroup], "Waiting for voice mail data", "Waiting for voice mail data"};
  }
  return {false, DATA_COUNT, "", ""};
}

// The item shown by the Stations or Trunks group online that is still missing programs: a fetch
// that brought only part of it leaves its page greyed.
std::optional<qx::core::WaitingGroup> itemStillAwaited(GroupId group) {
  if (!g_session_control.online()) return std::nullopt;
  if (group == GROUP_STATIONS && !stationDataComplete(g_current_station))
    return qx::core::WAITING_STATIONS;
  if (group == GROUP_TRUNKS && !trunkDataComplete(g_current_trunk)) return qx::core::WAITING_TRUNKS;
  return std::nullopt;
}

}  // namespace

void Workspace::OnProgrammingSystem() { openGroup(GROUP_SYSTEM); }
void Workspace::OnProgrammingPorts() { openGroup(GROUP_PORTS); }
void Workspace::OnProgrammingStations() { openGroup(GROUP_STATIONS); }
void Workspace::OnProgrammingTrunks() { openGroup(GROUP_TRUNKS); }
void Workspace::OnProgrammingExtensionNumbering() { openGroup(GROUP_EXT_NUMBERING); }
void Workspace::OnProgrammingTollRestriction() { openGroup(GROUP_TOLL_RESTRICTION); }
void Workspace::OnProgrammingDssConsole() { openGroup(GROUP_DSS_CONSOLE); }
void Workspace::OnProgrammingSystemSpeedDial() { openGroup(GROUP_SPEED_DIAL); }
void Workspace::OnProgrammingVoiceMail() { openGroup(GROUP_VOICE_MAIL); }

void Workspace::openGroup(GroupId group) {
  if (refreshRequested(group, -1)) {
    refreshShown(group, -1);
    return;
  }
  openGroupImpl(group, false);
}

void Workspace::reopenGroup(GroupId group) {
  if (isGroupOpen(group)) {
    destroySheet();
    g_workspace.groupOpen[static_cast<std::size_t>(group)] = 0;
    updateGroupShownFlags();
  }
  openGroupImpl(group, false);
}

void Workspace::openGroupImpl(GroupId group, bool rebuild) {
  if (!g_session_control.active()) return;
  if (!rebuild && !copySwapGuard(group)) return;
  setTitle(group);

  GroupData gd = groupData(group);
  // Once the voice-mail setup is in, a staged sub-group's sheet waits for its own program.
  if (group == GROUP_VOICE_MAIL && dataPresent(gd.data)) {
    const SubgroupData sd = subgroupData(group, g_workspace.subgroup[GROUP_VOICE_MAIL]);
    if (sd.onDemand) gd.data = sd.data;
  }
  const DataState state = gd.onDemand ? dataState(gd.data) : DataState::Present;
  const bool waiting = state != DataState::Present;
  if (waiting) {
    raiseDataRequest(gd.data);
    setPane(QString::fromLatin1(gd.waitingText));
    if (group == GROUP_TRUNKS) setPane(QStringLiteral("Waiting for port data"));
  } else {
    // The Trunks group leaves the entries alone: a pending trunk copy may be waiting on them.
    if (group != GROUP_TRUNKS) g_session_control.noGroupWaits();
    // A greyed item's group is the one waiting (a trunk copy waits on that same entry), so that
    // the read that brings the rest refreshes it; set before the sheet is built, so that data
    // coming meanwhile are not missed.
    if (const auto awaited = itemStillAwaited(group)) g_session_control.groupWaits(*awaited);
    connectionText();
  }

  if (!rebuild) {
    if (isGroupOpen(group)) {
      // The shown group stays as it is, with whatever its page holds.
      pushGroupButton(group);
      refreshDialog();
      return;
    }
    g_no_group_shown = 0;
    if (!leaveShownGroup()) return;
  }

  g_workspace.groupOpen[static_cast<std::size_t>(group)] = 1;
  pushGroupButton(group);
  if (group == GROUP_SPEED_DIAL) {
    // Every opening starts on the first block of the numbering plan; the page loads that block.
    int plan = 0;
    {
      std::lock_guard lock(qx::core::databaseMutex());
      plan = g_system_options_1.speed_dial_digits;
    }
    if (plan >= 0 && plan <= 2) {
      m_dlg.m_nSystemBin = speedDialBase(plan);
      g_current_speed_dial_station = 0;
    }
  }
  const int subgroup = g_workspace.subgroup[static_cast<std::size_t>(group)];
  buildSheet(group, subgroup);
  updateGroupShownFlags();
  if (!groupDef(group).subgroupButtons.empty()) pushSubgroupButton(group, subgroup);
  applyLayout(group);
  groupPostBuild(group, waiting);
  setTitle(group);
  refreshDialog();
  if (waiting) {
    const bool first = state == DataState::FirstRequest;
    if (first) markDataRequested(gd.data);
    const int delay = first && group == GROUP_SPEED_DIAL ? kFirstRequestLongWaitMs : kWaitMs;
    scheduleWaiting(gd.data, delay);
  }
}

void Workspace::groupPostBuild(GroupId group, bool waiting) {
  switch (group) {
    case GROUP_STATIONS: {
      const int d = m_dlg.m_nStation;
      // The model's last station (and trunk, below) disables ">" as Next does on reaching it,
      // so that the button says the same whichever way the item was reached.
      const int last = currentLastStation();
      if (d > 1 && d < last) EnableNavigationAll();
      if (d >= last) EnableNavigationAtLast();
      if (d == 1) EnableNavigationAtFirst();
      ShowStationExtension();
      break;
    }
    case GROUP_TRUNKS: {
      const int t = m_dlg.m_nTrunk;
      const int last = currentLastTrunk();
      if (t > 1 && t < last) EnableNavigationAll();
      if (t >= last) EnableNavigationAtLast();
      if (t == 1) EnableNavigationAtFirst();
      ShowTrunkExtension();
      break;
    }
    case GROUP_TOLL_RESTRICTION: {
      const int level = g_current_toll_level;
      if (level > 1 && level < kLastTollLevel) EnableNavigationAll();
      if (level >= kLastTollLevel) EnableNavigationAtLast();
      if (level == 1) EnableNavigationAtFirst();
      break;
    }
    case GROUP_SPEED_DIAL: {
      int plan = 0;
      {
        std::lock_guard lock(qx::core::databaseMutex());
        plan = g_system_options_1.speed_dial_digits;
      }
      if (plan == 0) DisableNavigation();
      if (plan == 1 || plan == 2) EnableNavigationAtFirst();
      break;
    }
    default:
      return;
  }
  const bool copies = group == GROUP_STATIONS || group == GROUP_TRUNKS;
  if (waiting) {
    DisableNavigation();
    if (copies) setControlsEnabled({ID_COPY, ID_SWAP, ID_DEFAULT}, false);
  } else if (copies) {
    // Whatever item is shown, its data is in: Copy, Swap and Default are offered again.
    setControlsEnabled({ID_COPY, ID_SWAP, ID_DEFAULT}, true);
  }
}

void Workspace::switchSubgroup(GroupId group, int subgroup) {
  if (refreshRequested(group, subgroup)) {
    refreshShown(group, subgroup);
    return;
  }
  switchSubgroupImpl(group, subgroup, false);
}

bool Workspace::refreshRequested(GroupId group, int subgroup) const {
  if (!g_session_control.active() || !isGroupOpen(group)) return false;
  int shown = -1;
  if (subgroup < 0) {
    switch (group) {
      case GROUP_STATIONS:
        shown = qx::core::SHOWN_STATIONS;
        break;
      case GROUP_TRUNKS:
        shown = qx::core::SHOWN_TRUNKS;
        break;
      case GROUP_PORTS:
        // Send took the system's cards: the slot pages show them.
        shown = qx::core::SHOWN_PORTS;
        break;
      case GROUP_TOLL_RESTRICTION:
        shown = qx::core::SHOWN_TOLL_RESTRICTION;
        break;
      case GROUP_DSS_CONSOLE:
        shown = qx::core::SHOWN_DSS_CONSOLE;
        break;
      case GROUP_SPEED_DIAL:
        shown = qx::core::SHOWN_SYSTEM_SPEED_DIAL;
        break;
      case GROUP_VOICE_MAIL:
        shown = qx::core::SHOWN_VOICE_MAIL;
        break;
      default:
        return false;
    }
  } else {
    if (group != GROUP_SYSTEM || subgroup >= SYSTEM_SUBGROUP_COUNT ||
        g_workspace.subgroup[GROUP_SYSTEM] != subgroup)
      return false;
    shown = shownOfSystemSubgroup(subgroup);
  }
  return shown >= 0 && !g_session_control.groupShown(static_cast<qx::core::ShownGroup>(shown));
}

void Workspace::refreshShown(GroupId group, int subgroup) {
  rebuildShown(group, subgroup);
  // A page that refused to store keeps its sheet, which is still shown.
  updateGroupShownFlags();
}

void Workspace::switchSubgroupImpl(GroupId group, int subgroup, bool rebuild) {
  if (!g_session_control.active() || !isGroupOpen(group)) return;
  const SubgroupData sd = subgroupData(group, subgroup);
  const DataState state = sd.onDemand ? dataState(sd.data) : DataState::Present;
  const bool waiting = state != DataState::Present;
  if (waiting) {
    raiseDataRequest(sd.data);
    setPane(QString::fromLatin1(state == DataState::FirstRequest ? sd.firstText : sd.waitingText));
  }
  auto& current = g_workspace.subgroup[static_cast<std::size_t>(group)];
  if (!rebuild && current == subgroup) {
    pushSubgroupButton(group, subgroup);
    return;
  }
  // The shown sub-group's active page first; a page that refuses keeps its sheet.
  const CommitCall call = group == GROUP_VOICE_MAIL ? CommitCall::Store
                          : m_sheetDef != nullptr   ? m_sheetDef->leaveCall
                                                    : CommitCall::KillActive;
  if (!commitActivePage(call)) return;
  current = subgroup;
  buildSheet(group, subgroup);
  updateGroupShownFlags();
  pushSubgroupButton(group, subgroup);
  applyLayout(group);
  setTitle(group);
  if (group == GROUP_SYSTEM && subgroup == SYSTEM_OPTIONS) systemOptionsRequest();
  const bool quiet = group == GROUP_EXT_NUMBERING || group == GROUP_DSS_CONSOLE ||
                     (group == GROUP_SYSTEM && subgroup == SYSTEM_COS) ||
                     (group == GROUP_VOICE_MAIL && subgroup == VM_SYSTEM);
  if (!waiting && !quiet) connectionText();
  refreshDialog();
  if (!waiting) return;
  if (state == DataState::FirstRequest) markDataRequested(sd.data);
  if (waitingEntryOf(sd.data) >= 0) {
    scheduleWaiting(sd.data, state == DataState::FirstRequest ? kFirstRequestLongWaitMs : kWaitMs);
  }
}

void Workspace::systemOptionsRequest() {
  if (!g_session_control.online()) return;
  // Programs of the Options sheet that have not come yet. The thread receives every missing
  // system program of its stage, so it is asked only when none of them holds local changes.
  using namespace qx::core;
  struct Program {
    int received;
    Flag* changed;
  };
  const Program programs[] = {{RECEIVED_0301, &g_page_modified[PAGE_MODIFIED_0301]},
                              {RECEIVED_0302, &g_page_modified[PAGE_MODIFIED_0302]},
                              {RECEIVED_0201, &g_page_modified[PAGE_MODIFIED_0201]},
                              {RECEIVED_0801, &g_page_modified[PAGE_MODIFIED_0801]},
                              {RECEIVED_9905, &g_passwords_modified},
                              {RECEIVED_9803, &g_ring_tones_modified},
                              {RECEIVED_9805, &g_ring_sets_modified},
                              {RECEIVED_0202, &g_page_modified[PAGE_MODIFIED_0202]},
                              {RECEIVED_0203, &g_page_modified[PAGE_MODIFIED_0203]},
                              {RECEIVED_0610, &g_page_modified[PAGE_MODIFIED_0610]}};
  bool missing = false;
  for (const Program& p : programs) {
    if (g_program_received[static_cast<std::size_t>(p.received)] == 1) continue;
    if (*p.changed != 0) return;
    missing = true;
  }
  if (!missing) return;
  g_session_control.requestSystemPrograms();
}

void Workspace::rebuildShown(GroupId group, int subgroup) {
  // The data under the sheet has changed: what the active page holds and has not stored goes
  // into the tables first (a page whose own data had not come stores nothing).
  if (!commitActivePage(CommitCall::Store)) return;
  if (subgroup < 0) {
    openGroupImpl(group, true);
  } else {
    switchSubgroupImpl(group, subgroup, true);
  }
}

void Workspace::refreshGroup(qx::core::WaitingGroup waiting) {
  const auto [group, subgroup] = placeOfWaitingGroup(waiting);
  if (group == GROUP_COUNT) return;
  // A group (or System sub-group) the installer left meanwhile is not shown again.
  if (!g_session_control.active() || !isGroupOpen(group)) return;
  if (subgroup >= 0 && g_workspace.subgroup[GROUP_SYSTEM] != subgroup) return;
  if (refreshRequested(group, subgroup)) {
    refreshShown(group, subgroup);
  } else {
    // System, Ports and Extension Numbering keep their sheets; the Options page shows what
    // came, unless it holds edits of its own.
    ProgrammingPage* page = activeProgrammingPage();
    if (group == GROUP_SYSTEM && g_workspace.subgroup[GROUP_SYSTEM] == SYSTEM_OPTIONS &&
        page != nullptr && !page->hasUnstoredEdits())
      page->OnSetActive();
    connectionText();
    pushGroupButton(group);
  }
  applyButtonStates();
}

}  // namespace qx::gui
