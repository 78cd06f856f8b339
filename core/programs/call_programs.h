#pragma once
// The programs of outside calls: toll restriction (0601 level options, 0602 to 0606 dial-code
// tables), trunks (1001, 1003 to 1006 per trunk, 1002 trunk group order), speed dial (1101,
// with the personal speed dial 1702 in its blocks), verified account codes (1201), caller ID
// (1301 to 1305) and DID (1401 to 1403, QX2000 only).
//
// Receivers follow the common receiver frame and return its outcome (callers may ignore it);
// senders send their frames and clear their change flags once they are all accepted. Levels
// are toll level indexes 0-6 (-1: all seven), trunks trunk indexes 0-63; an index outside
// its table sends and requests nothing.
#include "core/programs/program_spec.h"

namespace qx::programs {

// The declaration of one of these programs as the given model uses it; nullptr for another.
const ProgramSpec* callProgramSpec(int program, int model);

ReceiveOutcome ReceiveProgram0601(ProgramSession& s);
ReceiveOutcome ReceiveProgram0602(ProgramSession& s);
ReceiveOutcome ReceiveProgram0603(ProgramSession& s);
ReceiveOutcome ReceiveProgram0604(ProgramSession& s);
ReceiveOutcome ReceiveProgram0605(ProgramSession& s);
ReceiveOutcome ReceiveProgram0606(ProgramSession& s);
SendOutcome SendProgram0601(ProgramSession& s, int level);
SendOutcome SendProgram0602(ProgramSession& s, int level = -1);
SendOutcome SendProgram0603(ProgramSession& s, int level = -1);
SendOutcome SendProgram0604(ProgramSession& s, int level);
SendOutcome SendProgram0605(ProgramSession& s, int level = -1);
SendOutcome SendProgram0606(ProgramSession& s, int level);

ReceiveOutcome ReceiveProgram1001(ProgramSession& s, int trunk);
ReceiveOutcome ReceiveProgram1002(ProgramSession& s);
ReceiveOutcome ReceiveProgram1003(ProgramSession& s, int trunk);
ReceiveOutcome ReceiveProgram1004(ProgramSession& s, int trunk);
ReceiveOutcome ReceiveProgram1005(ProgramSession& s, int trunk);
ReceiveOutcome ReceiveProgram1006(ProgramSession& s, int trunk);
SendOutcome SendProgram1001(ProgramSession& s, int trunk);
SendOutcome SendProgram1002(ProgramSession& s);
SendOutcome SendProgram1003(ProgramSession& s, int trunk);
SendOutcome SendProgram1004(ProgramSession& s, int trunk);
SendOutcome SendProgram1005(ProgramSession& s, int trunk);
SendOutcome SendProgram1006(ProgramSession& s, int trunk);

// Reads 0301 first (its speed-dial numbering plan), then the 62 blocks.
ReceiveOutcome ReceiveProgram1101(ProgramSession& s);
// Sends every block marked in g_speed_dial_block_modified; logged as 1702.
SendOutcome SendProgram1101(ProgramSession& s);

ReceiveOutcome ReceiveProgram1201(ProgramSession& s);
SendOutcome SendProgram1201(ProgramSession& s);

ReceiveOutcome ReceiveProgram1301(ProgramSession& s);
ReceiveOutcome ReceiveProgram1302(ProgramSession& s);
ReceiveOutcome ReceiveProgram1303(ProgramSession& s);
ReceiveOutcome ReceiveProgram1304(ProgramSession& s);
ReceiveOutcome ReceiveProgram1305(ProgramSession& s);
SendOutcome SendProgram1301(ProgramSession& s);
SendOutcome SendProgram1302(ProgramSession& s);
SendOutcome SendProgram1303(ProgramSession& s);
SendOutcome SendProgram1304(ProgramSession& s);
SendOutcome SendProgram1305(ProgramSession& s);

ReceiveOutcome ReceiveProgram1401(ProgramSession& s);
ReceiveOutcome ReceiveProgram1402(ProgramSession& s);
ReceiveOutcome ReceiveProgram1403(ProgramSession& s);
SendOutcome SendProgram1401(ProgramSession& s);
SendOutcome SendProgram1402(ProgramSession& s);
SendOutcome SendProgram1403(ProgramSession& s);

// The send pass's row of one of these programs (send_table.cpp): whether its change flags ask
// for a send, and the sender calls (per toll level, per trunk, or once) with their progress.
struct SendProgress;
template <int Program>
bool callProgramDue(const ProgramSession& s);
template <int Program>
void callProgramSend(ProgramSession& s, const SendProgress& progress);

// Per-family declarations, used by callProgramSpec.
const ProgramSpec* tollSpec(int program, int model);
const ProgramSpec* trunkSpec(int program, int model);
const ProgramSpec* speedDialSpec(int program, int model);
const ProgramSpec* accountCodeSpec(int program, int model);
const ProgramSpec* callerIdSpec(int program, int model);
const ProgramSpec* didSpec(int program, int model);

// Six-digit code tables of more codes go in two blocks or in chunks.
inline constexpr int SIX_DIGIT_SINGLE_FRAME_LIMIT = 60;

}  // namespace qx::programs
