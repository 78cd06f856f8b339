#pragma once
// Every command that can meet a session with an edit, as one table run through the whole window
// against the simulated system: a command on a line in one state (well, silent, pulled before the
// command or while its first box is up, the system restarted, a Send in hand that the command
// meets, the system refusing what is sent), the installer's answers, an edit typed or none. Each
// row names the commands it holds for and says where the edit ends (on the system, in a file, still
// shown, given up), what the window says the line is afterwards, and whether the command said why
// it could not reach the system; the installer is offered a send only where a row answers one, and
// every file offer and Save As the row answers comes.
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/connection.h"
#include "core/session/end_rule.h"
#include "core/session/online_utilities.h"
#include "core/session/send_commands.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/extension/trunk_number_pages.h"
#include "gui/shell/main/command_ids.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/online_session_fixture.h"

namespace qx::test::session_rule {

using qx::gui::IDCANCEL;
using qx::gui::IDNO;
using qx::gui::IDOK;
using qx::gui::IDYES;
using qx::session::g_session_control;

// The commands, as bits: a row holds for each it names.
enum Command : unsigned {
  Close = 1u << 0,
  Break = 1u << 1,
  Exit = 1u << 2,
  New = 1u << 3,
  Open = 1u << 4,
  ReceiveAll = 1u << 5,
  Send = 1u << 6,
  PcCard = 1u << 7,    // the dialog, closed without a card operation
  CardLoad = 1u << 8,  // the dialog, a location saved and loaded back: the system restarts
  InitSystem = 1u << 9,
  ResetSystem = 1u << 10,
  InitToll = 1u << 11,
  InitCidLog = 1u << 12,
  ResetStationPort = 1u << 13,
};
using Commands = unsigned;
inline constexpr Command kEveryCommand[] = {
    Close,  Break,    Exit,       New,         Open,     ReceiveAll, Send,
    PcCard, CardLoad, InitSystem, ResetSystem, InitToll, InitCidLog, ResetStationPort};

inline const char* nameOf(Command c) {
  switch (c) {
    case Close:
      return "Close";
    case Break:
      return "Break";
    case Exit:
      return "Exit";
    case New:
      return "New";
    case Open:
      return "Open";
    case ReceiveAll:
      return "Receive All";
    case Send:
      return "Send";
    case PcCard:
      return "PC Card";
    case CardLoad:
      return "PC Card load";
    case InitSystem:
      return "Initialize System";
    case ResetSystem:
      return "Reset System";
    case InitToll:
      return "Initialize Toll Restriction";
    case InitCidLog:
      return "Initialize CID Log";
    case ResetStationPort:
      return "Reset Station Port";
  }
  return "?";
}

inline int idOf(Command c) {
  using namespace qx::gui;
  switch (c) {
    case Close:
      return ID_FILE_CLOSE;
    case Break:
      return ID_CONNECTION_BREAK;
    case Exit:
      return ID_APP_EXIT;
    case New:
      return ID_FILE_NEW;
    case Open:
      return ID_FILE_OPEN;
    case ReceiveAll:
      return ID_RECEIVE_ALL;
    case Send:
      return ID_SEND;
    case PcCard:
    case CardLoad:
      return ID_UTILITIES_PC_CARD;
    case InitSystem:
      return ID_UTILITIES_INITIALIZE_SYSTEM;
    case ResetSystem:
      return ID_UTILITIES_RESET_SYSTEM;
    case InitToll:
      return ID_TOOLS_INITIALIZE_TOLL_RESTRICTION;
    case InitCidLog:
      return ID_UTILITIES_INITIALIZE_CID_LOG;
    case ResetStationPort:
      return ID_UTILITIES_RESET_STATION_PORT;
  }
  return 0;
}

enum class Line {
  Well,
  Silent,            // the system stops answering before the command: a send finds it silent
  PulledBefore,      // the cable pulled; the thread has seen it, its notice still on its way
  PulledAsked,       // the cable pulled while the command's first box or dialog is up
  Restarted,         // Reset System, and the system restarts: its own end comes before the command
  SendInHand,        // a Send of another edit is on the line; the row's edit is typed during it
  SendInHandPulled,  // as SendInHand, and the cable pulled while the command's first box is up
  Refused,           // the system answers every write with a refusal: a send takes nothing
  RefusedOne,        // the system refuses the station numbers and takes trunk 1's name, typed too
};
// An answer to a question; Never: the question must not come.
enum class Reply { Never, Yes, No, Cancel };
// How a Save As dialog is answered.
enum class File { Typed, Cancelled, Refused };
// Where the edit ends.
enum class Ends {
  None,     // no edit typed
  System,   // sent and taken
  File,     // in a file written now
  Both,     // sent, and a file written beside
  Shown,    // the session stays with it in the tables (and on its page, where that is still up)
  GivenUp,  // the installer's No
};
// What the window says the line is once the command is over.
enum class Shows {
  Online,     // "- Online", "Local Connection": the session on its line
  Offline,    // "- Offline", "Offline": a session without a line
  NoSession,  // "No Mode Selected"
  Ended,      // the program ended
};

struct Row {
  const char* name;
  Commands commands;
  Line line;
  bool edit;
  Reply send;          // the command's offer to send the changes, asked once
  QList<Reply> saves;  // the offers of a file, in order: each one comes
  QList<File> files;   // the Save As dialogs, in order: each one comes
  Ends ends;
  Shows shows;
  bool told = false;  // the command said that the connection was lost
};

inline const QString kEdited = QStringLiteral("2901");
// The edit the Send in hand carries (station 3).
inline const QString kInHand = QStringLiteral("2902");
// Trunk 1's name, typed beside the edit where the system takes it and refuses the edit.
inline const QString kTrunkName = QStringLiteral("YARD");
inline constexpr int kCardLocation = 3;

inline int answerOf(Reply r) { return r == Reply::Yes ? IDYES : r == Reply::No ? IDNO : IDCANCEL; }

inline bool isSendOffer(const QString& text) {
  return text == QLatin1String(qx::session::TEXT_SEND_BEFORE_CLOSE) ||
         text == QLatin1String(qx::session::TEXT_SEND_BEFORE_RECEIVING) ||
         text == QStringLiteral(
                     "Changes have been made to the program data.\nWould you like to "
                     "send those changes to the system?");
}

inline bool isFileOffer(const QString& text) {
  return text == QLatin1String(qx::session::TEXT_SAVE_CHANGES) ||
         text == QStringLiteral(
                     "Changes have been made to this offline session.  Would you like "
                     "to proceed with a File Save function?");
}

inline const QString kSendFileData = QStringLiteral(
    "Would you like to send the file data to the system now?\n(If NO, you may send the data later "
    "by clicking the SEND button.)");

// Answers the row's questions by what they ask, the command's own dialogs as an installer who
// goes on would, and records all that was shown. A real box runs its own event loop: what the
// thread posted meanwhile (a notice that the line went) comes in over it, so each box lets the
// window's events in before it is answered.
class RuleAnswerer final : public qx::gui::UiAnswerer {
 public:
  RuleAnswerer(const Row& row, Command command, QString openPath, std::function<void()> atFirst)
      : m_row(row),
        m_command(command),
        m_saves(row.saves),
        m_files(row.files),
        m_openPath(std::move(openPath)),
        m_atFirst(std::move(atFirst)),
        m_previous(qx::gui::installedUiAnswerer()) {
    qx::gui::installUiAnswerer(this);
  }
  ~RuleAnswerer() override { qx::gui::installUiAnswerer(m_previous); }
  RuleAnswerer(const RuleAnswerer&) = delete;
  RuleAnswerer& operator=(const RuleAnswerer&) = delete;

