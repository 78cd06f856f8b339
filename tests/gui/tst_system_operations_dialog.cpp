// The system operations dialog against the simulated system: the utility frames it sends, the
// answers it reports, and what it does without a session or with a bad extension.
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>

#include "gui/dialogs/online/system_operations_dialog.h"
#include "gui/shell/commands/connection_commands.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns only the last 'O' frame, as each match replaces the one before, and an empty vector if
// the system read none. 'O' is 0x4F, the value the table test expects in the first byte.
Bytes utilityFrames(const PageSessionFixture& s) {
  Bytes last;
  for (const auto& f : s.simulator()->receivedFrames())
    if (f.kind() == 'O') last = f.data;
  return last;
}

std::size_t utilityFrameCount(const PageSessionFixture& s) {
  std::size_t n = 0;
  for (const auto& f : s.simulator()->receivedFrames()) n += f.kind() == 'O' ? 1 : 0;
  return n;
}

// Sends real key presses, so the checks made while typing run as they do for a user. The first key
// replaces the selected text; an empty text needs Delete, because keyClicks sends nothing for an
// empty string.
void typeExtension(SystemOperationsDialog& d, const QString& text) {
  auto* edit = d.control<QLineEdit>(SystemOperationsDialog::kExtensionEdit);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

enum Operation { kOk, kToll, kCold, kWarm, kCallerId };

// Holds copies, because the session fixture and the dialog are destroyed when runOnline returns.
struct Run {
  QStringList shown;
  Bytes frame;  // the last utility frame the system read
  bool ended;
  int level;  // the access level of the session
};

// Online against the simulated system with `fault` set on it: the operation run, "Are You
// Sure?" answered Yes.
std::optional<Run> runOnline(const std::function<void(qx::sim::Faults&)>& fault, int operation) {
  PageSessionFixture s;
  if (!s.goOnline(MODEL_QX2000)) return std::nullopt;
  // Set only after goOnline, so the fault meets the utility frame and not the exchange that starts
  // the session.
  fault(s.simulator()->faults());
  SystemOperationsDialog d(connectionLink());
  d.Create();
  ScriptedUi ui;
  // Yes is for the question; the message with the outcome, which follows it, is left to
  // answerOkBoxes.
  ui.answer(IDYES);
  ui.answerOkBoxes();
  switch (operation) {
    case kOk:
      d.OnOK();
      break;
    case kToll:
      // Goes through the button rather than a handler. A click that fails gives nullopt, which the
      // callers report through has_value.
      if (!qx::test::clickControl(&d, SystemOperationsDialog::kResetTollRestrictData))
        return std::nullopt;
      break;
    case kCold:
      d.OnColdReset();
      break;
    case kWarm:
      d.OnWarmReset();
      break;
    // Takes kCallerId, the one operation without a case of its own.
    default:
      d.OnInitCallerIdLogs();
      break;
  }
  // The level is cut to its low byte because the frame carries it in a single byte, which the
  // table test compares with this value.
  return Run{ui.texts(), utilityFrames(s), d.hasEnded(), g_access_level.load() & 0xFF};
}

}  // namespace

class TestSystemOperationsDialog : public QObject {
  Q_OBJECT
 private slots:
  void opensOnExtension300WithOnlyOkShown() {
    PageSessionFixture s;
    SystemOperationsDialog d(connectionLink());
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Reset Station Port"));
    QCOMPARE(d.control<QLineEdit>(SystemOperationsDialog::kExtensionEdit)->text(), QString("300"));
    for (int id : {IDCANCEL, 1141, 1142, 1143, 1144, 1083}) QVERIFY(d.GetDlgItem(id)->isHidden());
    QVERIFY(!d.GetDlgItem(IDOK)->isHidden());
  }

