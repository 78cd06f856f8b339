/*
 * Works the Application Options sheet, the connect page and the COM port probing beneath them. The
 * sheet tests go through runOptions, which builds the sheet from the registered pages, shows it
 * modally and hands it to a callback; the callback must end it with OK or Cancel, and the stored
 * globals are checked once it has closed. FakeDevices replaces the ports with files in a temporary
 * folder, and FakeModemLines records the modem traffic. The pages are registered once before the
 * first test, and the globals are reset before and after each test.
 */
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fstream>
#include <map>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/comm_connect_page.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_setup_pages.h"
#include "gui/dialogs/comm/options_pages.h"
#include "gui/dialogs/comm/region_selection_page.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/workspace/page_groups.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/link/support/fake_byte_line.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

namespace {

// The values are the positions of the pages in the sheet, so they depend on the page order that
// pagesInTheirOrder checks.
enum Tab { kGeneral = 0, kLocal = 1, kRemote = 2 };

// A device folder with COM n -> <folder>/<name>; the opener takes a file there for a device
// that opens (the real opener opens only character devices), or answers with the errno given
// for a name.
class FakeDevices {
 public:
  // Names are keyed by the port index, which starts at 0 for COM1. The installed probe captures
  // this object by pointer, so the object must stay alive and in place as long as ports are
  // probed.
  FakeDevices(std::map<int, std::string> names, std::map<std::string, int> errors = {})
      : m_names(std::move(names)), m_errors(std::move(errors)) {
    m_previous = setPortProbe({[this](int i) -> std::string {
                                 auto it = m_names.find(i);
                                 // A port without a name gets an empty path. The opener below
                                 // copes with it: rfind finds no slash, npos + 1 wraps to 0, the
                                 // name is empty, and access fails, which gives ENOENT.
                                 return it == m_names.end() ? std::string() : path(it->second);
                               },
                               [this](const std::string& p) {
                                 const std::string name = p.substr(p.rfind('/') + 1);
                                 // A given error wins over the file: "busy" reports EBUSY without
                                 // any file, and "eio" reports EIO although its file exists.
                                 if (auto it = m_errors.find(name); it != m_errors.end())
                                   return it->second;
                                 return ::access(p.c_str(), F_OK) == 0 ? 0 : ENOENT;
                               }});
  }
  // The destructor body runs before the members are destroyed, so the probe is taken out while the
  // folder and the maps still exist.
  ~FakeDevices() { setPortProbe(m_previous); }
  // Opening the stream is enough to create the file; only its existence matters to the opener.
  void create(const std::string& name) { std::ofstream(path(name)) << ""; }
  void remove(const std::string& name) { std::remove(path(name).c_str()); }

 private:
  std::string path(const std::string& name) const {
    return m_dir.path().toStdString() + "/" + name;
  }
  QTemporaryDir m_dir;
  std::map<int, std::string> m_names;
  std::map<std::string, int> m_errors;
  PortProbe m_previous;
};

QStringList items(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// What a user does: picks an item, which emits the same signal as a click.
void choose(QComboBox* list, int index) {
  // Setting the index alone emits no activated signal, and a page that listens for that signal
  // would miss the choice.
  list->setCurrentIndex(index);
  emit list->activated(index);
}

void resetGlobals() {
  qx::core::resetSessionFlags(g_session_flags);
  qx::session::g_session_control.reset();
  qx::core::resetSessionState(g_session_state);
  // Assigning a fresh object returns the whole struct to its initial values, so a field added
  // later needs no line of its own here.
  g_settings_state = qx::core::SettingsState{};
  g_toll_region = 0;
  g_modem_busy = 0;
  g_offline_access_level = 0;
}

// The Application Options sheet as Tools > Options builds it; `act` works the shown sheet and
// ends it (OK or Cancel).
int runOptions(ScriptedUi& ui, const std::function<void(PropertySheet&)>& act) {
  // The page set is declared before the sheet and therefore destroyed after it, so the sheet never
  // holds pages that are already gone.
  PageSet pages(PageList::ApplicationOptions);
  PropertySheet sheet(QStringLiteral("Application Options"));
  for (std::size_t i = 0; i < pages.size(); ++i) sheet.AddPage(pages.at(i));
  // The callback is queued before DoModal because that call blocks until the callback has ended
  // the sheet.
  ui.onDialog([&](QDialog&) { act(sheet); });
  return sheet.DoModal();
}

// The lookup takes the tab as well as the id because ids repeat between pages: 1096 is the region
// list on the General page and the time-out list on the Remote Connect page.
template <class T>
T* pageControl(PropertySheet& sheet, int tab, int id) {
  return sheet.GetPage(tab)->control<T>(id);
}

void showTab(PropertySheet& sheet, int tab) { sheet.tabBar()->setCurrentIndex(tab); }

}  // namespace

class TestCommOptions : public QObject {
  Q_OBJECT
 private slots:
  // Runs once ahead of the tests, so the pages are known before runOptions builds its first page
  // set.
  void initTestCase() { registerOptionsPages(); }
  void init() { resetGlobals(); }
  void cleanup() { resetGlobals(); }

