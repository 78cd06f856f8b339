#pragma once
// One row of the page-session program: a page of a model, what a user does on it, and what the
// tables, the reopened page or the simulated system's write frames must then hold. The drivers
// (tst_page_sessions.cpp) run the session; a row's steps are only what differs.
#include <QLineEdit>
#include <QTest>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "gui/framework/focus_check.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

namespace qx::test {

// The state of one row's run.
struct SessionRun {
  PageSessionFixture s;
  int model = 0;
  std::array<std::size_t, 2> before{};  // frame counts a row takes before its edit
  int memo = 0;                         // a value a row's edit keeps for its checks

  template <class T>
  T* page() {
    return dynamic_cast<T*>(s.page());
  }
};

using SessionStep = std::function<void(SessionRun&)>;

// File New of each model, the page shown, the edit, Save, checks, File Open, checks.
struct SavedCase {
  const char* name;
  std::vector<int> models;
  PagePlace place;
  SessionStep prepare = {};   // on the fresh database, before the page first shows
  SessionStep move = {};      // after the page shows and again after Open: to the edited item
  SessionStep edit = {};      // what the user types
  SessionStep stored = {};    // the tables after Save
  SessionStep drop = {};      // what the file, not the tables, must bring back
  SessionStep reopened = {};  // the page and the tables after Open
};

// Online against the simulated system, the page shown, the edit, Send, checks of the frames.
struct SentCase {
  const char* name;
  int model;
  PagePlace place;
  int program;                       // the program the page writes
  bool noneAtLogon = true;           // the logon itself writes none of `program`
  std::function<void()> fresh = {};  // ahead of the session
  SessionStep prepare = {};          // after the logon, before the page shows
  SessionStep move = {};             // after the page shows: to the item, its data in
  SessionStep edit = {};             // what the user types
  SessionStep sent = {};             // the frames and the flags after Send
};

// Types `text` into `id` and leaves the field for `next`; the boxes its check shows.
inline QStringList typeAndLeave(PageSessionFixture& s, int id, const QString& text, int next) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.type(id, text);
  qx::gui::runFocusedFieldCheck(s.page()->window());  // leaving the field, as a click does
  s.control<QLineEdit>(next)->setFocus();
  return ui.texts();
}

// Whether every line edit of `ids` is enabled (`enabled`) or disabled.
inline bool allEnabledAre(PageSessionFixture& s, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids)
    if (s.control<QLineEdit>(id) == nullptr || s.control<QLineEdit>(id)->isEnabled() != enabled)
      return false;
  return true;
}

}  // namespace qx::test
