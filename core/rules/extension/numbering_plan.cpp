/*
 * Maps a stored expected-digit value to the indexes of the two lists and back.
 */
#include "core/rules/extension/numbering_plan.h"

#include "core/database/enums.h"

namespace qx::core {

bool usesShortDigitList(int function) {
  return function == DIGIT_FUNCTION_OPERATOR || function == DIGIT_FUNCTION_TRUNK_GROUP;
}

DigitLists digitListsFor(int function, int expected, DigitLists lists) {
  if (usesShortDigitList(function)) return {expected, 1};
  // A stored 2 becomes longIndex 1, and expectedDigitsOf adds the 1 back; neither function clamps.
  if (function == DIGIT_FUNCTION_EXTENSION) return {0, expected - 1};
  return lists;
}

int expectedDigitsOf(int function, const DigitLists& lists, int previous) {
  if (usesShortDigitList(function)) return lists.shortIndex;
  if (function == DIGIT_FUNCTION_EXTENSION) return lists.longIndex + 1;
  return previous;
}

}  // namespace qx::core
