#pragma once
// The download at logon (the system-wide programs in their fixed order, with "Receiving nnnn"
// and the progress bar), the missing-program dispatchers the communication thread runs one
// group at a time, the per-port receive, and the reset of the change flags after a download.
#include <functional>
#include <span>
#include <string>

#include "core/programs/program_table.h"

namespace qx::programs {

// What the download shows: the status text and the second progress bar.
struct DownloadProgress {
  std::function<void(const std::string& text)> status;  // "Receiving 0501"
  std::function<void(int position, int step)> startBar;
  std::function<void()> stepBar;
};

// "Receiving " and the program's four digits.
std::string receivingText(int program);

// Reads the system-wide programs after logon, in the order 0501, 0502, 0503, 0510, 0511, 9900,
// 9902, 9903, 9904, 0301, 0302, 0201, 0801, 9905, 9803, 9805, 0202, 0203, 0610. Each receiver is
// called while the user has not aborted; the bar starts at 0 with step 5.
void ReceiveSystemPrograms(ProgramSession& s, const DownloadProgress& progress);

// Clears every flag that marks data as changed and still to be sent (page, station, toll level,
// voice-mail, ring, password and slot flags); g_program_changed, the trunk flags and the
// received flags are left as they are.
void ClearAllChangeFlags(ChangeFlags& changes);
void ClearSlotChangeFlags9902(ChangeFlags& changes);
void ClearSlotChangeFlags9903(ChangeFlags& changes);
void ClearSlotChangeFlags9904(ChangeFlags& changes);

// One receiver call of a dispatcher.
struct DispatchCall {
  int program;
  int argument;
};
struct MissingDispatcher {
  const char* name;
  std::span<const DispatchCall> calls;
};

// The dispatchers in the order the communication thread runs them (ReceiveMissing0101 first,
// ReceiveMissing8008 last).
std::span<const MissingDispatcher> missingDispatchers();
// Calls the dispatcher's receivers in order, each while the user has not aborted. A program
// with no receiver in the program table yet is passed over.
void runDispatcher(ProgramSession& s, const MissingDispatcher& dispatcher);

void ReceiveMissing0101(ProgramSession& s);
void ReceiveMissingTimers(ProgramSession& s);
void ReceiveMissing1201(ProgramSession& s);
void ReceiveMissing1002(ProgramSession& s);
void ReceiveMissingCallerId(ProgramSession& s);
void ReceiveMissingDid(ProgramSession& s);
void ReceiveMissing1101(ProgramSession& s);
void ReceiveMissingTollRestriction(ProgramSession& s);
void ReceiveMissingStationPrograms(ProgramSession& s);
void ReceiveMissingTrunkPrograms(ProgramSession& s);
void ReceiveMissing1704(ProgramSession& s);
void ReceiveMissingVoiceMailSetup(ProgramSession& s);
void ReceiveMissing8004(ProgramSession& s);
void ReceiveMissing8005(ProgramSession& s);
void ReceiveMissing8006(ProgramSession& s);
void ReceiveMissing8007(ProgramSession& s);
void ReceiveMissing8008(ProgramSession& s);

// Receives every per-trunk and per-station program of one index (trunk index and port index
// alike) that has not been received, for a command that needs that station or trunk. A program
// counts as received only when its read succeeded; the index is marked done either way, except
// that a trunk whose read failed on the line stays undone for the next pass over the trunks.
// lookup: the receivers to call (the program table unless a test gives its own).
using ReceiverLookup = Receiver (*)(int program);
void ReceivePortPrograms(ProgramSession& s, int index, ReceiverLookup lookup = nullptr);

}  // namespace qx::programs
