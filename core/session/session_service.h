#pragma once
// The communication thread's side of the session object: the thread attaches itself to be woken,
// takes the window's requests in one copy at the top of each pass, and tells the object what it
// served. Serving a request clears only what was asked before the copy was taken: a request the
// window makes while the thread serves an earlier one waits for the next pass. The window never
// uses this side (tests do, to stand in for the thread).
#if defined(QX_WINDOW_SIDE) && !defined(QX_THREAD_OWNER)
#error "Only the bridge that owns the communication thread includes it: use SessionControl."
#endif

#include <functional>
#include <optional>

#include "core/session/session_control.h"

namespace qx::session {

class SessionService {
 public:
  explicit SessionService(SessionControl& control) : m_control(control) {}

  // The thread that serves the requests (owner): wake is called after each of them. One thread
  // at a time; a later one takes the place of an earlier. Only the owner attached last is let go
  // (true then).
  void attachThread(const void* owner, std::function<void()> wake);
  bool detachThread(const void* owner);

  // The requests as they stand: the thread's copy for its pass.
  SessionRequests requests() const;
  // A request the thread has still to serve: a send, an item, a swap's data, a new download, or
  // the end.
  bool requestPending() const;
  static bool requestPending(const SessionRequests& r);
  // A command holds the line (a held reception included): no send pass starts.
  bool lineHeld() const;
  // The send pass asked for may start: it is still asked for (a command that let the line go
  // without a send withdrew it after the pass took its requests), and nothing holds the line,
  // or the command holding it waits behind that pass.
  bool sendPassMayRun() const;
  // What a copy of the requests says of them.
  static bool lineHeld(const SessionRequests& r);
  static bool sendPassMayRun(const SessionRequests& r);
  // The station and trunk the pages show now (1-based): a stage that brings them and the index
  // loop look when they need them, a move during a long pass is followed at once.
  int currentStation() const;
  int currentTrunk() const;
  // A thread starts: an abort asked of an earlier one is not this one's.
  void threadStarting();
  // A thread started again to send what changed: nothing ends it or holds its reception, and
  // nothing is to be downloaded again.
  void sendOnlyStart();
  // The System programs, the ports and the emptied stages asked for again in `taken` have been
  // seen to; asked again meanwhile, they stay.
  void systemProgramsServed(const SessionRequests& taken);
  void portsAgainServed(const SessionRequests& taken);
  void stagesAgainServed(const SessionRequests& taken);
  // The toll data have come: whether the open pages are to be reloaded (the request is taken).
  bool takeUndoAfterToll();

  // What is due in a copy of the requests.
  // The second item of a swap, while it is still to be fetched.
  static std::optional<ItemRequest> swapDataDue(const SessionRequests& r);
  // With a pass asked for: the item asked for.
  static std::optional<ItemRequest> itemDue(const SessionRequests& r);
  // With a pass asked for and no item: the new download.
  static bool reReceiveDue(const SessionRequests& r);

  // Served, as asked in `taken` (the pass's copy). Each returns the requests as they stand now.
  // A served item says whether the group of its kind (Stations, Trunks) waited for it when it
  // came: only then is that group refreshed.
  struct ItemServed {
    bool groupWaited = false;
    SessionRequests now;
  };
  ItemServed swapDataServed(const SessionRequests& taken);
  ItemServed itemServed(const SessionRequests& taken);
  SessionRequests reReceiveServed(const SessionRequests& taken);
  // A send pass takes the pass request as it begins: a Send pressed during the pass asks for
  // one more.
  void sendTaken();
  // After a send pass: an item or a swap asked for meanwhile has the next pass.
  void sendPassEnded();

  // The deferred command to report, once: nullopt when none waits or it was reported. The
  // window's handler of the report runs it only if no command was deferred after this.
  std::optional<core::PendingOp> reportDeferred();
  // Reported; with the reception still incomplete it is reported again at the next pass.
  void deferredReported(bool receptionComplete);
  // The reception as a deferred command finds it: as the window counts it in r (a command that
  // waits for it, a new download asked for, the choice cancelled), else as the thread says.
  static bool receptionComplete(const SessionRequests& r, bool threadSaysComplete);
  bool receptionComplete(bool threadSaysComplete) const;
  // The thread has said how the reception stands: the window's count of it asked before `taken`
  // gives way.
  void receptionServed(const SessionRequests& taken);

  // A recount of the receive progress the window asked for (after a copy or swap) and how often
  // it was asked; receiveRecountServed(asked) once the progress holds it or a later count.
  // The same of the send progress, for a Send that joined the pass in hand.
  struct Recount {
    std::optional<int> count;
    unsigned long asked = 0;
  };
  Recount receiveRecount() const;
  void receiveRecountServed(unsigned long asked);
  Recount sendRecount() const;
  void sendRecountServed(unsigned long asked);
  // A copy (swap) that waits and has not been reported, with no item (and no swap item) still
  // asked for: true once, the report is marked.
  bool takeCopyResume();
  bool takeSwapResume();

  // The groups: the one the thread refreshes must be the only one waiting.
  bool onlyGroupWaiting(core::WaitingGroup group) const;
  // The data of a waiting group came: the window's refresh takes this group.
  void groupDataArrived(core::WaitingGroup group);
  // The fetch a group waited for is over; the refresh it asked for stays.
  void waitServed(core::WaitingGroup group);
  void forgetShown(core::ShownGroup group) { m_control.forgetShown(group); }
  // The system programs' stage: the group shown of System, Ports and Extension Numbering (the
  // last that is shown) becomes the only one waiting.
  void systemProgramsWait();

 private:
  SessionControl& m_control;
};

}  // namespace qx::session
