// File Close and Connection Break behind a running transfer and with unsaved changes, and the
// PC card command's checks, in the main dialog. The transfers are the thread's flags, set by
// hand; the line is a closed port on a link with a short clock.
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/connection_fixture.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::test::connection;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kClose = 32794, kBreak = 32821, kPcCard = 32796;
const QString kBreakPending = "Connection Break Pending";
const QString kSaveQuestion = "Would you like to save the changes you have made to the program?";
const QString kSendQuestion =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system??";

enum Session { Offline, Local };

void openSession(Session session) {
  qx::test::startSession(session == Offline ? SessionMode::Offline : SessionMode::Local);
}

bool closed() {
  return g_session_control.mode() == SessionMode::None && !g_session_control.active();
}

// Records what Close asks of the rest of the program, in order.
struct Recorder {
  QStringList calls;
  explicit Recorder(CProgrammingMainDlg& dlg, bool passEnds = true) {
    ShellServices& s = dlg.services();
    s.send = [this] { calls << "send"; };
    s.saveToFileOnly = [this] {
      calls << "saveAs";
      return true;
    };
    s.sendAndOfferFile = [this] {
      calls << "sendAndOfferFile";
      g_session_control.requestSend();
      return false;
    };
    // A pass that ends has sent the change.
    s.waitForSendPass = [this, passEnds] {
      calls << "waitForSendPass";
      if (passEnds) {
        g_session_control.withdrawSend();
        g_page_modified[3] = 0;
      }
      return passEnds;
    };
    s.startCommunicationThread = [] {};
    s.stopCommunicationThread = [this] { calls << "stop"; };
  }
};

}  // namespace

