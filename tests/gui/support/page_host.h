#pragma once
// A page in a sheet of its own, driven as a user does: its window shown and active (so that
// focus moves and kill-focus checks run), a field typed into and left, a combo item picked; and
// the check that at the sheet's own size every visible control gets at least its minimum size
// hint and no label's text is wider than the label.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "gui/framework/property_page.h"
#include "tests/gui/support/extension_pages_fixture.h"

namespace qx::test {

inline void showActive(extpages::SheetHost& host) {
  host.window.show();
  QVERIFY(QTest::qWaitForWindowActive(&host.window));
}

// Types into the edit, then leaves it for `next`.
inline void typeAndLeave(QLineEdit* edit, const QString& text, QWidget* next) {
  edit->setFocus();
  extpages::type(edit, text);
  next->setFocus();
}

// Chooses the combo's item as a click on it does.
inline void pick(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

inline void verifyPageLayout(qx::gui::PropertyPage& page) {
  extpages::SheetHost host({&page});
  host.sheet->resize(host.sheet->sizeHint());
  host.window.resize(host.sheet->size());
  host.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host.window));
  for (QWidget* w : page.window()->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QSize min = w->minimumSizeHint();
    QVERIFY2(w->width() >= min.width() && w->height() >= min.height(),
             qPrintable(QString("%1 %2").arg(page.caption(), w->objectName())));
    if (auto* label = qobject_cast<QLabel*>(w))
      QVERIFY2(label->fontMetrics().size(0, label->text()).width() <= label->contentsRect().width(),
               qPrintable(label->text()));
  }
}

}  // namespace qx::test
