#pragma once
// The master mailbox pages of Voice Mail > Master (program 8005): "UCD 1" to "UCD 8" and "RG 1"
// to "RG 8", dialogs 828 to 843, each over column c of g_vm_master_mailbox (UCD n: c = n - 1,
// RG n: c = n + 7). The "Mailbox" shows the group's pilot (g_acd_master_ext[c], for a ring group
// g_ring_group_master_ext[c - 8]) as it loads; the column's row 13 takes it only when the page
// writes the installer's edits back, and only a pilot the row can hold (a data file's mailbox
// line): looking at the page writes nothing. The hidden extension rows 17, 21 and 24 are not on
// the page: they keep what the table holds. An edit raises
// g_mailbox_modified.mailbox[MAILBOX_ROW_8005][c].
#include "gui/pages/common/page_catalog.h"
#include "gui/pages/voice_mail/mailbox_options_form.h"

namespace qx::gui {

class MasterMailboxPage : public MailboxOptionsPage {
  Q_OBJECT
 public:
  explicit MasterMailboxPage(int column);

  static int dialogOf(int column) { return 828 + column; }
  static QString captionOf(int column);

 protected:
  QString loadMailboxNumber() override;
  void storeExtra() override;
};

class VoiceMailMaster1PPage : public MailboxPageOf<MasterMailboxPage, 0> {};
class VoiceMailMaster2PPage : public MailboxPageOf<MasterMailboxPage, 1> {};
class VoiceMailMaster3PPage : public MailboxPageOf<MasterMailboxPage, 2> {};
class VoiceMailMaster4PPage : public MailboxPageOf<MasterMailboxPage, 3> {};
class VoiceMailMaster5PPage : public MailboxPageOf<MasterMailboxPage, 4> {};
class VoiceMailMaster6PPage : public MailboxPageOf<MasterMailboxPage, 5> {};
class VoiceMailMaster7PPage : public MailboxPageOf<MasterMailboxPage, 6> {};
class VoiceMailMaster8PPage : public MailboxPageOf<MasterMailboxPage, 7> {};
class VoiceMailMaster9PPage : public MailboxPageOf<MasterMailboxPage, 8> {};
class VoiceMailMaster10PPage : public MailboxPageOf<MasterMailboxPage, 9> {};
class VoiceMailMaster11PPage : public MailboxPageOf<MasterMailboxPage, 10> {};
class VoiceMailMaster12PPage : public MailboxPageOf<MasterMailboxPage, 11> {};
class VoiceMailMaster13PPage : public MailboxPageOf<MasterMailboxPage, 12> {};
class VoiceMailMaster14PPage : public MailboxPageOf<MasterMailboxPage, 13> {};
class VoiceMailMaster15PPage : public MailboxPageOf<MasterMailboxPage, 14> {};
class VoiceMailMaster16PPage : public MailboxPageOf<MasterMailboxPage, 15> {};

// UCD 1-8, then RG 1-8.
std::vector<PagePlacement> masterMailboxPlacements();

}  // namespace qx::gui
