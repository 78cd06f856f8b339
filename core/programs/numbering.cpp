// Programs 0501 (numbering plan), 0502 (station extension numbers and names), 0503 (trunk
// extension numbers and names), 0510 (ACD/UCD groups) and 0511 (ring groups).
//
// 0502 and 0503 decode straight into the tables: a reply that lacks an item leaves those
// cells as they were.
#include "core/programs/system_programs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

constexpr Field kFields0501[] = {
    byteField(0, 0, QX_INT_CELL(db.g_numbering_plan.digit_function[c.element]))
        .repeat(10, 2)
        .mapped(kPlusOneOnWire),
    byteField(0, 1, QX_INT_CELL(db.g_numbering_plan.expected_digits[c.element]))
        .repeat(10, 2)
        .mapped(kPlusOneOnWire),
    byteField(1, 0, QX_INT_CELL(db.g_numbering_plan.single_digit_access)),
};

constexpr Field kFields0502[] = {
    extensionField(0, 0, QX_TEXT_CELL(db.g_station_ext_number[c.element])).repeat(128, 2),
    extensionField(1, 0, QX_TEXT_CELL(db.g_station_ext_number[c.element])).repeat(8, 2, 200),
    textField(2, 0, 20, QX_TEXT_CELL(db.g_station_name[c.element])).repeat(128, 20),
    textField(3, 0, 20, QX_TEXT_CELL(db.g_station_name[c.element])).repeat(8, 20, 200),
};

constexpr Field kFields0503[] = {
    extensionField(0, 0, QX_TEXT_CELL(db.g_trunk_ext_number[c.element])).repeat(64, 2),
    textField(1, 0, 20, QX_TEXT_CELL(db.g_trunk_name[c.element])).repeat(64, 20),
};

// The QX1000 edits the trunk names in the second table and sends that one.
constexpr Field kFields0503Qx1000[] = {
    extensionField(0, 0, QX_TEXT_CELL(db.g_trunk_ext_number[c.element])).repeat(6, 2),
    textField(1, 0, 20, QX_TEXT_CELL(db.g_trunk_name[c.element])).repeat(6, 20).receiveOnly(),
    textField(1, 0, 20, QX_TEXT_CELL(db.g_trunk_name_copy[c.element])).repeat(6, 20).sendOnly(),
};
constexpr ItemShape kShapes0503Qx1000[] = {{.number = 0, .longLength = true},
                                           {.number = 1, .longLength = true}};

constexpr Field kFields0510[] = {
    extensionField(0, 0, QX_TEXT_CELL(db.g_acd_master_ext[c.group])),
    textField(1, 0, 20, QX_TEXT_CELL(db.g_acd_name[c.group])),
    extensionField(2, 0, QX_TEXT_CELL(db.g_acd_overflow[c.group])),
    byteField(3, 0, QX_INT_CELL(db.g_acd_ring_type[c.group])).mapped(kGroupRingCode),
};

constexpr Field kFields0511[] = {
    textField(0, 0, 20, QX_TEXT_CELL(db.g_ring_group_name[c.group])),
    extensionField(1, 0, QX_TEXT_CELL(db.g_ring_group_master_ext[c.group])),
    byteField(2, 0, QX_INT_CELL(db.g_ring_group_ring_type[c.group])).mapped(kGroupRingCode),
};

template <int Trunks>
void copyTrunkNames(SystemDatabase& db, int) {
  for (int t = 0; t < Trunks; ++t) db.g_trunk_name_copy[t] = db.g_trunk_name[t];
}

constexpr ProgramDef kDef0501{
    .program = {501},
    .layout = {kFields0501},
    .receivedFlag = qx::core::RECEIVED_0501,
    .runLength = true,
    .answerLength = 11,
    .pageModified = {qx::core::PAGE_MODIFIED_0501, qx::core::PAGE_MODIFIED_0501},
    .programChanged = {qx::core::CHANGED_0501, qx::core::CHANGED_0501}};
