#pragma once
// Tables of voice mail (8001 to 8008), ring tones and ring sets (9803, 9805), the hardware slots
// (9900 to 9904) and the system passwords (9905).
#include "core/database/database_types.h"

namespace qx::core {

// 8002 options common to the voice-mail ports.
struct VmPortOptionsRecord {
  Text name;
  Int reserved = 0;  // written only by the defaults, kept in the data file
  Int toll_level_day = 0;
  Int toll_level_night = 0;
  Int cos = 0;
  Int dial9_group = 0;
  Int retain_trunk_volume = 0;                         // page only
  Text operator_extension;                             // station port index as decimal text
  Array<Int, TRUNK_GROUP_COUNT> trunk_group_access{};  // groups 90..98
  bool operator==(const VmPortOptionsRecord&) const = default;
};

// 8004 options of the built-in voice mail.
struct VmOptionsRecord {
  Int pager_retry_until_ack = 0;
  Int busy_notify_interval = 0;
  Int notify_interval = 0;
  Int rna_notify_interval = 0;
  Int rna_notify_rings = 0;
  Int notify_attempts = 0;
  Int subscriber_message_length = 0;
  Int non_subscriber_message_length = 0;
  Int backup_advance_time = 0;
  Text fax_transfer_extension;
  Text pager_callback_number;  // at most 12 characters
  Int pager_callback_dial_delay = 0;
  Int pager_notify_interval = 0;
  bool operator==(const VmOptionsRecord&) const = default;
};

// A voice-mail table of numbered fields over 16 columns. Each field is either a number or a
// text (isText); a field uses only its own kind of cell, the other stays at its load value.
template <std::size_t Fields, std::size_t Columns = MAILBOX_COUNT>
struct VmFieldTable {
  static constexpr std::size_t kFields = Fields;
  static constexpr std::size_t kColumns = Columns;
  Table<Int, Fields, Columns> value{};
  Table<Text, Fields, Columns> text{};
  bool operator==(const VmFieldTable&) const = default;
};

using VmMasterMailboxTable = VmFieldTable<VM_MASTER_MAILBOX_FIELDS>;
using VmRoutingMailboxTable = VmFieldTable<VM_ROUTING_MAILBOX_FIELDS>;
// Column 2(N-1) is answer table N, column 2(N-1)+1 its internal schedule (vmAnswerColumn).
using VmAnswerScheduleTable = VmFieldTable<VM_ANSWER_SCHEDULE_FIELDS>;

constexpr bool vmMasterMailboxFieldIsText(std::size_t f) {
  return f == 13 || f == 16 || f == 17 || f == 21 || f == 22 || f == 24 || f == 27;
}
constexpr bool vmRoutingMailboxFieldIsText(std::size_t f) { return f == 4 || f == 8 || f == 11; }
constexpr bool vmAnswerScheduleFieldIsText(std::size_t f) { return (f >= 1 && f <= 11) || f == 89; }
// Column of answer table `table` (1..8), half 0 (the table) or 1 (the schedule); -1 outside.
constexpr int vmAnswerColumn(int table, int half) {
  return table >= 1 && table <= 8 && (half == 0 || half == 1) ? 2 * (table - 1) + half : -1;
}

// Field numbers of one element of g_vm_answer_schedule. The per-entry arrays are indexed by
// entry 0..9 (entries 1..10 of element 0, 11..20 of element 1).
inline constexpr std::size_t VM_ANSWER_ENTRIES = 10;
inline constexpr std::size_t VM_ANSWER_NEXT_TABLE = 0;
inline constexpr std::size_t VM_ANSWER_DEFAULT_MAILBOX = 1;
inline constexpr std::size_t VM_ANSWER_SCHEDULE_OVERRIDE = 12;
inline constexpr std::size_t VM_ANSWER_OVERRIDE_MAILBOX = 89;
inline constexpr std::size_t kVmAnswerMailboxField[VM_ANSWER_ENTRIES] = {11, 2, 3, 4, 5,
                                                                         6,  7, 8, 9, 10};
inline constexpr std::size_t kVmAnswerTypeField[VM_ANSWER_ENTRIES] = {13, 14, 15, 22, 21,
                                                                      20, 19, 18, 17, 16};
inline constexpr std::size_t kVmAnswerStartDayField[VM_ANSWER_ENTRIES] = {23, 24, 25, 26, 27,
                                                                          28, 29, 30, 31, 32};
inline constexpr std::size_t kVmAnswerEndDayField[VM_ANSWER_ENTRIES] = {33, 35, 42, 41, 40,
                                                                        39, 38, 37, 36, 34};
inline constexpr std::size_t kVmAnswerSecondDateField[VM_ANSWER_ENTRIES] = {43, 52, 51, 50, 49,
                                                                            47, 48, 44, 45, 46};
inline constexpr std::size_t kVmAnswerFirstDateField[VM_ANSWER_ENTRIES] = {53, 54, 55, 56, 57,
                                                                           58, 59, 60, 61, 62};
inline constexpr std::size_t kVmAnswerEndHourField[VM_ANSWER_ENTRIES] = {63, 64, 65, 66, 67,
                                                                         68, 69, 70, 71, 72};
inline constexpr std::size_t kVmAnswerEndMinuteField[VM_ANSWER_ENTRIES] = {74, 75, 76, 77, 78,
                                                                           79, 80, 81, 82, 73};
inline constexpr std::size_t kVmAnswerStartHourField[VM_ANSWER_ENTRIES] = {87, 97, 96, 88,  90,
                                                                           91, 94, 98, 100, 102};
inline constexpr std::size_t kVmAnswerStartMinuteField[VM_ANSWER_ENTRIES] = {83, 84, 85, 86,  92,
                                                                             93, 95, 99, 101, 103};

// 8008 dial action tables: 39 arrays of six action codes, then 39 arrays of six numbers.
struct VmDialActionRecord {
  Table<Int, VM_DIAL_ACTION_ROWS, VM_DIAL_ACTION_COLUMNS> action{};
  Table<Text, VM_DIAL_ACTION_ROWS, VM_DIAL_ACTION_COLUMNS> number{};
  bool operator==(const VmDialActionRecord&) const = default;
};

struct VoiceMailTables {
  // 8001 (one record).
  Text g_vm_master_extension;  // destination code text, empty = none
  Int g_vm_type = 0;           // VmType
  VmPortOptionsRecord g_vm_port_options;
  Array<Int, TRUNK_COUNT> g_vm_trunk_line_access{};  // 8003
  VmOptionsRecord g_vm_options;                      // 8004
  VmMasterMailboxTable g_vm_master_mailbox;          // 8005
  VmRoutingMailboxTable g_vm_routing_mailbox;        // 8006
  VmAnswerScheduleTable g_vm_answer_schedule;        // 8007
  VmDialActionRecord g_vm_dial_action;               // 8008

