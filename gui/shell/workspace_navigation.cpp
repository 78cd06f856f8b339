// First, Prev, Next and Goto over stations, trunks, toll levels and speed-dial blocks, and the
// navigation fields and button states.
#include <QAbstractButton>
#include <algorithm>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/link/link_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/navigation_bounds.h"
#include "gui/pages/common/programming_page.h"
#include "gui/shell/command_ids.h"
#include "gui/shell/programming_main_dlg.h"
#include "gui/shell/workspace.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

enum NavCommand { NAV_FIRST, NAV_PREV, NAV_NEXT, NAV_GOTO };

constexpr int kFirstButton = ID_NAV_FIRST;
constexpr int kPrevButton = ID_NAV_PREV;
constexpr int kNextButton = ID_NAV_NEXT;
constexpr int kGotoButton = ID_NAV_GOTO;

// The page can refuse a move: on false the callers below return before they change the number
// field. The return value says nothing about where to go. After a Goto the callers read the chosen
// number from a global instead, and which global depends on the group.
bool callPage(ProgrammingPage* page, int command, int item) {
  if (page == nullptr) return true;  // no page to ask: the fields still move
  switch (command) {
    case NAV_FIRST:
      return page->OnFirst(item);
    case NAV_PREV:
      return page->OnPrev(item);
    case NAV_NEXT:
      return page->OnNext(item);
    default:
      return page->OnGoto(item);
  }
}

// True lets the move go on. With a station copy or swap pending, Yes cancels the request first;
// any other answer keeps it, and the caller returns with the station unchanged.
bool guardStationMove() {
  if (!stationCopyOrSwapPending()) return true;
  if (AfxMessageBox(QStringLiteral("You are performing a copy or swap function.  If you exit the "
                                   "current port, the copy/swap request will be cancelled.  Do "
                                   "you wish to proceed?"),
                    MB_YESNO) != IDYES)
    return false;
  CancelPendingCopySwap();
  return true;
}

// The trunk counterpart of guardStationMove: it tests the trunk request and asks in terms of the
// programming group, with the same rule that any answer but Yes stops the move.
bool guardTrunkMove() {
  if (!trunkCopyOrSwapPending()) return true;
  if (AfxMessageBox(QStringLiteral("You are performing a copy or swap function.  If you exit the "
                                   "current programming group, the copy/swap request will be "
                                   "cancelled.  Do you wish to proceed?"),
                    MB_YESNO) != IDYES)
    return false;
  CancelPendingCopySwap();
  return true;
}

// The thread fetches the current station's or trunk's data where it is missing.
void setCurrentStation(int station) { g_session_control.setCurrentStation(station); }

void setCurrentTrunk(int trunk) { g_session_control.setCurrentTrunk(trunk); }

// The value is copied under the database lock and the lock ends with the return, so it is not held
// while speedDialNavigate calls into pages.
int speedDialPlan() {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

}  // namespace

// This and the three methods below each set all four buttons, so the last one called decides the
// state. The navigators rely on that: they enable everything, then narrow it when the new position
// is an end.
void Workspace::EnableNavigationAtFirst() {
  setControlsEnabled({kFirstButton, kPrevButton}, false);
  setControlsEnabled({kNextButton, kGotoButton}, true);
}

void Workspace::EnableNavigationAtLast() {
  setControlsEnabled({kNextButton}, false);
  setControlsEnabled({kFirstButton, kPrevButton, kGotoButton}, true);
}

void Workspace::EnableNavigationAll() {
  setControlsEnabled({kFirstButton, kPrevButton, kNextButton, kGotoButton}, true);
}

void Workspace::DisableNavigation() {
  setControlsEnabled({kFirstButton, kPrevButton, kNextButton, kGotoButton}, false);
}

// Stations count from 1 and the array from 0, so station 1 reads entry 0. A number outside the
// range leaves the old text in place. The text reaches the screen when the caller runs
// refreshDialog.
void Workspace::ShowStationExtension() {
  const int s = m_dlg.m_nStation;
  if (s < 1 || s > kLastStationNumber) return;
  std::lock_guard lock(qx::core::databaseMutex());
  m_dlg.m_strLevel = QString::fromStdString(g_station_ext_number[static_cast<std::size_t>(s - 1)]);
}