constexpr ProgramDef kDef0502{
    .program = {502},
    .layout = {kFields0502},
    .receivedFlag = qx::core::RECEIVED_0502,
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 20,
    .pageModified = {qx::core::PAGE_MODIFIED_0502, qx::core::PAGE_MODIFIED_0502 + 5},
    .programChanged = {qx::core::CHANGED_0502, qx::core::CHANGED_0502 + 5}};
// The send is triggered by, and clears, all three 0503 entries.
constexpr ProgramDef kDef0503{
    .program = {503},
    .layout = {kFields0503},
    .receivedFlag = qx::core::RECEIVED_0503,
    .receiveHooks = {.afterDecode = copyTrunkNames<64>},
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 20,
    .pageModified = {qx::core::PAGE_MODIFIED_0503, qx::core::PAGE_MODIFIED_0503 + 2},
    .programChanged = {qx::core::CHANGED_0503, qx::core::CHANGED_0503 + 2}};
constexpr ProgramDef kDef0503Qx1000 = [] {
  ProgramDef def = kDef0503;
  def.layout = {kFields0503Qx1000, kShapes0503Qx1000};
  def.receiveHooks.afterDecode = copyTrunkNames<6>;
  return def;
}();
constexpr ProgramDef kDef0510{
    .program = {510},
    .layout = {kFields0510},
    .replyHeader = 4,
    .groups = 8,
    .receivedFlag = qx::core::RECEIVED_0510,
    .runLength = true,
    .answerLength = 20,
    .pageModified = {qx::core::PAGE_MODIFIED_0510, qx::core::PAGE_MODIFIED_0510},
    .programChanged = {qx::core::CHANGED_0510, qx::core::CHANGED_0510}};
constexpr ProgramDef kDef0511{
    .program = {511},
    .layout = {kFields0511},
    .replyHeader = 4,
    .groups = 8,
    .receivedFlag = qx::core::RECEIVED_0511,
    .runLength = true,
    .answerLength = 19,
    .pageModified = {qx::core::PAGE_MODIFIED_0511, qx::core::PAGE_MODIFIED_0511},
    .programChanged = {qx::core::CHANGED_0511, qx::core::CHANGED_0511}};

const ProgramDef& def0503(const ProgramSession& s) {
  return s.model() == MODEL_QX1000 ? kDef0503Qx1000 : kDef0503;
}

}  // namespace

const ProgramDef* numberingDef(int program, int model) {
  switch (program) {
    case 501:
      return &kDef0501;
    case 502:
      return &kDef0502;
    case 503:
      return model == MODEL_QX1000 ? &kDef0503Qx1000 : &kDef0503;
    case 510:
      return &kDef0510;
    case 511:
      return &kDef0511;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram0501(ProgramSession& s) { return receiveProgram(s, kDef0501); }
ReceiveOutcome ReceiveProgram0502(ProgramSession& s) { return receiveProgram(s, kDef0502); }
ReceiveOutcome ReceiveProgram0503(ProgramSession& s) { return receiveProgram(s, def0503(s)); }
ReceiveOutcome ReceiveProgram0510(ProgramSession& s) { return receiveProgram(s, kDef0510); }
ReceiveOutcome ReceiveProgram0511(ProgramSession& s) { return receiveProgram(s, kDef0511); }

SendOutcome SendProgram0501(ProgramSession& s) { return sendProgram(s, kDef0501); }
SendOutcome SendProgram0502(ProgramSession& s) { return sendProgram(s, kDef0502); }
SendOutcome SendProgram0503(ProgramSession& s) { return sendProgram(s, def0503(s)); }
SendOutcome SendProgram0510(ProgramSession& s) { return sendProgram(s, kDef0510, allGroups(8)); }
SendOutcome SendProgram0511(ProgramSession& s) { return sendProgram(s, kDef0511, allGroups(8)); }

}  // namespace qx::programs
