#include "core/rules/stations/station_dss_keys.h"

namespace qx::core {

std::optional<int> dssKeyPort(const SystemDatabase& db, int extension) {
  const std::string text = std::to_string(extension);
  for (std::size_t p = 0; p < STATION_PORT_COUNT; ++p)
    if (db.g_station_ext_number[p] == text) return static_cast<int>(p);
  return std::nullopt;
}

std::string dssKeyLabel(int value) {
  return value == kDssKeyUndefined ? std::string("Undefined ")
                                   : "Extension " + std::to_string(value);
}

DssKeyClick dssKeyClick(const SystemDatabase& db, int entry) {
  const auto advance = [](int e) { return e < kDssEntryLast ? e + 1 : e; };
  if (entry == 0) return {kDssKeyUndefined, std::string(kDssClickedUndefinedLabel), 1, false};
  const bool found = dssKeyPort(db, entry).has_value();
  const int value = found ? entry : kDssEntryReplacement;
  return {value, "Extension " + std::to_string(value), advance(value), !found};
}

std::string dssKeyInvalidMessage(int key) {
  return "The extension entered for DSS Key " + std::to_string(key) +
         " is invalid.  This keys original value will be restored.";
}

}  // namespace qx::core
