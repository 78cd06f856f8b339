#pragma once
// What the main dialog calls but other parts of the program provide: the data file commands, the
// connection and the communication thread, the workspace. Each part fills its hooks from an
// extension function registered where it is defined:
//
//   void installWorkspace(CProgrammingMainDlg& dlg, ShellServices& services) {
//     services.commands[1001] = [&dlg] { ... };           // a command the shell dispatches
//     services.destroyGroupSheets = [&dlg] { ... };       // a step inside the shell's own work
//   }
//   QX_REGISTER_SHELL_EXTENSION(installWorkspace);
//
// A hook left empty is skipped (commands do nothing; the questions that need one say so).
#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace qx::gui {

class CProgrammingMainDlg;

struct ShellServices {
  // Menu, toolbar and button commands by id that the shell does not handle itself: Open 1142,
  // Save 1143, Import 32804, Online 32792, Remote 32793, Close 32794 and Break 32821, Send 1012,
  // receive all 1150, the Tools utilities, the group, sub-group and navigation buttons.
  std::map<int, std::function<void()>> commands;
  // Handlers of the messages the communication thread posts (CProgrammingMainDlg::PostMessage),
  // by message number; they run on the dialog's thread.
  std::map<int, std::function<void(long long wParam, long long lParam)>> messages;

  // Data file. Save As returns true only when the file was written.
  std::function<bool()> fileSaveAs;
  // The save dialog alone, for a session whose line is gone (true: a file was written).
  std::function<bool()> saveToFileOnly;
  // Online exit, Yes to sending: commits the pages, asks the thread to send the changed
  // programs, offers to save them to a file.
  std::function<void()> saveOnExit;
  // Waits, bounded and painting, until the send pass asked for has ended; false when it has not
  // ended within the bound (the exit then defers itself until the pass has ended).
  std::function<bool()> waitForSendPass;

  // Workspace.
  // The shown group's pages write their edits before the database leaves (Save, Save As,
  // Send); false when a page refused an entry: the command stops and the page stays shown.
  std::function<bool()> commitShownGroup;
  std::function<void()> send;  // offline it only commits the open group's pages
  std::function<void()> clearPageModifiedFlags;
  std::function<void()> destroyGroupSheets;       // every group sheet, no page committed
  std::function<void()> selectSystemOptionsPage;  // File New opens System on its Options
  // File New: the per-station modified flags into the page-modified flags.
  std::function<void()> foldStationFlagsIntoPages;
  // Exit: the per-station and per-trunk change flags into the per-program flags.
  std::function<void()> foldStationChangeFlags;
  // Exit: the unsaved-changes test of the save-on-exit operation. Empty: the shell's own test.
  std::function<bool()> hasUnsavedChanges;

  // Connection.
  std::function<void()> fileClose;  // ends the open session and resets the database
  // The line is gone (the thread said so): Close without offering to send, the changes
  // offered for saving to a file instead.
  std::function<void()> closeLostSession;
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

  // What Send, the thread's messages and the online utilities need of the workspace and of the
  // pages' dialogs. Empty: the default given.
  std::function<bool()> commitOpenGroup;    // the open group's store; false: a page refused
  std::function<int()> slotConflictDialog;  // 1 System, 0 Program (default), 2 Cancel
  std::function<std::optional<int>(int current)> selectTollRegion;  // OK: the region chosen
  std::function<void(int region)> showTollRestrictionGroup;         // default: command 1006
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
