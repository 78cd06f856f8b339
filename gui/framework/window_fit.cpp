#include "gui/framework/window_fit.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace qx::gui {
namespace {

// What the window manager adds around the client area: measured once the window is shown,
// estimated from the style before.
QSize frameExtra(const QWidget* window) {
  const QSize measured = window->frameGeometry().size() - window->geometry().size();
  if (window->isVisible() && !measured.isEmpty()) return measured;
  const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  const int border = 4;
  return {2 * border, bar + 2 * border};
}

class WindowFitter : public QObject {
 public:
  WindowFitter(QWidget* window, WindowFit fit) : QObject(window), m_window(window), m_fit(fit) {
    window->installEventFilter(this);
  }

  void fit() {
    if (m_fitting || !m_window->isWindow()) return;
    m_fitting = true;
    const QSize frame = frameExtra(m_window);
    QSize need = m_window->sizeHint().expandedTo(m_window->minimumSizeHint());
    if (QLayout* layout = m_window->layout(); layout != nullptr && layout->hasHeightForWidth())
      need.setHeight(std::max(need.height(), layout->totalHeightForWidth(need.width())));
    need.setWidth(std::max(need.width(), titleBarWidth(m_window) - frame.width()));
    const QSize screen = m_window->screen()->availableGeometry().size() - frame;
    QSize size = need.boundedTo(screen);
    if (m_fit == WindowFit::NeverShrink && m_fitted) size = size.expandedTo(m_window->size());
    if (m_window->minimumSize() != size || m_window->maximumSize() != size)
      m_window->setFixedSize(size);
    m_fitted = true;
    if (m_window->isVisible()) keepOnScreen();
    m_fitting = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_window) return false;
    switch (event->type()) {
      case QEvent::LayoutRequest:
      case QEvent::WindowTitleChange:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        fit();
        break;
      case QEvent::Show:
        keepOnScreen();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // A window that grew past the screen's edge moves back inside it.
  void keepOnScreen() {
    const QRect area = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) m_window->move(at);
  }

  QWidget* m_window;
  WindowFit m_fit;
  bool m_fitting = false;
  bool m_fitted = false;
};

}  // namespace

int titleBarWidth(const QWidget* window) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The icon and the minimise, maximise and close buttons are each about as wide as the bar is
  // high; one more for the gaps and the bar's ends.
  const int button = metrics.height() + 8;
  return metrics.horizontalAdvance(window->windowTitle()) + 5 * button;
}

void fitWindowToContents(QWidget* window, WindowFit fit) {
  static const char* const kFitted = "qxWindowFit";
  if (window->property(kFitted).isValid()) return;
  window->setProperty(kFitted, static_cast<int>(fit));
  (new WindowFitter(window, fit))->fit();
}

void makeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  // The box takes its width from its layout: an empty row as wide as the title needs widens it.
  const QMargins margins = grid->contentsMargins();
  const int width =
      titleBarWidth(&box) - frameExtra(&box).width() - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace qx::gui
