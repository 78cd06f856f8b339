#pragma once
// The Send button and the Receive-all button of the main dialog. Neither exchanges frames with
// the system itself (but for the QX2000 slot check of Send): they commit the open group, fold
// the change flags and leave their requests to the communication thread, joining its work or
// deferring themselves when it is busy. Both run on the dialog's thread; the window's part comes
// through SendCommandHooks.
#include <optional>
#include <string>

#include "core/database/program_selection.h"
#include "core/programs/program_def.h"

namespace qx::session {

enum class Answer { Yes, No, Cancel };

// The file alone offered (end_rule.h): Yes saves; only No or a file written let the data go.
enum class FileOffer {
  Saved,     // Yes, and the file was written
  Declined,  // No: the changes are given up
  Kept,      // Cancel, or a Save As that did not happen
};

// SlotConflictDialog's answers.
inline constexpr int SLOT_CONFLICT_SYSTEM = 0;
inline constexpr int SLOT_CONFLICT_PROGRAM = 1;
inline constexpr int SLOT_CONFLICT_CANCEL = 2;

class SendCommandHooks {
 public:
  virtual ~SendCommandHooks() = default;
  virtual bool askOkCancel(const std::string& text) = 0;
  virtual Answer askYesNoCancel(const std::string& text) = 0;
  virtual void showMessage(const std::string& text) = 0;
  virtual void setStatusPane(int /*pane*/, const std::string& /*text*/) {}
  virtual void controlsToMembers() {}
  virtual void membersToControls() {}
  virtual void repaint() {}
  virtual void wait(int /*ms*/) {}
  // The store of the open group (the first shown of Stations, Trunks, System, Ports, Extension
  // Numbering, Toll Restriction, DSS Console, Voice Mail); false when a page refused its data.
  virtual bool commitShownGroup() { return true; }
  // SlotConflictDialog over the eight slots.
  virtual int slotConflictChoice() = 0;
  virtual void reopenPortsGroup() {}
  // "Programs (Upload/Download)" starting from the choice given; the choice made with OK.
  virtual std::optional<qx::core::ProgramSelectFlags> selectPrograms(
      const qx::core::ProgramSelectFlags& current) = 0;
  virtual void undo() {}
  // Until the send pass asked for has ended (bounded, the window painting); false when it did
  // not end within the bound.
  virtual bool waitForSendPass() { return true; }
  // The changes offered for a file, as the end of a session offers them ("Would you like to
  // save the changes ..."), the shown pages stored first.
  virtual FileOffer offerFile() { return FileOffer::Kept; }
};

enum class SendRun {
  Stopped,    // cancelled, or a page refused its data
  Committed,  // pages committed; nothing to send or not online
  Requested,  // the thread is asked for a send pass
};

// Send: s is the session the slot check receives with (on this thread, between the thread's
// exchanges). In a session whose system has gone the open group is stored and the installer is
// told why nothing can be sent.
SendRun OnSend(qx::programs::ProgramSession& s, SendCommandHooks& hooks);

enum class ReceiveAllRun {
  Dropped,    // cancelled, not online, the session's system has gone, or changes the system did
              // not take were kept
  Deferred,   // the thread is busy: Receive-all waits as a pending command
  Requested,  // the thread is asked to download the chosen programs again
};
// Nothing the installer typed is replaced by the system's data unless it is on the system, in a
// file written now, or given up with No: after a send that did not take every change the changes
// are offered for a file, and a Cancel keeps them shown with nothing received.
ReceiveAllRun OnReceiveAll(qx::programs::ProgramSession& s, SendCommandHooks& hooks);

// The slots whose reported card matches neither programmed card (slot 1 has no trunk card),
// after the choices are turned into card codes.
bool slotConflict(const qx::core::SystemDatabase& db);

inline constexpr const char* TEXT_SEND_INTERRUPTS_RECEPTION =
    "Data reception must be interrupted in order to send changes to the system.\nClick OK to "
    "proceed, or CANCEL to abort.";
inline constexpr const char* TEXT_RECEIVE_ALL_WHILE_RECEIVING =
    "Data reception is already in progress and must be completed in order to perform this "
    "function.\nClick OK to continue download when the current operation completes, or CANCEL "
    "to abort.";
inline constexpr const char* TEXT_RECEIVE_ALL_WHILE_SENDING =
    "Sending of data to the system must be complete in order to perform this function.\nClick OK "
    "to continue download when sending is complete, or Cancel to abort.";
inline constexpr const char* TEXT_SEND_BEFORE_RECEIVING =
    "Changes have been made to the data.  Do you wish to send these to the system before "
    "receiving the system database";

}  // namespace qx::session
