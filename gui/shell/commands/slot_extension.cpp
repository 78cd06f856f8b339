// The slot pages' services from the shell: the conflict dialog for Send, File Open and Import,
// the reception of the slot programs after "&System", and the session over the connection.
#include <QPointer>

#include "core/programs/link_transport.h"
#include "core/programs/system_programs.h"
#include "core/session/send_commands.h"
#include "core/session/session_control.h"
#include "gui/framework/responsive_run.h"
#include "gui/pages/ports/slot_conflict_dialog.h"
#include "gui/pages/ports/slot_services.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/commands/file_commands.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/main/shell_services.h"

namespace qx::gui {
namespace {

void withSlotSession(const std::function<void(qx::programs::ProgramSession&)>& work) {
  auto s = qx::programs::globalProgramSession(transportOver(connectionLink()),
                                              &qx::session::g_session_control);
  work(s);
}

void installSlotServices(CProgrammingMainDlg& dlg, ShellServices& services) {
  QPointer<CProgrammingMainDlg> owner(&dlg);
  services.slotConflictDialog = [owner] { return runSlotConflictDialog(owner); };
  fileCommandHooks().slotConflict = [owner] {
    switch (runSlotConflictDialog(owner)) {
      case qx::session::SLOT_CONFLICT_SYSTEM:
        return SlotChoice::System;
      case qx::session::SLOT_CONFLICT_CANCEL:
        return SlotChoice::Cancel;
      default:
        return SlotChoice::Program;
    }
  };
  fileCommandHooks().receiveSlotPrograms = [owner] {
    runWhileResponsive(owner, [] {
      withSlotSession([](qx::programs::ProgramSession& s) {
        qx::programs::ReceiveProgram9902(s, -1);
        qx::programs::ReceiveProgram9903(s, -1);
        qx::programs::ReceiveProgram9904(s, -1);
      });
    });
  };
  slotServices().withSession = withSlotSession;
}

const ShellExtensionRegistration kSlotServices(installSlotServices);

}  // namespace
}  // namespace qx::gui
