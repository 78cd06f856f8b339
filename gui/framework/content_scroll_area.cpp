#include "gui/framework/content_scroll_area.h"

#include <QEvent>
#include <QScrollBar>

namespace qx::gui {

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
}

void ContentScrollArea::setContents(QWidget* contents) {
  setWidget(contents);
  contents->installEventFilter(this);
  updateGeometry();
}

void ContentScrollArea::setLeastSize(QSize size) {
  m_least = size;
  updateGeometry();
}

QSize ContentScrollArea::sizeHint() const {
  const QWidget* contents = widget();
  if (contents == nullptr) return QScrollArea::sizeHint();
  QSize size = contents->sizeHint().expandedTo(contents->minimumSizeHint()).expandedTo(m_least);
  // Where the window could not grow enough in one direction, that direction's scroll bar takes
  // room from the other: it is asked for as well.
  if (horizontalScrollBar()->isVisibleTo(this))
    size.rheight() += horizontalScrollBar()->sizeHint().height();
  if (verticalScrollBar()->isVisibleTo(this))
    size.rwidth() += verticalScrollBar()->sizeHint().width();
  const int frame = 2 * frameWidth();
  return size + QSize(frame, frame);
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
  const bool bar = watched == horizontalScrollBar() || watched == verticalScrollBar();
  if (bar && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) updateGeometry();
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace qx::gui
