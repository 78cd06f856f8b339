#pragma once
// A main dialog as the program builds it, on fresh globals and without a settings file.
#include <QFile>
#include <memory>

#include "core/database/paths.h"
#include "core/database/secret_store.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/page_groups.h"
#include "tests/gui/support/app_globals.h"

namespace qx::test {

struct MainDialogFixture {
  qx::core::MemorySecretStore store;
  std::unique_ptr<qx::gui::CProgrammingMainDlg> dlg;

  // The dialog's size is fixed (it fits its contents and only grows); a test may set it wider,
  // or pass a width of 0 to keep the size the program gives it.
  explicit MainDialogFixture(int width = 800) {
    resetAppGlobals();
    qx::gui::registerPageGroups();
    QFile::remove(QString::fromStdString(qx::core::settingsFilePath().string()));
    dlg = std::make_unique<qx::gui::CProgrammingMainDlg>();
    dlg->setSecretStore(&store);
    dlg->Create();
    if (width > 0) dlg->setFixedSize(width, 600);
  }
};

}  // namespace qx::test
