#pragma once
// Where the data of the tables came from and where it must go: page-modified, per-index
// modified, change (to be sent), received and import-selection flags. The pages set modified
// flags, the file commands set change flags, the receivers set received flags, the senders clear
// what they sent. Never saved to a file. All flags are atomics shared with the communication
// thread; the whole set is cleared in one step by clearAll().
#include <vector>

#include "core/database/atomic_flags.h"
#include "core/database/enums.h"

namespace qx::core {

// Rows of g_station_modified and g_station_changed.
enum StationModifiedRow : int {
  STATION_ROW_1701 = 0,
  STATION_ROW_1705 = 1,
  STATION_ROW_1702_BINS_1_10 = 2,
  STATION_ROW_1702_BINS_11_20 = 3,
  STATION_ROW_1703 = 4,
  STATION_ROW_1801 = 5,
  STATION_ROW_1802 = 6,
  STATION_ROW_1803 = 7,
  STATION_ROW_1804 = 8,
  STATION_ROW_1805 = 9,
  STATION_ROW_1807 = 10,
  STATION_ROW_1808 = 11,
  STATION_ROW_1806 = 12,
  STATION_ROW_COUNT = 13,
};

// Rows of g_station_received (an order of its own; rows 3 and 6 are both 1806).
enum StationReceivedRow : int {
  STATION_RECEIVED_1801 = 0,
  STATION_RECEIVED_1802 = 1,
  STATION_RECEIVED_1803 = 2,
  STATION_RECEIVED_1806 = 3,
  STATION_RECEIVED_1804 = 4,
  STATION_RECEIVED_1805 = 5,
  STATION_RECEIVED_1806_COPY = 6,
  STATION_RECEIVED_1807 = 7,
  STATION_RECEIVED_1808 = 8,
  STATION_RECEIVED_1701 = 9,
  STATION_RECEIVED_1705 = 10,
  STATION_RECEIVED_SPEED_DIAL = 11,  // one entry per speed-dial block
  STATION_RECEIVED_1703 = 12,
};

// Summary flags of the per-station programs (g_station_program_modified).
enum StationProgramSummary : int {
  STATION_SUMMARY_1801 = 0,
  STATION_SUMMARY_1802 = 1,
  STATION_SUMMARY_1803 = 2,
  STATION_SUMMARY_1804 = 3,
  STATION_SUMMARY_1805 = 4,
  STATION_SUMMARY_1807 = 5,
  STATION_SUMMARY_1808 = 6,
  STATION_SUMMARY_1806 = 7,
  STATION_SUMMARY_1701 = 8,
  STATION_SUMMARY_1705 = 9,
  STATION_SUMMARY_1702_BINS_1_10 = 10,
  STATION_SUMMARY_1702_BINS_11_20 = 11,
  STATION_SUMMARY_1703 = 12,
};

// Rows of g_trunk_modified, g_trunk_changed and g_trunk_program_modified.
enum TrunkModifiedRow : int {
  TRUNK_ROW_1001 = 0,
  TRUNK_ROW_1003 = 1,
  TRUNK_ROW_1005 = 2,
  TRUNK_ROW_1004 = 3,
  TRUNK_ROW_1006 = 4,
};

// Rows of g_trunk_received (an order of its own).
enum TrunkReceivedRow : int {
  TRUNK_RECEIVED_1001 = 0,
  TRUNK_RECEIVED_1003 = 1,
  TRUNK_RECEIVED_1004 = 2,
  TRUNK_RECEIVED_1005 = 3,
  TRUNK_RECEIVED_1006 = 4,
};

// Rows of g_mailbox_modified.mailbox and g_mailbox_changed.mailbox.
enum MailboxRow : int {
  MAILBOX_ROW_8005 = 0,
  MAILBOX_ROW_8006 = 1,
  MAILBOX_ROW_8007 = 2,
};

// Entries of g_page_modified, one per programming page (first entry of a program with several;
// 33 and 65 to 70 belong to no page).
enum PageModifiedEntry : int {
  PAGE_MODIFIED_0101 = 0,  // 0..9, one per class-of-service page
  PAGE_MODIFIED_0201 = 10,
  PAGE_MODIFIED_0202 = 11,
  PAGE_MODIFIED_0203 = 12,
  PAGE_MODIFIED_0301 = 13,
  PAGE_MODIFIED_0302 = 14,
  PAGE_MODIFIED_0401 = 15,  // 15..22 for 0401..0408
  PAGE_MODIFIED_0501 = 23,
  PAGE_MODIFIED_0502 = 24,  // 24..29
  PAGE_MODIFIED_0503 = 30,  // 30..32
  PAGE_MODIFIED_0510 = 34,
  PAGE_MODIFIED_0511 = 35,
  PAGE_MODIFIED_0610 = 36,
  PAGE_MODIFIED_0801 = 37,
  PAGE_MODIFIED_1002 = 38,
  PAGE_MODIFIED_1101 = 39,
  PAGE_MODIFIED_1201 = 40,
  PAGE_MODIFIED_1301 = 41,  // 41..45 for 1301..1305
  PAGE_MODIFIED_1401 = 46,
  PAGE_MODIFIED_1402 = 47,  // 47..51, one per DID page
  PAGE_MODIFIED_1403 = 52,  // 52..56
  PAGE_MODIFIED_1704 = 57,  // 57 + 2c and 58 + 2c for console c
  PAGE_MODIFIED_DSS1_KEYS_1_60 = 57,
  PAGE_MODIFIED_DSS1_KEYS_61_110 = 58,
  PAGE_MODIFIED_DSS2_KEYS_1_60 = 59,
  PAGE_MODIFIED_DSS2_KEYS_61_110 = 60,
  PAGE_MODIFIED_DSS3_KEYS_1_60 = 61,
  PAGE_MODIFIED_DSS3_KEYS_61_110 = 62,
  PAGE_MODIFIED_DSS4_KEYS_1_60 = 63,
  PAGE_MODIFIED_DSS4_KEYS_61_110 = 64,
  PAGE_MODIFIED_1704_LAST = 64,
  PAGE_MODIFIED_TOLL_LEVEL = 71,  // 71..112, the toll level pages
};

// Entries of g_program_changed (first entry of a program with several).
enum ProgramChangedIndex : int {
  CHANGED_0101 = 0,  // 0..9, one per class-of-service page
  CHANGED_0201 = 10,
  CHANGED_0202 = 11,
  CHANGED_0203 = 12,
  CHANGED_0301 = 13,
  CHANGED_0302 = 14,
  CHANGED_0401 = 15,
  CHANGED_0402 = 16,
  CHANGED_0403 = 17,
  CHANGED_0404 = 18,
  CHANGED_0405 = 19,
  CHANGED_0408 = 20,
  CHANGED_0407 = 21,
  CHANGED_0406 = 22,
  CHANGED_0501 = 23,
  CHANGED_0502 = 24,  // 24..29
  CHANGED_0503 = 30,  // 30..32
  CHANGED_0510 = 34,
  CHANGED_0511 = 35,
  CHANGED_0610 = 42,
  CHANGED_0801 = 43,
  CHANGED_1002 = 45,
  CHANGED_1101 = 50,
  CHANGED_1201 = 51,
  CHANGED_1301 = 52,  // 52..56 for 1301..1305
  CHANGED_1401 = 57,
  CHANGED_1402 = 58,  // 58..62, one per DID page
  CHANGED_1403 = 63,  // 63..67
  CHANGED_1704 = 73,  // 73 + 2c and 74 + 2c for console c
  CHANGED_8001 = 89,  // 89..96 for 8001..8008
  CHANGED_9803 = 97,
  CHANGED_9805 = 98,
  CHANGED_9902 = 99,   // 99..106, one per slot
  CHANGED_9903 = 107,  // 107..114
  CHANGED_9904 = 115,  // 115..122
  CHANGED_9905 = 123,
  PROGRAM_CHANGED_COUNT = 124,
};

// Entries of g_program_received (17, 46, 49, 50, 51 and 58 belong to no program).
enum ProgramReceivedIndex : int {
  RECEIVED_0101 = 0,
  RECEIVED_0201 = 1,
  RECEIVED_0202 = 2,
  RECEIVED_0203 = 3,
  RECEIVED_0301 = 4,
  RECEIVED_0302 = 5,
  RECEIVED_0401 = 6,  // 6..13 for 0401..0408
  RECEIVED_0501 = 14,
  RECEIVED_0502 = 15,
  RECEIVED_0503 = 16,
  RECEIVED_0510 = 18,
  RECEIVED_0511 = 19,
  RECEIVED_0601 = 20,  // 20..25 for 0601..0606
  RECEIVED_0610 = 26,
  RECEIVED_0801 = 27,
  RECEIVED_1001 = 28,
  RECEIVED_1002 = 29,
  RECEIVED_1003 = 30,
  RECEIVED_1004 = 31,
  RECEIVED_1005 = 32,
  RECEIVED_1006 = 33,
  RECEIVED_1101 = 34,
  RECEIVED_1201 = 35,
  RECEIVED_1301 = 36,  // 36..40 for 1301..1305
  RECEIVED_1401 = 41,  // 41..43 for 1401..1403
  RECEIVED_1701 = 44,
  RECEIVED_1705 = 45,
  RECEIVED_1703 = 47,
  RECEIVED_1704 = 48,
  RECEIVED_1801 = 52,
  RECEIVED_1802 = 53,
  RECEIVED_1803 = 54,
  RECEIVED_1806 = 55,
  RECEIVED_1804 = 56,
  RECEIVED_1805 = 57,
  RECEIVED_1807 = 59,
  RECEIVED_1808 = 60,
  RECEIVED_8001 = 61,  // 61..68 for 8001..8008
  RECEIVED_9803 = 69,
  RECEIVED_9805 = 70,
  RECEIVED_9902 = 71,
  RECEIVED_9900 = 72,
  RECEIVED_9903 = 73,
  RECEIVED_9904 = 74,
  RECEIVED_9905 = 75,
  PROGRAM_RECEIVED_COUNT = 76,
};

inline constexpr std::size_t PAGE_MODIFIED_COUNT = 113;
inline constexpr std::size_t IMPORT_PROGRAM_COUNT = 71;
inline constexpr std::size_t TOLL_PROGRAM_COUNT = 6;  // 0601..0606
inline constexpr std::size_t TRUNK_PROGRAM_COUNT = 5;
inline constexpr std::size_t DIAL_ACTION_TABLE_COUNT = 8;  // one per dial action page

// Per-mailbox flags of 8005, 8006, 8007 and per-table flags of 8008.
struct MailboxFlags {
  FlagTable<3, MAILBOX_COUNT> mailbox;  // [MailboxRow][mailbox column]
  FlagArray<DIAL_ACTION_TABLE_COUNT> dial_action;
};

struct ChangeFlags {
  // Modified by the pages.
  FlagArray<PAGE_MODIFIED_COUNT> g_page_modified;
  FlagTable<STATION_ROW_COUNT, STATION_PORT_COUNT> g_station_modified;  // [StationModifiedRow]
  FlagTable<TRUNK_PROGRAM_COUNT, TRUNK_COUNT> g_trunk_modified;         // [TrunkModifiedRow]
  FlagTable<TOLL_PROGRAM_COUNT, TOLL_LEVEL_COUNT> g_toll_level_modified;
  MailboxFlags g_mailbox_modified;
  FlagArray<SPEED_DIAL_BLOCKS + 1> g_speed_dial_block_modified;  // blocks 0..62

