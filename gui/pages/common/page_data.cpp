/*
 * Binds the application's globals, by reference, into one PageData built on first use.
 */
#include "gui/pages/common/page_data.h"

namespace qx::gui {

const PageData& applicationPageData() {
  static const PageData data{g_database, qx::core::databaseMutex(), g_change_flags,
                             g_session_flags};
  return data;
}

}  // namespace qx::gui
