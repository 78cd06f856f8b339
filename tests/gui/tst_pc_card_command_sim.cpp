// Tools > Online Utilities > PC Card Load/Save through the window, online against the simulated
// system at 9600 baud: started while the logon download runs, the command waits until the
// download has stopped, asks whether to send what is unsent, sends it and opens its dialog; the
// window takes Close, Exit and Receive All all the while, as it does while a deferred online
// utility holds the line.
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"
#include "gui/framework/responsive_run.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

constexpr int kPcCard = 32796, kInitCidLog = 32813;
const QString kCidPending = "Init CID Table Break Pending";
const QString kWhileReceiving =
    "Data reception must be interrupted in order to perform PC Card Save/Load functions.\nClick "
    "OK to proceed, or CANCEL to abort and try again later.";
const QString kSendFirst =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system?";
const QString kPending = "Flash Save/Load Pending";
const QString kSendBeforeReceiving =
    "Changes have been made to the data.  Do you wish to send these to the system before "
    "receiving the system database";
const QString kCardDialog = "Flash Save Load";

// Each read of the system a little slow, so that the download is still under way when the
// installer acts.
constexpr std::chrono::milliseconds kSlowRead{5};
// A wait of the window that nothing ends fails the test in this time instead of holding it.
constexpr int kWaitLimitMs = 20000;

bool sessionEnded() { return !g_session_control.active() && !g_session_control.local(); }

qx::sim::SimConfig at9600() {
  qx::sim::SimConfig config = qx::test::connection::directSystem();
  config.baud = 9600;
  return config;
}

// The frames the system read: the last write (the typed number) came before the card's first
// conversation, the read of its directory.
bool writtenBeforeTheCard(const OnlineSession& s) {
  const auto frames = s.system.sim->receivedFrames();
  std::size_t write = frames.size();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& d = frames[i].data;
    if (frames[i].kind() == 'W') write = i;
    const bool directory = frames[i].kind() == 'R' && d.size() > 3 && d[2] == 0x99 && d[3] == 0x06;
    if (directory) return write < i;
  }
  return false;
}

// The card's conversations: the read of its directory, and its utility frames.
bool cardTalkedTo(const OnlineSession& s) {
  if (s.readsOf(9906, -1) > 0) return true;
  for (const auto& frame : s.system.sim->receivedFrames())
    if (frame.kind() == 'O') return true;
  return false;
}

}  // namespace

class TestPcCardCommandSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // OK to the reception question: the download stops at the end of its stages, the command runs
  // (the send question first when a number typed is unsent), its dialog opens, and the download
  // goes on once the dialog is closed.
  void startedDuringTheDownload_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("send");
    QTest::newRow("nothing unsent") << false << 0;
    QTest::newRow("unsent, Yes") << true << int(IDYES);
    QTest::newRow("unsent, No") << true << int(IDNO);
  }
  void startedDuringTheDownload() {
    QFETCH(bool, edited);
    QFETCH(int, send);
    OnlineSession s(at9600());
    QVERIFY(s.system.started);
    s.dlg().setSendWaitLimit(kWaitLimitMs);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    ExtensionPortAssignmentsPage* page = nullptr;
    if (edited) {
      page = s.stationNumbers();
      QVERIFY(page != nullptr);
      typeInto(OnlineSession::stationEdit(*page, 1), "2992");
    }
    QVERIFY(g_receive_busy.load() == 1);

    ui.answer(IDOK);
    if (edited) ui.answer(send);
    bool opened = false;
    QString paneAtOpen;
    bool sentAtOpen = false;
    ui.onDialog([&](QDialog& d) {
      opened = true;
      paneAtOpen = s.dlg().paneText(3);
      sentAtOpen = s.systemStationNumber(1) == "2992";
      d.reject();
    });
    s.command(kPcCard);
    QCOMPARE(ui.texts(), QStringList{kWhileReceiving});
    QCOMPARE(s.dlg().paneText(3), kPending);

    QTRY_VERIFY_WITH_TIMEOUT(opened, 30000);
    QCOMPARE(ui.dialogs(), (QStringList{"Password", kCardDialog}));
    QCOMPARE(ui.texts(),
             edited ? QStringList({kWhileReceiving, kSendFirst}) : QStringList{kWhileReceiving});
    QCOMPARE(paneAtOpen, kPending);
    QCOMPARE(sentAtOpen, send == IDYES);
    if (send == IDYES) QVERIFY(writtenBeforeTheCard(s));
    if (send == IDNO) QCOMPARE(g_page_modified.get(page->def().pageModifiedEntry), 1);

    // The download goes on to its end; the command's pane text goes.
    QTRY_VERIFY_WITH_TIMEOUT(OnlineSession::settled(), 30000);
    QTRY_COMPARE(s.dlg().paneText(3), QString::fromStdString(g_file_status_text));
    QVERIFY(s.bridge->threadRunning());
    if (send == IDNO) ui.answer(IDNO);  // Close's own question
    s.command(kClose);
    QVERIFY(sessionEnded());
    QCOMPARE(s.systemStationNumber(1) == "2992", send == IDYES);
  }

  // The dialog reads the card's directory before it shows: meanwhile the window is disabled, as
  // during any exchange of its own, so that none of its commands runs in the middle of the read.
  void theWindowWaitsForTheDirectory() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    s.system.sim->faults().delay(qx::sim::Step::ReplyBlock, std::chrono::milliseconds(300), 1, 'R');
    bool duringRead = false;
    bool windowEnabled = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (!qx::gui::responsiveRunActive()) return;
      duringRead = true;
      windowEnabled = windowEnabled || s.dlg().isEnabled();
    });
    look.start();
    bool enabledAtOpen = false;
    ui.onDialog([&](QDialog& d) {
      look.stop();
      enabledAtOpen = s.dlg().isEnabled();
      d.reject();
    });
    s.command(kPcCard);
    QVERIFY(duringRead);
    QVERIFY(!windowEnabled);
    QVERIFY(enabledAtOpen);
    QCOMPARE(s.readsOf(9906, -1), 1);
    QVERIFY(OnlineSession::settled());
    s.command(kClose);
    QVERIFY(sessionEnded());
  }

  // Cancel to the send question leaves nothing held: the download goes on, and a Send sends.
  void cancelledAtTheSendQuestion() {
    OnlineSession s(at9600());
    QVERIFY(s.system.started);
    s.dlg().setSendWaitLimit(kWaitLimitMs);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 1), "2990");
    QVERIFY(g_receive_busy.load() == 1);
    ui.answer(IDOK);
    ui.answer(IDCANCEL);
    s.command(kPcCard);
    QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), (QStringList{kWhileReceiving, kSendFirst}), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(OnlineSession::settled(), 30000);
    QCOMPARE(s.dlg().paneText(3), QString::fromStdString(g_file_status_text));
    QCOMPARE(ui.dialogs(), QStringList{"Password"});

    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(kWaitLimitMs));
    QCOMPARE(s.systemStationNumber(1), std::string("2990"));
    QVERIFY(!cardTalkedTo(s));
    s.command(kClose);
    QVERIFY(sessionEnded());
  }

  // Close or Exit while the command waits (the download still reading its stages, or the thread
  // holding the line for the command): Yes sends the typed number, the session ends, and the
  // command, superseded, never runs. An online utility deferred the same way holds the line as
  // the card does, and goes the same way.
  void closeOrExitWhileTheCommandWaits_data() {
    QTest::addColumn<int>("deferred");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("edited");
    QTest::newRow("Close, downloading") << kPcCard << kClose << false << true;
    QTest::newRow("Close, line held") << kPcCard << kClose << true << true;
    QTest::newRow("Close, line held, nothing unsent") << kPcCard << kClose << true << false;
    QTest::newRow("Exit, downloading") << kPcCard << kExit << false << true;
    QTest::newRow("Exit, line held") << kPcCard << kExit << true << true;
    QTest::newRow("Close, line held for Initialize CID Log")
        << kInitCidLog << kClose << true << true;
    QTest::newRow("Exit, line held for Initialize CID Log") << kInitCidLog << kExit << true << true;
  }
  void closeOrExitWhileTheCommandWaits() {
    QFETCH(int, deferred);
    QFETCH(int, command);
    QFETCH(bool, held);
    QFETCH(bool, edited);
    OnlineSession s(at9600());
    QVERIFY(s.system.started);
    s.dlg().setSendWaitLimit(kWaitLimitMs);
    // The thread holds the line for seconds before it runs the command: the installer acts in
    // between.
    s.bridge->setTiming({.pass_ms = 5, .short_ms = 0, .dispatch_ms = 4000});
    s.slowReads(held ? kSlowRead : std::chrono::milliseconds(40));
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    if (edited) {
      ExtensionPortAssignmentsPage* page = s.stationNumbers();
      QVERIFY(page != nullptr);
      typeInto(OnlineSession::stationEdit(*page, 1), "2989");
    }
    QVERIFY(g_receive_busy.load() == 1);
    ui.answer(IDOK);
    s.command(deferred);
    QCOMPARE(s.dlg().paneText(3), deferred == kPcCard ? kPending : kCidPending);
    if (held) {
      QTRY_VERIFY_WITH_TIMEOUT(g_receive_busy.load() == 0, 30000);
    } else if (g_receive_busy.load() == 1 && command == kClose) {
      ui.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    }
    if (edited) {
      ui.answer(IDYES);
      ui.onDialog([](QDialog& saveAs) { saveAs.reject(); });  // no data file besides
    }
    s.command(command);
    QTRY_VERIFY_WITH_TIMEOUT(!g_session_control.local(), 30000);
    if (command == kClose) QVERIFY(sessionEnded());
    if (command == kExit) QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 30000);
    QVERIFY(ui.allUsed());
    QVERIFY(!ui.dialogs().contains(kCardDialog));
    QCOMPARE(ui.texts().count(kSendQuestion), edited ? 1 : 0);
    QVERIFY(!ui.texts().contains(kSendFirst));
    QVERIFY(!ui.texts().contains("Are You Sure?"));
    QVERIFY(!s.bridge->threadRunning());
    if (edited) QCOMPARE(s.systemStationNumber(1), std::string("2989"));
    QVERIFY(!cardTalkedTo(s));
    const std::string kinds = s.system.frameKinds();
    if (edited) QVERIFY(kinds.rfind('W') < kinds.find('T'));
    // Nothing left to run the command later.
    QTest::qWait(100);
    QVERIFY(!ui.dialogs().contains(kCardDialog));
  }

  // Receive All while the thread holds the line for the waiting command, Yes to sending first:
  // no send pass would start, so Receive All waits as a deferred command in the card's place.
  // The line is let go, the number is sent, and Receive All runs once the download is done.
  void receiveAllWhileTheLineIsHeldForTheCommand() {
    OnlineSession s(at9600());
    QVERIFY(s.system.started);
    s.dlg().setSendWaitLimit(kWaitLimitMs);
    s.bridge->setTiming({.pass_ms = 5, .short_ms = 0, .dispatch_ms = 4000});
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 1), "2988");
    QVERIFY(g_receive_busy.load() == 1);
    ui.answer(IDOK);
    s.command(kPcCard);
    QTRY_VERIFY_WITH_TIMEOUT(g_receive_busy.load() == 0, 30000);

    ui.answer(IDYES);
    bool chosen = false;
    ui.onDialog([&](QDialog& d) {
      chosen = true;
      d.reject();  // nothing chosen to receive
    });
    s.command(kReceiveAll);
    QCOMPARE(s.dlg().paneText(3), QString("Data Download Pending"));
    QTRY_VERIFY_WITH_TIMEOUT(chosen, 60000);
    QCOMPARE(ui.texts(), (QStringList{kWhileReceiving, kSendBeforeReceiving}));
    QCOMPARE(ui.dialogs(), (QStringList{"Password", "Programs (Upload/Download)"}));
    QCOMPARE(s.systemStationNumber(1), std::string("2988"));
    QVERIFY(!cardTalkedTo(s));
    QTRY_VERIFY_WITH_TIMEOUT(OnlineSession::settled(), 30000);
    s.command(kClose);
    QVERIFY(sessionEnded());
  }
};

QTEST_MAIN(TestPcCardCommandSim)
#include "tst_pc_card_command_sim.moc"
