#pragma once
// Serial exchanges the window starts (a connection, a close, a utility, a slot command, the
// online dialogs' own) wait for seconds, a card save for minutes. They run on a worker thread
// while the dialog's thread keeps handling events, so the window never freezes; what the exchange
// must show or ask on the way is handed back to the dialog's thread.
#include <functional>

class QWidget;

namespace qx::gui {

// Runs work on its own thread and returns when it is done. Meanwhile `busy` (when given) is
// disabled and the wait cursor shows. Called on the user-interface thread.
void runWhileResponsive(QWidget* busy, const std::function<void()>& work);

// Runs fn on the user-interface thread and waits for it (directly when already there). The wait
// cursor of runWhileResponsive is lifted meanwhile, so a message box gets the normal arrow.
void runOnUiThread(const std::function<void()>& fn);

// True while runWhileResponsive is running work.
bool responsiveRunActive();

}  // namespace qx::gui
