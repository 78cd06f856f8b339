#pragma once
// What the communication thread tells the dialog. It never shows anything itself: it posts a
// message (no payload; the dialog reads the counters and flags the message is about) or a notice
// text, and the dialog's thread handles them in the order they were posted.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace qx::session {

// The main dialog's window-message numbers, kept as the identifiers.
enum CommMessage : int {
  WM_COMM_PENDING_OP = 0x464,        // a deferred command is waiting
  WM_COMM_REFRESH_GROUP = 0x465,     // the data of the waiting group arrived
  WM_COMM_PORT_STATUS = 0x466,       // around port fetches and re-receive
  WM_COMM_SEND_PROGRESS = 0x467,     // after each send step
  WM_COMM_RECEIVE_PROGRESS = 0x468,  // after each receiver call, and when the progress resets
  WM_COMM_UNDO = 0x469,              // reload the open pages
  WM_COMM_COPY_DONE = 0x46A,         // port data for a copy arrived
  WM_COMM_SWAP_DONE = 0x46B,         // port data for a swap arrived
  WM_COMM_TOLL_MENU = 0x46C,         // toll-restriction data still missing, or arriving
};

// A text for the installer, from the thread or a codec on it (a refused upload, a lost line).
struct CommNotice {
  std::string text;
  bool endsSession = false;  // the line is gone: the dialog closes the session after showing it
  int pane = -1;             // 0 or more: a line for that status-bar pane instead of a box
  bool operator==(const CommNotice&) const = default;
};

class CommMessageSink {
 public:
  virtual ~CommMessageSink() = default;
  // Called from the communication thread; must not block for long.
  virtual void post(CommMessage message) = 0;
  virtual void notice(const CommNotice& notice) = 0;
};

// A sink that keeps everything in order until the dialog's thread (or a test) takes it.
class CommMessageQueue final : public CommMessageSink {
 public:
  struct Item {
    CommMessage message = WM_COMM_RECEIVE_PROGRESS;
    bool isNotice = false;
    CommNotice notice;
  };

  void post(CommMessage message) override;
  void notice(const CommNotice& notice) override;

  // Everything posted since the last take, oldest first.
  std::vector<Item> take();
  std::size_t size() const;

 private:
  void push(Item item);

  mutable std::mutex m_mutex;
  std::deque<Item> m_items;
};

}  // namespace qx::session
