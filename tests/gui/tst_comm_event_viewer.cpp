/*
 * Checks how the event viewer dialogs turn the stored communication log into two parallel lists,
 * program numbers on one side and event texts on the other. Some tests write the log file by hand
 * and compare the lists after Create. Others append to the global log list and flush it, so that
 * the writer is checked against the reader. The log path and the global list are shared between
 * the tests, and init clears only the path, so a test that appends to the list resets it before
 * and after.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/database/comm_state.h"
#include "core/database/paths.h"
#include "core/link/comm_log.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/scripted_ui.h"

using qx::gui::CommunicationEventViewer;
using qx::gui::T1E1EventViewer;
using qx::test::isolated;

namespace {

// The folder is created first because an ofstream does not create missing folders. Binary mode
// keeps "\r\n" as given, and the temporary stream closes at the end of the statement, so the file
// is complete before a dialog reads it.
void writeLog(const std::string& text) {
  qx::core::ensureDir(qx::core::stateDir());
  std::ofstream(qx::core::commLogFilePath(), std::ios::binary) << text;
}

QStringList texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Builds a log file: one line with the count, then two lines for each entry, the program number
// and the result code. entries(1, 1500, 24) starts with 1500 and goes on with 1, 24, 2, 24.
std::string entries(int first, int last, int result) {
  std::string s = std::to_string(last - first + 1) + "\r\n";
  for (int i = first; i <= last; ++i)
    s += std::to_string(i) + "\r\n" + std::to_string(result) + "\r\n";
  return s;
}

}  // namespace

class TestCommEventViewer : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // A missing file is no error for remove_all. It also clears a folder left at this path when a
    // test returned early on a failed check.
    std::error_code ec;
    std::filesystem::remove_all(qx::core::commLogFilePath(), ec);
  }

  void listsTheLog_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("events");
    // An empty log shows "NONE" in both lists, so the lists keep the same number of rows.
    const QStringList none = {"NONE"};
    QTest::newRow("no log file") << false << "" << none << none;
    QTest::newRow("count 0") << true << "0\r\n" << none << none;
    QTest::newRow("empty file") << true << "" << none << none;
    QTest::newRow("read failure of 0101")
        << true << "1\r\n101\r\n24\r\n"
        << QStringList{"101"} << QStringList{"Reading Program Failed"};
    // Code 11 has no text, yet its program is still listed and an empty event row keeps the two
    // lists aligned. Program 0 is listed like any other.
    QTest::newRow("code outside the table")
        << true << "2\r\n1802\r\n11\r\n0\r\n7\r\n"
        << QStringList{"1802", "0"} << QStringList{"", "Option Invalid Password"};
    // The count says three but the file holds two entries: the third row is expected empty in both
    // lists.
    QTest::newRow("count above the entries")
        << true << "3\r\n101\r\n1\r\n102\r\n2\r\n"
        << QStringList{"101", "102", ""}
        << QStringList{"Send Acknowledge Never Received", "Send Enquire Never Received", ""};
  }
  void listsTheLog() {
    QFETCH(bool, present);
    QFETCH(QString, file);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, events);
    if (present) writeLog(file.toStdString());
    CommunicationEventViewer d;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Communication Events Log"));
    QCOMPARE(texts(d.programList()), programs);
    QCOMPARE(texts(d.eventList()), events);
    // Create must not leave an override cursor behind once it has returned.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void showsTheNewestThousand() {
    // With 1500 entries and room for 1000, the first 500 are dropped: row 0 shows 501 and row 999
    // shows 1500.
    writeLog(entries(1, 1500, 24));
    CommunicationEventViewer d;
    d.Create();
    QCOMPARE(d.programList()->count(), 1000);
    QCOMPARE(d.eventList()->count(), 1000);
    QCOMPARE(d.programList()->item(0)->text(), QString("501"));
    QCOMPARE(d.programList()->item(999)->text(), QString("1500"));
    QCOMPARE(d.eventList()->item(999)->text(), QString("Reading Program Failed"));
  }

  void showsWhatTheLogListWrote() {
    qx::link::CommLog& log = g_comm_log;
    // The list outlives single tests and init does not clear it, so leftover entries would show up
    // as extra rows.
    log.reset();
    log.append(1802, 10);
    log.append(4, 5);
    QVERIFY(qx::link::FlushCommLog().ok());
    CommunicationEventViewer d;
    d.Create();
    QCOMPARE(texts(d.programList()), (QStringList{"1802", "4"}));
    QCOMPARE(texts(d.eventList()), (QStringList{"Send Command Error", "Incorrect Access Level"}));
    log.reset();
  }

  // A log that could not be read (a folder in its place), or that could not be written with the
  // latest failures (a read-only file), is said so once the dialog opens, and "NONE" is not
  // shown: it would say that nothing failed. What a stale file holds is listed.
  void aLogThatCouldNotBeReadOrWrittenIsSaidSo_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("programs");
    QTest::newRow("a folder in its place") << true << "" << QStringList{};
    QTest::newRow("a read-only file holding none") << false << "0\r\n" << QStringList{};
    QTest::newRow("a read-only file of an earlier run") << false << "1\r\n101\r\n24\r\n"
                                                        << QStringList{"101"};
  }
  void aLogThatCouldNotBeReadOrWrittenIsSaidSo() {
    QFETCH(bool, folder);
    QFETCH(QString, file);
    QFETCH(QStringList, programs);
    const auto path = qx::core::commLogFilePath();
    qx::link::CommLog& log = g_comm_log;
    log.reset();
    if (folder) {
      std::filesystem::create_directories(path);
    } else {
      // The content has to be written before the mode changes to read-only. The mode stops only a
      // user bound by file permissions; root could still write, and the flush below would then
      // succeed.
      writeLog(file.toStdString());
      ::chmod(path.c_str(), 0444);
    }
    log.append(1802, 10);
    QVERIFY(!qx::link::FlushCommLog().ok());
    const QString name = isolated(QString::fromStdString(path.string()));
    const QString said =
        folder ? "The file \"" + name + "\" is not a regular file and was not read."
               : "The file \"" + name +
                     "\" could not be written (Permission denied).\nThe list shows the file as it "
                     "was last written.";
    {
      // This script object ends with the block, so the second one further down starts with no
      // recorded texts.
      qx::test::ScriptedUi ui;
      ui.answerOkBoxes();
      CommunicationEventViewer d;
      d.Create();
      QCOMPARE(ui.texts(), QStringList{said});
      QCOMPARE(texts(d.programList()), programs);
      // An empty program list must come with an empty event list, which also rules out a lone
      // "NONE" there.
      QCOMPARE(d.eventList()->count(), programs.size());
      QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    // Written again, the log is listed as before and nothing is said.
    QVERIFY(qx::link::FlushCommLog().ok());
    qx::test::ScriptedUi ui;
    CommunicationEventViewer d;
    d.Create();
    QVERIFY(ui.texts().isEmpty());
    // The entry appended before the failed flush is still in the list and reaches the file now.
    // Program 101 is gone with the removed file.
    QCOMPARE(texts(d.programList()), QStringList{"1802"});
    log.reset();
  }

  void t1e1ViewerStaysEmpty() {
    // A log with one entry is in place, so the empty lists cannot come from a missing file.
    writeLog("1\r\n101\r\n24\r\n");
    T1E1EventViewer d;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("T1/E1 Event Log"));
    QCOMPARE(d.programList()->count(), 0);
    QCOMPARE(d.eventList()->count(), 0);
  }
};

QTEST_MAIN(TestCommEventViewer)
#include "tst_comm_event_viewer.moc"
