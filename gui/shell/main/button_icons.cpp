#include "gui/shell/main/button_icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace qx::gui {
namespace {

struct IconLook {
  const char* label;
  QRgb color;
};

constexpr QRgb kGrey = 0xff9a9a9a;
constexpr QRgb kBlue = 0xff2f62b5;
constexpr QRgb kGreen = 0xff2e8b57;
constexpr QRgb kRed = 0xffb53a2f;
constexpr QRgb kAmber = 0xffc98a12;

// Active and inactive group images share a label and differ in colour; the toolbar's looks
// for the three session states likewise.
const QHash<int, IconLook>& looks() {
  static const QHash<int, IconLook> table = {
      // Group buttons: active, then inactive.
      {32516, {"SYS", kBlue}},
      {32520, {"SYS", kGrey}},
      {159, {"STN", kBlue}},
      {267, {"STN", kGrey}},
      {160, {"TRK", kBlue}},
      {32519, {"TRK", kGrey}},
      {173, {"PRT", kBlue}},
      {269, {"PRT", kGrey}},
      {162, {"EXT", kBlue}},
      {270, {"EXT", kGrey}},
      {134, {"TOL", kBlue}},
      {32517, {"TOL", kGrey}},
      {158, {"DSS", kBlue}},
      {266, {"DSS", kGrey}},
      {133, {"SPD", kBlue}},
      {264, {"SPD", kGrey}},
      {169, {"VM", kBlue}},
      {32518, {"VM", kGrey}},
      // Toolbar.
      {256, {"NEW", kGreen}},
      {32523, {"NEW", kGrey}},
      {257, {"OPEN", kGreen}},
      {259, {"SAVE", kGreen}},
      {32526, {"SAVE", kGrey}},
      {32525, {"SAVE", kGrey}},
      {268, {"ON", kGrey}},
      {252, {"ON", kGreen}},
      {32522, {"REM", kGrey}},
      {255, {"REM", kGreen}},
      {253, {"CLS", kRed}},
      {265, {"CLS", kGrey}},
      {32521, {"RCV", kGrey}},
      {254, {"RCV", kAmber}},
      // Navigation.
      {260, {"|<", kBlue}},
      {262, {">", kBlue}},
      {263, {"<", kBlue}},
      {261, {">>", kBlue}},
      // Images the dialog loads at start.
      {135, {"NEW", kGreen}},
      {136, {"OPEN", kGreen}},
      {655, {"SAVE", kGreen}},
      {654, {"SAVE", kGrey}},
      {140, {"ON", kGreen}},
      {141, {"REM", kGreen}},
      {645, {"CLS", kRed}},
      {651, {"STOP", kRed}},
      {646, {"RCV", kAmber}},
      {650, {"STOP", kRed}},
      {685, {"?", kBlue}},
  };
  return table;
}

QPixmap draw(const IconLook& look, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor::fromRgba(look.color));
  p.setPen(QColor::fromRgba(look.color).darker(140));
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(std::max(6, size * 3 / (std::strlen(look.label) > 3 ? 10 : 8)));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromLatin1(look.label));
  return pixmap;
}

}  // namespace

QIcon buttonIcon(int resourceId) {
  // Drawn once per image: the toolbar changes its look with every session.
  static QHash<int, QIcon> cache;
  auto it = cache.find(resourceId);
  if (it != cache.end()) return *it;
  const IconLook look = looks().value(resourceId, IconLook{"", kGrey});
  QIcon icon;
  for (int size : {16, 32}) icon.addPixmap(draw(look, size));
  return *cache.insert(resourceId, icon);
}

}  // namespace qx::gui