  void pagesInTheirOrder() {
    PageSet pages(PageList::ApplicationOptions);
    QStringList captions;
    for (std::size_t i = 0; i < pages.size(); ++i) captions << pages.at(i)->caption();
    QCOMPARE(captions, (QStringList{"General", "Local Connect", "Remote Connect"}));
    registerPageGroups();
    PageSet main_pages(PageList::MainDialog);
    QVERIFY(main_pages.find<CCommConnectPPage>() != nullptr);
  }

  // Both refusals, EACCES and EPERM, give the same result, and a held or refused port is kept
  // apart from an absent one. A node that exists but has no hardware behind it, EIO or ENXIO,
  // counts as absent just like a missing node.
  void presenceOfAnOpen_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("presence");
    QTest::newRow("opens") << 0 << int(PortPresence::Present);
    QTest::newRow("held by another program") << EBUSY << int(PortPresence::InUse);
    QTest::newRow("permission denied") << EACCES << int(PortPresence::NoPermission);
    QTest::newRow("not permitted") << EPERM << int(PortPresence::NoPermission);
    QTest::newRow("no such device") << ENOENT << int(PortPresence::Absent);
    QTest::newRow("tty node without hardware") << EIO << int(PortPresence::Absent);
    QTest::newRow("no device behind the node") << ENXIO << int(PortPresence::Absent);
  }
  void presenceOfAnOpen() {
    QFETCH(int, error);
    QFETCH(int, presence);
    QCOMPARE(int(presenceFromOpenError(error)), presence);
  }

  // The probe opens the device the connection would open: the port map's.
  void realDevicesAreProbedByOpening() {
    QCOMPARE(tryOpenDevice("/nonexistent/ttyS0"), ENOENT);
    QCOMPARE(tryOpenDevice(""), ENOENT);
    // /dev/null is a character device that opens without any hardware, so it can stand in for a
    // working port here and in the mapping below.
    QCOMPARE(tryOpenDevice("/dev/null"), 0);
    // A mapped path that is no character device is never opened, nor listed.
    QTemporaryDir dir;
    const std::string plain = dir.path().toStdString() + "/plain";
    std::ofstream(plain) << "x";
    // The file exists, so the error is ENODEV and not the ENOENT of a missing path. Both the
    // opening and the stat check must tell the two apart.
    QCOMPARE(tryOpenDevice(plain), ENODEV);
    QCOMPARE(statDevice(plain), ENODEV);
    QCOMPARE(statDevice("/dev/null"), 0);
    QCOMPARE(statDevice("/nonexistent/ttyS0"), ENOENT);
    // The variable name counts from 1 and the index from 0, so QX_COM3 maps index 2. Index 3 has
    // no variable and falls back to /dev/ttyS3.
    qputenv("QX_COM3", "/dev/null");
    QCOMPARE(comDevicePath(2), std::string("/dev/null"));
    QCOMPARE(comDevicePath(3), std::string("/dev/ttyS3"));
    const std::vector<int> present = presentComPorts();
    // Only the mapped port is looked for, since the rest of the list depends on the machine
    // running the test.
    QVERIFY(std::find(present.begin(), present.end(), 2) != present.end());
    // The environment belongs to the whole process, so the mapping is removed again; index 2 then
    // returns to its default path.
    qunsetenv("QX_COM3");
    QCOMPARE(comDevicePath(2), std::string("/dev/ttyS2"));
  }

