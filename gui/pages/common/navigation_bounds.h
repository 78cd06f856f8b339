#pragma once
// The items the navigation buttons move over, shared by the workspace and the pages so that
// both compute the same next, previous and last item. Stations run 1..34 (QX1000) or 1..128
// (QX2000), then, when the system reports voice-mail ports, 201..208; trunks 1..6 or 1..64; toll
// levels 1..7; system speed dial moves by blocks of ten bins.
namespace qx::gui {

inline constexpr int kFirstVoiceMailPort = 201;
inline constexpr int kLastStationNumber = 208;
inline constexpr int kLastTollLevel = 7;

int lastOrdinaryStation(int model);
// The last station Next reaches: 208 with voice-mail ports, else the last ordinary station.
int lastStation(int model, bool voiceMailPorts);
// Next from s; with voice-mail ports the gap after the last ordinary station leads to 201.
int nextStation(int s, int model, bool voiceMailPorts);
// Prev from s, never below 1; from 201 it goes back to the last ordinary station.
int prevStation(int s, int model);
bool isVoiceMailPort(int s);
int lastTrunk(int model);

// System speed-dial bins by the numbering mode (0 two, 1 three, 2 four digits).
bool speedDialNavigates(int digitsMode);
int speedDialBase(int digitsMode);       // 200 or 2000 (20 in the two-digit mode)
int speedDialLastBlock(int digitsMode);  // 290 or 2990 (20 in the two-digit mode)

// The same, for the model and session in force.
int currentLastStation();
int currentNextStation(int s);
int currentPrevStation(int s);
int currentLastTrunk();

}  // namespace qx::gui
