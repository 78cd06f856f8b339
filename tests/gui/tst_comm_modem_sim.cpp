// The modem commands of the connection dialogs against the simulated modem over a
// pseudo-terminal: what reaches the modem, and its answers read back.
#include <QLineEdit>
#include <QTest>

#include "core/database/session_state.h"
#include "core/session/byte_line.h"
#include "core/session/modem_exchange.h"
#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/dialogs/comm/modem_dialogs.h"
#include "sim/simulator.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

namespace {

const qx::link::ScaledClock kClock(100, qx::test::minWaitMs(50));

// A simulated system with its modem on a pty that COM2 points at; the modem lines wait on the
// scaled clock.
struct ModemSession {
  qx::sim::Simulator sim{config()};
  ByteLineFactory previous;
  bool started = false;

  ModemSession() {
    started = sim.start().ok();
    qputenv("QX_COM2", QByteArray::fromStdString(sim.devicePath()));
    previous = setModemLineFactory([] { return makeSerialByteLine(kClock); });
  }
  ~ModemSession() {
    setModemLineFactory(previous);
    qunsetenv("QX_COM2");
    sim.stop();
  }
  static qx::sim::SimConfig config() {
    qx::sim::SimConfig c;
    c.modem = true;
    return c;
  }
};

}  // namespace

class TestCommModemSim : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    qx::core::resetSessionState(g_session_state);
    g_modem_com_port = 1;  // COM2
  }

  void commandsReachTheModem_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("init");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("factory profile")
        << int(ModemCommandKind::DefaultDialog) << "" << QStringList{"AT&F0"};
    QTest::newRow("page initialise") << int(ModemCommandKind::PageInitialize) << "ATE1V1X4L2M3"
                                     << QStringList{"ATE0", "ATE1V1X4L2M3"};
    // Not a Hayes command: the modem stays quiet, which is no failure.
    QTest::newRow("default init string")
        << int(ModemCommandKind::InitializeDialog) << "RSA9T9F5K6" << QStringList{};
  }
  void commandsReachTheModem() {
    QFETCH(int, kind);
    QFETCH(QString, init);
    QFETCH(QStringList, heard);
    ModemSession s;
    QVERIFY(s.started);
    std::unique_ptr<ByteLine> line = openModemLine();
    const qx::core::Status status = RunModemCommand(
        *line,
        {ModemCommandKind(kind), g_modem_com_port, init.toStdString(), currentModemLineFormat()});
    QVERIFY2(status.ok(), status.message.c_str());
    QStringList got;
    for (const auto& c : s.sim.log().modemCommands()) got << QString::fromStdString(c);
    QCOMPARE(got, heard);
  }

  // The Default Modem dialog probes the port, sends, and closes: the pty opens and is free.
  void defaultModemDialogAgainstTheModem() {
    ModemSession s;
    QVERIFY(s.started);
    const PortProbe previous = setPortProbe({});
    ScriptedUi ui;
    ModemDefaultDialog d;
    d.Create();
    qx::test::clickControl(&d, IDOK);
    setPortProbe(previous);
    QVERIFY(d.hasEnded());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(s.sim.log().modemCommands(), std::vector<std::string>{"AT&F0"});
  }
};

QTEST_MAIN(TestCommModemSim)
#include "tst_comm_modem_sim.moc"
