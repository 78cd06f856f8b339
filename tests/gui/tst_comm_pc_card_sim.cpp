// The PC card dialog against the simulated telephone system over a pseudo-terminal: the
// directory, Save, Load and Reformat, and the card's refusals.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/session/card_link.h"
#include "gui/dialogs/comm/flash_save_load_dialog.h"
#include "sim/simulator.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

namespace {

// Waits shrink a hundredfold, so that a silent system costs a fraction of a second.
const qx::link::ScaledClock kClock(100, qx::test::minWaitMs(200));
const QString kSaveStarted =
    "Start of Data Save is Successful.  This may take several minutes to complete, Please Wait!";
const QString kReformatStarted =
    "Start of Re-Format is Successful.  Please wait, this will only take a moment.";

qx::sim::SimConfig logonFree() {
  qx::sim::SimConfig config;
  config.requireLogon = false;
  return config;
}

// A simulated system on a pty and the program's link open on it.
struct Session {
  qx::sim::Simulator sim;
  qx::link::Link link{kClock};
  LinkCardLink card{link};

  explicit Session(qx::sim::SimConfig config = logonFree()) : sim(std::move(config)) {
    if (!sim.start()) return;
    if (!link.open(sim.devicePath())) return;
    link.port().SetUp(9600, 'N', 8, 1);
  }
  ~Session() {
    link.ReleaseSerialObjects();
    sim.stop();
  }
  bool ready() const { return link.isOpen(); }

