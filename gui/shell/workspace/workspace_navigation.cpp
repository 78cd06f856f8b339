// First, Prev, Next and Goto: one flow for every group that navigates (stations, trunks, toll
// levels, speed-dial blocks), and the navigation buttons' states. An axis says what differs
// between the groups; Workspace::navigate is the one place where a move is guarded, asked of the
// page, stored and shown.
//
// An axis A gives:
//   static bool dataArrived()             online, the group's moves wait for this
//   A(workspace, dlg)                     what a move keeps to (model, ports, plan), read
//                                         before the page is asked
//   bool single()                         one item only (two-digit bins): nothing to move to
//   int shown()                           the item in the group's field
//   bool firstShown(item), nothingBefore(item), nothingAfter(item)
//                                         First, Prev, Next have nothing to do
//   static bool copyOrSwapWaits(); kLeaveQuestion
//                                         a copy or swap of the group's items waits: asked
//                                         before Prev, Next or Goto leaves the item
//   kOffersAllWhileAsking                 every button is offered before the page is asked,
//                                         else once the page agreed
//   beforeAsk(command, item)              what the page reads when it is asked
//   bool waits(command, item)             the wait text (online) before the page
//   bool asks(command, item); int pageItem(item)
//                                         whether the page is asked, and with what item
//   int firstItem(), next(item), prev(item), chosen(item)
//                                         where the move lands (chosen: after the page's Goto)
//   store(item)                           the field and the current item the pages and the
//                                         thread read
//   bool isFirst(item), showsLast(command, item)
//                                         the buttons at either end
//   arrived(command, from, to, page)      what the page does again once the item changed
//   show(item)                            the item's extension field
//   bool connects(item)                   after Prev, Next or Goto, the connection text once
//                                         the item's data are in (First always sets it)
//
// Nothing is marked received here: the thread marks a station or trunk when its data have come.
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
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

enum NavCommand { NAV_FIRST, NAV_PREV, NAV_NEXT, NAV_GOTO };

constexpr int kFirstButton = ID_NAV_FIRST;
constexpr int kPrevButton = ID_NAV_PREV;
constexpr int kNextButton = ID_NAV_NEXT;
constexpr int kGotoButton = ID_NAV_GOTO;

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

// ---- Stations ------------------------------------------------------------------------------

// Stations 1 to the model's last, then with voice-mail ports 201 to 208.
class StationNavigationAxis {
 public:
  StationNavigationAxis(Workspace& ws, CProgrammingMainDlg& dlg)
      : m_ws(ws),
        m_dlg(dlg),
        m_model(g_system_model),
        m_vmPorts(g_vm_ports_in_navigation == 1),
        m_last(lastStation(m_model, m_vmPorts)),
        m_ordinaryLast(lastOrdinaryStation(m_model)) {}

  static bool dataArrived() { return stationDataStarted(1); }
  static bool copyOrSwapWaits() { return stationCopyOrSwapPending(); }
  static constexpr const char* kLeaveQuestion =
      "You are performing a copy or swap function.  If you exit the current port, the copy/swap "
      "request will be cancelled.  Do you wish to proceed?";
  static constexpr bool kOffersAllWhileAsking = false;

  bool single() const { return false; }
  int shown() const { return m_dlg.m_nStation; }
  bool firstShown(int s) const { return s == 1; }
  bool nothingBefore(int s) const { return s <= 1; }
  bool nothingAfter(int s) const { return s >= m_last; }

  // Goto: the page's dialog chooses into g_goto_station, which starts on the station shown.
  void beforeAsk(int command, int s) const {
    if (command == NAV_GOTO) g_goto_station = s;
  }
  bool waits(int command, int s) const {
    if (command == NAV_FIRST) return false;
    if (command == NAV_GOTO) return ordinary(s) || (m_vmPorts && isVoiceMailPort(s));
    return true;
  }
  // First asks from any station but 1; Goto from a voice-mail port only the two pages that show
  // those ports.
  bool asks(int command, int s) const {
    if (command == NAV_FIRST) return s >= 2 && s <= kLastStationNumber;
    if (command == NAV_GOTO)
      return ordinary(s) || (m_vmPorts && isVoiceMailPort(s) && portPageActive());
    return true;
  }
  int pageItem(int s) const { return s; }

