// The trunk programs: 1001 (trunk setup), 1003 (trunk options), 1004 (trunk group access),
// 1005 (caller-ID groups) and 1006 (line access) one trunk at a time, the trunk named by its
// place in the port space (216 + trunk index) in the request and in the frame; and 1002, the
// order of the trunks in each of the nine trunk groups.
#include <algorithm>
#include <array>

#include "core/database/comm_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

constexpr int kTrunks = static_cast<int>(TRUNK_COUNT);

// The trunk of a cell: the group is the trunk's port-space index.
constexpr std::size_t trk(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.group - PORT_INDEX_TRUNK_BASE, 0, kTrunks - 1));
}

// ---- Value codes ---------------------------------------------------------------------------

// Trunk types 1..14 travel as 0x33..0x40; any other code means no type.
constexpr int kTrunkTypeCodeBase = 0x32;
const ValueMap kTrunkTypeCode = {[](int wire, int) -> std::optional<int> {
                                   return wire > kTrunkTypeCodeBase &&
                                                  wire <= kTrunkTypeCodeBase + 14
                                              ? wire - kTrunkTypeCodeBase
                                              : 0;
                                 },
                                 [](int type) -> std::optional<int> {
                                   return type >= 1 && type <= 14 ? type + kTrunkTypeCodeBase : 0;
                                 }};

// A gain is kept as a list index 0..60 (+15.0 dB down to -15.0 dB, 30 = 0 dB) and travels as
// 0 for 0 dB, 1..30 for +0.5..+15.0 dB and the index itself below 0 dB. Code 31 is -0.5 dB
// both ways, so a downloaded setting goes back up as it came; a code past 60 is kept as it came.
constexpr int kGainZero = 30;
constexpr int kGainLast = 60;
const ValueMap kGainCode = {[](int wire, int) -> std::optional<int> {
                              if (wire == 0) return kGainZero;
                              if (wire <= kGainZero) return kGainZero - wire;
                              if (wire <= kGainLast) return wire;
                              return std::nullopt;
                            },
                            [](int gain) -> std::optional<int> {
                              if (gain < 0 || gain > kGainLast) return std::nullopt;
                              if (gain == kGainZero) return 0;
                              return gain < kGainZero ? kGainZero - gain : gain;
                            }};

// Short 0 and Long 1 travel as 1 and 2; another code is kept as it came.
const ValueMap kLoopLengthCode = kOffsetRange<0, 1, 1>;

// Ring types A, B, C travel as 3, 4, 5; another code is kept as received and goes back so.
const ValueMap kRingTypeCode = kOffsetRange<0, 2, 3>;

// Item 1 of 1001 carries nothing the tables keep and always goes as FF FF.
const ValueMap kAlwaysNone = {[](int, int current) -> std::optional<int> { return current; },
                              [](int) -> std::optional<int> { return EXTENSION_UND; }};

// ---- 1001 ----------------------------------------------------------------------------------

#define QX_TRUNK_BYTE(item, table) byteField(item, 0, QX_INT_CELL(db.table[trk(c)]))

