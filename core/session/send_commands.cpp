#include "core/session/send_commands.h"

#include <cstdlib>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/programs/download.h"
#include "core/programs/program_table.h"
#include "core/session/change_flag_ops.h"
#include "core/session/end_rule.h"
#include "core/session/session_control.h"

namespace qx::session {

using namespace qx::core;

namespace {

bool online() { return g_session_control.online(); }

const char* connectionText() {
  return g_session_control.remote() ? "Remote Connection" : "Local Connection";
}

// The system's cards replace the programmed ones, which are then not sent.
void takeSystemCards(qx::programs::ProgramSession& s, SendCommandHooks& hooks) {
  for (int program : {9902, 9903, 9904}) {
    hooks.setStatusPane(0, qx::programs::receivingText(program));
    if (auto receive = qx::programs::findReceiver(program)) receive(s, -1);
    hooks.repaint();
  }
  hooks.setStatusPane(0, connectionText());
  ClearSendFlags9902(s.changes);
  ClearSendFlags9903(s.changes);
  ClearSendFlags9904(s.changes);
  qx::programs::ClearSlotChangeFlags9902(s.changes);
  qx::programs::ClearSlotChangeFlags9903(s.changes);
  qx::programs::ClearSlotChangeFlags9904(s.changes);
  g_session_control.forgetShown(SHOWN_PORTS);
  hooks.reopenPortsGroup();
}

void deferReceiveAll(SendCommandHooks& hooks) {
  g_session_control.resumeReceiving();
  g_session_control.deferCommand(PENDING_RECEIVE_ALL, /*undoAfterToll=*/false);
  hooks.setStatusPane(3, "Data Download Pending");
  hooks.repaint();
}

// The received flags of the programs ticked in the selection (the hidden 0504 and 1702 have
// none).
void clearSelectedReceivedFlags(ChangeFlags& changes, const ProgramSelectFlags& flags) {
  const auto& table = programSelectTable();
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (!flags[i]) continue;
    const int program = std::atoi(std::string(table[i].text, 4).c_str());
    if (const CatalogueProgram* p = findCatalogueProgram(program); p && p->received >= 0)
      changes.g_program_received.set(p->received, 0);
  }
}

}  // namespace

bool slotConflict(const SystemDatabase& db) {
  // Unlike Auto-ID, a card programmed where none is reported counts (slot 1's 16 DSTU default too).
  for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
    const int reported = db.g_slot_reported_card_code[slot];
    if (reported == db.g_slot_station_card_code[slot]) continue;
    if (slot > 0 && reported == db.g_slot_trunk_card_code[slot]) continue;
    return true;
  }
  return false;
}

SendRun OnSend(qx::programs::ProgramSession& s, SendCommandHooks& hooks) {
  if (const char* why = SystemOutOfReach()) {
    // What the page shows is kept in the tables, for a file; nothing can reach the system.
    if (!hooks.commitShownGroup()) return SendRun::Stopped;
    FoldStationChangeFlags(s.changes);
    hooks.showMessage(why);
    return SendRun::Committed;
  }
  bool joined = false;
  if (g_session_control.receiving() && !g_session_control.sendPassActive()) {
    if (!hooks.askOkCancel(TEXT_SEND_INTERRUPTS_RECEPTION)) return SendRun::Stopped;
    hooks.setStatusPane(3, "Data Send Pending");
    g_session_control.requestSend();
    hooks.controlsToMembers();
  } else if (g_session_control.sendPassActive()) {
    // Joins the pass in hand; its total covers the new changes.
    g_session_control.joinSendPass(ChangedProgramCount(s.changes, s.model()));
    hooks.controlsToMembers();
    joined = true;
  }
  if (!hooks.commitShownGroup()) return SendRun::Stopped;
  FoldStationChangeFlags(s.changes);
  // Counted again with the open group stored: the changes the installer made on its page are
  // the ones this Send is for.
  if (joined && g_session_control.sendPassActive())
    g_session_control.joinSendPass(ChangedProgramCount(s.changes, s.model()));

  SendRun run = SendRun::Committed;
  if (anyChangePending(s.changes, /*withProgramChanged=*/true) && online()) {
    // The request is raised once the slot check is over (Cancel included), so that no send
    // pass takes the slot programs before the installer has chosen whose cards count.
    s.changes.g_file_data_unsent = 0;
    run = SendRun::Requested;
    bool conflict = false;
    if (s.model() == MODEL_QX2000) {
      std::lock_guard lock(databaseMutex());
      if (!s.db.g_slot_status_unavailable) {
        SlotComboToCardCodes(s.db);
        conflict = slotConflict(s.db);
      }
    }
    if (conflict) {
      const int choice = hooks.slotConflictChoice();
      if (choice == SLOT_CONFLICT_CANCEL) {
        g_session_control.requestSend();
        return SendRun::Stopped;
      }
      if (choice == SLOT_CONFLICT_SYSTEM) takeSystemCards(s, hooks);
    }
    g_session_control.requestSend();
  }
  if (!g_session_control.offline()) {
    hooks.setStatusPane(0, connectionText());
    hooks.setStatusPane(3, "");
  }
  hooks.membersToControls();
  hooks.repaint();
  return run;
}

