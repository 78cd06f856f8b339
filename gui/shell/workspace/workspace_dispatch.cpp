// Copy, Swap, Default and Undo to the active page, the slot commands of the Ports group, and the
// resumption of a copy or swap that waited for port data.
#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/programming_page.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

using namespace qx::core;

// The change-flag rows of g_station_modified that each station page's edits raise.
struct StationRows {
  // Compared by content with the class name found for the active page, so the spelling here must
  // match the placement's class name exactly; a station page without an entry gets no flags
  // cleared by Undo.
  const char* page;
  std::initializer_list<int> rows;
};
// A row may stand under more than one page. STATION_ROW_1806 is listed for both the port setup and
// the options page, so for one station they share a single flag: if it was already 1 when the
// options page's snapshot was taken, Undo there leaves it at 1.
constexpr StationRows kStationRows[] = {
    {"ExtensionPortSetupPPage", {STATION_ROW_1801, STATION_ROW_1804, STATION_ROW_1806}},
    {"ExtensionOptionsPPage", {STATION_ROW_1802, STATION_ROW_1807, STATION_ROW_1806}},
    {"ExtensionTrunkLineAccessPPage", {STATION_ROW_1803}},
    {"ExtensionTrunkRingAssignPPage", {STATION_ROW_1805}},
    {"ExtensionFunctionKeyMappingPPage", {STATION_ROW_1701}},
    {"ExtensionDSSKeyMappingPPage", {STATION_ROW_1703}},
    {"SpeedDialExtNumbAndNamePPage", {STATION_ROW_1702_BINS_1_10}},
    {"SpeedDialExtAndNameSecondPPage", {STATION_ROW_1702_BINS_11_20}},
    {"ExtensionMailboxOptionsPPage", {STATION_ROW_1808}},
    {"ExtensionSoftKeyAssignPPage", {STATION_ROW_1705}},
};

// Both ends are included: 23 to 35 adds thirteen flags, 39 to 39 adds one. The pointers lead
// straight into the global flag array, so a store through them changes the live flag.
void addRange(std::vector<std::atomic<int>*>& out, FlagArray<PAGE_MODIFIED_COUNT>& flags, int first,
              int last) {
  for (int i = first; i <= last; ++i) out.push_back(&flags[static_cast<std::size_t>(i)]);
}

template <std::size_t N>
void addAll(std::vector<std::atomic<int>*>& out, FlagArray<N>& flags) {
  for (std::size_t i = 0; i < N; ++i) out.push_back(&flags[i]);
}

// Items count from 1 while the flag arrays count from 0. This check must come before each item - 1
// index, since item 0 would otherwise become a huge std::size_t.
bool inRange(int item, std::size_t count) { return item >= 1 && item <= static_cast<int>(count); }

}  // namespace

// Gives pointers to the live flags, not their values; the result is empty when no sheet is shown
// or the item number is out of range. The list depends on the item shown at the time of the call,
// so a snapshot taken for one station or trunk does not fit the next one.
std::vector<std::atomic<int>*> Workspace::undoCells(const PropertyPage* page) const {
  std::vector<std::atomic<int>*> out;
  if (m_sheetDef == nullptr || page == nullptr) return out;
  std::string className;
  // Sheet index and m_sheetPages index must run in parallel, because the placement at the same
  // position supplies the class name. A page that is not on the sheet leaves the name empty, which
  // matches no station entry.
  for (std::size_t i = 0; i < m_sheetPages.size(); ++i) {
    if (m_sheet != nullptr && m_sheet->GetPage(static_cast<int>(i)) == page)
      className = m_sheetPages[i]->className();
  }
  switch (m_sheetDef->group) {
    case GROUP_STATIONS: {
      const int s = g_current_station;
      if (!inRange(s, STATION_PORT_COUNT)) break;
      // With station 5 on ExtensionPortSetupPPage this yields three cells, rows 1801, 1804 and
      // 1806, all at column index 4.
      for (const StationRows& r : kStationRows) {
        if (className != r.page) continue;
        for (int row : r.rows)
          out.push_back(
              &g_station_modified[static_cast<std::size_t>(row)][static_cast<std::size_t>(s - 1)]);
      }
      break;
    }
    case GROUP_TRUNKS: {
      const int t = m_dlg.m_nTrunk;
      if (!inRange(t, TRUNK_COUNT)) break;
      // Unlike stations, trunks are not split by page: whichever trunk page is active, every
      // program row of the shown trunk is listed.
      for (std::size_t row = 0; row < TRUNK_PROGRAM_COUNT; ++row)
        out.push_back(&g_trunk_modified[row][static_cast<std::size_t>(t - 1)]);
      break;
    }
    case GROUP_PORTS:
      addAll(out, g_slot_station_modified);
      addAll(out, g_slot_trunk_modified);
      addAll(out, g_slot_t1e1_modified);
      break;
    case GROUP_EXT_NUMBERING:
      addRange(out, g_page_modified, 23, 35);
      break;
    case GROUP_TOLL_RESTRICTION: {
      const int level = g_current_toll_level;
      if (!inRange(level, TOLL_LEVEL_COUNT)) break;
      for (std::size_t row = 0; row < TOLL_PROGRAM_COUNT; ++row)
        out.push_back(&g_toll_level_modified[row][static_cast<std::size_t>(level - 1)]);
      break;
    }
    case GROUP_SPEED_DIAL:
      addRange(out, g_page_modified, 39, 39);
      break;
    case GROUP_DSS_CONSOLE:
      addRange(out, g_page_modified, 57, 64);
      break;
    case GROUP_VOICE_MAIL:
      // Apart from the default case, each sub-group lists only its own flags, so undoing one
      // leaves the others' changes marked.
      switch (m_sheetDef->subgroup) {
        case VM_OPTIONS:
          out.push_back(&g_vm_options_modified);
          break;
        case VM_MASTER:
          addAll(out, g_mailbox_modified.mailbox[MAILBOX_ROW_8005]);
          break;
        case VM_ROUTING:
          addAll(out, g_mailbox_modified.mailbox[MAILBOX_ROW_8006]);
          break;
        case VM_ANSWER:
          addAll(out, g_mailbox_modified.mailbox[MAILBOX_ROW_8007]);
          break;
        case VM_ACTION:
          addAll(out, g_mailbox_modified.dial_action);
          break;
        default:
          out.push_back(&g_vm_setup_modified);
          out.push_back(&g_vm_port_options_modified);
          out.push_back(&g_vm_trunk_line_access_modified);
          break;
      }
      break;
    default:
      break;  // the System pages keep no flags of their own for Undo
  }
  return out;
}

