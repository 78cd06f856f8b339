#pragma once
// Program 0501, the numbering plan: per first dialled digit a DigitFunction and the number of
// digits the system then expects, stored as that number minus one. The page shows the expected
// digits in one of two lists sharing a place: operator and trunk group digits the short list
// ("1", "2": index = stored value), extension digits the long one ("2", "3": index = stored
// value - 1). A function outside the list shows the long list and keeps its stored value.

namespace qx::core {

// The list indexes of one digit's two expected-digit lists.
struct DigitLists {
  int shortIndex = 0;
  int longIndex = 0;
  bool operator==(const DigitLists&) const = default;
};

bool usesShortDigitList(int function);

// The lists as a load shows them: the visible one at the stored value, the other at its first
// choice ("3" for the long list, "1" for the short one); another function leaves `lists` alone.
DigitLists digitListsFor(int function, int expected, DigitLists lists);

// The stored value the visible list gives; another function keeps `previous`.
int expectedDigitsOf(int function, const DigitLists& lists, int previous);

}  // namespace qx::core
