#pragma once
class QApplication;

namespace qx::gui {
// Start-up and exit of the program: defaults, the main dialog, and what happens after it ends.
int runApplication(QApplication& app);
}  // namespace qx::gui