constexpr Field kFields1001[] = {
    QX_TRUNK_BYTE(0, g_trunk_type).mapped(kTrunkTypeCode),
    wordField(1, 0, QX_INT_CELL(db.g_trunk_type[trk(c)])).mapped(kAlwaysNone).sendOnly(),
    textField(2, 0, 20, QX_TEXT_CELL(db.g_trunk_name[trk(c)])),
    QX_TRUNK_BYTE(3, g_trunk_transmit_gain).mapped(kGainCode),
    QX_TRUNK_BYTE(4, g_trunk_receive_gain).mapped(kGainCode),
    QX_TRUNK_BYTE(5, g_trunk_cos),
    QX_TRUNK_BYTE(6, g_trunk_pbx_line),
    QX_TRUNK_BYTE(7, g_trunk_disable_forced_account_codes),
    QX_TRUNK_BYTE(8, g_trunk_loop_length).mapped(kLoopLengthCode),
    QX_TRUNK_BYTE(9, g_trunk_toll_level),
    QX_TRUNK_BYTE(10, g_trunk_toll_override),
    QX_TRUNK_BYTE(11, g_trunk_print_smdr),
    QX_TRUNK_BYTE(12, g_trunk_caller_id_type),
    QX_TRUNK_BYTE(13, g_trunk_forward_to_voice_mail),
    QX_TRUNK_BYTE(14, g_trunk_dial_tone_detect),
    QX_TRUNK_BYTE(15, g_trunk_ani_format),
    QX_TRUNK_BYTE(16, g_trunk_ani_digits).mapped(kPlusOneOnWire),
    QX_TRUNK_BYTE(17, g_trunk_ani_delimiter).mapped(kPlusOneOnWire),
    QX_TRUNK_BYTE(18, g_trunk_mfc_signal_type),
    QX_TRUNK_BYTE(19, g_trunk_mfc_type),
    QX_TRUNK_BYTE(20, g_trunk_mfc_group_b),
    QX_TRUNK_BYTE(21, g_trunk_store_and_forward),
};

// ---- 1003 to 1006 --------------------------------------------------------------------------

#define QX_TRUNK_EXTENSION(item, table) extensionField(item, 0, QX_TEXT_CELL(db.table[trk(c)]))

constexpr Field kFields1003[] = {
    QX_TRUNK_BYTE(0, g_trunk_pickup_group),
    QX_TRUNK_EXTENSION(1, g_trunk_day_direct_extension),
    QX_TRUNK_BYTE(2, g_trunk_day_overflow_active),
    QX_TRUNK_EXTENSION(3, g_trunk_day_overflow_extension),
    QX_TRUNK_EXTENSION(4, g_trunk_night_direct_extension),
    QX_TRUNK_BYTE(5, g_trunk_night_overflow_active),
    QX_TRUNK_EXTENSION(6, g_trunk_night_overflow_extension),
    QX_TRUNK_BYTE(7, g_trunk_ring_type_day).mapped(kRingTypeCode),
    QX_TRUNK_BYTE(8, g_trunk_ring_type_night).mapped(kRingTypeCode),
    QX_TRUNK_BYTE(9, g_trunk_ring_type_delay).mapped(kRingTypeCode),
    wordField(10, 0, QX_INT_CELL(db.g_trunk_moh_source[trk(c)])),
    QX_TRUNK_BYTE(11, g_trunk_tandem),
    QX_TRUNK_BYTE(12, g_trunk_dial9_group),
    QX_TRUNK_EXTENSION(13, g_trunk_operator_extension),
    QX_TRUNK_BYTE(14, g_trunk_vm_answer_table).mapped(kPlusOneOnWire),
};

#undef QX_TRUNK_BYTE
#undef QX_TRUNK_EXTENSION

// One byte per trunk group 90..98.
constexpr Field kFields1004[] = {
    byteField(0, 0, QX_INT_CELL(db.g_trunk_group_access[c.element][trk(c)]))
        .repeat(static_cast<std::uint16_t>(TRUNK_GROUP_COUNT), 1),
};

// Bit n: caller-ID group n + 1.
constexpr auto kFields1005 = [] {
  std::array<Field, GROUP_COUNT> f{};
  for (std::size_t n = 0; n < f.size(); ++n)
    f[n] = bitField(0, 0, static_cast<std::uint8_t>(n),
                    QX_INT_CELL(db.g_trunk_caller_id_group[c.param][trk(c)]))
               .withParam(static_cast<std::int16_t>(n));
  return f;
}();

// Sixteen bytes, four lines to a byte from the low bits up: line 4b + k in bits 2k, 2k + 1.
constexpr auto kFields1006 = [] {
  std::array<Field, 4> f{};
  for (std::size_t k = 0; k < f.size(); ++k)
    f[k] = customIntField(0, 0, 1, kBitPair,
                          QX_INT_CELL(db.g_trunk_line_access[4 * c.element + c.param][trk(c)]))
               .repeat(16, 1)
               .withParam(static_cast<std::int16_t>(k))
               .atBit(static_cast<std::uint8_t>(2 * k));
  return f;
}();

