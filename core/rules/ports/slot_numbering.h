#pragma once
// The station numbers (1-128) and trunk numbers (1-64) that the eight QX2000 slots share, and
// what choosing a card does to a slot's numbers. The pool is derived from the slot tables and
// the shown page's texts every time it is asked for, so a number can never stay marked free
// while some circuit holds it.
#include <array>
#include <functional>
#include <string>

#include "core/database/database.h"
#include "core/rules/ports/slot_cards.h"

namespace qx::core {

// A port field's text: "UND" (exact case) is SLOT_PORT_UND, anything else its leading number
// (blanks and a sign allowed, 0 without digits).
struct PortText {
  static int value(const std::string& text);
  static bool isUnd(const std::string& text);
  // "UND" or exactly the decimal form of its value ("05" and "5a" are not).
  static bool isPlain(const std::string& text);
  static std::string of(int cell);  // "UND" for SLOT_PORT_UND, else the decimal form
};

enum PoolKind : int { POOL_STATIONS = 0, POOL_TRUNKS = 1 };
inline constexpr int STATION_POOL_LIMIT = 128;  // the run search looks at stations 1-128
inline constexpr int TRUNK_POOL_LIMIT = 64;
inline constexpr int NO_FREE_RUN = 0xFFFF;
inline constexpr int VOICE_MAIL_PORT_FIRST_NUMBER = 201;

struct SlotWorkingCopy;

// Which numbers some circuit holds: entry n-1 for number n, as g_station_port_used and
// g_trunk_port_used.
class NumberPool {
 public:
  // The numbers in the slot tables' columns, all but `exceptColumn` (-1: all eight).
  static NumberPool fromTables(const SystemDatabase& db, int exceptColumn = -1);
  // While a page shows a slot: the other seven columns plus the page's working texts.
  static NumberPool withPage(const SystemDatabase& db, const SlotWorkingCopy& page);

  bool used(PoolKind kind, int number) const;
  // Numbers outside 1-216 (stations) or 1-96 (trunks) are no entry and are ignored.
  void take(PoolKind kind, int number);
  void takeText(PoolKind kind, const std::string& text);

  const std::array<int, STATION_PORT_USED_COUNT>& stations() const { return m_stations; }
  const std::array<int, TRUNK_PORT_USED_COUNT>& trunks() const { return m_trunks; }
  bool operator==(const NumberPool&) const = default;

 private:
  std::array<int, STATION_PORT_USED_COUNT> m_stations{};
  std::array<int, TRUNK_PORT_USED_COUNT> m_trunks{};
};

// The lowest start among 0, step, 2*step, ... whose `count` entries are all free and lie inside
// 1-128 (stations) or 1-64 (trunks): the index of the run's first number (number - 1), or
// NO_FREE_RUN. A count of 0 fits at 0; a step below 1 finds nothing.
int FindFreeRun(const NumberPool& pool, int kind, int step, int count);

// The largest of 16 (stations) or 8 (trunks), 8, 4, 2, 1 not above count; 0 for count 0.
int runStep(int kind, int count);

// Gives circuits numbered+1 .. count (counted from 1) free numbers in aligned runs, shrinking
// the run when none fits; `give(circuit, number)` receives each, and the pool takes it. Circuits
// left over when the pool runs dry get nothing.
void AllocateRuns(NumberPool& pool, int kind, int numbered, int count,
                  const std::function<void(int circuit, int number)>& give);

// g_station_port_used and g_trunk_port_used again from the eight columns of the slot tables.
void RewritePortUsed(SystemDatabase& db);

inline constexpr const char* kVoiceMailCardTaken =
    "A voicemail card has already been assigned.  This slot will be reset to Unassigned.";

// One of slots 2-8 other than `slot` stores a voice-mail station card. Slot 1's card does not
// count: the system may report one there, and Init gives it its ports beside another.
bool voiceMailCardElsewhere(const SystemDatabase& db, int slot);

// The page's working state of one slot: what the installer sees until the commit writes it.
struct SlotWorkingCopy {
  int slot = 0;           // column 0-7 (slot 1-8)
  int stationChoice = 0;  // StationCardChoice shown; -1 nothing selected
  int trunkChoice = 0;    // TrunkCardChoice shown; -1 nothing selected
  // Row r < 16 is the "1st" number of circuit r+1, row 16+k the "2nd" number of circuit k+1.
  std::array<std::string, STATION_SLOT_ROWS> station;
  std::array<std::string, TRUNK_SLOT_ROWS> trunk;
  T1E1Settings t1e1;
  int previousStationChoice = 0;  // the choice of the last station selection
  // The station fields the installer typed into since the load (the page marks them): a station
  // card choice keeps their entries where the stored card has the field, and shows the stored
  // numbers in the others again. A field the choice empties or numbers is no longer typed.
  std::array<bool, STATION_SLOT_ROWS> stationTyped{};

  // The slot's column as stored: cards, 32 + 30 texts, the six T1/E1 values.
  static SlotWorkingCopy load(const SystemDatabase& db, int slot);

  // Starts from the stored card (its numbers again, but for the entries typed into its fields),
  // refuses a second voice-mail card (then Unassigned), gives a voice-mail card "201".."204" or
  // "201".."208", empties what the new card lacks and numbers what it adds. Returns
  // kVoiceMailCardTaken when it refused, else nullptr. Writes no table: the caller raises
  // g_slot_station_modified; the commit writes card type and code.
  const char* selectStationCard(const SystemDatabase& db, int choice);
  // The trunk side (slot 1 has none): starts from the stored card, whose circuits keep the texts
  // the page shows, empties the circuits beyond it and what the new card lacks, numbers what it
  // adds, and sets the T1/E1 values back to their defaults. The caller raises
  // g_slot_trunk_modified.
  void selectTrunkCard(const SystemDatabase& db, int choice);

  std::string& first(int circuit) { return station[static_cast<std::size_t>(circuit - 1)]; }
  std::string& second(int circuit) { return station[static_cast<std::size_t>(15 + circuit)]; }
  bool operator==(const SlotWorkingCopy&) const = default;
};

}  // namespace qx::core
