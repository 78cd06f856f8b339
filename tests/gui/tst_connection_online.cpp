// Connection > Online and Remote, Close and Exit in the main dialog, against the simulated
// telephone system over a pseudo-terminal.
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/remembered_password.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "core/session/comm_thread.h"
#include "core/session/flash_card.h"
#include "core/session/session_control.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/app/qx_application.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/main/shell_services.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/connection_fixture.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::test::connection;
using qx::session::g_session_control;
using qx::test::isolated;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kOnline = 32792, kRemote = 32793, kClose = 32794, kExit = 32773;
const QString kIncorrectPassword = "Incorrect password. \nWould you like to try again?";
const QString kNote = "QX-Zadizi PC Programming Note";
const QString kCommunicationError =
    "An error occurred during communication with the system.  You may want to check your "
    "system's data to ensure everything is correct.";
const QString kSendQuestion =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system??";

// The menu as a connected session has it, and as no session has it.
void verifyMenu(const CProgrammingMainDlg& dlg, bool online) {
  for (int id : {1022, kOnline, kRemote}) QCOMPARE(dlg.isMenuItemEnabled(id), !online);
  for (int id : {kClose, 32821, 1143, 32814, 32796, 32801})
    QCOMPARE(dlg.isMenuItemEnabled(id), online);
}

// The factory values of the model, as the reset after a session writes them.
std::unique_ptr<qx::core::SystemDatabase> factoryDatabase(int model) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::core::resetTablesToDefaults(*db, model, qx::core::factoryPasswords());
  return db;
}

}  // namespace

