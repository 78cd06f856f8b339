#pragma once
#include <memory>

#include "core/database/secret_store.h"

class QApplication;

namespace qx::gui {

struct ShellServices;

// Start-up and exit of the program: defaults, the main dialog, and what happens after it ends.
// `store` keeps the remembered password; null: the desktop's.
int runApplication(QApplication& app, qx::core::SecretStore* store = nullptr);

// What follows the dialog: the log-off of a session still marked open, then the settings file.
void ExitInstance(const ShellServices& services, qx::core::SecretStore& store);

}  // namespace qx::gui