// Works as ShowStationExtension does, but fills m_strExtension where the station text goes to
// m_strLevel. Trunk 1 reads entry 0, and a number out of range changes nothing.
void Workspace::ShowTrunkExtension() {
  const int t = m_dlg.m_nTrunk;
  if (t < 1 || t > static_cast<int>(TRUNK_COUNT)) return;
  std::lock_guard lock(qx::core::databaseMutex());
  m_dlg.m_strExtension =
      QString::fromStdString(g_trunk_ext_number[static_cast<std::size_t>(t - 1)]);
}

// The buttons are set before the group is asked because the station, trunk and toll handlers
// return early at position 1 without touching them.
void Workspace::OnFirst() {
  EnableNavigationAtFirst();
  if (!navigateOpenGroup(NAV_FIRST)) connectionText();
}

void Workspace::OnPrev() { navigateOpenGroup(NAV_PREV); }
void Workspace::OnNext() { navigateOpenGroup(NAV_NEXT); }
void Workspace::OnGoto() { navigateOpenGroup(NAV_GOTO); }

// The one navigable group that is open takes the command; false when none is.
bool Workspace::navigateOpenGroup(int command) {
  if (isGroupOpen(GROUP_STATIONS)) {
    stationNavigate(command);
  } else if (isGroupOpen(GROUP_TRUNKS)) {
    trunkNavigate(command);
  } else if (isGroupOpen(GROUP_TOLL_RESTRICTION)) {
    tollNavigate(command);
  } else if (isGroupOpen(GROUP_SPEED_DIAL)) {
    speedDialNavigate(command);
  } else {
    return false;
  }
  // True means that a navigable group was open, not that the position changed: the handler may
  // have stopped at an end or been refused by the page.
  return true;
}

// Nothing is marked received here: the thread marks a station or trunk when its data has come.
void Workspace::stationNavigate(int command) {
  // Online, every command is ignored until data for station 1 has started to come in. Offline
  // there is nothing to wait for.
  if (g_session_control.online() && !stationDataStarted(1)) return;
  const int model = g_system_model;
  const bool vmPorts = g_vm_ports_in_navigation == 1;
  // The end of the range depends on the model and on whether voice-mail ports take part, so it is
  // worked out again for each command.
  const int last = lastStation(model, vmPorts);
  const int s = m_dlg.m_nStation;
  ProgrammingPage* page = activeProgrammingPage();
  auto waitText = [this] {
    if (g_session_control.online()) setPane(QStringLiteral("Waiting for port data"));
  };
  // Shared ending of Next, Prev and Goto. The connection text returns only once the station's data
  // is complete; until then the waiting text stays in the pane. The snapshot is taken after the
  // move, with the new station current.
  auto finish = [this](int station) {
    ShowStationExtension();
    if (stationDataComplete(station)) connectionText();
    takeUndoSnapshot();
    refreshDialog();
  };

  if (command == NAV_FIRST) {
    if (s == 1) {
      connectionText();
      return;
    }
    // A field outside 1 to kLastStationNumber has no station to ask the page about, so First skips
    // the question and goes straight to 1.
    if (s >= 2 && s <= kLastStationNumber && !callPage(page, command, s)) return;
    EnableNavigationAll();
    m_dlg.m_nStation = 1;
    setCurrentStation(1);
    EnableNavigationAtFirst();
    ShowStationExtension();
    takeUndoSnapshot();
    refreshDialog();
    connectionText();
    return;
  }
  if (!guardStationMove()) return;
  if (command == NAV_NEXT) {
    if (s >= last) {
      connectionText();
      return;
    }
    waitText();
    if (!callPage(page, command, s)) return;
    EnableNavigationAll();
    // The step is left to nextStation rather than taken as s + 1, since it depends on the model
    // and on whether voice-mail ports are included.
    const int next = nextStation(s, model, vmPorts);
    m_dlg.m_nStation = next;
    setCurrentStation(next);
    if (next == 1) EnableNavigationAtFirst();
    if (next == last) EnableNavigationAtLast();
    finish(next);
    return;
  }
  if (command == NAV_PREV) {
    if (s <= 1) {
      connectionText();
      return;
    }
    waitText();
    if (!callPage(page, command, s)) return;
    EnableNavigationAll();
    const int prev = prevStation(s, model);
    m_dlg.m_nStation = prev;
    setCurrentStation(prev);
    if (prev == 1) EnableNavigationAtFirst();
    finish(prev);
    return;
  }
  // Goto: the page's dialog chooses; from a voice-mail port only the two pages that show those
  // ports can be asked.
  const int ordinaryLast = lastOrdinaryStation(model);
  // Loaded with the present station before the page is asked, so a Goto that leaves it alone ends
  // where it began.
  g_goto_station = s;
  if (s >= 1 && s <= ordinaryLast) {
    waitText();
    if (!callPage(page, command, s)) return;
  } else if (vmPorts && isVoiceMailPort(s)) {
    waitText();
    // On a voice-mail port with another page in front, no page is asked, g_goto_station still
    // equals s, and the code below selects the same station again.
    PropertyPage* active = activePage();
    const bool portPage = active == findPage("ExtensionPortSetupPPage") ||
                          active == findPage("ExtensionTrunkLineAccessPPage");
    if (portPage && !callPage(page, command, s)) return;
  }
  // A number outside the station range falls back to the present station instead of reaching the
  // field and the session.
  const int chosen =
      g_goto_station >= 1 && g_goto_station <= kLastStationNumber ? g_goto_station : s;
  m_dlg.m_nStation = chosen;
  setCurrentStation(chosen);
  EnableNavigationAll();
  if (chosen == 1) EnableNavigationAtFirst();
  if (chosen == last) EnableNavigationAtLast();
  // True when the move passes between ordinary stations and voice-mail ports, in either direction.
  const bool crossed = (s <= ordinaryLast && chosen >= kFirstVoiceMailPort) ||
                       (s >= kFirstVoiceMailPort && chosen <= ordinaryLast);
  if (vmPorts && crossed && page != nullptr) {
    PropertyPage* active = activePage();
    // The same page stays in front, so no page change occurs to activate it. OnSetActive is called
    // by hand to let it set itself up for the other kind of port.
    if (active == findPage("ExtensionPortSetupPPage") ||
        active == findPage("ExtensionTrunkLineAccessPPage"))
      page->OnSetActive();
  }
  finish(chosen);
}

