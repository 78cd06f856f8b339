#pragma once
// The checks of a QX2000 slot page: one port field as the installer leaves it, and the commit
// that corrects, refuses or writes the page's whole column before Save, Send, a tab change or
// leaving the Ports group.
#include <optional>
#include <string>

#include "core/rules/ports/slot_numbering.h"
#include "core/rules/ports/slot_tables.h"

namespace qx::core {

// Field index of the page, the order every check runs in: 0-15 the "1st" numbers of circuits
// 1-16, 16-31 the "2nd" numbers, 32-61 trunk circuits 1-30.
inline constexpr int SLOT_FIELD_COUNT = 62;
inline constexpr int SLOT_TRUNK_FIELD_FIRST = 32;
inline constexpr int STATION_PORT_MAX = 128;
inline constexpr int TRUNK_PORT_MAX = 64;

// What a field check replaces the text with, and the message to show.
struct SlotFieldCorrection {
  std::string text;  // always "UND"
  const char* message;
  bool resetBeforeMessage;  // a duplicate shows "UND" while its message is up
};

// The station field `index` (0-31) as it is left: out of range, used on the page or in another
// slot's column, or a voice-mail port that the built-in voice mail or a voice-mail card in
// another of slots 2 to 8 takes. None when the text stands.
std::optional<SlotFieldCorrection> checkStationField(const SystemDatabase& db,
                                                     const SlotWorkingCopy& page, int index);
// The trunk field `index` (0-29): a number outside 1-64.
std::optional<SlotFieldCorrection> checkTrunkField(const SlotWorkingCopy& page, int index);

// "The Data entered for Station 3 is invalid and will be set to UND", "... Station 5 Sec ...",
// "... Trunk 8 ...".
std::string slotFieldInvalidMessage(int field);

// "Duplicates have been found between Slot   1 Extension   3 and Slot   2 Sec. Extension   1":
// port positions 1-256, slot column by column, 32 rows each.
std::string slotDuplicateMessage(int firstPosition, int secondPosition);

struct SlotCommitResult {
  enum Outcome { Ok, Refused };
  Outcome outcome = Ok;
  int field = -1;       // the field to show (Refused); -1 when no field is to blame
  std::string message;  // to show when not empty (also a duplicate between two other slots)
  bool ok() const { return outcome == Ok; }
};

// Corrects the page silently (range, circuits the cards lack), refuses a malformed number or a
// duplicate involving the page's column with nothing written, else writes the column (cards with
// their codes, 32 station rows, and for slots 2-8 30 trunk rows and the six T1/E1 values) under
// the database lock and rewrites the used-number flags. A voice-mail port that slot 1's
// voice-mail card shares with one in another slot is only reported, like a pair between two
// other slots. g_duplicates_found tells whether the scan of the 256 station cells found a pair.
// The corrections stay in `page` either way.
SlotCommitResult commitSlot(SystemDatabase& db, SlotWorkingCopy& page);

// The commit's corrections and form check alone; reads and writes no table.
SlotCommitResult checkSlotPage(SlotWorkingCopy& page);
// The commit's write of the page's column, without its checks (after checkSlotPage).
void writeSlotColumn(SystemDatabase& db, const SlotWorkingCopy& page);

inline constexpr const char* kTrunkSwapRefused =
    "Trunks cannot be swapped with this slot, only Stations.";

// Swap: checks the sides to exchange as the commit does (no duplicate report), writes them, then
// exchanges them with those of `withColumn` (SwapSlotColumns) and shows them again on the page;
// the other side is neither checked nor written and keeps its texts. Neither side: nothing.
// Slot 1 takes part in a station swap only. Refused: nothing exchanged or written.
SlotCommitResult swapSlotData(SystemDatabase& db, SlotWorkingCopy& page, int withColumn,
                              bool stations, bool trunks, T1E1Values t1e1 = T1E1Values::Move);

}  // namespace qx::core
