/*
 * Pairs of functions translate between a code on the wire and a stored number. Each ValueMap holds
 * the wire-to-stored function first and its inverse second. An empty optional means that the map
 * has no counterpart for the input.
 */
#include "core/programs/value_maps.h"

namespace qx::programs {

std::optional<int> groupRingTypeFromWire(int code, int) {
  switch (code) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return std::nullopt;
  }
}

std::optional<int> groupRingTypeToWire(int value) {
  static constexpr int kCodes[] = {1, 3, 4, 5};
  // The range test also keeps the array index inside kCodes.
  if (value >= 0 && value < 4) return kCodes[value];
  return std::nullopt;
}

std::optional<int> cadenceFromWire(int code, int) {
  if (code >= 1 && code <= 9) return code - 1;
  if (code == 0) return 9;
  return std::nullopt;
}

std::optional<int> cadenceToWire(int index) {
  // The modulo changes only index 9: (9 + 1) % 10 = 0, while index 8 gives 9.
  if (index >= 0 && index <= 9) return (index + 1) % 10;
  return std::nullopt;
}

const ValueMap kCadenceCode = {cadenceFromWire, cadenceToWire};

const ValueMap kPlusOneOnWire = {[](int wire, int) -> std::optional<int> { return wire - 1; },
                                 [](int value) -> std::optional<int> { return value + 1; }};

const ValueMap kGroupRingCode = {groupRingTypeFromWire, groupRingTypeToWire};

const ValueMap kSlotPortNumber = {
    [](int wire, int) -> std::optional<int> { return wire == SLOT_PORT_UND ? wire : wire + 1; },
    [](int value) -> std::optional<int> {
      // A stored 0 gives -1, which the mask turns into 65535.
      return value == SLOT_PORT_UND ? value : (value - 1) & 0xFFFF;
    }};

}  // namespace qx::programs
