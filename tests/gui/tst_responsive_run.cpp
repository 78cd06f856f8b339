// Serial work run off the window's thread while the program ends: the end leaves every event loop
// at once, and the work still in hand is served by the window until it is done, so the program
// can end instead of waiting on its own worker.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/framework/responsive_run.h"

using namespace qx::gui;

class TestResponsiveRun : public QObject {
  Q_OBJECT
 private slots:
  void aRunTheProgramsEndLeavesStillServesItsWork() {
    QWidget window;
    bool served = false;
    bool returned = false;
    // In the program's own event loop, as the window's commands run.
    QTimer::singleShot(0, [&] {
      runWhileResponsive(&window, [&] {
        // The window ends the program while the work runs (the exit of a dialog that ended)...
        runOnUiThread([] { QCoreApplication::exit(0); });
        // ... and the work still asks the window for something.
        runOnUiThread([&] { served = true; });
      });
      returned = true;
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(served);
    QVERIFY(returned);
    QVERIFY(!responsiveRunActive());
    QVERIFY(window.isEnabled());
  }
};

QTEST_MAIN(TestResponsiveRun)
#include "tst_responsive_run.moc"
