#include "gui/shell/main/end_rule_hooks.h"

#include "core/datafile/program_file.h"
#include "core/session/session_control.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::Answer;
using qx::session::g_session_control;

bool WindowEndHooks::changesPending() { return m_dlg.anyUnsavedChange(); }

Answer WindowEndHooks::ask(const std::string& text) {
  const int answer = AfxMessageBox(QString::fromStdString(text), MB_YESNOCANCEL);
  return answer == IDYES ? Answer::Yes : answer == IDNO ? Answer::No : Answer::Cancel;
}

bool WindowEndHooks::saveToFile() {
  const ShellServices& services = m_dlg.services();
  return services.saveToFileOnly && services.saveToFileOnly();
}

bool WindowEndHooks::sendChanges() {
  const ShellServices& services = m_dlg.services();
  // The session ends: a command that waits for the thread with the line held goes, or the send
  // pass would never start; the thread it held goes on to send, the break of its waits over. A
  // thread that an end during the download stopped comes back to send.
  if (g_session_control.dropWaitingCommand() && services.clearLineAbort) services.clearLineAbort();
  if (services.resumeThreadToSend) services.resumeThreadToSend();
  return services.sendAndOfferFile && services.sendAndOfferFile();
}

bool WindowEndHooks::waitForSend() {
  // Without the communication thread there is no pass to wait for.
  const ShellServices& services = m_dlg.services();
  return !services.waitForSendPass || services.waitForSendPass();
}

bool WindowEndHooks::changesInFile() { return qx::datafile::databaseAsLastSaved(); }

}  // namespace qx::gui
