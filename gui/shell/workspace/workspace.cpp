/*
 * Runs the work area of the main dialog: it builds the property sheet of the open group, stores
 * its pages before the group is left, and keeps buttons, titles and session flags in step. Which
 * groups are open and which page was last active lives in g_workspace, so it outlasts the sheet,
 * of which there is one at a time. Leaving goes through leaveShownGroup(), which commits, destroys
 * the sheet and then clears the open flag; buildSheet() itself commits nothing. Each destroyed
 * sheet raises m_waitGeneration, which cancels waits scheduled for it.
 */
#include "gui/shell/workspace/workspace.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/programming_page.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/top_row_layout.h"

namespace qx::gui {

using qx::session::g_session_control;

Workspace::Workspace(CProgrammingMainDlg& dlg) : QObject(&dlg), m_dlg(dlg) {
  // of() finds the workspace by this name among the dialog's direct children, so both must use the
  // same one.
  setObjectName(QStringLiteral("workspace"));
  // A new main dialog is a new run: every group on its first sub-group and page.
  resetWorkspaceState(g_workspace);
  forgetDataRequests();
}

Workspace::~Workspace() { destroySheet(); }

// Null when the dialog has no workspace yet, so callers have to test the result.
Workspace* Workspace::of(CProgrammingMainDlg& dlg) {
  return dlg.findChild<Workspace*>(QStringLiteral("workspace"), Qt::FindDirectChildrenOnly);
}

// A null page takes the override away. Pages are looked up when a sheet is built, so a sheet
// already standing keeps the page it has.
void Workspace::setPageOverride(const std::string& className, PropertyPage* page) {
  if (page == nullptr) {
    m_overrides.erase(className);
  } else {
    m_overrides[className] = page;
  }
}

PropertyPage* Workspace::findPage(const std::string& className) const {
  const auto it = m_overrides.find(className);
  if (it != m_overrides.end()) return it->second;
  return m_dlg.pages().find(className);
}

// The group must be below GROUP_COUNT, as it is used as an index untested.
bool Workspace::isGroupOpen(GroupId group) const {
  return g_workspace.groupOpen[static_cast<std::size_t>(group)] == 1;
}

PropertyPage* Workspace::activePage() const {
  return m_sheet != nullptr ? m_sheet->GetActivePage() : nullptr;
}

ProgrammingPage* Workspace::activeProgrammingPage() const {
  return asProgrammingPage(activePage());
}

std::vector<PropertyPage*> Workspace::shownPages() const {
  std::vector<PropertyPage*> out;
  if (m_sheet == nullptr) return out;
  for (int i = 0; i < m_sheet->GetPageCount(); ++i) out.push_back(m_sheet->GetPage(i));
  return out;
}

// ---- Sheets ----------------------------------------------------------------------------------

int Workspace::restoreIndex(const std::vector<const PagePlacement*>& pages) const {
  if (pages.empty() || m_sheetDef == nullptr) return 0;
  if (m_sheetDef->restore == RestoreRule::First) return 0;
  // The first page marked active decides. With the third of four pages marked the result is 2, but
  // under UnsentFirst it is 0 if one of that page's programs is still unsent.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const auto it = g_workspace.pageActive.find(pages[i]->key());
    if (it == g_workspace.pageActive.end() || it->second != 1) continue;
    if (m_sheetDef->restore == RestoreRule::UnsentFirst) {
      // A page whose programs wait to be sent opens the sheet on its first page.
      for (int entry : pages[i]->unsentEntries) {
        if (g_page_modified.get(entry) == 1) return 0;
      }
    }
    return static_cast<int>(i);
  }
  // No page of this sheet is marked, as when the family's active page is one that only another
  // sheet has.
  return 0;
}

