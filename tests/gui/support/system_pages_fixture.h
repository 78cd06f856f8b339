#pragma once
// The System Options sheet's pages in a sheet of their own on a fresh database of one model,
// driven by key events as a user drives them (so the pages see textEdited, activated, clicked).
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "gui/framework/focus_check.h"
#include "tests/gui/support/extension_pages_fixture.h"

namespace qx::test::syspages {

using extpages::freshDatabase;
using extpages::SheetHost;

inline void type(const qx::gui::PropertyPage& page, int id, const QString& text) {
  auto* edit = page.control<QLineEdit>(id);
  QVERIFY2(edit != nullptr, qPrintable(QStringLiteral("no edit %1").arg(id)));
  edit->setFocus();
  extpages::type(edit, text);
}

// Moves the combo box to item `index` with the arrow keys.
inline void pick(const qx::gui::PropertyPage& page, int id, int index) {
  auto* combo = page.control<QComboBox>(id);
  QVERIFY2(combo != nullptr, qPrintable(QStringLiteral("no combo box %1").arg(id)));
  combo->setFocus();
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  QCOMPARE(combo->currentIndex(), index);
}

inline void click(const qx::gui::PropertyPage& page, int id) {
  auto* button = page.control<QAbstractButton>(id);
  QVERIFY2(button != nullptr, qPrintable(QStringLiteral("no button %1").arg(id)));
  QTest::keyClick(button, Qt::Key_Space);
}

inline QString text(const qx::gui::PropertyPage& page, int id) {
  auto* edit = page.control<QLineEdit>(id);
  return edit != nullptr ? edit->text() : QStringLiteral("<none>");
}

inline bool enabled(const qx::gui::PropertyPage& page, int id) {
  QWidget* w = page.GetDlgItem(id);
  return w != nullptr && w->isEnabled();
}

// The field loses the focus, as a Tab out of it does: its check runs.
inline bool leaveField(const qx::gui::PropertyPage& page, int id) {
  QWidget* w = page.GetDlgItem(id);
  if (w == nullptr) return false;
  w->setFocus();
  return qx::gui::runFocusedFieldCheck(page.window());
}

}  // namespace qx::test::syspages
