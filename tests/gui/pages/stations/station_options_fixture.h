#pragma once
// The station Options page as its tests show it: the page on a File New of a model, the ids of
// its controls, the port of a station, and the words that say an entry names no station.
#include <QString>
#include <cstddef>

#include "core/database/database.h"
#include "gui/pages/stations/options_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

namespace qx::test::station_options {

inline constexpr int kOperator = 5597, kSpeedDialBlock = 5599, kRingDownType = 1209,
                     kRingDownDestination = 5598, kAniId = 5607, kDnd = 5594, kHuntType = 1101,
                     kHuntDestination = 5601, kPrimeType = 1099, kPrimeKey = 1335,
                     kPrimeNumber = 5604, kCidType = 1042, kCidRecords = 1041, kPin = 1040,
                     kLanguage = 1104, kHeadset = 5429;

// The Options page on a File New of `model`; the factory ticks Do Not Disturb, the tests tick it
// themselves.
struct Options : StationPageSession<qx::gui::ExtensionOptionsPPage> {
  explicit Options(int model = MODEL_QX2000, bool vmPorts = false)
      : StationPageSession("ExtensionOptionsPPage", model, vmPorts, [] { g_station_dnd.fill(0); }) {
  }
  void leaveField() { focus(kDnd); }
};

inline std::size_t port(int station) { return static_cast<std::size_t>(station - 1); }

inline const QString kOverflowNoMatch =
    "The extension entered for the overflow destination is invalid.  This items original value "
    "will be restored.";

}  // namespace qx::test::station_options
