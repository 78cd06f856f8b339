#pragma once
// The programming workspace of the main dialog: the group and sub-group handlers, the one sheet
// shown in the work area, navigation over stations, trunks, toll levels and speed-dial blocks,
// the Copy, Swap, Default and Undo dispatch to the active page, and the commit of page data
// before the database is saved or sent.
//
// One sheet exists at a time. Which page of each sheet was active last is kept by flag key in
// g_workspace and restored when the sheet is built again. Every operation that leaves a page or
// lets the database go (another group or sub-group, navigation, Save, Send) first has the page
// store its edits; a page that refuses stops the operation and stays shown.
//
// The communication thread is reached only through the session object (stage requests, the
// groups waiting) and reaches the workspace only through the comm bridge's handlers of its
// posted messages (gui/shell/bridge/comm_bridge.h): the refresh of a group whose data came
// (refreshGroup), and the Copy, Swap, Undo and slot commands they run again.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/online_data.h"
#include "gui/shell/workspace/workspace_state.h"

namespace qx::gui {

class CProgrammingMainDlg;
class PropertyPage;
class PropertySheet;
class ProgrammingPage;

class Workspace : public QObject {
  Q_OBJECT
 public:
  explicit Workspace(CProgrammingMainDlg& dlg);
  ~Workspace() override;

  // The workspace of a main dialog (every dialog gets one).
  static Workspace* of(CProgrammingMainDlg& dlg);

  // Where the workspace finds the object of a page class: the main dialog's registered pages,
  // unless one is put in its place here (tests put their own pages under the table's names).
  void setPageOverride(const std::string& className, PropertyPage* page);
  PropertyPage* findPage(const std::string& className) const;

  // Group handlers (the group buttons).
  void OnProgrammingSystem();
  void OnProgrammingPorts();
  void OnProgrammingStations();
  void OnProgrammingTrunks();
  void OnProgrammingExtensionNumbering();
  void OnProgrammingTollRestriction();
  void OnProgrammingDssConsole();
  void OnProgrammingSystemSpeedDial();
  void OnProgrammingVoiceMail();
  void openGroup(GroupId group);
  // The group's data was replaced under its pages (received again, a file read): a shown sheet
  // of it is built anew without committing its pages; another open group is left as usual.
  void reopenGroup(GroupId group);

  // Sub-group handlers (the top-row buttons of System, Extension Numbering, DSS, Voice Mail).
  void OnSystemOptions() { switchSubgroup(GROUP_SYSTEM, SYSTEM_OPTIONS); }
  void OnSystemCos() { switchSubgroup(GROUP_SYSTEM, SYSTEM_COS); }
  void OnSystemAccounts() { switchSubgroup(GROUP_SYSTEM, SYSTEM_ACCOUNTS); }
  void OnSystemGroups() { switchSubgroup(GROUP_SYSTEM, SYSTEM_GROUPS); }
  void OnSystemTimers() { switchSubgroup(GROUP_SYSTEM, SYSTEM_TIMERS); }
  void OnSystemCallerId() { switchSubgroup(GROUP_SYSTEM, SYSTEM_CALLER_ID); }
  void OnSystemDid() { switchSubgroup(GROUP_SYSTEM, SYSTEM_DID); }
  void OnSystemSlots() {}
  void OnExtNumberingSystem() { switchSubgroup(GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM); }
  void OnExtNumberingStations() { switchSubgroup(GROUP_EXT_NUMBERING, EXT_NUM_STATIONS); }
  void OnExtNumberingTrunks() { switchSubgroup(GROUP_EXT_NUMBERING, EXT_NUM_TRUNKS); }
  void OnDssConsole(int console) { switchSubgroup(GROUP_DSS_CONSOLE, console); }
  void OnVoiceMailSystem() { switchSubgroup(GROUP_VOICE_MAIL, VM_SYSTEM); }
  void OnVoiceMailOptions() { switchSubgroup(GROUP_VOICE_MAIL, VM_OPTIONS); }
  void OnVoiceMailMaster() { switchSubgroup(GROUP_VOICE_MAIL, VM_MASTER); }
  void OnVoiceMailRouting() { switchSubgroup(GROUP_VOICE_MAIL, VM_ROUTING); }
  void OnVoiceMailAnswer() { switchSubgroup(GROUP_VOICE_MAIL, VM_ANSWER); }
  void OnVoiceMailAction() { switchSubgroup(GROUP_VOICE_MAIL, VM_ACTION); }
  void switchSubgroup(GroupId group, int subgroup);

  // The shown group's pages write their edits (Save, Save As, Send); false when a page refused:
  // the command stops and the page stays shown. With no group open it commits nothing.
  bool commitShownGroup();
  // Save and Save As, after commitShownGroup: the shown sheet's report of the data it holds
  // (SheetDef::storedReport). It writes nothing.
  void reportShownGroup();
  // The shown sheet goes without any page being committed (File New, Close, the dialog's end).
  void destroyGroupSheets();
  // After the tables changed under the pages (File Import): every shown page but the active one
  // drops the edits it holds and shows the tables.
  void reloadOtherShownPages();
  // File Close: no group open, every group back on its first sub-group and first page, the
  // Station, Trunk and Level fields on 1.
  void resetAfterClose();

