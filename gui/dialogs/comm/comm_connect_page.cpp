#include "gui/dialogs/comm/comm_connect_page.h"

#include "core/app/paths.h"
#include "core/app/session_state.h"
#include "core/app/settings_state.h"
#include "gui/dialogs/comm/comm_message.h"
#include "gui/dialogs/comm/online_prompts.h"

namespace qx::gui {

CCommConnectPPage::CCommConnectPPage(QWidget* parent)
    : OptionsPage(parent), m_status{"", "", "", ""} {}

void CCommConnectPPage::OnConnect() {
  OnlinePrompts& prompts = onlinePrompts();
  prompts.selectSystemType(this);
  g_remembered_password = prompts.password(this).value_or(std::string());

  const int level = core::offlineAccessLevel(g_password_settings, g_remembered_password);
  g_offline_access_level = level;
  if (level != 0) {
    if (g_local_online.load() == 0 && g_remote_online.load() == 0)
      emit titleRequested(kOfflineTitle);
    m_status = {"OFFLINE", QString::fromStdString((core::dataDir() / "DefaultData.qxx").string()),
                "UNDEFINED", "UNDEFINED"};
    g_offline_session = 1;
    g_session_active = 1;
  } else {
    commMessageBox(this, "Incorrect Password.");
    m_status = {"NO CONNECTION", "UNDEFINED", "UNDEFINED", "UNDEFINED"};
  }
}

}  // namespace qx::gui
