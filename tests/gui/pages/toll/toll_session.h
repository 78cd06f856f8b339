#pragma once
// A Toll Restriction page shown on a session of its own (File New or online), with the table
// cells and the moves the toll page tests use.
#include <QLineEdit>
#include <QTest>
#include <string>

#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/common/dial_code_tables.h"
#include "gui/pages/common/toll_level_page.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test {

inline std::string& tollCode(int family, int level, int slot) {
  return g_toll_code_table[static_cast<std::size_t>(family)][static_cast<std::size_t>(level - 1)]
      .code[static_cast<std::size_t>(slot)];
}

// Fills `n` slots of a toll table with distinct codes of its length.
inline void fillTollTable(int family, int level, int n) {
  const auto t = qx::core::DialCodeTableId::toll(static_cast<std::size_t>(family), level);
  for (int k = 0; k < n; ++k) {
    const std::string digits = std::to_string(100000 + k);
    tollCode(family, level, k) =
        digits.substr(digits.size() - static_cast<std::size_t>(t.codeLength()));
  }
}

// The workspace's Goto of the Toll Restriction group. `changed`: the text is another number than
// the level shown, which the dialog confirms.
inline void gotoTollLevel(PageSessionFixture& s, const QString& text, bool changed = true) {
  ScriptedUi ui;
  if (changed) ui.answer(qx::gui::IDOK);  // "Exit Dialog and Use New Entry?"
  ui.onDialog([text](QDialog& d) {
    qx::gui::findControl<QLineEdit>(&d, 1058)->setText(text);
    QVERIFY(clickControl(&d, qx::gui::IDOK));
  });
  s.workspace().OnGoto();
}

// A toll session's settings and region, as a user who saves on each move has them.
inline void tollSettings(int region) {
  g_disable_save_dialog = 0;
  g_save_on_navigation = 1;
  g_toll_region = region;
}

template <class Page>
struct TollSession {
  PageSessionFixture s;
  Page* page = nullptr;

  explicit TollSession(const PagePlace& place, int region = TOLL_REGION_UNITED_STATES,
                       bool online = false) {
    g_disable_save_dialog = 0;
    g_save_on_navigation = 1;
    if (online) {
      QVERIFY(s.goOnline(MODEL_QX2000));
    } else {
      QVERIFY(s.fileNew(MODEL_QX2000));
    }
    g_toll_region = region;
    page = s.show<Page>(place);
    QVERIFY(page != nullptr);
  }
  qx::gui::Workspace& ws() { return s.workspace(); }
  int level() { return s.dlg().m_nBin; }
  // The workspace's Goto. `changed`: the text is another number than the level shown, which
  // the dialog confirms.
  void gotoLevel(const QString& text, bool changed = true) { gotoTollLevel(s, text, changed); }
  // Types into an entry and leaves it for the next one, as a user does.
  void typeAndLeave(int id, const QString& text) {
    s.type(id, text);
    QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
  }
  // An entry typed without leaving it: its check runs when the page is committed.
  void enter(int id, const QString& text) {
    auto* edit = page->template control<QLineEdit>(id);
    edit->setText(text);
    emit edit->textEdited(text);
  }
  void reload() { page->UndoChanges(); }
};

}  // namespace qx::test
