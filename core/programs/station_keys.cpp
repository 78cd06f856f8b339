// The keys of one station: 1701 (24 programmable function keys, a key code and a data word
// each), 1703 (24 DSS keys, an extension number each) and 1705 (12 soft keys).
#include "core/database/key_code_translation.h"
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"

namespace qx::programs {
namespace {

constexpr std::uint16_t kStationKeys = 24;
constexpr std::uint16_t kDssUndefined = 0xFFFF;

int word(ByteView bytes, std::size_t at) { return (bytes[at] << 8) | bytes[at + 1]; }
void putWord(std::span<std::uint8_t> bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// A function key: the key code, then the data word. The code becomes the function and the
// label (a code of no function stays as received).
void decodeFunctionKey(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t port = portOf(cell);
  const int code = bytes[0];
  const int data = word(bytes, 1);
  StationKeyRecord& rec = db.g_station_function_key[port];
  rec.function[static_cast<std::size_t>(cell.element)] = code;
  rec.data[static_cast<std::size_t>(cell.element)] = data;
  DecodeFunctionKey(db, code, data, cell.element, static_cast<int>(port));
}

// A code that a reply carried and no function names goes back as it came.
void encodeFunctionKey(const Field&, SystemDatabase& db, const Cell& cell,
                       std::span<std::uint8_t> bytes) {
  const StationKeyRecord& rec = db.g_station_function_key[portOf(cell)];
  const int function = rec.function[static_cast<std::size_t>(cell.element)];
  const int data = rec.data[static_cast<std::size_t>(cell.element)];
  bytes[0] = static_cast<std::uint8_t>(heldFunctionKeyCode(function, data));
  putWord(bytes, 1, data);
}

// A DSS key: the extension number, 0xFFFF undefined; the label is built here.
void decodeDssKey(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const int number = word(bytes, 0);
  StationKeyRecord& rec = db.g_station_dss_key[portOf(cell)];
  const auto k = static_cast<std::size_t>(cell.element);
  rec.function[k] = number;
  rec.label[k] = number == kDssUndefined ? "Undefined " : "Extension " + std::to_string(number);
}

void encodeDssKey(const Field&, SystemDatabase& db, const Cell& cell,
                  std::span<std::uint8_t> bytes) {
  putWord(bytes, 0,
          db.g_station_dss_key[portOf(cell)].function[static_cast<std::size_t>(cell.element)]);
}

const ElementCodec kFunctionKey = {decodeFunctionKey, encodeFunctionKey};
const ElementCodec kDssKey = {decodeDssKey, encodeDssKey};

constexpr Field kFields1701[] = {
    customIntField(0, 0, 3, kFunctionKey,
                   QX_INT_CELL(db.g_station_function_key[portOf(c)].function[c.element]))
        .repeat(kStationKeys, 3),
};
constexpr Field kFields1703[] = {
    customIntField(0, 0, 2, kDssKey,
                   QX_INT_CELL(db.g_station_dss_key[portOf(c)].function[c.element]))
        .repeat(kStationKeys, 2),
};
constexpr Field kFields1705[] = {
    byteField(0, 0, QX_INT_CELL(db.g_station_soft_key[portOf(c)][c.element]))
        .repeat(static_cast<std::uint16_t>(SOFT_KEY_COUNT), 1),
};

constexpr ProgramDef keyDef(int number, std::span<const Field> fields, int received,
                            void (*clear)(ProgramSession&, int)) {
  return ProgramDef{.program = {number},
                    .layout = {fields},
                    .receivedFlag = received,
                    .receiveHooks = {.onLinkFailed = noticeReadFailure},
                    .headLength = 4,
                    .runLength = true,
                    .answerLength = 11,
                    .sendHooks = {.clearFlags = clear}};
}

constexpr ProgramDef kDef1701 = keyDef(1701, kFields1701, qx::core::RECEIVED_1701,
                                       clearStationFlags<qx::core::STATION_ROW_1701>);
constexpr ProgramDef kDef1703 = keyDef(1703, kFields1703, qx::core::RECEIVED_1703,
                                       clearStationFlags<qx::core::STATION_ROW_1703>);
constexpr ProgramDef kDef1705 = keyDef(1705, kFields1705, qx::core::RECEIVED_1705,
                                       clearStationFlags<qx::core::STATION_ROW_1705>);

constexpr StationProgram k1701{kDef1701, qx::core::STATION_RECEIVED_1701};
constexpr StationProgram k1703{kDef1703, qx::core::STATION_RECEIVED_1703};
constexpr StationProgram k1705{kDef1705, qx::core::STATION_RECEIVED_1705};

}  // namespace

const ProgramDef* stationKeyDef(int program, int) {
  switch (program) {
    case 1701:
      return &kDef1701;
    case 1703:
      return &kDef1703;
    case 1705:
      return &kDef1705;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1701(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1701, port);
}
ReceiveOutcome ReceiveProgram1703(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1703, port);
}
ReceiveOutcome ReceiveProgram1705(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1705, port);
}

SendOutcome SendProgram1701(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1701, port);
}
SendOutcome SendProgram1703(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1703, port);
}
SendOutcome SendProgram1705(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1705, port);
}

}  // namespace qx::programs
