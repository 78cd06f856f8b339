#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <map>

#include "core/app/database.h"
#include "core/app/session_state.h"
#include "core/app/settings_state.h"
#include "gui/dialogs/comm/comm_connect_page.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_setup_pages.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "gui/dialogs/comm/online_prompts.h"
#include "gui/dialogs/comm/options_sheet.h"
#include "gui/dialogs/comm/region_selection_page.h"
#include "support/comm_script.h"
#include "support/fake_byte_line.h"

using namespace qx::gui;

namespace {

enum Tab { kGeneral = 0, kLocal = 1, kRemote = 2 };

// A device folder with COM n -> <folder>/<name>; the opener answers from the real files, or
// with the errno given for a name.
class FakeDevices {
 public:
  FakeDevices(std::map<int, std::string> names, std::map<std::string, int> errors = {})
      : m_names(std::move(names)), m_errors(std::move(errors)) {
    m_previous = setPortProbe({[this](int i) -> std::string {
                                 auto it = m_names.find(i);
                                 return it == m_names.end()
                                            ? std::string()
                                            : (m_dir.path().toStdString() + "/" + it->second);
                               },
                               [this](const std::string& path) {
                                 const std::string name = path.substr(path.rfind('/') + 1);
                                 if (auto it = m_errors.find(name); it != m_errors.end())
                                   return it->second;
                                 return tryOpenDevice(path);
                               }});
  }
  ~FakeDevices() { setPortProbe(m_previous); }
  void create(const std::string& name) {
    std::ofstream(m_dir.path().toStdString() + "/" + name) << "";
  }
  void remove(const std::string& name) {
    std::remove((m_dir.path().toStdString() + "/" + name).c_str());
  }

 private:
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

void choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

void resetGlobals() {
  qx::core::resetSessionFlags(g_session_flags);
  qx::core::resetSessionState(g_session_state);
  g_settings_state = qx::core::SettingsState{};
  g_toll_region = 0;
  g_modem_busy = 0;
  g_offline_access_level = 0;
}

class ScriptedPrompts final : public OnlinePrompts {
 public:
  std::optional<std::string> typed;
  int selections = 0;
  std::optional<std::string> password(QWidget*) override { return typed; }
  std::optional<std::string> databaseName(QWidget*) override { return std::nullopt; }
  void selectSystemType(QWidget*) override { ++selections; }
};

}  // namespace

class TestCommOptions : public QObject {
  Q_OBJECT
 private slots:
  void init() { resetGlobals(); }
  void cleanup() { resetGlobals(); }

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

  void realDevicesAreProbedByOpening() {
    QCOMPARE(tryOpenDevice("/nonexistent/ttyS0"), ENOENT);
    QCOMPARE(tryOpenDevice(""), ENOENT);
    QCOMPARE(tryOpenDevice("/dev/null"), 0);
    qputenv("QX_COM3", "/dev/null");
    QCOMPARE(comDevicePath(2), std::string("/dev/null"));
    QCOMPARE(comDevicePath(3), std::string("/dev/ttyS3"));
    QCOMPARE(comDevicePath(20), std::string());
    qunsetenv("QX_COM3");
    QCOMPARE(comDevicePath(2), std::string("/dev/ttyS2"));
  }

  // Ports in ascending order, the held and the refused ones included, by position not text.
  void portListShowsThePresentPorts() {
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
    ApplicationOptionsSheet sheet;
    sheet.show();
    sheet.tabs()->setCurrentIndex(kLocal);
    auto* page = static_cast<CCommSetupPPage*>(sheet.page(kLocal));
    const QStringList expected = {"COM1", "COM3", "COM4", "COM6", "COM9", "COM10"};
    QCOMPARE(items(page->portList()), expected);
    QCOMPARE(page->portTableEntry(4), 8);
    QCOMPARE(page->portList()->currentText(), QString("COM9"));

    // Shown again: each port once; a port gone meanwhile is gone from the list, and a stored
    // port that is not present leaves the list without a selection and the setting as it was.
    sheet.tabs()->setCurrentIndex(kGeneral);
    devices.remove("ttyACM0");
    sheet.tabs()->setCurrentIndex(kLocal);
    QCOMPARE(items(page->portList()), (QStringList{"COM1", "COM3", "COM4", "COM6", "COM10"}));
    QCOMPARE(page->portList()->currentIndex(), -1);
    QCOMPARE(page->portTableEntry(5), 0);
    sheet.tabs()->setCurrentIndex(kGeneral);
    QCOMPARE(g_com_port, 8);
  }

