// Programs 8001 to 8004 (one record each, one frame each) and the flags and send-pass rows of
// all the voice-mail programs.
#include "core/programs/send_table.h"
#include "core/programs/station_codecs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {
namespace {

using namespace qx::core;

constexpr Field kFields8001[] = {
    byteField(0, 0, QX_INT_CELL(db.g_vm_type)),
    customTextField(1, 0, 2, kDestinationText, QX_TEXT_CELL(db.g_vm_master_extension)),
};

// Item 6 is the only array here: c.element picks the trunk group, and repeat gives the item
// TRUNK_GROUP_COUNT entries.
constexpr Field kFields8002[] = {
    textField(0, 0, 20, QX_TEXT_CELL(db.g_vm_port_options.name)),
    byteField(1, 0, QX_INT_CELL(db.g_vm_port_options.cos)),
    byteField(2, 0, QX_INT_CELL(db.g_vm_port_options.toll_level_day)),
    byteField(3, 0, QX_INT_CELL(db.g_vm_port_options.toll_level_night)),
    byteField(4, 0, QX_INT_CELL(db.g_vm_port_options.dial9_group)),
    extensionField(5, 0, QX_TEXT_CELL(db.g_vm_port_options.operator_extension)),
    byteField(6, 0, QX_INT_CELL(db.g_vm_port_options.trunk_group_access[c.element]))
        .repeat(static_cast<std::uint16_t>(TRUNK_GROUP_COUNT), 1),
};

// The table is flat, in rows of four: c.element picks the row and c.param the place in it, so
// element 2 with param 3 is entry 4 * 2 + 3 = 11.
constexpr auto kFields8003 =
    fourPerByte(0, QX_INT_CELL(db.g_vm_trunk_line_access[4 * c.element + c.param]));

// Ties an item number to a member of g_vm_options; it is undefined right after the table, so the
// name stays local to it.
#define QX_OPTION_BYTE(item, member) byteField(item, 0, QX_INT_CELL(db.g_vm_options.member))

// The two message lengths are word fields, as one byte could not hold a value above 255.
constexpr Field kFields8004[] = {
    wordField(0, 0, QX_INT_CELL(db.g_vm_options.subscriber_message_length)),
    wordField(1, 0, QX_INT_CELL(db.g_vm_options.non_subscriber_message_length)),
    QX_OPTION_BYTE(2, backup_advance_time),
    customTextField(3, 0, 2, kDestinationText,
                    QX_TEXT_CELL(db.g_vm_options.fax_transfer_extension)),
    textField(4, 0, 12, QX_TEXT_CELL(db.g_vm_options.pager_callback_number)),
    QX_OPTION_BYTE(5, pager_callback_dial_delay),
    QX_OPTION_BYTE(6, pager_notify_interval),
    QX_OPTION_BYTE(7, notify_interval),
    QX_OPTION_BYTE(8, busy_notify_interval),
    QX_OPTION_BYTE(9, rna_notify_interval),
    QX_OPTION_BYTE(10, rna_notify_rings),
    QX_OPTION_BYTE(11, notify_attempts),
    QX_OPTION_BYTE(12, pager_retry_until_ack),
};

#undef QX_OPTION_BYTE

// Builds the declaration shared in form by 8001 to 8004; only the number, the fields, the answer
// length and the clear hook differ. The spec keeps a view of the fields and not a copy, so the
// array passed in must live as long as the spec, as the namespace-level tables above do.
constexpr ProgramSpec setupSpec(int number, std::span<const Field> fields, std::uint16_t answer,
                                void (*clear)(ProgramSession&, int)) {
  // The received flag is found by distance from the first one: 8003 gets RECEIVED_8001 + 2. The
  // flags of these programs must therefore stay consecutive and in program order.
  return ProgramSpec{.program = {number},
                     .layout = {fields},
                     .receivedFlag = RECEIVED_8001 + (number - 8001),
                     .headLength = 4,
                     .runLength = true,
                     .answerLength = answer,
                     .sendHooks = {.clearFlags = clear}};
}

// The number, the field table and the template argument of the clear hook must name the same
// program. With another argument, a send would clear a different program's flags and leave its own
// set.
constexpr ProgramSpec kSpec8001 = setupSpec(8001, kFields8001, 11, clearVoiceMailFlags<8001>);
constexpr ProgramSpec kSpec8002 = setupSpec(8002, kFields8002, 32, clearVoiceMailFlags<8002>);
constexpr ProgramSpec kSpec8003 = setupSpec(8003, kFields8003, 11, clearVoiceMailFlags<8003>);
constexpr ProgramSpec kSpec8004 = setupSpec(8004, kFields8004, 38, clearVoiceMailFlags<8004>);

// ---- Flags ---------------------------------------------------------------------------------

// The summary flag of each program; 8005 to 8007 also have a row of mailbox flags, 8008 its
// dial action flags.
Flag& summaryFlag(ChangeFlags& c, int program) {
  switch (program) {
    case 8001:
      return c.g_vm_setup_modified;
    case 8002:
      return c.g_vm_port_options_modified;
    case 8003:
      return c.g_vm_trunk_line_access_modified;
    case 8004:
      return c.g_vm_options_modified;
    case 8005:
      return c.g_vm_master_mailbox_modified;
    case 8006:
      return c.g_vm_routing_mailbox_modified;
    case 8007:
      return c.g_vm_answer_schedule_modified;
    // Takes 8008 and also any number without a case, so a further program needs its own case here
    // or it would share the dial action flag.
    default:
      return c.g_vm_dial_action_modified;
  }
}
// Gives the row of the mailbox flag tables that belongs to a program, or -1 when it has none.
// Callers must test for the negative value before the cast to size_t, which would turn -1 into a
// huge index.
int mailboxRow(int program) {
  switch (program) {
    case 8005:
      return MAILBOX_ROW_8005;
    case 8006:
      return MAILBOX_ROW_8006;
    case 8007:
      return MAILBOX_ROW_8007;
    default:
      return -1;
  }
}

// Tells whether any single mailbox or dial action flag of the program is set, in either the
// modified or the changed set. For 8001 to 8004, which have no such flags, the result is false.
bool pageFlagsSet(const ChangeFlags& c, int program) {
  // 8008 has to be handled before the row lookup, because mailboxRow returns -1 for it and its
  // flags would be missed.
  if (program == 8008)
    return c.g_mailbox_modified.dial_action.any() || c.g_mailbox_changed.dial_action.any();
  const int row = mailboxRow(program);
  return row >= 0 && (c.g_mailbox_modified.mailbox[static_cast<std::size_t>(row)].any() ||
                      c.g_mailbox_changed.mailbox[static_cast<std::size_t>(row)].any());
}

// Maps the program number to its send function, so that sendVoiceMail can be one template for the
// eight programs. As in summaryFlag, the default stands for 8008.
SendOutcome sendWhole(ProgramSession& s, int program) {
  switch (program) {
    case 8001:
      return SendProgram8001(s);
    case 8002:
      return SendProgram8002(s);
    case 8003:
      return SendProgram8003(s);
    case 8004:
      return SendProgram8004(s);
    case 8005:
      return SendProgram8005(s);
    case 8006:
      return SendProgram8006(s);
    case 8007:
      return SendProgram8007(s);
    default:
      return SendProgram8008(s);
  }
}

}  // namespace

