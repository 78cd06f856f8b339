#pragma once
// The workspace's Goto of the Stations group, its dialog answered with a station number.
#include <QLineEdit>
#include <QTest>

#include "tests/gui/support/page_session_fixture.h"

namespace qx::test {

inline void gotoStation(PageSessionFixture& s, int station) {
  ScriptedUi ui;
  ui.onDialog([station](QDialog& d) {
    qx::gui::findControl<QLineEdit>(&d, 1058)->setText(QString::number(station));
    QVERIFY(clickControl(&d, qx::gui::IDOK));
  });
  s.workspace().OnGoto();
}

}  // namespace qx::test