  // Summary flags folded from the per-index flags.
  FlagArray<STATION_ROW_COUNT> g_station_program_modified;  // [StationProgramSummary]
  FlagArray<TRUNK_PROGRAM_COUNT> g_trunk_program_modified;  // [TrunkModifiedRow]
  FlagArray<TOLL_PROGRAM_COUNT> g_toll_table_modified;
  Flag g_vm_setup_modified{0};              // 8001
  Flag g_vm_port_options_modified{0};       // 8002
  Flag g_vm_trunk_line_access_modified{0};  // 8003
  Flag g_vm_options_modified{0};            // 8004
  Flag g_vm_master_mailbox_modified{0};     // 8005
  Flag g_vm_routing_mailbox_modified{0};    // 8006
  Flag g_vm_answer_schedule_modified{0};    // 8007
  Flag g_vm_dial_action_modified{0};        // 8008

  // Changed: to be sent as a whole (file open, import).
  FlagArray<PROGRAM_CHANGED_COUNT> g_program_changed;  // [ProgramChangedIndex]
  FlagTable<STATION_ROW_COUNT, STATION_PORT_COUNT> g_station_changed;
  FlagTable<TRUNK_PROGRAM_COUNT, TRUNK_COUNT> g_trunk_changed;
  FlagTable<TOLL_PROGRAM_COUNT, TOLL_LEVEL_COUNT> g_toll_level_changed;
  MailboxFlags g_mailbox_changed;

