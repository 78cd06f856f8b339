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

// Removes the checks of every control below `scope`: a window that is going is not left by the
// user, and its checks must not run on controls half destroyed.
void dropFocusChecks(QWidget* scope);

// Runs the check of the field that has the focus inside `scope` (its window's focus field).
// True when there is none, it passed, or a check is already running.
bool runFocusedFieldCheck(QWidget* scope);

}  // namespace qx::gui
