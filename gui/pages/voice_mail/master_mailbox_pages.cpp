#include "gui/pages/voice_mail/master_mailbox_pages.h"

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

constexpr const char* kTypes[] = {"Undefined", "Call Routing", "Announcement", "Subscriber",
                                  "Directory"};
constexpr const char* kPlayback[] = {"LIFO", "FIFO"};
constexpr const char* kSaveErase[] = {"Save", "Erase"};
constexpr const char* kIncludeInDirectory[] = {"None", "1", "2", "3", "4",
                                               "5",    "6", "7", "8", "All"};

#define QX_MMB(row) QX_INT_CELL(db.g_vm_master_mailbox.value[row][c.group])
#define QX_MMB_TEXT(row) QX_TEXT_CELL(db.g_vm_master_mailbox.text[row][c.group])
#define QX_8005 raises(QX_FLAG_CELL(f.g_mailbox_modified.mailbox[MAILBOX_ROW_8005][c.group]))

const MailboxTable kMasterTable{
    QX_INT_CELL(db.g_vm_master_mailbox.value[static_cast<std::size_t>(c.param)][c.group]),
    QX_TEXT_CELL(db.g_vm_master_mailbox.text[static_cast<std::size_t>(c.param)][c.group]),
    QX_FLAG_CELL(f.g_mailbox_modified.mailbox[MAILBOX_ROW_8005][c.group]),
};

// Row 13 takes the pilot shown (storeExtra); 17, 21 and 24 are not on the page.
std::vector<FieldRow> masterFields() {
  const SharedMailboxRows shared = sharedMailboxRows(
      kMasterTable,
      {MMB_DIAL_ACTION_TABLE, MMB_CR_STRF_TIMEOUT, MMB_CR_DIALING_TIMEOUT, MMB_REPEAT_ANNOUNCEMENT,
       MMB_DIR_FAX_DETECTION, MMB_DIR_STRF_TIMEOUT, MMB_DIR_DIALING_TIMEOUT,
       MMB_DIR_TRANSFER_OPTION, MMB_DIR_NAME_MATCH, MMB_DIR_LIST, MMB_DIR_MINIMUM_LETTERS,
       MMB_ANN_NEXT_CALL_RTE_MBOX, MMB_DIR_NEXT_CALL_RTE_MBOX});
  std::vector<FieldRow> rows = {
      checkField(IDC_CR_FAX, QX_MMB(MMB_CR_FAX_DETECTION)).QX_8005,
      checkField(IDC_ENABLED, QX_MMB(MMB_ENABLED)).QX_8005,
      checkField(IDC_HANG_UP, QX_MMB(MMB_HANG_UP_AFTER_ANNOUNCEMENT)).QX_8005,
      checkField(1037, QX_MMB(MMB_RECORD_CONVERSATION_BEEP)).QX_8005,
      checkField(1038, QX_MMB(MMB_UPDATE_MW_LAMP)).QX_8005,
      checkField(1039, QX_MMB(MMB_AA_DND)).QX_8005,
      checkField(1040, QX_MMB(MMB_FORCE_UNSCREENED_TRANSFER)).QX_8005,
      checkField(1041, QX_MMB(MMB_AUTO_TIME_STAMP)).QX_8005,
      checkField(1042, QX_MMB(MMB_SYS_ADMIN_MAILBOX)).QX_8005,
      checkField(1043, QX_MMB(MMB_NEXT_CALL_RTE_DIAL_OPTION)).QX_8005,
      comboField(IDC_TYPE, QX_MMB(MMB_TYPE)).items(kTypes).QX_8005,
      comboField(IDC_PLAYBACK, QX_MMB(MMB_PLAYBACK_ORDER)).items(kPlayback).QX_8005,
      comboField(IDC_SAVE_ERASE, QX_MMB(MMB_AUTO_SAVE_ERASE)).items(kSaveErase).QX_8005,
      numberField(IDC_RETENTION, QX_MMB(MMB_RETENTION_DAYS)).QX_8005,
      numberField(IDC_MAX_MESSAGES, QX_MMB(MMB_MAX_MESSAGES)).QX_8005,
  };
  rows.insert(rows.end(), shared.routing.begin(), shared.routing.end());
  rows.push_back(comboField(IDC_INCLUDE_IN_DIRECTORY, QX_MMB(MMB_INCLUDE_IN_DIRECTORY))
                     .items(kIncludeInDirectory)
                     .QX_8005);
  rows.insert(rows.end(), shared.directory.begin(), shared.directory.end());
  rows.push_back(editField(IDC_SUB_NEXT, QX_MMB_TEXT(MMB_SUB_NEXT_CALL_RTE_MBOX))
                     .shownAs(kNextMailboxForm)
                     .QX_8005);
  rows.insert(rows.end(), shared.next.begin(), shared.next.end());
  return rows;
}