  // Slots and single programs.
  FlagArray<SLOT_COUNT> g_slot_station_modified;
  FlagArray<SLOT_COUNT> g_slot_trunk_modified;
  FlagArray<SLOT_COUNT> g_slot_t1e1_modified;
  Flag g_ring_tones_modified{0};
  Flag g_ring_sets_modified{0};
  Flag g_passwords_modified{0};
  Flag g_current_item_modified{0};  // result of a page's modified check
  Flag g_file_data_unsent{0};

  // Received from the telephone system.
  FlagArray<PROGRAM_RECEIVED_COUNT> g_program_received;          // [ProgramReceivedIndex]
  FlagTable<13, STATION_PORT_COUNT> g_station_received;          // [StationReceivedRow]
  FlagTable<TRUNK_PROGRAM_COUNT, TRUNK_COUNT> g_trunk_received;  // [TrunkReceivedRow]
  FlagTable<TOLL_PROGRAM_COUNT, TOLL_LEVEL_COUNT> g_toll_level_received;

  // Programs that an import takes, in the order of the Programs dialog.
  FlagArray<IMPORT_PROGRAM_COUNT> g_import_selected;

  // Every flag back to 0.
  void clearAll();
  // The page-modified flags and the per-index and summary flags the pages raise, back to 0 once
  // what they marked has been saved or sent. Change, received and import flags stay. The
  // voice-mail ports keep their station flags: their pages fold them themselves.
  void ClearPageModifiedFlags();
  // Every flag's value in declaration order (to compare two moments in one step).
  std::vector<int> values() const;
  // Every flag, in the order of values().
  std::vector<Flag*> cells();
  // Every flag takes the value it has in `other`.
  void copyFrom(const ChangeFlags& other);
};

}  // namespace qx::core

