#pragma once
// A page in a sheet of its own, driven as a user does: its window shown and active (so that
// focus moves and kill-focus checks run), a field typed into and left, a combo item picked; and
// the check that at the sheet's own size nothing is cut or squeezed (layout_check.h).
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "gui/framework/property_page.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/layout_check.h"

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
  settleLayouts();
  const QStringList faults = layoutFaults(page.window(), page.caption());
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

}  // namespace qx::test
