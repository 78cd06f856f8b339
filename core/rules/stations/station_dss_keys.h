#pragma once
// The DSS keys of a station (program 1703) as the DSS Keys page sees them: each key holds the
// extension number it selects (the table's form, kDssKeyUndefined for none). A number is valid
// when some station port's extension text is exactly its decimal form; "UND" and empty texts
// name no number.
#include <optional>
#include <string>
#include <string_view>

#include "core/database/database.h"

namespace qx::core {

inline constexpr int kDssKeyUndefined = 0xFFFF;
inline constexpr int kDssKeyCount = 24;
// What an entry that names no station becomes: station 1's factory number.
inline constexpr int kDssEntryReplacement = 300;
inline constexpr int kDssEntryLast = 999;

// The lowest station port (0..207) whose extension text is `extension` in decimal.
std::optional<int> dssKeyPort(const SystemDatabase& db, int extension);

// The label a key shows: "Extension " and its number, "Undefined " for an undefined key.
std::string dssKeyLabel(int value);
// The label a key click gives an undefined key.
inline constexpr std::string_view kDssClickedUndefinedLabel = "Undefined  ";

// A key click with the entry: what the key takes, the entry that follows and, for an entry that
// names no station, the message (the key then takes 300). Entry 0 makes the key undefined
// without a check.
struct DssKeyClick {
  int value;
  std::string label;
  int nextEntry;
  bool replaced;
};
DssKeyClick dssKeyClick(const SystemDatabase& db, int entry);

inline constexpr std::string_view kDssEntryInvalid =
    "This value is not a valid extension and will be set to 300";
// "The extension entered for DSS Key k is invalid.  This keys original value will be restored."
std::string dssKeyInvalidMessage(int key);

}  // namespace qx::core
