#pragma once
// The read reply records the system answers from its store: a program written per index is read
// whole as one grouped stream (a whole-program entry fills the groups not written), anything
// else as its stored item stream behind the reply header.
#include <cstdint>

#include "sim/program_store.h"

namespace qx::sim {

Bytes storedReadRecord(const ProgramStore& store, int program, std::uint16_t index,
                       std::uint8_t level);

// A station's or a trunk's name is one value of the system that two programs carry: 0502
// (items 2 and 3, every station's) and 1801 (item 4, one station's); 0503 (item 1, every
// trunk's) and 1001 (item 2, one trunk's). After a write of either has been stored, the other
// program's stored records are given the names it wrote.
void shareNames(ProgramStore& store, int program, std::uint16_t index);

}  // namespace qx::sim
