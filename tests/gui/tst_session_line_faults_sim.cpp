// A line that goes or a system that falls silent while the window's session downloads, against
// the simulator with its faults: one box says what happened, nothing more is offered for
// sending, the changes may go to a file, and Close is quick.
#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/link/comm_log.h"
#include "core/session/comm_thread.h"
#include "core/session/online_utilities.h"
#include "core/session/session_control.h"
#include "core/session/status_display.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "gui/shell/commands/connect_wait.h"
#include "gui/shell/main/main_status_bar.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::isolated;
using qx::test::ScriptedUi;

namespace {

const QString kSaveQuestion = "Would you like to save the changes you have made to the program?";

// Each read of the system a little slow, so that the thread is still receiving when the fault
// comes.
constexpr std::chrono::milliseconds kSlowRead{5};

bool sessionEnded() { return !g_session_control.active() && !g_session_control.local(); }

constexpr int kResetStationPort = 32801, kBreak = 32821;

// The commands on a link that waits a silent system a quarter of the real time (20 s: 5 s), so
// that waiting out a silence and breaking it at once are told apart on a loaded machine.
qx::link::Link& patientLink() {
  static const qx::link::ScaledClock clock(4, qx::test::minWaitMs(100));
  static qx::link::Link link(clock);
  return link;
}

// Reset Station Port for station 1, confirmed in its dialog.
void resetStationOne(OnlineSession& s, ScriptedUi& ui) {
  ui.onDialog([](QDialog& d) {
    std::string extension;
    {
      std::lock_guard lock(qx::core::databaseMutex());
      extension = g_station_ext_number[0];
    }
    auto* edit = qx::gui::findControl<QLineEdit>(&d, 1059);
    QVERIFY(edit != nullptr);
    edit->setText(QString::fromStdString(extension));
    QVERIFY(qx::test::clickControl(&d, IDOK));
  });
  ui.answer(IDOK);  // what the system answered
  s.command(kResetStationPort);
}

}  // namespace