class TestConnectionClose : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
    setConnectionLink(&consoleLink());
    connectionTiming().receivePollMs = 5;
    connectionTiming().pauseMs = 1;
  }
  void cleanupTestCase() { setConnectionLink(nullptr); }
  // What the fixture's reset leaves alone (it withdraws every request).
  void init() { g_upload_break_choice = 0; }
  void cleanup() { g_break_requested = 0; }

  // Unsaved changes: saved offline, sent online, before the session ends; Cancel keeps the
  // session (and its thread) as it was.
  void unsavedChanges_data() {
    QTest::addColumn<int>("session");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("passEnds");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("offline, unchanged")
        << int(Offline) << false << 0 << true << true << QStringList{"stop"};
    QTest::newRow("offline, Cancel")
        << int(Offline) << true << IDCANCEL << true << false << QStringList{};
    QTest::newRow("offline, No") << int(Offline) << true << IDNO << true << true
                                 << QStringList{"stop"};
    QTest::newRow("offline, Yes") << int(Offline) << true << IDYES << true << true
                                  << QStringList{"saveAs", "stop"};
    QTest::newRow("local, unchanged")
        << int(Local) << false << 0 << true << true << QStringList{"stop"};
    QTest::newRow("local, Cancel")
        << int(Local) << true << IDCANCEL << true << false << QStringList{};
    QTest::newRow("local, No") << int(Local) << true << IDNO << true << true << QStringList{"stop"};
    // The changes go out while the thread still runs; it is stopped only after the pass.
    QTest::newRow("local, Yes") << int(Local) << true << IDYES << true << true
                                << QStringList{"sendAndOfferFile", "waitForSendPass", "stop"};
    // A pass that outlasts the bound: the Close waits as a deferred command.
    QTest::newRow("local, Yes, pass still running")
        << int(Local) << true << IDYES << false << false
        << QStringList{"sendAndOfferFile", "waitForSendPass"};
  }
  void unsavedChanges() {
    QFETCH(int, session);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, passEnds);
    QFETCH(bool, ends);
    QFETCH(QStringList, calls);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    Recorder record(dlg, passEnds);
    openSession(Session(session));
    if (changed) g_page_modified[3] = 1;
    ScriptedUi ui;
    if (changed) ui.answer(answer);
    dlg.OnCommand(kClose);

    QCOMPARE(record.calls, calls);
    if (changed)
      QCOMPARE(ui.texts(), QStringList{session == Offline ? kSaveQuestion : kSendQuestion});
    QCOMPARE(closed(), ends);
    if (ends) {
      QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
      QCOMPARE(g_page_modified[3].load(), 0);
    } else {
      QCOMPARE(g_page_modified[3].load(), 1);
      // The thread is not told to end.
      QCOMPARE(qx::test::threadRequests().end, qx::session::SessionEnd::None);
      QVERIFY(!qx::test::threadRequests().abort);
    }
    const bool deferred = !passEnds && answer == IDYES;
    QCOMPARE(g_session_control.deferred(qx::core::PENDING_CLOSE), deferred);
    if (deferred) QCOMPARE(dlg.paneText(3), kBreakPending);
  }

  // While the thread receives: Cancel keeps the reception; Terminate Now asks the thread to
  // stop and waits in steps until it has, asking only once.
  void closeWhileReceiving_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("choice");
    QTest::newRow("Close, Cancel") << kClose << IDCANCEL;
    QTest::newRow("Close, Terminate Now") << kClose << IDOK;
    QTest::newRow("Break, Terminate Now") << kBreak << IDOK;
  }
  void closeWhileReceiving() {
    QFETCH(int, command);
    QFETCH(int, choice);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    Recorder record(dlg);
    openSession(Local);
    g_receive_busy = 1;
    QString paneWhileWaiting;
    int polls = 0;
    QTimer thread;
    QObject::connect(&thread, &QTimer::timeout, [&] {
      // The thread sees the request and ends its reception a few polls later.
      if (qx::test::threadRequests().end == qx::session::SessionEnd::ReceptionClosed &&
          ++polls == 3) {
        paneWhileWaiting = dlg.paneText(3);
        g_receive_busy = 0;
      }
    });
    thread.start(2);
    ScriptedUi ui;
    ui.onDialog(click(choice));
    dlg.OnCommand(command);

    QCOMPARE(ui.dialogs(), QStringList{"Download Termination Warning"});
    if (choice == IDCANCEL) {
      QVERIFY(!closed());
      QCOMPARE(g_receive_busy.load(), 1);
      QCOMPARE(g_break_requested.load(), 0);
      QVERIFY(record.calls.isEmpty());
      return;
    }
    QCOMPARE(paneWhileWaiting, kBreakPending);
    QVERIFY(closed());
    QCOMPARE(record.calls, QStringList{"stop"});
    QCOMPARE(g_break_requested.load(), 0);
    QCOMPARE(dlg.paneText(3), QString("No Data File"));
  }

  // While the thread sends: the Close defers itself behind the send pass (or is dropped);
  // nothing of the session ends yet.
  void closeWhileSending_data() {
    QTest::addColumn<bool>("breakAsked");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("breakRequested");
    QTest::addColumn<int>("closing");
    QTest::newRow("Terminate Now") << false << int(IDOK) << 1 << 1 << 1;
    QTest::newRow("Wait Until Done")
        << false << int(UploadDataBreakDlg::IDC_WAIT_UNTIL_DONE) << 1 << 0 << 0;
    QTest::newRow("Cancel") << false << int(IDCANCEL) << 0 << 0 << 0;
    // A break already asked for: nothing is asked again.
    QTest::newRow("break already asked") << true << 0 << 0 << 1 << 0;
  }
  void closeWhileSending() {
    QFETCH(bool, breakAsked);
    QFETCH(int, button);
    QFETCH(int, pending);
    QFETCH(int, breakRequested);
    QFETCH(int, closing);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    Recorder record(dlg);
    openSession(Local);
    g_send_pass_active = 1;
    g_session_control.deferCommand(qx::core::PENDING_OPEN);
    g_break_requested = breakAsked ? 1 : 0;
    ScriptedUi ui;
    if (!breakAsked) ui.onDialog(click(button));
    dlg.OnCommand(kClose);

    QCOMPARE(ui.dialogs(), breakAsked ? QStringList{} : QStringList{"Upload Termination Warning"});
    QVERIFY(!closed());
    QVERIFY(record.calls.isEmpty());
    QCOMPARE(g_session_control.deferred(qx::core::PENDING_CLOSE), pending == 1);
    // A deferred Close is the only deferred command.
    QCOMPARE(g_session_control.deferred(qx::core::PENDING_OPEN), pending != 1);
    QCOMPARE(g_break_requested.load(), breakRequested);
    QCOMPARE(qx::test::threadRequests().end == qx::session::SessionEnd::SendBroken, closing == 1);
    if (pending == 1) QCOMPARE(dlg.paneText(3), kBreakPending);
  }

  // The application object's connection dialogs: their commands open them, and no menu item
  // issues those commands.
  void applicationDialogs_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Initialize Modem") << 32787 << "Initialize Modem";
    QTest::newRow("Communications Setup") << 32782 << "Communications Setup";
  }
  void applicationDialogs() {
    QFETCH(int, command);
    QFETCH(QString, caption);
    MainDialogFixture f;
    QCOMPARE(f.dlg->menuItem(command), nullptr);
    ScriptedUi ui;
    ui.onDialog(click(IDCANCEL));
    f.dlg->OnCommand(command);
    QCOMPARE(ui.dialogs(), QStringList{caption});
  }

  // The PC card command: only the QX2000 has the card; a busy thread defers it or drops it,
  // the sending question first.
  void pcCardChecks_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("receiving");
    QTest::addColumn<bool>("sending");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("deferred");
    const QString onlyQx2000 = "This option is only available for the QX2000 system.";
    const QString whileReceiving =
        "Data reception must be interrupted in order to perform PC Card Save/Load "
        "functions.\nClick OK to proceed, or CANCEL to abort and try again later.";
    const QString whileSending =
        "Sending of the data to the system must be complete in order to perform PC Card "
        "Save/Load functions.\nClick OK to continue when sending is complete, or CANCEL to "
        "abort.";
    QTest::newRow("QX1000") << MODEL_QX1000 << true << false << int(IDOK) << onlyQx2000 << false;
    QTest::newRow("receiving, OK")
        << MODEL_QX2000 << true << false << int(IDOK) << whileReceiving << true;
    QTest::newRow("receiving, Cancel")
        << MODEL_QX2000 << true << false << int(IDCANCEL) << whileReceiving << false;
    QTest::newRow("sending, OK") << MODEL_QX2000 << false << true << int(IDOK) << whileSending
                                 << true;
    QTest::newRow("both, sending asked")
        << MODEL_QX2000 << true << true << int(IDCANCEL) << whileSending << false;
  }
  void pcCardChecks() {
    QFETCH(int, model);
    QFETCH(bool, receiving);
    QFETCH(bool, sending);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, deferred);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    openSession(Local);
    g_system_model = model;
    g_receive_busy = receiving ? 1 : 0;
    g_send_pass_active = sending ? 1 : 0;
    ScriptedUi ui;
    ui.answer(answer);
    dlg.OnCommand(kPcCard);

    QCOMPARE(ui.texts(), QStringList{text});
    QVERIFY(ui.dialogs().isEmpty());
    QCOMPARE(g_session_control.deferred(qx::core::PENDING_PC_CARD), deferred);
    QCOMPARE(qx::test::threadRequests().hold,
             deferred ? qx::session::LineHold::Held : qx::session::LineHold::None);
    QCOMPARE(dlg.paneText(3),
             deferred ? QString("Flash Save/Load Pending") : QString("No Data File"));
  }
};

QTEST_MAIN(TestConnectionClose)
#include "tst_connection_close.moc"