// The old sheet goes before the new one is looked up, so a false result leaves the work area
// without a sheet. Edits on the old pages must have been committed by then.
bool Workspace::buildSheet(GroupId group, int subgroup) {
  destroySheet();
  const int model = g_system_model;
  const SheetDef* def = findSheet(group, subgroup, model);
  if (def == nullptr) return false;
  // Set before the sheet is made, because restoreIndex() reads the restore rule from it.
  m_sheetDef = def;
  m_sheetPages.clear();
  std::vector<PropertyPage*> pages;
  for (const PagePlacement* p : sheetPages(*def, model, tollRegionIsLatinAmerica())) {
    // A placement without a page object is left out of both lists. They must grow together:
    // noteActivePage() uses the tab index to look up the placement.
    if (PropertyPage* page = findPage(p->className())) {
      m_sheetPages.push_back(p);
      pages.push_back(page);
    }
  }
  // The sheet is made on the page to restore, so that only that page loads and gets a window.
  auto* sheet = new PropertySheet(QString(), nullptr, restoreIndex(m_sheetPages));
  sheet->setObjectName(QStringLiteral("group sheet %1").arg(def->placeholder));
  for (PropertyPage* page : pages) sheet->AddPage(page);
  QWidget* area = m_dlg.workArea();
  if (area->layout() == nullptr) {
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(2, 2, 2, 2);
  }
  // While this is set noteActivePage() returns at once, so nothing that runs inside Create() can
  // overwrite the remembered page.
  m_building = true;
  sheet->Create(area);
  area->layout()->addWidget(sheet);
  m_building = false;
  m_sheet = sheet;
  // After the sheet's own handler, so that the page really shown is the one noted.
  connect(sheet->tabBar(), &QTabBar::currentChanged, this, [this] { noteActivePage(); });
  // The signal was not yet connected while the sheet was created, so the page it opened on is
  // noted by hand. This also takes the first undo snapshot.
  noteActivePage();
  sheet->show();
  return true;
}

void Workspace::destroySheet() {
  // A wait scheduled for the old sheet holds the old number and gives up when its timer fires: it
  // kept 4, say, and now finds 5.
  ++m_waitGeneration;
  m_undoSnapshot = {};
  if (m_sheet != nullptr) delete m_sheet.data();
  m_sheet = nullptr;
  m_sheetDef = nullptr;
  m_sheetPages.clear();
}

void Workspace::noteActivePage() {
  if (m_sheet == nullptr || m_sheetDef == nullptr || m_building) return;
  const int index = m_sheet->GetActiveIndex();
  if (index < 0 || index >= static_cast<int>(m_sheetPages.size())) return;
  const std::string key = m_sheetPages[static_cast<std::size_t>(index)]->key();
  // The flags of the whole family are written, 1 for this page and 0 for the rest, including pages
  // on sheets for other models. So one page per family stays marked, and a related sheet opens on
  // it if it has that page.
  for (const std::string& k : familyKeys(*m_sheetDef)) g_workspace.pageActive[k] = k == key;
  takeUndoSnapshot();
}

// Notes the active page's undo cells with their present values. It runs again whenever the page
// changes, is stored or reports its data clean, so the snapshot holds the state since the last
// such moment.
void Workspace::takeUndoSnapshot() {
  m_undoSnapshot = {};
  PropertyPage* page = activePage();
  if (page == nullptr) return;
  m_undoSnapshot.page = page;
  for (std::atomic<int>* cell : undoCells(page)) m_undoSnapshot.cells.emplace_back(cell, *cell);
  if (ProgrammingPage* p = asProgrammingPage(page)) {
    // The same page is noted many times. The unique connection keeps a signal from being connected
    // again each time, which would run the slot several times over.
    connect(p, &ProgrammingPage::dataClean, this, &Workspace::takeUndoSnapshot,
            Qt::UniqueConnection);
    connect(p, &ProgrammingPage::flagStored, this, &Workspace::keepStoredFlag,
            Qt::UniqueConnection);
  }
}

// A flag stored after the snapshot was taken gets 1 as its earlier value, so putting the snapshot
// back leaves it set. A flag that is not in the snapshot is ignored.
void Workspace::keepStoredFlag(std::atomic<int>* flag) {
  for (auto& [cell, before] : m_undoSnapshot.cells)
    if (cell == flag) before = 1;
}

