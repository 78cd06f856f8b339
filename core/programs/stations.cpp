// Programs 1801 (station setup), 1802 (station options part 1) and 1807 (station options
// part 2), one station port per read and per frame.
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

using qx::core::STATION_ROW_1801;
using qx::core::STATION_ROW_1802;
using qx::core::STATION_ROW_1807;

// Joins two bytes, high byte first, so 02 BC gives 700. It reads bytes at and at + 1 without
// checking a length, so the width declared for the item must cover both: the ring-down and hunting
// items read at 1 and therefore need width 3.
int word(ByteView bytes, std::size_t at) { return (bytes[at] << 8) | bytes[at + 1]; }
// The inverse of word(). Only the low 16 bits are written, so a negative or larger value wraps;
// encodeRingDown bounds its number before calling this.
void putWord(std::span<std::uint8_t> bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// ---- Value codes ---------------------------------------------------------------------------

// The system's terminal code of each StationType; a code not listed is stored as received and
// goes back so.
constexpr int kStationTypes = 10;
// The index is the stored type and the entry is the code on the wire, so type 3 travels as 6 and
// type 9 as 50. Both directions use this one table, so moving an entry changes the meaning of
// types already stored. An entry left out would become 0 and repeat the code of type 0.
constexpr int kTerminalCodes[kStationTypes] = {0, 1, 2, 6, 9, 10, 15, 21, 22, 50};
// Keeps an out-of-range type from indexing kTerminalCodes, and tells encodeConsoleOrChime whether
// the stored type is one of the listed ones.
constexpr bool knownStationType(int type) { return type >= 0 && type < kStationTypes; }
const ValueMap kTerminalCode = {[](int code, int) -> std::optional<int> {
                                  // The search runs from code to type: code 21 stops at index 7,
                                  // so type 7 is stored. A code that matches no entry falls
                                  // through to nullopt.
                                  for (int type = 0; type < kStationTypes; ++type)
                                    if (kTerminalCodes[type] == code) return type;
                                  return std::nullopt;
                                },
                                [](int type) -> std::optional<int> {
                                  // The type may come from the wire unmapped, so it has to be
                                  // checked before it is used as an index.
                                  if (knownStationType(type)) return kTerminalCodes[type];
                                  return std::nullopt;
                                }};

// The tables keep these values (1801 items 6 and 11) one higher than the system does.
const ValueMap kStoredPlusOne = {[](int wire, int) -> std::optional<int> { return wire + 1; },
                                 [](int value) -> std::optional<int> { return value - 1; }};

// Item 1 of 1801 carries nothing the tables keep: 00 00 out, nothing in.
const ValueMap kNothing = {[](int, int current) -> std::optional<int> { return current; },
                           [](int) -> std::optional<int> { return 0; }};

// Relay owners None, 1 and 2 travel as FF FF, FF FD and FF FE; another word leaves the owner.
const ValueMap kRelayOwner = {
    [](int wire, int current) -> std::optional<int> {
      return wire == 0xFFFF ? 0 : wire == 0xFFFD ? 1 : wire == 0xFFFE ? 2 : current;
    },
    [](int owner) -> std::optional<int> {
      // An owner outside 0 to 2 goes out as 00 00. The decoder above has no owner for that word,
      // so reading it back leaves the stored owner as it is.
      return owner == 0 ? 0xFFFF : owner == 1 ? 0xFFFD : owner == 2 ? 0xFFFE : 0;
    }};

// Off-hook signalling Voice Over (2) travels as 3; another code is kept as it came.
const ValueMap kVoiceOverCode = kOneMovedCode<1, 2, 3>;

// ---- 1801 item 5: DSS console type, or the chime of a door box -----------------------------

void decodeConsoleOrChime(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t p = portOf(cell);
  // The same byte means different things by station type, so this needs the port's type from item
  // 0 to be in the table already; kFields1801 lists item 0 ahead of item 5. With a stale type the
  // byte would land in the wrong table.
  if (db.g_station_type[p] == STATION_TYPE_DOOR_BOX) {
    db.g_station_door_box_chime[p] = bytes[0];
  } else {
    // Takes every type but the door box, unlisted ones included. The encoder depends on that when
    // it sends the byte of an unlisted type back from this table.
    db.g_station_dss_type[p] = bytes[0];
  }
}

void encodeConsoleOrChime(const Field&, SystemDatabase& db, const Cell& cell,
                          std::span<std::uint8_t> bytes) {
  const std::size_t p = portOf(cell);
  const int type = db.g_station_type[p];
  // Stays 0 for a listed type that is neither a door box nor in the button range below, whatever
  // console type the table still holds for the port.
  int value = 0;
  if (type == STATION_TYPE_DOOR_BOX) {
    value = db.g_station_door_box_chime[p];
  } else if ((type >= STATION_TYPE_22_BTN_NON_DISPLAY &&
              type <= STATION_TYPE_34_BTN_SUPER_DISPLAY) ||
             !knownStationType(type)) {
    // A terminal code of no type goes back as it came, and so does the byte the reply carried
    // with it here (the receiver keeps it as the console type).
    value = db.g_station_dss_type[p];
  }
  bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
}

// ---- 1802 item 17: ring-down type and destination ------------------------------------------

constexpr int kRingDownNone = 0;
constexpr int kRingDownPersonalBin = 2;
constexpr int kRingDownSystemBin = 3;
// Personal bins are stored as text from 700 up but numbered from 0 on the wire: wire 5 is kept as
// "705".
constexpr int kPersonalBinOffset = 700;

// How far a destination text lies above the number on the wire.
int ringDownOffset(int type, const SystemDatabase& db) {
  if (type == kRingDownPersonalBin) return kPersonalBinOffset;
  if (type != kRingDownSystemBin) return 0;
  // The choice comes from item 5 of program 0301, stored as 0, 1 or 2. Decoding and encoding must
  // see the same choice: wire 5 read under choice 1 becomes "205", and only an offset of 200 turns
  // it back into 5. So 0301 has to be read before 1802, and a change of the choice affects the
  // destinations already stored as text.
  switch (db.g_system_options_1.speed_dial_digits) {
    case 0:
      return 20;
    case 1:
      return 200;
    case 2:
      return 2000;
    default:
      return 0;
  }
}

// The item is a type byte followed by a destination word. For example, 02 00 05 stores type 2 and
// "705", while 03 00 05 stores type 3 and "2005" when the speed-dial choice is 2.
void decodeRingDown(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t p = portOf(cell);
  const int type = bytes[0];
  const int v = word(bytes, 1);
  db.g_station_ring_down_type[p] = type;
  // The undefined word is tested before the offset is added; otherwise it would turn into an
  // ordinary-looking number. Type 0 stores "UND" whatever word came with it.
  db.g_station_ring_down_destination[p] = v == EXTENSION_UND || type == kRingDownNone
                                              ? kUndText
                                              : std::to_string(v + ringDownOffset(type, db));
}

// "UND" and a text below its type's offset go as undefined, never as port 0 or a negative
// number; a type of no offset (one the system sent) carries its number as it came.
void encodeRingDown(const Field&, SystemDatabase& db, const Cell& cell,
                    std::span<std::uint8_t> bytes) {
  const std::size_t p = portOf(cell);
  const int type = db.g_station_ring_down_type[p];
  const std::string& text = db.g_station_ring_down_destination[p];
  // Starting from undefined covers type 0 and the text "UND" without a branch of their own.
  long long v = EXTENSION_UND;
  if (type != kRingDownNone && text != kUndText) {
    // Widened before the subtraction so that it cannot overflow an int. For type 2, "705" gives 5
    // and goes out, while "650" gives -50 and is replaced by the undefined word on the next line.
    v = static_cast<long long>(qx::core::leadingNumber(text)) - ringDownOffset(type, db);
    if (v < 0 || v > EXTENSION_UND) v = EXTENSION_UND;
  }
  // The type goes out even when the destination is undefined, so the system still learns which
  // kind was chosen.
  bytes[0] = static_cast<std::uint8_t>(type & 0xFF);
  putWord(bytes, 1, static_cast<int>(v));
}

// ---- 1807 item 5: hunting type and destination ---------------------------------------------

void decodeHunting(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t p = portOf(cell);
  db.g_station_hunt_type[p] = bytes[0];
  // word() yields 0 to 65535, so the cast to 16 bits loses nothing.
  db.g_station_hunt_destination[p] = extensionText(static_cast<std::uint16_t>(word(bytes, 1)));
}

// No hunting, or "UND", goes as undefined (never as port 0).
void encodeHunting(const Field&, SystemDatabase& db, const Cell& cell,
                   std::span<std::uint8_t> bytes) {
  const std::size_t p = portOf(cell);
  const int type = db.g_station_hunt_type[p];
  bytes[0] = static_cast<std::uint8_t>(type & 0xFF);
  // With type 0 the destination text is ignored but left in the table, so it is used again if a
  // hunting type is chosen later, unless a read replaces it first.
  putWord(bytes, 1, type == 0 ? EXTENSION_UND : extensionWire(db.g_station_hunt_destination[p]));
}

// ---- 1807 item 9: caller ID log ------------------------------------------------------------

constexpr int kCidLogNone = 0;
constexpr int kCidLogPersonal = 1;
constexpr int kCidLogGroup = 2;
constexpr int kCidGroupBase = 99;  // group g travels as 99 + g

// One word carries both the type and its number, told apart by range alone: 0 is none, 100 to 107
// are groups 1 to 8, and the rest is a personal record count. So 00 66 (102) is group 3, while 00
// 63 (99) and 00 6C (108) are personal counts. The group test has to come before the personal
// branch, which takes whatever is left.
void decodeCidLog(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t p = portOf(cell);
  const int v = word(bytes, 0);
  if (v == 0) {
    db.g_station_cid_log_type[p] = kCidLogNone;
    db.g_station_cid_log_records[p] = 0;
  } else if (v > kCidGroupBase && v <= kCidGroupBase + 8) {
    db.g_station_cid_log_type[p] = kCidLogGroup;
    db.g_station_cid_log_records[p] = v - kCidGroupBase;
  } else {
    db.g_station_cid_log_type[p] = kCidLogPersonal;
    db.g_station_cid_log_records[p] = v;
  }
}

void encodeCidLog(const Field&, SystemDatabase& db, const Cell& cell,
                  std::span<std::uint8_t> bytes) {
  const std::size_t p = portOf(cell);
  const int records = db.g_station_cid_log_records[p];
  const int type = db.g_station_cid_log_type[p];
  // Group 3 goes out as 102. A personal log of 0 records goes out as 0, the same word as no log,
  // and so reads back as type none.
  putWord(bytes, 0,
          type == kCidLogPersonal ? records
          : type == kCidLogGroup  ? records + kCidGroupBase
                                  : 0);
}

// Each of these codecs works on a pair of tables and finds the port through portOf(cell). The
// decoder and encoder of a pair must agree on the byte order within the item.
const ElementCodec kConsoleOrChime = {decodeConsoleOrChime, encodeConsoleOrChime};
const ElementCodec kRingDown = {decodeRingDown, encodeRingDown};
const ElementCodec kHunting = {decodeHunting, encodeHunting};
const ElementCodec kCidLog = {decodeCidLog, encodeCidLog};

// ---- Layouts -------------------------------------------------------------------------------

#define QX_PORT_BYTE(item, table) byteField(item, 0, QX_INT_CELL(db.table[portOf(c)]))
// The table named here is just one of those the codec uses; the codec reaches the others itself.
// The width must match the bytes the codec touches: 1 for the console type or chime, 3 for
// ring-down and hunting, 2 for the caller ID log.
#define QX_PORT_CODEC(item, width, codec, table) \
  customIntField(item, 0, width, codec, QX_INT_CELL(db.table[portOf(c)]))

// Item 1 names the type table only because a field needs a cell: kNothing sends 0 for it and
// sendOnly keeps a reply from touching it. Item 0 supplies the type that item 5 is decoded by.
constexpr Field kFields1801[] = {
    QX_PORT_BYTE(0, g_station_type).mapped(kTerminalCode),
    wordField(1, 0, QX_INT_CELL(db.g_station_type[portOf(c)])).mapped(kNothing).sendOnly(),
    QX_PORT_BYTE(2, g_station_dci_type),
    QX_PORT_BYTE(3, g_station_setup_item3),
    textField(4, 0, 20, QX_TEXT_CELL(db.g_station_name[portOf(c)])),
    QX_PORT_CODEC(5, 1, kConsoleOrChime, g_station_dss_type),
    QX_PORT_BYTE(6, g_station_dss_block_number).mapped(kStoredPlusOne),
    QX_PORT_BYTE(7, g_station_second_channel),
    QX_PORT_BYTE(8, g_station_cos),
    QX_PORT_BYTE(9, g_station_toll_level_day),
    QX_PORT_BYTE(10, g_station_toll_level_night),
    QX_PORT_BYTE(11, g_station_setup_item11).mapped(kStoredPlusOne),
    QX_PORT_BYTE(12, g_station_setup_item12),
    QX_PORT_BYTE(13, g_station_setup_item13),
    QX_PORT_BYTE(14, g_station_access_level),
    extensionField(15, 0, QX_TEXT_CELL(db.g_station_overflow_destination[portOf(c)])),
    QX_PORT_BYTE(16, g_station_setup_item16),
    QX_PORT_BYTE(17, g_station_setup_item17),
    QX_PORT_BYTE(18, g_station_did_intercept),
    QX_PORT_BYTE(19, g_station_setup_item19),
    wordField(20, 0, QX_INT_CELL(db.g_station_relay_owner[portOf(c)])).mapped(kRelayOwner),
};

// Item 17 holds the ring-down type and destination together, and its text depends on the
// speed-dial choice of 0301. Items 4 and 5 share the moved Voice Over code; item 6 goes unmapped.
constexpr Field kFields1802[] = {
    QX_PORT_BYTE(0, g_station_dnd),
    QX_PORT_BYTE(1, g_station_ring_group),
    QX_PORT_BYTE(2, g_station_pickup_group),
    QX_PORT_BYTE(3, g_station_privacy_release_group),
    QX_PORT_BYTE(4, g_station_offhook_signal_icm).mapped(kVoiceOverCode),
    QX_PORT_BYTE(5, g_station_offhook_signal_hotline).mapped(kVoiceOverCode),
    QX_PORT_BYTE(6, g_station_offhook_signal_co),
    QX_PORT_BYTE(7, g_station_handsfree_reply_icm),
    QX_PORT_BYTE(8, g_station_auto_handsfree),
    QX_PORT_BYTE(9, g_station_busy_lamp_field),
    QX_PORT_BYTE(10, g_station_line_dial_up),
    QX_PORT_BYTE(11, g_station_dial9_group),
    QX_PORT_BYTE(12, g_station_retain_trunk_volume),
    QX_PORT_BYTE(13, g_station_key_access_outbound),
    QX_PORT_BYTE(14, g_station_page_zone),
    QX_PORT_BYTE(15, g_station_background_music),
    extensionField(16, 0, QX_TEXT_CELL(db.g_station_operator[portOf(c)])),
    QX_PORT_CODEC(17, 3, kRingDown, g_station_ring_down_type),
    QX_PORT_BYTE(18, g_station_speed_dial_block),
    QX_PORT_BYTE(19, g_station_answering_machine),
    dialDigitsField(20, 0, 4, QX_TEXT_CELL(db.g_station_ani_id[portOf(c)])),
};

// Items 5 and 9 each fill two tables through their codecs, so the tables named here stand for the
// type halves only.
constexpr Field kFields1807[] = {
    QX_PORT_BYTE(0, g_station_voice_announce_icm),
    QX_PORT_BYTE(1, g_station_headset_voice_announce_icm),
    QX_PORT_BYTE(2, g_station_page_via_speaker),
    QX_PORT_BYTE(3, g_station_headset),
    QX_PORT_BYTE(4, g_station_ringing_line_preference),
    QX_PORT_CODEC(5, 3, kHunting, g_station_hunt_type),
    QX_PORT_BYTE(6, g_station_prime_line_type),
    QX_PORT_BYTE(7, g_station_prime_line_key),
    dialDigitsField(8, 0, 4, QX_TEXT_CELL(db.g_station_pin_code[portOf(c)])),
    QX_PORT_CODEC(9, 2, kCidLog, g_station_cid_log_type),
    QX_PORT_BYTE(10, g_station_language),
};

#undef QX_PORT_BYTE
#undef QX_PORT_CODEC

// Holds what the three programs have in common, so that they differ only in fields, flags, answer
// length and failure notice. The clear argument must be the instance for the program's own row;
// another row would drop the wrong pending edits after a send.
constexpr ProgramDef optionDef(int number, std::span<const Field> fields, int received,
                               bool showsFailure, std::uint16_t answer,
                               void (*clear)(ProgramSession&, int)) {
  return ProgramDef{.program = {number},
                    .layout = {fields},
                    .receivedFlag = received,
                    .receiveHooks = {.onLinkFailed = showsFailure ? noticeReadFailure : nullptr},
                    .headLength = 4,
                    .runLength = true,
                    .answerLength = answer,
                    .sendHooks = {.clearFlags = clear}};
}

constexpr ProgramDef kDef1801 = optionDef(1801, kFields1801, qx::core::RECEIVED_1801, true, 11,
                                          clearStationFlags<STATION_ROW_1801>);
constexpr ProgramDef kDef1802 = optionDef(1802, kFields1802, qx::core::RECEIVED_1802, true, 52,
                                          clearStationFlags<STATION_ROW_1802>);
// Passes false for showsFailure, so unlike 1801 and 1802 this program has no hook for a failed
// link.
constexpr ProgramDef kDef1807 = optionDef(1807, kFields1807, qx::core::RECEIVED_1807, false, 32,
                                          clearStationFlags<STATION_ROW_1807>);

// Pairs a declaration with a second received flag kept for stations. The receivers need both; the
// senders take the declaration alone.
constexpr StationProgram k1801{kDef1801, qx::core::STATION_RECEIVED_1801};
constexpr StationProgram k1802{kDef1802, qx::core::STATION_RECEIVED_1802};
constexpr StationProgram k1807{kDef1807, qx::core::STATION_RECEIVED_1807};

}  // namespace

// The model is ignored because these layouts are the same for each one. The result points to a
// constant with static lifetime, so callers neither free it nor outlive it.
const ProgramDef* stationOptionDef(int program, int) {
  switch (program) {
    case 1801:
      return &kDef1801;
    case 1802:
      return &kDef1802;
    case 1807:
      return &kDef1807;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1801(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1801, port);
}
ReceiveOutcome ReceiveProgram1802(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1802, port);
}
ReceiveOutcome ReceiveProgram1807(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1807, port);
}

SendOutcome SendProgram1801(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1801, port);
}
SendOutcome SendProgram1802(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1802, port);
}
SendOutcome SendProgram1807(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1807, port);
}

}  // namespace qx::programs
