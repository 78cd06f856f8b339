#pragma once
// The one rule by which a code the telephone system sent and no table names is kept: in its
// cell, back out to the system, in the data file and on the pages.
#include <optional>

namespace qx::core {

// A receiver keeps a code its table does not know in the table's cell as the number it is.
// Where that number is itself a value the table names (a ring type code 1, where the ring types
// 0 to 3 travel as 3 to 6), the cell keeps the code marked instead: a marked cell lies past
// every wire code and every value a page sets, so no page shows it and no sender sends it as
// that other value, and the data file saves it as any number.
inline constexpr int kHeldCodeMark = 0x10000;
inline constexpr int kHeldCodeLast = 0xFFFF;  // the widest code the wire carries

// The cell that keeps `code`; isTableValue: the number is a value the table names.
constexpr int heldCell(int code, bool isTableValue) {
  return isTableValue && code >= 0 && code <= kHeldCodeLast ? kHeldCodeMark + code : code;
}

constexpr bool isMarkedHeldCode(int value) {
  return value >= kHeldCodeMark && value <= kHeldCodeMark + kHeldCodeLast;
}

// The code a cell of no table value keeps: a marked code without its mark, another as it is.
constexpr int heldCode(int value) {
  return isMarkedHeldCode(value) ? value - kHeldCodeMark : value;
}

// tableCode: the table's code for the value, nothing when the table does not know the value.
// A value the table does not know is one that a reply brought and its receiver kept as it came
// (the pages set only values the table knows): it goes back as it came, so that the system keeps
// its own setting. One that the wire cannot carry (0 to wireMax; only a data file can hold it)
// goes as 0, the code of no value, rather than cut down to the wire's width.
// A marked cell goes as its code whatever the table says of the number.
constexpr int heldWireCode(std::optional<int> tableCode, int held, int wireMax) {
  if (tableCode && !isMarkedHeldCode(held)) return *tableCode;
  const int code = heldCode(held);
  return code >= 0 && code <= wireMax ? code : 0;
}

}  // namespace qx::core
