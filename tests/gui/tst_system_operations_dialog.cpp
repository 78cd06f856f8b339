// The system operations dialog against the simulated system: the utility frames it sends, the
// answers it reports, and what it does without a session or with a bad extension.
#include <QLineEdit>
#include <QTest>

#include "gui/app/connection_commands.h"
#include "gui/dialogs/online/system_operations_dialog.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

using Bytes = std::vector<std::uint8_t>;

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

void typeExtension(SystemOperationsDialog& d, const QString& text) {
  auto* edit = d.control<QLineEdit>(SystemOperationsDialog::kExtensionEdit);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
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
    QVERIFY(ui.texts().contains("Please enter an integer between 0 and 999."));
    ui.clear();
    d.OnOK();
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 999."});
    QVERIFY(!d.hasEnded());
    QCOMPARE(utilityFrameCount(s), std::size_t{0});
  }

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

  void theStationPortResetFrameAndItsAnswers_data() {
    QTest::addColumn<int>("result");  // -1: the system's own answer
    QTest::addColumn<QString>("shown");
    QTest::newRow("done") << -1 << "Initialization Completed Successfully";
    QTest::newRow("access level") << 0x20 << "Incorrect Access Level";
    QTest::newRow("no such port") << 0x0F << "Invalid Station Port";
  }
  void theStationPortResetFrameAndItsAnswers() {
    QFETCH(int, result);
    QFETCH(QString, shown);
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    if (result >= 0) s.simulator()->faults().utilityResult(static_cast<std::uint8_t>(result));
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answer(IDYES);
    ui.answerOkBoxes();
    d.OnOK();
    QCOMPARE(ui.texts(), (QStringList{"Are You Sure?", shown}));
    QVERIFY(d.hasEnded());
    const auto level = static_cast<std::uint8_t>(g_access_level.load());
    QCOMPARE(utilityFrames(s), (Bytes{0x4F, level, 0x00, 0x05, 0x01, 0x2C}));
  }

  void theOtherOperations_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("op");
    QTest::newRow("toll") << 0 << -1 << QStringList{"Table Initialized"} << 4;
    QTest::newRow("cold reset, port") << 1 << 0x0F << QStringList{"Invalid Port Number"} << 0;
    QTest::newRow("warm reset, password") << 2 << 0x0E << QStringList{"Invalid Password"} << 0;
    QTest::newRow("caller-ID logs")
        << 3 << -1 << QStringList{"Initialization Completed Successfully"} << 7;
  }
  void theOtherOperations() {
    QFETCH(int, operation);
    QFETCH(int, result);
    QFETCH(QStringList, shown);
    QFETCH(int, op);
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    if (result >= 0) s.simulator()->faults().utilityResult(static_cast<std::uint8_t>(result));
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answer(IDYES);
    ui.answerOkBoxes();
    switch (operation) {
      case 0:
        QVERIFY(qx::test::clickControl(&d, SystemOperationsDialog::kResetTollRestrictData));
        break;
      case 1:
        d.OnColdReset();
        break;
      case 2:
        d.OnWarmReset();
        break;
      default:
        d.OnInitCallerIdLogs();
        break;
    }
    QCOMPARE(ui.texts(), QStringList{"Are You Sure?"} + shown);
    const Bytes frame = utilityFrames(s);
    QVERIFY(frame.size() >= 4);
    QCOMPARE(int{frame[3]}, op);
    if (op == 0) {
      QCOMPARE(frame.size(), std::size_t{4 + 1 + 8});
      QCOMPARE(int{frame[4]}, operation == 1 ? 0xFF : 0x00);
    }
    QVERIFY(!d.hasEnded());  // only OK ends the dialog
  }

  void aRefusedFrameIsNeverAcknowledged() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    s.simulator()->faults().nak(2);
    SystemOperationsDialog d(connectionLink());
    d.Create();
    ScriptedUi ui;
    ui.answer(IDYES);
    ui.answerOkBoxes();
    d.OnOK();
    QCOMPARE(ui.texts(), (QStringList{"Are You Sure?", "Acknowledge Never Received."}));
    QVERIFY(!d.hasEnded());
  }
};

QTEST_MAIN(TestSystemOperationsDialog)
#include "tst_system_operations_dialog.moc"
