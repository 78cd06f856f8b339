#pragma once
// Kill-focus checks. A control's check runs whenever it loses the focus, except while a box or
// sub-dialog is up (the check's own message takes the focus away and must not run it again).
// A tab click or a menu command does not move the focus, so whatever leaves or commits a page
// first runs the check of the field that has the focus.
#include <functional>

class QWidget;

namespace qx::gui {

// Returns false when it refused the entry (it has said why).
using FocusCheck = std::function<bool()>;

// Replaces any check the control had; the check lives as long as the control.
void installFocusCheck(QWidget* control, FocusCheck check);

// Runs the check of the field that has the focus inside `scope` (its window's focus field).
// True when there is none, it passed, or a check is already running.
bool runFocusedFieldCheck(QWidget* scope);

// No check runs while one of these lives: a window being torn down loses its focus field
// without the user leaving it, and its controls are half gone.
class FocusChecksSuspended {
 public:
  FocusChecksSuspended();
  ~FocusChecksSuspended();
  FocusChecksSuspended(const FocusChecksSuspended&) = delete;
  FocusChecksSuspended& operator=(const FocusChecksSuspended&) = delete;

 private:
  bool m_wasRunning;
};

}  // namespace qx::gui
