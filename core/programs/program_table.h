#pragma once
// Every receiver and sender by program number: the table the download order, the dispatchers,
// the per-port receive and the send table look up. A program family adds its rows here.
#include <span>

#include "core/programs/program_def.h"

namespace qx::programs {

// argument: -1 the whole program, otherwise the index the program takes (slot, station port,
// trunk, toll level, block); programs without an index ignore it.
using Receiver = ReceiveOutcome (*)(ProgramSession&, int argument);
using Sender = SendOutcome (*)(ProgramSession&, int argument);

struct ProgramEntry {
  int program;
  Receiver receive;  // nullptr: the program is never read
  Sender send;       // nullptr: the program is never written
};

std::span<const ProgramEntry> programTable();
const ProgramEntry* findProgram(int program);
// The program's receiver, or nullptr when it has none.
Receiver findReceiver(int program);

}  // namespace qx::programs
