#include "core/session/end_rule.h"

#include "core/session/comm_thread.h"
#include "core/session/session_control.h"

namespace qx::session {

namespace {

// A system that can be sent to: online, and still there.
bool systemReachable() { return g_session_control.online() && !g_session_control.systemGone(); }

EndVerdict asFileOffer(EndOfSessionHooks& hooks) {
  return OfferFile(hooks, TEXT_SAVE_CHANGES) == FileOffer::Kept ? EndVerdict::Kept
                                                                : EndVerdict::Ends;
}

}  // namespace

FileOffer OfferFile(EndOfSessionHooks& hooks, const std::string& text) {
  // A file written since the last change holds them all: offered again, the file would only
  // take what it has.
  if (hooks.changesInFile()) return FileOffer::Saved;
  switch (hooks.ask(text)) {
    case Answer::Cancel:
      return FileOffer::Kept;
    case Answer::No:
      return FileOffer::Declined;
    case Answer::Yes:
      break;
  }
  // A Save As cancelled or refused (its box has said why) counts as Cancel.
  return hooks.saveToFile() ? FileOffer::Saved : FileOffer::Kept;
}

const char* SystemOutOfReach() {
  if (!g_session_control.active() || !g_session_control.systemGone()) return nullptr;
  return g_session_control.whySystemGone() == SystemGone::Silent ? TEXT_SYSTEM_NOT_ANSWERING
                                                                 : TEXT_LINE_LOST_RECEIVING;
}

EndVerdict SettleEndOfSession(EndOfSessionHooks& hooks) {
  if (!g_session_control.active() || !hooks.changesPending()) return EndVerdict::Ends;
  if (!systemReachable()) return asFileOffer(hooks);
  switch (hooks.ask(TEXT_SEND_BEFORE_CLOSE)) {
    case Answer::Cancel:
      return EndVerdict::Kept;
    case Answer::No:
      return EndVerdict::Ends;
    case Answer::Yes:
      break;
  }
  // The line may have gone while the question was up: nothing would reach the system.
  if (!systemReachable()) return asFileOffer(hooks);
  const bool filed = hooks.sendChanges();
  if (!hooks.waitForSend()) return EndVerdict::Deferred;
  if (filed || !hooks.changesPending()) return EndVerdict::Ends;
  // What the system did not take (refused, or the line went during the send) can still go to a
  // file, as the failure of Send itself offers.
  return asFileOffer(hooks);
}

}  // namespace qx::session
