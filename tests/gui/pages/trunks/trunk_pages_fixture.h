#pragma once
// A trunk page shown on a File New of a model, in a window that has the focus, with the moves
// made through the workspace's buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "tests/gui/support/item_page_session.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test {

// The workspace's Goto of the Trunks group, its dialog answered with `text` (or cancelled). A
// changed number is confirmed in the dialog's "Exit Dialog and Use New Entry?".
inline void gotoTrunk(PageSessionFixture& s, const QString& text, bool cancel = false) {
  ScriptedUi ui;
  if (!cancel && text != QString::number(s.dlg().m_nTrunk)) ui.answer(qx::gui::IDOK);
  ui.onDialog([text, cancel](QDialog& d) {
    if (cancel) {
      QVERIFY(clickControl(&d, qx::gui::IDCANCEL));
      return;
    }
    qx::gui::findControl<QLineEdit>(&d, 1058)->setText(text);
    QVERIFY(clickControl(&d, qx::gui::IDOK));
  });
  s.workspace().OnGoto();
  QVERIFY(ui.allUsed());
}

template <class Page>
struct TrunkPageSession : ItemPageSession<Page> {
  // `prepare` runs on the fresh database before the page is first shown.
  TrunkPageSession(const char* className, int model, const std::function<void()>& prepare = {})
      : ItemPageSession<Page>(qx::gui::GROUP_TRUNKS, className, model, prepare) {}
  int trunk() { return this->s.dlg().m_nTrunk; }
  void gotoTrunk(int target) { qx::test::gotoTrunk(this->s, QString::number(target)); }
};

}  // namespace qx::test