ReceiveAllRun OnReceiveAll(qx::programs::ProgramSession& s, SendCommandHooks& hooks) {
  if (const char* why = SystemOutOfReach()) {
    hooks.showMessage(why);
    return ReceiveAllRun::Dropped;
  }
  if (g_session_control.receiving()) {
    if (g_session_control.deferred(PENDING_RECEIVE_ALL)) {
      g_session_control.deferredCommandWaits();
      return ReceiveAllRun::Deferred;
    }
    if (!hooks.askOkCancel(TEXT_RECEIVE_ALL_WHILE_RECEIVING)) return ReceiveAllRun::Dropped;
    deferReceiveAll(hooks);
    return ReceiveAllRun::Deferred;
  }
  if (g_session_control.sendPassActive()) {
    if (!hooks.askOkCancel(TEXT_RECEIVE_ALL_WHILE_SENDING)) return ReceiveAllRun::Dropped;
    deferReceiveAll(hooks);
    return ReceiveAllRun::Deferred;
  }
  g_session_control.deferredCommandRan(PENDING_RECEIVE_ALL);  // a pending run is used up
  if (g_session_control.offline() || !g_session_control.active()) return ReceiveAllRun::Dropped;

  // The new download is asked for only once the changes are sent or given up: asked for now,
  // the thread would prepare it before the send pass and forget the edits it was to send. What
  // the pages show is stored first, also when run again behind the thread.
  if (!hooks.commitShownGroup()) return ReceiveAllRun::Dropped;
  FoldStationChangeFlags(s.changes);
  // The changes are given up only once the receive that replaces them is asked for: a program
  // choice cancelled leaves them shown, stored and marked for the next Send.
  bool givenUp = false;
  if (anyChangePending(s.changes, /*withProgramChanged=*/false)) {
    switch (hooks.askYesNoCancel(TEXT_SEND_BEFORE_RECEIVING)) {
      case Answer::Yes:
        OnSend(s, hooks);
        if (!hooks.waitForSendPass()) {
          deferReceiveAll(hooks);
          return ReceiveAllRun::Deferred;
        }
        // The send found the system gone (its notice, or the Send itself, has said so): there
        // is nothing to receive.
        if (g_session_control.systemGone()) return ReceiveAllRun::Dropped;
        // What the system did not take (a program it refused, one the send left out) keeps its
        // marks, and the pane has said how many: the receive would replace it, so it goes to a
        // file first, or is given up, or the command stops with it shown.
        if (anyChangePending(s.changes, /*withProgramChanged=*/false)) {
          switch (hooks.offerFile()) {
            case FileOffer::Kept:
              hooks.membersToControls();
              return ReceiveAllRun::Dropped;
            case FileOffer::Declined:
              givenUp = true;
              break;
            case FileOffer::Saved:
              break;
          }
        }
        break;
      case Answer::No:
        givenUp = true;
        break;
      case Answer::Cancel:
        return ReceiveAllRun::Dropped;
    }
  }
  // The line may have gone while a question was up.
  if (const char* why = SystemOutOfReach()) {
    hooks.showMessage(why);
    return ReceiveAllRun::Dropped;
  }

  const std::optional<ProgramSelectFlags> chosen = hooks.selectPrograms(g_program_select_download);
  if (!chosen) {
    // Changes the installer would not send before the receive stay marked for a Send of his
    // own; a send the system left short is tried again.
    g_session_control.receiveAllDropped(/*sendPending=*/!givenUp);
    hooks.membersToControls();
    return ReceiveAllRun::Dropped;
  }
  if (givenUp) qx::programs::ClearAllChangeFlags(s.changes);
  storeDownloadSelection(*chosen);
  clearSelectedReceivedFlags(s.changes, *chosen);
  g_session_control.requestReReceive();
  hooks.membersToControls();
  hooks.wait(1000);
  hooks.undo();
  hooks.membersToControls();
  return ReceiveAllRun::Requested;
}

}  // namespace qx::session
