#include "gui/shell/main/main_status_bar.h"

#include <QLabel>
#include <algorithm>

#include "gui/framework/control_id.h"
#include "gui/shell/main/programming_main_dlg.h"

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
    // Pane 3 shows the data file's title: a name that looks like markup is shown as it stands.
    pane->setTextFormat(Qt::PlainText);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setContentsMargins(3, 0, 3, 0);
    m_panes[i] = pane;
  }
}

void MainStatusBar::setPaneText(int pane, const QString& text) {
  if (pane < 0 || pane >= 4 || m_panes[pane]->text() == text) return;
  m_panes[pane]->setText(text);
  if (edgesFor(m_outerWidth) != m_edges) setPanes(m_outerWidth);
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

int MainStatusBar::need(int pane) const { return m_panes[pane]->sizeHint().width(); }

int MainStatusBar::frameWidth() const {
  const QWidget* dialog = window();
  return dialog->frameGeometry().width() - dialog->width();
}

std::array<int, 4> MainStatusBar::edgesFor(int outerWidth) const {
  std::array<int, 4> edges = statusPaneEdges(outerWidth);
  const int want = edges[0] + need(1);
  if (!m_panes[2]->text().isEmpty() || want <= edges[1]) return edges;
  // The bar ends at the client's edge; pane 1 reaches as far as panes 2 and 3 leave room.
  const int furthest = outerWidth - frameWidth() - need(3) - need(2);
  edges[1] = std::max(edges[1], std::min(want, furthest));
  edges[2] = std::max(edges[2], edges[1] + need(2));
  return edges;
}

void MainStatusBar::setPanes(int outerWidth) {
  m_outerWidth = outerWidth;
  m_edges = edgesFor(outerWidth);
  // Placed by hand: the panes follow the width and never hold the dialog at one.
  int left = 0;
  for (int i = 0; i < 4; ++i) {
    m_panes[i]->setGeometry(left, 0, std::max(0, m_edges[i] - left), height());
    left = m_edges[i];
  }
  emit panesLaidOut();
}

QSize MainStatusBar::sizeHint() const {
  std::array<int, 4> needs{};
  int height = minimumHeight();
  for (int i = 0; i < 4; ++i) {
    needs[i] = need(i);
    height = std::max(height, m_panes[i]->sizeHint().height());
  }
  // The edges follow the outer width; the bar itself spans the client width.
  const int frame = frameWidth();
  // The narrowest outer width, in steps of the quarter the edges are made of, that fits them all.
  for (int outer = 4;; outer += 4) {
    const auto edges = edgesFor(outer);
    const int widths[] = {edges[0], edges[1] - edges[0], edges[2] - edges[1],
                          outer - frame - edges[2]};
    bool fits = true;
    for (int i = 0; i < 4; ++i) fits = fits && widths[i] >= needs[i];
    if (fits) return {outer - frame, height};
  }
}

void MainStatusBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  setPanes(m_outerWidth);
}

}  // namespace qx::gui
