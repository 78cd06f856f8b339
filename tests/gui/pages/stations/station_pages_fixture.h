#pragma once
// A station page shown on a File New of a model, in a window that has the focus (so that leaving
// a field runs its check), with the moves made through the workspace.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/app/settings_state.h"
#include "core/link/link_state.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test {

// The workspace's Goto of the Stations group, its dialog answered with a station number.
inline void gotoStation(PageSessionFixture& s, int station) {
  ScriptedUi ui;
  ui.onDialog([station](QDialog& d) {
    qx::gui::findControl<QLineEdit>(&d, 1058)->setText(QString::number(station));
    QVERIFY(clickControl(&d, qx::gui::IDOK));
  });
  s.workspace().OnGoto();
}

template <class Page>
struct StationPageSession {
  PageSessionFixture s;
  Page* page = nullptr;

  // `prepare` runs on the fresh database before the page is first shown.
  StationPageSession(const char* className, int model, bool vmPorts,
                     const std::function<void()>& prepare = {}) {
    QVERIFY(s.fileNew(model));
    g_vm_ports_in_navigation = vmPorts ? 1 : 0;
    g_disable_save_dialog = 1;  // moves store without the question unless a test asks it
    g_save_on_navigation = 1;
    if (prepare) prepare();
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    page = s.show<Page>(PagePlace{qx::gui::GROUP_STATIONS, 0, className});
    QVERIFY(page != nullptr);
  }
  qx::gui::Workspace& ws() { return s.workspace(); }
  int station() { return s.dlg().m_nStation; }
  void gotoStation(int target) { qx::test::gotoStation(s, target); }
  // The page loads its station again from the tables.
  void reload() { page->UndoChanges(); }
  // Types into an edit without taking the focus (no field check runs on the way).
  void enter(int id, const QString& text) {
    auto* edit = page->template control<QLineEdit>(id);
    edit->setText(text);
    emit edit->textEdited(text);
  }
  // Chooses a list item without taking the focus.
  void choose(int id, int index) {
    auto* combo = page->template control<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // Moves the focus to control `id` (the field being left runs its check).
  void focus(int id) { page->template control<QWidget>(id)->setFocus(Qt::TabFocusReason); }
};

}  // namespace qx::test