// False means that the field check or the page refused, and the caller must then stay where it is.
// Without an active page there is nothing to refuse, so the result is true.
bool Workspace::commitActivePage(CommitCall call) {
  PropertyPage* page = activePage();
  if (page == nullptr) return true;
  // A tab click or a command moves no focus: the field being edited is checked first.
  if (!runFocusedFieldCheck(page->window())) return false;
  ProgrammingPage* p = asProgrammingPage(page);
  const bool stored =
      call == CommitCall::Store && p != nullptr ? p->StoreToDatabase() : page->OnKillActive();
  // Only a successful commit makes the present values the new starting point for undo. After a
  // refusal the old snapshot stays.
  if (stored) takeUndoSnapshot();
  return stored;
}

// Stores the active page first, since only there can a field be in the middle of an edit. The
// first page that refuses ends the run; pages stored before it are not taken back.
bool Workspace::commitShownGroup() {
  if (!g_workspace.anyGroupOpen() || m_sheet == nullptr) return true;
  if (!commitActivePage(CommitCall::Store)) return false;
  // The other pages shown since the sheet was built; a page never shown has no window and
  // nothing of its own to write.
  for (PropertyPage* page : shownPages()) {
    if (page == activePage() || !page->hasWindow()) continue;
    ProgrammingPage* p = asProgrammingPage(page);
    if (p != nullptr && !p->StoreToDatabase()) return false;
  }
  takeUndoSnapshot();
  return true;
}

void Workspace::reportShownGroup() {
  if (!g_workspace.anyGroupOpen() || m_sheet == nullptr || m_sheetDef == nullptr) return;
  // The report is optional: a sheet without one is passed over silently.
  if (m_sheetDef->storedReport != nullptr) m_sheetDef->storedReport();
}

// The commit needs the sheet and its leave rule, so it comes before destroySheet(), which clears
// both. When it is refused, sheet and open flag stay as they are. The flag is cleared before
// updateGroupShownFlags(), which reads it.
bool Workspace::leaveShownGroup() {
  const int open = g_workspace.openGroup();
  if (open == GROUP_COUNT) return true;
  if (m_sheetDef != nullptr && !commitActivePage(m_sheetDef->leaveCall)) return false;
  destroySheet();
  g_workspace.groupOpen[static_cast<std::size_t>(open)] = 0;
  updateGroupShownFlags();
  return true;
}

void Workspace::reloadOtherShownPages() {
  for (PropertyPage* page : shownPages()) {
    if (page == activePage() || !page->hasWindow()) continue;
    if (ProgrammingPage* p = asProgrammingPage(page)) p->UndoChanges();
  }
}

// Unlike leaveShownGroup() this commits nothing and cannot be refused: what the pages have not
// stored is not written.
void Workspace::destroyGroupSheets() {
  destroySheet();
  g_workspace.groupOpen.fill(0);
  updateGroupShownFlags();
}

void Workspace::resetAfterClose() {
  // The sheet goes first, so that no page is left to write into the workspace state that is reset
  // next.
  destroyGroupSheets();
  resetWorkspaceState(g_workspace, true);
  resetCopySwapDialogFlags();
  forgetDataRequests();
  g_no_group_shown = 0;
  m_dlg.m_nStation = 1;
  m_dlg.m_nTrunk = 1;
  g_session_control.setCurrentTrunk(1);
  // The database goes back to its defaults after a close: toll level 1 in both places.
  m_dlg.m_nBin = 1;
  g_current_toll_level = 1;
  // With the map empty applyButtonStates() touches no button until a group or sub-group button is
  // pushed again.
  m_pushed.clear();
  for (int id : {ID_VOICE_MAIL_SYSTEM, ID_VOICE_MAIL_OPTIONS, ID_VOICE_MAIL_MASTER,
                 ID_VOICE_MAIL_ROUTING, ID_VOICE_MAIL_ANSWER, ID_VOICE_MAIL_ACTION})
    m_dlg.ShowControl(id, false);
}