  // From now on the boxes are the command's: the first of them pulls the cable, where the row's
  // line says so.
  void commandIssued() { m_issued = true; }

  int message(const qx::gui::MessageRequest& request) override {
    const QString& text = request.text;
    m_shown << text;
    firstOfCommand();
    QCoreApplication::processEvents();
    if (isSendOffer(text)) {
      ++m_sendAsked;
      if (m_row.send == Reply::Never) m_faults << "offered to send: " + text;
      return answerOf(m_row.send);
    }
    if (isFileOffer(text)) {
      if (m_saves.isEmpty()) {
        m_faults << "offered a file once more";
        return IDCANCEL;
      }
      return answerOf(m_saves.takeFirst());
    }
    if (text == QLatin1String(qx::session::TEXT_ARE_YOU_SURE) ||
        text == QLatin1String(qx::session::TEXT_TOLL_ARE_YOU_SURE))
      return IDYES;
    if (text == kSendFileData) return IDNO;
    // A command the thread's work holds off asks whether to wait for it: it waits.
    if (request.buttons() == qx::gui::MB_OKCANCEL) return IDOK;
    if (request.buttons() == qx::gui::MB_OK) return IDOK;
    m_faults << "unexpected box: " + text;
    return IDCANCEL;
  }

  int dialog(QDialog& dialog) override {
    const QString title = dialog.windowTitle();
    m_shown << "[" + title + "]";
    if (title != QLatin1String("Save As") && title != QLatin1String("Password") && !m_inCard)
      firstOfCommand();
    QCoreApplication::processEvents();
    if (title == QLatin1String("Save As")) return saveAs(dialog);
    if (title == QLatin1String("Open")) {
      chooseFile(m_openPath)(dialog);
      return dialog.result();
    }
    if (title == QLatin1String("Upload Termination Warning"))
      return press(dialog, qx::gui::UploadDataBreakDlg::IDC_WAIT_UNTIL_DONE);
    if (title == QLatin1String("Select a region") || title == QLatin1String("Reset Station Port") ||
        title == QLatin1String("System Setup"))
      return press(dialog, IDOK);
    if (title == QLatin1String("Programs (Upload/Download)") && m_command == ReceiveAll)
      return everyProgram(dialog);
    if (title == QLatin1String("Programs (Upload/Download)") ||
        title == QLatin1String("System Selection"))
      return reject(dialog);
    if (title == QLatin1String("Flash Save Load")) return card(dialog);
    if (m_inCard) return cardPrompt(dialog);
    m_faults << "unexpected dialog: " + title;
    return reject(dialog);
  }

