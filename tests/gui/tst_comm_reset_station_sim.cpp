// Reset Station Port through its menu command, online against the simulated system: the station
// chosen in the dialog goes out as its extension's number, and a number the frame cannot carry
// is refused with nothing sent.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <vector>

#include "core/database/database.h"
#include "core/session/online_utilities.h"
#include "gui/framework/control_id.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using qx::gui::IDCANCEL;
using qx::gui::IDOK;
using qx::test::ScriptedUi;
using qx::test::online::OnlineSession;

namespace {

constexpr int kResetStationPort = 32801;

// The operands of every utility frame the system read (after 'O', its level and 00: the operation
// and its operands).
std::vector<std::vector<std::uint8_t>> utilityOperands(const OnlineSession& s) {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& f : s.system.sim->receivedFrames())
    if (f.kind() == 'O' && f.data.size() > 3) out.emplace_back(f.data.begin() + 3, f.data.end());
  return out;
}

}  // namespace

class TestCommResetStationSim : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  void theCommandSendsTheStationsExtension() {
    OnlineSession s;
    QVERIFY(s.system.started);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.logOn(ui));
    ui.clear();
    ui.answerOkBoxes();
    {
      std::lock_guard lock(qx::core::databaseMutex());
      g_station_ext_number[4] = "UND";      // station 5
      g_station_ext_number[99] = "272";     // station 100: a DLE byte in the frame
      g_station_ext_number[100] = "99999";  // station 101: past the frame's 16 bits
    }
    struct Case {
      const char* name;
      int station;
      bool confirm;
      std::vector<std::uint8_t> operands;  // operation 5 and the number; none: nothing sent
      QStringList shown;
    };
    const Case cases[] = {
        {"station 1", 1, true, {5, 0x01, 0x2C}, {qx::session::TEXT_PORT_RESET}},
        {"272 carries a DLE byte", 100, true, {5, 0x01, 0x10}, {qx::session::TEXT_PORT_RESET}},
        {"UND", 5, true, {5, 0x00, 0x00}, {qx::session::TEXT_PORT_RESET}},
        {"too large for the frame", 101, true, {}, {"The value is out of range."}},
        {"cancelled", 100, false, {}, {}},
    };
    for (const Case& c : cases) {
      QVERIFY2(OnlineSession::settled(), c.name);
      ui.clear();
      ui.answerOkBoxes();
      const std::size_t sentBefore = utilityOperands(s).size();
      ui.onDialog([&c](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Reset Station Port"));
        std::string extension;
        {
          std::lock_guard lock(qx::core::databaseMutex());
          extension = g_station_ext_number[static_cast<std::size_t>(c.station - 1)];
        }
        qx::gui::findControl<QLineEdit>(&d, 1058)->setText(QString::number(c.station));
        qx::gui::findControl<QLineEdit>(&d, 1059)->setText(QString::fromStdString(extension));
        QVERIFY(qx::test::clickControl(&d, c.confirm ? IDOK : IDCANCEL));
      });
      s.command(kResetStationPort);
      QVERIFY2(ui.allUsed(), c.name);
      QVERIFY2(ui.texts() == c.shown, qPrintable(c.name + (": " + ui.texts().join(" | "))));
      const auto sent = utilityOperands(s);
      QVERIFY2(sent.size() == sentBefore + (c.operands.empty() ? 0 : 1), c.name);
      if (!c.operands.empty()) QVERIFY2(sent.back() == c.operands, c.name);
    }
    QVERIFY(s.bridge->threadRunning());
    s.command(qx::test::online::kClose);
  }
};

QTEST_MAIN(TestCommResetStationSim)
#include "tst_comm_reset_station_sim.moc"