class TestSessionLineFaults : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // The cable pulled (the line hangs up) or the system silent, with an edit not yet sent: one
  // box, then only the offer to save to a file.
  void theLineGoesDuringTheDownload_data() {
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("notice");
    QTest::newRow("line hung up, edited")
        << false << true << QString(qx::session::TEXT_LINE_LOST_RECEIVING);
    QTest::newRow("system silent, edited")
        << true << true << QString(qx::session::TEXT_SYSTEM_NOT_ANSWERING);
    QTest::newRow("system silent")
        << true << false << QString(qx::session::TEXT_SYSTEM_NOT_ANSWERING);
  }
  void theLineGoesDuringTheDownload() {
    QFETCH(bool, silent);
    QFETCH(bool, edited);
    QFETCH(QString, notice);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    QVERIFY(g_receive_busy.load() == 1);
    ui.answer(IDOK);  // the notice
    if (edited) {
      ExtensionPortAssignmentsPage* page = s.stationNumbers();
      QVERIFY(page != nullptr);
      typeInto(OnlineSession::stationEdit(*page, 1), "2991");
      ui.answer(IDYES);
      ui.onDialog([](QDialog& saveAs) { saveAs.reject(); });
    }
    const int writes = s.writesOf(502);
    QElapsedTimer elapsed;
    elapsed.start();
    if (silent)
      s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    else
      s.system.sim->faults().dropLine(qx::sim::Step::SystemEnq, 1, 'R');
    if (edited) {
      // The save did not happen: the session stays until a later Close is answered No.
      QTRY_VERIFY_WITH_TIMEOUT(ui.allUsed() && !s.bridge->threadRunning(), 20000);
      // Kept, it goes on offline: the line is let go at once.
      QVERIFY(g_session_control.offline());
      QVERIFY(g_session_control.active());
      QVERIFY(!s.system.link.isOpen());
      ui.answer(IDNO);
      s.command(kClose);
    }
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 20000);

    const QStringList seen =
        edited ? QStringList{notice, kSaveQuestion, kSaveQuestion} : QStringList{notice};
    QCOMPARE(ui.texts(), seen);
    QCOMPARE(ui.dialogs().size(), edited ? 2 : 1);  // the password, the file
    QVERIFY(!s.bridge->threadRunning());
    QCOMPARE(s.writesOf(502), writes);
    QVERIFY(!s.system.link.isOpen());
    // 30 s of the link's time allowed to the silence, and the session ends soon after it.
    if (silent) QVERIFY(elapsed.elapsed() < 3 * s.system.link.port().clock().waitMs(30000) + 2000);
  }

  // The line hangs up while the session idles (all received, nothing to send): the same one box
  // as during a download, then only the offer to save to a file.
  void aLineThatHangsUpWhileIdleEndsTheSession_data() {
    QTest::addColumn<bool>("edited");
    QTest::newRow("nothing edited") << false;
    QTest::newRow("edited") << true;
  }
  void aLineThatHangsUpWhileIdleEndsTheSession() {
    QFETCH(bool, edited);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    if (edited) {
      ExtensionPortAssignmentsPage* page = s.stationNumbers();
      QVERIFY(page != nullptr);
      typeInto(OnlineSession::stationEdit(*page, 1), "2991");
    }
    ui.answer(IDOK);  // the notice
    if (edited) ui.answer(IDNO);
    s.system.sim->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 15000);
    const QString lost(qx::session::TEXT_LINE_LOST_RECEIVING);
    QCOMPARE(ui.texts(), edited ? QStringList({lost, kSaveQuestion}) : QStringList{lost});
    QVERIFY(!s.bridge->threadRunning());
    QVERIFY(!s.system.link.isOpen());
    QVERIFY(s.dlg().isEnabled());
  }

  // The line hangs up with an edit unsent, Yes to saving it, and the Save As cancelled: the
  // session stays with the edit on its page and in the tables, and Close and Break only offer the
  // file again, until a file is written or the installer answers No.
  void aLostLineKeepsTheSessionUntilTheEditIsSaved_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    QTest::newRow("Close, saved") << kClose << IDYES;
    QTest::newRow("Break, saved") << kBreak << IDYES;
    QTest::newRow("Close, No") << kClose << IDNO;
    QTest::newRow("Exit, saved") << kExit << IDYES;
    QTest::newRow("Exit, No") << kExit << IDNO;
  }
  void aLostLineKeepsTheSessionUntilTheEditIsSaved() {
    QFETCH(int, command);
    QFETCH(int, answer);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    QLineEdit* edit = OnlineSession::stationEdit(*page, 2);
    typeInto(edit, "2901");
    const int writes = s.writesOf(502);
    ui.answer(IDOK);  // the notice
    ui.answer(IDYES).onDialog([](QDialog& saveAs) { saveAs.reject(); });
    s.system.sim->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(ui.allUsed() && !s.bridge->threadRunning(), 15000);
    const QString lost(qx::session::TEXT_LINE_LOST_RECEIVING);
    QCOMPARE(ui.texts(), (QStringList{lost, kSaveQuestion}));
    // Kept, the session goes on offline, and the window says so.
    QVERIFY(g_session_control.offline());
    QVERIFY(g_session_control.active());
    QCOMPARE(s.dlg().windowTitle(), qx::gui::titleOffline());
    QCOMPARE(s.dlg().paneText(0), QString("Offline"));
    QVERIFY(!s.system.link.isOpen());
    QCOMPARE(s.ws->activePage(), page);
    QCOMPARE(edit->text(), QString("2901"));
    {
      std::lock_guard lock(qx::core::databaseMutex());
      QCOMPARE(g_station_ext_number[1], std::string("2901"));
    }

    // Exit offers the file only as well, and a save that did not happen keeps the session.
    ui.clear();
    ui.answer(IDYES).onDialog([](QDialog& saveAs) { saveAs.reject(); });
    s.command(kExit);
    QTRY_VERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), QStringList{kSaveQuestion});
    QVERIFY(!s.dlg().hasEnded());
    QVERIFY(g_session_control.active());
    QCOMPARE(edit->text(), QString("2901"));

    // Asked again: the file only, nothing offered for sending.
    const QString path = QString::fromStdString((qx::core::dataDir() / "lost.qxx").string());
    ui.clear();
    ui.answer(answer);
    if (answer == IDYES) ui.onDialog(qx::test::chooseFile(path));
    s.command(command);
    if (command == kExit) QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 15000);
    if (command != kExit) QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 15000);
    QCOMPARE(ui.texts(), QStringList{kSaveQuestion});
    QCOMPARE(QFile::exists(path), answer == IDYES);
    if (answer == IDYES) {
      auto db = std::make_unique<qx::core::SystemDatabase>();
      qx::datafile::FileSession file;
      QVERIFY(qx::datafile::openDataFile(path.toStdString(), *db, file, {}).status.ok());
      QCOMPARE(db->g_station_ext_number[1], std::string("2901"));
      QFile::remove(path);
    }
    QCOMPARE(s.writesOf(502), writes);
    QVERIFY(!s.system.link.isOpen());
  }

  // Once the line went and the session stayed for its edit, Save and Save As offer the file
  // alone: they ask nothing of sending and write the file.
  void aSystemGoneIsOfferedTheFileForEveryCommand_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Save") << 1143;
    QTest::newRow("Save As") << 1159;
  }
  void aSystemGoneIsOfferedTheFileForEveryCommand() {
    QFETCH(int, command);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    const int writes = s.writesOf(502);
    ui.answer(IDOK);      // the notice
    ui.answer(IDCANCEL);  // the file, at the end the line brought
    s.system.sim->hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(ui.allUsed() && !s.bridge->threadRunning(), 15000);
    QVERIFY(g_session_control.active());
    QVERIFY(g_session_control.systemGone());

    const QString path = QString::fromStdString((qx::core::dataDir() / "gone.qxx").string());
    QFile::remove(path);
    ui.clear();
    ui.onDialog(qx::test::chooseFile(path));
    s.command(command);
    QVERIFY(ui.allUsed());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QVERIFY(QFile::exists(path));
    auto db = std::make_unique<qx::core::SystemDatabase>();
    qx::datafile::FileSession file;
    QVERIFY(qx::datafile::openDataFile(path.toStdString(), *db, file, {}).status.ok());
    QCOMPARE(db->g_station_ext_number[1], std::string("2901"));
    QCOMPARE(s.writesOf(502), writes);
    QVERIFY(g_session_control.active());
    QFile::remove(path);
  }

  // A send to a system that has fallen silent, broken off with Close and "Terminate Now": the
  // wait in hand ends at once, and the window is free long before the wait would have run out.
  void terminateNowBreaksTheWaitOfASilentSend() {
    OnlineSession s(qx::test::connection::directSystem(), patientLink());
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    g_ring_tones_modified = 1;  // 9803
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    s.command(kSend);
    QTRY_VERIFY(g_send_pass_active.load() == 1);
    ui.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    ui.answer(IDNO);                                 // the changes are not sent
    QElapsedTimer elapsed;
    elapsed.start();
    s.command(kClose);
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 60000);
    const int oneWait = s.system.link.port().clock().waitMs(qx::link::LINK_ACK_TIMEOUT_MS);
    QVERIFY2(elapsed.elapsed() < oneWait, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(ui.dialogs(), (QStringList{"Password", "Upload Termination Warning"}));
    QCOMPARE(ui.texts(), QStringList{kSendQuestion});
    QVERIFY(!s.bridge->threadRunning());
    QVERIFY(s.dlg().isEnabled());
  }

  // The system leaves the answer to a sent frame out once, silent or because noise kept the
  // frame from it (the noise arrives instead, and is no answer): while the send waits for it
  // (the link's wait of 20 s), the progress says so; then the frame goes again and the send ends.
  void aLongWaitOfTheSendIsShown_data() {
    QTest::addColumn<bool>("noise");
    QTest::newRow("silent line") << false;
    QTest::newRow("noise") << true;
  }
  void aLongWaitOfTheSendIsShown() {
    QFETCH(bool, noise);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const QString text = s.dlg().paneText(1);
      if (shown.isEmpty() || shown.back() != text) shown << text;
    });
    watch.start(5);
    g_page_modified[10] = 1;  // 0201
    if (noise)
      s.system.sim->faults().noise(qx::sim::Step::FrameAck, {0x7F, 0xFE, 0x00, 0x55, 0xAA}, 1, 'W');
    else
      s.system.sim->faults().silence(qx::sim::Step::FrameAck, 1, 'W');
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(60000));
    QTRY_VERIFY(s.dlg().paneText(1).isEmpty());
    watch.stop();
    const QString waiting = QString("Sending 0 of 1") + qx::session::TEXT_WAITING_FOR_SYSTEM;
    QVERIFY2(shown.contains(waiting), qPrintable(shown.join(" | ")));
    QCOMPARE(s.writesOf(201), 2);
    QCOMPARE(g_page_modified[10].load(), 0);
    QCOMPARE(g_waiting_for_system.load(), 0);
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // Reset Station Port after a quiet spell longer than the silence the system is allowed: the
  // line's idle time is no silence of the system's, so the command waits for the system's
  // answer to its line request as always, works, and the session goes on.
  void resetStationPortAfterAQuietSpellWorks() {
    OnlineSession s;
    QVERIFY(s.system.started);
    // The passes after the commands are counted, and each looks at the line.
    s.passOftenWhileIdle();
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    resetStationOne(s, ui);
    QCOMPARE(ui.texts(), QStringList{qx::session::TEXT_PORT_RESET});
    // A minute of the link's time: twice the silence the thread allows.
    QTest::qWait(2 * s.system.link.port().clock().waitMs(30000));
    const std::size_t entries = g_comm_log.entries().size();
    resetStationOne(s, ui);
    const QStringList twice{qx::session::TEXT_PORT_RESET, qx::session::TEXT_PORT_RESET};
    QCOMPARE(ui.texts(), twice);
    QCOMPARE(g_comm_log.entries().size(), entries);
    const long passes = s.bridge->passes();
    QTRY_VERIFY(s.bridge->passes() > passes + 2);
    QVERIFY(s.bridge->threadRunning());
    QVERIFY(g_session_control.local());
    QCOMPARE(ui.texts(), twice);
    s.command(kClose);
  }

  // A download with refused reads and a send with a refused program say so in the status bar,
  // and the line stays there while the thread idles.
  void failuresOfATransferAreShownInTheStatusBar() {
    OnlineSession s;
    QVERIFY(s.system.started);
    s.system.sim->faults().refuseReads(0x00, 2);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    const QString notReceived =
        "2 programs were not received; the Communication Events Log lists them.";
    QTRY_COMPARE(s.dlg().paneText(1), notReceived);
    QTest::qWait(50);  // idle passes leave it
    QCOMPARE(s.dlg().paneText(1), notReceived);
    QVERIFY(ui.texts().isEmpty());

    g_ring_tones_modified = 1;  // 9803
    s.system.sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(20000));
    QTRY_COMPARE(s.dlg().paneText(1),
                 QString("1 program was not sent; the Communication Events Log lists it."));
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(g_ring_tones_modified.load(), 1);
    ui.answer(IDNO);
    s.command(kClose);
    QCOMPARE(ui.texts(), QStringList{kSendQuestion});
  }

  // A comm.log that cannot be written (a folder in its place) while pane 1 points to the log:
  // the session says so once, not at each later write, and the Events Log says it could not
  // read the log instead of "NONE".
  void aLogThatCannotBeWrittenIsSaidOnce() {
    const auto path = qx::core::commLogFilePath();
    std::filesystem::remove_all(path);  // the log earlier sessions wrote
    std::filesystem::create_directories(path);
    const QString name = isolated(QString::fromStdString(path.string()));
    g_comm_log.reset();
    OnlineSession s;
    QVERIFY(s.system.started);
    s.system.sim->faults().refuseReads(0x00, 1);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.logOn(ui));
    QTRY_COMPARE(s.dlg().paneText(1),
                 QString("1 program was not received; the Communication Events Log lists it."));
    const QString unwritten = "The file \"" + name +
                              "\" could not be written (Is a directory).\nThe Communication "
                              "Events Log cannot list what failed until the file can be written.";
    QTRY_COMPARE(ui.texts(), QStringList{unwritten});

    // A send writes the log again in its pass: nothing more is said.
    g_ring_tones_modified = 1;  // 9803
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(20000));
    const long passes = s.bridge->passes();
    QTRY_VERIFY_WITH_TIMEOUT(s.bridge->passes() > passes + 1, 30000);
    QCOMPARE(ui.texts(), QStringList{unwritten});

    {
      CommunicationEventViewer viewer;
      viewer.Create();
      QCOMPARE(viewer.programList()->count(), 0);
      QCOMPARE(viewer.eventList()->count(), 0);
    }
    const QString unread = "The file \"" + name + "\" is not a regular file and was not read.";
    QCOMPARE(ui.texts(), (QStringList{unwritten, unread}));
    s.command(kClose);
    QTRY_VERIFY(sessionEnded());
    QCOMPARE(ui.texts(), (QStringList{unwritten, unread}));
    std::filesystem::remove_all(path);
    g_comm_log.reset();
  }

  // Levels 1 of programs 0603 and 0604 to send, the first frame NAKed twice: 0603 fails and
  // the pane says so in full. The next Send puts 0603 through and the line goes.
  void aSendThatGoesThroughClearsTheFailureLine() {
    OnlineSession s;
    QVERIFY(s.system.started);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.dlg()));
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    g_toll_level_modified.set(1 + TOLL_FAMILY_NPA, 0, 1);
    g_toll_level_modified.set(1 + TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 0, 1);
    s.system.sim->faults().nak(2);
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(20000));
    const QString notSent("1 program was not sent; the Communication Events Log lists it.");
    QTRY_COMPARE(s.dlg().paneText(1), notSent);
    qx::test::settleLayouts();
    const QStringList cut = qx::test::layoutFaults(s.dlg().statusBar(), "status bar");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // The progress bar, idle over pane 2, leaves the line uncovered.
    MainStatusBar* bar = s.dlg().statusBar();
    QVERIFY(g_progress_bar_2->geometry().left() >= bar->geometry().left() + bar->paneEdges()[1]);
    QCOMPARE(g_toll_level_modified.get(1 + TOLL_FAMILY_NPA, 0), 1);
    QCOMPARE(g_toll_level_modified.get(1 + TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 0), 0);

    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(20000));
    QTRY_COMPARE(g_toll_level_modified.get(1 + TOLL_FAMILY_NPA, 0), 0);
    QTRY_COMPARE(s.dlg().paneText(1), QString());
    QTest::qWait(50);  // idle passes leave it empty
    QCOMPARE(s.dlg().paneText(1), QString());
    QVERIFY(ui.texts().isEmpty());
  }

  // A connect to a silent system: after a moment a progress window offers Cancel, which breaks
  // the connect off at once and quietly; the window is back as it was.
  void aSilentConnectCanBeCancelled() {
    connectionTiming().connectProgressMs = 0;
    OnlineSession s;
    QVERIFY(s.system.started);
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    ScriptedUi ui;
    ui.onDialog(qx::test::connection::typePassword(qx::test::connection::kSystemPassword));
    QElapsedTimer shown;
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName);
      if (clicked || progress == nullptr || !progress->isVisible()) return;
      QVERIFY(progress->isEnabled());
      auto* cancel = progress->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      clicked = true;
      shown.start();
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    poll.start(20);
    s.command(kOnline);
    QVERIFY(clicked);
    QVERIFY2(shown.elapsed() < 1000, qPrintable(QString::number(shown.elapsed())));
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(!g_session_control.local());
    QVERIFY(!g_session_control.active());
    QVERIFY(!s.system.link.isOpen());
    QVERIFY(s.dlg().isEnabled());
    QVERIFY(s.dlg().findChild<QProgressDialog*>(ConnectWait::kObjectName) == nullptr);
    connectionTiming() = ConnectionTiming{};
  }

  // What the installer types or clicks in the greyed window while the connection is made does
  // not act once the session is up.
  void inputDuringTheConnectIsDropped() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    ui.onDialog(qx::test::connection::typePassword(qx::test::connection::kSystemPassword));
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
      if (!s.dlg().isEnabled()) {
        QTest::keyClick(&s.dlg(), Qt::Key_F4, Qt::AltModifier);
        if (QAbstractButton* close = s.dlg().button(kClose))
          QTest::mouseClick(close, Qt::LeftButton);
      }
    });
    typing.start(5);
    s.command(kOnline);
    typing.stop();
    QVERIFY(s.bridge->threadRunning());
    QTRY_VERIFY_WITH_TIMEOUT(g_all_ports_received.load() == 1 && g_receive_busy.load() == 0, 30000);
    QVERIFY(g_session_control.local());
    QCOMPARE(ui.dialogs(), QStringList{"Password"});
    QVERIFY(ui.texts().isEmpty());
    s.command(kClose);
  }

  // An online utility waits for a slow system off the window's thread: the window paints on,
  // takes no input meanwhile, and the system's answer is shown.
  void aUtilityKeepsTheWindowPainting() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    // Each answer late, by half the link's shortest wait: well within the waits of the exchange.
    const auto late = std::chrono::milliseconds(s.system.link.port().clock().waitMs(1) / 2);
    for (auto step : {qx::sim::Step::LineGrant, qx::sim::Step::FrameAck, qx::sim::Step::SystemEnq,
                      qx::sim::Step::UtilityReply})
      s.system.sim->faults().delay(step, late, 1, 'O');
    int ticks = 0;
    bool disabledMeanwhile = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      ++ticks;
      disabledMeanwhile = disabledMeanwhile || !s.dlg().isEnabled();
    });
    timer.start(10);
    ui.answer(IDYES);  // "Are You Sure?"
    ui.answer(IDOK);   // the system's answer
    s.command(32813);  // Initialize CID Log
    QCOMPARE(ui.texts(), (QStringList{"Are You Sure?", "Caller ID Logs have been Initialized."}));
    QVERIFY(ticks >= 5);
    QVERIFY(disabledMeanwhile);
    QVERIFY(s.dlg().isEnabled());
    QVERIFY(s.bridge->threadRunning());
    // The command leaves the ports to be looked over again; Close once the thread is idle, so
    // that it asks nothing about a download.
    QTRY_VERIFY_WITH_TIMEOUT(g_all_ports_received.load() == 1 && g_receive_busy.load() == 0, 30000);
    ui.clear();
    s.command(kClose);
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(sessionEnded());
  }

  // Close during the silence, Terminate Now: the thread's wait is broken at once and the window
  // is free again within two seconds.
  void closeDuringTheSilenceIsQuick() {
    OnlineSession s;
    QVERIFY(s.system.started);
    s.slowReads(kSlowRead);
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    QTest::qWait(50);
    QVERIFY(g_receive_busy.load() == 1);
    ui.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    QElapsedTimer elapsed;
    elapsed.start();
    s.command(kClose);
    QVERIFY2(elapsed.elapsed() < 2000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(ui.dialogs(), (QStringList{"Password", "Download Termination Warning"}));
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(sessionEnded());
    QVERIFY(s.dlg().isEnabled());
    QVERIFY(!s.bridge->threadRunning());
  }
};

QTEST_MAIN(TestSessionLineFaults)
#include "tst_session_line_faults_sim.moc"
