#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "core/database/paths.h"
#include "core/database/secret_store.h"
#include "gui/shell/programming_main_dlg.h"
#include "gui/shell/qx_application.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  // Started as a user starts it, closed with the close box: no question, the settings file
  // is written, and the run ends with 0.
  void startsShowsTheMainDialogAndExitsWritingSettings() {
    qx::test::resetAppGlobals();
    qx::test::ScriptedUi ui;
    const QString settings = QString::fromStdString(qx::core::settingsFilePath().string());
    QFile::remove(settings);
    QString title;
    QString pane0;
    QTimer::singleShot(0, qApp, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dlg = qobject_cast<qx::gui::CProgrammingMainDlg*>(w)) {
          title = dlg->windowTitle();
          pane0 = dlg->paneText(0);
        }
      }
      QApplication::closeAllWindows();
    });
    qx::core::MemorySecretStore store;
    QCOMPARE(qx::gui::runApplication(*qApp, &store), 0);
    QCOMPARE(title, QString("QX-Zadizi System Administrator"));
    QCOMPARE(pane0, QString("No Mode Selected"));
    QVERIFY(QFile::exists(settings));
    QVERIFY(ui.boxes().isEmpty());
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
