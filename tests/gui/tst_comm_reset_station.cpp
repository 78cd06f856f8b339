/*
 * Drives the two termination warnings and the reset-station-port dialog as a user would, with
 * clicks, typed text, Esc and Enter, and compares how each dialog ended, what it stored and which
 * message boxes came up. The dialogs run against g_station_ext_number, which is refilled before
 * every test row, so a row may change the table freely. Tests that depend on a field being left or
 * on real key presses first show the dialog and wait until its window is active, because focus
 * does not move properly in an inactive one. The others work on a dialog that is created but never
 * shown.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/dialogs/comm/reset_station_port_dialog.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::ScriptedUi;

template <class T>
T* control(const QWidget* owner, int id) {
  return findControl<T>(owner, id);
}

namespace {

constexpr const char* kInvalidPort = "You are trying to reset an invalid port/extension!";
constexpr const char* kInvalidExtension =
    "The extension entered is invalid, and will be set to the extension for the current station "
    "port.";

// Station s is held at index s - 1 and gets the text of 299 + s, so station 1 has "300", station
// 12 has "311" and station 128 has "427". The special entries must come after the loop, which
// would otherwise overwrite them.
void setExtensions() {
  for (int s = 1; s <= 128; ++s)
    g_station_ext_number[static_cast<std::size_t>(s - 1)] = std::to_string(299 + s);
  g_station_ext_number[4] = "UND";   // station 5
  g_station_ext_number[39] = "777";  // stations 40 and 41 share a text
  g_station_ext_number[40] = "777";
  g_station_ext_number[99] = "272";  // station 100
  g_station_ext_number[100] = "99999";
}

// Types into a field and leaves it for the other one.
void typeAndLeave(UtilityResetStationPort& d, int id, const QString& text) {
  // setText alone does not count as finishing the field; moving the focus to the other field is
  // what sets off the check of this one. The dialog must therefore be shown and active before this
  // is called.
  auto* edit = control<QLineEdit>(&d, id);
  edit->setFocus();
  edit->setText(text);
  control<QLineEdit>(&d, id == 1058 ? 1059 : 1058)->setFocus();
}

QString field(const QDialog& d, int id) { return control<QLineEdit>(&d, id)->text(); }

}  // namespace

class TestCommResetStation : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before every data row, not just once per test function. That undoes the
  // change confirmedAtOnce makes to station 1 and gives the download test its known 0.
  void init() {
    setExtensions();
    g_upload_break_choice = 0;
  }

  void uploadWarningStoresTheChoice_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("result");
    QTest::newRow("Terminate Now") << "1" << 0 << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "2" << 1 << int(QDialog::Rejected);
    QTest::newRow("Wait Until Done") << "4" << 2 << int(QDialog::Accepted);
    QTest::newRow("Esc") << "esc" << 1 << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << 1 << int(QDialog::Rejected);
    QTest::newRow("Enter right after opening") << "enter" << 0 << int(QDialog::Accepted);
  }
  void uploadWarningStoresTheChoice() {
    QFETCH(QString, action);
    QFETCH(int, choice);
    QFETCH(int, result);
    // 7 is none of the expected choices, so a dialog that stored nothing would fail even in the
    // rows that expect 0.
    g_upload_break_choice = 7;
    UploadDataBreakDlg d;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.windowTitle(), QString("Upload Termination Warning"));
    QVERIFY(d.findChild<QLabel*>()->text().startsWith(
        "You are about to terminate the connection with the system, while it is sending data.  "
        "Would you like"));
    if (action == "esc") {
      QTest::keyClick(&d, Qt::Key_Escape);
    } else if (action == "close") {
      d.close();
    } else if (action == "enter") {
      // Enter needs no click first because the button with id 1 already holds the focus when the
      // window opens.
      QCOMPARE(QApplication::focusWidget(), control<QPushButton>(&d, 1));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      control<QPushButton>(&d, action.toInt())->click();
    }
    QCOMPARE(g_upload_break_choice, choice);
    // The column holds Qt's accepted or rejected code while the dialog reports IDOK or IDCANCEL,
    // so the two are mapped before comparing. "Wait Until Done" also ends with IDOK; only the
    // stored choice tells it from "Terminate Now".
    QCOMPARE(d.result(), result == int(QDialog::Accepted) ? IDOK : IDCANCEL);
    QVERIFY(!d.isVisible());
  }

  void downloadWarningIsTheDialogsResult_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Terminate Now") << "1" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "2" << int(QDialog::Rejected);
    QTest::newRow("Esc") << "esc" << int(QDialog::Rejected);
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
  }
  void downloadWarningIsTheDialogsResult() {
    QFETCH(QString, action);
    QFETCH(int, result);
    DownloadDataBreakDlg d;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.windowTitle(), QString("Download Termination Warning"));
    QVERIFY(d.findChild<QLabel*>()->text().contains("while it is receiving data.  Would you"));
    // Unlike the upload warning, this one has no button 4, so there is no waiting choice to offer.
    QVERIFY(control<QPushButton>(&d, 4) == nullptr);
    if (action == "esc") {
      QTest::keyClick(&d, Qt::Key_Escape);
    } else if (action == "enter") {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      control<QPushButton>(&d, action.toInt())->click();
    }
    QCOMPARE(d.result(), result == int(QDialog::Accepted) ? IDOK : IDCANCEL);
    // init set this to 0, and the download warning must leave it alone. In the Cancel and Esc
    // rows, storing a choice the way the upload warning does would leave 1 here.
    QCOMPARE(g_upload_break_choice, 0);
  }

  void confirmedAtOnce_data() {
    QTest::addColumn<QString>("station1");
    QTest::addColumn<bool>("closes");
    QTest::newRow("station 1 holds 300") << "300" << true;
    QTest::newRow("station 1 holds 301") << "301" << false;
  }
  // The dialog opens with station 1 and "300" whatever the table holds. With "301" stored for
  // station 1 the untouched pair no longer matches, so OK is refused and the dialog stays open.
  void confirmedAtOnce() {
    QFETCH(QString, station1);
    QFETCH(bool, closes);
    g_station_ext_number[0] = station1.toStdString();
    ScriptedUi messages;
    messages.answerOkBoxes();
    UtilityResetStationPort d;
    d.Create();
    QCOMPARE(field(d, 1058), QString("1"));
    QCOMPARE(field(d, 1059), QString("300"));
    QCOMPARE(control<QLineEdit>(&d, 1058)->alignment(), Qt::AlignCenter);
    control<QPushButton>(&d, 1)->click();
    QCOMPARE(d.hasEnded(), closes);
    QCOMPARE(messages.texts(), closes ? QStringList{} : QStringList{kInvalidPort});
  }

  void fieldsFillEachOther_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("message");
    QTest::newRow("station 5") << 1058 << "5"
                               << "5"
                               << "UND"
                               << "";
    QTest::newRow("station 12") << 1058 << " 12 "
                                << "12"
                                << "311"
                                << "";
    // A station outside 1 to 128 is left as typed, without a message, and the extension keeps its
    // earlier text. Only OK refuses it, as the rows of okChecksTheStationAndItsExtension show.
    QTest::newRow("station 129 leaves the extension") << 1058 << "129"
                                                      << "129"
                                                      << "300"
                                                      << "";
    QTest::newRow("station 0") << 1058 << "0"
                               << "0"
                               << "300"
                               << "";
    QTest::newRow("station not a number") << 1058 << "abc"
                                          << "abc"
                                          << "300"
                                          << "Please enter an integer.";
    QTest::newRow("extension of station 12") << 1059 << "311"
                                             << "12"
                                             << "311"
                                             << "";
    // Stations 40 and 41 both hold "777"; the search settles on the lower one.
    QTest::newRow("shared extension: the lower station") << 1059 << "777"
                                                         << "40"
                                                         << "777"
                                                         << "";
    // Extensions are compared as text, not as numbers: "0300" matches no entry, so the field goes
    // back to the "300" of station 1 after the message.
    QTest::newRow("exact text only") << 1059 << "0300"
                                     << "1"
                                     << "300" << kInvalidExtension;
    QTest::newRow("stations beyond the QX1000's") << 1059 << "427"
                                                  << "128"
                                                  << "427"
                                                  << "";
  }
  void fieldsFillEachOther() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, station);
    QFETCH(QString, extension);
    QFETCH(QString, message);
    ScriptedUi messages;
    messages.answerOkBoxes();
    UtilityResetStationPort d;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    typeAndLeave(d, id, typed);
    QCOMPARE(field(d, 1058), station);
    QCOMPARE(field(d, 1059), extension);
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void okChecksTheStationAndItsExtension_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    QTest::newRow("station 12 and its extension") << "12"
                                                  << "311" << true << "";
    QTest::newRow("station 128") << "128"
                                 << "427" << true << "";
    QTest::newRow("station 0") << "0"
                               << "300" << false << kInvalidPort;
    QTest::newRow("station 129") << "129"
                                 << "300" << false << kInvalidPort;
    QTest::newRow("a pair that does not belong together") << "12"
                                                          << "300" << false << kInvalidPort;
    QTest::newRow("no integer") << "1x"
                                << "300" << false << "Please enter an integer.";
  }
  // The dialog is never shown, so no field loses the focus and neither text is adjusted to the
  // other. OK therefore judges the pair exactly as set: 12 with "300" is refused because station
  // 12 holds "311".
  void okChecksTheStationAndItsExtension() {
    QFETCH(QString, station);
    QFETCH(QString, extension);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    ScriptedUi messages;
    messages.answerOkBoxes();
    UtilityResetStationPort d;
    d.Create();
    control<QLineEdit>(&d, 1058)->setText(station);
    control<QLineEdit>(&d, 1059)->setText(extension);
    control<QPushButton>(&d, 1)->click();
    QCOMPARE(d.hasEnded(), closes);
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (closes) QCOMPARE(d.m_station, station.toInt());
  }

  // Enter in a field runs that field's check first; a correction keeps the dialog open.
  void enterChecksTheFieldFirst() {
    ScriptedUi messages;
    messages.answerOkBoxes();
    UtilityResetStationPort d;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* station = control<QLineEdit>(&d, 1058);
    station->setFocus();
    station->setText("12");
    QTest::keyClick(station, Qt::Key_Return);
    // The extension field still read "300" when Enter was pressed. The dialog can only accept
    // station 12 because the field's check put "311" there before OK compared the pair.
    QCOMPARE(d.result(), IDOK);
    QCOMPARE(d.m_station, 12);
    QVERIFY(messages.texts().isEmpty());

    UtilityResetStationPort again;
    again.Create();
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    auto* extension = control<QLineEdit>(&again, 1059);
    extension->setFocus();
    extension->setText("0300");
    QTest::keyClick(extension, Qt::Key_Return);
    // After the correction the fields read 1 and "300", a pair OK would accept, yet the dialog
    // must stay open so that the user sees the replaced extension.
    QVERIFY(!again.hasEnded());
    QCOMPARE(messages.texts(), QStringList{kInvalidExtension});
    QCOMPARE(field(again, 1059), QString("300"));
  }
};

// Supplies main with a QApplication, which the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestCommResetStation)
#include "tst_comm_reset_station.moc"
