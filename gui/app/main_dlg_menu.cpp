// Menu and toolbar states of the main dialog. A few fixed states are set as a whole by the
// commands that open or close a session; the menu is not recomputed when it opens.
#include <QAbstractButton>
#include <QAction>

#include "core/app/change_flags.h"
#include "core/app/session_state.h"
#include "gui/app/programming_main_dlg.h"

namespace qx::gui {
namespace {

constexpr std::initializer_list<int> kSessionItems = {32794, 32821, 32784, 32804, 1159, 1143,
                                                      1001,  1004,  1002,  1003,  1005, 1006,
                                                      1007,  1008,  1020,  32819};
constexpr std::initializer_list<int> kUtilityItems = {32814, 32813, 32812, 32796, 32801};

}  // namespace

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
  setMenuItems({1022, 32792, 32793}, true);
  setMenuItems(kSessionItems, false);
  setMenuItems(kUtilityItems, false);
}

void CProgrammingMainDlg::UpdateMenuFileOpen() {
  setMenuItems({32792, 32793}, false);
  setMenuItems(kSessionItems, true);
  setMenuItems(kUtilityItems, false);
}

void CProgrammingMainDlg::UpdateMenuOnline() {
  setMenuItems({1022, 32792, 32793}, false);
  setMenuItems(kSessionItems, true);
  setMenuItems(kUtilityItems, true);
}

void CProgrammingMainDlg::OnCommTollMenu() {
  bool received = false;
  for (int i = 0; i < 6; ++i) {
    received = received || g_program_received[qx::core::RECEIVED_0601 + i] != 0;
  }
  setMenuItems({32819}, received);
}

void CProgrammingMainDlg::UpdateToolbarState() {
  struct GroupIcons {
    int button, active, inactive;
  };
  constexpr GroupIcons groups[] = {{1001, 32516, 32520}, {1002, 159, 267}, {1003, 160, 32519},
                                   {1004, 173, 269},     {1005, 162, 270}, {1006, 134, 32517},
                                   {1007, 158, 266},     {1008, 133, 264}, {1020, 169, 32518}};
  const bool active = g_session_active == 1;
  for (const GroupIcons& g : groups) {
    setButtonIcon(g.button, active ? g.active : g.inactive);
    if (QAbstractButton* b = button(g.button)) b->setEnabled(true);
  }

  struct ToolbarIcons {
    int button, offline, online, none;
  };
  constexpr ToolbarIcons toolbar[] = {{1022, 256, 32523, 256}, {1142, 257, 257, 257},
                                      {1143, 259, 259, 32526}, {1144, 32525, 32525, 32525},
                                      {32792, 268, 268, 252},  {32793, 32522, 32522, 255},
                                      {32794, 253, 253, 265},  {1150, 32521, 254, 32521}};
  auto apply = [&](int ToolbarIcons::*look) {
    for (const ToolbarIcons& t : toolbar) {
      setButtonIcon(t.button, t.*look);
      if (QAbstractButton* b = button(t.button)) b->setEnabled(true);
    }
  };
  auto enable = [this](int id, bool on) {
    if (QAbstractButton* b = button(id)) b->setEnabled(on);
  };
  const bool online = g_local_online != 0 || g_remote_online != 0;
  if (g_offline_session == 1 && !online) {
    apply(&ToolbarIcons::offline);
    enable(1149, false);
    enable(1151, false);
    enable(1156, true);
  } else if (g_offline_session == 0 && (g_local_online == 1 || g_remote_online == 1)) {
    apply(&ToolbarIcons::online);
    enable(1149, true);
    enable(1151, true);
    enable(1156, true);
  }
  if (g_session_active == 0 && g_offline_session == 0 &&
      !(g_local_online != 0 && g_remote_online != 0)) {
    apply(&ToolbarIcons::none);
    enable(1149, false);
    enable(1151, false);
    enable(1156, true);
  }
}

}  // namespace qx::gui
