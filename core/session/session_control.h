#pragma once
// The session as the window sees it: which mode the program is in, and the requests the window
// makes of the communication thread. One object, as the database is one. A request is a call: it
// sets what the thread is to do under this object's lock and wakes the thread, which otherwise
// sleeps while it has nothing to do.
//
//   g_session_control.beginOffline();               // File New, File Open
//   if (g_session_control.online()) ...             // local or remote
//   g_session_control.requestItem(ItemKind::Station, port);
//   g_session_control.requestSend();
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"

namespace qx::session {

enum class SessionMode {
  None,     // no session
  Offline,  // a data file or File New, no line
  Local,    // on the line of a serial cable
  Remote,   // through a modem
};

// Whose data a request asks for.
enum class ItemKind { Station, Trunk };

class SessionControl {
 public:
  SessionControl() = default;
  SessionControl(const SessionControl&) = delete;
  SessionControl& operator=(const SessionControl&) = delete;

  // ---- The mode --------------------------------------------------------------------------

  // The connection in hand: Local or Remote from the moment the line is opened (logon and the
  // download at logon included) until it is closed.
  SessionMode mode() const;
  bool online() const;
  bool offline() const { return mode() == SessionMode::Offline; }
  bool local() const { return mode() == SessionMode::Local; }
  bool remote() const { return mode() == SessionMode::Remote; }
  // A session is under way: offline, or online once the system has taken the logon.
  bool active() const;

  // File New, File Open and the offline logon: a session without a line.
  void beginOffline();
  // The connect has opened the line (kind Local or Remote); the logon is still to come.
  void lineOpened(SessionMode kind);
  // The system took the logon: the session is under way on the line of `kind`.
  void connected(SessionMode kind);
  // The session's end went out and the line is let go; the session itself ends after.
  void lineClosed();
  // No session any more.
  void ended();

  // ---- Requests to the communication thread ------------------------------------------------

  // The next pass sends what has changed (and ends a reception in hand).
  void requestSend();
  void withdrawSend();
  bool sendRequested() const;
  // A send is asked for or under way.
  bool sendOutstanding() const;
  // The programs of one station port or trunk (index 0-based), for a page or a copy that waits
  // for them; an index outside the kind's range asks for nothing.
  void requestItem(ItemKind kind, int index);
  // The items a swap waits for: the first and the second, each where its data are missing.
  void requestSwapData(ItemKind kind, std::optional<int> first, std::optional<int> second);
  // Drops the item and swap requests; a send asked for stays.
  void withdrawItemRequests();
  // A new download of what Receive All chose (the send request carries it to the thread).
  void requestReReceive();
  void withdrawReReceive();
  // The thread ends the reception in hand and receives nothing until resumeReceiving().
  void stopReceiving();
  void resumeReceiving();
  bool receivingStopped() const;
  // The thread ends at its next pass (the system restarts).
  void requestExit();
  void withdrawExit();
  bool exitRequested() const;
  // A command the installer started while the thread was busy runs again once it is not; it
  // replaces any other waiting command.
  void deferCommand(core::PendingOp op);
  // The thread is to look again at what the window changed (a group opened, a reception to
  // start again).
  void wake();

  // ---- The communication thread's side ----------------------------------------------------

  // The thread that serves the requests (owner): wake is called after each of them. One thread
  // at a time; a later one takes the place of an earlier.
  void attachThread(const void* owner, std::function<void()> wake);
  // Only the owner attached last is let go.
  void detachThread(const void* owner);
  // A request the thread has still to serve: a send, an item, a swap's data, a new download, or
  // the end.
  bool requestPending() const;
  // The requests as they stand (the thread's side, and tests): the item asked for (0-based), the
  // second item of a swap, whether that one is still to be fetched, a new download.
  std::optional<int> requestedItem() const;
  std::optional<int> requestedSwapItem() const;
  bool swapDataPending() const;
  bool reReceiveRequested() const;

  // A request the thread takes: the item (or -1), and how often that request and the send
  // request had been made when it was taken. Serving it clears only what was asked before: a
  // request the window makes while the thread serves an earlier one waits for the next pass.
  struct Taken {
    int index = -1;
    unsigned long asked = 0;
    unsigned long sendAsked = 0;
  };
  // The second item of a swap, while it is still to be fetched.
  std::optional<Taken> swapDataDue() const;
  // Fetched: a send request stays only while an item is asked for.
  void swapDataServed(const Taken& taken);
  // With a send asked for: the item asked for.
  std::optional<Taken> itemDue() const;
  void itemServed(const Taken& taken);
  // With a send asked for and no item: the new download.
  std::optional<Taken> reReceiveDue() const;
  void reReceiveServed(const Taken& taken);
  // A send pass takes the send request as it begins: a Send pressed during the pass asks for
  // one more.
  void sendTaken();
  // After a send pass: an item or a swap asked for meanwhile has the next pass.
  void sendPassEnded();

  // Back to how a start finds it: no session, no request.
  void reset();

 private:
  void notify();
  void askSend();  // under m_mutex

  mutable std::mutex m_mutex;  // the requests set together, and the thread's wake
  const void* m_owner = nullptr;
  std::function<void()> m_wake;

  std::atomic<SessionMode> m_mode{SessionMode::None};
  std::atomic<bool> m_active{false};

  std::atomic<bool> m_send{false};
  std::atomic<bool> m_item{false};
  std::atomic<int> m_itemIndex{0};
  std::atomic<bool> m_swap{false};
  std::atomic<bool> m_swapPending{false};
  std::atomic<int> m_swapIndex{0};
  std::atomic<bool> m_reReceive{false};
  std::atomic<bool> m_stopReceiving{false};
  std::atomic<bool> m_exit{false};
  // How often each request was made (under m_mutex).
  unsigned long m_sendAsked = 0;
  unsigned long m_itemAsked = 0;
  unsigned long m_swapAsked = 0;
  unsigned long m_reReceiveAsked = 0;
};

inline SessionControl g_session_control;

}  // namespace qx::session