// The flags are put back first, then the page drops its edits, and last a new snapshot is taken.
// Taking the snapshot earlier would record the flags of the edits being undone as if they were
// stored.
void Workspace::OnUndo() {
  PropertyPage* page = activePage();
  if (page != nullptr && g_workspace.anyGroupOpen()) {
    // Only what the page's unstored edits raised goes: a flag already set when the page last
    // agreed with the tables belongs to stored edits that still wait to be sent.
    if (m_undoSnapshot.page == page) {
      for (const auto& [cell, before] : m_undoSnapshot.cells) {
        // A flag that was 0 and was raised to 1 by an edit returns to 0; one that was already 1
        // stays 1, so its stored change is still sent.
        if (before == 0) cell->store(0);
      }
    }
    if (ProgrammingPage* p = asProgrammingPage(page)) {
      p->UndoChanges();
    } else {
      page->OnSetActive();
    }
    takeUndoSnapshot();
  }
  refreshDialog();
}

void Workspace::OnCopy() { runItemMove(qx::session::ItemMove::Copy); }

void Workspace::OnSwap() { runItemMove(qx::session::ItemMove::Swap); }

// Copy and Swap: one waiting the other way is cancelled first, when the installer agrees; a Swap
// also swaps slots on the QX2000's Ports group.
void Workspace::runItemMove(qx::session::ItemMove move) {
  const bool copy = move == qx::session::ItemMove::Copy;
  // Only the opposite operation asks: a Copy checks for a waiting swap, a Swap for a waiting copy.
  // Answering No returns with the waiting request untouched.
  if (copy ? swapPending() : copyPending()) {
    const QString question =
        copy ? QStringLiteral(
                   "You are performing a swap function.  If you select the copy "
                   "fucntion, the swap request will be cancelled.  Do you wish to "
                   "proceed?")
             : QStringLiteral(
                   "You are performing a copy function.  If you select the swap "
                   "function, the copy request will be cancelled.  Do you wish to "
                   "proceed?");
    if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
    CancelPendingCopySwap();
  }
  const bool stations = isGroupOpen(GROUP_STATIONS);
  const bool trunks = !stations && isGroupOpen(GROUP_TRUNKS);
  if (stations || trunks) {
    // While online, the move stops here unless the data check succeeds, before the page is called
    // or a snapshot taken. Offline the check is skipped.
    if (g_session_control.online() && !(stations ? stationDataStarted(1) : trunkDataStarted(1)))
      return;
    if (ProgrammingPage* p = activeProgrammingPage()) {
      const int item = stations ? m_dlg.m_nStation : m_dlg.m_nTrunk;
      if (copy) {
        p->OnCopy(item);
      } else {
        p->OnSwap(item);
      }
    }
    g_session_control.recountReceiveProgress();
    // The flags as they stand after the move become the new baseline, so a later Undo does not
    // clear those the move raised.
    takeUndoSnapshot();
    refreshDialog();
  } else if (!copy && isGroupOpen(GROUP_PORTS) && g_system_model == MODEL_QX2000) {
    // The Ports group has no current item number, so 0 is passed. Copy never reaches this branch.
    if (ProgrammingPage* p = activeProgrammingPage()) p->OnSwap(0);
    takeUndoSnapshot();
  }
  connectionText();
}

