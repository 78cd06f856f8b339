#pragma once
// The system-wide programs read at logon and their senders: class of service (0101), system
// options (02xx, 03xx), timers (04xx), numbering (05xx), PBX codes and display messages
// (0610, 0801), slots (99xx), ring sounds (9803, 9805) and passwords (9905).
//
// Each receiver follows the common receiver frame and returns its outcome (callers may
// ignore it); each sender sends its frames and clears its change flags once they are all
// accepted. Slot programs take a slot 0-7, or -1 for the whole program.
#include "core/programs/program_def.h"

namespace qx::programs {

// The declaration of one program as the given model uses it; nullptr for a program that
// is not declared here.
const ProgramDef* systemProgramDef(int program, int model);

ReceiveOutcome ReceiveProgram0101(ProgramSession& s);
ReceiveOutcome ReceiveProgram0201(ProgramSession& s);
ReceiveOutcome ReceiveProgram0202(ProgramSession& s);
ReceiveOutcome ReceiveProgram0203(ProgramSession& s);
ReceiveOutcome ReceiveProgram0301(ProgramSession& s);
ReceiveOutcome ReceiveProgram0302(ProgramSession& s);
ReceiveOutcome ReceiveProgram0401(ProgramSession& s);
ReceiveOutcome ReceiveProgram0402(ProgramSession& s);
ReceiveOutcome ReceiveProgram0403(ProgramSession& s);
ReceiveOutcome ReceiveProgram0404(ProgramSession& s);
ReceiveOutcome ReceiveProgram0405(ProgramSession& s);
ReceiveOutcome ReceiveProgram0406(ProgramSession& s);
ReceiveOutcome ReceiveProgram0407(ProgramSession& s);
ReceiveOutcome ReceiveProgram0408(ProgramSession& s);
ReceiveOutcome ReceiveProgram0501(ProgramSession& s);
ReceiveOutcome ReceiveProgram0502(ProgramSession& s);
ReceiveOutcome ReceiveProgram0503(ProgramSession& s);
ReceiveOutcome ReceiveProgram0510(ProgramSession& s);
ReceiveOutcome ReceiveProgram0511(ProgramSession& s);
ReceiveOutcome ReceiveProgram0610(ProgramSession& s);
ReceiveOutcome ReceiveProgram0801(ProgramSession& s);
ReceiveOutcome ReceiveProgram9803(ProgramSession& s);
ReceiveOutcome ReceiveProgram9805(ProgramSession& s);
ReceiveOutcome ReceiveProgram9900(ProgramSession& s);
ReceiveOutcome ReceiveProgram9902(ProgramSession& s, int slot);
ReceiveOutcome ReceiveProgram9903(ProgramSession& s, int slot);
ReceiveOutcome ReceiveProgram9904(ProgramSession& s, int slot);
ReceiveOutcome ReceiveProgram9905(ProgramSession& s);

SendOutcome SendProgram0101(ProgramSession& s);
SendOutcome SendProgram0201(ProgramSession& s);
SendOutcome SendProgram0202(ProgramSession& s);
SendOutcome SendProgram0203(ProgramSession& s);
SendOutcome SendProgram0301(ProgramSession& s);
SendOutcome SendProgram0302(ProgramSession& s);
SendOutcome SendProgram0401(ProgramSession& s);
SendOutcome SendProgram0402(ProgramSession& s);
SendOutcome SendProgram0403(ProgramSession& s);
SendOutcome SendProgram0404(ProgramSession& s);
SendOutcome SendProgram0405(ProgramSession& s);
SendOutcome SendProgram0406(ProgramSession& s);
SendOutcome SendProgram0407(ProgramSession& s);
SendOutcome SendProgram0408(ProgramSession& s);
SendOutcome SendProgram0501(ProgramSession& s);
SendOutcome SendProgram0502(ProgramSession& s);
SendOutcome SendProgram0503(ProgramSession& s);
SendOutcome SendProgram0510(ProgramSession& s);
SendOutcome SendProgram0511(ProgramSession& s);
SendOutcome SendProgram0610(ProgramSession& s);
SendOutcome SendProgram0801(ProgramSession& s);
SendOutcome SendProgram9803(ProgramSession& s);
SendOutcome SendProgram9805(ProgramSession& s);
SendOutcome SendProgram9902(ProgramSession& s, int slot);
SendOutcome SendProgram9903(ProgramSession& s, int slot);
SendOutcome SendProgram9904(ProgramSession& s, int slot);
SendOutcome SendProgram9905(ProgramSession& s);

// Per-family declarations, used by systemProgramDef.
const ProgramDef* cosOptionsDef(int program, int model);
const ProgramDef* systemOptionsDef(int program, int model);
const ProgramDef* timerDef(int program, int model);
const ProgramDef* numberingDef(int program, int model);
const ProgramDef* codesMessagesDef(int program, int model);
const ProgramDef* slotDef(int program, int model);
const ProgramDef* ringSoundsDef(int program, int model);
const ProgramDef* passwordsDef(int program, int model);

}  // namespace qx::programs