  int firstItem() const { return 1; }
  int next(int s) const { return nextStation(s, m_model, m_vmPorts); }
  int prev(int s) const { return prevStation(s, m_model); }
  int chosen(int s) const {
    return g_goto_station >= 1 && g_goto_station <= kLastStationNumber ? g_goto_station : s;
  }
  // The thread fetches the current station's data where they are missing.
  void store(int s) const {
    m_dlg.m_nStation = s;
    g_session_control.setCurrentStation(s);
  }
  bool isFirst(int s) const { return s == 1; }
  // Prev leaves ">" offered, even on the last station.
  bool showsLast(int command, int s) const { return command != NAV_PREV && s == m_last; }
  // A Goto between the ordinary stations and the voice-mail ports changes what the port pages
  // show: the active one loads again.
  void arrived(int command, int from, int to, ProgrammingPage* page) const {
    if (command != NAV_GOTO || !m_vmPorts || page == nullptr) return;
    const bool crossed = (from <= m_ordinaryLast && to >= kFirstVoiceMailPort) ||
                         (from >= kFirstVoiceMailPort && to <= m_ordinaryLast);
    if (crossed && portPageActive()) page->OnSetActive();
  }
  void show(int) const { m_ws.ShowStationExtension(); }
  bool connects(int s) const { return stationDataComplete(s); }

 private:
  bool ordinary(int s) const { return s >= 1 && s <= m_ordinaryLast; }
  bool portPageActive() const {
    PropertyPage* active = m_ws.activePage();
    return active == m_ws.findPage("ExtensionPortSetupPPage") ||
           active == m_ws.findPage("ExtensionTrunkLineAccessPPage");
  }

  Workspace& m_ws;
  CProgrammingMainDlg& m_dlg;
  const int m_model;
  const bool m_vmPorts;
  const int m_last;
  const int m_ordinaryLast;
};

// ---- Trunks --------------------------------------------------------------------------------

// Trunks 1 to the model's last.
class TrunkNavigationAxis {
 public:
  TrunkNavigationAxis(Workspace& ws, CProgrammingMainDlg& dlg)
      : m_ws(ws), m_dlg(dlg), m_last(currentLastTrunk()) {}

  static bool dataArrived() { return trunkDataStarted(1); }
  static bool copyOrSwapWaits() { return trunkCopyOrSwapPending(); }
  static constexpr const char* kLeaveQuestion =
      "You are performing a copy or swap function.  If you exit the current programming group, "
      "the copy/swap request will be cancelled.  Do you wish to proceed?";
  static constexpr bool kOffersAllWhileAsking = false;

  bool single() const { return false; }
  int shown() const { return m_dlg.m_nTrunk; }
  bool firstShown(int t) const { return t == 1; }
  bool nothingBefore(int t) const { return t <= 1; }
  bool nothingAfter(int t) const { return t >= m_last; }

  void beforeAsk(int, int) const {}
  bool waits(int command, int t) const { return command != NAV_FIRST && asks(command, t); }
  // First asks from any trunk but 1, the others only from a trunk within the model's.
  bool asks(int command, int t) const {
    switch (command) {
      case NAV_FIRST:
        return true;
      case NAV_NEXT:
        return t >= 1;
      case NAV_PREV:
        return t <= m_last;
      default:
        return t >= 1 && t <= m_last;
    }
  }
  int pageItem(int t) const { return t; }

  int firstItem() const { return 1; }
  int next(int t) const { return t + 1; }
  int prev(int t) const { return std::max(1, t - 1); }
  // The page's Goto leaves its choice in g_current_trunk.
  int chosen(int t) const {
    return g_current_trunk >= 1 && g_current_trunk <= m_last ? g_current_trunk.load() : t;
  }
  // The thread fetches the current trunk's data where they are missing.
  void store(int t) const {
    g_session_control.setCurrentTrunk(t);
    m_dlg.m_nTrunk = t;
  }
  bool isFirst(int t) const { return t == 1; }
  bool showsLast(int, int t) const { return t == m_last; }
  void arrived(int, int, int, ProgrammingPage*) const {}
  void show(int) const { m_ws.ShowTrunkExtension(); }
  bool connects(int t) const { return trunkDataComplete(t); }

