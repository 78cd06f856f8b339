#pragma once
// A station page shown on a File New of a model, in a window that has the focus (so that leaving
// a field runs its check), with the moves made through the workspace.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "tests/gui/support/item_page_session.h"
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
struct StationPageSession : ItemPageSession<Page> {
  // `prepare` runs on the fresh database before the page is first shown.
  StationPageSession(const char* className, int model, bool vmPorts,
                     const std::function<void()>& prepare = {})
      : ItemPageSession<Page>(qx::gui::GROUP_STATIONS, className, model, [vmPorts, prepare] {
          g_vm_ports_in_navigation = vmPorts ? 1 : 0;
          if (prepare) prepare();
        }) {}
  int station() { return this->s.dlg().m_nStation; }
  void gotoStation(int target) { qx::test::gotoStation(this->s, target); }
};

}  // namespace qx::test
