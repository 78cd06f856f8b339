// Puts the workspace into the main dialog: its commands and its hooks of the shell.
#include <QPointer>

#include "core/database/change_flags.h"
#include "gui/shell/commands/file_commands.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/main/shell_services.h"
#include "gui/shell/workspace/workspace.h"

namespace qx::gui {
namespace {

using Handler = void (Workspace::*)();

void installWorkspace(CProgrammingMainDlg& dlg, ShellServices& services) {
  auto* ws = new Workspace(dlg);
  const std::pair<int, Handler> commands[] = {
      {ID_GROUP_SYSTEM, &Workspace::OnProgrammingSystem},
      {ID_GROUP_PORTS, &Workspace::OnProgrammingPorts},
      {ID_GROUP_STATIONS, &Workspace::OnProgrammingStations},
      {ID_GROUP_TRUNKS, &Workspace::OnProgrammingTrunks},
      {ID_GROUP_EXT_NUMBERING, &Workspace::OnProgrammingExtensionNumbering},
      {ID_GROUP_TOLL_RESTRICTION, &Workspace::OnProgrammingTollRestriction},
      {ID_GROUP_DSS_CONSOLE, &Workspace::OnProgrammingDssConsole},
      {ID_GROUP_SYSTEM_SPEED_DIAL, &Workspace::OnProgrammingSystemSpeedDial},
      {ID_GROUP_VOICE_MAIL, &Workspace::OnProgrammingVoiceMail},
      {ID_SYSTEM_OPTIONS, &Workspace::OnSystemOptions},
      {ID_SYSTEM_COS, &Workspace::OnSystemCos},
      {ID_SYSTEM_ACCOUNTS, &Workspace::OnSystemAccounts},
      {ID_SYSTEM_GROUPS, &Workspace::OnSystemGroups},
      {ID_SYSTEM_TIMERS, &Workspace::OnSystemTimers},
      {ID_SYSTEM_CALLER_ID, &Workspace::OnSystemCallerId},
      {ID_SYSTEM_DID, &Workspace::OnSystemDid},
      {ID_SYSTEM_SLOTS, &Workspace::OnSystemSlots},
      {ID_EXT_NUMBERING_SYSTEM, &Workspace::OnExtNumberingSystem},
      {ID_EXT_NUMBERING_STATIONS, &Workspace::OnExtNumberingStations},
      {ID_EXT_NUMBERING_TRUNKS, &Workspace::OnExtNumberingTrunks},
      {ID_VOICE_MAIL_SYSTEM, &Workspace::OnVoiceMailSystem},
      {ID_VOICE_MAIL_OPTIONS, &Workspace::OnVoiceMailOptions},
      {ID_VOICE_MAIL_MASTER, &Workspace::OnVoiceMailMaster},
      {ID_VOICE_MAIL_ROUTING, &Workspace::OnVoiceMailRouting},
      {ID_VOICE_MAIL_ANSWER, &Workspace::OnVoiceMailAnswer},
      {ID_VOICE_MAIL_ACTION, &Workspace::OnVoiceMailAction},
      {ID_NAV_FIRST, &Workspace::OnFirst},
      {ID_NAV_PREV, &Workspace::OnPrev},
      {ID_NAV_NEXT, &Workspace::OnNext},
      {ID_NAV_GOTO, &Workspace::OnGoto},
      {ID_COPY, &Workspace::OnCopy},
      {ID_SWAP, &Workspace::OnSwap},
      {ID_DEFAULT, &Workspace::OnDefault},
      {ID_UNDO, &Workspace::OnUndo},
      {ID_PORTS_INIT, &Workspace::OnSlotsInit},
      {ID_PORTS_AUTO_ID, &Workspace::OnSlotsAutoId},
  };
  for (const auto& [id, handler] : commands) {
    services.commands[id] = [ws, handler = handler] {
      (ws->*handler)();
      ws->afterCommand();
    };
  }
  const int consoles[] = {ID_DSS_CONSOLE_1, ID_DSS_CONSOLE_2, ID_DSS_CONSOLE_3, ID_DSS_CONSOLE_4};
  for (int c = 0; c < 4; ++c) {
    services.commands[consoles[c]] = [ws, c] {
      ws->OnDssConsole(c);
      ws->afterCommand();
    };
  }
  // One commit of the shown group for the menu and button commands, the file commands (also
  // when they save from File New or Exit) and Send.
  services.commitShownGroup = [guard = QPointer<Workspace>(ws)] {
    return !guard || guard->commitShownGroup();
  };
  services.refreshGroup = [guard = QPointer<Workspace>(ws)](qx::core::WaitingGroup group) {
    if (guard) guard->refreshGroup(group);
  };
  services.destroyGroupSheets = [ws] { ws->destroyGroupSheets(); };
  fileCommandHooks().reloadOtherShownPages = [guard = QPointer<Workspace>(ws)] {
    if (guard) guard->reloadOtherShownPages();
  };
  fileCommandHooks().reportShownGroup = [guard = QPointer<Workspace>(ws)] {
    if (guard) guard->reportShownGroup();
  };
  services.selectSystemOptionsPage = [ws] { ws->selectSystemOptionsPage(); };
  services.resetWorkspaceAfterClose = [guard = QPointer<Workspace>(ws)] {
    if (guard)
      guard->resetAfterClose();
    else
      resetWorkspaceState(g_workspace, /*keepVoiceMailSystemPage=*/true);
  };
  services.clearPageModifiedFlags = [] { g_change_flags.ClearPageModifiedFlags(); };
}

}  // namespace

QX_REGISTER_SHELL_EXTENSION(installWorkspace);

}  // namespace qx::gui