inline qx::core::ChangeFlags g_change_flags;

inline auto& g_page_modified = g_change_flags.g_page_modified;
inline auto& g_station_modified = g_change_flags.g_station_modified;
inline auto& g_trunk_modified = g_change_flags.g_trunk_modified;
inline auto& g_toll_level_modified = g_change_flags.g_toll_level_modified;
inline auto& g_mailbox_modified = g_change_flags.g_mailbox_modified;
inline auto& g_speed_dial_block_modified = g_change_flags.g_speed_dial_block_modified;
inline auto& g_station_program_modified = g_change_flags.g_station_program_modified;
inline auto& g_trunk_program_modified = g_change_flags.g_trunk_program_modified;
inline auto& g_toll_table_modified = g_change_flags.g_toll_table_modified;
inline auto& g_vm_setup_modified = g_change_flags.g_vm_setup_modified;
inline auto& g_vm_port_options_modified = g_change_flags.g_vm_port_options_modified;
inline auto& g_vm_trunk_line_access_modified = g_change_flags.g_vm_trunk_line_access_modified;
inline auto& g_vm_options_modified = g_change_flags.g_vm_options_modified;
inline auto& g_vm_master_mailbox_modified = g_change_flags.g_vm_master_mailbox_modified;
inline auto& g_vm_routing_mailbox_modified = g_change_flags.g_vm_routing_mailbox_modified;
inline auto& g_vm_answer_schedule_modified = g_change_flags.g_vm_answer_schedule_modified;
inline auto& g_vm_dial_action_modified = g_change_flags.g_vm_dial_action_modified;
inline auto& g_program_changed = g_change_flags.g_program_changed;
inline auto& g_station_changed = g_change_flags.g_station_changed;
inline auto& g_trunk_changed = g_change_flags.g_trunk_changed;
inline auto& g_toll_level_changed = g_change_flags.g_toll_level_changed;
inline auto& g_mailbox_changed = g_change_flags.g_mailbox_changed;
inline auto& g_slot_station_modified = g_change_flags.g_slot_station_modified;
inline auto& g_slot_trunk_modified = g_change_flags.g_slot_trunk_modified;
inline auto& g_slot_t1e1_modified = g_change_flags.g_slot_t1e1_modified;
inline auto& g_ring_tones_modified = g_change_flags.g_ring_tones_modified;
inline auto& g_ring_sets_modified = g_change_flags.g_ring_sets_modified;
inline auto& g_passwords_modified = g_change_flags.g_passwords_modified;
inline auto& g_current_item_modified = g_change_flags.g_current_item_modified;
inline auto& g_file_data_unsent = g_change_flags.g_file_data_unsent;
inline auto& g_program_received = g_change_flags.g_program_received;
inline auto& g_station_received = g_change_flags.g_station_received;
inline auto& g_trunk_received = g_change_flags.g_trunk_received;
inline auto& g_toll_level_received = g_change_flags.g_toll_level_received;
inline auto& g_import_selected = g_change_flags.g_import_selected;
