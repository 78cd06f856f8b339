#pragma once
// A main dialog as the program builds it, on fresh globals and without a settings file.
#include <QFile>
#include <memory>

#include "core/app/paths.h"
#include "core/app/secret_store.h"
#include "gui/app/programming_main_dlg.h"
#include "tests/gui/support/app_globals.h"

namespace qx::test {

struct MainDialogFixture {
  qx::core::MemorySecretStore store;
  std::unique_ptr<qx::gui::CProgrammingMainDlg> dlg;

  explicit MainDialogFixture(int width = 800) {
    resetAppGlobals();
    QFile::remove(QString::fromStdString(qx::core::settingsFilePath().string()));
    dlg = std::make_unique<qx::gui::CProgrammingMainDlg>();
    dlg->setSecretStore(&store);
    dlg->Create();
    dlg->resize(width, 600);
  }
};

}  // namespace qx::test
