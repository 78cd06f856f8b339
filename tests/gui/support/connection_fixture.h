#pragma once
// The main dialog's connection commands against the simulated telephone system: COM1 points at
// the simulator's pty, the commands run on a link whose waits are shortened, and the prompts
// are answered through the scripted seam.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

#include "core/link/link.h"
#include "core/link/link_clock.h"
#include "gui/framework/control_id.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/commands/connection_commands.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "sim/simulator.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/test_timing.h"

namespace qx::test::connection {

inline constexpr const char* kSystemPassword = "518846";
inline constexpr int kPasswordEdit = 4137;
inline constexpr int kRememberBox = 1035;
inline constexpr int kDialNumberEdit = 1975;

// The console gets the integration tests' waits; a modem answers each command in its own time,
// so its dialogue gets longer short waits.
inline qx::link::Link& consoleLink() {
  static const qx::link::ScaledClock clock(20, qx::test::minWaitMs(100));
  static qx::link::Link link(clock);
  return link;
}
inline qx::link::Link& modemLink() {
  static const qx::link::ScaledClock clock(10, qx::test::minWaitMs(300));
  static qx::link::Link link(clock);
  return link;
}

// A console that answers at once at the rate the PC probes first.
inline qx::sim::SimConfig directSystem() {
  qx::sim::SimConfig config;
  config.baud = 38400;
  config.passwords = {{0, kSystemPassword}};
  return config;
}

inline qx::sim::SimConfig modemSystem() {
  qx::sim::SimConfig config = directSystem();
  config.modem = true;
  return config;
}

// A simulated system on COM1, and the commands on `link`.
struct SimulatedSystem {
  std::unique_ptr<qx::sim::Simulator> sim;
  qx::link::Link& link;
  bool started = false;

  SimulatedSystem(const qx::sim::SimConfig& config, qx::link::Link& commandLink)
      : sim(std::make_unique<qx::sim::Simulator>(config)), link(commandLink) {
    started = sim->start().ok();
    qputenv("QX_COM1", QByteArray::fromStdString(sim->devicePath()));
    qx::gui::setConnectionLink(&link);
  }
  ~SimulatedSystem() {
    // A communication thread still on the line ends before the line is closed under it.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<qx::gui::CProgrammingMainDlg*>(w))
        if (auto* bridge = qx::gui::CommBridge::of(*dlg)) bridge->stopThread();
    link.ReleaseSerialObjects();
    qx::gui::setConnectionLink(nullptr);
    qunsetenv("QX_COM1");
    sim->stop();
  }
  SimulatedSystem(const SimulatedSystem&) = delete;
  SimulatedSystem& operator=(const SimulatedSystem&) = delete;

  // The kinds of the frames the system read, in order ('P' logon, 'R' read, 'T' end).
  std::string frameKinds() const {
    std::string kinds;
    for (const auto& f : sim->receivedFrames()) kinds.push_back(static_cast<char>(f.kind()));
    return kinds;
  }
  bool sawFrame(char kind) const { return frameKinds().find(kind) != std::string::npos; }
  // The simulator reads in its own thread: true once `condition` holds, within bounds.
  template <typename Condition>
  static bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

// The commands alone: the session starts and ends without its communication thread, so that
// nothing but the command under test uses the line.
inline void withoutCommunicationThread(qx::gui::CProgrammingMainDlg& dlg) {
  dlg.services().startCommunicationThread = [] {};
  dlg.services().stopCommunicationThread = [] {};
}

// Types into the password prompt (replacing what it offers) and presses Enter.
inline std::function<void(QDialog&)> typePassword(const QString& text) {
  return [text](QDialog& d) {
    auto* edit = qx::gui::findControl<QLineEdit>(&d, kPasswordEdit);
    edit->clear();
    QTest::keyClicks(edit, text);
    d.show();
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

inline std::function<void(QDialog&)> click(int id) {
  return [id](QDialog& d) { QVERIFY(qx::test::clickControl(&d, id)); };
}

// The dial dialog: the number typed, then "Dial".
inline std::function<void(QDialog&)> dial(const QString& number) {
  return [number](QDialog& d) {
    qx::gui::findControl<QLineEdit>(&d, kDialNumberEdit)->setText(number);
    QVERIFY(qx::test::clickControl(&d, qx::gui::IDOK));
  };
}

}  // namespace qx::test::connection
