#pragma once
// The end of an online session as one table, run through the whole window against the simulated
// system: a command (Close, Exit) on a line in one state (well, silent, pulled before the command
// or while its question is up, the system restarted), the installer's answers, an edit typed or
// none. Each row says where the edit ends (on the system, in a file, still shown, given up) and
// whether the program ends; the installer is asked to send only to a system that can take it, and
// every Save As the row answers comes.
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "core/database/database.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/end_rule.h"
#include "core/session/online_utilities.h"
#include "core/session/session_control.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/online_session_fixture.h"

namespace qx::test::session_end {

using qx::gui::IDCANCEL;
using qx::gui::IDNO;
using qx::gui::IDOK;
using qx::gui::IDYES;
using qx::session::g_session_control;

enum class Command { Close, Exit };
enum class Line {
  Well,
  Silent,        // the system stops answering before the command: a send finds it silent
  PulledBefore,  // the cable pulled; the thread has seen it, its notice still on its way
  PulledAsked,   // the cable pulled while the command's first question is up
  Restarted,     // Reset System, and the system restarts: its own end comes before the command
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
  Shown,    // the session stays with it on its page and in the tables
  GivenUp,  // the installer's No
};

struct Row {
  const char* name;
  Command command;
  Line line;
  bool edit;
  Reply send;         // "send those changes to the system??"
  Reply save;         // "save the changes you have made", each time it comes
  QList<File> files;  // the Save As dialogs, in order: each one comes
  Ends ends;
  bool programEnds;
};

inline const QString kSendQuestion = QString::fromLatin1(qx::session::TEXT_SEND_BEFORE_CLOSE);
inline const QString kSaveQuestion = QString::fromLatin1(qx::session::TEXT_SAVE_CHANGES);
inline const QString kEdited = QStringLiteral("2901");

inline int idOf(Reply r) { return r == Reply::Yes ? IDYES : r == Reply::No ? IDNO : IDCANCEL; }

// Answers the row's questions by what they ask, and records all that was shown. A real box runs
// its own event loop: what the thread posted meanwhile (a notice that the line went) comes in
// over it, so each box lets the window's events in before it is answered.
class EndAnswerer final : public qx::gui::UiAnswerer {
 public:
  EndAnswerer(const Row& row, std::function<void()> atFirstQuestion)
      : m_row(row),
        m_files(row.files),
        m_atFirstQuestion(std::move(atFirstQuestion)),
        m_previous(qx::gui::installedUiAnswerer()) {
    qx::gui::installUiAnswerer(this);
  }
  ~EndAnswerer() override { qx::gui::installUiAnswerer(m_previous); }
  EndAnswerer(const EndAnswerer&) = delete;
  EndAnswerer& operator=(const EndAnswerer&) = delete;

  int message(const qx::gui::MessageRequest& request) override {
    const QString& text = request.text;
    m_shown << text;
    const bool question = text == kSendQuestion || text == kSaveQuestion;
    if (question && m_atFirstQuestion) std::exchange(m_atFirstQuestion, {})();
    QCoreApplication::processEvents();
    if (text == kSendQuestion) {
      ++m_sendAsked;
      if (m_row.send == Reply::Never) m_faults << "asked to send";
      return idOf(m_row.send);
    }
    if (text == kSaveQuestion) {
      ++m_saveAsked;
      if (m_row.save == Reply::Never) m_faults << "asked to save";
      return idOf(m_row.save);
    }
    if (text == QLatin1String(qx::session::TEXT_ARE_YOU_SURE)) return IDYES;
    if (request.buttons() == qx::gui::MB_OK) return IDOK;
    m_faults << "unexpected box: " + text;
    return IDCANCEL;
  }

  int dialog(QDialog& dialog) override {
    m_shown << "[" + dialog.windowTitle() + "]";
    if (dialog.windowTitle() != QLatin1String("Save As") || m_files.isEmpty()) {
      m_faults << "unexpected dialog: " + dialog.windowTitle();
      dialog.reject();
      return IDCANCEL;
    }
    const File how = m_files.takeFirst();
    QString path;
    if (how == File::Typed) path = inData(QStringLiteral("end-%1.qxx").arg(++m_typed));
    if (how == File::Refused) path = inData(QStringLiteral("missing/end.qxx"));
    if (how == File::Typed) m_written << path;
    chooseFile(path)(dialog);
    return dialog.result();
  }

  const QStringList& shown() const { return m_shown; }
  const QStringList& faults() const { return m_faults; }
  const QStringList& typedFiles() const { return m_written; }
  int sendAsked() const { return m_sendAsked; }
  int saveAsked() const { return m_saveAsked; }
  bool filesLeft() const { return !m_files.isEmpty(); }