 private:
  Workspace& m_ws;
  CProgrammingMainDlg& m_dlg;
  const int m_last;
};

// ---- Toll levels ---------------------------------------------------------------------------

// Levels 1 to 7. The pages are given g_current_toll_level; the bounds test the Level field.
class TollNavigationAxis {
 public:
  TollNavigationAxis(Workspace&, CProgrammingMainDlg& dlg) : m_dlg(dlg) {}

  static bool dataArrived() { return tollDataComplete(); }
  static bool copyOrSwapWaits() { return false; }
  static constexpr const char* kLeaveQuestion = nullptr;
  static constexpr bool kOffersAllWhileAsking = false;

  bool single() const { return false; }
  int shown() const { return m_dlg.m_nBin; }  // the Level field
  bool firstShown(int level) const { return level == 1; }
  bool nothingBefore(int level) const { return level <= 1; }
  bool nothingAfter(int level) const { return level >= kLastTollLevel; }

  void beforeAsk(int, int) const {}
  bool waits(int, int) const { return false; }
  bool asks(int, int) const { return true; }
  int pageItem(int) const { return g_current_toll_level; }

  int firstItem() const { return 1; }
  int next(int level) const { return level + 1; }
  int prev(int level) const { return std::max(1, level - 1); }
  // The page's Goto leaves its choice in g_current_toll_level.
  int chosen(int) const { return std::clamp(g_current_toll_level.load(), 1, kLastTollLevel); }
  void store(int level) const {
    m_dlg.m_nBin = level;
    g_current_toll_level = level;
  }
  bool isFirst(int level) const { return level == 1; }
  bool showsLast(int, int level) const { return level >= kLastTollLevel; }
  void arrived(int, int, int, ProgrammingPage*) const {}
  void show(int) const {}
  // The status text is left as it is.
  bool connects(int) const { return false; }

 private:
  CProgrammingMainDlg& m_dlg;
};

// ---- Speed-dial blocks ---------------------------------------------------------------------

int speedDialPlan() {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

// Blocks of ten bins from the plan's base; g_current_speed_dial_station is the block's offset.
// First and Prev test the offset, Next the Bin field.
class SpeedDialNavigationAxis {
 public:
  SpeedDialNavigationAxis(Workspace&, CProgrammingMainDlg& dlg)
      : m_dlg(dlg),
        m_plan(speedDialPlan()),
        m_base(speedDialBase(m_plan)),
        m_lastBlock(speedDialLastBlock(m_plan)) {}

  static bool dataArrived() { return speedDialDataReceived(); }
  static bool copyOrSwapWaits() { return false; }
  static constexpr const char* kLeaveQuestion = nullptr;
  static constexpr bool kOffersAllWhileAsking = true;

  // Two-digit bins are one block.
  bool single() const { return !speedDialNavigates(m_plan); }
  int shown() const { return m_dlg.m_nSystemBin; }
  bool firstShown(int) const { return g_current_speed_dial_station < 2; }
  bool nothingBefore(int) const { return g_current_speed_dial_station < 2; }
  bool nothingAfter(int bin) const { return bin >= m_lastBlock; }

  // The page reads the block it leaves from the offset as well as from its argument.
  void beforeAsk(int, int bin) const { g_current_speed_dial_station = bin - m_base; }
  bool waits(int, int) const { return false; }
  bool asks(int, int) const { return true; }
  int pageItem(int bin) const { return bin - m_base; }

  int firstItem() const { return m_base; }
  int next(int bin) const { return bin + 10; }
  int prev(int bin) const { return std::max(m_base, bin - 10); }
  // The page's Goto leaves the chosen offset in g_current_speed_dial_station: its block.
  int chosen(int) const {
    return std::clamp(m_base + (g_current_speed_dial_station / 10) * 10, m_base, m_lastBlock);
  }
  void store(int bin) const {
    m_dlg.m_nSystemBin = bin;
    g_current_speed_dial_station = bin - m_base;
  }
  bool isFirst(int bin) const { return bin == m_base; }
  bool showsLast(int, int bin) const { return bin == m_lastBlock; }
  void arrived(int, int, int, ProgrammingPage*) const {}
  void show(int) const {}
  // The status text is left as it is.
  bool connects(int) const { return false; }

 private:
  CProgrammingMainDlg& m_dlg;
  const int m_plan;
  const int m_base;
  const int m_lastBlock;
};

// ---- The one flow --------------------------------------------------------------------------

// A copy or swap that waits on the group's items is given up only when the installer agrees.
template <class Axis>
bool leaveCopyOrSwap() {
  if (!Axis::copyOrSwapWaits()) return true;
  if (AfxMessageBox(QString::fromLatin1(Axis::kLeaveQuestion), MB_YESNO) != IDYES) return false;
  CancelPendingCopySwap();
  return true;
}

template <class Axis>
bool staysOn(const Axis& axis, int command, int item) {
  switch (command) {
    case NAV_FIRST:
      return axis.firstShown(item);
    case NAV_PREV:
      return axis.nothingBefore(item);
    case NAV_NEXT:
      return axis.nothingAfter(item);
    default:
      return false;
  }
}

template <class Axis>
int landsOn(const Axis& axis, int command, int item) {
  switch (command) {
    case NAV_FIRST:
      return axis.firstItem();
    case NAV_PREV:
      return axis.prev(item);
    case NAV_NEXT:
      return axis.next(item);
    default:
      return axis.chosen(item);
  }
}

}  // namespace

