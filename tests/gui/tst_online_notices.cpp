#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "core/database/paths.h"
#include "core/database/secret_store.h"
#include "core/database/settings_state.h"
#include "gui/dialogs/online/connection_notice_dialog.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::ScriptedUi;

namespace {

constexpr int kBox = ConnectionNoticeDialog::IDC_DO_NOT_SHOW;

// The value of a line of the settings file, counted from 1.
QByteArray settingsLine(int number) {
  QFile file(QString::fromStdString(qx::core::settingsFilePath().string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = file.readAll().split('\n');
  return number <= lines.size() ? lines[number - 1].trimmed() : QByteArray();
}

void writeSettings() {
  qx::core::MemorySecretStore store;
  QVERIFY(qx::core::WriteSettings(store).file.ok());
}

void showNote(bool remote) {
  if (remote) {
    showRemoteNoteUnlessHidden();
  } else {
    showOnlineNoteUnlessHidden();
  }
}

}  // namespace

class TestNotices : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() {
    g_hide_online_note = 0;
    g_hide_remote_note = 0;
  }

  void texts_data() {
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("first");
    QTest::newRow("online") << false
                            << "Completing the online connection will require downloading data "
                               "from the system.";
    QTest::newRow("remote") << true
                            << "Completing the remote connection will require establishing the "
                               "remote connection and downloading data from the system.";
  }
  void texts() {
    QFETCH(bool, remote);
    QFETCH(QString, first);
    ScriptedUi ui;
    ui.onDialog([&](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("QX-Zadizi PC Programming Note"));
      QCOMPARE(d.objectName(), QString::number(remote ? 941 : 944));
      const auto labels = d.findChildren<QLabel*>();
      QCOMPARE(labels.size(), 4);
      QCOMPARE(labels[0]->text(), first);
      QCOMPARE(labels[3]->text(), QString("CLICK OK TO CONTINUE WITH THE ONLINE CONNECTION."));
      QVERIFY(!findControl<QCheckBox>(&d, kBox)->isChecked());
      QVERIFY(findControl<QWidget>(&d, IDCANCEL) == nullptr);
      qx::test::clickControl(&d, IDOK);
    });
    showNote(remote);
    QCOMPARE(ui.dialogs().size(), 1);
  }

  // The box and the way the note is closed decide the flag; the settings file keeps it, and the
  // other note's flag is left alone.
  void flagsReachTheSettingsFile_data() {
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("close");  // IDOK, or Qt::Key_Escape
    QTest::addColumn<int>("flag");
    QTest::newRow("online ticked, OK") << false << true << IDOK << 1;
    QTest::newRow("remote ticked, OK") << true << true << IDOK << 1;
    QTest::newRow("online clear, OK") << false << false << IDOK << 0;
    QTest::newRow("online ticked, Esc") << false << true << int(Qt::Key_Escape) << 0;
    QTest::newRow("remote ticked, Esc") << true << true << int(Qt::Key_Escape) << 0;
  }
  void flagsReachTheSettingsFile() {
    QFETCH(bool, remote);
    QFETCH(bool, tick);
    QFETCH(int, close);
    QFETCH(int, flag);
    {
      ScriptedUi ui;
      ui.onDialog([&](QDialog& d) {
        d.show();
        if (tick) findControl<QCheckBox>(&d, kBox)->click();
        if (close == IDOK) {
          QTest::keyClick(&d, Qt::Key_Return);  // OK has the focus
        } else {
          QTest::keyClick(&d, Qt::Key(close));
        }
      });
      showNote(remote);
    }
    QCOMPARE(remote ? g_hide_remote_note : g_hide_online_note, flag);
    QCOMPARE(remote ? g_hide_online_note : g_hide_remote_note, 0);
    writeSettings();
    QCOMPARE(settingsLine(remote ? 5 : 4), QByteArray::number(flag));
    QCOMPARE(settingsLine(remote ? 4 : 5), QByteArray("0"));

    // A hidden note stays away, also after the settings have been read again.
    qx::core::MemorySecretStore store;
    g_hide_online_note = g_hide_remote_note = 0;
    qx::core::ReadSettings(store);
    QCOMPARE(remote ? g_hide_remote_note : g_hide_online_note, flag);
    ScriptedUi again;
    if (flag == 0) again.onDialog([](QDialog& d) { qx::test::clickControl(&d, IDOK); });
    showNote(remote);
    QCOMPARE(again.dialogs().size(), flag == 0 ? 1 : 0);
  }

  // Any non-zero value hides the note and is written back as it was.
  void otherValuesHideAndStay() {
    g_hide_online_note = 2;
    ScriptedUi ui;
    showOnlineNoteUnlessHidden();
    QVERIFY(ui.dialogs().isEmpty());
    writeSettings();
    QCOMPARE(settingsLine(4), QByteArray("2"));
  }
};

QTEST_MAIN(TestNotices)
#include "tst_online_notices.moc"
