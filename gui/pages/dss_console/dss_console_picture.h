#pragma once
// The drawn DSS console behind a key page's buttons: a white label strip above each row of ten
// keys with the row's labels, each key's number in bold right of its button, ruling lines
// between the columns and a line under the last row. The console's areas keep their places in
// the page's template (dialog units); each is drawn by fractions of its own width and height,
// truncated toward zero, and the column lines are drawn last, across the strips.
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "gui/pages/common/key_picture.h"

namespace qx::gui {

// Where the elements of one strip fall, in the strip's own pixels.
struct DssStripGeometry {
  std::vector<QLine> lines;
  QRect rect;                        // left, top, right and bottom as drawn
  std::array<QPoint, 10> labels{};   // top-left of each label
  std::array<QPoint, 10> numbers{};  // top-left of each key number
};

// A key's label or number as drawn: its text, the font and the rectangle it takes, in the
// picture's pixels.
struct DssKeyText {
  QString text;
  QFont font;
  QRect rect;
};

// A console key's button: no text, as small as a key of the drawn console.
class DssKeyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The picture asks every button's size each time it places one: measured once per font.
  mutable QSize m_hint;
};

class DssConsolePicture : public KeyPicture {
  Q_OBJECT
 public:
  static constexpr int kColumns = 10;
  static constexpr int kMaxRows = 6;

  // `rows` of keys (6 or 5), numbered from `firstKey` (1 or 61); the labels of row
  // `secondLabelRow` (1..6, 0: none) stand at the second set of places.
  DssConsolePicture(int rows, int firstKey, QWidget* parent = nullptr, int secondLabelRow = 0);

  int rows() const { return m_rows; }
  int secondLabelRow() const { return m_secondLabelRow; }

  // The number drawn beside page key 1..60: "  1" to "  9", then "10" to "60", or "61" to "110".
  QString keyNumberText(int key) const;

  // Row 1..6 of a strip of `size` pixels; `shortRows`: the five-row picture's lines and numbers;
  // `secondLabels`: the labels at the second set of places.
  static DssStripGeometry stripGeometry(int row, QSize size, bool shortRows,
                                        bool secondLabels = false);
  // The line of a bottom edge and of column control 1..11.
  static QLine bottomEdge(QSize size, bool shortRows);
  static QLine columnLine(int column, QSize size, bool shortRows);

  // The pixel rectangles of the template's areas: strip of row 1..6, bottom edge, column 1..11.
  QRect stripRect(int row) const;
  QRect bottomRect() const;
  QRect columnRect(int column) const;
  // Where column line 1..11 is drawn, in the picture's pixels.
  int columnLineX(int column) const;
  // Page key 1..60's label and number as drawn (empty for a key beyond the rows).
  DssKeyText labelText(int key) const;
  DssKeyText numberText(int key) const;

  QSize sizeHint() const override;

 protected:
  // Page key 1..60's button goes on its row and column; a key beyond the rows is hidden.
  void keyButtonSet(int key, QPushButton* button) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect place(int x, int y, int w, int h) const;
  void placeButtons();
  void updateScale();

  int m_rows;
  int m_secondLabelRow;
  double m_sx = 1.5;
  double m_sy = 1.625;
};

}  // namespace qx::gui
