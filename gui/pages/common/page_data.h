#pragma once
// What a field page reads and writes beside its own members: the tables and their lock, the
// change flags it raises and reads, and the session state it asks (the model, the current
// items). The sheet that shows the page gives it (PropertySheet::setPageData); a page in no
// sheet, or in a sheet that gives none, works on the application's own. Whether the program is
// online is the session's, one for every page (core/session/session_control.h).
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"

namespace qx::gui {

struct PageData {
  qx::core::SystemDatabase& db;
  std::recursive_mutex& lock;
  qx::core::ChangeFlags& flags;
  qx::core::SessionFlags& session;

  // On a line, local or remote: the page's data come from the system.
  bool online() const { return qx::session::g_session_control.online(); }
};

// The application's globals: g_database, databaseMutex(), g_change_flags, g_session_flags.
const PageData& applicationPageData();

}  // namespace qx::gui
