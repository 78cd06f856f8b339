#pragma once
// The port numbers of the slot tables (programs 9902 and 9903): the entry rules of a port field
// and the scan for a number that stands in two cells. The QX1000 has no card slots: its four
// port pages keep their numbers in slot columns 0 to 3 of the same tables (Qx1000Slot).
#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/database/database.h"

namespace qx::core {

enum Qx1000Slot : int {
  QX1000_SLOT_DIGITAL = 0,
  QX1000_SLOT_ANALOG = 1,
  QX1000_SLOT_TRUNK = 2,
  QX1000_SLOT_DOOR_BOX = 3,
};

inline constexpr int SLOT_STATION_CELLS = 256;  // 8 columns of 32 rows
inline constexpr int kSlotPortMaxChars = 3;

// What a port field may hold: "UND", 1 to maxNumber, and, for stations, the voice-mail ports
// 201 to 208.
struct PortRules {
  int maxNumber;
  bool voiceMailPorts;
};
inline constexpr PortRules kQx1000StationPort{34, true};
inline constexpr PortRules kQx1000TrunkPort{6, false};

// The number at the start of a text: blanks, an optional sign, digits up to the first other
// character; 0 without digits.
int portNumberValue(const std::string& text);
bool isUndText(const std::string& text);  // exactly "UND"
// The text's number when the text is "UND" (SLOT_PORT_UND) or inside the rules; none otherwise.
std::optional<int> portNumberOf(const std::string& text, const PortRules& rules);
std::string portNumberText(int cell);  // "UND" for SLOT_PORT_UND

inline constexpr const char* kPortOutOfRange =
    "The value for this station is out of range and will be set to the default value.";
inline constexpr const char* kPortAlreadyUsed =
    "This value has already been used and will be reset to UND.";
inline constexpr const char* kPortVoiceMailRefused =
    "This entry cannot be set to this value.  It will be reset to UND.";

// The check of one field as it is left: the corrected text and the message, when it corrects.
// `used`: the numbers that other fields and cells hold. A default that is itself used becomes
// "UND" too; one check makes one correction and shows one message at most.
struct PortCorrection {
  std::string text;
  const char* message;
};
std::optional<PortCorrection> checkPortEntry(const std::string& text,
                                             const std::string& defaultText, const PortRules& rules,
                                             std::span<const int> used, bool voiceMailBuiltIn);

// A duplicate pair: positions counted from 1, the lower first.
struct SlotPair {
  int first;
  int second;
};

// Every pair of cells holding the same number (SLOT_PORT_UND never pairs), in scan order.
std::vector<SlotPair> slotDuplicatePairs(std::span<const int> cells);

// The station cells in scan order: row r of column c at position c * 32 + r (from 0).
std::vector<int> stationSlotCells(const SystemDatabase& db);
inline constexpr int stationSlotPosition(int column, int row) { return column * 32 + row; }
// The trunk numbers of the QX1000's trunk ports 1 to 6 (column QX1000_SLOT_TRUNK, rows 0 to 5),
// port p at position p - 1.
inline constexpr int QX1000_TRUNK_PORT_COUNT = 6;
std::vector<int> qx1000TrunkPortCells(const SystemDatabase& db);

// "Duplicates have been found between Slot   1 Extension   3 and Slot   2 Extension   1".
std::string stationDuplicateMessage(const SlotPair& pair);
// The trunk ports of one slot: "... Slot   1 Trunk   2 and Slot   1 Trunk   5".
std::string trunkDuplicateMessage(int slot, const SlotPair& pair);

}  // namespace qx::core

// The last duplicate scan of a port page found a pair.
inline std::atomic<int> g_duplicates_found{0};