  // The utility frames the system read, as it decoded them.
  std::vector<qx::sim::Bytes> utilityFrames() const {
    std::vector<qx::sim::Bytes> out;
    for (const auto& frame : sim.receivedFrames())
      if (frame.kind() == 0x4F) out.push_back(frame.data);
    return out;
  }
};

QString text(const QDialog& d, int id) { return findControl<QLineEdit>(&d, id)->text(); }

void answerPassword(ScriptedUi& ui, const QString& typed) {
  ui.onDialog([typed](QDialog& d) {
    QTest::keyClicks(findControl<QLineEdit>(&d, 4137), typed);
    qx::test::clickControl(&d, IDOK);
  });
}

void save(ScriptedUi& ui, FlashSaveLoadDialog& d, const QString& location, const QString& name) {
  findControl<QLineEdit>(&d, 1069)->setText(location);
  // The name typed as soon as its prompt is up, and Enter.
  ui.onDialog([name](QDialog& prompt) {
    prompt.show();
    QVERIFY(QTest::qWaitForWindowActive(&prompt));
    QCOMPARE(QApplication::focusWidget(), findControl<QLineEdit>(&prompt, 1058));
    QTest::keyClicks(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  answerPassword(ui, "518846");
  qx::test::clickControl(&d, 1211);
}

}  // namespace

class TestCommPcCardSim : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    g_settings_state = qx::core::SettingsState{};
    g_access_level = 0;
    g_card_load_sent = 0;
  }

  // Save fills a location, a fresh directory shows it, Load sends it back and the system
  // restarts on it, Reformat empties every location.
  void saveLoadAndReformat() {
    Session s;
    QVERIFY(s.ready());
    ScriptedUi ui;
    ui.answerOkBoxes();
    {
      FlashSaveLoadDialog d(s.card);
      d.Create();
      QCOMPARE(text(d, 1084), QString("OK"));
      for (int r = 0; r < 16; ++r)
        QCOMPARE(text(d, FlashSaveLoadDialog::typeId(r)), QString("EMPTY"));
      QVERIFY(ui.texts().isEmpty());

      s.sim.store().put(101, 0xFFFF, {0x00, 0x01, 0x05});
      save(ui, d, "5", "Weekly backup 1");
      QCOMPARE(ui.texts(), (QStringList{kSaveStarted, "Data Save Completed Successfully"}));
      const Bytes body = cardSaveBody(0, 5, "Weekly backup 1", "518846");
      QCOMPARE(s.utilityFrames(), std::vector<qx::sim::Bytes>{body});
      QCOMPARE(text(d, FlashSaveLoadDialog::nameId(5)), QString("Weekly backup 1"));
      QCOMPARE(text(d, FlashSaveLoadDialog::typeId(5)), QString("DBv3"));
      QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    {
      // The card keeps ten characters of the name, and its time.
      FlashSaveLoadDialog d(s.card);
      d.Create();
      QCOMPARE(text(d, FlashSaveLoadDialog::nameId(5)), QString("Weekly bac"));
      QCOMPARE(text(d, FlashSaveLoadDialog::typeId(5)), QString("DBv3"));
      QCOMPARE(text(d, FlashSaveLoadDialog::timeId(5)).size(), 16);
      QCOMPARE(text(d, FlashSaveLoadDialog::typeId(4)), QString("EMPTY"));

      ui.clear();
      ui.answer(IDYES);
      answerPassword(ui, "518846");
      qx::test::clickControl(&d, 1078);
      QCOMPARE(ui.texts(), (QStringList{kCardReformatConfirm, kReformatStarted,
                                        "Card Format Completed Successfully"}));
      QVERIFY(text(d, FlashSaveLoadDialog::nameId(5)).isEmpty());
    }
    {
      FlashSaveLoadDialog d(s.card);
      d.Create();
      QCOMPARE(text(d, FlashSaveLoadDialog::typeId(5)), QString("EMPTY"));
      ui.clear();
      save(ui, d, "2", "Monday");
      s.sim.store().put(101, 0xFFFF, {0x00, 0x01, 0x09});
      ui.clear();
      findControl<QLineEdit>(&d, 1069)->setText("2");
      answerPassword(ui, "518846");
      qx::test::clickControl(&d, 1142);
      QCOMPARE(ui.texts(), QStringList{kCardLoadSent});
      QCOMPARE(g_card_load_sent.load(), 1);
    }
    // The system loaded the saved copy once the PC's DLE EOT came.
    QTRY_COMPARE(s.sim.store().get(101, 0xFFFF).value_or(qx::sim::Bytes{}),
                 (qx::sim::Bytes{0x00, 0x01, 0x05}));
  }

  void cardStateOfTheSystem_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("protected_");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no card") << false << false << 1 << "No Card Installed" << false;
    QTest::newRow("write protected") << true << true << 1 << "Write Protected" << false;
    QTest::newRow("old card") << true << false << 0 << "Old Card (8 Locations)" << false;
    QTest::newRow("bad card") << true << false << 0xFF << "Bad Card Type" << false;
    QTest::newRow("ready") << true << false << 1 << "OK" << true;
  }
  void cardStateOfTheSystem() {
    QFETCH(bool, installed);
    QFETCH(bool, protected_);
    QFETCH(int, format);
    QFETCH(QString, status);
    QFETCH(bool, enabled);
    qx::sim::SimConfig config = logonFree();
    config.cardInstalled = installed;
    config.cardWriteProtected = protected_;
    config.cardFormat = static_cast<std::uint8_t>(format);
    Session s(config);
    QVERIFY(s.ready());
    FlashSaveLoadDialog d(s.card);
    d.Create();
    QCOMPARE(text(d, 1084), status);
    QCOMPARE(findControl<QPushButton>(&d, 1211)->isEnabled(), enabled);
    QCOMPARE(findControl<QLineEdit>(&d, 1069)->isEnabled(), enabled);
  }

  // The system refuses the card password: its answer is told, and no success is claimed
  // afterwards.
  void refusalIsReported() {
    qx::sim::SimConfig config = logonFree();
    config.cardPassword = "111111";
    Session s(config);
    QVERIFY(s.ready());
    ScriptedUi ui;
    ui.answerOkBoxes();
    FlashSaveLoadDialog d(s.card);
    d.Create();
    save(ui, d, "3", "X");
    QCOMPARE(ui.texts(), (QStringList{"Invalid Password", "Data Save Failed"}));
    QCOMPARE(text(d, FlashSaveLoadDialog::typeId(3)), QString("EMPTY"));
  }

  // A system that does not answer: the read fails with its message, a save ends at the first
  // missing answer with its own message, and nothing hangs.
  void silentSystem() {
    Session s;
    QVERIFY(s.ready());
    s.sim.stop();
    ScriptedUi ui;
    ui.answerOkBoxes();
    FlashSaveLoadDialog d(s.card);
    d.Create();
    QCOMPARE(ui.texts().size(), 1);
    QVERIFY(ui.texts().first().endsWith("Aborting Download."));
    ui.clear();
    save(ui, d, "1", "X");
    QCOMPARE(ui.texts(), QStringList{kCardFrameNotAcknowledged});
  }
};

QTEST_MAIN(TestCommPcCardSim)
#include "tst_comm_pc_card_sim.moc"