template <class Axis>
void Workspace::navigate(int command) {
  // Online nothing moves before the group's data have begun to come: silently.
  if (g_session_control.online() && !Axis::dataArrived()) return;
  const Axis axis(*this, m_dlg);
  // One item only: Goto greys the buttons, and every command sets the connection text.
  if (axis.single()) {
    if (command == NAV_GOTO) {
      EnableNavigationAll();
      DisableNavigation();
    }
    connectionText();
    return;
  }
  const int item = axis.shown();
  ProgrammingPage* page = activeProgrammingPage();
  // First never asks about a waiting copy or swap.
  if (command != NAV_FIRST && !leaveCopyOrSwap<Axis>()) return;
  // At either end only the connection text is set.
  if (staysOn(axis, command, item)) {
    connectionText();
    return;
  }

  // The page stores what the installer typed (or refuses, and nothing moves).
  if (Axis::kOffersAllWhileAsking) EnableNavigationAll();
  axis.beforeAsk(command, item);
  if (axis.waits(command, item) && g_session_control.online())
    setPane(QStringLiteral("Waiting for port data"));
  if (axis.asks(command, item) && !callPage(page, command, axis.pageItem(item))) return;

  const int to = landsOn(axis, command, item);
  if (!Axis::kOffersAllWhileAsking) EnableNavigationAll();
  axis.store(to);
  if (axis.isFirst(to)) EnableNavigationAtFirst();
  if (axis.showsLast(command, to)) EnableNavigationAtLast();
  axis.arrived(command, item, to, page);
  axis.show(to);
  // Otherwise the wait text stays until the thread's refresh.
  if (command == NAV_FIRST || axis.connects(to)) connectionText();
  takeUndoSnapshot();
  refreshDialog();
}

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

void Workspace::ShowStationExtension() {
  const int s = m_dlg.m_nStation;
  if (s < 1 || s > kLastStationNumber) return;
  std::lock_guard lock(qx::core::databaseMutex());
  m_dlg.m_strLevel = QString::fromStdString(g_station_ext_number[static_cast<std::size_t>(s - 1)]);
}

void Workspace::ShowTrunkExtension() {
  const int t = m_dlg.m_nTrunk;
  if (t < 1 || t > static_cast<int>(TRUNK_COUNT)) return;
  std::lock_guard lock(qx::core::databaseMutex());
  m_dlg.m_strExtension =
      QString::fromStdString(g_trunk_ext_number[static_cast<std::size_t>(t - 1)]);
}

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
    navigate<StationNavigationAxis>(command);
  } else if (isGroupOpen(GROUP_TRUNKS)) {
    navigate<TrunkNavigationAxis>(command);
  } else if (isGroupOpen(GROUP_TOLL_RESTRICTION)) {
    navigate<TollNavigationAxis>(command);
  } else if (isGroupOpen(GROUP_SPEED_DIAL)) {
    navigate<SpeedDialNavigationAxis>(command);
  } else {
    return false;
  }
  return true;
}

}  // namespace qx::gui
