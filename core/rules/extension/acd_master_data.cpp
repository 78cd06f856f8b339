/*
 * Converts an ACD/UCD overflow between its stored code and the extension text on the page. One
 * function renders a stored code, the other turns typed text into the code to store, both through
 * the caller's DestinationLookup.
 */
#include "core/rules/extension/acd_master_data.h"

#include "core/database/enums.h"

namespace qx::core {

Text acdOverflowShown(const DestinationLookup& lookup, std::string_view stored) {
  const auto code = lookup.storedCode(stored);
  if (code && *code >= static_cast<int>(STATION_COUNT_QX2000) &&
      *code < static_cast<int>(VOICE_MAIL_PORT_FIRST))
    return Text(kDestinationUnd);
  return lookup.display(stored);
}

OverflowLookup resolveAcdOverflow(std::string_view typed, const DestinationLookup& lookup,
                                  std::span<const Text> masters) {
  // Tested before the number check, which would otherwise report the valid entry "UND" as
  // NotANumber.
  if (typed == kDestinationUnd) return {OverflowResult::Stored, Text(kDestinationUnd)};
  if (!isDecimalForm(typed)) return {OverflowResult::NotANumber, Text(kDestinationUnd)};
  if (const auto port = lookup.find(typed, DEST_SCOPE_PORTS))
    return {OverflowResult::Stored, DestinationLookup::codeText(*port)};
  // masters[2] gives DEST_UCD_PILOT_FIRST + 2, so the caller must keep the masters in group order.
  for (std::size_t g = 0; g < masters.size(); ++g) {
    if (masters[g] == typed)
      return {OverflowResult::Stored,
              DestinationLookup::codeText(DEST_UCD_PILOT_FIRST + static_cast<int>(g))};
  }
  if (const auto group = lookup.find(typed, DEST_SCOPE_RING_GROUPS))
    return {OverflowResult::Stored, DestinationLookup::codeText(*group)};
  return {OverflowResult::NoDestination, {}};
}

}  // namespace qx::core
