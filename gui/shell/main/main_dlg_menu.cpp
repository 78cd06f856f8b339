// Menu and toolbar states of the main dialog. A few fixed states are set as a whole by the
// commands that open or close a session; the menu is not recomputed when it opens.
#include <QAbstractButton>
#include <QAction>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

// Commands that need a session: UpdateMenuOffline greys them as a block, the other two states
// enable them. ID_FILE_OPEN and ID_APP_EXIT stand neither here nor in the states' own short lists,
// so those three states leave them as they are.
constexpr std::initializer_list<int> kSessionItems = {
    ID_FILE_CLOSE,          ID_CONNECTION_BREAK,
    ID_FILE_PROPERTIES,     ID_FILE_IMPORT,
    ID_FILE_SAVE_AS,        ID_FILE_SAVE,
    ID_GROUP_SYSTEM,        ID_GROUP_PORTS,
    ID_GROUP_STATIONS,      ID_GROUP_TRUNKS,
    ID_GROUP_EXT_NUMBERING, ID_GROUP_TOLL_RESTRICTION,
    ID_GROUP_DSS_CONSOLE,   ID_GROUP_SYSTEM_SPEED_DIAL,
    ID_GROUP_VOICE_MAIL,    ID_TOOLS_INITIALIZE_TOLL_RESTRICTION};
constexpr std::initializer_list<int> kUtilityItems = {
    ID_UTILITIES_INITIALIZE_SYSTEM, ID_UTILITIES_INITIALIZE_CID_LOG, ID_UTILITIES_RESET_SYSTEM,
    ID_UTILITIES_PC_CARD, ID_UTILITIES_RESET_STATION_PORT};

}  // namespace

// An id without an entry in m_menuItems gives a null action and is skipped, so a call before
// buildMenu has run changes nothing and reports nothing.
void CProgrammingMainDlg::setMenuItems(std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) {
    if (QAction* a = m_menuItems.value(id)) a->setEnabled(enabled);
  }
}

bool CProgrammingMainDlg::isMenuItemEnabled(int id) const {
  QAction* a = m_menuItems.value(id);
  return a != nullptr && a->isEnabled();
}

void CProgrammingMainDlg::UpdateMenuOffline() {
  setMenuItems({ID_FILE_NEW, ID_CONNECTION_ONLINE, ID_CONNECTION_REMOTE}, true);
  setMenuItems(kSessionItems, false);
  setMenuItems(kUtilityItems, false);
}

// ID_FILE_NEW is left as the state before had it: enabled after UpdateMenuOffline, disabled after
// UpdateMenuOnline.
void CProgrammingMainDlg::UpdateMenuFileOpen() {
  setMenuItems({ID_CONNECTION_ONLINE, ID_CONNECTION_REMOTE}, false);
  setMenuItems(kSessionItems, true);
  setMenuItems(kUtilityItems, false);
}

void CProgrammingMainDlg::UpdateMenuOnline() {
  setMenuItems({ID_FILE_NEW, ID_CONNECTION_ONLINE, ID_CONNECTION_REMOTE}, false);
  setMenuItems(kSessionItems, true);
  setMenuItems(kUtilityItems, true);
}

// Looks at six consecutive flags from RECEIVED_0601 on; one that is not zero is enough. The entry
// also belongs to kSessionItems, so a later UpdateMenu call overwrites what is set here.
void CProgrammingMainDlg::OnCommTollMenu() {
  bool received = false;
  for (int i = 0; i < 6; ++i) {
    received = received || g_program_received[qx::core::RECEIVED_0601 + i] != 0;
  }
  setMenuItems({ID_TOOLS_INITIALIZE_TOLL_RESTRICTION}, received);
}

void CProgrammingMainDlg::UpdateToolbarState() {
  struct GroupIcons {
    int button, active, inactive;
  };
  constexpr GroupIcons groups[] = {
      {ID_GROUP_SYSTEM, 32516, 32520},    {ID_GROUP_STATIONS, 159, 267},
      {ID_GROUP_TRUNKS, 160, 32519},      {ID_GROUP_PORTS, 173, 269},
      {ID_GROUP_EXT_NUMBERING, 162, 270}, {ID_GROUP_TOLL_RESTRICTION, 134, 32517},
      {ID_GROUP_DSS_CONSOLE, 158, 266},   {ID_GROUP_SYSTEM_SPEED_DIAL, 133, 264},
      {ID_GROUP_VOICE_MAIL, 169, 32518}};
  const bool active = g_session_control.active();
  // The buttons stay enabled without a session too, and the icon alone tells the difference:
  // ID_GROUP_SYSTEM shows 32516 when active and 32520 when not. A click therefore reaches
  // OnCommand in both cases.
  for (const GroupIcons& g : groups) {
    setButtonIcon(g.button, active ? g.active : g.inactive);
    if (QAbstractButton* b = button(g.button)) b->setEnabled(true);
  }

  struct ToolbarIcons {
    int button, offline, online, none;
  };
  constexpr ToolbarIcons toolbar[] = {
      {ID_FILE_NEW, 256, 32523, 256},        {ID_FILE_OPEN, 257, 257, 257},
      {ID_FILE_SAVE, 259, 259, 32526},       {ID_HIDDEN_1144, 32525, 32525, 32525},
      {ID_CONNECTION_ONLINE, 268, 268, 252}, {ID_CONNECTION_REMOTE, 32522, 32522, 255},
      {ID_FILE_CLOSE, 253, 253, 265},        {ID_RECEIVE_ALL, 32521, 254, 32521}};
  // The member pointer picks the icon column for the whole table. For ID_FILE_NEW the online
  // column gives 32523, the other two give 256.
  auto apply = [&](int ToolbarIcons::*look) {
    for (const ToolbarIcons& t : toolbar) {
      setButtonIcon(t.button, t.*look);
      if (QAbstractButton* b = button(t.button)) b->setEnabled(true);
    }
  };
  auto enable = [this](int id, bool on) {
    if (QAbstractButton* b = button(id)) b->setEnabled(on);
  };
  if (g_session_control.offline()) {
    apply(&ToolbarIcons::offline);
    enable(ID_HIDDEN_1149, false);
    enable(ID_STOP, false);
    enable(ID_OPEN_MANUAL, true);
  } else if (g_session_control.online()) {
    apply(&ToolbarIcons::online);
    enable(ID_HIDDEN_1149, true);
    enable(ID_STOP, true);
    enable(ID_OPEN_MANUAL, true);
  }
  // No session yet, or a line whose logon is still to come.
  if (!g_session_control.active() && !g_session_control.offline()) {
    // Where online() holds but active() does not, the online block has run just before, and this
    // one must come after it to win. A session that is active but neither offline nor online keeps
    // the icons it had.
    apply(&ToolbarIcons::none);
    enable(ID_HIDDEN_1149, false);
    enable(ID_STOP, false);
    enable(ID_OPEN_MANUAL, true);
  }
}

}  // namespace qx::gui