  // Ports in ascending order, the held and the refused ones included, by position not text.
  void portListShowsThePresentPorts() {
    // Of the nine ports, ttyS1 and ttyS4 have no file and eio reports a dead node, so these three
    // are left out. Indexes 0, 2, 3, 5, 8 and 9 remain, which the list shows as COM1, COM3, COM4,
    // COM6, COM9 and COM10.
    FakeDevices devices({{0, "ttyS0"},
                         {1, "ttyS1"},
                         {2, "ttyUSB0"},
                         {3, "busy"},
                         {4, "ttyS4"},
                         {5, "denied"},
                         {8, "ttyACM0"},
                         {9, "ttyUSB1"},
                         {12, "eio"}},
                        {{"busy", EBUSY}, {"denied", EACCES}, {"eio", EIO}});
    for (const char* name : {"ttyS0", "ttyUSB0", "ttyACM0", "ttyUSB1", "eio"}) devices.create(name);
    g_com_port = 8;
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kLocal);
      auto* page = static_cast<CCommSetupPPage*>(sheet.GetPage(kLocal));
      QCOMPARE(items(page->portList()),
               (QStringList{"COM1", "COM3", "COM4", "COM6", "COM9", "COM10"}));
      // The table turns a list row into a port index: row 4 is the fifth port present, which is
      // index 8 or COM9.
      QCOMPARE(page->portTableEntry(4), 8);
      QCOMPARE(page->portList()->currentText(), QString("COM9"));

