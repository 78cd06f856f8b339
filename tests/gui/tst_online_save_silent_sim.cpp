// The commands that write a file and send on a line whose system has fallen silent, through the
// window against the simulator: Save and Save As answered Yes to sending, Close and Exit whose
// send outlasts their wait. The send finds the system silent and says so; a change that is in
// the file the command wrote is not offered a file again, one that is not in it is.
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/comm_thread.h"
#include "core/session/end_rule.h"
#include "core/session/session_control.h"
#include "gui/shell/main/command_ids.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

const QString kSaveSends =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system?";
const QString kSave = qx::session::TEXT_SAVE_CHANGES;
const QString kUploadFailed = qx::session::TEXT_LINE_LOST_SENDING;

// How each Save As is answered: a file name typed, or the dialog cancelled.
enum class As { Typed, Cancelled };
// Where the command leaves the window.
enum class Left { NoSession, Offline, Ended };

std::string stationIn(const QString& path, int station) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::datafile::FileSession file;
  if (!qx::datafile::openDataFile(path.toStdString(), *db, file, {}).status.ok()) return {};
  return db->g_station_ext_number[static_cast<std::size_t>(station - 1)];
}

}  // namespace

Q_DECLARE_METATYPE(QList<As>)
Q_DECLARE_METATYPE(QList<int>)

