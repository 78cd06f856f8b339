/*
 * Runs the offline logon: the system type is chosen, a password is asked for, and the access level
 * found for it decides whether an offline session begins.
 */
#include "gui/dialogs/comm/comm_connect_page.h"

#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/common/select_system_type.h"
#include "gui/dialogs/online/password_dialog.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

CCommConnectPPage::CCommConnectPPage() : PropertyPage(IDD), m_status{"", "", "", ""} {}

void CCommConnectPPage::OnConnect() {
  SelectSystemType select;
  select.DoModal();
  PasswordDialog prompt;
  // Cancel stores an empty password, and the check below still runs with it.
  g_remembered_password = prompt.DoModal() == IDOK ? prompt.password() : std::string();

  const int level = core::offlineAccessLevel(g_password_settings, g_remembered_password);
  // Stored before the test, so a rejected password also replaces the level of an earlier logon
  // with 0.
  g_offline_access_level = level;
  if (level != 0) {
    // While a session is online the window keeps its title.
    if (!qx::session::g_session_control.online())
      emit titleRequested(QString::fromLatin1(kOfflineTitle));
    m_status = {QStringLiteral("OFFLINE"),
                QString::fromStdString((core::dataDir() / "DefaultData.qxx").string()),
                QStringLiteral("UNDEFINED"), QStringLiteral("UNDEFINED")};
    qx::session::g_session_control.beginOffline();
  } else {
    AfxMessageBox(QStringLiteral("Incorrect Password."));
    m_status = {QStringLiteral("NO CONNECTION"), QStringLiteral("UNDEFINED"),
                QStringLiteral("UNDEFINED"), QStringLiteral("UNDEFINED")};
  }
}

}  // namespace qx::gui
