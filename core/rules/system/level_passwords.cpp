/*
 * Judges an entered level password, words the refusal and picks the factory value for a level.
 */
#include "core/rules/system/level_passwords.h"

#include <algorithm>

namespace qx::core {

namespace {

bool zerosAlone(std::string_view text) {
  return !text.empty() && text.size() <= kLevelPasswordMaxDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

bool plainDecimal(std::string_view text) {
  return !text.empty() && text.front() != '0' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

LevelPasswordVerdict checkLevelPassword(std::string_view password, std::string_view other1,
                                        std::string_view other2) {
  // Comes before the comparison, so "0000" is accepted even when another level also holds "0000".
  if (zerosAlone(password)) return LevelPasswordVerdict::Accepted;
  if (password.empty() || password == other1 || password == other2)
    return LevelPasswordVerdict::NotUnique;
  // Reached only by a password that differs from the other two: "0123" fails on its leading zero,
  // and nine zeros, too long for zerosAlone, fail here too.
  if (!plainDecimal(password)) return LevelPasswordVerdict::NotANumber;
  return LevelPasswordVerdict::Accepted;
}

// A level outside 1 to 3 is clamped before it indexes the names: 0 gives the first, 7 the last.
// Accepted yields an empty text.
std::string levelPasswordMessage(LevelPasswordVerdict verdict, int level) {
  const std::string name =
      kLevelPasswordNames[static_cast<std::size_t>(std::clamp(level, 1, 3) - 1)];
  switch (verdict) {
    case LevelPasswordVerdict::NotUnique:
      return "Please enter a unique password for the " + name + " Password.";
    case LevelPasswordVerdict::NotANumber:
      return "Please enter a valid number for the " + name + " Password.";
    case LevelPasswordVerdict::Accepted:
      break;
  }
  return {};
}

// Returns a reference into `defaults`, which must outlive its use.
const std::string& levelPasswordDefault(const LevelPasswordDefaults& defaults, int level) {
  switch (level) {
    case 1:
      return defaults.level1;
    case 2:
      return defaults.level2;
    default:
      return defaults.level3;
  }
}

}  // namespace qx::core