// Changes only the remembered state and builds no sheet: System counts as closed, and its next
// sheet starts on the options sub-group's first page.
void Workspace::selectSystemOptionsPage() {
  g_workspace.groupOpen[GROUP_SYSTEM] = 0;
  g_workspace.subgroup[GROUP_SYSTEM] = SYSTEM_OPTIONS;
  if (const SheetDef* options = findSheet(GROUP_SYSTEM, SYSTEM_OPTIONS, g_system_model)) {
    const std::string first = options->pages.front().key();
    for (const std::string& k : familyKeys(*options)) g_workspace.pageActive[k] = k == first;
  }
}

// ---- Top row ---------------------------------------------------------------------------------

void Workspace::applyLayout(GroupId group) {
  LayoutContext context;
  context.model = g_system_model;
  context.offline = g_session_control.offline();
  {
    // The lock covers only the reading of the flag. The braces release it before the controls are
    // switched, so the database mutex is not held during that work.
    std::lock_guard lock(qx::core::databaseMutex());
    context.slotStatusUnavailable = g_slot_status_unavailable == 1;
  }
  const std::vector<int> shown = shownTopRowControls(group, context);
  // Every control of the row is set either way, so nothing shown for the group before can stay
  // behind.
  for (int id : topRowControls()) {
    m_dlg.ShowControl(id, std::find(shown.begin(), shown.end(), id) != shown.end());
  }
}

void Workspace::pushGroupButton(GroupId group) {
  const int own = groupDef(group).button;
  for (int id : groupButtons()) m_pushed[id] = id == own;
  applyButtonStates();
}

void Workspace::pushSubgroupButton(GroupId group, int subgroup) {
  const std::vector<int>& buttons = groupDef(group).subgroupButtons;
  // A sub-group outside the list, such as -1, releases all of the group's buttons.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    m_pushed[buttons[i]] = static_cast<int>(i) == subgroup;
  // This button is not among the group's sub-group buttons, so the loop above would leave it
  // pushed.
  if (group == GROUP_EXT_NUMBERING) m_pushed[ID_EXT_NUMBERING_SBCS] = false;
  applyButtonStates();
}

void Workspace::applyButtonStates() {
  // The pushed look of a group or sub-group button is its checked state; a click on a button
  // whose handler did nothing is put back.
  for (const auto& [id, pushed] : m_pushed) {
    if (QAbstractButton* b = m_dlg.button(id)) {
      // Qt ignores setChecked() on a button that is not checkable, so this has to come first.
      b->setCheckable(true);
      b->setChecked(pushed);
    }
  }
}

void Workspace::setTitle(GroupId group) {
  const GroupDef& def = groupDef(group);
  // Title edits 1025 to 1028 map to entries 0 to 3: Toll Restriction with 1027 fills entry 2. Only
  // the string is set here, not the control.
  const int slot = def.titleEdit - 1025;
  if (slot >= 0 && slot < static_cast<int>(m_dlg.m_strHeader.size()))
    m_dlg.m_strHeader[static_cast<std::size_t>(slot)] = QString::fromLatin1(def.title);
}

void Workspace::setControlsEnabled(std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) {
    if (QWidget* w = m_dlg.GetDlgItem(id)) w->setEnabled(enabled);
  }
}

void Workspace::setPane(const QString& text) { m_dlg.setPaneText(0, text); }

// When the session is neither remote nor local, the pane keeps the text it had.
void Workspace::connectionText() {
  if (g_session_control.remote()) setPane(QStringLiteral("Remote Connection"));
  if (g_session_control.local()) setPane(QStringLiteral("Local Connection"));
}

