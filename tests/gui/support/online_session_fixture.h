#pragma once
// A whole online session through the window: the main dialog with its real pages and its
// communication thread, logged on to the simulated system over a pty, the logon download and the
// thread's reception done. The user's typing goes to the real Extension Numbering pages; what
// the system was sent is read back from its own store.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/programs/system_programs.h"
#include "core/session/comm_thread.h"
#include "core/session/session_service.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/connection_fixture.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

namespace qx::test::online {

inline constexpr int kOnline = 32792, kClose = 32794, kExit = 32773, kSend = 1012,
                     kReceiveAll = 1150;
inline const QString kSendQuestion =
    "Changes have been made to the program data.\nWould you like to send those changes to the "
    "system??";

struct OnlineSession {
  MainDialogFixture main;
  connection::SimulatedSystem system;
  qx::gui::CommBridge* bridge = nullptr;
  qx::gui::Workspace* ws = nullptr;
  bool up = false;

  // `link`: the commands' link, whose clock decides how long a silent system is waited for.
  explicit OnlineSession(qx::sim::SimConfig config = connection::directSystem(),
                         qx::link::Link& link = connection::consoleLink())
      : system(config, link) {
    g_hide_online_note = 1;
    bridge = qx::gui::CommBridge::of(*main.dlg);
    ws = qx::gui::Workspace::of(*main.dlg);
    if (!system.started || bridge == nullptr || ws == nullptr) return;
    ws->setWaitingDelayScale(0);
    bridge->setTiming({5, 0, 5});
    // The system's extension numbers are its factory ones.
    auto factory = std::make_unique<qx::core::SystemDatabase>();
    qx::core::resetTablesToDefaults(*factory, MODEL_QX2000, qx::core::factoryPasswords());
    const auto* def = qx::programs::systemProgramDef(502, MODEL_QX2000);
    system.sim->store().put(502, 0xFFFF,
                            qx::programs::buildWriteCall(*def, *factory).frames[0].items);
  }
  ~OnlineSession() { qx::gui::g_workspace = qx::gui::WorkspaceState{}; }
  OnlineSession(const OnlineSession&) = delete;
  OnlineSession& operator=(const OnlineSession&) = delete;

  qx::gui::CProgrammingMainDlg& dlg() { return *main.dlg; }
  void command(int id) { main.dlg->OnCommand(id); }

  // The thread idle looks at the line as often as it passes, so that a test that counts its
  // passes gets them at once (otherwise one a line check). Before the logon.
  void passOftenWhileIdle() {
    if (bridge != nullptr)
      bridge->setTiming({.pass_ms = 5, .short_ms = 0, .dispatch_ms = 5, .line_check_ms = 5});
  }

  // Logs on; the thread starts receiving the rest.
  bool connect(ScriptedUi& ui) {
    ui.onDialog(connection::typePassword(connection::kSystemPassword));
    command(kOnline);
    return bridge->threadRunning();
  }
  // Logs on and waits until the thread has received everything.
  // Every read of the system answered `each` late: the thread is still on its way when the
  // test acts.
  void slowReads(std::chrono::milliseconds each) {
    system.sim->faults().delay(qx::sim::Step::ReplyBlock, each, qx::sim::kAlways, 'R');
  }

  bool logOn(ScriptedUi& ui) {
    if (!connect(ui)) return false;
    up = settled();
    return up;
  }
  // The download is done and the thread is not receiving: a utility that releases the line asks
  // the ports again, and the next command waits for that short pass.
  static bool settled() {
    return QTest::qWaitFor(
        [] {
          return !qx::session::SessionService(qx::session::g_session_control)
                      .requests()
                      .portsAgain &&
                 g_all_ports_received.load() == 1 && g_receive_busy.load() == 0;
        },
        30000);
  }

  // Extension Numbering > Stations, on its first page.
  qx::gui::ExtensionPortAssignmentsPage* stationNumbers() {
    command(1005);
    command(1152);
    return dynamic_cast<qx::gui::ExtensionPortAssignmentsPage*>(ws->activePage());
  }
  static QLineEdit* stationEdit(qx::gui::PropertyPage& page, int row) {
    return page.control<QLineEdit>(qx::gui::extStationNumberEditId(row));
  }

  // The extension number of station port `station` (1-based) as the system holds it now.
  std::string systemStationNumber(int station) const {
    const auto db = systemHolds(502);
    return db ? db->g_station_ext_number[static_cast<std::size_t>(station - 1)] : std::string();
  }
  // Trunk `trunk`'s name (1-based) as the system holds it now.
  std::string systemTrunkName(int trunk) const {
    const auto db = systemHolds(503);
    return db ? db->g_trunk_name[static_cast<std::size_t>(trunk - 1)] : std::string();
  }
  // A whole-program system program as the system holds it now, decoded into a database of its
  // own; none where the system holds none.
  std::unique_ptr<qx::core::SystemDatabase> systemHolds(int program) const {
    const auto items = system.sim->store().get(program, 0xFFFF);
    if (!items) return nullptr;
    auto db = std::make_unique<qx::core::SystemDatabase>();
    qx::programs::Bytes reply(6, 0);
    reply.insert(reply.end(), items->begin(), items->end());
    const auto* def = qx::programs::systemProgramDef(program, g_system_model.load());
    if (def == nullptr || !qx::programs::decodeReply(*def, *db, reply)) return nullptr;
    return db;
  }
  // How many writes of `program` the system read.
  int writesOf(int program) const { return framesOf('W', program, -1); }
  // How many reads of `program` at wire index `index` the system was asked for.
  int readsOf(int program, int index) const { return framesOf('R', program, index); }
  // Frames of `kind` for `program`, at `index` unless it is -1.
  int framesOf(char kind, int program, int index) const {
    int n = 0;
    for (const auto& frame : system.sim->receivedFrames())
      if (frameIs(frame, kind, program, index)) ++n;
    return n;
  }
  // Where the first frame of `kind` for `program` stands among the frames the system read.
  std::optional<std::size_t> firstFrameOf(char kind, int program) const {
    const auto frames = system.sim->receivedFrames();
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (frameIs(frames[i], kind, program, -1)) return i;
    return std::nullopt;
  }
  static bool frameIs(const qx::sim::ReceivedFrame& frame, char kind, int program, int index) {
    const int high = (program / 1000) << 4 | (program / 100 % 10);
    const int low = (program / 10 % 10) << 4 | (program % 10);
    const auto& d = frame.data;
    if (frame.kind() != kind || d.size() <= 3 || d[2] != high || d[3] != low) return false;
    return index < 0 || (d.size() > 5 && (d[4] << 8 | d[5]) == index);
  }
};

// "Programs (Upload/Download)" with every program ticked, as the installer who receives the
// system's whole database leaves it; false when the dialog has no ALL box.
inline bool tickEveryProgram(QDialog& dialog) {
  auto* all = dialog.findChild<QCheckBox*>(QStringLiteral("5503"));
  if (all == nullptr) return false;
  if (!all->isChecked()) all->click();
  return true;
}

// Replaces an edit's text as a user types it.
inline void typeInto(QLineEdit* e, const QString& text) {
  QVERIFY(e != nullptr);
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
  QCOMPARE(e->text(), text);
}

}  // namespace qx::test::online
