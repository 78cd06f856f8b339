/*
 * Gives each listed program a read and a write function pointer, so that callers can start either
 * one knowing only the program number. Functions that take just the session are wrapped to accept
 * and drop the argument; those that use it are entered directly. Lookup scans the constant table
 * by number, and the receiver lookup builds on it. The table lives for the whole run, so the
 * returned span and pointers stay valid.
 */
#include "core/programs/program_table.h"

#include "core/programs/call_programs.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {
namespace {

// Both wrappers share this name; the member being filled, receive or send, picks the overload. F
// is a template argument, so each program gets its own plain function and the pointer needs no
// stored state.
template <ReceiveOutcome (*F)(ProgramSession&)>
ReceiveOutcome whole(ProgramSession& s, int) {
  return F(s);
}
template <SendOutcome (*F)(ProgramSession&)>
SendOutcome whole(ProgramSession& s, int) {
  return F(s);
}

// The program number from its four digits ("1" in front keeps 0101 from reading as octal).
#define QX_WHOLE(n) \
  ProgramEntry { (1##n) - 10000, whole<ReceiveProgram##n>, whole<SendProgram##n> }

// Row order carries no meaning here, but a number must stand only once: findProgram would never
// reach a second row. For 0601 to 0606 only the sender sees the argument, as the receiver is
// wrapped. 9900 has no sender, so test send before calling it.
constexpr ProgramEntry kPrograms[] = {
    QX_WHOLE(0101),
    QX_WHOLE(0201),
    QX_WHOLE(0202),
    QX_WHOLE(0203),
    QX_WHOLE(0301),
    QX_WHOLE(0302),
    QX_WHOLE(0401),
    QX_WHOLE(0402),
    QX_WHOLE(0403),
    QX_WHOLE(0404),
    QX_WHOLE(0405),
    QX_WHOLE(0406),
    QX_WHOLE(0407),
    QX_WHOLE(0408),
    QX_WHOLE(0501),
    QX_WHOLE(0502),
    QX_WHOLE(0503),
    QX_WHOLE(0510),
    QX_WHOLE(0511),
    ProgramEntry{601, whole<ReceiveProgram0601>, SendProgram0601},
    ProgramEntry{602, whole<ReceiveProgram0602>, SendProgram0602},
    ProgramEntry{603, whole<ReceiveProgram0603>, SendProgram0603},
    ProgramEntry{604, whole<ReceiveProgram0604>, SendProgram0604},
    ProgramEntry{605, whole<ReceiveProgram0605>, SendProgram0605},
    ProgramEntry{606, whole<ReceiveProgram0606>, SendProgram0606},
    QX_WHOLE(0610),
    QX_WHOLE(0801),
    ProgramEntry{1001, ReceiveProgram1001, SendProgram1001},
    QX_WHOLE(1002),
    ProgramEntry{1003, ReceiveProgram1003, SendProgram1003},
    ProgramEntry{1004, ReceiveProgram1004, SendProgram1004},
    ProgramEntry{1005, ReceiveProgram1005, SendProgram1005},
    ProgramEntry{1006, ReceiveProgram1006, SendProgram1006},
    QX_WHOLE(1101),
    QX_WHOLE(1201),
    QX_WHOLE(1301),
    QX_WHOLE(1302),
    QX_WHOLE(1303),
    QX_WHOLE(1304),
    QX_WHOLE(1305),
    QX_WHOLE(1401),
    QX_WHOLE(1402),
    QX_WHOLE(1403),
    QX_WHOLE(9803),
    QX_WHOLE(9805),
    QX_WHOLE(9905),
    ProgramEntry{9900, whole<ReceiveProgram9900>, nullptr},
    ProgramEntry{9902, ReceiveProgram9902, SendProgram9902},
    ProgramEntry{9903, ReceiveProgram9903, SendProgram9903},
    ProgramEntry{9904, ReceiveProgram9904, SendProgram9904},
    ProgramEntry{1701, ReceiveProgram1701, SendProgram1701},
    ProgramEntry{1703, ReceiveProgram1703, SendProgram1703},
    QX_WHOLE(1704),
    ProgramEntry{1705, ReceiveProgram1705, SendProgram1705},
    ProgramEntry{1801, ReceiveProgram1801, SendProgram1801},
    ProgramEntry{1802, ReceiveProgram1802, SendProgram1802},
    ProgramEntry{1803, ReceiveProgram1803, SendProgram1803},
    ProgramEntry{1804, ReceiveProgram1804, SendProgram1804},
    ProgramEntry{1805, ReceiveProgram1805, SendProgram1805},
    ProgramEntry{1806, ReceiveProgram1806, SendProgram1806},
    ProgramEntry{1807, ReceiveProgram1807, SendProgram1807},
    ProgramEntry{1808, ReceiveProgram1808, SendProgram1808},
    QX_WHOLE(8001),
    QX_WHOLE(8002),
    QX_WHOLE(8003),
    QX_WHOLE(8004),
    QX_WHOLE(8005),
    QX_WHOLE(8006),
    QX_WHOLE(8007),
    QX_WHOLE(8008),
};

#undef QX_WHOLE

}  // namespace

std::span<const ProgramEntry> programTable() { return kPrograms; }

const ProgramEntry* findProgram(int program) {
  for (const ProgramEntry& e : kPrograms)
    if (e.program == program) return &e;
  return nullptr;
}

// Null means either that the number has no row or that its row has no receiver; findProgram tells
// the two apart.
Receiver findReceiver(int program) {
  const ProgramEntry* e = findProgram(program);
  return e ? e->receive : nullptr;
}

}  // namespace qx::programs
