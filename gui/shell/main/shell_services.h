#pragma once
// What the main dialog calls but other parts of the program provide: the data file commands, the
// connection and the communication thread, the workspace. Each part fills its hooks from an
// extension function registered where it is defined; the hooks below stand under the file (of
// gui/shell) that fills them:
//
//   void installWorkspace(CProgrammingMainDlg& dlg, ShellServices& services) {
//     services.commands[ID_GROUP_SYSTEM] = [&dlg] { ... };  // a command the shell dispatches
//     services.destroyGroupSheets = [&dlg] { ... };         // a step inside the shell's work
//   }
//   QX_REGISTER_SHELL_EXTENSION(installWorkspace);
//
// A hook left empty is skipped (commands do nothing; the questions that need one say so).
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "core/database/comm_enums.h"
#include "gui/shell/main/command_ids.h"

namespace qx::gui {

class CProgrammingMainDlg;

struct ShellServices {
  // Menu, toolbar and button commands by id (CommandId) that the shell does not handle itself.
  // Filled by commands/file_commands.cpp (Open, Save, Save As, Import),
  // commands/connection_commands.cpp (Online, Remote, Close and Break, the PC card utility,
  // Initialize Modem, Communications Setup), bridge/comm_bridge.cpp (Send, Receive All, the Tools
  // utilities) and workspace/workspace_install.cpp (the group, sub-group, console and navigation
  // buttons).
  std::map<int, std::function<void()>> commands;

  // ---- Filled by commands/file_commands.cpp: the data file ----
  // Save As; true only when the file was written.
  std::function<bool()> fileSaveAs;
  // The save dialog alone, for a session whose line is gone (true: a file was written).
  std::function<bool()> saveToFileOnly;
  // Yes to sending at the end of a session (Close, Break, Exit, the save on exit): asks the thread
  // to send every changed program and offers to save them to a file beside; true when that file
  // was written.
  std::function<bool()> sendAndOfferFile;

  // ---- Filled by workspace/workspace_install.cpp: the workspace ----
  // The shown group's pages write their edits before the database leaves (Save, Save As,
  // Send); false when a page refused an entry: the command stops and the page stays shown.
  std::function<bool()> commitShownGroup;
  std::function<void()> clearPageModifiedFlags;
  // The thread's refresh: the open group (or System sub-group) that waited as `group` takes the
  // data that came.
  std::function<void(qx::core::WaitingGroup group)> refreshGroup;
  std::function<void()> destroyGroupSheets;       // every group sheet, no page committed
  std::function<void()> selectSystemOptionsPage;  // File New opens System on its Options
  // After Close: no group sheet left, the navigation and the copy and swap bookkeeping as at
  // program start (the voice-mail System sheet keeps its page).
  std::function<void()> resetWorkspaceAfterClose;

  // ---- Filled by commands/connection_commands.cpp: the connection ----
  // File > Close: ends the open session and resets the database; true when the session ended
  // (a Close the installer's answers kept, or one that waits behind a transfer, did not).
  std::function<bool()> fileClose;
  // The system has gone (the thread said the line went, or it restarted): the session ends as
  // Close ends it (the changes offered for a file only), unless an end is under way already,
  // which heeds the system gone itself.
  std::function<void()> closeGoneSession;
  // A session kept after its system has gone lets the line go and goes on offline.
  std::function<void()> keepGoneSessionOffline;
  // Exit during a reception: the wait the thread is in on the line ends now, as Close ends it
  // (abortLineWaits); once the reception has stopped the line is whole again (clearLineAbort).
  std::function<void()> abortLineWaits;
  std::function<void()> clearLineAbort;
  std::function<void()> localEndOfSession;     // exit: the direct line's end-of-session exchange
  std::function<void()> remoteHangUp;          // exit: the modem hang-up
  std::function<void()> releaseSerialObjects;  // the port layer's objects of the session
  // After the dialog has ended with a session still marked open: the log-off of a direct line.
  // It, remoteHangUp and releaseSerialObjects also run once the dialog is gone: they must not
  // use it.
  std::function<void()> logOffAtExit;

  // ---- Filled by bridge/comm_bridge.cpp: the communication thread ----
  // Started once a logon has downloaded the system programs; stopped, its wait broken and joined
  // before Close or Exit touches the port.
  std::function<void()> startCommunicationThread;
  std::function<void()> stopCommunicationThread;
  // Close after a broken-off download, Yes to sending: a thread that the break ended is started
  // again to send (and only to send) before the session ends.
  std::function<void()> resumeThreadToSend;
  // Waits, bounded and painting, until the send pass asked for has ended; false when it has not
  // ended within the bound or cannot start while a command holds the line (the exit then defers
  // itself until the pass has ended).
  std::function<bool()> waitForSendPass;
  // The Send command online: the open group's pages are committed and the thread is asked to
  // send the changed programs.
  std::function<void()> send;

  // ---- The dialogs the bridge's commands ask; a hook left empty takes the default given ----
  // SlotConflictDialog ("Slot Conflict!", of the slot pages), the question of Send: 0 System,
  // 1 Program (the default), 2 Cancel. Filled by commands/slot_extension.cpp.
  std::function<int()> slotConflictDialog;
  // TollRestrictionRegionSelection ("Select a region", dialog 940, of the toll restriction
  // pages), the question of Initialize Toll Restriction: the region chosen with OK; the default
  // is Cancel. Filled by workspace/toll_region_extension.cpp.
  std::function<std::optional<int>(int current)> selectTollRegion;
  // The Toll Restriction group shown on a region's pages; empty: the group command. Filled by
  // workspace/toll_region_extension.cpp.
  std::function<void(int region)> showTollRestrictionGroup;
};

using ShellExtension = void (*)(CProgrammingMainDlg& dlg, ShellServices& services);

class ShellExtensionRegistration {
 public:
  explicit ShellExtensionRegistration(ShellExtension extension);
};

// Every registered extension, in no particular order; each must only fill its own hooks.
void runShellExtensions(CProgrammingMainDlg& dlg, ShellServices& services);

}  // namespace qx::gui

#define QX_REGISTER_SHELL_EXTENSION(fn) \
  static const ::qx::gui::ShellExtensionRegistration qx_shell_extension_##fn(fn)
