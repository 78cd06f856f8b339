#pragma once
// The end of a session, whichever command or fault brings it: Close, Break, Exit, File New and
// Open over a session, the line lost or found silent, a system that restarted. One rule for all:
// the session ends only when every change is on the system (its send acknowledged), in a file
// written now, or given up by the installer's No. A system that has gone is offered the file
// only. A Cancel, or a save that did not happen, keeps the session with the changes shown.
//
//   WindowEndHooks hooks(dlg);                       // the window's questions and file dialog
//   switch (SettleEndOfSession(hooks)) {
//     case EndVerdict::Ends: ...end the session...   // (and, for Exit, the program)
//     case EndVerdict::Kept: return;                 // the session stays as it is
//     case EndVerdict::Deferred: ...run again once the thread has sent...
//   }
//
// The commit step (what the pages show stored, its edits counted in the flags) and the waits
// behind a transfer in hand (the reception stopped, a send pass finished) come before, in each
// command; what ends the session on the line comes after (session_teardown.h). A session whose
// system has gone lets its line go and goes on offline (KeepSessionOffline): before the rule asks
// when the system's going brings the end, after a Kept answer when it went during a Close or an
// Exit.
#include <string>

#include "core/session/send_commands.h"
#include "core/session/session_control.h"

namespace qx::session {

enum class EndVerdict {
  Ends,      // nothing of the session is lost: it may end
  Kept,      // the session stays, with its changes
  Deferred,  // the send asked for outlasts the wait: the command runs again once it has ended
};

// What the rule needs of the window.
class EndOfSessionHooks {
 public:
  virtual ~EndOfSessionHooks() = default;
  // A change that is neither on the system nor in a file.
  virtual bool changesPending() = 0;
  virtual Answer ask(const std::string& text) = 0;
  // The Save As of what the session holds, the shown pages stored first: true only when the
  // file was written (a page that refused its entries writes none).
  virtual bool saveToFile() = 0;
  // Yes to sending: the shown pages stored, the changed programs are asked for and the file is
  // offered beside them; true when that file was written.
  virtual bool sendChanges() = 0;
  // Until the send pass asked for has ended, bounded; false when it outlasts the bound.
  virtual bool waitForSend() = 0;
  // Every change is in the file the session wrote last, nothing changed since: online a Save
  // leaves its changes marked for the send it asked for, and a send that then fails must not
  // offer them for a file again.
  virtual bool changesInFile() { return false; }
};

// The questions of the end and what the answers let happen. Where only the file can take the
// changes, changes already in one are not offered it again.
EndVerdict SettleEndOfSession(EndOfSessionHooks& hooks);

// The file alone, asked with `text`: Yes saves; only No or a file written let the session go.
// Changes already in the file the session wrote last are not asked about: they count as saved.
FileOffer OfferFile(EndOfSessionHooks& hooks, const std::string& text);

// Why a command that needs the system cannot run, in a session whose system has gone: the text of
// the notice that said it went (a restart says what a lost line says: the session's connection
// is over, and a new connect is the way on). Null while the session's system can be reached, or
// no session is open.
const char* SystemOutOfReach();

inline constexpr const char* TEXT_SEND_BEFORE_CLOSE =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system??";
inline constexpr const char* TEXT_SAVE_CHANGES =
    "Would you like to save the changes you have made to the program?";

}  // namespace qx::session
