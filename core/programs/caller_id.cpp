// The caller-ID programs: 1301 (records kept per caller-ID group), 1302 (the line or trunk
// group used to call back), and the code tables 1303 (home area codes, three digits), 1304
// (home exception codes, six digits, with their type) and 1305 (foreign exception codes, six
// digits). The tables are built like the toll dial-code tables and share their capacity value.
#include <array>
#include <mutex>
#include <optional>

#include "core/database/held_code.h"
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"

namespace qx::programs {
namespace {

constexpr int kGroupFirst = TRUNK_GROUP_FIRST;
constexpr int kGroupLast = TRUNK_GROUP_FIRST + static_cast<int>(TRUNK_GROUP_COUNT) - 1;
constexpr int kGroupCodeFirst = 0xF0;  // trunk group 90 on the wire
constexpr int kLineLast = static_cast<int>(TRUNK_COUNT);

// The callback route is not sent: the number says it. A trunk group goes as F0..F8, a line as
// its number, no route as 0; a number outside its route's kind (one the system sent, which the
// receiver keeps as it came: the page corrects a number typed so) goes back as it came. A code
// 90 to 98 is kept marked: it is no group's code, and read as the group of its number it would
// go back as F0..F8.
void decodeCallback(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  const int code = (bytes[0] << 8) | bytes[1];
  f.intCell(db, c) = qx::core::heldCell(code, code >= kGroupFirst && code <= kGroupLast);
}
void encodeCallback(const Field& f, SystemDatabase& db, const Cell& c,
                    std::span<std::uint8_t> bytes) {
  const int number = f.intCell(db, c);
  const int route = db.g_cid_callback_route;
  std::optional<int> code;
  if (route == CID_CALLBACK_GROUP && number >= kGroupFirst && number <= kGroupLast) {
    code = kGroupCodeFirst + number - kGroupFirst;
  } else if (route == CID_CALLBACK_LINE && number >= 0 && number <= kLineLast) {
    code = number;
  } else if (route != CID_CALLBACK_GROUP && route != CID_CALLBACK_LINE) {
    code = 0;
  }
  const int wire = qx::core::heldWireCode(code, number, 0xFFFF);
  bytes[0] = static_cast<std::uint8_t>(wire >> 8);
  bytes[1] = static_cast<std::uint8_t>(wire & 0xFF);
}
const ElementCodec kCallbackCode = {decodeCallback, encodeCallback};

// After a decoded reply the route follows the number as received (a number without a kind
// leaves it), then a trunk-group code becomes the group's number.
void deriveCallbackRoute(SystemDatabase& db, int) {
  const int number = qx::core::heldCode(db.g_cid_callback_number);
  if (number == 0) {
    db.g_cid_callback_route = CID_CALLBACK_NONE;
  } else if (number >= 1 && number <= kLineLast) {
    db.g_cid_callback_route = CID_CALLBACK_LINE;
  } else if (number >= kGroupFirst && number <= 998) {
    db.g_cid_callback_route = CID_CALLBACK_GROUP;
  }
  if (number == db.g_cid_callback_number && number >= kGroupCodeFirst &&
      number <= kGroupCodeFirst + kGroupLast - kGroupFirst)
    db.g_cid_callback_number = number - (kGroupCodeFirst - kGroupFirst);
}

constexpr Field kFields1301[] = {
    wordField(0, 0, QX_INT_CELL(db.g_cid_group_size[c.element]))
        .repeat(static_cast<std::uint16_t>(GROUP_COUNT), 2),
};

constexpr Field kFields1302[] = {
    customIntField(0, 0, 2, kCallbackCode, QX_INT_CELL(db.g_cid_callback_number)),
    byteField(1, 0, QX_INT_CELL(db.g_cid_ten_digit_local)),
};

constexpr auto kCodeSlots = static_cast<std::uint16_t>(CID_CODE_COUNT);
constexpr int kCount1303 = 35;
constexpr int kCount1304 = 36;
constexpr int kCount1305 = 37;

constexpr DialCodeList kCodes1303 =
    dialCodeList(1, 2, QX_TEXT_CELL(db.g_cid_hnpa_code.code[c.element]),
                 QX_INT_CELL(db.g_dial_code_count[kCount1303]), kCodeSlots, true);
constexpr DialCodeList kCodes1304 =
    dialCodeList(2, 4, QX_TEXT_CELL(db.g_cid_hnpa_exception.code[c.element]),
                 QX_INT_CELL(db.g_dial_code_count[kCount1304]), kCodeSlots, true);
constexpr DialCodeList kCodes1305 =
    dialCodeList(1, 4, QX_TEXT_CELL(db.g_cid_fnpa_exception.code[c.element]),
                 QX_INT_CELL(db.g_dial_code_count[kCount1305]), kCodeSlots, true);

constexpr Field kUnits = wordField(0, 0, QX_INT_CELL(db.g_dial_code_units));

constexpr Field kFields1303[] = {kUnits, kCodes1303.received, kCodes1303.sent};
constexpr Field kFields1304[] = {kUnits,
                                 byteField(1, 0, QX_INT_CELL(db.g_cid_hnpa_exception.table_type)),
                                 kCodes1304.received, kCodes1304.sent};
constexpr Field kFields1305[] = {kUnits, kCodes1305.received, kCodes1305.sent};

constexpr ItemShape kCodesItem1[] = {{.number = 1, .longLength = true}};
constexpr ItemShape kCodesItem2[] = {{.number = 2, .longLength = true}};

constexpr ProgramDef callerId(int number, Layout layout, std::uint16_t answer, int entry,
                              bool runLength = false) {
  return ProgramDef{
      .program = {number},
      .layout = layout,
      .receivedFlag = qx::core::RECEIVED_1301 + (number - 1301),
      .runLength = runLength,
      .answerLength = answer,
      .pageModified = {qx::core::PAGE_MODIFIED_1301 + entry, qx::core::PAGE_MODIFIED_1301 + entry},
      .programChanged = {qx::core::CHANGED_1301 + entry, qx::core::CHANGED_1301 + entry}};
}

constexpr ProgramDef kDef1301 = callerId(1301, {kFields1301}, 14, 0, true);
constexpr ProgramDef kDef1302 = [] {
  ProgramDef def = callerId(1302, {kFields1302}, 11, 1);
  def.receiveHooks.afterDecode = deriveCallbackRoute;
  return def;
}();
constexpr ProgramDef kDef1303 = callerId(1303, {kFields1303, kCodesItem1}, 11, 2);
constexpr ProgramDef kDef1304 = callerId(1304, {kFields1304, kCodesItem2}, 12, 3);
constexpr ProgramDef kDef1305 = callerId(1305, {kFields1305, kCodesItem1}, 11, 4);

// An exception table of more than 60 codes goes as one frame in two blocks.
SendOutcome sendExceptions(ProgramSession& s, const ProgramDef& base, int countEntry) {
  ProgramDef def = base;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    def.form =
        s.db.g_dial_code_count[static_cast<std::size_t>(countEntry)] > SIX_DIGIT_SINGLE_FRAME_LIMIT
            ? FrameForm::TwoBlock
            : FrameForm::Single;
  }
  return sendProgram(s, def);
}

}  // namespace

