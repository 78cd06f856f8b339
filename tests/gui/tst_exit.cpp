/*
 * Drives the exit from the main dialog's command down to the code that runs after the dialog. The
 * dialog tests build a MainDialogFixture, replace services with lambdas, script the answers to
 * message boxes and then send the exit. Logged calls show the order of saving, sending, ending the
 * session and releasing the serial objects. The communication thread's part is played by setting
 * flags by hand, and afterTheDialog calls ExitInstance directly with services of its own.
 */
#include <QFile>
#include <QTest>
#include <QTimer>

#include "core/database/paths.h"
#include "core/database/settings_file.h"
#include "core/session/session_control.h"
#include "gui/shell/app/qx_application.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/pending_edits.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

const QString kSaveQuestion = "Would you like to save the changes you have made to the program?";
const QString kSendQuestion =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system??";
const QString kCommError =
    "An error occurred during communication with the system.  You may want to check your "
    "system's data to ensure everything is correct.";

enum Session { None, Offline, Local, Remote };

SessionMode modeOf(int session) {
  switch (session) {
    case Offline:
      return SessionMode::Offline;
    case Local:
      return SessionMode::Local;
    case Remote:
      return SessionMode::Remote;
    default:
      return SessionMode::None;
  }
}

}  // namespace

class TestExit : public QObject {
  Q_OBJECT
 private slots:
  void exitPaths_data() {
    QTest::addColumn<int>("session");
    QTest::addColumn<bool>("changed");
    // 0 means that no box is expected: exitPaths then scripts no answer and demands an empty list
    // of questions.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("calls");
    // The changed flag is raised here, yet no question is expected: without a session a raised
    // flag does not hold up the exit.
    QTest::newRow("no session") << int(None) << true << 0 << false << true << QStringList();
    QTest::newRow("offline, unchanged")
        << int(Offline) << false << 0 << false << true << QStringList();
    QTest::newRow("offline, Cancel")
        << int(Offline) << true << IDCANCEL << false << false << QStringList();
    QTest::newRow("offline, No") << int(Offline) << true << IDNO << false << true << QStringList();
    QTest::newRow("offline, Yes, saved")
        << int(Offline) << true << IDYES << true << true << QStringList{"saveAs"};
    // A cancelled or failed Save As counts as Cancel: the changes are not lost.
    QTest::newRow("offline, Yes, Save As cancelled")
        << int(Offline) << true << IDYES << false << false << QStringList{"saveAs"};
    QTest::newRow("local, unchanged")
        << int(Local) << false << 0 << false << true << QStringList{"endSession", "release"};
    QTest::newRow("local, Cancel")
        << int(Local) << true << IDCANCEL << false << false << QStringList();
    QTest::newRow("local, No") << int(Local) << true << IDNO << false << true
                               << QStringList{"endSession", "release"};
    // The changes go out before the session ends.
    QTest::newRow("local, Yes") << int(Local) << true << IDYES << false << true
                                << QStringList{"sendAndOfferFile", "sent", "endSession", "release"};
    QTest::newRow("remote, Yes") << int(Remote) << true << IDYES << false << true
                                 << QStringList{"sendAndOfferFile", "sent", "hangUp", "release"};
  }
  void exitPaths() {
    QFETCH(int, session);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, ends);
    QFETCH(QStringList, calls);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    qx::test::startSession(modeOf(session));
    if (changed) g_page_modified[7] = 1;
    QStringList log;
    auto& s = dlg.services();
    s.saveToFileOnly = [&] {
      log << "saveAs";
      return saved;
    };
    // Plays a send that finishes later: the request is made now, and 10 ms on the timer clears the
    // flag and withdraws the request. The exit has to run the event loop until then, otherwise
    // "sent" would be missing from the log or come after the end of the session.
    s.sendAndOfferFile = [&] {
      log << "sendAndOfferFile";
      g_session_control.requestSend();
      // The thread sends a while later; the exit waits for it.
      QTimer::singleShot(10, [&] {
        log << "sent";
        g_page_modified[7] = 0;
        g_session_control.withdrawSend();
      });
      // The exit still goes through after this false: the local and remote rows answered Yes
      // expect the dialog to end.
      return false;
    };
    s.localEndOfSession = [&] {
      QCOMPARE(qx::test::threadRequests().end, qx::session::SessionEnd::LineClosing);
      log << "endSession";
    };
    s.remoteHangUp = [&] { log << "hangUp"; };
    s.releaseSerialObjects = [&] { log << "release"; };
    ScriptedUi ui;
    if (answer != 0) ui.answer(answer);
    // The checks below follow with no further wait, so the whole exit, the 10 ms send included,
    // must be done when this call returns.
    dlg.OnCommand(32773);