  const QStringList& shown() const { return m_shown; }
  const QStringList& faults() const { return m_faults; }
  const QStringList& typedFiles() const { return m_written; }
  int sendAsked() const { return m_sendAsked; }
  bool savesLeft() const { return !m_saves.isEmpty(); }
  bool filesLeft() const { return !m_files.isEmpty(); }
  bool cardLoaded() const { return m_cardLoaded; }
  bool programsChosen() const { return m_programsChosen; }

 private:
  void firstOfCommand() {
    if (m_issued && m_atFirst) std::exchange(m_atFirst, {})();
  }

  int saveAs(QDialog& dialog) {
    if (m_files.isEmpty()) {
      m_faults << "a Save As the row does not answer";
      return reject(dialog);
    }
    const File how = m_files.takeFirst();
    QString path;
    if (how == File::Typed) path = inData(QStringLiteral("end-%1.qxx").arg(++m_typed));
    if (how == File::Refused) path = inData(QStringLiteral("missing/end.qxx"));
    if (how == File::Typed) m_written << path;
    chooseFile(path)(dialog);
    return dialog.result();
  }

  // Receive All's choice: every program, as an installer who receives the system's database.
  int everyProgram(QDialog& dialog) {
    if (!qx::test::online::tickEveryProgram(dialog)) {
      m_faults << "no ALL box in the program choice";
      return reject(dialog);
    }
    m_programsChosen = true;
    return press(dialog, IDOK);
  }

  static int press(QDialog& dialog, int id) {
    if (!clickControl(&dialog, id)) dialog.reject();
    return dialog.result();
  }
  static int reject(QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  }

  // The card dialog: closed as it came, or a location saved and loaded back.
  int card(QDialog& dialog) {
    if (m_command == CardLoad) {
      m_inCard = true;
      auto* location = dialog.findChild<QLineEdit*>(QStringLiteral("1069"));
      if (location == nullptr) {
        m_faults << "no card location field";
      } else {
        location->setText(QString::number(kCardLocation));
        clickControl(&dialog, 1211);  // Save
        location->setText(QString::number(kCardLocation));
        clickControl(&dialog, 1142);  // Load
        m_cardLoaded = true;
      }
      m_inCard = false;
    }
    return press(dialog, IDCANCEL);
  }

  // The card's prompts: the name of a saved copy, the card password.
  int cardPrompt(QDialog& dialog) {
    if (auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("4137"))) {
      password->setText(QStringLiteral("518846"));
      return press(dialog, IDOK);
    }
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("1058"))) {
      name->setText(QStringLiteral("Table"));
      return press(dialog, IDOK);
    }
    m_faults << "unexpected card prompt: " + dialog.windowTitle();
    return reject(dialog);
  }

  const Row& m_row;
  Command m_command;
  QList<Reply> m_saves;
  QList<File> m_files;
  QString m_openPath;
  std::function<void()> m_atFirst;
  qx::gui::UiAnswerer* m_previous;
  QStringList m_shown;
  QStringList m_faults;
  QStringList m_written;
  int m_typed = 0;
  int m_sendAsked = 0;
  bool m_issued = false;
  bool m_inCard = false;
  bool m_cardLoaded = false;
  bool m_programsChosen = false;
};

