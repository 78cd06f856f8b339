// Programs 1803 (trunk line access), 1804 (trunk group access), 1805 (trunk ring
// assignments), 1806 (ring sets) and 1808 (mailbox options), one station port per read and
// per frame.
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

using namespace qx::core;

// Ring types A, B, C and Line travel as 3 to 6; another code is stored as received and goes
// back so.
const ValueMap kRingTypeCode = kOffsetRange<0, 3, 3>;

// "Include in Directory" All (9) travels as 11; another code is kept as it came.
const ValueMap kDirectoryCode = kOneMovedCode<8, 9, 11>;

constexpr auto kFields1803 =
    fourPerByte(0, QX_INT_CELL(db.g_station_trunk_line_access[4 * c.element + c.param][portOf(c)]));
constexpr auto kFields1805 =
    fourPerByte(0, QX_INT_CELL(db.g_station_trunk_ring_assign[4 * c.element + c.param][portOf(c)]));
constexpr Field kFields1804[] = {
    byteField(0, 0, QX_INT_CELL(db.g_station_trunk_group_access[c.element][portOf(c)]))
        .repeat(static_cast<std::uint16_t>(TRUNK_GROUP_COUNT), 1),
};

// Items 3 to 8: tone and cadence of the intercom, group, recall and A, B, C rings, rows
// 2(i - 3) and 2(i - 3) + 1.
constexpr auto kFields1806 = [] {
  std::array<Field, 15> f{};
  for (std::uint16_t i = 0; i < 3; ++i)
    f[i] = byteField(i, 0, QX_INT_CELL(db.g_station_ring_set[12 + c.param][portOf(c)]))
               .withParam(static_cast<std::int16_t>(i))
               .mapped(kRingTypeCode);
  for (std::uint16_t i = 3; i < 9; ++i) {
    const auto row = static_cast<std::int16_t>(2 * (i - 3));
    f[2 * i - 3] =
        byteField(i, 0, QX_INT_CELL(db.g_station_ring_set[c.param][portOf(c)])).withParam(row);
    f[2 * i - 2] = byteField(i, 1, QX_INT_CELL(db.g_station_ring_set[c.param][portOf(c)]))
                       .withParam(static_cast<std::int16_t>(row + 1))
                       .mapped(kCadenceCode);
  }
  return f;
}();

#define QX_PORT_BYTE(item, table) byteField(item, 0, QX_INT_CELL(db.table[portOf(c)]))

constexpr Field kFields1808[] = {
    QX_PORT_BYTE(0, g_mailbox_type),
    QX_PORT_BYTE(1, g_mailbox_max_messages),
    QX_PORT_BYTE(2, g_mailbox_playback_order),
    QX_PORT_BYTE(3, g_mailbox_auto_save_erase),
    QX_PORT_BYTE(4, g_mailbox_retention_days),
    QX_PORT_BYTE(5, g_mailbox_record_beep),
    QX_PORT_BYTE(6, g_mailbox_update_mw_lamp),
    QX_PORT_BYTE(7, g_mailbox_aa_dnd),
    QX_PORT_BYTE(8, g_mailbox_force_unscreened_transfer),
    QX_PORT_BYTE(9, g_mailbox_auto_time_stamp),
    QX_PORT_BYTE(10, g_mailbox_sys_admin),
    QX_PORT_BYTE(11, g_mailbox_next_call_rte_dial_option),
    customTextField(12, 0, 2, kDestinationText,
                    QX_TEXT_CELL(db.g_mailbox_next_call_rte_mbox[portOf(c)])),
    QX_PORT_BYTE(13, g_mailbox_directory).mapped(kDirectoryCode),
};

#undef QX_PORT_BYTE

constexpr ProgramDef accessDef(int number, std::span<const Field> fields, int received,
                               std::uint16_t answer, void (*clear)(ProgramSession&, int)) {
  return ProgramDef{.program = {number},
                    .layout = {fields},
                    .receivedFlag = received,
                    .headLength = 4,
                    .runLength = true,
                    .answerLength = answer,
                    .sendHooks = {.clearFlags = clear}};
}

constexpr ProgramDef kDef1803 =
    accessDef(1803, kFields1803, RECEIVED_1803, 11, clearStationFlags<STATION_ROW_1803>);
constexpr ProgramDef kDef1804 =
    accessDef(1804, kFields1804, RECEIVED_1804, 14, clearStationFlags<STATION_ROW_1804>);
constexpr ProgramDef kDef1805 =
    accessDef(1805, kFields1805, RECEIVED_1805, 15, clearStationFlags<STATION_ROW_1805>);
constexpr ProgramDef kDef1806 =
    accessDef(1806, kFields1806, RECEIVED_1806, 27, clearStationFlags<STATION_ROW_1806>);
constexpr ProgramDef kDef1808 =
    accessDef(1808, kFields1808, RECEIVED_1808, 32, clearStationFlags<STATION_ROW_1808>);

constexpr StationProgram k1803{kDef1803, STATION_RECEIVED_1803};
constexpr StationProgram k1804{kDef1804, STATION_RECEIVED_1804};
constexpr StationProgram k1805{kDef1805, STATION_RECEIVED_1805};
// Both rows of 1806 are set together; the frame tests the first.
constexpr StationProgram k1806{kDef1806, STATION_RECEIVED_1806, STATION_RECEIVED_1806_COPY};
constexpr StationProgram k1808{kDef1808, STATION_RECEIVED_1808};

}  // namespace

const ProgramDef* stationAccessDef(int program, int) {
  switch (program) {
    case 1803:
      return &kDef1803;
    case 1804:
      return &kDef1804;
    case 1805:
      return &kDef1805;
    case 1806:
      return &kDef1806;
    case 1808:
      return &kDef1808;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1803(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1803, port);
}
ReceiveOutcome ReceiveProgram1804(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1804, port);
}
ReceiveOutcome ReceiveProgram1805(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1805, port);
}
ReceiveOutcome ReceiveProgram1806(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1806, port);
}
ReceiveOutcome ReceiveProgram1808(ProgramSession& s, int port) {
  return receiveStationProgram(s, k1808, port);
}

SendOutcome SendProgram1803(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1803, port);
}
SendOutcome SendProgram1804(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1804, port);
}
SendOutcome SendProgram1805(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1805, port);
}
SendOutcome SendProgram1806(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1806, port);
}
SendOutcome SendProgram1808(ProgramSession& s, int port) {
  return sendStationProgram(s, kDef1808, port);
}

}  // namespace qx::programs