// Three sources can make a program due, and one is enough. For 8006 they are its summary flag, the
// program flag at CHANGED_8001 + 5 and the flags in MAILBOX_ROW_8006.
template <int Program>
bool voiceMailDue(const ProgramSession& s) {
  // The summary and program flags count only when they equal 1; another nonzero value does not
  // make the program due.
  return summaryFlag(s.changes, Program).load() == 1 ||
         s.changes.g_program_changed.get(CHANGED_8001 + (Program - 8001)) == 1 ||
         pageFlagsSet(s.changes, Program);
}

template <int Program>
void sendVoiceMail(ProgramSession& s, const SendProgress& progress) {
  // No flag is cleared in this function. For 8001 to 8004 that is the task of the clearFlags hook
  // in the spec that sendProgram receives.
  sendWhole(s, Program);
  if (progress.sent) progress.sent();
}

// Resets every flag that voiceMailDue reads for this program. The two functions must cover the
// same flags: one left set here would make the program due again on the next pass.
template <int Program>
void clearVoiceMailFlags(ProgramSession& s, int) {
  summaryFlag(s.changes, Program).store(0);
  s.changes.g_program_changed.set(CHANGED_8001 + (Program - 8001), 0);
  if (Program == 8008) {
    s.changes.g_mailbox_modified.dial_action.fill(0);
    s.changes.g_mailbox_changed.dial_action.fill(0);
  }
  // Only 8005 to 8007 get a row; the whole row is cleared, since the program is sent as a whole.
  const int row = mailboxRow(Program);
  if (row >= 0) {
    s.changes.g_mailbox_modified.mailbox[static_cast<std::size_t>(row)].fill(0);
    s.changes.g_mailbox_changed.mailbox[static_cast<std::size_t>(row)].fill(0);
  }
}