  void aBadExtensionIsReportedWhileTypedAndNothingIsSent() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeExtension(d, "");
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    ui.clear();
    typeExtension(d, "1000");
    // The message comes during typing: 1, 10 and 100 are in range, and the last 0 makes 1000,
    // above 999. Other messages are allowed here, hence contains.
    QVERIFY(ui.texts().contains("Please enter an integer between 0 and 999."));
    ui.clear();
    d.OnOK();
    // OK checks the value again before anything else: the range message is the only text, so "Are
    // You Sure?" was never asked, and the dialog stays open for a correction.
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 999."});
    QVERIFY(!d.hasEnded());
    QCOMPARE(utilityFrameCount(s), std::size_t{0});
  }

  // No ends the dialog just as a finished operation does, but without a frame to the system.
  void noAtAreYouSureEndsTheDialogAndSendsNothing() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answer(IDNO);
    d.OnOK();
    QCOMPARE(ui.texts(), QStringList{"Are You Sure?"});
    QVERIFY(d.hasEnded());
    QCOMPARE(utilityFrameCount(s), std::size_t{0});
  }

  void withoutASessionNothingIsSent() {
    PageSessionFixture s;
    // Gives the program a model and data but no session. Both operations must then stop before
    // "Are You Sure?", each with its own message, and leave the dialog open.
    QVERIFY(s.fileNew(MODEL_QX2000));
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answerOkBoxes();
    d.OnOK();
    d.OnColdReset();
    QCOMPARE(ui.texts(), (QStringList{"There is no connection to the system.",
                                      "There is no connection to the system."}));
    QVERIFY(!d.hasEnded());
  }

  void everyOperationAgainstTheSystem_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("result");  // -1: the system's own answer
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("body");  // after 0x4F, the level and 0x00 (passwords left out)
    QTest::addColumn<bool>("ended");
    // 0x01 0x2C is 300, high byte first (256 + 44): the extension the dialog opens with, as
    // runOnline types none.
    const QByteArray port300("\x05\x01\x2C", 3);
    QTest::newRow("port, done") << int{kOk} << -1 << "Initialization Completed Successfully"
                                << port300 << true;
    // A refusal by the system still ends the dialog after OK; the other operations leave it open
    // even on success, as the toll row shows.
    QTest::newRow("port, access level")
        << int{kOk} << 0x20 << "Incorrect Access Level" << port300 << true;
    QTest::newRow("port, no such port")
        << int{kOk} << 0x0F << "Invalid Station Port" << port300 << true;
    QTest::newRow("toll") << int{kToll} << -1 << "Table Initialized" << QByteArray("\x04", 1)
                          << false;
    // The same answer 0x0F reads differently here than for a port, so the text depends on the
    // operation. The explicit length matters: without it the array would end at the 0x00 and the
    // body would be empty.
    QTest::newRow("cold reset, port")
        << int{kCold} << 0x0F << "Invalid Port Number" << QByteArray("\x00\xFF", 2) << false;
    QTest::newRow("warm reset, password")
        << int{kWarm} << 0x0E << "Invalid Password" << QByteArray("\x00\x00", 2) << false;
    QTest::newRow("caller-ID logs")
        << int{kCallerId} << -1 << "Initialization Completed Successfully" << QByteArray("\x07", 1)
        << false;
  }
  void everyOperationAgainstTheSystem() {
    QFETCH(int, operation);
    QFETCH(int, result);
    QFETCH(QString, shown);
    QFETCH(QByteArray, body);
    QFETCH(bool, ended);
    const auto run = runOnline(
        [result](qx::sim::Faults& f) {
          // With -1 no result is forced and the simulator answers for itself.
          if (result >= 0) f.utilityResult(static_cast<std::uint8_t>(result));
        },
        operation);
    QVERIFY(run.has_value());
    QCOMPARE(run->shown, (QStringList{"Are You Sure?", shown}));
    QCOMPARE(run->ended, ended);  // only OK ends the dialog
    // Checked before the bytes are indexed. It is a lower bound because reset frames go on after
    // the body.
    QVERIFY(run->frame.size() >= 3 + static_cast<std::size_t>(body.size()));
    QCOMPARE(int{run->frame[0]}, 0x4F);
    QCOMPARE(int{run->frame[1]}, run->level);
    QCOMPARE(int{run->frame[2]}, 0x00);
    for (qsizetype i = 0; i < body.size(); ++i)
      QCOMPARE(int{run->frame[3 + static_cast<std::size_t>(i)]},
               int{static_cast<std::uint8_t>(body[i])});
    // 13 bytes in all: 3 leading bytes and 2 of body make 5, and the remaining 8 are the passwords
    // the table leaves out.
    if (operation == kCold || operation == kWarm)
      QCOMPARE(run->frame.size(), std::size_t{4 + 1 + 8});
  }

  // An answer of any kind ends the dialog after OK, as the port rows show; a frame that is never
  // acknowledged must leave it open.
  void aRefusedFrameIsNeverAcknowledged() {
    const auto run = runOnline([](qx::sim::Faults& f) { f.nak(2); }, kOk);
    QVERIFY(run.has_value());
    QCOMPARE(run->shown, (QStringList{"Are You Sure?", "Acknowledge Never Received."}));
    QVERIFY(!run->ended);
  }
};

QTEST_MAIN(TestSystemOperationsDialog)
#include "tst_system_operations_dialog.moc"
