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

// Stored values First to Last travel as value + Offset; another code is stored as received and
// goes back so.
template <int First, int Last, int Offset>
inline constexpr ValueMap kOffsetRange = {[](int wire, int) -> std::optional<int> {
                                            if (wire >= First + Offset && wire <= Last + Offset)
                                              return wire - Offset;
                                            return std::nullopt;
                                          },
                                          [](int value) -> std::optional<int> {
                                            if (value >= First && value <= Last)
                                              return value + Offset;
                                            return std::nullopt;
                                          }};

// Stored values 0 to Last travel as they are and Value (past them) as Code; another code is
// stored as received and goes back so.
template <int Last, int Value, int Code>
inline constexpr ValueMap kOneMovedCode = {[](int wire, int) -> std::optional<int> {
                                             if (wire >= 0 && wire <= Last) return wire;
                                             if (wire == Code) return Value;
                                             return std::nullopt;
                                           },
                                           [](int value) -> std::optional<int> {
                                             if (value >= 0 && value <= Last) return value;
                                             if (value == Value) return Code;
                                             return std::nullopt;
                                           }};

std::optional<int> groupRingTypeFromWire(int code, int current);
std::optional<int> groupRingTypeToWire(int value);
std::optional<int> cadenceFromWire(int code, int current);
std::optional<int> cadenceToWire(int index);

}  // namespace qx::programs
