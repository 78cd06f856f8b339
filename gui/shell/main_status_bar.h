#pragma once
// The main dialog's status bar: four panes whose right edges follow the dialog's width. It asks
// for the width at which every pane shows its whole text, so the dialog grows rather than cut one.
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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<QLabel*, 4> m_panes{};
  std::array<int, 4> m_edges{};
  int m_outerWidth = 0;
  QSize m_askedSize;  // the size hint the dialog's layout was last told of
};

}  // namespace qx::gui