#define QX_VOICE_MAIL_PASS(n)                                           \
  template bool voiceMailDue<n>(const ProgramSession&);                 \
  template void sendVoiceMail<n>(ProgramSession&, const SendProgress&); \
  template void clearVoiceMailFlags<n>(ProgramSession&, int);
// The templates are defined in this source file and only declared in the header, so other sources
// can link to them only through these explicit instantiations. A new program number needs a line
// here.
QX_VOICE_MAIL_PASS(8001)
QX_VOICE_MAIL_PASS(8002)
QX_VOICE_MAIL_PASS(8003)
QX_VOICE_MAIL_PASS(8004)
QX_VOICE_MAIL_PASS(8005)
QX_VOICE_MAIL_PASS(8006)
QX_VOICE_MAIL_PASS(8007)
QX_VOICE_MAIL_PASS(8008)
#undef QX_VOICE_MAIL_PASS

const ProgramSpec* voiceMailSetupSpec(int program, int) {
  // The returned pointers refer to constants with static storage, so the caller neither owns nor
  // frees them. The model makes no difference to these four programs.
  switch (program) {
    case 8001:
      return &kSpec8001;
    case 8002:
      return &kSpec8002;
    case 8003:
      return &kSpec8003;
    case 8004:
      return &kSpec8004;
    default:
      return nullptr;
  }
}

// Asks each family in turn and returns the first declaration found. A family must answer nullptr
// for a program that is not its own, or the later families would never be asked.
const ProgramSpec* voiceMailSpec(int program, int model) {
  using Lookup = const ProgramSpec* (*)(int, int);
  static constexpr Lookup kFamilies[] = {voiceMailSetupSpec, mailboxSpec, answerTableSpec};
  for (Lookup family : kFamilies)
    if (const ProgramSpec* spec = family(program, model)) return spec;
  return nullptr;
}

// Receiving and sending use the same spec, so one field table describes both directions.
ReceiveOutcome ReceiveProgram8001(ProgramSession& s) { return receiveProgram(s, kSpec8001); }
ReceiveOutcome ReceiveProgram8002(ProgramSession& s) { return receiveProgram(s, kSpec8002); }
ReceiveOutcome ReceiveProgram8003(ProgramSession& s) { return receiveProgram(s, kSpec8003); }
ReceiveOutcome ReceiveProgram8004(ProgramSession& s) { return receiveProgram(s, kSpec8004); }

SendOutcome SendProgram8001(ProgramSession& s) { return sendProgram(s, kSpec8001); }
SendOutcome SendProgram8002(ProgramSession& s) { return sendProgram(s, kSpec8002); }
SendOutcome SendProgram8003(ProgramSession& s) { return sendProgram(s, kSpec8003); }
SendOutcome SendProgram8004(ProgramSession& s) { return sendProgram(s, kSpec8004); }

}  // namespace qx::programs
