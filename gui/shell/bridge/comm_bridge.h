#pragma once
// The communication thread of an online session, bridged to the main dialog. The thread posts
// its messages to the bridge; each arrives on the dialog's thread as a queued call, in order,
// and runs the dialog's handler (progress in pane 1 and the bar, the refresh of the waiting
// group, Undo, copy and swap resumption, the deferred commands). Send, Receive-all and the
// online utilities are the dialog's commands and run here too.
//
// The bridge is installed with the shell's extensions and fills the hooks
// startCommunicationThread, stopCommunicationThread and waitForSendPass, and the commands Send
// (ID_SEND), Receive all (ID_RECEIVE_ALL) and the Tools utilities.
#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <atomic>
#include <memory>

#include "core/programs/link_transport.h"
#include "core/session/comm_messages.h"
#include "gui/shell/main/command_ids.h"

namespace qx::link {
class LinkClock;
}  // namespace qx::link

// The thread is the bridge's alone: no other window file sees its headers.
namespace qx::session {
class CommunicationThread;
struct CommThreadTiming;
}  // namespace qx::session

namespace qx::gui {

class CProgrammingMainDlg;
struct ShellServices;

class CommBridge final : public QObject, private qx::session::CommMessageSink {
  Q_OBJECT
 public:
  CommBridge(CProgrammingMainDlg& dlg, ShellServices& services);
  ~CommBridge() override;

  // The dialog's bridge, once the extensions ran.
  static CommBridge* of(CProgrammingMainDlg& dlg);

  // After the logon's download: the thread starts on the program's tables and link.
  void startThread();
  // Close and Exit: the thread is stopped, its wait broken, and joined.
  void stopThread();
  // A thread that a break ended is started again for a send pass alone: the download counts as
  // over. Nothing when the thread runs, never ran, or the line has gone.
  void resumeToSend();
  bool threadRunning() const;
  // The passes the thread has completed (0 without one).
  long passes() const;
  // Until the send pass asked for has ended, at most limit_ms, the window painting; false at once
  // when a command holds the line so that no pass starts.
  bool waitForSendPass(int limit_ms);

  // The dialog's commands.
  void OnSend();
  void OnReceiveAll();
  void OnInitializeTollRestriction();
  void OnResetStationPort();
  void OnInitializeCidLog();
  void OnResetSystem();
  void OnInitializeSystem();

  // The handlers of the thread's messages (dialog thread).
  void handle(qx::session::CommMessage message);
  void OnCommPendingOp();
  // The system has gone (its line, or a restart): the session ends as the connection commands end
  // such a session.
  void endGoneSession();
  // The deferred command `op` (a PendingOp), run as the thread reported it.
  void runDeferred(int op);
  void OnCommRefreshGroup();
  void OnCommPortStatus();
  void OnCommSendProgress();
  void OnCommReceiveProgress();
  void OnCommUndo();
  void OnCommCopyDone();
  void OnCommSwapDone();
  void showNotice(const qx::session::CommNotice& notice);

  // The thread's pass timing (tests and benchmarks).
  void setTiming(const qx::session::CommThreadTiming& timing);
  // The clock the thread's pauses go through (benchmarks add them up); nullptr: the real one.
  void setClock(const qx::link::LinkClock* clock) { m_clock = clock; }

 private:
  class Hooks;

  // From the communication thread.
  void post(qx::session::CommMessage message) override;
  void notice(const qx::session::CommNotice& notice) override;

  void startThread(bool sendOnly);
  void runCommand(int id);
  void pump(int ms);
  // Progress reaches the window at most every kProgressIntervalMs; the latest value always
  // follows, so the final one is never lost.
  void progressArrived(qx::session::CommMessage message);
  void showDueProgress();

  CProgrammingMainDlg& m_dlg;
  ShellServices& m_services;
  std::unique_ptr<Hooks> m_hooks;
  std::unique_ptr<qx::session::CommunicationThread> m_thread;
  std::unique_ptr<qx::session::CommThreadTiming> m_timing;
  const qx::link::LinkClock* m_clock = nullptr;
  // Receive (0) and send (1) progress: one queued call or pending show each, whatever the thread
  // posts; cleared as the show reads the counts.
  std::array<std::atomic<bool>, 2> m_progressQueued{};
  std::array<bool, 2> m_progressDue{};
  QElapsedTimer m_progressShown;
  bool m_progressTimerArmed = false;
};

}  // namespace qx::gui
