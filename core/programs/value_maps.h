#pragma once
// Conversions between wire codes and stored values shared by several programs.
#include "core/programs/layout.h"

namespace qx::programs {

// The wire carries the stored value plus one (0501 digit functions, hidden fields of 1801).
extern const ValueMap kPlusOneOnWire;
// GroupRingType 0..3 travels as 1, 3, 4, 5; another code is stored as received, another
// value is sent as 0.
extern const ValueMap kGroupRingCode;
// A slot circuit's port or trunk number is stored 1-based and travels 0-based; 0xFFFF is
// none both ways (a stored 0 also goes as none).
extern const ValueMap kSlotPortNumber;

int groupRingTypeFromWire(int code, int current);
int groupRingTypeToWire(int value);

}  // namespace qx::programs
