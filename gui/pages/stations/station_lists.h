#pragma once
// Item texts that several station pages list, and the page texts held in the core as Latin-1.
#include <QString>
#include <string_view>

namespace qx::gui {

inline constexpr const char* kDial9Groups[] = {"90", "91", "92", "93", "94",
                                               "95", "96", "97", "98"};
inline constexpr const char* kHuntTypes[] = {"None",       "Trunk RNA", "T Busy RNA", "A Busy RNA",
                                             "Trunk Busy", "UCD",       "ACD"};

inline QString latin1Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qx::gui
