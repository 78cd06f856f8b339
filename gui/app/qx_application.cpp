/*
 * Names the application, shows one empty main window and returns the event loop's exit code.
 */
#include "gui/app/qx_application.h"

#include <QApplication>
#include <QMainWindow>

namespace qx::gui {

int runApplication(QApplication& app) {
  QApplication::setApplicationName("QX Administrator");
  QMainWindow w;
  w.setWindowTitle("QX-Zadizi System Administrator");
  w.show();
  return app.exec();
}

}  // namespace qx::gui
