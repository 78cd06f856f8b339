#pragma once
// The read reply records the system answers from its store: a program written per index is read
// whole as one grouped stream (a whole-program entry fills the groups not written), anything
// else as its stored item stream behind the reply header.
#include <cstdint>

#include "sim/program_store.h"

namespace qx::sim {

Bytes storedReadRecord(const ProgramStore& store, int program, std::uint16_t index,
                       std::uint8_t level);

}  // namespace qx::sim
