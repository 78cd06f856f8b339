#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/paths.h"
#include "core/database/secret_store.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/shell/app/qx_application.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/data_files.h"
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

  // Started as a user starts it, under a file size limit far below a data file's (ulimit -f):
  // File > Save is a message, not the end of the program; the old file stays, with nothing
  // beside it, and the session and its changes stay.
  void aSaveOverTheFileSizeLimitIsAMessage() {
    // A folder of its own: a run that was killed would leave its temporary file behind.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("QX_HOME");
    qputenv("QX_HOME", home.path().toUtf8());
    qx::test::resetAppGlobals();
    qx::test::ScriptedUi ui;
    ui.answerOkBoxes();
    const QString folder = qx::test::dataFolder();
    const QString path = folder + "/kept.qxx";
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("the old file\r\n");
    }
    bool stillActive = false;
    int stillModified = 0;
    QTimer::singleShot(0, qApp, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dlg = qobject_cast<qx::gui::CProgrammingMainDlg*>(w);
        if (!dlg) continue;
        g_system_model = MODEL_QX2000;
        qx::session::g_session_control.beginOffline();
        dlg->m_strSoftwareVersion = "FILE";
        g_status_no_data_file = path.toStdString();
        g_page_modified[0] = 1;
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 200 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        dlg->OnCommand(1143);  // File > Save
        ::setrlimit(RLIMIT_FSIZE, &old);
        stillActive = qx::session::g_session_control.active();
        stillModified = g_page_modified[0];
        g_page_modified[0] = 0;
        qx::session::g_session_control.ended();
      }
      QApplication::closeAllWindows();
    });
    qx::core::MemorySecretStore store;
    const int exitCode = qx::gui::runApplication(*qApp, &store);
    qputenv("QX_HOME", oldHome);
    QCOMPARE(exitCode, 0);
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(ui.boxes()[0].text.contains(path));
    QVERIFY(ui.boxes()[0].text.contains("File too large"));
    QVERIFY(stillActive);
    QCOMPARE(stillModified, 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the old file\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"kept.qxx"});
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