void Workspace::refreshDialog() {
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// The delay is scaled and cut to whole milliseconds: 500 with a scale of 0.5 waits 250. The timer
// is bound to this object, so it does not fire after the workspace is gone.
void Workspace::scheduleWaiting(OnDemandData what, int delayMs) {
  // The entry is set only once the sheet stands, and not at all when the user has moved on.
  const int generation = m_waitGeneration;
  const int delay = static_cast<int>(delayMs * m_waitScale);
  QTimer::singleShot(delay, this, [this, generation, what] {
    if (generation != m_waitGeneration) return;
    g_session_control.groupWaits(static_cast<qx::core::WaitingGroup>(waitingEntryOf(what)));
    // The thread refreshes only a group waiting when its data comes: data that came before the
    // entry was set is shown now, as that refresh would have shown it.
    if (dataPresent(what))
      g_session_control.refreshWaitingGroup(
          [this](qx::core::WaitingGroup group) { refreshGroup(group); });
  });
}

// Indexed by sub-group number. The first sub-group has no shown value of its own, so it gives -1
// like a number out of range.
int Workspace::shownOfSystemSubgroup(int subgroup) {
  static constexpr int kShown[SYSTEM_SUBGROUP_COUNT] = {-1,
                                                        qx::core::SHOWN_COS,
                                                        qx::core::SHOWN_ACCOUNTS,
                                                        qx::core::SHOWN_GROUPS,
                                                        qx::core::SHOWN_TIMERS,
                                                        qx::core::SHOWN_CALLER_ID,
                                                        qx::core::SHOWN_DID};
  return subgroup >= 0 && subgroup < SYSTEM_SUBGROUP_COUNT ? kShown[subgroup] : -1;
}

// Tells the session what is on screen, as read from g_workspace, so the open flag and sub-group
// must be set before the call. The table follows the order of GroupId.
void Workspace::updateGroupShownFlags() {
  static constexpr int kShownOfGroup[GROUP_COUNT] = {qx::core::SHOWN_SYSTEM,
                                                     qx::core::SHOWN_PORTS,
                                                     qx::core::SHOWN_STATIONS,
                                                     qx::core::SHOWN_TRUNKS,
                                                     qx::core::SHOWN_EXTENSION_NUMBERING,
                                                     qx::core::SHOWN_TOLL_RESTRICTION,
                                                     qx::core::SHOWN_DSS_CONSOLE,
                                                     qx::core::SHOWN_SYSTEM_SPEED_DIAL,
                                                     qx::core::SHOWN_VOICE_MAIL};
  using qx::core::ShownGroup;
  const int open = g_workspace.openGroup();
  if (open == GROUP_COUNT) {
    if (g_no_group_shown != 0) {
      g_session_control.groupsShown({qx::core::SHOWN_NONE});
    } else {
      g_session_control.groupsShown({});
    }
    return;
  }
  const auto shown = static_cast<ShownGroup>(kShownOfGroup[open]);
  const int sub = open == GROUP_SYSTEM ? g_workspace.subgroup[GROUP_SYSTEM] : 0;
  // Sub-group 0 is kept out because its -1 is no shown value. System on COS reports SHOWN_SYSTEM
  // and SHOWN_COS, System on its first sub-group only SHOWN_SYSTEM.
  if (sub > 0 && sub < SYSTEM_SUBGROUP_COUNT) {
    g_session_control.groupsShown({shown, static_cast<ShownGroup>(shownOfSystemSubgroup(sub))});
  } else {
    g_session_control.groupsShown({shown});
  }
}

// For Stations only a pending trunk copy or swap raises the question, for Trunks only a station
// one, and for other groups either kind. A "No" returns false and leaves the request pending; a
// "Yes" cancels it before the caller goes on.
bool Workspace::copySwapGuard(GroupId group) {
  bool pending = false;
  QString text = QStringLiteral(
      "You are performing a copy or swap function.  If you exit the current programming group, "
      "the copy/swap request will be cancelled.  Do you wish to proceed?");
  if (group == GROUP_STATIONS) {
    pending = trunkCopyOrSwapPending();
    text = QStringLiteral(
        "You are performing a trunk copy or swap function.  If you exit the current programming "
        "group, the copy/swap request will be cancelled.  Do you wish to proceed?");
  } else if (group == GROUP_TRUNKS) {
    pending = stationCopyOrSwapPending();
  } else {
    pending = anyCopyOrSwapPending();
  }
  if (!pending) return true;
  if (AfxMessageBox(text, MB_YESNO) != IDYES) return false;
  CancelPendingCopySwap();
  return true;
}

}  // namespace qx::gui
