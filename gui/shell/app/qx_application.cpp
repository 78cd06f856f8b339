#include "gui/shell/app/qx_application.h"

#include <QApplication>
#include <csignal>

#include "core/database/factory_defaults.h"
#include "core/database/file_read.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/comm_log.h"
#include "core/session/session_control.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/app/keychain_secret_store.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/page_groups.h"

namespace qx::gui {

using qx::session::g_session_control;

void ExitInstance(const ShellServices& services, qx::core::SecretStore& store) {
  if (g_session_control.online()) {
    // A modem line is hung up; a direct line gets the end-of-session frame.
    if (g_session_control.remote() && services.remoteHangUp) {
      services.remoteHangUp();
    } else if (services.logOffAtExit) {
      services.logOffAtExit();
    }
    AfxMessageBox(QStringLiteral(
        "An error occurred during communication with the system.  You may want to check your "
        "system's data to ensure everything is correct."));
    g_session_control.lineClosed();
    if (services.releaseSerialObjects) services.releaseSerialObjects();
  }
  // Entries logged after the thread's last pass still reach comm.log; a log that cannot be
  // written is told once a run, here when no session has told it.
  (void)qx::link::FlushCommLog();
  if (const std::string told = g_comm_log.takeFailureToTell(); !told.empty())
    AfxMessageBox(QString::fromStdString(told), MB_ICONEXCLAMATION);
  // A settings file that cannot be written leaves the old one whole; the user is told, as for
  // a password that cannot be kept.
  const auto written = qx::core::WriteSettings(store);
  if (!written.file.ok()) {
    AfxMessageBox(QString::fromStdString(written.file.message), MB_ICONEXCLAMATION);
  }
  if (!written.password.ok()) {
    AfxMessageBox(QString::fromStdString(written.password.message), MB_ICONEXCLAMATION);
  }
}

int runApplication(QApplication& app, qx::core::SecretStore* store) {
  // A write past the file size limit then fails and is reported like one onto a full disk, the
  // old file kept; the signal would end the program in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication::setApplicationName(QStringLiteral("QX Administrator"));
  if (const std::string problem = qx::core::userFoldersProblem(); !problem.empty()) {
    AfxMessageBox(QString::fromStdString(problem), MB_ICONSTOP);
    return 1;
  }
  std::unique_ptr<qx::core::SecretStore> desktop;
  if (store == nullptr) {
    desktop = makeDesktopSecretStore();
    store = desktop.get();
  }
  // The factory defaults are in place before any window exists; the settings file is read
  // while the dialog initialises, so its values win.
  qx::core::ReadPasswordSettings();
  qx::core::initApplicationDefaults();

  registerPageGroups();
  ShellServices services;
  {
    CProgrammingMainDlg dlg;
    dlg.setSecretStore(store);
    dlg.Create();
    QObject::connect(&dlg, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    dlg.show();
    for (const std::string& note : qx::core::takeRefusedFileNotes())
      AfxMessageBox(QString::fromStdString(note), MB_ICONEXCLAMATION);
    app.exec();
    services = dlg.services();
  }
  ExitInstance(services, *store);
  return 0;
}

}  // namespace qx::gui