class TestConnectionOnline : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // The prompt and the note, the logon download, then the window of a local session; Close
  // ends it on the line once the thread has stopped, and the program is back at its start.
  void onlineThenClose() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    QStringList calls;
    dlg.services().startCommunicationThread = [&] {
      // The logon download is over, on the session's line.
      QVERIFY(system.link.isOpen());
      calls << "start";
    };
    dlg.services().stopCommunicationThread = [&] {
      // Nothing of the end of session has gone out yet, and the port is still held.
      QVERIFY(!system.sawFrame('T'));
      QVERIFY(system.link.isOpen());
      calls << "stop";
    };

    ScriptedUi ui;
    ui.onDialog(typePassword(kSystemPassword));
    ui.onDialog(click(IDOK));
    dlg.OnCommand(kOnline);
    QCOMPARE(ui.dialogs(), (QStringList{"Password", kNote}));
    QVERIFY(system.sim->loggedOn());
    QCOMPARE(calls, QStringList{"start"});
    // The session opens on the System group.
    QCOMPARE(g_workspace.groupOpen[GROUP_SYSTEM], 1);
    QCOMPARE(dlg.findChildren<PropertySheet*>().size(), 1);
    QCOMPARE(dlg.windowTitle(), QString("QX-Zadizi System Administrator - Online"));
    QCOMPARE(dlg.paneText(0), QString("Local Connection"));
    QCOMPARE(dlg.m_strSystemModel, QString("QX2000"));
    QVERIFY(dlg.m_strSoftwareVersion.startsWith(" 3.00.00"));
    QCOMPARE(g_system_model.load(), MODEL_QX2000);
    QVERIFY(g_session_control.local());
    QVERIFY(g_session_control.active());
    QCOMPARE(g_progress_bar_2->value(), 0);
    QVERIFY(dlg.isEnabled());
    verifyMenu(dlg, true);
    // The system-wide programs came first, before any thread existed.
    const std::string kinds = system.frameKinds();
    QCOMPARE(kinds.substr(0, 1), std::string("P"));
    QVERIFY(kinds.find('R') != std::string::npos);

    // What a session leaves in the tables goes with it.
    g_database.g_station_ext_number[0] = "777";
    g_database.g_station_ext_number[127] = "778";
    qx::session::g_session_control.setCurrentStation(12);
    qx::session::g_session_control.setCurrentTrunk(5);
    dlg.m_nStation = 12;
    g_current_toll_level = 3;
    dlg.m_nBin = 3;
    g_workspace.subgroup[GROUP_SYSTEM] = SYSTEM_TIMERS;
    dlg.OnCommand(kClose);
    QCOMPARE(calls, (QStringList{"start", "stop"}));
    QVERIFY(!g_workspace.anyGroupOpen());
    // The workspace's own reset ran: sub-groups and the toll level as at program start.
    QCOMPARE(g_workspace.subgroup[GROUP_SYSTEM], 0);
    QCOMPARE(dlg.m_nBin, 1);
    QVERIFY(dlg.findChildren<PropertySheet*>().isEmpty());
    QVERIFY(!qx::session::g_session_control.groupShown(qx::core::SHOWN_SYSTEM));
    // Navigation as at program start, the pages' and the thread's.
    QCOMPARE(g_current_station.load(), 1);
    QCOMPARE(g_current_trunk.load(), 1);
    QCOMPARE(qx::test::threadRequests().currentStation, 1);
    QCOMPARE(qx::test::threadRequests().currentTrunk, 1);
    QCOMPARE(dlg.m_nStation, 1);
    QCOMPARE(g_current_toll_level.load(), 1);
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(!system.link.isOpen());
    QVERIFY(SimulatedSystem::eventually([&] { return system.sawFrame('T'); }));
    QVERIFY(SimulatedSystem::eventually([&] { return !system.sim->loggedOn(); }));
    QCOMPARE(dlg.windowTitle(), QString("QX-Zadizi System Administrator"));
    QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
    QCOMPARE(dlg.paneText(1), QString());
    QCOMPARE(dlg.paneText(3), QString("No Data File"));
    QCOMPARE(dlg.m_strSoftwareVersion, QString("UNKNOWN"));
    QVERIFY(!g_session_control.local());
    QVERIFY(!g_session_control.active());
    verifyMenu(dlg, false);
    QCOMPARE(dlg.buttonIcon(1001), 32520);
    QVERIFY(!dlg.GetDlgItem(1012)->isVisibleTo(&dlg));
    QVERIFY(dlg.GetDlgItem(5718)->isVisibleTo(&dlg));
    const auto factory = factoryDatabase(MODEL_QX2000);
    QCOMPARE(g_database.g_station_ext_number, factory->g_station_ext_number);
    QCOMPARE(g_database.g_cos_option, factory->g_cos_option);
  }

  // A whole session with its communication thread: the thread starts on the session's line
  // after the logon download and receives the rest; a change answered Yes at Close is sent by
  // the thread before the session ends on the line.
  void wholeSessionSendsItsChangesBeforeItEnds() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    g_hide_online_note = 1;
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    CommBridge* bridge = CommBridge::of(dlg);
    QVERIFY(bridge);
    bridge->setTiming({5, 0, 5});
    ScriptedUi ui;
    ui.onDialog(typePassword(kSystemPassword));
    dlg.OnCommand(kOnline);
    QVERIFY(bridge->threadRunning());
    QTRY_VERIFY_WITH_TIMEOUT(g_all_ports_received.load() == 1 && g_receive_busy.load() == 0, 30000);
    QVERIFY(system.frameKinds().find('W') == std::string::npos);

    g_ring_tones_modified = 1;
    ui.answer(IDYES);
    ui.onDialog([](QDialog& saveAs) { saveAs.reject(); });  // no file besides
    dlg.OnCommand(kClose);
    QCOMPARE(ui.texts(), QStringList{kSendQuestion});
    QVERIFY(!bridge->threadRunning());
    QVERIFY(!system.link.isOpen());
    QVERIFY(SimulatedSystem::eventually([&] { return system.sawFrame('T'); }));
    const std::string kinds = system.frameKinds();
    QVERIFY(kinds.find('W') < kinds.find('T'));
    bool wrote9803 = false;
    for (const auto& frame : system.sim->receivedFrames()) {
      wrote9803 = wrote9803 || (frame.kind() == 'W' && frame.data.size() > 3 &&
                                frame.data[2] == 0x98 && frame.data[3] == 0x03);
    }
    QVERIFY(wrote9803);
    QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
  }

  // A refused password asks whether to try again: Yes ends the attempt on the line and asks
  // for the password again; No leaves the program without a session.
  void refusedPassword_data() {
    QTest::addColumn<bool>("again");
    QTest::newRow("try again") << true;
    QTest::newRow("give up") << false;
  }
  void refusedPassword() {
    QFETCH(bool, again);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_online_note = 1;
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    ScriptedUi ui;
    ui.onDialog(typePassword("wrong"));
    ui.answer(again ? IDYES : IDNO);
    if (again) ui.onDialog(typePassword(kSystemPassword));
    dlg.OnCommand(kOnline);

    QCOMPARE(ui.texts(), QStringList{kIncorrectPassword});
    QCOMPARE(ui.dialogs().size(), again ? 2 : 1);
    QCOMPARE(system.sim->loggedOn(), again);
    QCOMPARE(g_session_control.local(), again);
    QCOMPARE(system.link.isOpen(), again);
    QCOMPARE(dlg.windowTitle(), again ? QString("QX-Zadizi System Administrator - Online")
                                      : QString("QX-Zadizi System Administrator"));
    verifyMenu(dlg, again);
    QVERIFY(dlg.isEnabled());
    if (again) {
      // The refused attempt was ended on the line before the second logon.
      const std::string kinds = system.frameKinds();
      QCOMPARE(kinds.substr(0, 3), std::string("PTP"));
      ui.clear();
      dlg.OnCommand(kClose);
      QVERIFY(!system.link.isOpen());
    }
  }

  // "Remember password" goes to the secret store the application gave the dialog; without one
  // the installer is told that it cannot be kept.
  void rememberedPasswordUsesTheApplicationsStore_data() {
    QTest::addColumn<bool>("withStore");
    QTest::newRow("secret store") << true;
    QTest::newRow("no secret store") << false;
  }
  void rememberedPasswordUsesTheApplicationsStore() {
    QFETCH(bool, withStore);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    if (!withStore) dlg.setSecretStore(nullptr);
    g_hide_online_note = 1;
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    ScriptedUi ui;
    ui.answerOkBoxes();
    ui.onDialog([](QDialog& d) {
      findControl<QCheckBox>(&d, kRememberBox)->click();
      typePassword(kSystemPassword)(d);
    });
    dlg.OnCommand(kOnline);
    QVERIFY(system.sim->loggedOn());
    QCOMPARE(g_remember_password, withStore ? 1 : 0);
    QCOMPARE(ui.texts(),
             withStore
                 ? QStringList{}
                 : QStringList{QString::fromLatin1(qx::core::cannotRememberPasswordMessage())});
    QVERIFY(qx::core::WriteSettings(dlg.secretStore()).ok());
    QCOMPARE(f.store.contains(qx::core::kRememberedPasswordKey), withStore);
    dlg.OnCommand(kClose);
  }

  // File New puts the PC card password where the utilities take it from; what the secret store
  // keeps at exit is still the password typed at the logon.
  void fileNewLeavesTheRememberedLogonPasswordInTheStore() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_online_note = 1;
    g_region_preference_set = 1;
    qx::sim::SimConfig config = directSystem();
    config.passwords = {{0, "424242"}};
    SimulatedSystem system(config, consoleLink());
    QVERIFY(system.started);
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      findControl<QCheckBox>(&d, kRememberBox)->click();
      typePassword("424242")(d);
    });
    dlg.OnCommand(kOnline);
    QVERIFY(system.sim->loggedOn());
    dlg.OnCommand(kClose);

    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("System Selection"));
      QVERIFY(qx::test::clickControl(&d, 4));  // QX2000
    });
    dlg.OnCommand(1022);
    QVERIFY(g_session_control.offline());
    QCOMPARE(g_remembered_password, g_card_utility_password);
    QVERIFY(qx::core::WriteSettings(dlg.secretStore()).ok());
    QCOMPARE(qx::core::loadRememberedPassword(f.store, 1).password, std::string("424242"));
  }

  // Exit with a direct session open ends it on the line (no changes, so nothing is asked).
  void exitWhileOnlineEndsTheSession() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_online_note = 1;
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    // The thread is stopped before the end of session goes out (and again, harmlessly, before
    // the port is released).
    std::vector<bool> endSentAtStop;
    dlg.services().stopCommunicationThread = [&] { endSentAtStop.push_back(system.sawFrame('T')); };
    ScriptedUi ui;
    ui.onDialog(typePassword(kSystemPassword));
    dlg.OnCommand(kOnline);
    QVERIFY(system.sim->loggedOn());

    dlg.OnCommand(kExit);
    QVERIFY(!endSentAtStop.empty());
    QVERIFY(!endSentAtStop.front());
    QVERIFY(dlg.hasEnded());
    QVERIFY(!system.link.isOpen());
    QVERIFY(!g_session_control.local());
    QVERIFY(SimulatedSystem::eventually([&] { return system.sawFrame('T'); }));
    QVERIFY(ui.texts().isEmpty());
  }

  // The end of a direct session on the line, by who ends it: File Exit sends the end-of-session
  // frame and DLE EOT as Close does; a dialog that ended with the session still marked open is
  // logged off by the application as a refused logon is, without DLE EOT, and the installer is
  // told.
  void directSessionEndedOnTheLine_data() {
    QTest::addColumn<bool>("afterTheDialog");
    QTest::addColumn<QByteArray>("controls");  // the DLE pairs' second bytes, in order
    QTest::newRow("File Exit") << false << QByteArray("\x05\x04");
    QTest::newRow("after the dialog") << true << QByteArray("\x05");
  }
  void directSessionEndedOnTheLine() {
    QFETCH(bool, afterTheDialog);
    QFETCH(QByteArray, controls);
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    ShellServices services;
    ScriptedUi ui;
    {
      MainDialogFixture f;
      CProgrammingMainDlg& dlg = *f.dlg;
      withoutCommunicationThread(dlg);
      g_hide_online_note = 1;
      ui.onDialog(typePassword(kSystemPassword));
      dlg.OnCommand(kOnline);
      QVERIFY(system.sim->loggedOn());
      system.sim->log().clear();
      services = dlg.services();
      if (!afterTheDialog) dlg.OnCommand(kExit);
    }
    if (afterTheDialog) {
      ui.answerOkBoxes();
      qx::core::MemorySecretStore store;
      ExitInstance(services, store);
      QCOMPARE(ui.texts(), QStringList{kCommunicationError});
    } else {
      QVERIFY(ui.texts().isEmpty());
    }
    QVERIFY(!system.link.isOpen());
    QVERIFY(!g_session_control.online());
    QVERIFY(system.sim->log().waitForConsoleCommands(1, std::chrono::seconds(5)));
    QCOMPARE(system.sim->log().consoleCommands(), std::vector<std::string>{"baud"});
    QCOMPARE(system.frameKinds(), std::string("T"));
    const std::vector<std::uint8_t> received = system.sim->log().controls();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(received.data()),
                        static_cast<qsizetype>(received.size())),
             controls);
  }

  // Remote: the note, the dial dialog, the modem's CONNECT, then the logon; Close hangs up and
  // sends no end-of-session frame.
  void remoteThroughTheModem() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    SimulatedSystem system(modemSystem(), modemLink());
    QVERIFY(system.started);
    ScriptedUi ui;
    ui.onDialog(click(IDOK));
    ui.onDialog(dial("5551234"));
    ui.onDialog(typePassword(kSystemPassword));
    dlg.OnCommand(kRemote);
    QCOMPARE(ui.dialogs(), (QStringList{kNote, "Dial into Remote System", "Password"}));
    QVERIFY(system.sim->modemOnline());
    QVERIFY(system.sim->loggedOn());
    QVERIFY(g_session_control.remote());
    QCOMPARE(dlg.windowTitle(), QString("QX-Zadizi System Administrator - Remote Connection"));
    QCOMPARE(dlg.paneText(0), QString("Remote Connection"));
    QCOMPARE(g_file_properties[7], std::string("5551234"));
    QCOMPARE(g_dial_number, std::string("5551234"));
    const auto commands = system.sim->log().modemCommands();
    QVERIFY(commands.size() >= 2);
    QCOMPARE(commands[1], std::string("ATDT5551234"));
    verifyMenu(dlg, true);

    dlg.OnCommand(kClose);
    QVERIFY(!system.link.isOpen());
    QVERIFY(SimulatedSystem::eventually([&] { return !system.sim->modemOnline(); }));
    QVERIFY(!system.sawFrame('T'));
    QVERIFY(!g_session_control.online());
    QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
    verifyMenu(dlg, false);
  }

  // While the modem takes its time to answer, the window's thread keeps handling its events
  // (it paints) and keeps the installer's input out of the dialog.
  void windowStaysResponsiveWhileDialling() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_remote_note = 1;
    qx::sim::SimConfig config = modemSystem();
    config.modemConnectDelay = std::chrono::milliseconds(300);
    SimulatedSystem system(config, modemLink());
    QVERIFY(system.started);
    int ticks = 0;
    bool enabledDuringWork = false;
    bool running = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
      if (!running || QApplication::activeModalWidget() != nullptr) return;
      ++ticks;
      enabledDuringWork = enabledDuringWork || dlg.isEnabled();
    });
    probe.start(10);
    ScriptedUi ui;
    ui.onDialog([&](QDialog& d) {
      dial("5551234")(d);
      running = true;
    });
    ui.onDialog([&](QDialog& d) {
      running = false;
      typePassword(kSystemPassword)(d);
    });
    dlg.OnCommand(kRemote);
    QVERIFY(system.sim->loggedOn());
    QVERIFY(ticks > 0);
    QVERIFY(!enabledDuringWork);
    QVERIFY(dlg.isEnabled());
    dlg.OnCommand(kClose);
  }

  // The PC card dialog over the session's line: changes are offered for sending first, the
  // thread is held while the dialog is open, and a card load ends the session.
  void pcCardOverTheSession_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("loadSent");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("no changes") << false << false << QStringList{"dialog"};
    QTest::newRow("changes sent first") << true << false << QStringList{"send", "dialog"};
    QTest::newRow("card loaded") << false << true << QStringList{"dialog"};
  }
  void pcCardOverTheSession() {
    QFETCH(bool, changed);
    QFETCH(bool, loadSent);
    QFETCH(QStringList, calls);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_online_note = 1;
    SimulatedSystem system(directSystem(), consoleLink());
    QVERIFY(system.started);
    QStringList seen;
    dlg.services().send = [&] { seen << "send"; };
    dlg.services().clearPageModifiedFlags = [&] {
      seen << "clearPageModifiedFlags";
      g_page_modified[3] = 0;
    };
    ScriptedUi ui;
    ui.onDialog(typePassword(kSystemPassword));
    dlg.OnCommand(kOnline);
    QVERIFY(system.sim->loggedOn());

    if (changed) {
      g_page_modified[3] = 1;
      ui.answer(IDYES);
    }
    ui.onDialog([&](QDialog& d) {
      seen << "dialog";
      QCOMPARE(qx::test::threadRequests().hold, qx::session::LineHold::Held);
      // The directory came over the session's line.
      QCOMPARE(findControl<QLineEdit>(&d, 1084)->text(), QString("OK"));
      if (loadSent) qx::session::g_card_load_sent = 1;
      QVERIFY(qx::test::clickControl(&d, IDCANCEL));
    });
    dlg.OnCommand(32796);
    QCOMPARE(seen, calls);
    QCOMPARE(qx::test::threadRequests().hold, qx::session::LineHold::None);
    QCOMPARE(g_session_control.local(), !loadSent);
    QCOMPARE(system.link.isOpen(), !loadSent);
    // The send pass, not the command, clears what it sent: here there is none.
    QCOMPARE(g_page_modified[3].load(), changed && !loadSent ? 1 : 0);
    if (changed && !loadSent) ui.answer(IDNO);
    if (!loadSent) dlg.OnCommand(kClose);
    QVERIFY(SimulatedSystem::eventually([&] { return system.sawFrame('T'); }));
  }

  // COM1 mapped to something that is no serial line: before the password or the note, one box
  // names the port, its path and what is wrong with it; nothing else happens.
  void aPortThatIsNoSerialLineIsToldFirst_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("regular file") << "file"
                                  << " is not a serial port: it is a regular file.";
    QTest::newRow("FIFO") << "fifo"
                          << " is not a serial port: it is a named pipe (FIFO).";
    QTest::newRow("missing path") << "missing"
                                  << " does not exist on this computer.";
  }
  void aPortThatIsNoSerialLineIsToldFirst() {
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kind);
    if (kind == "file") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("x");
    } else if (kind == "fifo") {
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    qputenv("QX_COM1", QFile::encodeName(path));
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    g_hide_online_note = 0;
    g_com_port = 0;
    ScriptedUi ui;
    ui.answer(IDOK);
    dlg.OnCommand(kOnline);
    qunsetenv("QX_COM1");
    QCOMPARE(ui.texts(),
             QStringList{"The selected communications port COM1 (" + isolated(path) + ")" + what});
    QVERIFY(ui.dialogs().isEmpty());
    QVERIFY(!g_session_control.local());
    QVERIFY(!g_session_control.active());
    verifyMenu(dlg, false);
  }

  // Cancel in the dial dialog opens nothing and leaves the menu as it was.
  void remoteDialCancelled() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    withoutCommunicationThread(dlg);
    g_hide_remote_note = 1;
    SimulatedSystem system(modemSystem(), modemLink());
    QVERIFY(system.started);
    ScriptedUi ui;
    ui.onDialog(click(IDCANCEL));
    dlg.OnCommand(kRemote);
    QVERIFY(!system.link.isOpen());
    QVERIFY(!system.sim->modemOnline());
    QVERIFY(!g_session_control.online());
    verifyMenu(dlg, false);
  }
};

QTEST_MAIN(TestConnectionOnline)
#include "tst_connection_online.moc"
