// The PC card dialog (Utilities > PC Card) over a session whose system goes, through the window
// against the simulated system over a pty: the cable pulled while the dialog is up, or while the
// card's own question or prompt is, then Save, Load or Reformat; a system already found silent;
// and the dialog's Cancel while a conversation waits for a system that does not answer.
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

#include "core/database/session_state.h"
#include "core/link/link_clock.h"
#include "core/link/link_codes.h"
#include "core/session/comm_thread.h"
#include "core/session/flash_card.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/flash_save_load_dialog.h"
#include "gui/framework/responsive_run.h"
#include "tests/gui/support/online_session_fixture.h"

using namespace qx::gui;
using namespace qx::test::online;
using qx::session::g_card_load_sent;
using qx::session::g_session_control;
using qx::test::ScriptedUi;

namespace {

constexpr int kPcCard = 32796;
constexpr int kSave = 1211, kLoad = 1142, kReformat = 1078;
constexpr int kLocationEdit = 1069, kNameEdit = 1058, kPasswordEdit = 4137;
const QString kCardDialog = "Flash Save Load";
const QString kLost = QString::fromLatin1(qx::session::TEXT_LINE_LOST_RECEIVING);
const QString kSilent = QString::fromLatin1(qx::session::TEXT_SYSTEM_NOT_ANSWERING);
const QString kConfirm = QString::fromLatin1(kCardReformatConfirm);
const QString kSaveStarted =
    "Start of Data Save is Successful.  This may take several minutes to complete, Please Wait!";
const QString kSaveCompleted = "Data Save Completed Successfully";

// Where the cable is pulled: before the operation's button is clicked, or while its question or
// one of its prompts is up.
enum Pull { Before, AtQuestion, AtName, AtPassword };

bool sessionEnded() { return !g_session_control.active() && !g_session_control.local(); }

// The program's waits, or, once stretched (after the logon, whose probes wait some out), twenty
// times as long: a wait for a silent system that the dialog's Cancel did not end would outlast by
// far the time the test gives the Cancel.
class StretchedClock final : public qx::link::LinkClock {
 public:
  int waitMs(int requested_ms) const override {
    const long long factor = m_stretched.load() ? 20 : 1;
    return static_cast<int>(std::clamp(factor * requested_ms, 0LL, 1LL << 30));
  }
  void stretch(bool on) { m_stretched = on; }

 private:
  std::atomic<bool> m_stretched{false};
};

StretchedClock& stretchedClock() {
  static StretchedClock clock;
  return clock;
}
qx::link::Link& stretchedLink() {
  static qx::link::Link link(stretchedClock());
  return link;
}

// The clock stretched for as long as it is in scope.
struct Stretched {
  Stretched() { stretchedClock().stretch(true); }
  ~Stretched() { stretchedClock().stretch(false); }
  Stretched(const Stretched&) = delete;
  Stretched& operator=(const Stretched&) = delete;
};

// The utility frames (card work, a load) the system read.
int cardFramesRead(const OnlineSession& s) {
  int n = 0;
  for (const auto& frame : s.system.sim->receivedFrames())
    if (frame.kind() == 'O') ++n;
  return n;
}

// The card's prompts: the name of a saved copy, the card password. Each is named in `seen` and
// answered as an installer who goes on would.
std::function<void(QDialog&)> answerPrompt(QStringList& seen, const std::function<void()>& first) {
  return [&seen, first](QDialog& prompt) {
    if (first) first();
    if (auto* name = findControl<QLineEdit>(&prompt, kNameEdit)) {
      seen << "name";
      name->setText("Backup");
    } else if (auto* password = findControl<QLineEdit>(&prompt, kPasswordEdit)) {
      seen << "password";
      password->setText("518846");
    }
    QVERIFY(qx::test::clickControl(&prompt, IDOK));
  };
}

}  // namespace

class TestPcCardLineGoneSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // The cable pulled while the dialog is up: the operation says at once that the connection was
  // lost, before its question or a prompt; pulled while one of them is up, it says so once that
  // is answered, and asks nothing more. Nothing goes to the system, and the notice of the lost
  // line says it once too: no other box comes.
  void pulledWhileTheDialogIsUp_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pull");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("texts");
    const QStringList lost{kLost, kLost};
    const QStringList confirmed{kConfirm, kLost, kLost};
    QTest::newRow("Save") << kSave << int(Before) << QStringList{} << lost;
    QTest::newRow("Save, pulled at its name")
        << kSave << int(AtName) << QStringList{"name"} << lost;
    QTest::newRow("Save, pulled at its password")
        << kSave << int(AtPassword) << QStringList{"name", "password"} << lost;
    QTest::newRow("Load") << kLoad << int(Before) << QStringList{} << lost;
    QTest::newRow("Load, pulled at its password")
        << kLoad << int(AtPassword) << QStringList{"password"} << lost;
    QTest::newRow("Reformat") << kReformat << int(Before) << QStringList{} << lost;
    QTest::newRow("Reformat, pulled at its question")
        << kReformat << int(AtQuestion) << QStringList{} << confirmed;
    QTest::newRow("Reformat, pulled at its password")
        << kReformat << int(AtPassword) << QStringList{"password"} << confirmed;
  }
  void pulledWhileTheDialogIsUp() {
    QFETCH(int, button);
    QFETCH(int, pull);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, texts);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.passOftenWhileIdle();
    {
      ScriptedUi logon;
      QVERIFY(s.logOn(logon));
    }
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The thread sees the line go and says so. Its notice comes in over what is up, as it does in
    // the program; over the question it comes once that is answered, so that it cannot take the
    // question's answer.
    auto pullNow = [&s, &ui](bool noticeShown) {
      s.system.sim->hangUp();
      QVERIFY(qx::test::connection::SimulatedSystem::eventually(
          [] { return g_session_control.systemGone(); }));
      if (noticeShown) QVERIFY(QTest::qWaitFor([&] { return ui.texts().contains(kLost); }, 10000));
    };
    QStringList seen;
    ui.onDialog([&](QDialog& d) {
      findControl<QLineEdit>(&d, kLocationEdit)->setText("4");
      if (pull == Before) pullNow(true);
      // The question's answer is scripted once the notice can no longer take it.
      if (button == kReformat && pull != Before) ui.answer(IDYES);
      if (pull == AtQuestion)
        ui.onMessage([&] {
          if (ui.texts().isEmpty()) pullNow(false);
        });
      for (const QString& prompt : prompts) {
        const bool pullsHere =
            (prompt == "name" && pull == AtName) || (prompt == "password" && pull == AtPassword);
        ui.onDialog(answerPrompt(seen, pullsHere ? std::function<void()>([&] { pullNow(true); })
                                                 : std::function<void()>()));
      }
      QVERIFY(qx::test::clickControl(&d, button));
      d.reject();
    });
    s.command(kPcCard);
    // The session without its system ends: nothing was typed.
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 20000);
    QCOMPARE(seen, prompts);
    QCOMPARE(ui.texts(), texts);
    QCOMPARE(ui.dialogs().size(), 1 + prompts.size());
    QCOMPARE(ui.dialogs().first(), kCardDialog);
    QCOMPARE(cardFramesRead(s), 0);
    QCOMPARE(s.readsOf(9906, -1), 1);  // the directory, as the dialog opened
    QCOMPARE(g_card_load_sent.load(), 0);
  }

  // A system already found silent (the dialog's read of the card's directory found it so, and
  // the thread said so): the operation says that the system does not answer, at once.
  void aSilentSystemIsToldAtOnce_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("Save") << kSave;
    QTest::newRow("Load") << kLoad;
    QTest::newRow("Reformat") << kReformat;
  }
  void aSilentSystemIsToldAtOnce() {
    QFETCH(int, button);
    OnlineSession s;
    QVERIFY(s.system.started);
    s.passOftenWhileIdle();
    {
      ScriptedUi logon;
      QVERIFY(s.logOn(logon));
    }
    s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
    ScriptedUi ui;
    ui.answerOkBoxes();
    int told = -1;
    ui.onDialog([&](QDialog& d) {
      QVERIFY(QTest::qWaitFor([&] { return ui.texts().contains(kSilent); }, 20000));
      told = ui.texts().size();
      QVERIFY(qx::test::clickControl(&d, button));
      d.reject();
    });
    s.command(kPcCard);
    QTRY_VERIFY_WITH_TIMEOUT(sessionEnded(), 20000);
    // The directory's read failed first, on the system's silence; then the notice, and the
    // operation's own word.
    QCOMPARE(ui.texts().size(), told + 1);
    QCOMPARE(ui.texts().mid(told - 1), (QStringList{kSilent, kSilent}));
    QCOMPARE(ui.dialogs(), QStringList{kCardDialog});
    QCOMPARE(cardFramesRead(s), 0);
  }

  // A system that stops answering while the dialog is up, before anything found it so: Save
  // goes to the line and waits. The window goes on handling its events, and the dialog's Cancel,
  // pressed while the line request waits, ends the wait: the work is never sent, nothing says
  // the system failed, and the dialog closes. The line is whole afterwards: the next Save saves.
  void cancelWhileTheSaveWaits() {
    OnlineSession s(qx::test::connection::directSystem(), stretchedLink());
    QVERIFY(s.system.started);
    {
      ScriptedUi logon;
      QVERIFY(s.logOn(logon));
    }
    std::optional<Stretched> stretched(std::in_place);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QStringList seen;
    int ticks = 0;
    bool cancelEnabled = false;
    bool cancelled = false;
    QElapsedTimer sinceCancel;
    qint64 cancelToEnd = -1;
    int result = -1;
    ui.onDialog([&](QDialog& d) {
      s.system.sim->faults().silence(qx::sim::Step::Any, qx::sim::kAlways);
      findControl<QLineEdit>(&d, kLocationEdit)->setText("6");
      ui.onDialog(answerPrompt(seen, {}));
      ui.onDialog(answerPrompt(seen, {}));
      QTimer look;
      look.setInterval(5);
      QObject::connect(&look, &QTimer::timeout, [&] {
        if (!responsiveRunActive()) return;
        ++ticks;
        if (cancelled) return;
        auto* cancel = findControl<QPushButton>(&d, IDCANCEL);
        cancelEnabled = cancel != nullptr && cancel->isEnabled() &&
                        !findControl<QPushButton>(&d, kSave)->isEnabled();
        sinceCancel.start();
        cancelled = qx::test::clickControl(&d, IDCANCEL);
      });
      look.start();
      QVERIFY(qx::test::clickControl(&d, kSave));
      look.stop();
      if (cancelled) cancelToEnd = sinceCancel.elapsed();
      result = static_cast<Dialog&>(d).hasEnded() ? d.result() : -1;
      if (result == -1) d.reject();
    });
    s.command(kPcCard);
    QCOMPARE(seen, (QStringList{"name", "password"}));
    QVERIFY(cancelled);
    QVERIFY(cancelEnabled);
    QVERIFY(ticks > 0);
    // The line request's wait, stretched, lasts 40 s: the Cancel ended it, in far less than
    // even the program's own 2 s.
    QVERIFY2(cancelToEnd >= 0 && cancelToEnd < qx::link::LINK_SHORT_READ_MS,
             qPrintable(QString("%1 ms").arg(cancelToEnd)));
    QCOMPARE(result, int(IDCANCEL));
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(cardFramesRead(s), 0);
    QVERIFY(g_session_control.local() && !g_session_control.systemGone());

    // The system answers again.
    stretched.reset();
    s.system.sim->faults().clear();
    QVERIFY(OnlineSession::settled());
    ui.clear();
    ui.onDialog([&](QDialog& d) {
      findControl<QLineEdit>(&d, kLocationEdit)->setText("6");
      ui.onDialog(answerPrompt(seen, {}));
      ui.onDialog(answerPrompt(seen, {}));
      QVERIFY(qx::test::clickControl(&d, kSave));
      d.reject();
    });
    s.command(kPcCard);
    QCOMPARE(ui.texts(), (QStringList{kSaveStarted, kSaveCompleted}));
    QCOMPARE(cardFramesRead(s), 1);
    QVERIFY(OnlineSession::settled());
    s.command(kClose);
    QVERIFY(sessionEnded());
  }

  // Once the work has gone out the system may be writing the card: a Cancel pressed then is
  // taken once the conversation has its end, whose word comes first.
  void cancelOnceTheCardIsBeingWritten() {
    qx::sim::SimConfig config = qx::test::connection::directSystem();
    config.cardWorkTime = std::chrono::milliseconds(600);
    OnlineSession s(config);
    QVERIFY(s.system.started);
    {
      ScriptedUi logon;
      QVERIFY(s.logOn(logon));
    }
    ScriptedUi ui;
    QStringList seen;
    bool cancelled = false;
    int result = -1;
    ui.onDialog([&](QDialog& d) {
      findControl<QLineEdit>(&d, kLocationEdit)->setText("7");
      ui.onDialog(answerPrompt(seen, {}));
      ui.onDialog(answerPrompt(seen, {}));
      // Pressed as the start of the save is told, while the card is written.
      ui.onMessage([&] {
        if (!cancelled) cancelled = qx::test::clickControl(&d, IDCANCEL);
      });
      ui.answerOkBoxes();
      QVERIFY(qx::test::clickControl(&d, kSave));
      result = static_cast<Dialog&>(d).hasEnded() ? d.result() : -1;
      if (result == -1) d.reject();
    });
    s.command(kPcCard);
    QVERIFY(cancelled);
    QCOMPARE(result, int(IDCANCEL));
    QCOMPARE(ui.texts(), (QStringList{kSaveStarted, kSaveCompleted}));
    QCOMPARE(cardFramesRead(s), 1);
    QVERIFY(OnlineSession::settled());
    s.command(kClose);
    QVERIFY(sessionEnded());
  }
};

QTEST_MAIN(TestPcCardLineGoneSim)
#include "tst_pc_card_line_gone_sim.moc"
