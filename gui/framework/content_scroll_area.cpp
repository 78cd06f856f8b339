#include "gui/framework/content_scroll_area.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>

namespace qx::gui {

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
}

void ContentScrollArea::setContents(QWidget* contents) {
  setWidget(contents);
  contents->installEventFilter(this);
  updateGeometry();
}

QSize ContentScrollArea::sizeHint() const {
  const QWidget* contents = widget();
  if (contents == nullptr) return QScrollArea::sizeHint();
  QSize size = contents->sizeHint()
                   .expandedTo(contents->minimumSizeHint())
                   .expandedTo(contents->minimumSize());
  // Where the screen cannot hold one direction, that direction's scroll bar takes room from the
  // other.
  const QSize screen = this->screen()->availableGeometry().size();
  const QSize full = size;
  if (full.height() > screen.height()) size.rwidth() += verticalScrollBar()->sizeHint().width();
  if (full.width() > screen.width()) size.rheight() += horizontalScrollBar()->sizeHint().height();
  const int frame = 2 * frameWidth();
  return size + QSize(frame, frame);
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace qx::gui
