#include "gui/pages/dss_console/dss_console_picture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qx::gui {
namespace {

// The template's areas in dialog units: strips x 14, 447 wide, 18 high, by row.
constexpr int kStripX = 14, kStripW = 447, kStripH = 18;
constexpr int kStripY[DssConsolePicture::kMaxRows] = {42, 73, 103, 133, 164, 195};
constexpr int kBottomY = 226, kBottomH = 8;
constexpr int kColumnX[11] = {17, 60, 104, 148, 192, 235, 279, 322, 366, 408, 452};
constexpr int kColumnY = 42, kColumnW = 8, kColumnH = 191;
constexpr int kButtonX[10] = {24, 68, 112, 155, 199, 242, 286, 330, 373, 416};
constexpr int kButtonY[DssConsolePicture::kMaxRows] = {64, 94, 124, 155, 186, 216};
constexpr int kButtonW = 19, kButtonH = 8;
// The picture covers the template from here, with a margin round the areas.
constexpr int kOriginX = 10, kOriginY = 38, kExtentX = 470, kExtentY = 240;

constexpr double kLabelX[10] = {0.015,  0.113, 0.21,   0.3075, 0.4055,
                                0.5025, 0.601, 0.6975, 0.7965, 0.88975};
// The second set, a little further left, for the one row of a picture that uses it.
constexpr double kSecondLabelX[10] = {0.01275, 0.113,  0.2085, 0.3055, 0.402,
                                      0.4985,  0.5952, 0.6942, 0.7908, 0.8887};
constexpr double kNumberX[10] = {0.0875, 0.182,  0.2805, 0.37775, 0.47575,
                                 0.574,  0.6712, 0.7695, 0.864,   0.9615};
// The five-row picture moves its three-digit numbers left: row 4's "100" and all of row 5.
constexpr double kRow4TenthX = 0.953;
constexpr double kRow5NumberX[10] = {0.0785, 0.17425, 0.2726, 0.3695, 0.46775,
                                     0.5655, 0.662,   0.7612, 0.8545, 0.953};

int at(int size, double fraction) { return static_cast<int>(static_cast<double>(size) * fraction); }

double columnFraction(int column) {
  switch (column) {
    case 2:
    case 8:
    case 9:
    case 10:
      return 0.225;
    case 11:
      return 0.24;
    default:
      return 0.1;
  }
}

const QColor kText(1, 0, 0);

// The labels in the desktop's font, the numbers in its heaviest weight.
QFont pictureFont(const QFont& base, bool bold) {
  QFont f(base);
  f.setWeight(bold ? QFont::Black : QFont::Normal);
  return f;
}

// `font` or a smaller size of it in which `text` is at most `width` pixels wide.
QFont fittedFont(const QFont& font, const QString& text, int width) {
  QFont f(font);
  if (QFontMetrics(f).horizontalAdvance(text) <= width) return f;
  if (f.pixelSize() <= 0) f.setPixelSize(QFontMetrics(f).height());
  for (int size = f.pixelSize(); size > 6 && QFontMetrics(f).horizontalAdvance(text) > width;) {
    f.setPixelSize(--size);
  }
  return f;
}

// Where key number `c` (0-based) of strip `row` starts, as a fraction of the strip's width.
double numberFraction(int row, int c, bool shortRows) {
  if (shortRows && row == 5) return kRow5NumberX[c];
  if (shortRows && row == 4 && c == DssConsolePicture::kColumns - 1) return kRow4TenthX;
  return kNumberX[c];
}

// Positions in dialog units: column line 1..11, and the start of a label (of the first set: the
// second stands no further right in any column, so it has room wherever the first has).
double lineUnits(int column) { return kColumnX[column - 1] + kColumnW * columnFraction(column); }
double labelUnits(int c) { return kStripX + kStripW * kLabelX[c]; }
// The longest label the key pages build themselves (a hotline to a four-digit extension):
// every such label fits between its key's column lines; a longer one from a file is drawn
// smaller.
const QString kLongestBuiltLabel = QStringLiteral("Hotline 0000");
// Room left between a text and the line after it, in pixels.
constexpr int kTextGap = 3;

}  // namespace

// Two thirds of a line of text high, about three digits wide.
QSize DssKeyButton::sizeHint() const {
  if (!m_hint.isValid()) {
    const QFontMetrics fm(font());
    m_hint = {fm.horizontalAdvance(QStringLiteral("000")) + 4, fm.height() * 2 / 3 + 2};
  }
  return m_hint;
}

QSize DssKeyButton::minimumSizeHint() const { return sizeHint(); }

void DssKeyButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) m_hint = QSize();
  QPushButton::changeEvent(event);
}

DssConsolePicture::DssConsolePicture(int rows, int firstKey, QWidget* parent, int secondLabelRow)
    : KeyPicture(kColumns * kMaxRows, firstKey, parent),
      m_rows(std::clamp(rows, 1, kMaxRows)),
      m_secondLabelRow(secondLabelRow) {
  setObjectName(QStringLiteral("DssConsolePicture"));
  updateScale();
}