void Workspace::trunkNavigate(int command) {
  // The same gate as for stations, here on the data of trunk 1.
  if (g_session_control.online() && !trunkDataStarted(1)) return;
  const int last = currentLastTrunk();
  const int t = m_dlg.m_nTrunk;
  ProgrammingPage* page = activeProgrammingPage();
  auto finish = [this](int trunk) {
    ShowTrunkExtension();
    if (trunkDataComplete(trunk)) connectionText();
    takeUndoSnapshot();
    refreshDialog();
  };
  if (command == NAV_FIRST) {
    if (t == 1) {
      connectionText();
      return;
    }
    if (!callPage(page, command, t)) return;
    m_dlg.m_nTrunk = 1;
    setCurrentTrunk(1);
    EnableNavigationAtFirst();
    ShowTrunkExtension();
    takeUndoSnapshot();
    refreshDialog();
    connectionText();
    return;
  }
  if (!guardTrunkMove()) return;
  auto waitText = [this] {
    if (g_session_control.online()) setPane(QStringLiteral("Waiting for port data"));
  };
  int next = 0;
  if (command == NAV_NEXT) {
    if (t >= last) {
      connectionText();
      return;
    }
    // An empty field of 0 has no trunk to leave: the page is not asked and Next goes to 1.
    if (t >= 1) {
      waitText();
      if (!callPage(page, command, t)) return;
    }
    next = t + 1;
    setCurrentTrunk(next);
  } else if (command == NAV_PREV) {
    if (t <= 1) {
      connectionText();
      return;
    }
    // A number beyond the last trunk is not put to the page either; Prev just steps down by one.
    if (t <= last) {
      waitText();
      if (!callPage(page, command, t)) return;
    }
    next = std::max(1, t - 1);
    setCurrentTrunk(next);
  } else {
    if (t >= 1 && t <= last) {
      waitText();
      if (!callPage(page, command, t)) return;
    }
    // Trunk Goto reads the choice from g_current_trunk, not from a separate goto variable. With 12
    // trunks and trunk 5 shown, a page that leaves 9 there moves to 9, while 0 or 13 keeps 5.
    next = g_current_trunk >= 1 && g_current_trunk <= last ? g_current_trunk.load() : t;
    setCurrentTrunk(next);
  }
  EnableNavigationAll();
  m_dlg.m_nTrunk = next;
  if (next == 1) EnableNavigationAtFirst();
  if (next == last) EnableNavigationAtLast();
  finish(next);
}

