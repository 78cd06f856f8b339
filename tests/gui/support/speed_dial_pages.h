#pragma once
// What the speed-dial page tests share: numbers of a given length, a long number typed and
// confirmed as the user does, the minimum sizes of a page's controls, and a number as the
// program-1101 frames carry it.
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <cstdint>
#include <vector>

#include "core/programs/element_codecs.h"
#include "core/rules/common/speed_dial_bins.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/property_page.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

namespace qx::test::speeddial {

inline QString digits(int n) {
  QString out;
  for (int i = 0; i < n; ++i) out.append(QChar('1' + i % 9));
  return out;
}

// The number's 16 digits of one bin, packed as a write frame holds them.
inline std::vector<std::uint8_t> packed(const QString& number) {
  std::vector<std::uint8_t> out(8, 0);
  qx::programs::writePackedDigits(out, number.toStdString());
  return out;
}

// Leaves the field that has the focus, as moving to another field does.
inline bool leaveField(const qx::gui::PropertyPage& page) {
  return qx::gui::runFocusedFieldCheck(page.window());
}

// Types a number of more than 16 characters into Number edit `id` and leaves it, answering the
// long-number question with OK.
inline void typeLong(PageSessionFixture& s, const qx::gui::PropertyPage& page, int id,
                     const QString& number) {
  s.type(id, number);
  ScriptedUi ui;
  ui.answer(qx::gui::IDOK);
  QVERIFY(leaveField(page));
  QCOMPARE(ui.texts(),
           QStringList{QString::fromLatin1(qx::core::kSpeedDialLongNumberQuestion.data())});
}

// The page's window is shown inside the shown main dialog, and every visible control is at
// least its minimum size; `expected` controls are looked at.
inline void checkMinimumSizes(PageSessionFixture& s, const qx::gui::PropertyPage& page,
                              int expected) {
  s.dlg().show();
  QVERIFY(QTest::qWaitForWindowExposed(&s.dlg()));
  QVERIFY(QTest::qWaitFor([&page] { return page.window()->isVisible(); }));
  int checked = 0;
  for (QWidget* w : page.window()->findChildren<QWidget*>()) {
    if (!w->isVisible() || qx::gui::controlId(w) < 0) continue;
    ++checked;
    const QSize hint = w->minimumSizeHint();
    QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
             qPrintable(QStringLiteral("control %1: %2x%3 below %4x%5")
                            .arg(qx::gui::controlId(w))
                            .arg(w->width())
                            .arg(w->height())
                            .arg(hint.width())
                            .arg(hint.height())));
  }
  QCOMPARE(checked, expected);
}

}  // namespace qx::test::speeddial
