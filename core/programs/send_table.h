#pragma once
// The send pass: the senders in their fixed order, each called when its trigger flags are set
// and the session is not closing. A program family adds its rows at its place in the order.
#include <functional>
#include <span>

#include "core/programs/program_table.h"

namespace qx::programs {

struct SendProgress {
  std::function<void()> sent;     // one program (or group of calls) done: lower the count
  std::function<void()> allSent;  // the last row: the count of programs to send becomes 0
};

struct SendRow {
  int program;
  bool (*due)(const ProgramSession&);                 // the trigger flags
  void (*run)(ProgramSession&, const SendProgress&);  // the sender calls and their progress
};

// In the order of the pass: 9902, 9903, 9904, 0101, 0201 ... 0511, (toll, DID), 0610, 0801,
// (trunks, speed dial, keys, stations, voice mail), 9803, 9805, 9905.
std::span<const SendRow> sendTable();

// Runs every row whose trigger is set, stopping as soon as the session closes. The change flags
// of a program that failed to send stay set (the senders keep them).
void runSendPass(ProgramSession& s, const SendProgress& progress);

}  // namespace qx::programs