  // Navigation buttons and their states.
  void OnFirst();
  void OnPrev();
  void OnNext();
  void OnGoto();
  void EnableNavigationAtFirst();
  void EnableNavigationAtLast();
  void EnableNavigationAll();
  void DisableNavigation();
  void ShowStationExtension();
  void ShowTrunkExtension();

  // Copy, Swap, Default and Undo.
  void OnCopy();
  void OnSwap();
  void OnDefault();
  void OnUndo();

  // Slot commands of the Ports group.
  void OnSlotsInit();
  void OnSlotsAutoId();

  // The thread's refresh: the data of the group (or System sub-group) that waited as `waiting`
  // came. A sheet whose shown flag went with the refresh is built again from the tables, its
  // active page storing its edits first (a page that refuses keeps the sheet); System, Ports and
  // Extension Numbering keep theirs. A group left meanwhile stays closed.
  void refreshGroup(qx::core::WaitingGroup waiting);

  // After every command: the group and sub-group buttons show which one is pushed (a click whose
  // handler did nothing is put back).
  void afterCommand() { applyButtonStates(); }
  // The File New start: the System group opens on its Options sheet and Setup page.
  void selectSystemOptionsPage();

  // What is shown.
  PropertySheet* shownSheet() const { return m_sheet; }
  const SheetDef* shownSheetDef() const { return m_sheetDef; }
  PropertyPage* activePage() const;
  bool isGroupOpen(GroupId group) const;
  // The pages the shown sheet holds, in tab order.
  std::vector<PropertyPage*> shownPages() const;

  // Pause before a waiting entry is set after a sheet was built for missing data (50 ms, the
  // first requests of the System sub-groups and of speed dial 500 ms); tests shorten it.
  void setWaitingDelayScale(double scale) { m_waitScale = scale; }

 private:
  void runItemMove(qx::session::ItemMove move);
  // The shown-group entry of a System sub-group with data of its own (-1 for the others).
  static int shownOfSystemSubgroup(int subgroup);
  friend class WorkspaceTestAccess;

  void openGroupImpl(GroupId group, bool rebuild);
  void switchSubgroupImpl(GroupId group, int subgroup, bool rebuild);
  // The shown sheet again after its data came: its active page is committed first.
  void rebuildShown(GroupId group, int subgroup);
  // The thread's refresh clears the shown flag of the open group (or System sub-group) whose
  // data came and runs its handler: the handler then builds the sheet again from the tables.
  bool refreshRequested(GroupId group, int subgroup) const;
  void refreshShown(GroupId group, int subgroup);

  // Building and leaving.
  bool buildSheet(GroupId group, int subgroup);
  void destroySheet();
  bool leaveShownGroup();
  bool commitActivePage(CommitCall call);
  int restoreIndex(const std::vector<const PagePlacement*>& pages) const;
  void noteActivePage();
  void applyLayout(GroupId group);
  void pushGroupButton(GroupId group);
  void pushSubgroupButton(GroupId group, int subgroup);
  void applyButtonStates();
  void setTitle(GroupId group);
  void setControlsEnabled(std::initializer_list<int> ids, bool enabled);
  void connectionText();
  void setPane(const QString& text);
  void refreshDialog();
  void scheduleWaiting(OnDemandData what, int delayMs);
  void groupPostBuild(GroupId group, bool waiting);
  void updateGroupShownFlags();
  bool copySwapGuard(GroupId group);
  void systemOptionsRequest();

  // Navigation: one flow over the open group's axis, the items it moves over
  // (workspace_navigation.cpp).
  bool navigateOpenGroup(int command);
  template <class Axis>
  void navigate(int command);
  ProgrammingPage* activeProgrammingPage() const;
  void runSlotCommand(bool autoId);

  CProgrammingMainDlg& m_dlg;
  std::map<std::string, PropertyPage*> m_overrides;
  QPointer<PropertySheet> m_sheet;
  const SheetDef* m_sheetDef = nullptr;
  std::vector<const PagePlacement*> m_sheetPages;  // the placements of the pages the sheet holds
  bool m_building = false;
  std::map<int, bool> m_pushed;
  int m_waitGeneration = 0;
  double m_waitScale = 1.0;
  // Change flags as they stood when the active page last agreed with the tables (Undo puts
  // back exactly these).
  struct UndoSnapshot {
    const PropertyPage* page = nullptr;
    std::vector<std::pair<std::atomic<int>*, int>> cells;
  } m_undoSnapshot;
  void takeUndoSnapshot();
  // A store wrote part of a page's edits: their flag stays up through an Undo of the rest.
  void keepStoredFlag(std::atomic<int>* flag);

 public:
  // The change flags that the active page's edits raise, for the item it shows.
  std::vector<std::atomic<int>*> undoCells(const PropertyPage* page) const;
};

}  // namespace qx::gui
