#include "core/rules/stations/station_setup.h"

#include "core/database/enums.h"

namespace qx::core {

namespace {

constexpr const char* kRelayOwnersQx1000[] = {"None", "Door 1", "Door 2"};
constexpr const char* kRelayOwnersQx2000[] = {"None", "CPRU"};

}  // namespace

std::optional<Text> overflowDestinationStored(const DestinationLookup& lookup,
                                              std::string_view entered) {
  if (entered == kDestinationUnd) return Text(kDestinationUnd);
  if (const auto port = lookup.find(entered, DEST_SCOPE_PORTS))
    return DestinationLookup::codeText(*port);
  return std::nullopt;
}

Text overflowDestinationShown(const DestinationLookup& lookup, std::string_view stored) {
  return lookup.display(stored, DEST_SCOPE_PORTS);
}

std::span<const char* const> relayOwnerItems(int model) {
  if (model == MODEL_QX2000) return kRelayOwnersQx2000;
  return kRelayOwnersQx1000;
}

std::optional<StationRingPairs> systemRingSet(const SystemDatabase& db, int set) {
  if (set < 0 || set >= static_cast<int>(RING_SET_COUNT)) return std::nullopt;
  StationRingPairs pairs{};
  const auto s = static_cast<std::size_t>(set);
  for (std::size_t t = 0; t < RING_TYPE_COUNT; ++t) {
    pairs.tone[t] = db.g_ring_set_tone[s][t];
    pairs.cadence[t] = db.g_ring_set_cadence[s][t];
  }
  return pairs;
}

}  // namespace qx::core
