#include "gui/pages/stations/station_page.h"

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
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

void requestStation(int station) {
  // The group waits before the request wakes the thread: the fetch refreshes only a group that
  // waits for it.
  g_group_waiting[qx::core::WAITING_STATIONS] = 1;
  g_session_control.requestItem(ItemKind::Station, station - 1);
}

// The thread downloads the current station's programs: it is woken to look at the new one.
void makeCurrentStation(int station) {
  g_current_station = station;
  g_session_control.wake();
}

const ItemAxis kStationAxis{
    PageItem::Station,  stationArrived,     requestStation,    makeCurrentStation,
    currentNextStation, currentPrevStation, chooseGotoStation,
};
const ItemAxis kStationAndPortAxis{
    PageItem::Station,  stationArrived,     requestStation,          makeCurrentStation,
    currentNextStation, currentPrevStation, chooseGotoStationOrPort,
};

}  // namespace

StationPage::StationPage(int templateId, QString caption, std::span<const FieldRow> fields,
                         qx::core::StationLanguage language, StationGoto reach)
    : ItemPage(
          templateId, std::move(caption), fields,
          reach == StationGoto::StationsAndVoiceMailPorts ? kStationAndPortAxis : kStationAxis),
      m_language(language) {}

}  // namespace qx::gui
