#pragma once
// The ACD/UCD groups of program 0510: what an overflow typed as an extension number names, and
// the messages of the page's checks. The hunt masters are extension numbers of kind Acd
// (extension_numbers.h); the overflow is kept as a DestinationCode in decimal text.
#include <span>
#include <string>
#include <string_view>

#include "core/rules/common/destination_lookup.h"

namespace qx::core {

inline constexpr const char* kAcdOverflowInvalid =
    "The Data entered for the overflow destination is invalid and will be set to UND";
inline constexpr const char* kAcdOverflowUnknown =
    "The extension entered for the overflow destination is invalid.  This items original value "
    "will be restored.";

enum class OverflowResult {
  Stored,         // `code` is what the table keeps ("UND" or a destination code)
  NotANumber,     // the text is neither "UND" nor a number: it becomes "UND"
  NoDestination,  // a number that names nothing: the stored overflow stays
};

struct OverflowLookup {
  OverflowResult result;
  Text code;
};

// What the Overflow field shows for a stored overflow, whatever the model: the extension of a
// station port 1 to 128 or of a voice-mail port, the master of an ACD/UCD group or of a ring
// group, and "UND" for "UND" and for every other code. The entries between the stations and the
// voice-mail ports belong to no port, and an overflow names none of them.
Text acdOverflowShown(const DestinationLookup& lookup, std::string_view stored);

// The overflow `typed` on the page, looked up among the model's station ports (index 0 up), the
// ACD/UCD groups with the hunt masters being stored (`masters`, group 1 first), then the ring
// groups; the first exact text match wins. The caller holds the database lock.
OverflowLookup resolveAcdOverflow(std::string_view typed, const DestinationLookup& lookup,
                                  std::span<const Text> masters);

}  // namespace qx::core
