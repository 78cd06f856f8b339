// The sections "8001" (voice-mail options 8004, master and routing mailboxes 8005 and 8006),
// "8004" (answer tables and schedules 8007) and "8005" (dial action tables 8008): their names
// do not describe their contents.
#include "core/datafile/layout_voice_mail.h"

#include <array>

#include "core/datafile/layout_fields.h"
#include "core/rules/voice_mail/vm_mailboxes.h"

namespace qx::datafile {
namespace {

using namespace fields;
using core::VmOptionsRecord;

using VmOption = int VmOptionsRecord::*;
// Lays out the voice-mail sections as constant tables: the options once, then mailboxes, answer
// tables and dial actions column by column, with r as the column. Mailbox and answer fields are
// built by functions that ask the core rules whether a field is text or a number. Section lines
// stand in blocks of their own because the tables they announce repeat. appendVoiceMailSteps
// queues the blocks in file order, and the position of a line is what ties it to its value.
constexpr VmOption kVmOptionsA[] = {
    &VmOptionsRecord::pager_retry_until_ack,     &VmOptionsRecord::busy_notify_interval,
    &VmOptionsRecord::notify_interval,           &VmOptionsRecord::rna_notify_interval,
    &VmOptionsRecord::rna_notify_rings,          &VmOptionsRecord::notify_attempts,
    &VmOptionsRecord::subscriber_message_length, &VmOptionsRecord::non_subscriber_message_length,
    &VmOptionsRecord::backup_advance_time};
// Separate from kVmOptionsA because two text fields stand between the two runs of numbers in the
// file.
constexpr VmOption kVmOptionsB[] = {&VmOptionsRecord::pager_callback_dial_delay,
                                    &VmOptionsRecord::pager_notify_interval};

constexpr Field kVmOptions[] = {
    section(placeholder::p8001),
    number(QX_INT(d.t.g_vm_options.*QX_AT(kVmOptionsA)), "voice mail option", entry::p8004,
           countOf(kVmOptionsA)),
    text(QX_TEXT(d.t.g_vm_options.fax_transfer_extension), "fax transfer extension", entry::p8004,
         20),
    text(QX_TEXT(d.t.g_vm_options.pager_callback_number), "pager callback number", entry::p8004,
         20),
    number(QX_INT(d.t.g_vm_options.*QX_AT(kVmOptionsB)), "voice mail option", entry::p8004,
           countOf(kVmOptionsB)),
};

// The cell uses p where the function has f: the number is stored with the field as its last
// argument and handed back as p when the cell runs. The limit matters for text fields only.
constexpr Field masterField(int f, std::uint8_t textLimit) {
  return core::vmMasterMailboxFieldIsText(static_cast<std::size_t>(f))
             ? of(text(QX_TEXT(d.t.g_vm_master_mailbox
                                   .text[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                       "master mailbox text", entry::p8005, textLimit, 1, f),
                  QX_ITEM(item::masterMailbox(r, p)))
             : number(QX_INT(d.t.g_vm_master_mailbox
                                 .value[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                      "master mailbox option", entry::p8005, 1, nullptr, f);
}

// Works like masterField, but names program 8006, so the two halves of one mailbox column belong
// to different programs.
constexpr Field routingField(int f, std::uint8_t textLimit) {
  return core::vmRoutingMailboxFieldIsText(static_cast<std::size_t>(f))
             ? of(text(QX_TEXT(d.t.g_vm_routing_mailbox
                                   .text[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                       "routing mailbox text", entry::p8006, textLimit, 1, f),
                  QX_ITEM(item::routingMailbox(r, p)))
             : number(QX_INT(d.t.g_vm_routing_mailbox
                                 .value[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                      "routing mailbox option", entry::p8006, 1, nullptr, f);
}

// Column m: master fields 0 to 24, then routing fields 0 to 9.
constexpr std::array<Field, 35> mailboxColumn() {
  std::array<Field, 35> a{};
  // The cast to one byte wraps silently, so the core maximum must not exceed 254.
  constexpr auto limit = static_cast<std::uint8_t>(core::kVmMailboxTextMaxChars + 1);
  for (int f = 0; f < 25; ++f) a[static_cast<std::size_t>(f)] = masterField(f, limit);
  // Routing field 0 lands in slot 25 and field 9 in slot 34, the last. Master fields from 25 and
  // routing fields from 10 are not part of this section; directoryColumn places them near the end
  // of the file.
  for (int f = 0; f < 10; ++f) a[static_cast<std::size_t>(25 + f)] = routingField(f, limit);
  return a;
}
constexpr auto kMailboxColumn = mailboxColumn();

// The fields of one answer table column in file order, grouped by meaning.
constexpr std::array<int, VM_ANSWER_SCHEDULE_FIELDS> kAnswerFieldOrder = {
    0,  1,  12, 89,                            // next table, default, override
    11, 2,  3,  4,  5,  6,  7,  8,  9,   10,   // mailbox of entries 1 to 10
    13, 14, 15, 22, 21, 20, 19, 18, 17,  16,   // type
    23, 24, 25, 26, 27, 28, 29, 30, 31,  32,   // start day
    33, 35, 42, 41, 40, 39, 38, 37, 36,  34,   // end day
    43, 52, 51, 50, 49, 47, 48, 44, 45,  46,   // day of the date
    53, 54, 55, 56, 57, 58, 59, 60, 61,  62,   // month of the date
    87, 97, 96, 88, 90, 91, 94, 98, 100, 102,  // start hour
    83, 84, 85, 86, 92, 93, 95, 99, 101, 103,  // start minute
    63, 64, 65, 66, 67, 68, 69, 70, 71,  72,   // end hour
    74, 75, 76, 77, 78, 79, 80, 81, 82,  73,   // end minute
};

// Slot n is the place in the file and f the row in the record, so n = 4 is row 11, the mailbox of
// entry 1. The order table must name each row exactly once: a repeated number would use one row
// twice and leave another out.
constexpr std::array<Field, VM_ANSWER_SCHEDULE_FIELDS> answerColumn() {
  std::array<Field, VM_ANSWER_SCHEDULE_FIELDS> a{};
  for (std::size_t n = 0; n < a.size(); ++n) {
    const int f = kAnswerFieldOrder[n];
    // Text and value share the same row numbers, and the rule selects which of the two arrays
    // holds row f.
    a[n] =
        core::vmAnswerScheduleFieldIsText(static_cast<std::size_t>(f))
            ? of(text(QX_TEXT(d.t.g_vm_answer_schedule
                                  .text[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                      "answer table mailbox", entry::p8007, 10, 1, f),
                 QX_ITEM(item::answerMailbox(r, p)))
            : number(QX_INT(d.t.g_vm_answer_schedule
                                .value[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                     "answer table value", entry::p8007, 1, nullptr, f);
  }
  return a;
}
constexpr auto kAnswerColumn = answerColumn();
constexpr Field kAnswerSection[] = {section(placeholder::p8004)};

// Code and number lines of one column of three tables, each in an order of its own.
constexpr int dialActionRowOf(const DialActionPlace& place) {
  // Turns a slot and key into the table row, so both order tables can list places without knowing
  // how rows are numbered.
  return dialActionRow(place.slot, place.key);
}

constexpr Field kDialActionSection[] = {section(placeholder::p8005)};
// A column gives all its codes first and then all its numbers. Each run has its own order table,
// so the code and the number with the same i need not belong to the same key.
constexpr Field kDialActionColumn[] = {
    number(QX_INT(d.t.g_vm_dial_action.action[static_cast<std::size_t>(dialActionRowOf(
               kDialActionCodeOrder[static_cast<std::size_t>(i)]))][static_cast<std::size_t>(r)]),
           "dial action", entry::p8008, kDialActionLinesPerColumn),
    of(text(
           QX_TEXT(d.t.g_vm_dial_action.number[static_cast<std::size_t>(dialActionRowOf(
               kDialActionNumberOrder[static_cast<std::size_t>(i)]))][static_cast<std::size_t>(r)]),
           "dial action number", entry::p8008, 10, kDialActionLinesPerColumn),
       QX_ITEM(item::dialActionNumber(r, i))),
};

// Mailboxes and answer tables share this column count; the dial action tables have one of their
// own.
constexpr int kColumns = static_cast<int>(MAILBOX_COUNT);
constexpr Block kVmOptionsBlock{1, kVmOptions};
constexpr Block kMailboxBlock{kColumns, kMailboxColumn};
constexpr Block kAnswerSectionBlock{1, kAnswerSection};
constexpr Block kAnswerBlock{kColumns, kAnswerColumn};
constexpr Block kDialActionSectionBlock{1, kDialActionSection};
constexpr Block kDialActionBlock{static_cast<int>(VM_DIAL_ACTION_COLUMNS), kDialActionColumn};

}  // namespace

void appendVoiceMailSteps(std::vector<Step>& steps) {
  // Each section line block must come directly before the block it announces.
  for (const Block* b : {&kVmOptionsBlock, &kMailboxBlock, &kAnswerSectionBlock, &kAnswerBlock,
                         &kDialActionSectionBlock, &kDialActionBlock}) {
    steps.push_back(Step{b});
  }
}

}  // namespace qx::datafile
