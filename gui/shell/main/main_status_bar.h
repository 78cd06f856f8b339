#pragma once
// The main dialog's status bar: four panes whose right edges follow the dialog's width. Pane 2
// shows nothing but the progress bar over it, so a text of pane 1 longer than its share takes
// pane 2's room, and what pane 3's text leaves (the progress bar keeps over pane 2). The bar
// asks for the width at which every pane shows its whole text, so the dialog grows rather than
// cut one.
#include <QFrame>
#include <array>

class QLabel;

namespace qx::gui {

class MainStatusBar : public QFrame {
  Q_OBJECT
 public:
  explicit MainStatusBar(QWidget* parent);

  void setPaneText(int pane, const QString& text);
  QString paneText(int pane) const;
  // Right edges as the panes are laid out now, from the bar's left.
  std::array<int, 4> paneEdges() const { return m_edges; }
  // Lays the panes out for a dialog of this outer width.
  void setPanes(int outerWidth);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // The panes moved: what lies over a pane follows it.
  void panesLaidOut();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The width pane i needs to show its text (its frame alone when it is empty).
  int need(int pane) const;
  // What the window manager adds to the dialog's width.
  int frameWidth() const;
  // The right edges for this outer width and the texts shown.
  std::array<int, 4> edgesFor(int outerWidth) const;

  std::array<QLabel*, 4> m_panes{};
  std::array<int, 4> m_edges{};
  int m_outerWidth = 0;
  QSize m_askedSize;  // the size hint the dialog's layout was last told of
};

}  // namespace qx::gui
