#pragma once
// The per-station programs, read and written one station port at a time: keys (1701 function
// keys, 1703 DSS keys, 1705 soft keys), station setup and options (1801, 1802, 1807), trunk
// access (1803 to 1805), ring sets (1806) and mailbox options (1808); and the DSS console keys
// of program 1704, all four consoles in one read and one frame per console.
//
// Ports are port indexes 0-127 (stations) and 200-207 (voice-mail ports); another index
// requests and sends nothing. Receivers return their outcome (callers may ignore it); senders
// clear the port's change flags once its frame is accepted.
#include <vector>

#include "core/programs/program_spec.h"

namespace qx::programs {

struct SendProgress;

// The declaration of one of these programs; nullptr for another.
const ProgramSpec* stationProgramSpec(int program, int model);

ReceiveOutcome ReceiveProgram1701(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1703(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1705(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1801(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1802(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1803(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1804(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1805(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1806(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1807(ProgramSession& s, int port);
ReceiveOutcome ReceiveProgram1808(ProgramSession& s, int port);

SendOutcome SendProgram1701(ProgramSession& s, int port);
SendOutcome SendProgram1703(ProgramSession& s, int port);
SendOutcome SendProgram1705(ProgramSession& s, int port);
SendOutcome SendProgram1801(ProgramSession& s, int port);
SendOutcome SendProgram1802(ProgramSession& s, int port);
SendOutcome SendProgram1803(ProgramSession& s, int port);
SendOutcome SendProgram1804(ProgramSession& s, int port);
SendOutcome SendProgram1805(ProgramSession& s, int port);
SendOutcome SendProgram1806(ProgramSession& s, int port);
SendOutcome SendProgram1807(ProgramSession& s, int port);
SendOutcome SendProgram1808(ProgramSession& s, int port);

// All four consoles in one grouped reply; a failed read is posted to the dialog.
ReceiveOutcome ReceiveProgram1704(ProgramSession& s);
// The console whose pages alone were edited, or all four; the console table itself is only
// read (the key codes are worked out apart from it).
SendOutcome SendProgram1704(ProgramSession& s);
// The consoles SendProgram1704 sends, from the page flags.
std::vector<int> consolesToSend1704(const ChangeFlags& changes);

// The send-pass row of 1704.
bool due1704(const ProgramSession& s);
void run1704(ProgramSession& s, const SendProgress& progress);

// Per-family declarations, used by stationProgramSpec.
const ProgramSpec* stationKeySpec(int program, int model);
const ProgramSpec* stationOptionSpec(int program, int model);
const ProgramSpec* stationAccessSpec(int program, int model);
const ProgramSpec* dssConsoleSpec(int program, int model);

}  // namespace qx::programs
