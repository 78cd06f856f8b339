// Programs 0201, 0202 and 0203 (system options, ring over page, UNA mode of each trunk),
// 0301 (system options part 1) and 0302 (system identification).
#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

// Item 13 is a single four-byte item: type and page zone of relay 1 at offsets 0 and 1, then those
// of relay 2 at 2 and 3. The second argument is the offset within the item, so these four entries
// must stay distinct.
constexpr Field kFields0201[] = {
    byteField(0, 0, QX_INT_CELL(db.g_system_options.call_waiting_tone)),
    byteField(1, 0, QX_INT_CELL(db.g_system_options.handsfree_reply_icm)),
    byteField(2, 0, QX_INT_CELL(db.g_system_options.voice_announce_icm)),
    byteField(3, 0, QX_INT_CELL(db.g_system_options.auto_handsfree)),
    byteField(4, 0, QX_INT_CELL(db.g_system_options.music_on_hold)),
    byteField(5, 0, QX_INT_CELL(db.g_system_options.music_on_hold_on_transfer)),
    byteField(6, 0, QX_INT_CELL(db.g_system_options.background_music)),
    byteField(7, 0, QX_INT_CELL(db.g_system_options.voice_mail_installed)),
    extensionField(8, 0, QX_TEXT_CELL(db.g_system_options.voice_mail_master)),
    byteField(9, 0, QX_INT_CELL(db.g_system_options.account_code_in_speed_dial)),
    byteField(10, 0, QX_INT_CELL(db.g_system_options.pound_key_account_code)),
    byteField(11, 0, QX_INT_CELL(db.g_system_options.account_code_toll_level)),
    byteField(12, 0, QX_INT_CELL(db.g_system_options.view_account_codes)),
    byteField(13, 0, QX_INT_CELL(db.g_system_options.relay1_type)),
    byteField(13, 1, QX_INT_CELL(db.g_system_options.relay1_page_zone)),
    byteField(13, 2, QX_INT_CELL(db.g_system_options.relay2_type)),
    byteField(13, 3, QX_INT_CELL(db.g_system_options.relay2_page_zone)),
    byteField(14, 0, QX_INT_CELL(db.g_system_options.voice_mail_type)),
    byteField(15, 0, QX_INT_CELL(db.g_system_options.name_format)),
};

// Item 2 is a pair as well: the source type at offset 0 and its number, kept as text, from offset
// 1.
constexpr Field kFields0202[] = {
    byteField(0, 0, QX_INT_CELL(db.g_ring_over_page.bgm_over_page)),
    byteField(1, 0, QX_INT_CELL(db.g_ring_over_page.doorchime_over_page)),
    byteField(2, 0, QX_INT_CELL(db.g_ring_over_page.ring_source_type)),
    numberTextField(2, 1, QX_TEXT_CELL(db.g_ring_over_page.ring_source_number)),
    byteField(3, 0, QX_INT_CELL(db.g_ring_over_page.volume)),
};

// The reply always carries all 64 trunks; the QX1000 sends its six.
constexpr Field kFields0203[] = {
    byteField(0, 0, QX_INT_CELL(db.g_trunk_una_mode[c.element])).repeat(64, 1)};
// One byte per trunk, with c.element as the trunk index, so this covers indexes 0 to 5 of the
// table. It is used for sending only; ReceiveProgram0203 reads with the 64-trunk layout.
constexpr Field kFields0203Qx1000[] = {
    byteField(0, 0, QX_INT_CELL(db.g_trunk_una_mode[c.element])).repeat(6, 1)};

// The wire carries the digits of the speed-dial bin numbers (2, 3 or 4); a count outside
// those is refused, since the stored choice picks the bin numbering everywhere.
const ValueMap kSpeedDialDigits = {[](int wire, int current) -> std::optional<int> {
                                     // Wire 3 gives choice 1, which ringDownOffset in stations.cpp
                                     // turns into an offset of 200. Wire 5 would give choice 3, so
                                     // the current choice is kept instead.
                                     int choice = wire - 2;
                                     return (choice >= 0 && choice <= 2) ? choice : current;
                                   },
                                   [](int value) -> std::optional<int> { return value + 2; }};

// All four operator extensions are carried whatever operator_count says; the count travels apart
// from them in item 0. Item 5 is the one mapped item, and its stored choice also decides how
// program 1802 converts system-bin destinations.
constexpr Field kFields0301[] = {
    byteField(0, 0, QX_INT_CELL(db.g_system_options_1.operator_count)),
    extensionField(1, 0, QX_TEXT_CELL(db.g_system_options_1.operator_ext[0])),
    extensionField(2, 0, QX_TEXT_CELL(db.g_system_options_1.operator_ext[1])),
    extensionField(3, 0, QX_TEXT_CELL(db.g_system_options_1.operator_ext[2])),
    extensionField(4, 0, QX_TEXT_CELL(db.g_system_options_1.operator_ext[3])),
    byteField(5, 0, QX_INT_CELL(db.g_system_options_1.speed_dial_digits)).mapped(kSpeedDialDigits),
    byteField(6, 0, QX_INT_CELL(db.g_system_options_1.cpu_port_baud)),
    byteField(7, 0, QX_INT_CELL(db.g_system_options_1.cpu_port_fixed)),
    wordField(8, 0, QX_INT_CELL(db.g_system_options_1.smdr_port)),
    byteField(9, 0, QX_INT_CELL(db.g_system_options_1.smdr_print_header)),
    byteField(10, 0, QX_INT_CELL(db.g_system_options_1.modem_installed)),
    textField(11, 0, 32, QX_TEXT_CELL(db.g_system_options_1.modem_init_string)),
    byteField(12, 0, QX_INT_CELL(db.g_system_options_1.companding)),
    byteField(13, 0, QX_INT_CELL(db.g_system_options_1.smdr_language)),
};

