#include "gui/pages/voice_mail/routing_mailbox_pages.h"

#include <vector>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/voice_mail/vm_field_checks.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using namespace mailbox_ids;

constexpr const char* kTypes[] = {"Undefined", "Call Routing", "Announcement", "Directory"};

#define QX_RMB(row) QX_INT_CELL(db.g_vm_routing_mailbox.value[row][c.group])
#define QX_8006 raises(QX_FLAG_CELL(f.g_mailbox_modified.mailbox[MAILBOX_ROW_8006][c.group]))

const MailboxTable kRoutingTable{
    QX_INT_CELL(db.g_vm_routing_mailbox.value[static_cast<std::size_t>(c.param)][c.group]),
    QX_TEXT_CELL(db.g_vm_routing_mailbox.text[static_cast<std::size_t>(c.param)][c.group]),
    QX_FLAG_CELL(f.g_mailbox_modified.mailbox[MAILBOX_ROW_8006][c.group]),
};

// Row 4 is the page's own field, shown only.
std::vector<FieldRow> routingFields() {
  const SharedMailboxRows shared = sharedMailboxRows(
      kRoutingTable,
      {RMB_DIAL_ACTION_TABLE, RMB_STRF_TIMEOUT, RMB_DIALING_TIMEOUT, RMB_REPEAT_ANNOUNCEMENT,
       RMB_DIR_FAX_DETECTION, RMB_DIR_STRF_TIMEOUT, RMB_DIR_DIALING_TIMEOUT,
       RMB_DIR_TRANSFER_OPTION, RMB_DIR_NAME_MATCH, RMB_DIR_LIST, RMB_DIR_MINIMUM_LETTERS,
       RMB_ANNOUNCE_NEXT_MAILBOX, RMB_DIR_NEXT_MAILBOX});
  std::vector<FieldRow> rows = {
      checkField(IDC_CR_FAX, QX_RMB(RMB_FAX_DETECTION)).QX_8006,
      checkField(IDC_ENABLED, QX_RMB(RMB_ENABLED)).QX_8006,
      checkField(IDC_HANG_UP, QX_RMB(RMB_HANG_UP_AFTER_ANNOUNCEMENT)).QX_8006,
      comboField(IDC_TYPE, QX_RMB(RMB_TYPE)).items(kTypes).QX_8006,
  };
  for (const auto* run : {&shared.routing, &shared.directory, &shared.next})
    rows.insert(rows.end(), run->begin(), run->end());
  return rows;
}

const std::vector<FieldRow>& routingRows() {
  static const std::vector<FieldRow> rows = routingFields();
  return rows;
}

#undef QX_8006
#undef QX_RMB

constexpr MailboxTypeControl kTypeControls[] = {
    {IDC_DIAL_ACTION, ROUTING_MAILBOX_CALL_ROUTING},
    {IDC_CR_FAX, ROUTING_MAILBOX_CALL_ROUTING},
    {IDC_CR_STRF, ROUTING_MAILBOX_CALL_ROUTING},
    {IDC_CR_DIALING, ROUTING_MAILBOX_CALL_ROUTING},
    {IDC_ANN_NEXT, ROUTING_MAILBOX_ANNOUNCEMENT},
    {IDC_REPEAT, ROUTING_MAILBOX_ANNOUNCEMENT},
    {IDC_HANG_UP, ROUTING_MAILBOX_ANNOUNCEMENT},
    {IDC_DIR_LIST, ROUTING_MAILBOX_DIRECTORY},
    {IDC_DIR_FAX, ROUTING_MAILBOX_DIRECTORY},
    {IDC_DIR_STRF, ROUTING_MAILBOX_DIRECTORY},
    {IDC_DIR_DIALING, ROUTING_MAILBOX_DIRECTORY},
    {IDC_MINIMUM_LETTERS, ROUTING_MAILBOX_DIRECTORY},
    {IDC_NAME_MATCH, ROUTING_MAILBOX_DIRECTORY},
    {IDC_TRANSFER_OPTION, ROUTING_MAILBOX_DIRECTORY},
    {IDC_DIR_NEXT, ROUTING_MAILBOX_DIRECTORY},
};

// The routing pages name the Announcement entry with the Subscriber texts.
constexpr NextMailboxDef kNextMailboxes[] = {
    {IDC_ANN_NEXT, kVmSubNextMailboxBadForm, kVmSubNextMailboxNoMailbox},
    {IDC_DIR_NEXT, nullptr, kVmDirNextMailboxNoMailbox},
};

const MailboxFamily kRoutingFamily{
    "Routing Mailbox Options (8006)", false, 4, kTypeControls, kNextMailboxes,
};

}  // namespace

RoutingMailboxPage::RoutingMailboxPage(int mailbox)
    : MailboxOptionsPage(dialogOf(mailbox), QStringLiteral("MB %1").arg(mailbox), routingRows(),
                         {{RECEIVED_8001 + 5}, RECEIVE_STAGE_8006}, kRoutingFamily, mailbox) {}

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
