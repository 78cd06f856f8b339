#pragma once
// The routing mailbox pages of Voice Mail > Routing (program 8006): "MB 0" to "MB 15", dialogs
// 822 and 875 to 889, each over column n of g_vm_routing_mailbox. The master mailbox form
// without its "Subscriber Mailbox" box; the types are Undefined, Call Routing, Announcement and
// Directory (3). The "Mailbox" shows the column's own number, row 4. An edit raises
// g_mailbox_modified.mailbox[MAILBOX_ROW_8006][n].
#include "gui/pages/common/page_catalog.h"
#include "gui/pages/voice_mail/mailbox_options_form.h"

namespace qx::gui {

class RoutingMailboxPage : public MailboxOptionsPage {
  Q_OBJECT
 public:
  explicit RoutingMailboxPage(int mailbox);

  static int dialogOf(int mailbox) { return mailbox == 0 ? 822 : 874 + mailbox; }

 protected:
  QString loadMailboxNumber() override;
};

class VoiceMailRouting1PPage : public MailboxPageOf<RoutingMailboxPage, 0> {};
class VoiceMailRouting2PPage : public MailboxPageOf<RoutingMailboxPage, 1> {};
class VoiceMailRouting3PPage : public MailboxPageOf<RoutingMailboxPage, 2> {};
class VoiceMailRouting4PPage : public MailboxPageOf<RoutingMailboxPage, 3> {};
class VoiceMailRouting5PPage : public MailboxPageOf<RoutingMailboxPage, 4> {};
class VoiceMailRouting6PPage : public MailboxPageOf<RoutingMailboxPage, 5> {};
class VoiceMailRouting7PPage : public MailboxPageOf<RoutingMailboxPage, 6> {};
class VoiceMailRouting8PPage : public MailboxPageOf<RoutingMailboxPage, 7> {};
class VoiceMailRouting9PPage : public MailboxPageOf<RoutingMailboxPage, 8> {};
class VoiceMailRouting10PPage : public MailboxPageOf<RoutingMailboxPage, 9> {};
class VoiceMailRouting11PPage : public MailboxPageOf<RoutingMailboxPage, 10> {};
class VoiceMailRouting12PPage : public MailboxPageOf<RoutingMailboxPage, 11> {};
class VoiceMailRouting13PPage : public MailboxPageOf<RoutingMailboxPage, 12> {};
class VoiceMailRouting14PPage : public MailboxPageOf<RoutingMailboxPage, 13> {};
class VoiceMailRouting15PPage : public MailboxPageOf<RoutingMailboxPage, 14> {};
class VoiceMailRouting16PPage : public MailboxPageOf<RoutingMailboxPage, 15> {};

// MB 0 to MB 15.
std::vector<PagePlacement> routingMailboxPlacements();

}  // namespace qx::gui
