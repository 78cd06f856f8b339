// The password prompt and the online note in the real Online command, against the simulated
// telephone system: what is remembered reaches the next run through the secret store, and a
// long password logs on with its first eight characters.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/database/paths.h"
#include "core/database/remembered_password.h"
#include "core/database/secret_store.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/link/port_map.h"
#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "gui/dialogs/online/connection_notice_dialog.h"
#include "gui/dialogs/online/password_dialog.h"
#include "sim/simulator.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/integration/support/scripted_hooks.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using qx::session::ConnectOutcome;
using qx::test::ScriptedUi;

namespace {

const qx::link::ScaledClock kClock(20, qx::test::minWaitMs(100));
constexpr int kPasswordEdit = 4137;
constexpr int kRememberBox = 1035;

// The window's side of the commands with the real prompt and note.
class DialogHooks : public qx::test::ScriptedHooks {
 public:
  explicit DialogHooks(qx::core::SecretStore& store) : m_store(store) {}
  bool askPassword(qx::session::PasswordPrompt& prompt) override {
    ++password_prompts;
    return runLogonPasswordPrompt(prompt, m_store);
  }
  void showOnlineNote() override {
    ++online_notes;
    showOnlineNoteUnlessHidden();
  }

 private:
  qx::core::SecretStore& m_store;
};

struct Online {
  std::unique_ptr<qx::sim::Simulator> sim;
  qx::link::PortMap ports;
  qx::link::CommLogList log;
  qx::link::Link link{kClock, log};

  explicit Online(const std::string& systemPassword) {
    qx::sim::SimConfig config;
    config.passwords = {{0, systemPassword}};
    sim = std::make_unique<qx::sim::Simulator>(config);
    if (!sim->start()) return;
    ports.setDevicePath(0, sim->devicePath());
    g_com_port = 0;
  }
  ~Online() {
    link.ReleaseSerialObjects();
    sim->stop();
  }
  ConnectOutcome connect(DialogHooks& hooks) {
    return qx::session::OnConnectionOnline(link, ports, hooks);
  }
  // The password field of the last logon frame the system read.
  std::string loggedOnWith() const {
    const auto frames = sim->receivedFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
      if (it->kind() == 'P' && it->data.size() >= 12) {
        std::string field(it->data.end() - 8, it->data.end());
        return field.substr(0, field.find('\0'));
      }
    }
    return {};
  }
};

// Types into the prompt (replacing what it offers), sets the box, and presses Enter.
auto typePassword(const QString& text, bool remember) {
  return [text, remember](QDialog& d) {
    auto* edit = findControl<QLineEdit>(&d, kPasswordEdit);
    edit->clear();
    QTest::keyClicks(edit, text);
    auto* box = findControl<QCheckBox>(&d, kRememberBox);
    if (box->isChecked() != remember) box->click();
    d.show();
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

}  // namespace

class TestLogonSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() { qx::test::resetAppGlobals(); }

  void rememberedPasswordAndHiddenNoteReachTheNextRun() {
    qx::core::MemorySecretStore store;
    {
      Online online("518846");
      QVERIFY(online.sim->devicePath().size() > 0);
      DialogHooks hooks(store);
      ScriptedUi ui;
      ui.onDialog(typePassword("518846", true));
      ui.onDialog([](QDialog& note) {
        findControl<QCheckBox>(&note, ConnectionNoticeDialog::IDC_DO_NOT_SHOW)->click();
        qx::test::clickControl(&note, IDOK);
      });
      QCOMPARE(online.connect(hooks), ConnectOutcome::Connected);
      QCOMPARE(ui.dialogs(), (QStringList{"Password", "QX-Zadizi PC Programming Note"}));
      QVERIFY(online.sim->loggedOn());
      QCOMPARE(g_remember_password, 1);
      QCOMPARE(g_hide_online_note, 1);
      qx::session::CloseSession(online.link, hooks);
    }
    QVERIFY(qx::core::WriteSettings(store).ok());
    QFile file(QString::fromStdString(qx::core::settingsFilePath().string()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("518846"));
    QVERIFY(store.contains(qx::core::kRememberedPasswordKey));

    // The next run: the settings and the store give the prompt its box and its text, Enter
    // alone logs on, and the note stays away.
    qx::test::resetAppGlobals();
    qx::core::ReadSettings(store);
    Online online("518846");
    DialogHooks hooks(store);
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      auto* edit = findControl<QLineEdit>(&d, kPasswordEdit);
      QCOMPARE(edit->text(), QString("518846"));
      QCOMPARE(edit->echoMode(), QLineEdit::Password);
      QVERIFY(findControl<QCheckBox>(&d, kRememberBox)->isChecked());
      d.show();
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(online.connect(hooks), ConnectOutcome::Connected);
    QCOMPARE(ui.dialogs(), QStringList{"Password"});
    QCOMPARE(online.loggedOnWith(), std::string("518846"));
    qx::session::CloseSession(online.link, hooks);
  }

  // Unticked, the password is still what the utilities send, but the next prompt is empty and
  // nothing is kept in the store.
  void untickedPasswordIsNotOffered() {
    qx::core::MemorySecretStore store;
    Online online("518846");
    DialogHooks hooks(store);
    ScriptedUi ui;
    ui.onDialog(typePassword("518846", false));
    ui.onDialog([](QDialog& note) { qx::test::clickControl(&note, IDOK); });
    QCOMPARE(online.connect(hooks), ConnectOutcome::Connected);
    QCOMPARE(g_remembered_password, std::string("518846"));
    QCOMPARE(g_remember_password, 0);
    qx::session::CloseSession(online.link, hooks);
    QVERIFY(qx::core::WriteSettings(store).ok());
    QVERIFY(!store.contains(qx::core::kRememberedPasswordKey));

    ScriptedUi next;
    next.onDialog([](QDialog& d) {
      QVERIFY(findControl<QLineEdit>(&d, kPasswordEdit)->text().isEmpty());
      QVERIFY(!findControl<QCheckBox>(&d, kRememberBox)->isChecked());
      qx::test::clickControl(&d, IDCANCEL);
    });
    QCOMPARE(online.connect(hooks), ConnectOutcome::Cancelled);
    QCOMPARE(hooks.online_notes, 1);  // no note after a cancelled prompt
  }

  // Nine or ten characters are accepted without a word; the system takes the first eight.
  void longPasswordLogsOnWithItsFirstEight_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nine") << "123456789";
    QTest::newRow("ten") << "1234567890";
  }
  void longPasswordLogsOnWithItsFirstEight() {
    QFETCH(QString, typed);
    qx::core::MemorySecretStore store;
    g_hide_online_note = 1;
    Online online("12345678");
    DialogHooks hooks(store);
    ScriptedUi ui;
    ui.answerOkBoxes();
    ui.onDialog(typePassword(typed, false));
    QCOMPARE(online.connect(hooks), ConnectOutcome::Connected);
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(online.loggedOnWith(), std::string("12345678"));
    QCOMPARE(g_remembered_password, typed.toStdString());
    qx::session::CloseSession(online.link, hooks);
  }
};

QTEST_MAIN(TestLogonSim)
#include "tst_online_logon_sim.moc"