      // Shown again: each port once; a port gone meanwhile is gone from the list, and a stored
      // port that is not present leaves the list without a selection and the setting alone.
      showTab(sheet, kGeneral);
      // This is the device behind index 8, the stored port, so its removal also takes away the
      // selection.
      devices.remove("ttyACM0");
      showTab(sheet, kLocal);
      QCOMPARE(items(page->portList()), (QStringList{"COM1", "COM3", "COM4", "COM6", "COM10"}));
      QCOMPARE(page->portList()->currentIndex(), -1);
      // The list is one row shorter now. Row 5 held index 9 before and must be cleared, not keep
      // the old value.
      QCOMPARE(page->portTableEntry(5), 0);
      // OK is pressed with no port selected, and the check after the sheet expects the stored
      // index 8 to survive.
      sheet.pressOk();
    });
    QCOMPARE(g_com_port, 8);
  }

  void localConnectStoresOnLeavingAndNotOnCancel() {
    // Only COM1 and COM4 exist, so row 1 of the port list stands for index 3. A mix-up of row and
    // index would store 1.
    FakeDevices devices({{0, "a"}, {3, "b"}});
    devices.create("a");
    devices.create("b");
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kLocal);
      QCOMPARE(pageControl<QComboBox>(sheet, kLocal, 1098)->currentText(), QString("38400"));
      QCOMPARE(pageControl<QComboBox>(sheet, kLocal, 1099)->currentText(), QString("8"));
      QCOMPARE(pageControl<QComboBox>(sheet, kLocal, 1101)->currentText(), QString("None"));
      choose(pageControl<QComboBox>(sheet, kLocal, 1097), 1);  // COM4
      choose(pageControl<QComboBox>(sheet, kLocal, 1098), 2);  // 2400
      choose(pageControl<QComboBox>(sheet, kLocal, 1101), 1);  // Even
      sheet.pressCancel();
    });
    // The page was still the active one when Cancel was pressed, so nothing chosen on it may have
    // been stored.
    QCOMPARE(g_com_port, 0);
    QCOMPARE(g_baud_index, 6);
    QCOMPARE(g_parity_index, 0);

    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kLocal);
      choose(pageControl<QComboBox>(sheet, kLocal, 1097), 1);
      choose(pageControl<QComboBox>(sheet, kLocal, 1098), 2);
      choose(pageControl<QComboBox>(sheet, kLocal, 1100), 1);
      choose(pageControl<QComboBox>(sheet, kLocal, 1101), 1);
      showTab(sheet, kRemote);  // leaving the page stores it
      sheet.pressCancel();
    });
    // The change of tab has already stored the choices, and the Cancel that followed does not take
    // them back.
    QCOMPARE(g_com_port, 3);
    QCOMPARE(g_baud_index, 2);
    QCOMPARE(g_stop_bits_index, 1);
    QCOMPARE(g_parity_index, 1);
    // The parity chosen here is the modem line's.
    QCOMPARE(currentModemLineFormat(), (ModemLineFormat{19200, 'E', 8, 2}));
  }

  void generalPageStoresRegionAndPreferences_data() {
    QTest::addColumn<int>("region");  // -1: the list is not touched
    QTest::addColumn<bool>("saveOnNavigation");
    QTest::addColumn<bool>("disableSaveDialog");
    QTest::addColumn<int>("storedSave");
    QTest::addColumn<int>("storedDisable");
    QTest::newRow("untouched region, both checked") << -1 << true << true << 1 << 1;
    // The second choice counts only together with the first: with save on navigation cleared, the
    // dialog box setting is stored as 0 although its box was checked.
    QTest::newRow("Latin America, save cleared") << 1 << false << true << 0 << 0;
    QTest::newRow("United States, only save") << 0 << true << false << 1 << 0;
  }
  void generalPageStoresRegionAndPreferences() {
    QFETCH(int, region);
    QFETCH(bool, saveOnNavigation);
    QFETCH(bool, disableSaveDialog);
    QFETCH(int, storedSave);
    QFETCH(int, storedDisable);
    // The region and the toll region start out different, so the row with the untouched list shows
    // that OK writes the shown region to both.
    g_region = 1;
    g_toll_region = 0;
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      QWidget* page = sheet.GetPage(kGeneral)->window();
      // Both controls exist but are hidden. isVisibleTo asks about the control relative to its
      // page, whether or not the page itself is on screen.
      QVERIFY(!findControl<QCheckBox>(page, 1037)->isVisibleTo(page));
      QVERIFY(!findControl<QPushButton>(page, 1142)->isVisibleTo(page));
      QCOMPARE(findControl<QComboBox>(page, 1096)->currentText(), QString("Latin America"));
      if (region >= 0) choose(findControl<QComboBox>(page, 1096), region);
      findControl<QCheckBox>(page, 1035)->setChecked(true);
      findControl<QCheckBox>(page, 1036)->setChecked(saveOnNavigation);
      findControl<QCheckBox>(page, 1038)->setChecked(disableSaveDialog);
      sheet.pressOk();
    });
    const int expected_region = region >= 0 ? region : 1;
    QCOMPARE(g_region.load(), expected_region);
    QCOMPARE(g_region_preference.load(), expected_region);
    QCOMPARE(int(g_toll_region), expected_region);
    // The mark is set by OK even when the region list was not touched.
    QCOMPARE(g_region_preference_set.load(), 1);
    QCOMPARE(g_download_all_on_connect, 1);
    QCOMPARE(g_save_on_navigation, storedSave);
    QCOMPARE(g_disable_save_dialog, storedDisable);

    // Shown again, the page shows what was stored.
    runOptions(ui, [&](PropertySheet& sheet) {
      // In the row with save on navigation cleared, the box was checked by the user but comes back
      // unchecked, because the page shows the stored 0.
      QCOMPARE(pageControl<QCheckBox>(sheet, kGeneral, 1038)->isChecked(), storedDisable == 1);
      sheet.pressCancel();
    });
  }

  void viewEventLogOpensTheViewer() {
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      // Queued from within the running sheet, because the click below opens a second modal dialog
      // and returns only when that one has closed.
      ui.onDialog([](QDialog& viewer) { qx::test::clickControl(&viewer, IDOK); });
      qx::test::clickControl(sheet.GetPage(kGeneral)->window(), 1141);
      sheet.pressCancel();
    });
    QCOMPARE(ui.dialogs(), (QStringList{"Application Options", "Communication Events Log"}));
  }

  void remoteConnectTimeoutIsStoredAtOnce() {
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kRemote);
      QCOMPARE(pageControl<QComboBox>(sheet, kRemote, 1096)->currentText(), QString("60"));
      QCOMPARE(pageControl<QLineEdit>(sheet, kRemote, 1977)->text(), QString("RSA9T9F5K6"));
      QCOMPARE(items(pageControl<QComboBox>(sheet, kRemote, 1098)).size(), 6);
      QVERIFY(pageControl<QRadioButton>(sheet, kRemote, 1084)->isChecked());
      // Item 6 is 90 s. The sheet is then cancelled, so the new value can only have been stored at
      // the moment it was picked.
      choose(pageControl<QComboBox>(sheet, kRemote, 1096), 6);
      sheet.pressCancel();
    });
    QCOMPARE(g_modem_timeout_ms, 90000);
  }

  void modemButtonsOnlyWithoutASession_data() {
    QTest::addColumn<int>("session");  // 0 none, 1 local, 2 remote, 3 offline
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no session") << 0 << true;
    QTest::newRow("online") << 1 << false;
    QTest::newRow("remote") << 2 << false;
    QTest::newRow("offline") << 3 << false;
  }
  void modemButtonsOnlyWithoutASession() {
    QFETCH(int, session);
    QFETCH(bool, enabled);
    // The order follows the session column of the data rows, which is used as the index.
    const SessionMode modes[] = {SessionMode::None, SessionMode::Local, SessionMode::Remote,
                                 SessionMode::Offline};
    qx::test::startSession(modes[session]);
    ScriptedUi ui;
    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kRemote);
      QCOMPARE(pageControl<QPushButton>(sheet, kRemote, 1411)->isEnabled(), enabled);
      QCOMPARE(pageControl<QPushButton>(sheet, kRemote, 1412)->isEnabled(), enabled);
      sheet.pressCancel();
    });
  }

  // Initialize uses the stored port and rate; Default the port selected now. Both take the
  // Tone/Pulse choice of the page.
  void remoteConnectModemButtons() {
    FakeDevices devices({{0, "a"}, {1, "b"}, {2, "c"}});
    for (const char* n : {"a", "b", "c"}) devices.create(n);
    qx::test::FakeModemLines lines;
    // The stored port and rate, COM2 and 4800, differ from the COM3 and 19200 chosen on the page,
    // so the recorded port and setup tell which of them a button used.
    g_modem_com_port = 1;
    g_modem_baud_index = 3;
    ScriptedUi ui;
    ui.answerOkBoxes();
    runOptions(ui, [&](PropertySheet& sheet) {
      showTab(sheet, kRemote);
      QWidget* page = sheet.GetPage(kRemote)->window();
      choose(findControl<QComboBox>(page, 1097), 2);  // COM3, not yet stored
      choose(findControl<QComboBox>(page, 1098), 5);  // 19200, not yet stored
      findControl<QRadioButton>(page, 5572)->click();

      // There is one answer for each command sent: the echo and OK for ATE0, then silence for the
      // initialize text, which counts as success.
      lines.state().answers = {"ATE0\r\r\nOK\r\n", ""};
      qx::test::clickControl(page, 1411);
      QCOMPARE(lines.state().opened_ports, (std::vector<int>{1}));
      QCOMPARE(lines.state().setups, (std::vector<std::string>{"4800 N 8 1"}));
      QCOMPARE(lines.state().written,
               std::string("ATE0\rRSA9T9F5K6") + std::string(10, '\0') + "\r");
      QCOMPARE(g_modem_dial_method, 1);
      QVERIFY(ui.boxes().isEmpty());
      // The busy mark must be released when the command is over, or the modem would seem taken
      // from then on.
      QCOMPARE(g_modem_busy.load(), 0);

      // Clearing the record lets the checks below see only what the second button did, such as a
      // single close.
      lines.state() = {};
      lines.state().answers = {"\r\nERROR\r\n"};
      findControl<QRadioButton>(page, 1084)->click();
      qx::test::clickControl(page, 1412);
      QCOMPARE(lines.state().opened_ports, (std::vector<int>{2}));
      QCOMPARE(lines.state().written, std::string("AT&F0\r"));
      // The dial method is stored here although the modem answers ERROR.
      QCOMPARE(g_modem_dial_method, 0);
      QCOMPARE(ui.texts(), QStringList{kModemErrorMessage});
      // The line has to be closed after a failed command too.
      QCOMPARE(lines.state().closes, 1);
      sheet.pressCancel();
    });
  }

  void offlineConnectChecksThePasswordSetting_data() {
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << true << "KV7351" << 1;
    QTest::newRow("level 2") << true << "8647" << 2;
    QTest::newRow("level 3") << true << "9358" << 3;
    // A stored password typed in another case is refused: level 0 means that no offline access was
    // given.
    QTest::newRow("case differs") << true << "kv7351" << 0;
    QTest::newRow("wrong") << true << "1234" << 0;
    QTest::newRow("cancelled") << false << "" << 0;
    QTest::newRow("password from the settings") << true << "Secret9" << 2;
  }
  void offlineConnectChecksThePasswordSetting() {
    QFETCH(bool, answered);
    QFETCH(QString, typed);
    QFETCH(int, level);
    // Added to the entries already there instead of replacing them, so the rows with the other
    // passwords still match.
    g_offline_passwords.push_back({"Secret9", 2});
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The two dialogs come up in this order, and cancelling the first does not end the connect:
    // the password prompt still follows.
    ui.onDialog([](QDialog& d) { qx::test::clickControl(&d, IDCANCEL); });  // System Selection
    ui.onDialog([&](QDialog& d) {
      if (answered) QTest::keyClicks(findControl<QLineEdit>(&d, 4137), typed);
      qx::test::clickControl(&d, answered ? IDOK : IDCANCEL);
    });
    CCommConnectPPage page;
    QString title;
    connect(&page, &CCommConnectPPage::titleRequested, [&](const QString& t) { title = t; });
    page.OnConnect();

    QCOMPARE(ui.dialogs(), (QStringList{"System Selection", "Password"}));
    QCOMPARE(g_offline_access_level.load(), level);
    // The typed text is remembered even when it is wrong, and a cancelled prompt leaves an empty
    // text.
    QCOMPARE(g_remembered_password, typed.toStdString());
    QCOMPARE(g_session_control.offline(), level != 0);
    QCOMPARE(g_session_control.active(), level != 0);
    if (level != 0) {
      QCOMPARE(title, QString(kOfflineTitle));
      QCOMPARE(page.statusTexts().at(0), QString("OFFLINE"));
      QVERIFY(ui.boxes().isEmpty());
    } else {
      // No title request may have come in, since the page asks for the offline title only after
      // access was given.
      QVERIFY(title.isEmpty());
      QCOMPARE(page.statusTexts(),
               (QStringList{"NO CONNECTION", "UNDEFINED", "UNDEFINED", "UNDEFINED"}));
      // Cancelling the prompt ends in the same message as a wrong password.
      QCOMPARE(ui.texts(), QStringList{"Incorrect Password."});
    }
  }
};

QTEST_MAIN(TestCommOptions)
#include "tst_comm_options.moc"