const std::vector<FieldRow>& masterRows() {
  static const std::vector<FieldRow> rows = masterFields();
  return rows;
}

#undef QX_8005
#undef QX_MMB_TEXT
#undef QX_MMB

// The 28 controls of the four boxes, each enabled by one type.
constexpr MailboxTypeControl kTypeControls[] = {
    {IDC_DIAL_ACTION, MAILBOX_TYPE_CALL_ROUTING},
    {IDC_CR_FAX, MAILBOX_TYPE_CALL_ROUTING},
    {IDC_CR_STRF, MAILBOX_TYPE_CALL_ROUTING},
    {IDC_CR_DIALING, MAILBOX_TYPE_CALL_ROUTING},
    {IDC_ANN_NEXT, MAILBOX_TYPE_ANNOUNCEMENT},
    {IDC_REPEAT, MAILBOX_TYPE_ANNOUNCEMENT},
    {IDC_HANG_UP, MAILBOX_TYPE_ANNOUNCEMENT},
    {IDC_SUB_NEXT, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_MAX_MESSAGES, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_RETENTION, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_PLAYBACK, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_SAVE_ERASE, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_INCLUDE_IN_DIRECTORY, MAILBOX_TYPE_SUBSCRIBER},
    {1037, MAILBOX_TYPE_SUBSCRIBER},
    {1038, MAILBOX_TYPE_SUBSCRIBER},
    {1039, MAILBOX_TYPE_SUBSCRIBER},
    {1040, MAILBOX_TYPE_SUBSCRIBER},
    {1041, MAILBOX_TYPE_SUBSCRIBER},
    {1042, MAILBOX_TYPE_SUBSCRIBER},
    {1043, MAILBOX_TYPE_SUBSCRIBER},
    {IDC_DIR_LIST, MAILBOX_TYPE_DIRECTORY},
    {IDC_DIR_FAX, MAILBOX_TYPE_DIRECTORY},
    {IDC_DIR_STRF, MAILBOX_TYPE_DIRECTORY},
    {IDC_DIR_DIALING, MAILBOX_TYPE_DIRECTORY},
    {IDC_MINIMUM_LETTERS, MAILBOX_TYPE_DIRECTORY},
    {IDC_NAME_MATCH, MAILBOX_TYPE_DIRECTORY},
    {IDC_TRANSFER_OPTION, MAILBOX_TYPE_DIRECTORY},
    {IDC_DIR_NEXT, MAILBOX_TYPE_DIRECTORY},
};

constexpr NextMailboxDef kNextMailboxes[] = {
    {IDC_SUB_NEXT, kVmSubNextMailboxBadForm, kVmSubNextMailboxNoMailbox},
    {IDC_ANN_NEXT, kVmAnnNextMailboxBadForm, kVmAnnNextMailboxNoMailbox},
    {IDC_DIR_NEXT, nullptr, kVmDirNextMailboxNoMailbox},
};

const MailboxFamily kMasterFamily{
    "Master Mailbox Options (8005)", true, 5, kTypeControls, kNextMailboxes,
};

}  // namespace

MasterMailboxPage::MasterMailboxPage(int column)
    : MailboxOptionsPage(dialogOf(column), captionOf(column), masterRows(),
                         {{RECEIVED_8001 + 4}, RECEIVE_STAGE_8005}, kMasterFamily, column) {}

QString MasterMailboxPage::captionOf(int column) {
  return column < kFirstRingGroupColumn ? QStringLiteral("UCD %1").arg(column + 1)
                                        : QStringLiteral("RG %1").arg(column - 7);
}

// The "Mailbox" shows the group's pilot; looking writes nothing.
QString MasterMailboxPage::loadMailboxNumber() {
  const auto c = static_cast<std::size_t>(column());
  return tableTextToScreen(c < kFirstRingGroupColumn
                               ? g_acd_master_ext[c]
                               : g_ring_group_master_ext[c - kFirstRingGroupColumn]);
}

// Written back with the installer's edits, row 13 takes the pilot shown, where it fits.
void MasterMailboxPage::storeExtra() {
  const std::optional<std::string> pilot = screenToTableText(mailboxNumber());
  if (!pilot || pilot->size() > kVmMailboxTextMaxChars) return;
  std::string& row =
      g_vm_master_mailbox.text[MMB_MASTER_EXTENSION][static_cast<std::size_t>(column())];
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
