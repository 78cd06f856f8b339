#pragma once
// Connection > Online and Remote, File > Close and Connection > Break, the PC card utility and
// the connection dialogs the application object opens; and the end of a session at program
// exit. Installed into the main dialog as a shell extension. The serial work runs off the
// window's thread, so the window keeps painting through the seconds a connection takes.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

namespace qx::link {
class Link;
}
namespace qx::programs {
class ProgramLink;
}

namespace qx::gui {

class CProgrammingMainDlg;
class MainDialogSessionHooks;

// Set by Close when the installer broke off a running transfer; a second Close meanwhile only
// waits. Cleared when the session has ended.
inline std::atomic<int> g_break_requested{0};

// The waits of Close behind a running transfer; tests shorten them.
struct ConnectionTiming {
  int receivePollMs = 100;  // while the thread stops its reception
  // A thread still receiving after this (its wait broken at once) is stopped by the close.
  int receiveWaitLimitMs = 2000;
  int pauseMs = 500;            // after a break was asked for or a command deferred
  int connectProgressMs = 500;  // a connection still being made shows its progress and Cancel
};
ConnectionTiming& connectionTiming();

// The link of the session, for the commands and the communication thread alike: the program's
// one link unless another was given (tests give one with a shorter clock; null puts the
// program's back).
qx::link::Link& connectionLink();
void setConnectionLink(qx::link::Link* link);

// The codecs' transport over a link, alive for the rest of the run (the communication thread
// holds it).
qx::programs::ProgramLink& transportOver(qx::link::Link& link);

class ConnectionCommands : public QObject {
 public:
  explicit ConnectionCommands(CProgrammingMainDlg& dlg);
  ~ConnectionCommands() override;

  void OnConnectionOnline();
  void OnConnectionRemote();
  // Close and Break; true when the session ended (not when it was kept or waits behind a
  // transfer).
  bool OnFileClose();
  // The system has gone (the thread saw the line go, or the system restarted): the session ends
  // as Close ends it, nothing more sent, the changes offered for a file; an end under way goes on
  // by itself.
  void OnSystemGone();
  // A session whose system has gone lets its line go and goes on offline (see KeepSessionOffline);
  // nothing while a connect or a close has the line, or when the session is not such a one.
  void keepGoneSessionOffline();
  void OnPcCardLoadSave();
  // The application object's connection dialogs that no menu item opens.
  void OnInitializeModem();
  void OnCommunicationsSetup();

  // A connection or a close is running its serial work.
  bool busy() const { return m_busy; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connect(bool remote);
  void finishSessionStart();
  void receiveSystemPrograms();
  void returnToStartState();
  std::unique_ptr<MainDialogSessionHooks> makeHooks();

  // Close, in its steps.
  bool closeSteps();
  bool waitWhileReceiving();
  bool deferBehindSendPass();
  bool askAboutChanges();
  void endSession();
  void deferClose();

  bool deferPcCard();
  bool sendBeforePcCard(bool deferred);
  bool unsentChanges() const;
  void pause(int ms);

  CProgrammingMainDlg& m_dlg;
  bool m_busy = false;
  bool m_closing = false;
  bool m_closeAgain = false;  // a deferred Close came while this one still ran
};

}  // namespace qx::gui