void DssConsolePicture::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    updateScale();
    placeButtons();
  }
}

void DssConsolePicture::keyButtonSet(int key, QPushButton* button) {
  if (button != nullptr && (key - 1) / kColumns >= m_rows) button->hide();
  updateScale();
  placeButtons();
}

QString DssConsolePicture::keyNumberText(int key) const {
  return drawnKeyNumber(firstKey() - 1 + key);
}

DssStripGeometry DssConsolePicture::stripGeometry(int row, QSize size, bool shortRows,
                                                  bool secondLabels) {
  const int w = size.width(), h = size.height();
  DssStripGeometry g;
  const int x0 = at(w, shortRows ? 0.011 : 0.009);
  const int x1 = at(w, 0.984);
  if (row == 1) {
    g.lines.emplace_back(x0, at(h, 0.015), x1, at(h, 0.015));
  } else {
    g.lines.emplace_back(x0, at(h, 0.075), x1, at(h, 0.075));
    g.lines.emplace_back(x0, at(h, 0.15), x1, at(h, 0.15));
  }
  g.rect = QRect(QPoint(at(w, 0.009), at(h, row == 1 ? 0.095 : 0.15)),
                 QPoint(at(w, 0.985), at(h, 1.05)));
  for (int c = 0; c < kColumns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    g.labels[i] = QPoint(at(w, secondLabels ? kSecondLabelX[i] : kLabelX[i]), at(h, 0.37));
    g.numbers[i] = QPoint(at(w, numberFraction(row, c, shortRows)), at(h, 1.1));
  }
  return g;
}

QLine DssConsolePicture::bottomEdge(QSize size, bool) {
  const int y = at(size.height(), 0.075);
  return {at(size.width(), 0.009), y, at(size.width(), 0.985), y};
}

QLine DssConsolePicture::columnLine(int column, QSize size, bool shortRows) {
  const int x = at(size.width(), columnFraction(column));
  return {x, at(size.height(), 0.001), x, at(size.height(), shortRows ? 0.81 : 0.965)};
}

// ---- Places ------------------------------------------------------------------------------

void DssConsolePicture::updateScale() {
  // Dialog units as the template's font gives them, grown until every button fits and every
  // label and key number stands clear of the column line after it, at the desktop's font.
  double sx = 1.5, sy = 1.625;
  for (int key = 1; key <= keyCount(); ++key) {
    const QPushButton* b = keyButton(key);
    if (b == nullptr) continue;
    const QSize min = b->minimumSizeHint();
    sx = std::max(sx, static_cast<double>(min.width()) / kButtonW);
    sy = std::max(sy, static_cast<double>(min.height()) / kButtonH);
  }
  const QFontMetrics labels(pictureFont(font(), false));
  const QFontMetrics numbers(pictureFont(font(), true));
  const auto room = [&sx](int width, double units) {
    sx = std::max(sx, (width + 2 * kTextGap) / units);
  };
  for (int c = 0; c < kColumns; ++c) {
    room(labels.horizontalAdvance(kLongestBuiltLabel), lineUnits(c + 2) - labelUnits(c));
    // A number too wide for its place moves left towards its key's button.
    for (int row = 1; row <= m_rows; ++row)
      room(numbers.horizontalAdvance(keyNumberText((row - 1) * kColumns + c + 1).trimmed()),
           lineUnits(c + 2) - (kButtonX[c] + kButtonW));
  }
  // A label inside its strip, below the strip's lines; a number between its strip and the next.
  const double labelRoom = kStripH * (1.0 - 0.37);
  int pitch = kBottomY - kStripY[kMaxRows - 1];
  for (int r = 1; r < kMaxRows; ++r) pitch = std::min(pitch, kStripY[r] - kStripY[r - 1]);
  const double numberRoom = pitch - kStripH * 1.1;
  sy = std::max(sy, (labels.height() + kTextGap) / labelRoom);
  sy = std::max(sy, (numbers.height() + kTextGap) / numberRoom);
  if (sx != m_sx || sy != m_sy) {
    m_sx = sx;
    m_sy = sy;
    updateGeometry();
  }
}

QRect DssConsolePicture::place(int x, int y, int w, int h) const {
  const int left = static_cast<int>(std::lround((x - kOriginX) * m_sx));
  const int top = static_cast<int>(std::lround((y - kOriginY) * m_sy));
  const int right = static_cast<int>(std::lround((x + w - kOriginX) * m_sx));
  const int bottom = static_cast<int>(std::lround((y + h - kOriginY) * m_sy));
  return {left, top, right - left, bottom - top};
}

QRect DssConsolePicture::stripRect(int row) const {
  if (row < 1 || row > kMaxRows) return {};
  return place(kStripX, kStripY[row - 1], kStripW, kStripH);
}

// The five-row picture's bottom edge is the sixth strip's area.
QRect DssConsolePicture::bottomRect() const {
  if (m_rows < kMaxRows) return place(kStripX, kStripY[m_rows], kStripW, kStripH);
  return place(kStripX, kBottomY, kStripW, kBottomH);
}