// Station 2's number as the data file at `path` holds it.
inline std::string stationTwoIn(const QString& path) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::datafile::FileSession file;
  if (!qx::datafile::openDataFile(path.toStdString(), *db, file, {}).status.ok()) return {};
  return db->g_station_ext_number[1];
}

inline std::string stationTwoShown() {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_station_ext_number[1];
}

inline std::string trunkOneNameShown() {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_trunk_name[0];
}

inline bool sessionEnded() { return !g_session_control.active() && !g_session_control.online(); }

// Waits without letting the window's events in: what the thread posts stays queued.
inline bool waitUnpumped(const std::function<bool()>& condition, int limitMs = 10000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline bool pulledLine(Line line) {
  return line == Line::PulledBefore || line == Line::PulledAsked || line == Line::SendInHandPulled;
}
inline bool sendInHand(Line line) {
  return line == Line::SendInHand || line == Line::SendInHandPulled;
}
inline bool refusing(Line line) { return line == Line::Refused || line == Line::RefusedOne; }

// Runs one row for one of its commands, from the logon to the end, and checks it.
inline void runRow(const Row& row, Command command) {
  using namespace qx::test::online;
  // Exit ends the program where the row leaves no session.
  const Shows shows = command == Exit && row.shows == Shows::NoSession ? Shows::Ended : row.shows;
  QDir(dataFolder()).removeRecursively();
  g_region_preference_set = 1;
  OnlineSession s;
  QVERIFY(s.system.started);
  // The idle thread looks at the line at once: a pull is seen without the thread's long sleep.
  s.passOftenWhileIdle();
  {
    ScriptedUi logon;
    QVERIFY(s.logOn(logon));
  }
  const std::string before = s.systemStationNumber(2);
  QVERIFY(!before.empty());
  QVERIFY(before != kEdited.toStdString());
  // A file of the system as it is, for Open to take.
  const QString openPath =
      command == Open ? writeFile(QStringLiteral("opened.qxx"), "Opened") : QString();
  QPointer<QLineEdit> edit;
  qx::gui::ExtensionPortAssignmentsPage* page = nullptr;
  if (row.edit || sendInHand(row.line)) {
    page = s.stationNumbers();
    QVERIFY(page != nullptr);
    if (row.line == Line::RefusedOne) {
      // Trunk 1's name on Extension Numbering > Trunks, then back to the stations.
      s.command(qx::gui::ID_EXT_NUMBERING_TRUNKS);
      auto* trunks = dynamic_cast<qx::gui::TrunkNumberPage*>(s.ws->activePage());
      QVERIFY(trunks != nullptr);
      typeInto(trunks->control<QLineEdit>(trunks->nameId(1)), kTrunkName);
      s.command(qx::gui::ID_EXT_NUMBERING_STATIONS);
      page = dynamic_cast<qx::gui::ExtensionPortAssignmentsPage*>(s.ws->activePage());
      QVERIFY(page != nullptr);
    }
    edit = OnlineSession::stationEdit(*page, 2);
  }
  if (sendInHand(row.line)) {
    // Station 3's number goes out with a Send whose every write the system is slow to answer;
    // the row's edit is typed while that Send is on the line. Reads are answered at their pace:
    // a Receive All behind the Send receives the whole database.
    typeInto(OnlineSession::stationEdit(*page, 3), kInHand);
    for (auto step : {qx::sim::Step::FrameAck, qx::sim::Step::WriteAnswer})
      s.system.sim->faults().delay(step, std::chrono::milliseconds(375), qx::sim::kAlways, 'W');
    s.command(kSend);
    // Typed once the Send's row has taken what it sends: typed before, the edit would go with it.
    QVERIFY(waitUnpumped(
        [] { return g_send_pass_active.load() == 1 && g_programs_in_flight.load() > 0; }));
  }
  if (row.edit) typeInto(edit, kEdited);
  const int writes = s.writesOf(502);

  auto pull = [&s] {
    s.system.sim->hangUp();
    QVERIFY(waitUnpumped([] { return g_session_control.systemGone(); }));
  };
  const bool pullAsked = row.line == Line::PulledAsked || row.line == Line::SendInHandPulled;
  RuleAnswerer ui(row, command, openPath,
                  pullAsked ? std::function<void()>(pull) : std::function<void()>());
  switch (row.line) {
    case Line::Well:
    case Line::PulledAsked:
    case Line::SendInHand:
    case Line::SendInHandPulled:
      break;
    case Line::Silent:
      s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
      break;
    case Line::PulledBefore:
      pull();
      break;
    case Line::Refused:
      s.system.sim->faults().writeAnswer({false, 0xFF, 0xFF}, qx::sim::kAlways);
      break;
    case Line::RefusedOne:
      s.system.sim->faults().writeAnswer(502, {false, 0xFF, 0xFF}, qx::sim::kAlways);
      break;
    case Line::Restarted:
      // The restart's own end: a session without an edit ends with it.
      s.command(qx::gui::ID_UTILITIES_RESET_SYSTEM);
      QVERIFY(g_session_control.systemGone() || sessionEnded());
      break;
  }
  if (sendInHand(row.line)) QVERIFY(g_send_pass_active.load() == 1);
  {
    // In the program's own event loop, which the dialog's end ends, as the program runs it: a
    // command that leaves work behind it on the line would never return here. What the thread
    // posted comes in as it comes (a lost line's notice before the command, when it came first);
    // the installer gives the command once he can reach the window, and the program that goes
    // on is left once nothing of the command is under way any more.
    const auto quit =
        QObject::connect(&s.dlg(), &QDialog::finished, qApp, [] { QCoreApplication::exit(0); });
    QTimer issue;
    issue.setInterval(10);
    // What the installer cannot reach: a box is up, or the window is busy with the line.
    auto windowBusy = [&s] {
      return qx::gui::modalBoxUp() || qx::gui::responsiveRunActive() || !s.dlg().isEnabled();
    };
    QObject::connect(&issue, &QTimer::timeout, [&] {
      if (windowBusy()) return;
      issue.stop();
      ui.commandIssued();
      s.command(idOf(command));
    });
    int quiet = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const bool going =
          issue.isActive() || windowBusy() || s.dlg().endUnderWay() || s.dlg().commandUnderWay() ||
          g_session_control.deferredCommand().has_value() || g_send_pass_active.load() == 1 ||
          g_session_control.receiving() || g_session_control.reReceiveRequested() ||
          // A send asked for that the thread has still to start (a Send that joined a pass goes
          // in the pass after it): a slow machine may take a while between the two.
          (s.bridge->threadRunning() && g_session_control.sendOutstanding() &&
           !g_session_control.sendHeldOff());
      quiet = going ? 0 : quiet + 1;
      if (quiet >= 15) QCoreApplication::exit(1);
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    bound.start(60000);
    issue.start();
    watch.start();
    const int rc = QCoreApplication::exec();
    QVERIFY2(rc == (shows == Shows::Ended ? 0 : 1),
             qPrintable(QString("the program's loop ended with %1 -- ").arg(rc) +
                        ui.shown().join(" | ")));
    QObject::disconnect(quit);
  }

  // The window as the row says it is left.
  const QString transcript = ui.shown().join(" | ");
  switch (shows) {
    case Shows::Ended:
      QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 20000);
      break;
    case Shows::NoSession:
      QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 20000);
      QCOMPARE(s.dlg().paneText(0), QString("No Mode Selected"));
      break;
    case Shows::Offline:
      QVERIFY2(g_session_control.offline() && g_session_control.active(), qPrintable(transcript));
      QCOMPARE(s.dlg().windowTitle(), qx::gui::titleOffline());
      QCOMPARE(s.dlg().paneText(0), QString("Offline"));
      break;
    case Shows::Online:
      QVERIFY2(g_session_control.local() && g_session_control.active(), qPrintable(transcript));
      QCOMPARE(s.dlg().windowTitle(), QString::fromLatin1(qx::session::TITLE_ONLINE.data()));
      QCOMPARE(s.dlg().paneText(0), QString("Local Connection"));
      break;
  }
  // A session that has let its line go leaves no thread and no port behind; one that stays,
  // stays: nothing ends it later behind the installer's back.
  if (shows != Shows::Online && shows != Shows::Ended) {
    QTRY_VERIFY_WITH_TIMEOUT(!s.bridge->threadRunning(), 20000);
    QVERIFY(!s.system.link.isOpen());
  }
  QTest::qWait(200);
  if (shows == Shows::Offline) QVERIFY(g_session_control.offline() && g_session_control.active());
  if (shows == Shows::Online) QVERIFY(g_session_control.local() && g_session_control.active());

  QVERIFY2(ui.faults().isEmpty(), qPrintable(ui.faults().join("; ") + " -- " + transcript));
  QVERIFY2(!ui.filesLeft(), qPrintable("a Save As did not come -- " + transcript));
  QVERIFY2(!ui.savesLeft(), qPrintable("a file offer did not come -- " + transcript));
  QVERIFY2(ui.sendAsked() == (row.send == Reply::Never ? 0 : 1), qPrintable(transcript));
  // The notice of the pulled line says once that the connection was lost; a command that needs
  // the system says it once more.
  const int lost = ui.shown().count(QString::fromLatin1(qx::session::TEXT_LINE_LOST_RECEIVING));
  const int notices = pulledLine(row.line) && !sendInHand(row.line) ? 1 : 0;
  QVERIFY2(lost - notices == (row.told ? 1 : 0), qPrintable(transcript));
  if (command == CardLoad) QVERIFY(ui.cardLoaded());

  // Where the edit is.
  const bool onSystem = row.ends == Ends::System || row.ends == Ends::Both;
  const bool inFile = row.ends == Ends::File || row.ends == Ends::Both;
  const auto systemNumber = [&s](int station) {
    return QString::fromStdString(s.systemStationNumber(station));
  };
  if (command == InitSystem && !onSystem) {
    // The system's database is initialised: the edit is not in it.
    QVERIFY(systemNumber(2) != kEdited);
  } else {
    QCOMPARE(systemNumber(2), onSystem ? kEdited : QString::fromStdString(before));
  }
  if (!onSystem && !sendInHand(row.line) && !refusing(row.line)) QCOMPARE(s.writesOf(502), writes);
  // Trunk 1's name went, whatever became of the edit the system refused.
  if (row.line == Line::RefusedOne) QCOMPARE(s.systemTrunkName(1), kTrunkName.toStdString());
  // The Send in hand took its own edit to the system, whatever came after it, unless the line
  // went under it.
  if (row.line == Line::SendInHand) QCOMPARE(systemNumber(3), kInHand);
  QCOMPARE(ui.typedFiles().size(), inFile ? 1 : 0);
  for (const QString& path : ui.typedFiles()) QCOMPARE(stationTwoIn(path), kEdited.toStdString());
  // Receive All receives once the edit is on the system, in a file or given up, and then shows
  // what the system holds; with the edit kept shown it receives nothing.
  if (command == ReceiveAll && row.edit) {
    QCOMPARE(ui.programsChosen(), row.ends != Ends::Shown);
    if (ui.programsChosen()) {
      QVERIFY(OnlineSession::settled());
      QCOMPARE(QString::fromStdString(stationTwoShown()), systemNumber(2));
      if (edit) QCOMPARE(edit->text(), systemNumber(2));
      if (row.line == Line::RefusedOne) QCOMPARE(trunkOneNameShown(), kTrunkName.toStdString());
    }
  }
  if (row.ends == Ends::Shown) {
    QVERIFY(g_session_control.active());
    if (edit) QCOMPARE(edit->text(), kEdited);
    // Still to be saved or sent: the next end's commit step finds it, and asks about it.
    QVERIFY(s.dlg().commitShownPages());
    QCOMPARE(stationTwoShown(), kEdited.toStdString());
    QVERIFY(s.dlg().anyUnsavedChange());
  }
}

// The settings, log and data folders of a table's run: a folder of its own, gone with it.
class RuleHome {
 public:
  RuleHome() {
    if (!m_home.isValid()) qFatal("no temporary folder");
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

 private:
  QTemporaryDir m_home;
};

// The rows of the commands in `commands`, as a QtTest data table: one row a command.
template <std::size_t N>
void addRowsOf(const Row (&rows)[N], Commands commands) {
  QTest::addColumn<int>("row");
  QTest::addColumn<unsigned>("command");
  for (Command c : kEveryCommand) {
    if ((commands & c) == 0) continue;
    for (std::size_t i = 0; i < N; ++i)
      if ((rows[i].commands & c) != 0)
        QTest::newRow(qPrintable(QString("%1: %2").arg(nameOf(c), rows[i].name)))
            << static_cast<int>(i) << static_cast<unsigned>(c);
  }
}

}  // namespace qx::test::session_rule
