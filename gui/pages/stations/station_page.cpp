#include "gui/pages/stations/station_page.h"

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/database/station_fetch.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {
namespace {

using qx::session::g_session_control;
using qx::session::ItemKind;

bool stationArrived(int station) {
  return qx::core::stationDataReceived(g_change_flags, station, g_system_model);
}

// The Stations group waits for the station's data: it is refreshed once they have come.
void requestStation(int station) {
  g_session_control.requestItem(ItemKind::Station, station - 1, /*groupWaits=*/true);
}

// Without a fetch of its own: the thread reads the current station's missing data as the
// download goes on, and the group waits to show them.
void awaitStation(int) { g_session_control.groupWaits(qx::core::WAITING_STATIONS); }

void makeCurrentStation(int station) { g_session_control.setCurrentStation(station); }

const ItemAxis kStationAxis{
    PageItem::Station,  stationArrived,     requestStation,     awaitStation,
    makeCurrentStation, currentNextStation, currentPrevStation, chooseGotoStation,
};
const ItemAxis kStationAndPortAxis{
    PageItem::Station,  stationArrived,     requestStation,     awaitStation,
    makeCurrentStation, currentNextStation, currentPrevStation, chooseGotoStationOrPort,
};

}  // namespace

StationPage::StationPage(int templateId, QString caption, std::span<const FieldRow> fields,
                         qx::core::StationLanguage language, StationGoto reach)
    : ItemPage(
          templateId, std::move(caption), fields,
          reach == StationGoto::StationsAndVoiceMailPorts ? kStationAndPortAxis : kStationAxis),
      m_language(language) {}

}  // namespace qx::gui
