#pragma once
// Whether a shown page gives every control it shows at least its minimum size: the empty string
// when it does, else the first control that is squeezed.
#include <QString>
#include <QWidget>

namespace qx::test {

inline QString squeezedControl(const QWidget* window) {
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QSize least = w->minimumSizeHint();
    if (w->width() >= least.width() && w->height() >= least.height()) continue;
    return QStringLiteral("%1 %2 is %3x%4, needs %5x%6")
        .arg(w->metaObject()->className(), w->objectName())
        .arg(w->width())
        .arg(w->height())
        .arg(least.width())
        .arg(least.height());
  }
  return {};
}

}  // namespace qx::test
