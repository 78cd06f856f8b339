#include "core/session/status_display.h"

#include <algorithm>

#include "core/session/session_control.h"

namespace qx::session {

std::string portStatusText() {
  const SessionControl& control = g_session_control;
  if (control.requestedItem() || control.reReceiveRequested()) return "Waiting for port data";
  if (control.remote()) return "Remote Connection";
  if (control.local()) return "Local Connection";
  return {};
}

ProgressDisplay sendProgress(int count, int left, bool waiting) {
  if (left == 0) return {};
  const int done = std::clamp(count - left, 0, std::max(count, 0));
  ProgressDisplay d;
  d.text = "Sending " + std::to_string(done) + " of " + std::to_string(count);
  if (waiting) d.text += TEXT_WAITING_FOR_SYSTEM;
  d.percent = count > 0 ? done * 100 / count : 0;
  return d;
}

ProgressDisplay receiveProgress(int total, int left, bool waiting) {
  if (left == total) return {};
  const int done = std::clamp(total - left, 0, std::max(total, 0));
  ProgressDisplay d;
  d.text = "Receiving " + std::to_string(done) + " of " + std::to_string(total);
  if (waiting) d.text += TEXT_WAITING_FOR_SYSTEM;
  d.percent = total > 0 ? done * 100 / total : 0;
  return d;
}

}  // namespace qx::session
