#pragma once
// What the status bar shows of an online session, as the window's handlers of the thread's
// messages read it: pane 0's connection line, pane 1's progress text and the progress bar. The
// window's side: these read the session object and the counts it hands out, never the thread.
#include <string>

namespace qx::session {

// Status pane 0 around port fetches: "Waiting for port data", else the connection.
std::string portStatusText();

// The progress texts of status pane 1 and the progress bar.
struct ProgressDisplay {
  std::string text;  // empty: the pane is emptied
  int percent = 0;   // 0 to 100
  bool operator==(const ProgressDisplay&) const = default;
};
// "Sending " done " of " count while programs are left; done = count - left.
// While the system leaves a wait long unanswered (waiting), the text says so.
ProgressDisplay sendProgress(int count, int left, bool waiting = false);
// "Receiving " done " of " total while blocks are left; done never above the total.
ProgressDisplay receiveProgress(int total, int left, bool waiting = false);
inline constexpr const char* TEXT_WAITING_FOR_SYSTEM = ", waiting for the system";

}  // namespace qx::session
