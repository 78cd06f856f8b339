#pragma once
// A page that shows one item at a time (a station, a trunk), shown on a File New of a model in a
// window that has the focus (so that leaving a field runs its check), with the moves made
// through the workspace's buttons.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/database/settings_state.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test {

template <class Page>
struct ItemPageSession {
  PageSessionFixture s;
  Page* page = nullptr;

  // `prepare` runs on the fresh database before the page is first shown.
  ItemPageSession(qx::gui::GroupId group, const char* className, int model,
                  const std::function<void()>& prepare) {
    QVERIFY(s.fileNew(model));
    g_disable_save_dialog = 1;  // moves store without the question unless a test asks it
    g_save_on_navigation = 1;
    if (prepare) prepare();
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    page = s.show<Page>(PagePlace{group, 0, className});
    QVERIFY(page != nullptr);
  }
  qx::gui::Workspace& ws() { return s.workspace(); }
  // The page loads its item again from the tables.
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
  // Moves the focus to control `id` (the field being left runs its check).
  void focus(int id) { page->template control<QWidget>(id)->setFocus(Qt::TabFocusReason); }
};

}  // namespace qx::test