    QCOMPARE(dlg.hasEnded(), ends);
    QCOMPARE(g_exit_confirmed, ends ? 1 : 0);
    QCOMPARE(log, calls);
    QStringList questions;
    if (answer != 0) questions << (session == Offline ? kSaveQuestion : kSendQuestion);
    QCOMPARE(ui.texts(), questions);
    // A finished exit leaves no session online; a refused one must leave both the raised flag and
    // the session mode as they were.
    if (ends) {
      QVERIFY(!g_session_control.online());
    } else {
      QCOMPARE(g_page_modified[7].load(), 1);
      QCOMPARE(g_session_control.mode(), modeOf(session));
    }
  }

  // An edit kept only in a per-index flag is an unsaved change like any page's: Exit asks, and
  // Cancel keeps the dialog open with the edit.
  void perIndexEditIsAskedAbout_data() { qx::test::addPendingEditRows(); }
  // The row's value is itself callable and makes the edit. Cancel is the one scripted answer, so
  // the offline session must still be there afterwards.
  void perIndexEditIsAskedAbout() {
    QFETCH(qx::test::PendingEdit, edit);
    MainDialogFixture f;
    g_session_control.beginOffline();
    edit();
    ScriptedUi ui;
    ui.answer(IDCANCEL);
    f.dlg->OnCommand(ID_APP_EXIT);
    QCOMPARE(ui.texts(), QStringList{kSaveQuestion});
    QVERIFY(!f.dlg->hasEnded());
    QVERIFY(g_session_control.offline());
  }

  void exitDuringReceptionWaitsUntilItStops() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.setReceivePollInterval(0);
    // Stands for a reception in progress. The exit has to stay pending until the test itself
    // clears the flag.
    g_receive_busy = 1;
    int newCalls = 0;
    dlg.services().commands[1142] = [&] { ++newCalls; };
    dlg.OnFileExit();
    QCOMPARE(dlg.paneText(3), QString("Program Exit Pending"));
    QVERIFY(g_session_control.sendRequested());
    QCOMPARE(qx::test::threadRequests().end, qx::session::SessionEnd::Exit);
    QVERIFY(!dlg.hasEnded());
    dlg.OnCommand(1142);  // no other input meanwhile
    QCOMPARE(newCalls, 0);
    // The exit polls on zero-time timers: run the event loop through many of its rounds, with no
    // wall clock in it, and it must still be waiting.
    for (int round = 0; round < 50; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents);
    QVERIFY(!dlg.hasEnded());
    // Nothing but this flag changes, so the end that follows is due to it. QTRY_VERIFY keeps the
    // event loop turning, which the polling timers need to notice the change.
    g_receive_busy = 0;
    QTRY_VERIFY(dlg.hasEnded());
  }

  void exitDuringSendingIsDeferred() {
    MainDialogFixture f;
    g_send_pass_active = 1;
    // A save is already deferred when the exit comes; deferredCommand gives back a single command,
    // and the check below expects the exit in the save's place.
    g_session_control.deferCommand(qx::core::PENDING_SAVE);
    f.dlg->OnFileExit();
    QCOMPARE(f.dlg->paneText(3), QString("Program Exit Pending"));
    QCOMPARE(g_session_control.deferredCommand(), qx::core::PENDING_EXIT);
    QVERIFY(!f.dlg->hasEnded());
  }

  void sendPassThatOutlastsTheBoundDefersTheExit() {
    MainDialogFixture f;
    g_session_control.connected(SessionMode::Local);
    g_page_modified[0] = 1;
    // With a limit of 0 the wait for the send is over at once, and the service below requests a
    // send that nothing withdraws, so the exit has to stop waiting and be deferred.
    f.dlg->setSendWaitLimit(0);
    f.dlg->services().sendAndOfferFile = [] {
      g_session_control.requestSend();
      return false;
    };
    int ended = 0;
    f.dlg->services().localEndOfSession = [&] { ++ended; };
    ScriptedUi ui;
    ui.answer(IDYES);
    f.dlg->OnFileExit();
    QVERIFY(!f.dlg->hasEnded());
    QCOMPARE(ended, 0);  // the line is not touched while the thread may still send
    QVERIFY(g_session_control.deferred(qx::core::PENDING_EXIT));
    QVERIFY(g_session_control.local());
  }

  void afterTheDialog_data() {
    QTest::addColumn<int>("session");
    // The service expected to close the line, empty when no line is open. With an empty value
    // neither a release nor an error box is expected.
    QTest::addColumn<QString>("call");
    QTest::newRow("no session") << int(None) << "";
    QTest::newRow("direct line still open") << int(Local) << "logOff";
    // A modem line is hung up rather than sent the direct line's frame.
    QTest::newRow("modem line still open") << int(Remote) << "hangUp";
  }
  void afterTheDialog() {
    QFETCH(int, session);
    QFETCH(QString, call);
    qx::test::resetAppGlobals();
    const QString path = QString::fromStdString(qx::core::settingsFilePath().string());
    // A settings file from an earlier run could satisfy the checks at the end, so it is removed
    // first; the values read back then come from ExitInstance.
    QFile::remove(path);
    g_session_control.lineOpened(modeOf(session));
    g_region_preference_set = 1;
    g_region_preference = 1;
    QStringList log;
    ShellServices s;
    s.logOffAtExit = [&] { log << "logOff"; };
    s.remoteHangUp = [&] { log << "hangUp"; };
    s.releaseSerialObjects = [&] { log << "release"; };
    ScriptedUi ui;
    if (session != None) ui.answer(IDOK);
    qx::core::MemorySecretStore store;
    ExitInstance(s, store);
    QCOMPARE(log, call.isEmpty() ? QStringList() : QStringList({call, "release"}));
    QCOMPARE(ui.texts(), session == None ? QStringList() : QStringList{kCommError});
    QVERIFY(!g_session_control.online());
    const auto written = qx::core::readSettingsFile(qx::core::settingsFilePath());
    QCOMPARE(written.region_preference_set, 1);
    QCOMPARE(written.region_preference, 1);
    QFile::remove(path);
  }
};

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
