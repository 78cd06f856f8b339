#pragma once
// Windows take the size their contents need: every control at least its size hint at the
// desktop's font, the whole title in the title bar. The size is fixed, so the window manager
// draws no resize border, and it follows the contents whenever their layout changes. A window
// that would be larger than the screen is held to the screen; its contents then scroll
// (ContentScrollArea).
#include <QSize>

class QMessageBox;
class QWidget;

namespace qx::gui {

enum class WindowFit {
  Exact,        // the contents' size, growing and shrinking with them
  NeverShrink,  // grows with its contents and keeps its size when they shrink (the main dialog)
};

// Outer width a title bar needs to show the window's title whole beside its icon and buttons.
int titleBarWidth(const QWidget* window);

// Sizes `window` now, and again whenever its layout, title, font or style changes.
void fitWindowToContents(QWidget* window, WindowFit fit = WindowFit::Exact);

// A message box sizes itself to its text; this makes it wide enough for its title as well. Call
// it once the title, text, icon and buttons are set.
void makeRoomForTitle(QMessageBox& box);

}  // namespace qx::gui
