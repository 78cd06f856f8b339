#pragma once
// A trunk page shown on a File New of a model, in a window that has the focus, with the moves
// made through the workspace's buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/app/settings_state.h"
#include "core/link/link_state.h"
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
struct TrunkPageSession {
  PageSessionFixture s;
  Page* page = nullptr;

  // `prepare` runs on the fresh database before the page is first shown.
  TrunkPageSession(const char* className, int model, const std::function<void()>& prepare = {}) {
    QVERIFY(s.fileNew(model));
    g_disable_save_dialog = 1;  // moves store without the question unless a test asks it
    g_save_on_navigation = 1;
    if (prepare) prepare();
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    page = s.show<Page>(PagePlace{qx::gui::GROUP_TRUNKS, 0, className});
    QVERIFY(page != nullptr);
  }
  qx::gui::Workspace& ws() { return s.workspace(); }
  int trunk() { return s.dlg().m_nTrunk; }
  void gotoTrunk(int target) { qx::test::gotoTrunk(s, QString::number(target)); }
  // The page loads its trunk again from the tables.
  void reload() { page->UndoChanges(); }
  // Types into an edit without taking the focus (no field check runs on the way).
  void enter(int id, const QString& text) {
    auto* edit = page->template control<QLineEdit>(id);
    edit->setText(text);
    emit edit->textEdited(text);
  }
  // Chooses a list item without taking the focus, as a click on the item does.
  void choose(int id, int index) {
    auto* combo = page->template control<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  void click(int id) { page->template control<QAbstractButton>(id)->click(); }
  QComboBox* list(int id) { return page->template control<QComboBox>(id); }
  QString text(int id) { return s.text(id); }
};

}  // namespace qx::test
