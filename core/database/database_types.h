#pragma once
// Building blocks of the system database: element types, array shapes and the record types that
// several programs share. Every numeric field is a 32-bit signed int, every text a std::string.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/database/enums.h"

namespace qx::core {

using Int = std::int32_t;
using Text = std::string;

template <class T, std::size_t N>
using Array = std::array<T, N>;

// Table<T, R, C>[r][c]: R rows of C cells.
template <class T, std::size_t R, std::size_t C>
using Table = std::array<std::array<T, C>, R>;

// Element of an array, or nullptr when the index (from a file, the wire or a page) is outside it.
template <class A>
auto* checkedAt(A& a, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

}  // namespace qx::core

// ---- Record types shared by several tables (given names, global like the tables) ---------

// Programmable keys of one station (1701 function keys, 1703 DSS keys).
struct StationKeyRecord {
  qx::core::Array<qx::core::Int, STATION_KEY_COUNT> function{};  // KeyFunction, or DSS extension
  qx::core::Array<qx::core::Int, STATION_KEY_COUNT> data{};      // parameter; 65535 = none
  qx::core::Array<qx::core::Text, STATION_KEY_COUNT> label{};
  bool operator==(const StationKeyRecord&) const = default;
};

// One DSS console of program 1704.
struct DssConsoleRecord {
  qx::core::Array<qx::core::Int, DSS_CONSOLE_KEY_COUNT> function{};
  qx::core::Array<qx::core::Int, DSS_CONSOLE_KEY_COUNT> data{};
  qx::core::Array<qx::core::Text, DSS_CONSOLE_KEY_COUNT> label{};
  bool operator==(const DssConsoleRecord&) const = default;
};

// Twenty speed-dial bins of one block.
struct SpeedDialBlock {
  qx::core::Array<qx::core::Text, SPEED_DIAL_BINS> name{};
  qx::core::Array<qx::core::Text, SPEED_DIAL_BINS> number{};
  qx::core::Array<qx::core::Int, SPEED_DIAL_BINS> type{};  // SpeedDialRouteType
  qx::core::Array<qx::core::Int, SPEED_DIAL_BINS> line{};  // 0, trunk 1..64 or group 90..98
  bool operator==(const SpeedDialBlock&) const = default;
};

// One toll dial-code table (one family at one toll level).
struct TollCodeTable {
  qx::core::Array<qx::core::Text, TOLL_CODE_SLOT_COUNT> code{};  // empty = free slot
  qx::core::Array<qx::core::Int, TOLL_ENTRY_NUMBER_COUNT> entry_number{};
  qx::core::Int table_type = 0;  // TollTableType
  bool operator==(const TollCodeTable&) const = default;
};
