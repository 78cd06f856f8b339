#pragma once
// The rows of the two mailbox tables of the built-in voice mail: program 8005 (the master
// mailboxes of UCD groups 1 to 8 and ring groups 1 to 8, g_vm_master_mailbox) and program 8006
// (routing mailboxes 0 to 15, g_vm_routing_mailbox), and the next call routing mailbox as the
// pages show it ("0" to "15") and the tables keep it (destination codes "344" to "359").
#include <optional>
#include <string>
#include <string_view>

namespace qx::core {

// Rows of g_vm_master_mailbox; texts are rows 13, 16, 17, 21, 22, 24 and 27.
enum MasterMailboxField : int {
  MMB_CR_FAX_DETECTION = 0,
  MMB_ENABLED = 1,
  MMB_HANG_UP_AFTER_ANNOUNCEMENT = 2,
  MMB_RECORD_CONVERSATION_BEEP = 3,
  MMB_UPDATE_MW_LAMP = 4,
  MMB_AA_DND = 5,
  MMB_FORCE_UNSCREENED_TRANSFER = 6,
  MMB_AUTO_TIME_STAMP = 7,
  MMB_SYS_ADMIN_MAILBOX = 8,
  MMB_NEXT_CALL_RTE_DIAL_OPTION = 9,
  MMB_TYPE = 10,
  MMB_PLAYBACK_ORDER = 11,
  MMB_AUTO_SAVE_ERASE = 12,
  MMB_MASTER_EXTENSION = 13,
  MMB_RETENTION_DAYS = 14,
  MMB_MAX_MESSAGES = 15,
  MMB_SUB_NEXT_CALL_RTE_MBOX = 16,
  MMB_CR_EXTENSION = 17,
  MMB_DIAL_ACTION_TABLE = 18,
  MMB_CR_STRF_TIMEOUT = 19,
  MMB_CR_DIALING_TIMEOUT = 20,
  MMB_ANN_EXTENSION = 21,
  MMB_ANN_NEXT_CALL_RTE_MBOX = 22,
  MMB_REPEAT_ANNOUNCEMENT = 23,
  MMB_SUB_EXTENSION = 24,
  MMB_INCLUDE_IN_DIRECTORY = 25,
  MMB_DIR_FAX_DETECTION = 26,
  MMB_DIR_NEXT_CALL_RTE_MBOX = 27,
  MMB_DIR_STRF_TIMEOUT = 28,
  MMB_DIR_DIALING_TIMEOUT = 29,
  MMB_DIR_TRANSFER_OPTION = 30,
  MMB_DIR_NAME_MATCH = 31,
  MMB_DIR_LIST = 32,
  MMB_DIR_MINIMUM_LETTERS = 33,
};

// The longest text a row of the two mailbox tables holds (a data file's mailbox line).
inline constexpr std::size_t kVmMailboxTextMaxChars = 9;

// The column of g_vm_master_mailbox a page edits: 0 to 7 UCD 1 to 8, 8 to 15 RG 1 to 8.
using MasterMailboxColumn = int;
inline constexpr MasterMailboxColumn kFirstRingGroupColumn = 8;

enum MasterMailboxType : int {
  MAILBOX_TYPE_UNDEFINED = 0,
  MAILBOX_TYPE_CALL_ROUTING = 1,
  MAILBOX_TYPE_ANNOUNCEMENT = 2,
  MAILBOX_TYPE_SUBSCRIBER = 3,
  MAILBOX_TYPE_DIRECTORY = 4,
};

// Rows of g_vm_routing_mailbox; texts are rows 4, 8 and 11.
enum RoutingMailboxField : int {
  RMB_FAX_DETECTION = 0,
  RMB_ENABLED = 1,
  RMB_HANG_UP_AFTER_ANNOUNCEMENT = 2,
  RMB_TYPE = 3,
  RMB_MAILBOX_NUMBER = 4,
  RMB_DIAL_ACTION_TABLE = 5,
  RMB_STRF_TIMEOUT = 6,
  RMB_DIALING_TIMEOUT = 7,
  RMB_ANNOUNCE_NEXT_MAILBOX = 8,
  RMB_REPEAT_ANNOUNCEMENT = 9,
  RMB_DIR_FAX_DETECTION = 10,
  RMB_DIR_NEXT_MAILBOX = 11,
  RMB_DIR_STRF_TIMEOUT = 12,
  RMB_DIR_DIALING_TIMEOUT = 13,
  RMB_DIR_TRANSFER_OPTION = 14,
  RMB_DIR_NAME_MATCH = 15,
  RMB_DIR_LIST = 16,
  RMB_DIR_MINIMUM_LETTERS = 17,
};

enum RoutingMailboxType : int {
  ROUTING_MAILBOX_UNDEFINED = 0,
  ROUTING_MAILBOX_CALL_ROUTING = 1,
  ROUTING_MAILBOX_ANNOUNCEMENT = 2,
  ROUTING_MAILBOX_DIRECTORY = 3,
};

// What a page shows for a stored next call routing mailbox: "UND" for "UND", "0" to "15" for a
// text whose leading decimal number (blanks and a sign before it allowed) is 344 to 359; nothing
// for any other text.
std::optional<std::string> RoutingMailboxCodeToNumber(std::string_view stored);
// The code a shown mailbox number "0" to "15" (exactly) is kept as; nothing for any other text.
std::optional<std::string> RoutingMailboxNumberToCode(std::string_view shown);

}  // namespace qx::core
