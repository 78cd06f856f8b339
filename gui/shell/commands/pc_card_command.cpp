// Tools > Online Utilities > PC Card Load/Save: the card dialog over the session's line, once
// the communication thread neither receives nor sends, and held off the line while it is open.
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/session/card_link.h"
#include "core/session/change_flag_ops.h"
#include "core/session/end_rule.h"
#include "core/session/flash_card.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/flash_save_load_dialog.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

const QString kCardPending = QStringLiteral("Flash Save/Load Pending");

void callIf(const std::function<void()>& hook) {
  if (hook) hook();
}

// A session whose system has gone can reach no card: the command says why.
bool systemOutOfReachTold() {
  const char* why = qx::session::SystemOutOfReach();
  if (why != nullptr) AfxMessageBox(QString::fromLatin1(why));
  return why != nullptr;
}

}  // namespace

// While the thread is busy the command waits as a deferred command, or is dropped, as the
// installer chooses. True when the command ends here.
bool ConnectionCommands::deferPcCard() {
  const bool sending = g_session_control.sendPassActive();
  const bool receiving = g_session_control.receiving();
  if (!sending && !receiving) return false;
  // Run again while the thread is still busy: it stays pending, unasked.
  if (g_session_control.deferred(qx::core::PENDING_PC_CARD)) {
    g_session_control.deferCommand(qx::core::PENDING_PC_CARD);
    return true;
  }
  const QString question =
      sending ? QStringLiteral(
                    "Sending of the data to the system must be complete in order to perform PC "
                    "Card Save/Load functions.\nClick OK to continue when sending is complete, "
                    "or CANCEL to abort.")
              : QStringLiteral(
                    "Data reception must be interrupted in order to perform PC Card Save/Load "
                    "functions.\nClick OK to proceed, or CANCEL to abort and try again later.");
  if (AfxMessageBox(question, MB_OKCANCEL) != IDOK) return true;
  g_session_control.deferCardCommand();
  m_dlg.setPaneText(3, kCardPending);
  m_dlg.UpdateData(true);
  m_dlg.repaint();
  pause(connectionTiming().pauseMs);
  return true;
}

// The send question, when changes are unsent. Yes asks for the send pass and the command waits
// behind it as a deferred command: the card's conversations and a send pass must not share the
// line, and the window takes no wait whose end is the thread's. True when the command ends here.
bool ConnectionCommands::sendBeforePcCard(bool deferred) {
  const ShellServices& services = m_dlg.services();
  // Also when run again behind the thread: what was typed meanwhile is stored and counted. A page
  // that refuses its entry stops the command, its line let go.
  if (!m_dlg.commitShownPages()) {
    if (deferred) {
      g_session_control.deferredCommandRan(qx::core::PENDING_PC_CARD);
      g_session_control.releaseLine();
    }
    return true;
  }
  if (!unsentChanges()) return false;
  const int answer = AfxMessageBox(
      QStringLiteral("Changes have been made to the program data.\nWould you like to send "
                     "those changes to the system?"),
      MB_YESNOCANCEL);
  if (answer == IDCANCEL) {
    // The line its deferral held is let go: the download goes on.
    if (deferred) {
      g_session_control.deferredCommandRan(qx::core::PENDING_PC_CARD);
      g_session_control.releaseLine();
    }
    return true;
  }
  if (answer != IDYES) return false;
  // The send pass clears what it has sent; cleared here, the edits would never go.
  callIf(services.resumeThreadToSend);
  callIf(services.send);
  // A system that went while the question was up: the Send has said so.
  if (g_session_control.systemGone()) return true;
  if (!g_session_control.sendOutstanding()) return false;
  g_session_control.deferCardBehindSend();
  m_dlg.setPaneText(3, kCardPending);
  return true;
}

void ConnectionCommands::OnPcCardLoadSave() {
  // The card is the system's: without a line there is nothing to talk to, and a system that has
  // gone says why.
  if (systemOutOfReachTold()) return;
  if (!g_session_control.online()) return;
  if (g_system_model == MODEL_QX1000) {
    AfxMessageBox(QStringLiteral("This option is only available for the QX2000 system."));
    return;
  }
  m_dlg.UpdateData(true);
  if (deferPcCard()) return;

  const bool deferred = g_session_control.deferred(qx::core::PENDING_PC_CARD);
  if (g_session_control.lineHold() == qx::session::LineHold::SendFirst) {
    // Behind the send pass it asked for: asked once, the command waits until the pass has ended.
    if (g_session_control.sendOutstanding()) {
      g_session_control.deferCommand(qx::core::PENDING_PC_CARD);
      return;
    }
  } else if (sendBeforePcCard(deferred)) {
    return;
  }
  // The line may have gone while the question was up.
  if (systemOutOfReachTold()) return;
  // The thread holds while the dialog is open: no send pass starts and the download waits.
  g_session_control.deferredCommandRan(qx::core::PENDING_PC_CARD);
  g_session_control.holdLine();
  {
    session::LinkCardLink cardLink(connectionLink());
    FlashSaveLoadDialog dialog(cardLink, &m_dlg);
    dialog.DoModal();
  }
  // A load restarts the system with the card's database: like a restart by Reset System, the
  // system takes nothing more of this session, and what changed can go to a file only.
  if (session::g_card_load_sent != 0) {
    g_session_control.dropLineHold();
    g_session_control.requestExit();
    g_session_control.systemGone(qx::session::SystemGone::Restarted);
    OnSystemGone();
  }
  g_session_control.releaseLine();
}

}  // namespace qx::gui