// Rows of the per-trunk flags (page and send, in that order of rows) and received flags.
template <int Row>
void clearTrunkFlags(ProgramSession& s, int trunk) {
  s.changes.g_trunk_modified.set(Row, trunk, 0);
  s.changes.g_trunk_changed.set(Row, trunk, 0);
  if (Row == qx::core::TRUNK_ROW_1001) s.changes.g_trunk_program_modified.set(Row, 0);
}

constexpr ProgramDef trunkProgram(int number, std::span<const Field> fields, int received,
                                  bool runLength, std::uint16_t answer,
                                  void (*clear)(ProgramSession&, int)) {
  return ProgramDef{.program = {number},
                    .layout = {fields},
                    .receivedFlag = received,
                    .headLength = 4,
                    .runLength = runLength,
                    .answerLength = answer,
                    .sendHooks = {.clearFlags = clear}};
}

constexpr ProgramDef kDef1001 = trunkProgram(1001, kFields1001, qx::core::RECEIVED_1001, true, 59,
                                             clearTrunkFlags<qx::core::TRUNK_ROW_1001>);
constexpr ProgramDef kDef1003 = trunkProgram(1003, kFields1003, qx::core::RECEIVED_1003, true, 37,
                                             clearTrunkFlags<qx::core::TRUNK_ROW_1003>);
constexpr ProgramDef kDef1004 = trunkProgram(1004, kFields1004, qx::core::RECEIVED_1004, true, 16,
                                             clearTrunkFlags<qx::core::TRUNK_ROW_1004>);
constexpr ProgramDef kDef1005 = trunkProgram(1005, kFields1005, qx::core::RECEIVED_1005, false, 13,
                                             clearTrunkFlags<qx::core::TRUNK_ROW_1005>);
constexpr ProgramDef kDef1006 = trunkProgram(1006, kFields1006, qx::core::RECEIVED_1006, true, 11,
                                             clearTrunkFlags<qx::core::TRUNK_ROW_1006>);

// ---- 1002 ----------------------------------------------------------------------------------

// Byte k of a group's list is the trunk at order position k + 1, kept in the table's row of
// that position.
constexpr auto kOrderRow = [] {
  std::array<int, TRUNK_GROUP_POSITIONS> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k)
    rows[k] = qx::core::trunkGroupOrderRow(static_cast<int>(k) + 1);
  return rows;
}();

constexpr std::size_t orderRow(const Cell& c) {
  return static_cast<std::size_t>(
      kOrderRow[static_cast<std::size_t>(std::clamp(c.element, 0, 63))]);
}
constexpr std::size_t grp(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.group, 0, static_cast<int>(TRUNK_GROUP_COUNT) - 1));
}

constexpr Field kFields1002[] = {
    byteField(0, 0, QX_INT_CELL(db.g_trunk_group_order[orderRow(c)][grp(c)]))
        .repeat(static_cast<std::uint16_t>(TRUNK_GROUP_POSITIONS), 1),
};
// The QX1000 keeps the first six positions only.
constexpr Field kFields1002Qx1000[] = {
    byteField(0, 0, QX_INT_CELL(db.g_trunk_group_order[orderRow(c)][grp(c)]))
        .repeat(static_cast<std::uint16_t>(TRUNK_COUNT_QX1000), 1),
};

constexpr ProgramDef kDef1002{
    .program = {1002},
    .layout = {kFields1002},
    .replyHeader = 4,
    .groups = static_cast<std::int16_t>(TRUNK_GROUP_COUNT),
    .receivedFlag = qx::core::RECEIVED_1002,
    .runLength = true,
    .answerLength = 13,
    .pageModified = {qx::core::PAGE_MODIFIED_1002, qx::core::PAGE_MODIFIED_1002},
    .programChanged = {qx::core::CHANGED_1002, qx::core::CHANGED_1002}};
