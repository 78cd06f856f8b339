/*
 * Drives the modem, dialling and port setup dialogs without hardware. ProbeAll makes the COM ports
 * look present, FakeModemLines records what is opened and written, and ScriptedUi answers message
 * boxes and nested dialogs. A typical test sets the globals, creates a dialog, works its controls
 * by their ids and then checks the globals and the recorded bytes. The settings live in globals,
 * so init resets the session flags, the session control and the session state before each test.
 * Probes, fake lines and scripts have to be in place before the button that needs them is clicked.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cerrno>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/modem_exchange.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_settings_dialog.h"
#include "gui/dialogs/comm/dial_dialogs.h"
#include "gui/dialogs/comm/modem_dialogs.h"
#include "gui/dialogs/comm/recent_numbers.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/link/support/fake_byte_line.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

template <class T>
T* control(const QWidget* owner, int id) {
  return findControl<T>(owner, id);
}

namespace {

// Built from a count because a string literal of NUL characters would end at the first one. The
// initialize command is expected to carry these ten bytes between its text and the closing
// carriage return.
const std::string kNul10(10, '\0');

// Every COM port present and free, unless the test says otherwise.
class ProbeAll {
 public:
  // The argument is the errno that each probe reports, with 0 for a port that opens. It is
  // captured by value because the probe is used long after the constructor has returned.
  explicit ProbeAll(int error = 0) {
    m_previous = setPortProbe({[](int i) { return "/fake/ttyS" + std::to_string(i); },
                               [error](const std::string&) { return error; }});
  }
  // Puts the earlier probe back even when a failed check leaves the test early.
  ~ProbeAll() { setPortProbe(m_previous); }

 private:
  PortProbe m_previous;
};

// Fills the slots from the front and takes the count from the vector. Nothing here checks the
// capacity, so callers pass at most ten numbers.
RecentNumbers recent(std::vector<std::string> numbers, int selected) {
  RecentNumbers r;
  for (std::size_t i = 0; i < numbers.size(); ++i) r.numbers[i] = numbers[i];
  r.count = static_cast<int>(numbers.size());
  r.selected = selected;
  return r;
}

std::vector<std::string> tenNumbers() {
  std::vector<std::string> v;
  for (int i = 0; i < 10; ++i) v.push_back("555-010" + std::to_string(i));
  return v;
}

QStringList items(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Types into the number field and leaves it for the Init Modem button.
void typeAndLeave(QDialog& d, const QString& text) {
  // Selecting everything first makes the typed text replace the old one. Typing an empty text
  // would send no key at all and leave the old number, hence the Delete key for that case. The
  // dialog must be shown and active, or the focus change at the end does not happen.
  auto* number = control<QLineEdit>(&d, 1975);
  number->setFocus();
  number->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(number, Qt::Key_Delete);
  } else {
    QTest::keyClicks(number, text);
  }
  control<QPushButton>(&d, 1973)->setFocus();
}

}  // namespace

class TestCommModem : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    qx::core::resetSessionFlags(g_session_flags);
    qx::session::g_session_control.reset();
    qx::core::resetSessionState(g_session_state);
  }

  void recentNumbers_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("first number") << QStringList{} << 0 << "5551234" << QStringList{"5551234"} << 0;
    QTest::newRow("added last and selected")
        << QStringList{"1", "2"} << 0 << "3" << QStringList{"1", "2", "3"} << 2;
    // Typing a stored number moves neither the list nor the selection: it stays at 2 and does not
    // jump to the match at 0.
    QTest::newRow("already stored: nothing moves")
        << QStringList{"1", "2", "3"} << 2 << "1" << QStringList{"1", "2", "3"} << 2;
    QTest::newRow("exact text only")
        << QStringList{"555 1234"} << 0 << "5551234" << QStringList{"555 1234", "5551234"} << 1;
    // An empty text counts as a number like any other: it is added the first time and found the
    // second time.
    QTest::newRow("empty number once") << QStringList{"1"} << 0 << "" << QStringList{"1", ""} << 1;
    QTest::newRow("empty number twice")
        << QStringList{"1", ""} << 0 << "" << QStringList{"1", ""} << 0;
    QStringList ten;
    for (const auto& n : tenNumbers()) ten << QString::fromStdString(n);
    // Dropping the first of ten and appending the new number keeps the count at ten, so the new
    // one sits at position 9 and is selected.
    QStringList shifted = ten.mid(1);
    shifted << "999";
    QTest::newRow("ten stored: the oldest gives way") << ten << 3 << "999" << shifted << 9;
    // A full list must not shift for a number it already holds, and the selection stays at 3,
    // although the match is at 9.
    QTest::newRow("ten stored, the last one typed") << ten << 3 << ten.last() << ten << 3;
  }
  void recentNumbers() {
    QFETCH(QStringList, stored);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);
    std::vector<std::string> v;
    for (const QString& s : stored) v.push_back(s.toStdString());
    RecentNumbers r = recent(v, selected);
    const bool changed = addRecentNumber(r, typed.toStdString());
    QStringList got;
    for (int i = 0; i < r.count; ++i) got << QString::fromStdString(r.numbers[i]);
    QCOMPARE(got, after);
    QCOMPARE(r.selected, selectedAfter);
    // The return value must say whether the list changed, so it is compared with the difference
    // between the rows before and after.
    QCOMPARE(changed, after != stored);
  }

  void damagedSettingsAreBroughtIntoRange() {
    // A count of 42 is cut to 10, while a selection of 17 falls back to the first entry and not to
    // the last. The negative selection below goes to 0 as well.
    g_recent_number_count = 42;
    g_recent_number_selected = 17;
    RecentNumbers r = recentNumbersFromGlobals();
    QCOMPARE(r.count, 10);
    QCOMPARE(r.selected, 0);
    g_recent_number_count = 3;
    g_recent_number_selected = -2;
    QCOMPARE(recentNumbersFromGlobals().selected, 0);
  }

  void dialDialogShowsTheStoredSelection() {
    // Selection 1 is the second number, so the field is expected to open with "222" and not with
    // the "999" handed to the constructor.
    storeRecentNumbers(recent({"111", "222", "333"}, 1));
    DialRemoteSystemStoredNumbers d("Not Connected", "999", nullptr);
    d.Create();
    QCOMPARE(control<QLineEdit>(&d, 1975)->text(), QString("222"));
    QCOMPARE(items(d.recentList()), (QStringList{"111", "222", "333"}));
    QCOMPARE(d.recentList()->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>(&d, 1974)->text(), QString("Not Connected"));
    QVERIFY(!control<QLineEdit>(&d, 1974)->isEnabled());

    // Setting the index from code does not emit activated, which a combo box sends only for a
    // user's choice, so the test emits it itself.
    d.recentList()->setCurrentIndex(2);
    emit d.recentList()->activated(2);
    QCOMPARE(control<QLineEdit>(&d, 1975)->text(), QString("333"));
    QCOMPARE(g_recent_number_selected, 2);
  }

  void dialDialogAddsTheNumberWhenTheFieldIsLeft() {
    std::vector<std::string> ten = tenNumbers();
    storeRecentNumbers(recent(ten, 0));
    DialRemoteSystemStoredNumbers d("", "", nullptr);
    d.Create();
    d.show();
    // Focus changes reach the field only in an active window, and the steps below depend on the
    // field losing the focus.
    QVERIFY(QTest::qWaitForWindowActive(&d));

    typeAndLeave(d, QString::fromStdString(ten[4]));  // stored already
    // The number typed sits at position 4, yet the selection stays at 0 and the first entry is
    // still the first.
    QCOMPARE(g_recent_number_selected, 0);
    QCOMPARE(g_recent_numbers[0], ten[0]);

    typeAndLeave(d, "1-800-555-0199");
    QCOMPARE(g_recent_number_count, 10);
    QCOMPARE(g_recent_number_selected, 9);
    // The full list has moved up by one: the former second number is now first, and the typed one
    // is last and selected.
    QCOMPARE(g_recent_numbers[0], ten[1]);
    QCOMPARE(g_recent_numbers[9], std::string("1-800-555-0199"));
    QCOMPARE(d.recentList()->count(), 10);
    QCOMPARE(d.recentList()->currentText(), QString("1-800-555-0199"));

    // Enter in the field dials: the number is added although the focus never left.
    auto* number = control<QLineEdit>(&d, 1975);
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, "W9P#*");
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(d.result(), IDOK);
    QCOMPARE(g_recent_numbers[9], std::string("W9P#*"));
    QCOMPARE(d.m_number, QString("W9P#*"));
  }

  void initializeModemDialog_data() {
    QTest::addColumn<int>("portError");
    QTest::addColumn<QString>("openFailure");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    // A modem that gives no answer counts as success: the dialog closes and no message appears.
    QTest::newRow("sent, modem quiet") << 0 << ""
                                       << "" << true << "";
    QTest::newRow("port held by another program") << EBUSY << ""
                                                  << "" << false << kModemPortInUseMessage;
    QTest::newRow("modem answers ERROR") << 0 << ""
                                         << "ERROR\r\n"
                                         << false << kModemErrorMessage;
    // The reason given by the failed open is expected as the second line of the message. The port
    // index 2 set below is named COM3, since the indexes start at 0.
    QTest::newRow("port does not open")
        << EACCES << "Permission denied"
        << "" << false << "The communications port COM3 could not be opened.\nPermission denied";
  }
  void initializeModemDialog() {
    QFETCH(int, portError);
    QFETCH(QString, openFailure);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    ProbeAll probe(portError);
    qx::test::FakeModemLines lines;
    lines.state().open_failure = openFailure.toStdString();
    // One scripted answer serves the one command this dialog sends; an empty one stands for a
    // silent modem.
    lines.state().answers = {answer.toStdString()};
    ScriptedUi ui;
    ui.answerOkBoxes();
    g_modem_com_port = 2;
    g_modem_dial_method = 0;
    // The setting is in milliseconds and the list in seconds, so 60000 shows as "60".
    g_modem_timeout_ms = 60000;

    ModemSetupDialog d;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Initialize Modem"));
    QCOMPARE(control<QLineEdit>(&d, 1977)->text(), QString("RSA9T9F5K6"));
    QVERIFY(control<QRadioButton>(&d, 1084)->isChecked());
    QCOMPARE(control<QComboBox>(&d, 1096)->currentText(), QString("60"));
    control<QRadioButton>(&d, 5572)->click();
    auto* timeout = control<QComboBox>(&d, 1096);
    // The first item is 30 s. It is stored as soon as it is picked, before the button that sends
    // the command is clicked.
    timeout->setCurrentIndex(0);
    emit timeout->activated(0);
    QCOMPARE(g_modem_timeout_ms, 30000);
    control<QPushButton>(&d, 1)->click();

    QCOMPARE(d.hasEnded(), closes);
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // Unlike the time-out, the dial method is stored only when the command succeeds; after a
    // failure it keeps its old 0.
    QCOMPARE(g_modem_dial_method, closes ? 1 : 0);
    // A port held by another program must not be opened at all. Where the line does open, the full
    // command is expected on it, even if the modem then answers ERROR.
    if (portError == EBUSY) {
      QCOMPARE(lines.state().opens, 0);
    } else if (openFailure.isEmpty()) {
      QCOMPARE(lines.state().written, "RSA9T9F5K6" + kNul10 + "\r");
    }
  }

  void defaultModemDialogSendsTheFactoryProfile() {
    ProbeAll probe;
    qx::test::FakeModemLines lines;
    ScriptedUi ui;
    g_modem_com_port = 1;
    g_modem_timeout_ms = 80000;
    ModemDefaultDialog d;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Default Modem"));
    QCOMPARE(control<QLineEdit>(&d, 1977)->text(), QString("AT&F0"));
    QVERIFY(control<QLineEdit>(&d, 1977)->isReadOnly());
    QVERIFY(!control<QComboBox>(&d, 1096)->isVisibleTo(&d));
    control<QPushButton>(&d, 1)->click();
    QVERIFY(d.hasEnded());
    QCOMPARE(d.result(), IDOK);
    // The factory profile command goes out without the ten NUL bytes that follow the initialize
    // text.
    QCOMPARE(lines.state().written, std::string("AT&F0\r"));
    QCOMPARE(lines.state().opened_ports, std::vector<int>{1});
    // The time-out list is hidden in this dialog, so sending the command must leave the setting as
    // it was.
    QCOMPARE(g_modem_timeout_ms, 80000);
    QVERIFY(ui.boxes().isEmpty());
  }

  // A time-out that matches no list item (a damaged value) is not turned into 20 s.
  void defaultModemDialogKeepsAnUnlistedTimeout() {
    ProbeAll probe;
    qx::test::FakeModemLines lines;
    g_modem_timeout_ms = 65000;
    ModemDefaultDialog d;
    d.Create();
    control<QPushButton>(&d, 1)->click();
    QCOMPARE(g_modem_timeout_ms, 65000);
  }

  void dialDialogOpensTheModemDialogs() {
    ProbeAll probe;
    ScriptedUi ui;
    DialRemoteSystemStoredNumbers d("", "", nullptr);
    d.Create();
    for (int id : {1972, 1973}) {
      // The answer has to be queued before the click, because the click does not return until the
      // modal dialog it opens has ended.
      ui.onDialog([](QDialog& modem) { qx::test::clickControl(&modem, IDCANCEL); });
      control<QPushButton>(&d, id)->click();
    }
    QCOMPARE(ui.dialogs(), (QStringList{"Default Modem", "Initialize Modem"}));
  }

  void communicationsSetupDialog() {
    g_com_port = 2;
    g_baud_index = 4;
    g_data_bits_index = 0;
    g_stop_bits_index = 1;
    g_parity_index = 2;
    {
      CommunicationSettingsDialogNew d;
      d.Create();
      QCOMPARE(d.group(d.kPort)->checkedId(), 2);
      QCOMPARE(d.group(d.kBaud)->checkedButton()->text(), QString("9600"));
      QCOMPARE(d.group(d.kParity)->checkedButton()->text(), QString("Odd"));
      // The rate is changed and the dialog is then cancelled, so the stored index must still be 4
      // afterwards.
      d.group(d.kBaud)->button(6)->click();
      control<QPushButton>(&d, IDCANCEL)->click();
    }
    QCOMPARE(g_baud_index, 4);
    g_com_port = 9;  // COM10 has no button: it stays
    {
      CommunicationSettingsDialogNew d;
      d.Create();
      // A button group reports -1 when no button is checked, which is the case for a port index
      // without a button.
      QCOMPARE(d.group(d.kPort)->checkedId(), -1);
      d.group(d.kBaud)->button(6)->click();
      d.group(d.kDataBits)->button(1)->click();
      d.group(d.kParity)->button(0)->click();
      control<QPushButton>(&d, 1)->click();
    }
    QCOMPARE(g_com_port, 9);
    QCOMPARE(g_baud_index, 6);
    QCOMPARE(g_data_bits_index, 1);
    // Stop bits were not touched in the dialog, so storing must write back the 1 that was shown.
    QCOMPARE(g_stop_bits_index, 1);
    QCOMPARE(g_parity_index, 0);
  }

  void olderSetupDialogStoresNothing() {
    g_baud_index = 4;
    CommunicationSettingsDialog d;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Communications Setup"));
    // No rate is checked although index 4 is stored: this dialog does not show the setting, and a
    // click followed by OK does not change it.
    QCOMPARE(d.group(d.kBaud)->checkedId(), -1);
    d.group(d.kBaud)->button(1)->click();
    control<QPushButton>(&d, IDOK)->click();
    QVERIFY(d.hasEnded());
    QCOMPARE(g_baud_index, 4);
  }

  void localConnectChecksTheSystemPasswords_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("online");
    QTest::newRow("level 1") << "9358" << true;
    QTest::newRow("level 3") << "518846" << true;
    QTest::newRow("unknown") << "1111" << false;
  }
  void localConnectChecksTheSystemPasswords() {
    QFETCH(QString, typed);
    QFETCH(bool, online);
    g_level1_password = "9358";
    g_level2_password = "8647";
    g_level3_password = "518846";
    ScriptedUi ui;
    // Scripted dialogs are answered in the order they are queued: the password prompt opened by OK
    // first, then the setup dialog opened by button 1001.
    ui.onDialog([&](QDialog& prompt) {
      QTest::keyClicks(control<QLineEdit>(&prompt, 4137), typed);
      qx::test::clickControl(&prompt, IDOK);
    });
    ui.onDialog([](QDialog& settings) { qx::test::clickControl(&settings, IDCANCEL); });
    LocalConnectDialog d;
    d.Create();
    control<QPushButton>(&d, IDOK)->click();
    QCOMPARE(g_session_control.local(), online);
    // With an unknown password the dialog stays open and no local session starts.
    QCOMPARE(d.hasEnded(), online);
    control<QPushButton>(&d, 1001)->click();
    QCOMPARE(ui.dialogs(), (QStringList{"Password", "Communications Setup"}));
    // Ends the session that a matching password started, so it does not outlive the test.
    g_session_control.lineClosed();
  }
};

QTEST_MAIN(TestCommModem)
#include "tst_comm_modem.moc"