QRect DssConsolePicture::columnRect(int column) const {
  if (column < 1 || column > 11) return {};
  return place(kColumnX[column - 1], kColumnY, kColumnW, kColumnH);
}

void DssConsolePicture::placeButtons() {
  for (int key = 1; key <= keyCount(); ++key) {
    QPushButton* b = keyButton(key);
    if (b == nullptr) continue;
    const int row = (key - 1) / kColumns, column = (key - 1) % kColumns;
    QRect r = place(kButtonX[column], kButtonY[row], kButtonW, kButtonH);
    r.setSize(r.size().expandedTo(b->minimumSizeHint()));
    b->setGeometry(r);
  }
}

QSize DssConsolePicture::sizeHint() const {
  const QRect all = place(kOriginX, kOriginY, kExtentX - kOriginX, kExtentY - kOriginY);
  return all.size();
}

void DssConsolePicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButtons();
}

// ---- Texts -------------------------------------------------------------------------------

int DssConsolePicture::columnLineX(int column) const {
  const QRect area = columnRect(column);
  return area.left() + columnLine(column, area.size(), m_rows < kMaxRows).x1();
}

DssKeyText DssConsolePicture::labelText(int key) const {
  if (key < 1 || key > kColumns * m_rows) return {};
  const int row = (key - 1) / kColumns + 1, c = (key - 1) % kColumns;
  const QRect area = stripRect(row);
  const DssStripGeometry g =
      stripGeometry(row, area.size(), m_rows < kMaxRows, row == m_secondLabelRow);
  DssKeyText t;
  t.text = label(key);
  const QPoint at = area.topLeft() + g.labels[static_cast<std::size_t>(c)];
  // A label ends before the column line after it: a smaller face keeps a long one whole.
  t.font = fittedFont(pictureFont(font(), false), t.text, columnLineX(c + 2) - kTextGap - at.x());
  const QFontMetrics metrics(t.font);
  t.rect = QRect(at, QSize(metrics.horizontalAdvance(t.text), metrics.height()));
  return t;
}

DssKeyText DssConsolePicture::numberText(int key) const {
  if (key < 1 || key > kColumns * m_rows) return {};
  const int row = (key - 1) / kColumns + 1, c = (key - 1) % kColumns;
  const QRect area = stripRect(row);
  const DssStripGeometry g = stripGeometry(row, area.size(), m_rows < kMaxRows);
  DssKeyText t;
  t.text = keyNumberText(key);
  t.font = pictureFont(font(), true);
  const QFontMetrics metrics(t.font);
  const QPoint at = area.topLeft() + g.numbers[static_cast<std::size_t>(c)];
  // The number ends before the column line after it, at its place or left of it; its leading
  // blanks are no part of what is seen.
  const int width = metrics.horizontalAdvance(t.text);
  const int x = std::min(at.x(), columnLineX(c + 2) - kTextGap - width);
  const int blanks = width - metrics.horizontalAdvance(t.text.trimmed());
  t.rect = QRect(QPoint(x + blanks, at.y()), QSize(width - blanks, metrics.height()));
  t.text = t.text.trimmed();
  return t;
}

// ---- Drawing -----------------------------------------------------------------------------

void DssConsolePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const bool shortRows = m_rows < kMaxRows;
  const QPen pen(Qt::black, 1);
  // Row 4 first, as its area comes first in the template's numbering.
  std::vector<int> order{4, 1, 2, 3, 5, 6};
  order.erase(std::remove_if(order.begin(), order.end(), [this](int r) { return r > m_rows; }),
              order.end());
  for (int row : order) {
    const QRect area = stripRect(row);
    const DssStripGeometry g = stripGeometry(row, area.size(), shortRows);
    p.save();
    p.translate(area.topLeft());
    p.setPen(pen);
    for (const QLine& line : g.lines) p.drawLine(line);
    const QRect box(g.rect.topLeft(), g.rect.bottomRight() - QPoint(1, 1));
    p.fillRect(box, Qt::white);
    p.drawRect(box);
    p.restore();
    p.setPen(kText);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    for (int c = 0; c < kColumns; ++c) {
      const DssKeyText label = labelText((row - 1) * kColumns + c + 1);
      if (label.text.isEmpty()) continue;
      p.setFont(label.font);
      p.drawText(label.rect.left(), label.rect.top() + QFontMetrics(label.font).ascent(),
                 label.text);
    }
    p.setBackgroundMode(Qt::TransparentMode);
    for (int c = 0; c < kColumns; ++c) {
      const DssKeyText number = numberText((row - 1) * kColumns + c + 1);
      p.setFont(number.font);
      p.drawText(number.rect.left(), number.rect.top() + QFontMetrics(number.font).ascent(),
                 number.text);
    }
  }
  p.setPen(pen);
  const QRect bottom = bottomRect();
  p.drawLine(bottomEdge(bottom.size(), shortRows).translated(bottom.topLeft()));
  for (int column = 1; column <= 11; ++column) {
    const QRect area = columnRect(column);
    p.drawLine(columnLine(column, area.size(), shortRows).translated(area.topLeft()));
  }
}

}  // namespace qx::gui