const ProgramDef* callerIdDef(int program, int) {
  switch (program) {
    case 1301:
      return &kDef1301;
    case 1302:
      return &kDef1302;
    case 1303:
      return &kDef1303;
    case 1304:
      return &kDef1304;
    case 1305:
      return &kDef1305;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1301(ProgramSession& s) { return receiveProgram(s, kDef1301); }
ReceiveOutcome ReceiveProgram1302(ProgramSession& s) { return receiveProgram(s, kDef1302); }
ReceiveOutcome ReceiveProgram1303(ProgramSession& s) { return receiveProgram(s, kDef1303); }
ReceiveOutcome ReceiveProgram1304(ProgramSession& s) { return receiveProgram(s, kDef1304); }
ReceiveOutcome ReceiveProgram1305(ProgramSession& s) { return receiveProgram(s, kDef1305); }

SendOutcome SendProgram1301(ProgramSession& s) { return sendProgram(s, kDef1301); }
SendOutcome SendProgram1302(ProgramSession& s) { return sendProgram(s, kDef1302); }
SendOutcome SendProgram1303(ProgramSession& s) { return sendProgram(s, kDef1303); }
SendOutcome SendProgram1304(ProgramSession& s) { return sendExceptions(s, kDef1304, kCount1304); }
SendOutcome SendProgram1305(ProgramSession& s) { return sendExceptions(s, kDef1305, kCount1305); }

}  // namespace qx::programs
