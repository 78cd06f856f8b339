/*
 * Parses and checks port numbers and finds numbers that occur twice in the slot tables. Typed text
 * goes through portNumberOf, and checkPortEntry builds on its result to pick a correction. For
 * whole tables, cells are copied into a flat vector, slotDuplicatePairs compares them, and a
 * message function turns the positions back into slot and entry. UND never counts as a duplicate.
 */
#include "core/rules/ports/slot_duplicates.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace qx::core {

// Reads the leading digits and ignores what follows: " 12a" gives 12, "-5" gives -5, and empty or
// non-numeric text gives 0.
int portNumberValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps value at 999999 or less, so the cast to int cannot overflow.
    if (value > 99999) break;  // far beyond every rule; a field holds three characters
  }
  return static_cast<int>(negative ? -value : value);
}

bool isUndText(const std::string& text) { return text == "UND"; }

std::optional<int> portNumberOf(const std::string& text, const PortRules& rules) {
  if (isUndText(text)) return SLOT_PORT_UND;
  const int n = portNumberValue(text);
  if (n >= 1 && n <= rules.maxNumber) return n;
  if (rules.voiceMailPorts && n >= 201 && n <= 208) return n;
  return std::nullopt;
}

std::string portNumberText(int cell) {
  return cell == SLOT_PORT_UND ? std::string("UND") : std::to_string(cell);
}

namespace {
bool usedBy(int n, std::span<const int> used) {
  return n != SLOT_PORT_UND && std::find(used.begin(), used.end(), n) != used.end();
}
}  // namespace

std::optional<PortCorrection> checkPortEntry(const std::string& text,
                                             const std::string& defaultText, const PortRules& rules,
                                             std::span<const int> used, bool voiceMailBuiltIn) {
  const std::optional<int> n = portNumberOf(text, rules);
  if (!n) {
    // A rejected entry falls back to its default, unless that is itself out of range or already in
    // use.
    const std::optional<int> d = portNumberOf(defaultText, rules);
    const bool taken = !d || usedBy(*d, used);
    return PortCorrection{taken ? std::string("UND") : defaultText, kPortOutOfRange};
  }
  if (*n == SLOT_PORT_UND) return std::nullopt;
  // The caller must leave this entry's own number out of `used`, or an unchanged entry is reported
  // as taken.
  if (usedBy(*n, used)) return PortCorrection{"UND", kPortAlreadyUsed};
  if (voiceMailBuiltIn && *n >= 201 && *n <= 208)
    return PortCorrection{"UND", kPortVoiceMailRefused};
  return std::nullopt;
}

// Lists each equal pair with 1-based positions: the same number in cells 0, 4 and 7 gives (1,5),
// (1,8) and (5,8). Pairs come ordered by first position, and commitSlot stops at the first one
// that blocks it.
std::vector<SlotPair> slotDuplicatePairs(std::span<const int> cells) {
  std::vector<SlotPair> pairs;
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    if (cells[i] == SLOT_PORT_UND) continue;
    for (int j = i + 1; j < count; ++j)
      if (cells[j] == cells[i]) pairs.push_back(SlotPair{i + 1, j + 1});
  }
  return pairs;
}

std::vector<int> stationSlotCells(const SystemDatabase& db) {
  std::vector<int> cells(SLOT_STATION_CELLS, SLOT_PORT_UND);
  for (std::size_t c = 0; c < SLOT_COUNT; ++c)
    for (std::size_t r = 0; r < STATION_SLOT_ROWS && r < 32; ++r)
      cells[stationSlotPosition(static_cast<int>(c), static_cast<int>(r))] =
          db.g_slot_station_port[r][c];
  return cells;
}

std::vector<int> qx1000TrunkPortCells(const SystemDatabase& db) {
  std::vector<int> cells(QX1000_TRUNK_PORT_COUNT);
  for (std::size_t r = 0; r < cells.size(); ++r)
    cells[r] = db.g_slot_trunk_port[r][QX1000_SLOT_TRUNK];
  return cells;
}

namespace {
std::string pairMessage(const char* word, int slotA, int entryA, int slotB, int entryB) {
  char text[160];
  std::snprintf(text, sizeof text,
                "Duplicates have been found between Slot %3d %s%3d and Slot %3d %s%3d", slotA, word,
                entryA, slotB, word, entryB);
  return text;
}
}  // namespace

// Position 33 is slot 2, entry 1. Entries run from 1 to 32 here, whereas slotDuplicateMessage in
// slot_commit.cpp splits them into two sets of 16.
std::string stationDuplicateMessage(const SlotPair& pair) {
  return pairMessage("Extension ", (pair.first - 1) / 32 + 1, (pair.first - 1) % 32 + 1,
                     (pair.second - 1) / 32 + 1, (pair.second - 1) % 32 + 1);
}

std::string trunkDuplicateMessage(int slot, const SlotPair& pair) {
  return pairMessage("Trunk ", slot, pair.first, slot, pair.second);
}

}  // namespace qx::core