class TestOnlineSaveSilent : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() { QDir(qx::test::dataFolder()).removeRecursively(); }

  // Station 2's number 301 -> 2901, the system silent, then the command and Yes to sending.
  void aChangeInTheFileWrittenIsNotOfferedAgain_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("shortWait");  // the end's wait for its send ends before the send
    // The session has its file already, written before the edit: Save writes it again, with no
    // Save As.
    QTest::addColumn<bool>("current");
    QTest::addColumn<QList<As>>("files");
    QTest::addColumn<bool>("typedAfter");  // station 3 typed once the command returned
    QTest::addColumn<QList<int>>("offers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("left");
    const QList<int> none;
    QTest::newRow("Save, file typed")
        << int(ID_FILE_SAVE) << false << false << QList<As>{As::Typed} << false << none
        << QStringList{kSaveSends, kUploadFailed} << int(Left::NoSession);
    QTest::newRow("Save As, file typed")
        << int(ID_FILE_SAVE_AS) << false << false << QList<As>{As::Typed} << false << none
        << QStringList{kSaveSends, kUploadFailed} << int(Left::NoSession);
    // No file written: the edit is offered for one, as after a plain Send.
    QTest::newRow("Save, Save As cancelled, then typed")
        << int(ID_FILE_SAVE) << false << false << QList<As>{As::Cancelled, As::Typed} << false
        << QList<int>{IDYES} << QStringList{kSaveSends, kUploadFailed, kSave}
        << int(Left::NoSession);
    QTest::newRow("Save As cancelled, then kept")
        << int(ID_FILE_SAVE_AS) << false << false << QList<As>{As::Cancelled} << false
        << QList<int>{IDCANCEL} << QStringList{kSaveSends, kUploadFailed, kSave}
        << int(Left::Offline);
    // What was typed after the file was written is in no file: it is offered one.
    QTest::newRow("Save, file typed, more typed after")
        << int(ID_FILE_SAVE) << false << false << QList<As>{As::Typed, As::Typed} << true
        << QList<int>{IDYES} << QStringList{kSaveSends, kUploadFailed, kSave}
        << int(Left::NoSession);
    QTest::newRow("Save As, file typed, more typed after, kept")
        << int(ID_FILE_SAVE_AS) << false << false << QList<As>{As::Typed} << true
        << QList<int>{IDCANCEL} << QStringList{kSaveSends, kUploadFailed, kSave}
        << int(Left::Offline);
    QTest::newRow("Save to the session's file")
        << int(ID_FILE_SAVE) << false << true << QList<As>{} << false << none
        << QStringList{kSaveSends, kUploadFailed} << int(Left::NoSession);
    QTest::newRow("Save to the session's file, more typed after")
        << int(ID_FILE_SAVE) << false << true << QList<As>{As::Typed} << true << QList<int>{IDYES}
        << QStringList{kSaveSends, kUploadFailed, kSave} << int(Left::NoSession);
    // The file beside the end's send: the end runs again once the send has failed.
    const QString sendBeforeClose = qx::session::TEXT_SEND_BEFORE_CLOSE;
    QTest::newRow("Close, file typed, the send outlasting the wait")
        << int(ID_FILE_CLOSE) << true << false << QList<As>{As::Typed} << false << none
        << QStringList{sendBeforeClose, kUploadFailed} << int(Left::NoSession);
    QTest::newRow("Exit, file typed, the send outlasting the wait")
        << int(ID_APP_EXIT) << true << false << QList<As>{As::Typed} << false << none
        << QStringList{sendBeforeClose, kUploadFailed} << int(Left::Ended);
    QTest::newRow("Close, Save As cancelled, the send outlasting the wait")
        << int(ID_FILE_CLOSE) << true << false << QList<As>{As::Cancelled, As::Typed} << false
        << QList<int>{IDYES} << QStringList{sendBeforeClose, kUploadFailed, kSave}
        << int(Left::NoSession);
  }
  void aChangeInTheFileWrittenIsNotOfferedAgain() {
    QFETCH(int, command);
    QFETCH(bool, shortWait);
    QFETCH(bool, current);
    QFETCH(QList<As>, files);
    QFETCH(bool, typedAfter);
    QFETCH(QList<int>, offers);
    QFETCH(QStringList, texts);
    QFETCH(int, left);
    OnlineSession s;
    QVERIFY(s.system.started);
    {
      ScriptedUi logon;
      QVERIFY(s.logOn(logon));
    }
    QStringList written;  // every file the commands write
    if (current) {
      written << qx::test::inData("current.qxx");
      ScriptedUi before;
      before.onDialog(qx::test::chooseFile(written.back()));
      s.command(ID_FILE_SAVE_AS);
      QVERIFY(before.texts().isEmpty());
      QCOMPARE(QString::fromStdString(g_status_no_data_file), written.back());
    }
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    const int writes = s.writesOf(502);
    if (shortWait) s.dlg().setSendWaitLimit(50);
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);

    ScriptedUi ui;
    ui.answer(IDYES);  // send the changes
    ui.answer(IDOK);   // the send found the system silent
    for (As how : files) {
      const QString path =
          how == As::Typed ? qx::test::inData(QString("saved-%1.qxx").arg(written.size() + 1)) : "";
      if (how == As::Typed) written << path;
      ui.onDialog(qx::test::chooseFile(path));
    }
    for (int answer : offers) ui.answer(answer);
    s.command(command);
    if (typedAfter) {
      // Before the send has found the system silent: the change is typed while the session is
      // still on its line.
      QVERIFY(!g_session_control.systemGone());
      typeInto(OnlineSession::stationEdit(*page, 3), "2903");
    }

    QTRY_VERIFY_WITH_TIMEOUT(ui.allUsed() && !s.bridge->threadRunning(), 20000);
    switch (static_cast<Left>(left)) {
      case Left::NoSession:
        QTRY_VERIFY_WITH_TIMEOUT(!g_session_control.active() && !g_session_control.online(), 10000);
        QCOMPARE(s.dlg().paneText(0), QString("No Mode Selected"));
        break;
      case Left::Offline:
        QTRY_VERIFY_WITH_TIMEOUT(g_session_control.offline() && g_session_control.active(), 10000);
        QCOMPARE(s.dlg().paneText(0), QString("Offline"));
        break;
      case Left::Ended:
        QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 10000);
        break;
    }
    // Nothing more comes once the command and the end of the line are over.
    QTest::qWait(200);
    QCOMPARE(ui.texts(), texts);
    QCOMPARE(ui.dialogs().size(), files.size());
    QVERIFY(!s.system.link.isOpen());
    QCOMPARE(s.writesOf(502), writes);
    QCOMPARE(QString::fromStdString(s.systemStationNumber(2)), QString("301"));
    // Every file written holds the edit; the last one written also what was typed after.
    for (const QString& path : written) QCOMPARE(stationIn(path, 2), std::string("2901"));
    if (typedAfter && written.size() > 1)
      QCOMPARE(stationIn(written.back(), 3), std::string("2903"));
    if (static_cast<Left>(left) == Left::Offline) {
      // Kept, the session still holds what no file has, and the next end asks about it.
      QVERIFY(s.dlg().commitShownPages());
      QVERIFY(s.dlg().anyUnsavedChange());
    }
  }
};

QTEST_MAIN(TestOnlineSaveSilent)
#include "tst_online_save_silent_sim.moc"
