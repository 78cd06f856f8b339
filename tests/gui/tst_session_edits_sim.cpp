// What the installer typed reaches the simulated system, whichever command sends it: the shown
// pages are committed before a command that sends or may send asks its question, also when the
// command runs again behind a Send.
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/session/end_rule.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

const QString kSendBeforeReceiving =
    "Changes have been made to the data.  Do you wish to send these to the system before "
    "receiving the system database";

constexpr int kSaveAs = 1159, kPcCard = 32796;
const QString kSendQuestionOnce =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system?";

auto rejectDialog() {
  return [](QDialog& d) { d.reject(); };
}

}  // namespace

class TestSessionEdits : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // Station numbers typed on the Extension Numbering page and sent by Send, Close, Exit and
  // Receive All answered Yes: the system holds them, with the field still focused or not.
  void everySendingCommandSendsWhatIsTyped_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("focusMoved");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Send") << kSend << 1 << false << "2995";
    QTest::newRow("Close") << kClose << 1 << false << "2996";
    QTest::newRow("Close, focus moved") << kClose << 1 << true << "2996";
    QTest::newRow("Close, station 2") << kClose << 2 << false << "2994";
    QTest::newRow("Exit") << kExit << 1 << false << "2998";
    QTest::newRow("Receive All") << kReceiveAll << 1 << false << "2997";
    QTest::newRow("Receive All, focus moved") << kReceiveAll << 1 << true << "2997";
    QTest::newRow("Save As") << kSaveAs << 1 << false << "2993";
    QTest::newRow("PC card") << kPcCard << 1 << false << "2992";
  }
  void everySendingCommandSendsWhatIsTyped() {
    QFETCH(int, command);
    QFETCH(int, row);
    QFETCH(bool, focusMoved);
    QFETCH(QString, typed);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    const std::string before = s.systemStationNumber(row);
    QVERIFY(before != typed.toStdString());
    typeInto(OnlineSession::stationEdit(*page, row), typed);
    if (focusMoved) OnlineSession::stationEdit(*page, row + 5)->setFocus();

    if (command == kClose || command == kExit) {
      ui.answer(IDYES);
      ui.onDialog(rejectDialog());  // no data file besides
    } else if (command != kSend) {
      // Receive All's program choice, the file of Save As, the card dialog: none taken.
      ui.answer(IDYES);
      ui.onDialog(rejectDialog());
    }
    s.command(command);
    QVERIFY(s.bridge->waitForSendPass(20000));
    // The card's dialog opens once the send pass it waited behind has ended.
    if (command == kPcCard) QTRY_VERIFY_WITH_TIMEOUT(ui.allUsed(), 20000);

    QCOMPARE(s.systemStationNumber(row), typed.toStdString());
    if (command == kClose || command == kExit) {
      QCOMPARE(ui.texts(), QStringList{kSendQuestion});
      QVERIFY(!s.bridge->threadRunning());
      QVERIFY(!g_session_control.local());
      const std::string kinds = s.system.frameKinds();
      QVERIFY(kinds.rfind('W') < kinds.find('T'));
      if (command == kExit) QVERIFY(s.dlg().hasEnded());
    } else {
      const QStringList asked = command == kReceiveAll ? QStringList{kSendBeforeReceiving}
                                : command == kSend     ? QStringList{}
                                                       : QStringList{kSendQuestionOnce};
      QCOMPARE(ui.texts(), asked);
      // Sent, so nothing is left marked and the page shows what the system holds.
      QCOMPARE(g_page_modified.get(page->def().pageModifiedEntry), 0);
      QCOMPARE(OnlineSession::stationEdit(*page, row)->text(), typed);
      ui.clear();
      s.command(kClose);
      QVERIFY(ui.texts().isEmpty());
    }
  }

  // Close during the download, Terminate Now, then Yes to sending: the reception stops, the
  // edit is sent all the same before the session ends.
  void terminatedDownloadStillSendsWhatIsTyped_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Close, Terminate Now") << kClose;
    QTest::newRow("Exit") << kExit;
  }
  void terminatedDownloadStillSendsWhatIsTyped() {
    QFETCH(int, command);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.slowReads(std::chrono::milliseconds(5));
    ScriptedUi ui;
    QVERIFY(s.connect(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 1), "2989");
    QVERIFY(g_receive_busy.load() == 1);
    if (command == kClose) ui.onDialog(qx::test::connection::click(IDOK));  // Terminate Now
    ui.answer(IDYES);
    ui.onDialog(rejectDialog());
    s.command(command);
    if (command == kExit) QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 20000);
    QCOMPARE(ui.texts(), QStringList{kSendQuestion});
    QVERIFY(!g_session_control.local());
    QCOMPARE(s.systemStationNumber(1), std::string("2989"));
    const std::string kinds = s.system.frameKinds();
    QVERIFY(kinds.rfind('W') < kinds.find('T'));
  }

  // A refused entry stops Close before its question: the page stays with its message, the
  // session stays open, nothing is written.
  void aRefusedEntryKeepsTheSessionOpen() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 1), "12a");
    ui.answerOkBoxes();
    s.command(kClose);
    QCOMPARE(ui.texts(),
             QStringList{"The Data entered for port 1 is invalid and will be set to UND"});
    QVERIFY(g_session_control.local());
    QVERIFY(s.bridge->threadRunning());
    QCOMPARE(s.ws->activePage(), page);
    QCOMPARE(s.writesOf(502), 0);
    ui.clear();
    ui.answer(IDNO);
    s.command(kClose);
    QVERIFY(!g_session_control.local());
  }

  // Receive All given up at its program choice, after the edit was given up to it (No to
  // sending, or No to the file after a send the system refused): nothing was received, so the
  // edit is still shown, stored and marked, and the next Send takes it to the system.
  void aReceiveAllCancelledAtItsChoiceLeavesTheEditForTheNextSend_data() {
    QTest::addColumn<bool>("refused");
    QTest::newRow("No to sending") << false;
    QTest::newRow("refused, No to the file") << true;
  }
  void aReceiveAllCancelledAtItsChoiceLeavesTheEditForTheNextSend() {
    QFETCH(bool, refused);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    const std::string before = s.systemStationNumber(2);
    typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    if (refused) {
      s.system.sim->faults().writeAnswer({false, 0xFF, 0xFF}, qx::sim::kAlways);
      ui.answer(IDYES);  // send first
      ui.answer(IDNO);   // no file
    } else {
      ui.answer(IDNO);
    }
    ui.onDialog(rejectDialog());  // the program choice
    s.command(kReceiveAll);
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.dialogs().last(), QString("Programs (Upload/Download)"));
    QCOMPARE(s.systemStationNumber(2), before);
    QCOMPARE(OnlineSession::stationEdit(*page, 2)->text(), QString("2901"));
    QCOMPARE(g_station_ext_number[1], std::string("2901"));
    QVERIFY(s.dlg().anyUnsavedChange());
    // Not sent behind the installer's No either.
    const int writes = s.writesOf(502);
    QTest::qWait(500);
    QCOMPARE(s.writesOf(502), writes);
    QVERIFY(s.dlg().anyUnsavedChange());

    s.system.sim->faults().clear();
    ui.clear();
    s.command(kSend);
    QVERIFY(s.bridge->waitForSendPass(20000));
    QCOMPARE(s.systemStationNumber(2), std::string("2901"));
    QVERIFY(!s.dlg().anyUnsavedChange());
  }

  // An online Save (No to sending, a file typed), then Receive All, Yes to sending, over a system
  // that refuses every write: the file holds the edit, so the receive replaces it unasked; an
  // edit typed after the save is offered the file first.
  void aReceiveAllAfterASaveOffersOnlyWhatTheFileLacks_data() {
    QTest::addColumn<bool>("typedAfter");
    QTest::newRow("nothing typed since") << false;
    QTest::newRow("station 3 typed since") << true;
  }
  void aReceiveAllAfterASaveOffersOnlyWhatTheFileLacks() {
    QFETCH(bool, typedAfter);
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    const std::string before = s.systemStationNumber(2);
    typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    const QString path = qx::test::inData(QString("saved-%1.qxx").arg(typedAfter));
    ui.answer(IDNO);  // no send with the save
    ui.onDialog(qx::test::chooseFile(path));
    s.command(kSaveAs);
    QVERIFY(ui.allUsed());
    QVERIFY(QFile::exists(path));
    if (typedAfter) typeInto(OnlineSession::stationEdit(*page, 3), "2903");

    s.system.sim->faults().writeAnswer({false, 0xFF, 0xFF}, qx::sim::kAlways);
    ui.clear();
    ui.answer(IDYES);                 // send first
    if (typedAfter) ui.answer(IDNO);  // the file offered for what it lacks: given up
    ui.onDialog([](QDialog& d) {
      QVERIFY(tickEveryProgram(d));
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    s.command(kReceiveAll);
    QVERIFY(ui.allUsed());
    QStringList asked{kSendBeforeReceiving};
    if (typedAfter) asked << QString::fromLatin1(qx::session::TEXT_SAVE_CHANGES);
    QCOMPARE(ui.texts(), asked);
    QVERIFY(OnlineSession::settled());
    QCOMPARE(g_station_ext_number[1], before);
    QCOMPARE(OnlineSession::stationEdit(*page, 2)->text(), QString::fromStdString(before));
    QCOMPARE(s.systemStationNumber(2), before);
  }

  // A Close behind a Send, with the thread's own timing: station 3 typed while the Send writes
  // station 2, Close, Wait Until Done (at once, or after the pass has ended under the warning),
  // Yes, a file typed. The Close runs again once the pass has ended; the thread that its report
  // ends is not taken for one that will still send, and station 3 goes to the system after the
  // first write.
  void aCloseBehindASendSendsWhatWasTypedDuringIt_data() {
    QTest::addColumn<int>("holdMs");
    QTest::newRow("Wait Until Done at once") << 0;
    QTest::newRow("Wait Until Done after the pass") << 1000;
  }
  void aCloseBehindASendSendsWhatWasTypedDuringIt() {
    QFETCH(int, holdMs);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.bridge->setTiming(qx::session::CommThreadTiming{});
    ScriptedUi ui;
    QVERIFY(s.logOn(ui));
    ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    typeInto(OnlineSession::stationEdit(*page, 2), "2901");
    s.system.sim->faults().delay(qx::sim::Step::FrameAck, std::chrono::milliseconds(300),
                                 qx::sim::kAlways);
    s.command(kSend);
    // Once the Send's row has taken what it sends: typed before, 2902 would go with it.
    QTRY_VERIFY(g_send_pass_active.load() == 1 && g_programs_in_flight.load() > 0);
    typeInto(OnlineSession::stationEdit(*page, 3), "2902");
    ui.onDialog([holdMs](QDialog& d) {
      QTest::qWait(holdMs);
      qx::test::connection::click(UploadDataBreakDlg::IDC_WAIT_UNTIL_DONE)(d);
    });
    ui.answer(IDYES);
    const QString path = qx::test::inData(QString("behind-the-send-%1.qxx").arg(holdMs));
    ui.onDialog(qx::test::chooseFile(path));
    s.command(kClose);
    QTRY_VERIFY_WITH_TIMEOUT(!g_session_control.active(), 60000);
    QVERIFY(ui.allUsed());
    QCOMPARE(ui.texts(), QStringList{kSendQuestion});
    QCOMPARE(s.systemStationNumber(2), std::string("2901"));
    QCOMPARE(s.systemStationNumber(3), std::string("2902"));
    QCOMPARE(s.writesOf(502), 2);
    QVERIFY(QFile::exists(path));
  }
};

QTEST_MAIN(TestSessionEdits)
#include "tst_session_edits_sim.moc"
