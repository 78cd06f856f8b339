#include "gui/dialogs/comm/recent_numbers.h"

#include <algorithm>

#include "core/database/session_state.h"

namespace qx::gui {

namespace {
constexpr int kSlots = static_cast<int>(RECENT_NUMBER_COUNT);
}

RecentNumbers recentNumbersFromGlobals() {
  RecentNumbers r;
  r.numbers = g_recent_numbers;
  r.count = std::clamp(g_recent_number_count, 0, kSlots);
  r.selected = g_recent_number_selected >= 0 && g_recent_number_selected < std::max(r.count, 1)
                   ? g_recent_number_selected
                   : 0;
  return r;
}

void storeRecentNumbers(const RecentNumbers& recent) {
  g_recent_numbers = recent.numbers;
  g_recent_number_count = recent.count;
  g_recent_number_selected = recent.selected;
}

bool addRecentNumber(RecentNumbers& recent, const std::string& number) {
  const auto used = recent.numbers.begin() + std::clamp(recent.count, 0, kSlots);
  if (std::find(recent.numbers.begin(), used, number) != used) return false;
  if (recent.count < kSlots) {
    recent.numbers[static_cast<std::size_t>(recent.count)] = number;
    recent.selected = recent.count;
    ++recent.count;
  } else {
    std::rotate(recent.numbers.begin(), recent.numbers.begin() + 1, recent.numbers.end());
    recent.numbers.back() = number;
    recent.count = kSlots;
    recent.selected = kSlots - 1;
  }
  return true;
}

}  // namespace qx::gui
