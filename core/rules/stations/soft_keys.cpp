#include "core/rules/stations/soft_keys.h"

#include "core/database/enums.h"

namespace qx::core {

namespace {

constexpr const char* kFunctionTexts[] = {"Undefined",
                                          "DIRECTORY",
                                          "DIRECTORY-EXTENSION",
                                          "DIRECTORY-PERSONAL",
                                          "DIRECTORY-COMPANY",
                                          "PROGRAM",
                                          "V-MAIL",
                                          "CALLS",
                                          "PAGE",
                                          "SP DIAL 1-10",
                                          "SP DIAL 11-20",
                                          "Personal Speed Dial"};
constexpr const char* kFixedLabels[] = {"UNDEFINED", "DIRECTORY", "EXTENSION", "PERSONAL",
                                        "COMPANY",   "PROGRAM",   "V-MAIL",    "CALLS",
                                        "PAGE",      "SP DIAL 1", "SP DIAL 2"};

}  // namespace

std::span<const char* const> softKeyFunctionTexts() { return kFunctionTexts; }

std::string shortenName(std::string_view name) {
  return std::string(name.substr(0, kSoftKeyNameLength));
}

std::string softKeyLabel(int value, bool showNames, std::span<const Text> blockNames) {
  if (value >= SOFT_KEY_UNDEFINED && value < SOFT_KEY_PERSONAL_SPEED_DIAL)
    return kFixedLabels[value];
  if (value < SOFT_KEY_PERSONAL_SPEED_DIAL || value > SOFT_KEY_LAST) return {};
  const int bin = value - SOFT_KEY_PERSONAL_SPEED_DIAL + 1;
  const auto index = static_cast<std::size_t>(bin - 1);
  if (showNames && index < blockNames.size() && !blockNames[index].empty())
    return shortenName(blockNames[index]);
  return "SPD " + std::to_string(700 + bin);
}

SoftKeyClick softKeyClick(int function, int bin) {
  if (function != SOFT_KEY_PERSONAL_SPEED_DIAL) return {function, kSoftKeyBinFirst};
  return {SOFT_KEY_PERSONAL_SPEED_DIAL + bin - 1,
          bin < kSoftKeyBinLast ? bin + 1 : kSoftKeyBinFirst};
}

}  // namespace qx::core