  void localConnectStoresOnLeavingAndNotOnCancel() {
    FakeDevices devices({{0, "a"}, {3, "b"}});
    devices.create("a");
    devices.create("b");
    g_baud_index = 6;
    {
      ApplicationOptionsSheet sheet;
      sheet.show();
      sheet.tabs()->setCurrentIndex(kLocal);
      auto* page = sheet.page(kLocal);
      QCOMPARE(control<QComboBox>(page, 1098)->currentText(), QString("38400"));
      QCOMPARE(control<QComboBox>(page, 1099)->currentText(), QString("8"));
      QCOMPARE(control<QComboBox>(page, 1101)->currentText(), QString("None"));
      choose(control<QComboBox>(page, 1097), 1);  // COM4
      choose(control<QComboBox>(page, 1098), 2);  // 2400
      choose(control<QComboBox>(page, 1101), 1);  // Even
      sheet.reject();
    }
    QCOMPARE(g_com_port, 0);
    QCOMPARE(g_baud_index, 6);
    QCOMPARE(g_parity_index, 0);
    {
      ApplicationOptionsSheet sheet;
      sheet.show();
      sheet.tabs()->setCurrentIndex(kLocal);
      auto* page = sheet.page(kLocal);
      choose(control<QComboBox>(page, 1097), 1);
      choose(control<QComboBox>(page, 1098), 2);
      choose(control<QComboBox>(page, 1100), 1);
      choose(control<QComboBox>(page, 1101), 1);
      control<QPushButton>(&sheet, 1)->click();
    }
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
    QTest::newRow("Latin America, save cleared") << 1 << false << true << 0 << 0;
    QTest::newRow("United States, only save") << 0 << true << false << 1 << 0;
  }
  void generalPageStoresRegionAndPreferences() {
    QFETCH(int, region);
    QFETCH(bool, saveOnNavigation);
    QFETCH(bool, disableSaveDialog);
    QFETCH(int, storedSave);
    QFETCH(int, storedDisable);
    g_region = 1;
    g_toll_region = 0;
    ApplicationOptionsSheet sheet;
    sheet.show();
    auto* page = sheet.page(kGeneral);
    QVERIFY(!control<QCheckBox>(page, 1037)->isVisibleTo(page));
    QVERIFY(!control<QPushButton>(page, 1142)->isVisibleTo(page));
    if (region >= 0) choose(control<QComboBox>(page, 1096), region);
    control<QCheckBox>(page, 1035)->setChecked(true);
    control<QCheckBox>(page, 1036)->setChecked(saveOnNavigation);
    control<QCheckBox>(page, 1038)->setChecked(disableSaveDialog);
    control<QPushButton>(&sheet, 1)->click();

    const int expected_region = region >= 0 ? region : 1;
    QCOMPARE(g_region.load(), expected_region);
    QCOMPARE(g_region_preference.load(), expected_region);
    QCOMPARE(int(g_toll_region), expected_region);
    QCOMPARE(g_region_preference_set.load(), 1);
    QCOMPARE(g_download_all_on_connect, 1);
    QCOMPARE(g_save_on_navigation, storedSave);
    QCOMPARE(g_disable_save_dialog, storedDisable);

    // Shown again, the page shows what was stored.
    ApplicationOptionsSheet again;
    again.show();
    QCOMPARE(control<QCheckBox>(again.page(kGeneral), 1038)->isChecked(), storedDisable == 1);
  }

