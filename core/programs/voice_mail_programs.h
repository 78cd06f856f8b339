#pragma once
// The voice-mail programs: 8001 (type and master extension), 8002 (options of the voice-mail
// ports), 8003 (their trunk line access), 8004 (options of the built-in voice mail), 8005 (the
// master mailboxes of the UCD and ring groups), 8006 (the routing mailboxes), 8007 (the answer
// tables) and 8008 (the dial action tables). Each is read whole; 8005 to 8008 are written one
// frame per mailbox or table, all of them every time.
#include "core/programs/program_spec.h"

namespace qx::programs {

struct SendProgress;

// The declaration of one of these programs; nullptr for another.
const ProgramSpec* voiceMailSpec(int program, int model);

ReceiveOutcome ReceiveProgram8001(ProgramSession& s);
ReceiveOutcome ReceiveProgram8002(ProgramSession& s);
ReceiveOutcome ReceiveProgram8003(ProgramSession& s);
ReceiveOutcome ReceiveProgram8004(ProgramSession& s);
ReceiveOutcome ReceiveProgram8005(ProgramSession& s);
ReceiveOutcome ReceiveProgram8006(ProgramSession& s);
ReceiveOutcome ReceiveProgram8007(ProgramSession& s);
ReceiveOutcome ReceiveProgram8008(ProgramSession& s);

SendOutcome SendProgram8001(ProgramSession& s);
SendOutcome SendProgram8002(ProgramSession& s);
SendOutcome SendProgram8003(ProgramSession& s);
SendOutcome SendProgram8004(ProgramSession& s);
SendOutcome SendProgram8005(ProgramSession& s);
SendOutcome SendProgram8006(ProgramSession& s);
SendOutcome SendProgram8007(ProgramSession& s);
SendOutcome SendProgram8008(ProgramSession& s);

// Send-pass rows: due while the program's summary flag, its program flag or one of its page
// and send flags is set; once every frame is accepted the sender clears them all.
template <int Program>
bool voiceMailDue(const ProgramSession& s);
template <int Program>
void sendVoiceMail(ProgramSession& s, const SendProgress& progress);
template <int Program>
void clearVoiceMailFlags(ProgramSession& s, int argument);

// Per-family declarations, used by voiceMailSpec.
const ProgramSpec* voiceMailSetupSpec(int program, int model);
const ProgramSpec* mailboxSpec(int program, int model);
const ProgramSpec* answerTableSpec(int program, int model);

}  // namespace qx::programs
