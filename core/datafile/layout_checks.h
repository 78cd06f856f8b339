#pragma once
// The values the file may hold where a value picks a list entry or indexes another table.
#include "core/datafile/layout.h"

namespace qx::datafile::checks {

#define QX_RANGE(name, lo, hi, text) \
  inline constexpr ValueCheck name { nullptr, text, lo, hi }

QX_RANGE(kClassOfService, 0, 14, "0 to 14");
QX_RANGE(kTrunkGroupIndex, 0, 8, "0 to 8");
QX_RANGE(kAnswerTable, 0, 7, "0 to 7");
QX_RANGE(kTrunkNumberOrNone, 0, 64, "0 to 64");
QX_RANGE(kTrunkType, 0, 14, "0 to 14");
QX_RANGE(kStationType, 0, 9, "0 to 9");
QX_RANGE(kSpeedDialBlock, 0, 63, "0 to 63");
QX_RANGE(kKeyFunction, 0, 28, "0 to 28");
QX_RANGE(kToneOrCadence, 0, 9, "0 to 9");
QX_RANGE(kStationRingType, 0, 3, "0 to 3");
QX_RANGE(kGroupRingType, 0, 3, "0 to 3");
QX_RANGE(kTrunkRingType, 0, 2, "0 to 2");
QX_RANGE(kStationCard, 0, 6, "0 to 6");
QX_RANGE(kTrunkCard, 0, 4, "0 to 4");
QX_RANGE(kLineAccess, 0, 3, "0 to 3");
QX_RANGE(kUnaMode, 0, 3, "0 to 3");
QX_RANGE(kDigitFunction, 0, 2, "0 to 2");
QX_RANGE(kDialAction, 0, 7, "0 to 7");
QX_RANGE(kRegion, 0, 1, "0 or 1");
QX_RANGE(kVmType, 0, 3, "0 to 3");
QX_RANGE(kDirectory, 0, 9, "0 to 9");
QX_RANGE(kSoftKey, 0, 30, "0 to 30");
QX_RANGE(kMfcCategory, 0, 2, "0 to 2");
QX_RANGE(kCallbackRoute, 0, 2, "0 to 2");

#undef QX_RANGE

inline constexpr ValueCheck kSlotStationPort{
    [](std::int32_t v) { return (v >= 0 && v <= 128) || (v >= 201 && v <= 208) || v == 65535; },
    "0 to 128, 201 to 208 or 65535"};
inline constexpr ValueCheck kSlotTrunkPort{
    [](std::int32_t v) { return (v >= 0 && v <= 64) || v == 65535; }, "0 to 64 or 65535"};
// The key codes that name a station function key.
inline constexpr ValueCheck kFunctionKeyCode{
    [](std::int32_t v) {
      return v == 0 || v == 0x80 || (v >= 0x82 && v <= 0x9B) || (v >= 0xF0 && v <= 0xF8);
    },
    "0, 128, 130 to 155 or 240 to 248"};

}  // namespace qx::datafile::checks
