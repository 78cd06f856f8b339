#pragma once
// A scroll area that asks for the whole of what it holds: its size hint is its contents' full
// size (Qt's own stops at a few dozen lines), so the window grows to show all of it, and it
// scrolls only where the screen ends. Whenever the contents' layout changes, so does the hint.
#include <QScrollArea>

namespace qx::gui {

class ContentScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit ContentScrollArea(QWidget* parent = nullptr);

  // Holds `contents`, resized with the area but never below its minimum size hint.
  void setContents(QWidget* contents);
  // The least the area asks for, whatever it holds. (An explicit minimum size on the contents
  // would take the place of their minimum size hint, and they would no longer scroll.)
  void setLeastSize(QSize size);
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize m_least;
};

}  // namespace qx::gui
