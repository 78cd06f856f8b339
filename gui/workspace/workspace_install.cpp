// Puts the workspace into the main dialog: its commands and its hooks of the shell.
#include <QPointer>

#include "core/app/change_flags.h"
#include "gui/app/file_commands.h"
#include "gui/app/programming_main_dlg.h"
#include "gui/app/shell_services.h"
#include "gui/workspace/workspace.h"

namespace qx::gui {
namespace {

using Handler = void (Workspace::*)();

// Zeroes the modified flags in the shared core state and touches no Workspace object, which is why
// installWorkspace can hand it out below without capturing one. Each flag is named by hand, so a
// new modified flag that is not added here stays set when the shell clears the pages.
void ClearPageModifiedFlags() {
  using namespace qx::core;
  g_page_modified.fill(0);
  g_station_program_modified.fill(0);
  g_trunk_program_modified.fill(0);
  g_toll_table_modified.fill(0);
  // The list holds addresses so that store reaches the global flags themselves and not copies of
  // them.
  for (Flag* f :
       {&g_vm_setup_modified, &g_vm_port_options_modified, &g_vm_trunk_line_access_modified,
        &g_vm_options_modified, &g_vm_master_mailbox_modified, &g_vm_routing_mailbox_modified,
        &g_vm_answer_schedule_modified, &g_vm_dial_action_modified, &g_ring_tones_modified,
        &g_ring_sets_modified, &g_passwords_modified})
    f->store(0);
  g_slot_station_modified.fill(0);
  g_slot_trunk_modified.fill(0);
  g_slot_t1e1_modified.fill(0);
  // The voice-mail ports (200 to 207) keep their station flags.
  for (std::size_t row = 0; row < STATION_ROW_COUNT; ++row) {
    // A plain fill would also wipe the ports from 128 up; here port 127 is the last one cleared in
    // each row, and port 200 keeps its value.
    for (std::size_t port = 0; port < 128; ++port) g_station_modified[row][port] = 0;
  }
  g_trunk_modified.fill(0);
  g_toll_level_modified.fill(0);
  g_mailbox_modified.mailbox.fill(0);
  g_mailbox_modified.dial_action.fill(0);
}

// Creates the Workspace and ties it to the shell in three ways: button ids become entries of
// services.commands, the shell's own callbacks go into services, and the file commands reach it
// through fileCommandHooks. The lambdas that capture ws directly need the Workspace alive whenever
// they run; those with a QPointer cope with its being gone.
void installWorkspace(CProgrammingMainDlg& dlg, ShellServices& services) {
  auto* ws = new Workspace(dlg);
  const std::pair<int, Handler> commands[] = {
      {1001, &Workspace::OnProgrammingSystem},
      {1004, &Workspace::OnProgrammingPorts},
      {1002, &Workspace::OnProgrammingStations},
      {1003, &Workspace::OnProgrammingTrunks},
      {1005, &Workspace::OnProgrammingExtensionNumbering},
      {1006, &Workspace::OnProgrammingTollRestriction},
      {1007, &Workspace::OnProgrammingDssConsole},
      {1008, &Workspace::OnProgrammingSystemSpeedDial},
      {1020, &Workspace::OnProgrammingVoiceMail},
      {1064, &Workspace::OnSystemOptions},
      {1145, &Workspace::OnSystemCos},
      {1147, &Workspace::OnSystemAccounts},
      {1148, &Workspace::OnSystemGroups},
      {1067, &Workspace::OnSystemTimers},
      {1066, &Workspace::OnSystemCallerId},
      {1073, &Workspace::OnSystemDid},
      {1065, &Workspace::OnSystemSlots},
      {1068, &Workspace::OnExtNumberingSystem},
      {1152, &Workspace::OnExtNumberingStations},
      {1069, &Workspace::OnExtNumberingTrunks},
      {1077, &Workspace::OnVoiceMailSystem},
      {1074, &Workspace::OnVoiceMailOptions},
      {1157, &Workspace::OnVoiceMailMaster},
      {1075, &Workspace::OnVoiceMailRouting},
      {1158, &Workspace::OnVoiceMailAnswer},
      {1076, &Workspace::OnVoiceMailAction},
      {1432, &Workspace::OnFirst},
      {1428, &Workspace::OnPrev},
      {1427, &Workspace::OnNext},
      {1429, &Workspace::OnGoto},
      {1009, &Workspace::OnCopy},
      {1010, &Workspace::OnSwap},
      {1011, &Workspace::OnDefault},
      {1013, &Workspace::OnUndo},
      {1021, &Workspace::OnSlotsInit},
      {1029, &Workspace::OnSlotsAutoId},
  };
  for (const auto& [id, handler] : commands) {
    // The handler is copied into the lambda, because the command runs long after this loop and its
    // table have ended.
    services.commands[id] = [ws, handler = handler] {
      (ws->*handler)();
      ws->afterCommand();
    };
  }
  // The position in this array is the console index passed on, so the order matters: button 1071
  // stands third and calls OnDssConsole(2).
  const int consoles[] = {1070, 1154, 1071, 1155};
  for (int c = 0; c < 4; ++c) {
    services.commands[consoles[c]] = [ws, c] {
      ws->OnDssConsole(c);
      ws->afterCommand();
    };
  }
  services.commitShownGroup = [ws] { return ws->commitShownGroup(); };
  // Send commits the open group itself, whoever calls it (Close, Exit, Save, the PC card).
  services.commitOpenGroup = [guard = QPointer<Workspace>(ws)] {
    // Once the Workspace is destroyed the pointer reads null and the answer is true, so a missing
    // work area does not count as a refused entry.
    return !guard || guard->commitShownGroup();
  };
  // The file commands commit as well when they save from File New or Exit; the menu and button
  // commands have already stopped on a refused entry (commitShownGroup) before they ran.
  fileCommandHooks().storeShownGroup = [guard = QPointer<Workspace>(ws)] {
    return !guard || guard->commitShownGroup();
  };
  services.destroyGroupSheets = [ws] { ws->destroyGroupSheets(); };
  fileCommandHooks().reloadOtherShownPages = [guard = QPointer<Workspace>(ws)] {
    if (guard) guard->reloadOtherShownPages();
  };
  services.selectSystemOptionsPage = [ws] { ws->selectSystemOptionsPage(); };
  services.clearPageModifiedFlags = [] { ClearPageModifiedFlags(); };
}

}  // namespace

// installWorkspace is local to this file and nothing here calls it, so this registration is what
// makes it known to the shell.
QX_REGISTER_SHELL_EXTENSION(installWorkspace);

}  // namespace qx::gui