void Workspace::tollNavigate(int command) {
  // Stricter than the station and trunk gates: online, toll data must be complete, not merely
  // started.
  if (g_session_control.online() && !tollDataComplete()) return;
  const int level = m_dlg.m_nBin;  // the Level field
  ProgrammingPage* page = activeProgrammingPage();
  int next = 0;
  switch (command) {
    case NAV_FIRST:
      if (level == 1) {
        connectionText();
        return;
      }
      // The end tests use the Level field, but the page is given g_current_toll_level. The two are
      // set to the same value at the end of each completed move.
      if (!callPage(page, command, g_current_toll_level)) return;
      next = 1;
      break;
    case NAV_NEXT:
      if (level >= kLastTollLevel) {
        connectionText();
        return;
      }
      if (!callPage(page, command, g_current_toll_level)) return;
      next = level + 1;
      break;
    case NAV_PREV:
      if (level <= 1) {
        connectionText();
        return;
      }
      if (!callPage(page, command, g_current_toll_level)) return;
      next = std::max(1, level - 1);
      break;
    default:
      if (!callPage(page, command, g_current_toll_level)) return;
      // The page leaves its choice in g_current_toll_level. The clamp brings a stray value to the
      // nearest valid level, so 0 becomes 1.
      next = std::clamp(g_current_toll_level.load(), 1, kLastTollLevel);
      break;
  }
  EnableNavigationAll();
  m_dlg.m_nBin = next;
  g_current_toll_level = next;
  if (next == 1) EnableNavigationAtFirst();
  if (next >= kLastTollLevel) EnableNavigationAtLast();
  if (command == NAV_FIRST) connectionText();
  takeUndoSnapshot();
  refreshDialog();
}

void Workspace::speedDialNavigate(int command) {
  if (g_session_control.online() && !speedDialDataReceived()) return;
  const int plan = speedDialPlan();
  if (!speedDialNavigates(plan)) {
    // Two-digit bins are one block: nothing to move to.
    if (command == NAV_GOTO) {
      // The second call decides, so all four buttons end up disabled.
      EnableNavigationAll();
      DisableNavigation();
    }
    connectionText();
    return;
  }
  const int base = speedDialBase(plan);
  const int lastBlock = speedDialLastBlock(plan);
  // The field holds the full bin number, while g_current_speed_dial_station and the pages use the
  // offset from base. With a base of 100, a field of 120 is offset 20.
  const int bin = m_dlg.m_nSystemBin;
  ProgrammingPage* page = activeProgrammingPage();
  int next = 0;
  switch (command) {
    case NAV_FIRST:
      // A completed move leaves a block's starting offset here, and the first block's is 0, so a
      // value below 2 means there is nothing earlier to go to.
      if (g_current_speed_dial_station < 2) {
        connectionText();
        return;
      }
      EnableNavigationAll();
      g_current_speed_dial_station = bin - base;
      if (!callPage(page, command, bin - base)) return;
      next = base;
      break;
    case NAV_NEXT:
      if (bin >= lastBlock) {
        connectionText();
        return;
      }
      EnableNavigationAll();
      g_current_speed_dial_station = bin - base;
      if (!callPage(page, command, bin - base)) return;
      next = bin + 10;
      break;
    case NAV_PREV:
      if (g_current_speed_dial_station < 2) {
        connectionText();
        return;
      }
      EnableNavigationAll();
      g_current_speed_dial_station = bin - base;
      if (!callPage(page, command, bin - base)) return;
      next = std::max(base, bin - 10);
      break;
    default:
      EnableNavigationAll();
      // The offset is refreshed from the field before the page is asked, so a Goto that changes
      // nothing stays in the block shown.
      g_current_speed_dial_station = bin - base;
      if (!callPage(page, command, bin - base)) return;
      // Integer division drops the last digit to find the start of the block: a chosen offset of
      // 37 gives base + 30. The clamp on the next line keeps the result between the first and last
      // blocks.
      next = base + (g_current_speed_dial_station / 10) * 10;
      next = std::clamp(next, base, lastBlock);
      break;
  }
  m_dlg.m_nSystemBin = next;
  // Stores the start of the block, not the exact bin picked, which keeps the offset in step with
  // the field for the next command.
  g_current_speed_dial_station = next - base;
  if (next == base) EnableNavigationAtFirst();
  if (next == lastBlock) EnableNavigationAtLast();
  if (command == NAV_FIRST) connectionText();
  takeUndoSnapshot();
  refreshDialog();
}

}  // namespace qx::gui
