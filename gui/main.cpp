/*
 * Creates the Qt application first, then returns runApplication's result as exit code.
 */
#include <QApplication>

#include "gui/shell/app/qx_application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return qx::gui::runApplication(app);
}
