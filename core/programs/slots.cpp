// The slot hardware programs: 9900 (cards the system reports), 9902 (station card and port
// numbers of each circuit), 9903 (trunk card and trunk numbers), 9904 (T1/E1 settings).
// The QX1000 has no slots: its hardware pages keep their columns in the same tables, 9902 and
// 9903 read four slot groups, and 9900 and 9904 are never requested.
#include <array>
#include <mutex>

#include "core/database/comm_state.h"
#include "core/programs/system_programs.h"
#include "core/programs/value_maps.h"
#include "core/rules/ports/slot_numbering.h"

namespace qx::programs {
namespace {

// An unknown card code keeps the page's choice (the code itself is stored apart); a choice
// outside the list goes as no card.
int cardChoiceOr(int choice, int current) { return choice < 0 ? current : choice; }
int cardCodeOrNone(int code) { return code < 0 ? CARD_NONE : code; }

const ValueMap kStationCardChoice = {[](int code, int current) -> std::optional<int> {
                                       return cardChoiceOr(qx::core::stationCardChoice(code),
                                                           current);
                                     },
                                     [](int choice) -> std::optional<int> {
                                       return cardCodeOrNone(qx::core::stationCardCode(choice));
                                     }};
const ValueMap kTrunkCardChoice = {[](int code, int current) -> std::optional<int> {
                                     return cardChoiceOr(qx::core::trunkCardChoice(code), current);
                                   },
                                   [](int choice) -> std::optional<int> {
                                     return cardCodeOrNone(qx::core::trunkCardCode(choice));
                                   }};

// Master 0 and slave 1 travel as 1 and 2, the factory default 2 (no clock chosen) as 0; another
// code is stored as received and goes back so.
const ValueMap kT1E1Clock = {[](int wire, int) -> std::optional<int> {
                               if (wire == 1) return 0;
                               if (wire == 2) return 1;
                               return std::nullopt;
                             },
                             [](int value) -> std::optional<int> {
                               if (value >= 0 && value <= 2) return (value + 1) % 3;
                               return std::nullopt;
                             }};

constexpr Field kFields9900[] = {
    byteField(0, 0, QX_INT_CELL(db.g_slot_reported_card_code[c.group])),
    byteField(1, 0, QX_INT_CELL(db.g_slot_reported_firmware[c.group])),
    byteField(2, 0, QX_INT_CELL(db.g_slot_reported_status[c.group])),
};

// Port and trunk numbers convert as each cell is decoded, so a slot the reply leaves out keeps
// its numbers instead of being raised by one again.
constexpr Field kFields9902[] = {
    byteField(0, 0, QX_INT_CELL(db.g_slot_station_card_code[c.group])).receiveOnly(),
    byteField(0, 0, QX_INT_CELL(db.g_slot_station_card_type[c.group])).mapped(kStationCardChoice),
    wordField(1, 0, QX_INT_CELL(db.g_slot_station_port[c.element][c.group]))
        .repeat(16, 2)
        .mapped(kSlotPortNumber),
    wordField(2, 0, QX_INT_CELL(db.g_slot_station_port[c.element][c.group]))
        .repeat(16, 2, 16)
        .mapped(kSlotPortNumber),
};

// Circuits 31 and 32 of a trunk card are always sent as undefined.
constexpr Field kFields9903[] = {
    byteField(0, 0, QX_INT_CELL(db.g_slot_trunk_card_code[c.group])).receiveOnly(),
    byteField(0, 0, QX_INT_CELL(db.g_slot_trunk_card_type[c.group])).mapped(kTrunkCardChoice),
    wordField(1, 0, QX_INT_CELL(db.g_slot_trunk_port[c.element][c.group]))
        .repeat(30, 2)
        .mapped(kSlotPortNumber),
};
constexpr ItemShape kShapes9903[] = {{.number = 1, .length = 64, .fill = 0xFF}};

constexpr Field kFields9904[] = {
    byteField(0, 0, QX_INT_CELL(db.g_slot_t1e1_channels[c.group])),
    byteField(1, 0, QX_INT_CELL(db.g_slot_t1e1_clock[c.group])).mapped(kT1E1Clock),
    byteField(2, 0, QX_INT_CELL(db.g_slot_t1e1_line_build_out[c.group])),
    byteField(3, 0, QX_INT_CELL(db.g_slot_t1e1_esf_crc4[c.group])),
    byteField(4, 0, QX_INT_CELL(db.g_slot_t1e1_b8zs_hdb3[c.group])),
    byteField(5, 0, QX_INT_CELL(db.g_slot_t1e1_loopback[c.group])),
};

// The used-number tables follow the slot tables as received: a number a slot no longer holds
// is free again (marking alone would keep it taken, and a data file saved then would say so).
void rewritePortsUsed(SystemDatabase& db, int) { qx::core::RewritePortUsed(db); }

void refused9900(ProgramSession& s, ByteView) {
  {
    std::lock_guard lock(qx::core::databaseMutex());
    s.db.g_slot_status_unavailable = 1;
  }
  LogReadFailure(s.link, 9900);
}

// A refused single-slot 9903 read: an abort stops the download; any other reason changes
// nothing (the user's own abort stays as it is).
void refused9903Slot(ProgramSession& s, ByteView reply) {
  if (reply.size() > REPLY_REFUSAL_REASON_BYTE &&
      reply[REPLY_REFUSAL_REASON_BYTE] == READ_REPLY_ABORT)
    s.comm.g_receive_error = 1;
}

// A call for all slots clears all eight modified flags; a call for one slot clears that
// slot's flag and, for 9903 and 9904, its send flag.
template <std::size_t N>
void clearSlot(qx::core::FlagArray<N>& flags, int slot) {
  if (slot < 0) {
    flags.fill(0);
  } else {
    flags.set(slot, 0);
  }
}
void clearFlags9902(ProgramSession& s, int slot) {
  clearSlot(s.changes.g_slot_station_modified, slot);
}
void clearFlags9903(ProgramSession& s, int slot) {
  clearSlot(s.changes.g_slot_trunk_modified, slot);
  if (slot >= 0) s.changes.g_program_changed.set(qx::core::CHANGED_9903 + slot, 0);
}
void clearFlags9904(ProgramSession& s, int slot) {
  clearSlot(s.changes.g_slot_t1e1_modified, slot);
  if (slot >= 0) s.changes.g_program_changed.set(qx::core::CHANGED_9904 + slot, 0);
}

constexpr ProgramDef kDef9900{.program = {9900},
                              .layout = {kFields9900},
                              .replyHeader = 4,
                              .groups = 8,
                              .receiveHooks = {.onRefused = refused9900}};
constexpr ProgramDef kDef9902{.program = {9902},
                              .layout = {kFields9902},
                              .replyHeader = 4,
                              .groups = 8,
                              .receivedFlag = qx::core::RECEIVED_9902,
                              .receiveHooks = {.afterDecode = rewritePortsUsed},
                              .runLength = true,
                              .answerLength = 11,
                              .sendHooks = {.clearFlags = clearFlags9902}};
constexpr ProgramDef kDef9903{.program = {9903},
                              .layout = {kFields9903, kShapes9903},
                              .replyHeader = 4,
                              .groups = 8,
                              .receivedFlag = qx::core::RECEIVED_9903,
                              .receiveHooks = {.afterDecode = rewritePortsUsed},
                              .runLength = true,
                              .answerLength = 11,
                              .sendHooks = {.clearFlags = clearFlags9903}};
constexpr ProgramDef kDef9904{.program = {9904},
                              .layout = {kFields9904},
                              .replyHeader = 4,
                              .groups = 8,
                              .receivedFlag = qx::core::RECEIVED_9904,
                              .answerLength = 21,
                              .sendHooks = {.clearFlags = clearFlags9904}};

constexpr ProgramDef withGroups(ProgramDef def, std::int16_t groups) {
  def.groups = groups;
  return def;
}
constexpr ProgramDef kDef9902Qx1000 = withGroups(kDef9902, 4);
constexpr ProgramDef kDef9903Qx1000 = withGroups(kDef9903, 4);
constexpr ProgramDef kDef9903Slot = [] {
  ProgramDef def = kDef9903;
  def.receiveHooks.onRefused = refused9903Slot;
  return def;
}();

bool validSlot(int slot) { return slot >= -1 && slot <= 7; }
bool smallModel(const ProgramSession& s) { return s.model() == MODEL_QX1000; }

ReceiveOutcome receiveSlots(ProgramSession& s, const ProgramDef& whole, const ProgramDef& single,
                            int slot) {
  if (!validSlot(slot)) return ReceiveOutcome::Skipped;
  if (slot < 0) return receiveProgram(s, whole);
  return receiveProgram(s, single, static_cast<std::uint16_t>(slot));
}

SendOutcome sendSlots(ProgramSession& s, const ProgramDef& def, int slot) {
  if (!validSlot(slot)) return SendOutcome::Skipped;
  if (slot < 0) return sendProgram(s, def, allGroups(8), slot);
  const std::array<int, 1> one = {slot};
  return sendProgram(s, def, one, slot);
}

}  // namespace

const ProgramDef* slotDef(int program, int model) {
  bool small = model == MODEL_QX1000;
  switch (program) {
    case 9900:
      return &kDef9900;
    case 9902:
      return small ? &kDef9902Qx1000 : &kDef9902;
    case 9903:
      return small ? &kDef9903Qx1000 : &kDef9903;
    case 9904:
      return &kDef9904;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram9900(ProgramSession& s) {
  if (s.comm.g_receive_error.load() || smallModel(s)) return ReceiveOutcome::Skipped;
  return receiveProgram(s, kDef9900);
}
ReceiveOutcome ReceiveProgram9902(ProgramSession& s, int slot) {
  return receiveSlots(s, smallModel(s) ? kDef9902Qx1000 : kDef9902, kDef9902, slot);
}
ReceiveOutcome ReceiveProgram9903(ProgramSession& s, int slot) {
  return receiveSlots(s, smallModel(s) ? kDef9903Qx1000 : kDef9903, kDef9903Slot, slot);
}
ReceiveOutcome ReceiveProgram9904(ProgramSession& s, int slot) {
  if (s.comm.g_receive_error.load() || smallModel(s)) return ReceiveOutcome::Skipped;
  return receiveSlots(s, kDef9904, kDef9904, slot);
}

SendOutcome SendProgram9902(ProgramSession& s, int slot) { return sendSlots(s, kDef9902, slot); }
SendOutcome SendProgram9903(ProgramSession& s, int slot) { return sendSlots(s, kDef9903, slot); }
SendOutcome SendProgram9904(ProgramSession& s, int slot) { return sendSlots(s, kDef9904, slot); }

}  // namespace qx::programs
