#include "gui/pages/voice_mail/routing_mailbox_pages.h"

#include <vector>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

RoutingMailboxPage::RoutingMailboxPage(int mailbox)
    : MailboxOptionsPage(dialogOf(mailbox), QStringLiteral("MB %1").arg(mailbox),
                         {{RECEIVED_8001 + 5}, RECEIVE_STAGE_8006}, routingMailboxFamily(),
                         mailbox) {}

QString RoutingMailboxPage::loadMailboxNumber() {
  return tableTextToScreen(
      g_vm_routing_mailbox.text[RMB_MAILBOX_NUMBER][static_cast<std::size_t>(column())]);
}

std::vector<PagePlacement> routingMailboxPlacements() {
  return {place<VoiceMailRouting1PPage>(),  place<VoiceMailRouting2PPage>(),
          place<VoiceMailRouting3PPage>(),  place<VoiceMailRouting4PPage>(),
          place<VoiceMailRouting5PPage>(),  place<VoiceMailRouting6PPage>(),
          place<VoiceMailRouting7PPage>(),  place<VoiceMailRouting8PPage>(),
          place<VoiceMailRouting9PPage>(),  place<VoiceMailRouting10PPage>(),
          place<VoiceMailRouting11PPage>(), place<VoiceMailRouting12PPage>(),
          place<VoiceMailRouting13PPage>(), place<VoiceMailRouting14PPage>(),
          place<VoiceMailRouting15PPage>(), place<VoiceMailRouting16PPage>()};
}

}  // namespace qx::gui
