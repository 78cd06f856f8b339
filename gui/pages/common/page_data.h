#pragma once
// What a field page reads and writes beside its own members: the tables and their lock, the
// change flags it raises and reads, and the session state it asks (online, the model, the
// current items). The sheet that shows the page gives it (PropertySheet::setPageData); a page
// in no sheet, or in a sheet that gives none, works on the application's own.
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

struct PageData {
  qx::core::SystemDatabase& db;
  std::recursive_mutex& lock;
  qx::core::ChangeFlags& flags;
  qx::core::SessionFlags& session;

  bool online() const {
    return session.g_local_online.load() == 1 || session.g_remote_online.load() == 1;
  }
};

// The application's globals: g_database, databaseMutex(), g_change_flags, g_session_flags.
const PageData& applicationPageData();

}  // namespace qx::gui
