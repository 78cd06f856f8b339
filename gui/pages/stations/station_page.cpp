#include "gui/pages/stations/station_page.h"

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/database/station_fetch.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {
namespace {

bool stationArrived(int station) {
  return qx::core::stationDataReceived(g_change_flags, station, g_system_model);
}

void requestStation(int station) {
  // The port before the flags: the thread reads the port once it sees them.
  g_port_request_index = station - 1;
  g_port_request = 1;
  g_send_requested = 1;
  g_group_waiting[qx::core::WAITING_STATIONS] = 1;
}

const ItemAxis kStationAxis{
    PageItem::Station,  stationArrived,
    requestStation,     [](int station) { g_current_station = station; },
    currentNextStation, currentPrevStation,
    chooseGotoStation,
};

}  // namespace

StationPage::StationPage(int templateId, QString caption, std::span<const FieldRow> fields,
                         qx::core::StationLanguage language)
    : ItemPage(templateId, std::move(caption), fields, kStationAxis), m_language(language) {}

}  // namespace qx::gui
