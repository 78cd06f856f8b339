#pragma once
// The main window as the download benchmarks set it up: a fresh online session on a QX2000, the
// window shown, the logon's system programs received on the program's link, a group opened in
// it (or none), then the communication thread run until the download is over.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/database/secret_store.h"
#include "core/link/link_clock.h"

namespace qx::gui {
class CProgrammingMainDlg;
class CommBridge;
}  // namespace qx::gui

namespace qx::bench {

// A group the window has open when the thread starts: its command, and a field of its first
// page that is enabled once its data is shown (0: none checked).
struct GroupCase {
  const char* name;
  int command;  // 0: no group opened
  int field;
};
extern const GroupCase kNoGroup;
extern const GroupCase kStationsGroup;
extern const GroupCase kSystemGroup;
extern const GroupCase kVoiceMailGroup;
extern const GroupCase kDssConsoleGroup;

// The real clock, with the pauses the thread asks for noted, and the moment the thread first
// paused with the download over: its passes end in a pause, so that is when it was over.
class DownloadClock final : public qx::link::LinkClock {
 public:
  using Clock = std::chrono::steady_clock;
  int waitMs(int requested_ms) const override;
  // Seconds spent in pauses before `until` (a pause in hand counts up to it).
  double pausedBefore(Clock::time_point until) const;
  std::optional<Clock::time_point> done() const;

 private:
  mutable std::mutex m_mutex;
  mutable std::vector<std::pair<Clock::time_point, int>> m_pauses;
  mutable std::optional<Clock::time_point> m_done;
};

class DownloadWindow {
 public:
  DownloadWindow();
  ~DownloadWindow();
  DownloadWindow(const DownloadWindow&) = delete;
  DownloadWindow& operator=(const DownloadWindow&) = delete;

  qx::gui::CProgrammingMainDlg& dlg() { return *m_dlg; }
  // nullptr when the window has no bridge to the thread.
  qx::gui::CommBridge* bridge() const { return m_bridge; }

  // The logon's system programs, on the program's link (opened by the caller).
  void receiveLogonPrograms();
  // As an installer who opens the group during the download: its command answered.
  void openGroup(const GroupCase& group);
  // Starts the thread with the clock and runs the window until the clock saw the download
  // over, at most `limit`. The time it was over, or nothing.
  std::optional<DownloadClock::Clock::time_point> runDownload(DownloadClock& clock,
                                                              std::chrono::milliseconds limit);
  // The messages the thread left queued are handled.
  void drain();
  // A refresh that did nothing would make the download look cheap and the window calm.
  bool showsItsData(const GroupCase& group);
  // The thread stopped and joined, the link released (again: nothing).
  void stop();

 private:
  qx::core::MemorySecretStore m_secrets;
  std::unique_ptr<qx::gui::CProgrammingMainDlg> m_dlg;
  qx::gui::CommBridge* m_bridge = nullptr;
};

// The offscreen platform, QX_HOME in a temporary folder, the application, then the benchmarks.
int runWindowBenchmarks(int argc, char** argv);

}  // namespace qx::bench