// Acts only on the shown station or trunk; with any other group open it does nothing.
void Workspace::OnDefault() {
  if (isGroupOpen(GROUP_STATIONS)) {
    if (g_session_control.online() && !stationDataStarted(1)) return;
    if (ProgrammingPage* p = activeProgrammingPage()) p->OnDefault(m_dlg.m_nStation);
    takeUndoSnapshot();
  } else if (isGroupOpen(GROUP_TRUNKS)) {
    if (g_session_control.online() && !trunkDataStarted(1)) return;
    if (ProgrammingPage* p = activeProgrammingPage()) p->OnDefault(m_dlg.m_nTrunk);
    takeUndoSnapshot();
    refreshDialog();
  }
}

namespace {

struct SlotCommandTexts {
  const char* receiving;
  const char* sending;
  const char* pending;
  int pendingOp;
};

constexpr SlotCommandTexts kInitTexts = {
    "Data reception must be complete in order to initialize the slots in the system.\nClick OK "
    "to proceed, or CANCEL to abort and try again later.",
    "Sending of data to the system must be complete in order to initialize the slots in the "
    "system.\nClick OK to have the slots initialized when sending is complete, or CANCEL to "
    "abort.",
    "System Slot Init Pending", PENDING_SLOTS_INIT};

constexpr SlotCommandTexts kAutoIdTexts = {
    "Data reception must be complete in order to Auto ID the system.\nClick OK to proceed, or "
    "CANCEL to abort and try again later.",
    "Sending of data to the system must be complete in order to Auto ID the system.\nClick OK "
    "to have the system Auto IDed when sending is complete, or CANCEL to abort.",
    "System Auto ID Pending", PENDING_SLOTS_AUTO_ID};

// Marks every slot entry, whatever its old value, in the same three arrays that undoCells lists
// for the Ports group.
void setSlotChangeFlags() {
  g_slot_station_modified.fill(1);
  g_slot_trunk_modified.fill(1);
  g_slot_t1e1_modified.fill(1);
}

}  // namespace

void Workspace::OnSlotsInit() { runSlotCommand(false); }
void Workspace::OnSlotsAutoId() { runSlotCommand(true); }

// While data is moving the command is only deferred, and the slot page is not touched. Otherwise
// it needs the QX2000 model and an open Ports sheet whose active page has a window, and it returns
// quietly when one of these is lacking.
void Workspace::runSlotCommand(bool autoId) {
  const SlotCommandTexts& texts = autoId ? kAutoIdTexts : kInitTexts;
  const bool receiving = g_session_control.receiving();
  // Either sign of sending is enough to defer. If receiving is true as well, the receiving text is
  // the one shown.
  const bool sending = g_session_control.sendPassActive() || g_session_control.sending();
  if (receiving || sending) {
    if (AfxMessageBox(QString::fromLatin1(receiving ? texts.receiving : texts.sending),
                      MB_OKCANCEL) != IDOK)
      return;
    // One deferred command at a time: the last one asked for.
    g_session_control.deferCommand(static_cast<PendingOp>(texts.pendingOp));
    m_dlg.setPaneText(3, QString::fromLatin1(texts.pending));
    m_dlg.repaint();
    return;
  }
  // Only initialization asks for confirmation; Auto ID goes straight on. No also clears pane 3,
  // where the pending text of a deferred command is shown.
  if (!autoId && AfxMessageBox(QStringLiteral("Are You Sure?"), MB_YESNO) != IDYES) {
    m_dlg.setPaneText(3, QString());
    return;
  }
  if (g_system_model != MODEL_QX2000) return;
  // A deferred command may find the Ports sheet gone: it is shown again, so that the slot page
  // that does the work has its window.
  if (!isGroupOpen(GROUP_PORTS)) openGroup(GROUP_PORTS);
  // Opening can fail, for instance when the page being left refuses to store its edits, so the
  // group is tested again before its page is used.
  if (!isGroupOpen(GROUP_PORTS)) return;
  PropertyPage* page = activePage();
  if (page == nullptr || !page->hasWindow()) return;
  ProgrammingPage* p = asProgrammingPage(page);
  if (p == nullptr) return;
  // Read before the command runs, so a connection that changes during the exchange does not alter
  // whether the slots are marked.
  const bool online = g_session_control.online();
  // Online the page's command reads the slot status (9900) first, on the line it holds.
  const bool changed = autoId ? p->SyncSystemCardTypes() : p->InitializeSlots();
  // A command the installer cancelled, or whose exchange failed, marks nothing to send.
  if (online && changed) setSlotChangeFlags();
  // Taken after the slot flags are set, so Undo on the Ports page finds them at 1 in the snapshot
  // and leaves them raised.
  takeUndoSnapshot();
}

}  // namespace qx::gui
