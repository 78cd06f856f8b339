#pragma once
// What the main dialog calls but other parts of the program provide: the data file commands, the
// connection and the communication thread, the workspace. Each part fills its hooks from an
// extension function registered where it is defined:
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
  // Menu, toolbar and button commands by id (CommandId) that the shell does not handle itself:
  // Open, Save, Import, Online, Remote, Close and Break, Send, receive all, the Tools utilities,
  // the group, sub-group and navigation buttons.
  std::map<int, std::function<void()>> commands;

  // Data file. Save As returns true only when the file was written.
  std::function<bool()> fileSaveAs;
  // The save dialog alone, for a session whose line is gone (true: a file was written).
  std::function<bool()> saveToFileOnly;
  // Online exit, Yes to sending: commits the pages, asks the thread to send the changed
  // programs, offers to save them to a file.
  std::function<void()> saveOnExit;
  // Waits, bounded and painting, until the send pass asked for has ended; false when it has not
  // ended within the bound or cannot start while a command holds the line (the exit then defers
  // itself until the pass has ended).
  std::function<bool()> waitForSendPass;

  // Workspace.
  // The shown group's pages write their edits before the database leaves (Save, Save As,
  // Send); false when a page refused an entry: the command stops and the page stays shown.
  std::function<bool()> commitShownGroup;
  // Offline, before a data file is written (Save, Save As, Close, Exit, File New and Open over
  // changes): the shown group's pages store their edits, the station change flags fold into the
  // programs', and the controls show the stored values again. A page that refuses its data stops
  // the store there.
  std::function<void()> storeShownPagesForFile;
  // The Send command online: the open group's pages are committed and the thread is asked to
  // send the changed programs.
  std::function<void()> send;
  std::function<void()> clearPageModifiedFlags;
  // The thread's refresh: the open group (or System sub-group) that waited as `group` takes the
  // data that came.
  std::function<void(qx::core::WaitingGroup group)> refreshGroup;
  std::function<void()> destroyGroupSheets;       // every group sheet, no page committed
  std::function<void()> selectSystemOptionsPage;  // File New opens System on its Options
  // After Close: no group sheet left, the navigation and the copy and swap bookkeeping as at
  // program start (the voice-mail System sheet keeps its page).
  std::function<void()> resetWorkspaceAfterClose;

  // Connection.
  std::function<void()> fileClose;  // ends the open session and resets the database
  // The line is gone (the thread said so): Close without offering to send, the changes
  // offered for saving to a file instead.
  std::function<void()> closeLostSession;
  // The line of the open session went (the thread said so) and the session has not ended: Exit
  // offers the changes for a file, as Close does, never for sending.
  std::function<bool()> sessionLineLost;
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

  // Communication thread (the comm bridge): started once a logon has downloaded the system
  // programs; stopped, its wait broken and joined before Close or Exit touches the port.
  std::function<void()> startCommunicationThread;
  std::function<void()> stopCommunicationThread;
  // Close after a broken-off download, Yes to sending: a thread that the break ended is started
  // again to send (and only to send) before the session ends.
  std::function<void()> resumeThreadToSend;

  // The dialogs the bridge's commands ask: the slot conflict question of Send and the region
  // question of Initialize Toll Restriction. A hook left empty takes the default given.
  // SlotConflictDialog ("Slot Conflict!", of the slot pages): 0 System, 1 Program (the
  // default), 2 Cancel.
  std::function<int()> slotConflictDialog;
  // TollRestrictionRegionSelection ("Select a region", dialog 940, of the toll restriction
  // pages): the region chosen with OK; the default is Cancel.
  std::function<std::optional<int>(int current)> selectTollRegion;
  // The Toll Restriction group shown on a region's pages; empty: the group command.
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
