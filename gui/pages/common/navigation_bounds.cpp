/*
 * Gives the bounds and steps for moving through stations, trunks and speed dial blocks. The plain
 * functions work from their arguments alone; the current... functions pass them the session's
 * model and voice mail setting.
 */
#include "gui/pages/common/navigation_bounds.h"

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/link/link_state.h"

namespace qx::gui {

int lastOrdinaryStation(int model) { return model == MODEL_QX2000 ? 128 : 34; }

int lastStation(int model, bool voiceMailPorts) {
  return voiceMailPorts ? kLastStationNumber : lastOrdinaryStation(model);
}

bool isVoiceMailPort(int s) { return s >= kFirstVoiceMailPort && s <= kLastStationNumber; }

int nextStation(int s, int model, bool voiceMailPorts) {
  const int last = lastStation(model, voiceMailPorts);
  // A station past the end is pulled back too: 201 without voice mail ports gives 34 on a
  // 34-station model.
  if (s >= last) return last;
  int next = s + 1;
  // Steps over the unused numbers: with voice mail ports, 34 leads to 201 on that model.
  if (voiceMailPorts && next > lastOrdinaryStation(model) && next < kFirstVoiceMailPort)
    next = kFirstVoiceMailPort;
  return next;
}

int prevStation(int s, int model) {
  if (s <= 1) return 1;
  int prev = s - 1;
  // The same gap downwards, from 201 to 34. No voice mail flag is needed, since a voice mail port
  // can always be left downwards.
  if (prev > lastOrdinaryStation(model) && prev < kFirstVoiceMailPort)
    prev = lastOrdinaryStation(model);
  return prev;
}

int lastTrunk(int model) { return model == MODEL_QX2000 ? 64 : 6; }

bool speedDialNavigates(int digitsMode) { return digitsMode == 1 || digitsMode == 2; }

int speedDialBase(int digitsMode) {
  if (digitsMode == 2) return 2000;
  return digitsMode == 1 ? 200 : 20;
}

// In the modes without navigation this equals speedDialBase, 20, so there is a single block.
int speedDialLastBlock(int digitsMode) {
  if (digitsMode == 2) return 2990;
  return digitsMode == 1 ? 290 : 20;
}

int currentLastStation() { return lastStation(g_system_model, g_vm_ports_in_navigation == 1); }
int currentNextStation(int s) {
  return nextStation(s, g_system_model, g_vm_ports_in_navigation == 1);
}
int currentPrevStation(int s) { return prevStation(s, g_system_model); }
int currentLastTrunk() { return lastTrunk(g_system_model); }

}  // namespace qx::gui