  // 9803 ring tones, 9805 ring sets.
  Table<Int, 2, RING_TONE_COUNT> g_ring_tone_frequency{};         // code 1..97 = 32000/(code+9) Hz
  Array<Int, RING_TONE_COUNT> g_ring_tone_modulation{};           // code 1..255 = 2000/(code+1) Hz
  Table<Int, RING_SET_COUNT, RING_TYPE_COUNT> g_ring_set_tone{};  // [set][RingType]
  Table<Int, RING_SET_COUNT, RING_TYPE_COUNT> g_ring_set_cadence{};  // list index 0..9

  // 9900 to 9904 hardware slots; the slot tables are [row][slot].
  Array<Int, SLOT_COUNT> g_slot_t1e1_channels{};
  Array<Int, SLOT_COUNT> g_slot_t1e1_clock{};
  Array<Int, SLOT_COUNT> g_slot_t1e1_loopback{};
  Array<Int, SLOT_COUNT> g_slot_t1e1_line_build_out{};
  Array<Int, SLOT_COUNT> g_slot_t1e1_esf_crc4{};
  Array<Int, SLOT_COUNT> g_slot_t1e1_b8zs_hdb3{};
  Array<Int, SLOT_COUNT> g_slot_trunk_card_code{};  // CardType
  Array<Int, SLOT_COUNT> g_slot_trunk_card_type{};  // TrunkCardChoice
  Table<Int, TRUNK_SLOT_ROWS, SLOT_COUNT> g_slot_trunk_port{};
  Array<Int, SLOT_COUNT> g_slot_station_card_code{};  // CardType
  Array<Int, SLOT_COUNT> g_slot_station_card_type{};  // StationCardChoice
  Table<Int, STATION_SLOT_ROWS, SLOT_COUNT> g_slot_station_port{};
  Array<Int, SLOT_COUNT> g_slot_reported_card_code{};
  Array<Int, SLOT_COUNT> g_slot_reported_firmware{};
  Array<Int, SLOT_COUNT> g_slot_reported_status{};            // SlotStatus
  Array<Int, TRUNK_PORT_USED_COUNT> g_trunk_port_used{};      // entry n-1 for trunk number n
  Array<Int, STATION_PORT_USED_COUNT> g_station_port_used{};  // entry n-1 for port number n
  Int g_slot_status_unavailable = 0;
  Int g_slot_conflict_choice = 0;  // 0 System, 1 Program, 2 Cancel

  // 9905 passwords (blocks 2, 1 and 0 of the program).
  Text g_level3_password;
  Text g_level2_password;
  Text g_level1_password;

  bool operator==(const VoiceMailTables&) const = default;
};

}  // namespace qx::core
