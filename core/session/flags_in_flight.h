#pragma once
// The change flags of one program while the send pass sends it. When its row starts, the flags
// that mark the program are taken from the program's flags (under the database lock) and its
// senders work on a copy of them; a page store made while the frames are on the wire marks the
// program's flags again and so stays marked for the next Send. When the row ends, whatever the
// senders could not send is given back.
#if defined(QX_WINDOW_SIDE) && !defined(QX_THREAD_OWNER)
#error "Only the bridge that owns the communication thread includes it: use SessionControl."
#endif

#include <memory>
#include <vector>

#include "core/database/change_flags.h"

namespace qx::session {

class FlagsInFlight {
 public:
  FlagsInFlight(qx::core::ChangeFlags& live, int program, int model);
  ~FlagsInFlight();
  FlagsInFlight(const FlagsInFlight&) = delete;
  FlagsInFlight& operator=(const FlagsInFlight&) = delete;

  // The flags the senders see and clear.
  qx::core::ChangeFlags& copy() { return *m_copy; }

  // wentThrough: the whole program was sent (nothing failed, nothing cut short); every flag
  // that marked it is then cleared. Otherwise what its senders cleared stays cleared and the
  // rest is given back.
  void finish(bool wentThrough);

 private:
  qx::core::ChangeFlags& m_live;
  int m_program;
  int m_model;
  std::unique_ptr<qx::core::ChangeFlags> m_copy;
  std::vector<int> m_before;
  std::vector<bool> m_taken;
  bool m_finished = false;
};

}  // namespace qx::session
