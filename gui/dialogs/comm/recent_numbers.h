#pragma once
// The ten most recent dial-out numbers, oldest first, as the settings file keeps them.
#include <array>
#include <string>

#include "core/database/enums.h"

namespace qx::gui {

struct RecentNumbers {
  std::array<std::string, RECENT_NUMBER_COUNT> numbers{};
  int count = 0;     // 0 to 10
  int selected = 0;  // position of the number last chosen or added

  bool operator==(const RecentNumbers&) const = default;
};

// The globals, with a count or selection that a damaged settings file could hold brought into
// range (count 0 to 10, selection within the used entries, or 0).
RecentNumbers recentNumbersFromGlobals();
void storeRecentNumbers(const RecentNumbers& recent);

// A number the installer typed. A number already stored (same text exactly) changes nothing,
// not even the order or the selection. Otherwise it is added after the others and selected;
// with ten stored the oldest gives way. Returns true when the list changed.
bool addRecentNumber(RecentNumbers& recent, const std::string& number);

}  // namespace qx::gui
