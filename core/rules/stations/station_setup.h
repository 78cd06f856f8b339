#pragma once
// The rules of the station Setup page (programs 1801, 1804, 1806) that need no widget: the
// overflow destination as the 1801 table keeps it, the DSS block number's range, the relay owner
// list of each model, and the copy of a system ring set into a station's ring set.
#include <optional>
#include <span>
#include <string_view>

#include "core/rules/common/destination_lookup.h"

namespace qx::core {

// What an entered overflow destination stores: "UND" for exactly "UND", else the decimal text of
// the lowest station port whose extension is the entry (case and all); nullopt when none is.
std::optional<Text> overflowDestinationStored(const DestinationLookup& lookup,
                                              std::string_view entered);
// What the Destination edit shows for a stored value: the entry of the station table it names,
// whatever the model, or "UND".
Text overflowDestinationShown(const DestinationLookup& lookup, std::string_view stored);

inline constexpr int kDssBlockFirst = 1;
inline constexpr int kDssBlockLast = 4;
// The value a Block Number entry keeps: itself within 1 to 4, else 1.
inline constexpr int dssBlockNumberKept(int block) {
  return block >= kDssBlockFirst && block <= kDssBlockLast ? block : kDssBlockFirst;
}

// The relay owner list of a model: "None", "Door 1", "Door 2" (QX1000) or "None", "CPRU".
std::span<const char* const> relayOwnerItems(int model);

// The six tone and cadence pairs (ICM, Group, Recall, A, B, C) of system ring set `set` (0..2,
// program 9805) that the Set buttons put into a station's ring set; nullopt outside 0..2.
struct StationRingPairs {
  int tone[RING_TYPE_COUNT];
  int cadence[RING_TYPE_COUNT];
};
std::optional<StationRingPairs> systemRingSet(const SystemDatabase& db, int set);

inline constexpr std::string_view kOverflowDestinationInvalid =
    "The extension entered for the overflow destination is invalid.  This items original value "
    "will be restored.";
inline constexpr std::string_view kBlockNumberOutOfRange =
    "This value is out of range and will be set to 1.";

}  // namespace qx::core
