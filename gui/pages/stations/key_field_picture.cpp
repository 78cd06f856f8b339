/*
 * Draws a telephone's 24 keys as a grid of four rows by six columns and keeps the real push
 * buttons lined up with the drawing. Cell geometry comes from the widget's current size through
 * cellRect, which painting, label rectangles and button placement share. A replaceable rule picks
 * a cell's fill at paint time; stationKeyFill and dssKeyFill are two shadings for a caller to bind
 * to a telephone type. Buttons are placed on a resize and as one is set, and painting reads their
 * geometry to put the number beside them.
 */
#include "gui/pages/stations/key_field_picture.h"

#include <QPainter>
#include <algorithm>

namespace qx::gui {
namespace {

const QColor kGrey(204, 202, 194);
const QColor kText(1, 0, 0);
constexpr int kMargin = 4;
// Indexed by key - 1, and the order is the mapping: key 1 has 1027, key 9 has 1028 and key 24 has
// 1045.
constexpr int kButtons[KeyFieldPicture::kKeys] = {1027, 1025, 1023, 1021, 1019, 1043, 1041, 1039,
                                                  1028, 1026, 1024, 1022, 1020, 1044, 1042, 1040,
                                                  1037, 1035, 1033, 1031, 1029, 1049, 1047, 1045};

QFont labelFont(const QFont& base) {
  QFont f = base;
  f.setWeight(QFont::Normal);
  return f;
}
QFont numberFont(const QFont& base) {
  QFont f = base;
  f.setPointSizeF(std::max(1.0, base.pointSizeF() * 0.85));
  f.setBold(true);
  return f;
}

}  // namespace

KeyCellFill stationKeyFill(int stationType, int key) {
  // Rows count from 0, so key 12 gives 11 / 6 = 1 and is still white for types 1 and 2, while key
  // 13 gives 2 and is grey.
  const int row = (key - 1) / KeyFieldPicture::kColumns;
  switch (stationType) {
    case 1:
    case 2:
      return row < 2 ? KeyCellFill::White : KeyCellFill::Grey;
    case 3:
    case 4:
      return KeyCellFill::White;
    case 9:
      if (key <= 4) return KeyCellFill::White;
      return key <= 6 ? KeyCellFill::None : KeyCellFill::Grey;
    default:
      return KeyCellFill::Grey;
  }
}

KeyCellFill dssKeyFill(int stationType, int key) {
  // Type 9 goes to grey here, so its keys 5 and 6 get a rectangle that stationKeyFill leaves out.
  if (stationType >= 1 && stationType <= 4) return stationKeyFill(stationType, key);
  return KeyCellFill::Grey;
}

int stationKeyButtonId(int key) {
  return key >= 1 && key <= KeyFieldPicture::kKeys ? kButtons[key - 1] : 0;
}

void KeyFieldPicture::addStationKeyButtons(const std::function<void(int)>& clicked) {
  addKeyButtons(stationKeyButtonId, clicked);
}

KeyFieldPicture::KeyFieldPicture(QWidget* parent)
    : KeyPicture(kKeys, 1, parent), m_rule([](int) { return KeyCellFill::Grey; }) {
  setObjectName(QStringLiteral("KeyFieldPicture"));
}

// A button set after the last resize would otherwise have no place until the next one.
void KeyFieldPicture::keyButtonSet(int, QPushButton*) { placeButtons(); }

void KeyFieldPicture::setRule(KeyCellRule rule) {
  m_rule = std::move(rule);
  update();
}

// The rule is called untested, so it must not be empty; the constructor's grey rule covers the
// time before setRule.
KeyCellFill KeyFieldPicture::fill(int key) const { return m_rule(key); }

QString KeyFieldPicture::keyNumberText(int key) { return drawnKeyNumber(key); }

QSize KeyFieldPicture::cellSize() const {
  const QFontMetrics fm(labelFont(font()));
  const QFontMetrics nm(numberFont(font()));
  int buttonHeight = fm.height() / 2 + 4;
  int buttonWidth = fm.horizontalAdvance(QStringLiteral("0000"));
  for (int key = 1; key <= kKeys; ++key)
    if (const QPushButton* b = keyButton(key)) {
      buttonHeight = std::max(buttonHeight, b->minimumSizeHint().height());
      buttonWidth = std::max(buttonWidth, b->minimumSizeHint().width());
    }
  const int width = std::max(fm.horizontalAdvance(QStringLiteral("Hotline 9999")) + 8,
                             buttonWidth + nm.horizontalAdvance(QStringLiteral("000")) + 12);
  return {width, fm.height() * 2 + buttonHeight + 6};
}

QSize KeyFieldPicture::sizeHint() const {
  const QSize cell = cellSize();
  return {cell.width() * kColumns + 2 * kMargin, cell.height() * 4 + 2 * kMargin};
}

QRect KeyFieldPicture::cellRect(int key) const {
  // Whole-pixel division leaves any rest at the right and bottom: at width 490 a cell is 482 / 6 =
  // 80 wide and 2 pixels stay over. Key 8 is row 1, column 1, so it starts at 4 + 80 = 84.
  const int w = (width() - 2 * kMargin) / kColumns;
  const int h = (height() - 2 * kMargin) / 4;
  const int row = (key - 1) / kColumns;
  const int column = (key - 1) % kColumns;
  return {kMargin + column * w, kMargin + row * h, w, h};
}

QRect KeyFieldPicture::labelRect(int key) const {
  const QRect cell = cellRect(key);
  const QPushButton* b = keyButton(key);
  const int buttonHeight = b != nullptr ? b->height() : cell.height() / 3;
  // With a cell 60 high and a button 20 high the label takes 32 pixels from 4 below the top, and
  // its outline ends just above the button, which placeButtons starts at 37.
  return {cell.left() + 3, cell.top() + 4, cell.width() - 6, cell.height() - buttonHeight - 8};
}

void KeyFieldPicture::placeButtons() {
  const QFontMetrics fm(labelFont(font()));
  for (int key = 1; key <= kKeys; ++key) {
    QPushButton* b = keyButton(key);
    if (b == nullptr) continue;
    const QRect cell = cellRect(key);
    const QSize size(std::max(b->minimumSizeHint().width(), fm.horizontalAdvance("0000")),
                     std::max(b->minimumSizeHint().height(), fm.height() / 2 + 4));
    b->setGeometry(cell.left() + cell.width() / 4, cell.bottom() - size.height() - 2, size.width(),
                   size.height());
  }
}

void KeyFieldPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButtons();
}

void KeyFieldPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  const QRect all(cellRect(1).topLeft(), cellRect(kKeys).bottomRight());
  // The grid: a single line at the top, a double line above each further row, the separators.
  p.drawLine(all.topLeft(), all.topRight());
  for (int row = 1; row < 4; ++row) {
    const int y = cellRect(row * kColumns + 1).top();
    p.drawLine(all.left(), y - 2, all.right(), y - 2);
    p.drawLine(all.left(), y, all.right(), y);
  }
  p.drawLine(all.bottomLeft(), all.bottomRight());
  for (int column = 0; column <= kColumns; ++column) {
    // The last line has no cell to its right: cellRect(7) would already be in the second row, so
    // the right edge is taken instead.
    const int x = column < kColumns ? cellRect(column + 1).left() : all.right();
    p.drawLine(x, all.top(), x, all.bottom());
  }
  for (int key = 1; key <= kKeys; ++key) {
    const QRect area = labelRect(key);
    const KeyCellFill f = fill(key);
    // None skips only the rectangle; label and number are still drawn.
    if (f != KeyCellFill::None) p.fillRect(area, f == KeyCellFill::White ? Qt::white : kGrey);
    if (f != KeyCellFill::None) p.drawRect(area);
    p.setPen(kText);
    p.setFont(labelFont(font()));
    // The whole label: a long one runs over into the next cell.
    p.drawText(area.left() + 2, area.top() + p.fontMetrics().ascent() + 1, label(key));
    p.setFont(numberFont(font()));
    const QPushButton* b = keyButton(key);
    const int x = b != nullptr ? b->geometry().right() + 6 : area.center().x();
    const int y = b != nullptr ? b->geometry().top() + p.fontMetrics().ascent()
                               : area.bottom() + p.fontMetrics().ascent();
    p.drawText(x, y, keyNumberText(key));
    // The text pen is still set here, and the next key's outline needs black.
    p.setPen(QPen(Qt::black, 1));
  }
}

}  // namespace qx::gui
