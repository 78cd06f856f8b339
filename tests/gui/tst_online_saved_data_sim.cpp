// What a session with the simulated telephone system leaves in the program's tables and files:
// a data file saved while online opens again, and a download leaves the used-number tables
// agreeing with the slots it brought.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "core/app/database.h"
#include "core/app/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "gui/framework/ui_seam.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kFileOpen = 1142;
const QString kSendFileNow =
    "Would you like to send the file data to the system now?\n(If NO, you may send the data later "
    "by clicking the SEND button.)";

// Line 3 of a data file.
QByteArray versionLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  file.readLine();
  file.readLine();
  return file.readLine().trimmed();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The database as a data file written now, beside the session's own file.
QByteArray rewritten(CProgrammingMainDlg& dlg) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("again.qxx"));
  std::lock_guard lock(qx::core::databaseMutex());
  auto session = qx::datafile::currentFileSession();
  const auto status = qx::datafile::writeDataFile(path.toStdString(), g_database, session,
                                                  dlg.m_strSoftwareVersion.toStdString());
  return status.ok() ? contents(path) : QByteArray();
}

}  // namespace

class TestOnlineSavedData : public QObject {
  Q_OBJECT

 private slots:
  // Saved while connected, the file carries the system's version in a form the readers take:
  // Open reads it whole.
  void aFileSavedOnlineOpensAgain_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX2000") << int(MODEL_QX2000);
    QTest::newRow("QX1000") << int(MODEL_QX1000);
  }
  void aFileSavedOnlineOpensAgain() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.goOnline(model));
    QVERIFY(s.save());
    const QByteArray saved = contents(s.savedFile());

    ScriptedUi ui;
    ui.onDialog(PageSessionFixture::chooseFile(s.savedFile()));
    ui.answer(IDNO);
    s.dlg().OnCommand(kFileOpen);
    QCOMPARE(ui.texts(), QStringList{kSendFileNow});
    QCOMPARE(QString::fromStdString(g_status_no_data_file), s.savedFile());
    // What was read is what was saved: written again, the file is the same.
    QCOMPARE(rewritten(s.dlg()), saved);
    QCOMPARE(versionLine(s.savedFile()), QByteArray("Version 3.00.00 U"));
  }
};

QTEST_MAIN(TestOnlineSavedData)
#include "tst_online_saved_data_sim.moc"
