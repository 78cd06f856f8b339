// Programs 9803 (ten ring tones: two frequency codes and a modulation code each) and 9805
// (three ring sets: tone and cadence of each of the six ring types), one group or frame per
// tone or ring set.
#include "core/programs/system_programs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

// The group is the tone: group 4 fills column 4 of both frequency rows from items 0 and 1, and
// modulation entry 4 from item 2.
constexpr Field kFields9803[] = {
    byteField(0, 0, QX_INT_CELL(db.g_ring_tone_frequency[0][c.group])),
    byteField(1, 0, QX_INT_CELL(db.g_ring_tone_frequency[1][c.group])),
    byteField(2, 0, QX_INT_CELL(db.g_ring_tone_modulation[c.group])),
};

// Ring type k is the item number, with the tone in byte 0 and the cadence in byte 1. withParam
// hands k to the cell as c.param: item 3 of group 2 reaches g_ring_set_tone[2][3] and
// g_ring_set_cadence[2][3]. Only the cadence goes through a value map.
#define QX_RING_TYPE(k)                                                            \
  byteField(k, 0, QX_INT_CELL(db.g_ring_set_tone[c.group][c.param])).withParam(k), \
      byteField(k, 1, QX_INT_CELL(db.g_ring_set_cadence[c.group][c.param]))        \
          .withParam(k)                                                            \
          .mapped(kCadenceCode)
constexpr Field kFields9805[] = {QX_RING_TYPE(0), QX_RING_TYPE(1), QX_RING_TYPE(2),
                                 QX_RING_TYPE(3), QX_RING_TYPE(4), QX_RING_TYPE(5)};
#undef QX_RING_TYPE

// Resets the page flag that due9803 in the send table tests; the argument is unused because one
// flag covers all ten tones.
void clearRingTonesFlag(ProgramSession& s, int) { s.changes.g_ring_tones_modified = 0; }
void clearRingSetsFlag(ProgramSession& s, int) { s.changes.g_ring_sets_modified = 0; }

constexpr ProgramDef kDef9803{.program = {9803},
                              .layout = {kFields9803},
                              .replyHeader = 4,
                              .groups = 10,
                              .receivedFlag = qx::core::RECEIVED_9803,
                              .answerLength = 14,
                              .programChanged = {qx::core::CHANGED_9803, qx::core::CHANGED_9803},
                              .sendHooks = {.clearFlags = clearRingTonesFlag}};
constexpr ProgramDef kDef9805{.program = {9805},
                              .layout = {kFields9805},
                              .replyHeader = 4,
                              .groups = 3,
                              .receivedFlag = qx::core::RECEIVED_9805,
                              .answerLength = 22,
                              .programChanged = {qx::core::CHANGED_9805, qx::core::CHANGED_9805},
                              .sendHooks = {.clearFlags = clearRingSetsFlag}};

}  // namespace

// The second argument does not affect the choice. Any other number gives null, so test the result
// before using it.
const ProgramDef* ringSoundsDef(int program, int) {
  if (program == 9803) return &kDef9803;
  if (program == 9805) return &kDef9805;
  return nullptr;
}

ReceiveOutcome ReceiveProgram9803(ProgramSession& s) { return receiveProgram(s, kDef9803); }
ReceiveOutcome ReceiveProgram9805(ProgramSession& s) { return receiveProgram(s, kDef9805); }
// The groups to write are given here, apart from .groups in the definition; a change in the number
// of tones must touch both.
SendOutcome SendProgram9803(ProgramSession& s) { return sendProgram(s, kDef9803, allGroups(10)); }
SendOutcome SendProgram9805(ProgramSession& s) { return sendProgram(s, kDef9805, allGroups(3)); }

}  // namespace qx::programs
