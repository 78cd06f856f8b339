#pragma once
// Conversions between wire codes and stored values shared by several programs.
#include "core/programs/layout.h"

namespace qx::programs {

// The wire carries the stored value plus one (0501 digit functions, 1401 digit count...).
extern const ValueMap kPlusOneOnWire;
// GroupRingType 0..3 travels as 1, 3, 4, 5; another code is stored as received and goes back
// so.
extern const ValueMap kGroupRingCode;
// A slot circuit's port or trunk number is stored 1-based and travels 0-based; 0xFFFF is
// none both ways (a stored 0 also goes as none).
extern const ValueMap kSlotPortNumber;
// Cadence list index 0-8 travels as the codes 1-9 and index 9 as 0 (ring sets of 9805 and
// 1806). Codes outside the list are stored as received and go back so.
extern const ValueMap kCadenceCode;

std::optional<int> groupRingTypeFromWire(int code, int current);
std::optional<int> groupRingTypeToWire(int value);
std::optional<int> cadenceFromWire(int code, int current);
std::optional<int> cadenceToWire(int index);

}  // namespace qx::programs
