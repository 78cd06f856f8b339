#pragma once
// Shared helpers of the factory-default writers (internal to core/database).
#include <array>
#include <string>
#include <type_traits>

#include "core/database/factory_defaults.h"

namespace qx::core::detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Every cell of a (nested) array to v.
template <class T, std::size_t N, class V>
void fillAll(std::array<T, N>& a, const V& v) {
  for (auto& e : a) {
    if constexpr (IsStdArray<T>::value) {
      fillAll(e, v);
    } else {
      e = v;
    }
  }
}

inline std::string num(int v) { return std::to_string(v); }

// Programs 0101 to 1403 (system-wide, trunks, toll, speed dial, account codes, caller ID, DID).
void writeSystemProgramDefaults(SystemDatabase& db, int model);
// Programs 1702 to 9905 and 8001 to 8008 (stations, keys, slots, ring tones, voice mail).
void writeStationProgramDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords);

// Pieces that the reset and File New write again with their own values.
void writeTrunkGroupOrder(SystemDatabase& db, int model);
void writeDssConsoleDefaults(SystemDatabase& db, const char* hotlineLabel);
void writeModelExtensionNumbers(SystemDatabase& db, int model);

}  // namespace qx::core::detail
