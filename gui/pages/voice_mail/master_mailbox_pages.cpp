/*
 * Sets up the sixteen master mailbox pages, one per table column, with the UCD groups first and
 * the ring groups after them. Loading reads the group's pilot number for display, and storeExtra
 * later copies that same number into the column's extension row, raising the change flag only if
 * the row differs.
 */
#include "gui/pages/voice_mail/master_mailbox_pages.h"

#include <vector>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

MasterMailboxPage::MasterMailboxPage(int column)
    : MailboxOptionsPage(dialogOf(column), captionOf(column),
                         {{RECEIVED_8001 + 4}, RECEIVE_STAGE_8005}, masterMailboxFamily(), column) {
}

// Ring groups start at column 8, so column 7 gives "UCD 8" and column 8 gives "RG 1".
QString MasterMailboxPage::captionOf(int column) {
  return column < kFirstRingGroupColumn ? QStringLiteral("UCD %1").arg(column + 1)
                                        : QStringLiteral("RG %1").arg(column - 7);
}

// The "Mailbox" shows the group's pilot; looking writes nothing.
QString MasterMailboxPage::loadMailboxNumber() {
  // Ring group columns are shifted back to index their own array: column 8 reads entry 0.
  const auto c = static_cast<std::size_t>(column());
  return tableTextToScreen(c < kFirstRingGroupColumn
                               ? g_acd_master_ext[c]
                               : g_ring_group_master_ext[c - kFirstRingGroupColumn]);
}

// Written back with the installer's edits, row 13 takes the pilot shown, where it fits.
void MasterMailboxPage::storeExtra() {
  const std::optional<std::string> pilot = screenToTableText(mailboxNumber());
  // A pilot that cannot be converted or is too long leaves the row as it was.
  if (!pilot || pilot->size() > kVmMailboxTextMaxChars) return;
  std::string& row =
      g_vm_master_mailbox.text[MMB_MASTER_EXTENSION][static_cast<std::size_t>(column())];
  // An equal pilot must not mark the mailbox as changed.
  if (row == *pilot) return;
  row = *pilot;
  g_mailbox_modified.mailbox.set(MAILBOX_ROW_8005, column(), 1);
}

std::vector<PagePlacement> masterMailboxPlacements() {
  return {place<VoiceMailMaster1PPage>(),  place<VoiceMailMaster2PPage>(),
          place<VoiceMailMaster3PPage>(),  place<VoiceMailMaster4PPage>(),
          place<VoiceMailMaster5PPage>(),  place<VoiceMailMaster6PPage>(),
          place<VoiceMailMaster7PPage>(),  place<VoiceMailMaster8PPage>(),
          place<VoiceMailMaster9PPage>(),  place<VoiceMailMaster10PPage>(),
          place<VoiceMailMaster11PPage>(), place<VoiceMailMaster12PPage>(),
          place<VoiceMailMaster13PPage>(), place<VoiceMailMaster14PPage>(),
          place<VoiceMailMaster15PPage>(), place<VoiceMailMaster16PPage>()};
}

}  // namespace qx::gui
