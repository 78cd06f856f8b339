/*
 * Turns stored trunk settings into what the pages show, and entered destinations into an outcome
 * for the store. The functions keep no state; out-of-range codes give an empty text or -1, while
 * the message functions fall back to the overflow wording.
 */
#include "core/rules/trunks/trunk_options.h"

#include <cstdio>

namespace qx::core {

std::string trunkGainText(int index) {
  if (index < 0 || index >= kTrunkGainSteps) return {};
  // Half decibels from +15.0 down: tenths of a decibel avoid any rounding.
  const int tenths = 150 - 5 * index;
  // The sign is printed apart from the digits: index 31 gives -5 tenths, and -5 / 10 is 0, which
  // would lose the minus.
  const int magnitude = tenths < 0 ? -tenths : tenths;
  char number[16];
  std::snprintf(number, sizeof number, "%s%d.%d dB",
                tenths > 0   ? "+"
                : tenths < 0 ? "-"
                             : "",
                magnitude / 10, magnitude % 10);
  // The blanks line the texts up by their decimal point in the list's font.
  const char* pad = "";
  // Index 11 is +9.5 dB, the first gain with one digit before the point; index 50 is -10.0 dB,
  // where two digits return.
  if (index >= 11 && index <= 29) pad = "  ";
  if (index == 30) pad = "    ";
  if (index >= 31 && index <= 49) pad = "   ";
  if (index >= 50) pad = " ";
  std::string text = std::string(pad) + number;
  if (index == 31) text += ' ';
  return text;
}

// Codes 4 to 127 all share item 4, so the item alone cannot give the code back: 57 yields 4, and
// 128 yields -1.
int mohSourceItem(int code) {
  if (code >= 0 && code < kMohRecordedMessage) return code;
  if (code >= kMohRecordedMessage && code <= kMohRecordedLast) return kMohRecordedMessage;
  return -1;
}

DestinationEntry enterTrunkDestination(const DestinationLookup& lookup, std::string_view entered,
                                       bool edited, unsigned scope, bool formatCheck) {
  if (!edited) return {DestinationEntry::Keep, {}};
  // UND is settled before the form test and the lookup, so neither has to know it. Without the
  // form test, malformed text goes straight to the lookup.
  if (entered == kDestinationUnd) return {DestinationEntry::Store, Text(kDestinationUnd)};
  if (formatCheck && !isDecimalForm(entered)) return {DestinationEntry::BadForm, {}};
  if (const auto code = lookup.find(entered, scope))
    return {DestinationEntry::Store, DestinationLookup::codeText(*code)};
  return {DestinationEntry::NoMatch, {}};
}

std::string_view destinationBadForm(int destination) {
  switch (destination) {
    case TRUNK_DEST_DAY_DIRECT:
      return "The Data entered for the Direct Termination Day Number is invalid and will be set "
             "to UND";
    case TRUNK_DEST_NIGHT_DIRECT:
      return "The Data entered for the Direct Termination Night Number is invalid and will be "
             "set to UND";
    case TRUNK_DEST_DAY_OVERFLOW:
      return "The Data entered for the Overflow Destination Day Number is invalid and will be "
             "set to UND";
    // Night overflow, and any value outside the enum, ends here.
    default:
      return "The Data entered for the Overflow Destination Night Number is invalid and will be "
             "set to UND";
  }
}

std::string_view destinationNoMatch(int destination) {
  if (destination == TRUNK_DEST_DAY_DIRECT || destination == TRUNK_DEST_NIGHT_DIRECT)
    return "The extension entered for the Direct Termination is invalid.  This items original "
           "value will be restored.";
  return "The extension entered for the overflow destination is invalid.  This items original "
         "value will be restored.";
}

}  // namespace qx::core