 private:
  const Row& m_row;
  QList<File> m_files;
  std::function<void()> m_atFirstQuestion;
  qx::gui::UiAnswerer* m_previous;
  QStringList m_shown;
  QStringList m_faults;
  QStringList m_written;
  int m_typed = 0;
  int m_sendAsked = 0;
  int m_saveAsked = 0;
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

constexpr int kResetSystem = 32812;

// Runs one row from the logon to the end, and checks it.
inline void runRow(const Row& row) {
  using namespace qx::test::online;
  QDir(dataFolder()).removeRecursively();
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
  QLineEdit* edit = nullptr;
  if (row.edit) {
    qx::gui::ExtensionPortAssignmentsPage* page = s.stationNumbers();
    QVERIFY(page != nullptr);
    edit = OnlineSession::stationEdit(*page, 2);
    typeInto(edit, kEdited);
  }
  const int writes = s.writesOf(502);

  auto pull = [&s] {
    s.system.sim->hangUp();
    QVERIFY(waitUnpumped([] { return g_session_control.systemGone(); }));
  };
  EndAnswerer ui(
      row, row.line == Line::PulledAsked ? std::function<void()>(pull) : std::function<void()>());
  switch (row.line) {
    case Line::Well:
    case Line::PulledAsked:
      break;
    case Line::Silent:
      s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
      break;
    case Line::PulledBefore:
      pull();
      break;
    case Line::Restarted:
      // The restart's own end: a session without an edit ends with it.
      s.command(kResetSystem);
      QVERIFY(g_session_control.systemGone() || sessionEnded());
      break;
  }
  {
    // In the program's own event loop, which the dialog's end ends, as the program runs it: an
    // exit that leaves work behind it on the line would never return here. What the thread
    // posted comes in as it comes (a lost line's notice before the command, when it came first);
    // the installer gives the command once he can reach the window, and the program that goes
    // on is left once nothing of the end is under way any more.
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
      s.command(row.command == Command::Close ? kClose : kExit);
    });
    int quiet = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const bool going = issue.isActive() || windowBusy() || s.dlg().endUnderWay() ||
                         g_session_control.deferred(qx::core::PENDING_EXIT);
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
    QVERIFY2(rc == (row.programEnds ? 0 : 1),
             qPrintable(QString("the program's loop ended with %1 -- ").arg(rc) +
                        ui.shown().join(" | ")));
    QObject::disconnect(quit);
  }

  // What the row expects of the session.
  const bool kept = row.ends == Ends::Shown;
  const bool ended = !kept;
  if (row.programEnds) {
    QTRY_VERIFY_WITH_TIMEOUT(s.dlg().hasEnded(), 20000);
  } else if (ended) {
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 20000);
  }
  // A session that stays, stays: once the thread has gone (a line lost ends it) nothing ends it
  // later behind the installer's back.
  const bool lineGone = row.line == Line::PulledBefore || row.line == Line::PulledAsked ||
                        row.line == Line::Restarted ||
                        (row.line == Line::Silent && row.send == Reply::Yes);
  if (lineGone) QTRY_VERIFY_WITH_TIMEOUT(!s.bridge->threadRunning(), 20000);
  QTest::qWait(200);

  const QString transcript = ui.shown().join(" | ");
  QVERIFY2(ui.faults().isEmpty(), qPrintable(ui.faults().join("; ") + " -- " + transcript));
  QVERIFY2(!ui.filesLeft(), qPrintable("a Save As did not come -- " + transcript));
  QCOMPARE(ui.sendAsked(), row.send == Reply::Never ? 0 : 1);
  if (row.save == Reply::Never) QCOMPARE(ui.saveAsked(), 0);
  if (row.save != Reply::Never) QVERIFY2(ui.saveAsked() >= 1, qPrintable(transcript));
  QCOMPARE(s.dlg().hasEnded(), row.programEnds);
  if (!row.programEnds) QCOMPARE(sessionEnded(), ended);

  // Where the edit is.
  const bool onSystem = row.ends == Ends::System || row.ends == Ends::Both;
  const bool inFile = row.ends == Ends::File || row.ends == Ends::Both;
  QCOMPARE(s.systemStationNumber(2), onSystem ? kEdited.toStdString() : before);
  if (!onSystem) QCOMPARE(s.writesOf(502), writes);
  QCOMPARE(ui.typedFiles().size(), inFile ? 1 : 0);
  for (const QString& path : ui.typedFiles()) QCOMPARE(stationTwoIn(path), kEdited.toStdString());
  if (kept) {
    QVERIFY(g_session_control.active());
    QCOMPARE(edit->text(), kEdited);
    QCOMPARE(stationTwoShown(), kEdited.toStdString());
  }
}

}  // namespace qx::test::session_end
