#include "gui/shell/main_status_bar.h"

#include <QLabel>
#include <algorithm>

#include "gui/framework/control_id.h"
#include "gui/shell/programming_main_dlg.h"

namespace qx::gui {

std::array<int, 4> statusPaneEdges(int outerWidth) {
  const int q = outerWidth / 4;
  return {static_cast<int>(q * 0.75), static_cast<int>(q * 0.59 + q * 0.75),
          static_cast<int>(q * 1.34 + 2 * (q * 0.67)), 4 * q};
}

MainStatusBar::MainStatusBar(QWidget* parent) : QFrame(parent) {
  setControlId(this, kStatusBarId);
  setMinimumHeight(25);
  for (int i = 0; i < 4; ++i) {
    auto* pane = new QLabel(this);
    pane->setObjectName(QStringLiteral("pane%1").arg(i));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setContentsMargins(3, 0, 3, 0);
    m_panes[i] = pane;
  }
}

void MainStatusBar::setPaneText(int pane, const QString& text) {
  if (pane < 0 || pane >= 4 || m_panes[pane]->text() == text) return;
  m_panes[pane]->setText(text);
  // The dialog lays itself out again only when the bar needs another size: the progress text
  // changes many times a second and would otherwise lay out the whole window each time.
  const QSize hint = sizeHint();
  if (hint == m_askedSize) return;
  m_askedSize = hint;
  updateGeometry();
}

QString MainStatusBar::paneText(int pane) const {
  return pane >= 0 && pane < 4 ? m_panes[pane]->text() : QString();
}

void MainStatusBar::setPanes(int outerWidth) {
  m_outerWidth = outerWidth;
  m_edges = statusPaneEdges(outerWidth);
  // Placed by hand: the panes follow the width and never hold the dialog at one.
  int left = 0;
  for (int i = 0; i < 4; ++i) {
    m_panes[i]->setGeometry(left, 0, std::max(0, m_edges[i] - left), height());
    left = m_edges[i];
  }
}

QSize MainStatusBar::sizeHint() const {
  std::array<int, 4> need{};
  int height = minimumHeight();
  for (int i = 0; i < 4; ++i) {
    const QSize hint = m_panes[i]->sizeHint();
    if (!m_panes[i]->text().isEmpty()) need[i] = hint.width();
    height = std::max(height, hint.height());
  }
  // The edges follow the outer width; the bar itself spans the client width.
  const QWidget* dialog = window();
  const int frame = dialog->frameGeometry().width() - dialog->width();
  // The narrowest outer width, in steps of the quarter the edges are made of, that fits them all.
  for (int outer = 4;; outer += 4) {
    const auto edges = statusPaneEdges(outer);
    const int widths[] = {edges[0], edges[1] - edges[0], edges[2] - edges[1],
                          outer - frame - edges[2]};
    bool fits = true;
    for (int i = 0; i < 4; ++i) fits = fits && widths[i] >= need[i];
    if (fits) return {outer - frame, height};
  }
}

void MainStatusBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  setPanes(m_outerWidth);
}

}  // namespace qx::gui
