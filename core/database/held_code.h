#pragma once
// The one rule by which a stored value goes out where a table turns stored values into the
// telephone system's codes.
#include <optional>

namespace qx::core {

// tableCode: the table's code for the value, nothing when the table does not know the value.
// A value the table does not know is one that a reply brought and its receiver kept as it came
// (the pages set only values the table knows): it goes back as it came, so that the system keeps
// its own setting. One that the wire cannot carry (0 to wireMax; only a data file can hold it)
// goes as 0, the code of no value, rather than cut down to the wire's width.
constexpr int heldWireCode(std::optional<int> tableCode, int held, int wireMax) {
  if (tableCode) return *tableCode;
  return held >= 0 && held <= wireMax ? held : 0;
}

}  // namespace qx::core