constexpr Field kFields0302[] = {
    textField(0, 0, 24, QX_TEXT_CELL(db.g_system_identification.name)),
    dialDigitsField(1, 0, 24, QX_TEXT_CELL(db.g_system_identification.phone)),
    byteField(2, 0, QX_INT_CELL(db.g_system_identification.auto_dst)),
    byteField(3, 0, QX_INT_CELL(db.g_system_identification.time_date_format)),
};

// The system programs name their change flags in the declaration itself, where the station
// programs supply a clearFlags hook, since nothing here is kept per port.
constexpr ProgramDef kDef0201{
    .program = {201},
    .layout = {kFields0201},
    .receivedFlag = qx::core::RECEIVED_0201,
    .answerLength = 36,
    .pageModified = {qx::core::PAGE_MODIFIED_0201, qx::core::PAGE_MODIFIED_0201},
    .programChanged = {qx::core::CHANGED_0201, qx::core::CHANGED_0201}};
constexpr ProgramDef kDef0202{
    .program = {202},
    .layout = {kFields0202},
    .receivedFlag = qx::core::RECEIVED_0202,
    .answerLength = 15,
    .pageModified = {qx::core::PAGE_MODIFIED_0202, qx::core::PAGE_MODIFIED_0202},
    .programChanged = {qx::core::CHANGED_0202, qx::core::CHANGED_0202}};
// Unlike 0201 and 0202, this program sets a head length and a run length. Its flags are shared
// with the QX1000 variant below.
constexpr ProgramDef kDef0203{
    .program = {203},
    .layout = {kFields0203},
    .receivedFlag = qx::core::RECEIVED_0203,
    .headLength = 5,
    .runLength = true,
    .answerLength = 13,
    .pageModified = {qx::core::PAGE_MODIFIED_0203, qx::core::PAGE_MODIFIED_0203},
    .programChanged = {qx::core::CHANGED_0203, qx::core::CHANGED_0203}};
// Copying the full declaration and replacing only the layout and the answer length keeps the
// program number, framing and change flags identical. Edits are therefore tracked under the same
// flags for either variant.
constexpr ProgramDef kDef0203Qx1000 = [] {
  ProgramDef def = kDef0203;
  def.layout = {kFields0203Qx1000};
  def.answerLength = 11;
  return def;
}();
constexpr ProgramDef kDef0301{
    .program = {301},
    .layout = {kFields0301},
    .receivedFlag = qx::core::RECEIVED_0301,
    .runLength = true,
    .answerLength = 30,
    .pageModified = {qx::core::PAGE_MODIFIED_0301, qx::core::PAGE_MODIFIED_0301},
    .programChanged = {qx::core::CHANGED_0301, qx::core::CHANGED_0301}};
// Has the same framing settings as 0301 and differs in fields, flags and answer length.
constexpr ProgramDef kDef0302{
    .program = {302},
    .layout = {kFields0302},
    .receivedFlag = qx::core::RECEIVED_0302,
    .runLength = true,
    .answerLength = 13,
    .pageModified = {qx::core::PAGE_MODIFIED_0302, qx::core::PAGE_MODIFIED_0302},
    .programChanged = {qx::core::CHANGED_0302, qx::core::CHANGED_0302}};

}  // namespace

// Only 203 looks at the model: the QX1000 gets the six-trunk declaration and any other model the
// 64-trunk one. Whether a model may send 0203 at all is decided in SendProgram0203, not here.
const ProgramDef* systemOptionsDef(int program, int model) {
  switch (program) {
    case 201:
      return &kDef0201;
    case 202:
      return &kDef0202;
    case 203:
      return model == MODEL_QX1000 ? &kDef0203Qx1000 : &kDef0203;
    case 301:
      return &kDef0301;
    case 302:
      return &kDef0302;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram0201(ProgramSession& s) { return receiveProgram(s, kDef0201); }
ReceiveOutcome ReceiveProgram0202(ProgramSession& s) { return receiveProgram(s, kDef0202); }
// Goes to kDef0203 directly rather than through systemOptionsDef, because the model makes no
// difference to the reply.
ReceiveOutcome ReceiveProgram0203(ProgramSession& s) { return receiveProgram(s, kDef0203); }
// Should run before ReceiveProgram1802, whose system-bin ring-down texts are built from the
// speed-dial choice stored here.
ReceiveOutcome ReceiveProgram0301(ProgramSession& s) { return receiveProgram(s, kDef0301); }
ReceiveOutcome ReceiveProgram0302(ProgramSession& s) { return receiveProgram(s, kDef0302); }

SendOutcome SendProgram0201(ProgramSession& s) { return sendProgram(s, kDef0201); }
SendOutcome SendProgram0202(ProgramSession& s) { return sendProgram(s, kDef0202); }
SendOutcome SendProgram0203(ProgramSession& s) {
  int model = s.model();
  // The other models send no frame. Their flags are still cleared, so the edit does not stay
  // pending with no send that could ever clear it, and the caller sees Skipped rather than a
  // failure.
  if (model != MODEL_QX1000 && model != MODEL_QX2000) {
    // Either 0203 declaration would do here, as both carry the same flags.
    clearChangeFlags(s, kDef0203);
    return SendOutcome::Skipped;
  }
  // The lookup has an answer for 203 whatever the model, so the pointer is not null. At this point
  // the QX1000 gets six trunks and the QX2000 all 64.
  return sendProgram(s, *systemOptionsDef(203, model));
}
SendOutcome SendProgram0301(ProgramSession& s) { return sendProgram(s, kDef0301); }
SendOutcome SendProgram0302(ProgramSession& s) { return sendProgram(s, kDef0302); }

}  // namespace qx::programs