  void viewEventLogOpensTheViewer() {
    ApplicationOptionsSheet sheet;
    sheet.show();
    QString seen;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr) {
        seen = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
      }
    });
    control<QPushButton>(sheet.page(kGeneral), 1141)->click();
    QCOMPARE(seen, QString("Communication Events Log"));
  }

  void remoteConnectTimeoutIsStoredAtOnce() {
    ApplicationOptionsSheet sheet;
    sheet.show();
    sheet.tabs()->setCurrentIndex(kRemote);
    auto* page = sheet.page(kRemote);
    QCOMPARE(control<QComboBox>(page, 1096)->currentText(), QString("60"));
    QCOMPARE(control<QLineEdit>(page, 1977)->text(), QString("RSA9T9F5K6"));
    QCOMPARE(items(control<QComboBox>(page, 1098)).size(), 6);
    choose(control<QComboBox>(page, 1096), 6);
    sheet.reject();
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
    g_local_online = session == 1;
    g_remote_online = session == 2;
    g_offline_session = session == 3;
    ApplicationOptionsSheet sheet;
    sheet.show();
    sheet.tabs()->setCurrentIndex(kRemote);
    QCOMPARE(control<QPushButton>(sheet.page(kRemote), 1411)->isEnabled(), enabled);
    QCOMPARE(control<QPushButton>(sheet.page(kRemote), 1412)->isEnabled(), enabled);
  }

  // Initialize uses the stored port and rate; Default the port selected now. Both take the
  // Tone/Pulse choice of the page.
  void remoteConnectModemButtons() {
    FakeDevices devices({{0, "a"}, {1, "b"}, {2, "c"}});
    for (const char* n : {"a", "b", "c"}) devices.create(n);
    qx::test::FakeModemLines lines;
    qx::test::ScriptedMessages messages;
    g_modem_com_port = 1;
    g_modem_baud_index = 3;

    ApplicationOptionsSheet sheet;
    sheet.show();
    sheet.tabs()->setCurrentIndex(kRemote);
    auto* page = static_cast<ModemSetupPPage*>(sheet.page(kRemote));
    choose(control<QComboBox>(page, 1097), 2);  // COM3, not yet stored
    choose(control<QComboBox>(page, 1098), 5);  // 19200, not yet stored
    control<QRadioButton>(page, 5572)->click();

    lines.state().answers = {"ATE0\r\r\nOK\r\n", ""};
    control<QPushButton>(page, 1411)->click();
    QCOMPARE(lines.state().opened_ports, (std::vector<int>{1}));
    QCOMPARE(lines.state().setups, (std::vector<std::string>{"4800 N 8 1"}));
    QCOMPARE(lines.state().written, std::string("ATE0\rRSA9T9F5K6") + std::string(10, '\0') + "\r");
    QCOMPARE(g_modem_dial_method, 1);
    QVERIFY(messages.texts().isEmpty());
    QCOMPARE(g_modem_busy.load(), 0);

    lines.state() = {};
    lines.state().answers = {"\r\nERROR\r\n"};
    control<QRadioButton>(page, 1084)->click();
    control<QPushButton>(page, 1412)->click();
    QCOMPARE(lines.state().opened_ports, (std::vector<int>{2}));
    QCOMPARE(lines.state().written, std::string("AT&F0\r"));
    QCOMPARE(g_modem_dial_method, 0);
    QCOMPARE(messages.texts(), QStringList{kModemErrorMessage});
    QCOMPARE(lines.state().closes, 1);
  }

  void offlineConnectChecksThePasswordSetting_data() {
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << true << "KV7351" << 1;
    QTest::newRow("level 2") << true << "8647" << 2;
    QTest::newRow("level 3") << true << "9358" << 3;
    QTest::newRow("case differs") << true << "kv7351" << 0;
    QTest::newRow("wrong") << true << "1234" << 0;
    QTest::newRow("cancelled") << false << "" << 0;
    QTest::newRow("password from the settings") << true << "Secret9" << 2;
  }
  void offlineConnectChecksThePasswordSetting() {
    QFETCH(bool, answered);
    QFETCH(QString, typed);
    QFETCH(int, level);
    g_offline_passwords.push_back({"Secret9", 2});
    ScriptedPrompts prompts;
    if (answered) prompts.typed = typed.toStdString();
    OnlinePrompts* previous = setOnlinePrompts(&prompts);
    qx::test::ScriptedMessages messages;

    CCommConnectPPage page;
    QString title;
    connect(&page, &CCommConnectPPage::titleRequested, [&](const QString& t) { title = t; });
    page.OnConnect();
    setOnlinePrompts(previous);

    QCOMPARE(prompts.selections, 1);
    QCOMPARE(g_offline_access_level.load(), level);
    QCOMPARE(g_remembered_password, typed.toStdString());
    QCOMPARE(g_offline_session.load(), level != 0 ? 1 : 0);
    QCOMPARE(g_session_active.load(), level != 0 ? 1 : 0);
    if (level != 0) {
      QCOMPARE(title, QString(kOfflineTitle));
      QCOMPARE(page.statusTexts().at(0), QString("OFFLINE"));
      QVERIFY(messages.texts().isEmpty());
    } else {
      QVERIFY(title.isEmpty());
      QCOMPARE(page.statusTexts(),
               (QStringList{"NO CONNECTION", "UNDEFINED", "UNDEFINED", "UNDEFINED"}));
      QCOMPARE(messages.texts(), QStringList{"Incorrect Password."});
    }
  }
};

QTEST_MAIN(TestCommOptions)
#include "tst_comm_options.moc"
