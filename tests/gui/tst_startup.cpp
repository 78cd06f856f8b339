#include <QApplication>
#include <QTest>
#include <QTimer>

#include "gui/app/qx_application.h"

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void startsAndExits() {
    QTimer::singleShot(50, qApp, [] { QApplication::closeAllWindows(); });
    QCOMPARE(qx::gui::runApplication(*qApp), 0);
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