constexpr ProgramDef kDef1002Qx1000 = [] {
  ProgramDef def = kDef1002;
  def.layout = {kFields1002Qx1000};
  return def;
}();

const ProgramDef& def1002(const ProgramSession& s) {
  return s.model() == MODEL_QX1000 ? kDef1002Qx1000 : kDef1002;
}

// ---- Per-trunk frame -----------------------------------------------------------------------

bool validTrunk(int trunk) { return trunk >= 0 && trunk < kTrunks; }

ReceiveOutcome receiveTrunk(ProgramSession& s, const ProgramDef& def, int row, int trunk) {
  if (s.comm.g_receive_error.load() || !validTrunk(trunk)) return ReceiveOutcome::Skipped;
  if (s.changes.g_trunk_received.get(row, trunk) == 1) return ReceiveOutcome::Skipped;
  ReceiveOutcome outcome =
      receiveProgram(s, def, static_cast<std::uint16_t>(PORT_INDEX_TRUNK_BASE + trunk));
  if (outcome == ReceiveOutcome::Received) s.changes.g_trunk_received.set(row, trunk, 1);
  return outcome;
}

SendOutcome sendTrunk(ProgramSession& s, const ProgramDef& def, int trunk) {
  if (!validTrunk(trunk)) return SendOutcome::Skipped;
  const std::array<int, 1> one = {PORT_INDEX_TRUNK_BASE + trunk};
  return sendProgram(s, def, one, trunk);
}

}  // namespace

const ProgramDef* trunkDef(int program, int model) {
  switch (program) {
    case 1001:
      return &kDef1001;
    case 1002:
      return model == MODEL_QX1000 ? &kDef1002Qx1000 : &kDef1002;
    case 1003:
      return &kDef1003;
    case 1004:
      return &kDef1004;
    case 1005:
      return &kDef1005;
    case 1006:
      return &kDef1006;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1001(ProgramSession& s, int trunk) {
  return receiveTrunk(s, kDef1001, qx::core::TRUNK_RECEIVED_1001, trunk);
}
ReceiveOutcome ReceiveProgram1002(ProgramSession& s) { return receiveProgram(s, def1002(s)); }
ReceiveOutcome ReceiveProgram1003(ProgramSession& s, int trunk) {
  return receiveTrunk(s, kDef1003, qx::core::TRUNK_RECEIVED_1003, trunk);
}
ReceiveOutcome ReceiveProgram1004(ProgramSession& s, int trunk) {
  return receiveTrunk(s, kDef1004, qx::core::TRUNK_RECEIVED_1004, trunk);
}
ReceiveOutcome ReceiveProgram1005(ProgramSession& s, int trunk) {
  return receiveTrunk(s, kDef1005, qx::core::TRUNK_RECEIVED_1005, trunk);
}
ReceiveOutcome ReceiveProgram1006(ProgramSession& s, int trunk) {
  return receiveTrunk(s, kDef1006, qx::core::TRUNK_RECEIVED_1006, trunk);
}

SendOutcome SendProgram1001(ProgramSession& s, int trunk) { return sendTrunk(s, kDef1001, trunk); }
SendOutcome SendProgram1002(ProgramSession& s) {
  return sendProgram(s, def1002(s), allGroups(static_cast<int>(TRUNK_GROUP_COUNT)));
}
SendOutcome SendProgram1003(ProgramSession& s, int trunk) { return sendTrunk(s, kDef1003, trunk); }
SendOutcome SendProgram1004(ProgramSession& s, int trunk) { return sendTrunk(s, kDef1004, trunk); }
SendOutcome SendProgram1005(ProgramSession& s, int trunk) { return sendTrunk(s, kDef1005, trunk); }
SendOutcome SendProgram1006(ProgramSession& s, int trunk) { return sendTrunk(s, kDef1006, trunk); }

}  // namespace qx::programs
