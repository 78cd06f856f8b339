#include "gui/pages/stations/station_page.h"

#include <QWidget>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/session_state.h"
#include "core/app/station_fetch.h"
#include "core/link/link_state.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {
namespace {

bool online() { return g_local_online.load() == 1 || g_remote_online.load() == 1; }

}  // namespace

StationPage::StationPage(int templateId, QString caption, std::span<const PageField> fields)
    : FieldPage(templateId, std::move(caption), fields, PageItem::Station) {}

bool StationPage::itemDataArrived(int item) const {
  return !online() || qx::core::stationDataReceived(g_change_flags, item + 1, g_system_model);
}

bool StationPage::OnSetActive() {
  if (!itemDataArrived(currentItem())) {
    // The members stay those of m_station, shown greyed until the station's data has come.
    m_awaiting = true;
    setDataControlsEnabled(false);
    return true;
  }
  m_awaiting = false;
  setDataControlsEnabled(true);
  FieldPage::OnSetActive();
  m_station = loadedItem() + 1;
  return true;
}

void StationPage::UndoChanges() {
  SetModified(false);
  OnSetActive();
  if (!m_awaiting) markClean();
}

bool StationPage::StoreToDatabase() {
  if (m_awaiting) return true;
  return FieldPage::StoreToDatabase();
}

bool StationPage::differsFromTables() {
  if (!holdsEdits()) return false;
  for (const PageField& f : fields())
    for (int i = 0; i < f.count; ++i)
      if (!f.displayOnly && fieldEdited(f.controlId(i), i)) return true;
  return false;
}

std::vector<int> StationPage::dataControls() const {
  std::vector<int> ids;
  for (const PageField& f : fields())
    for (int i = 0; i < f.count; ++i) {
      if (f.kind == FieldKind::Radio) {
        for (int b = 0; b < f.buttons; ++b) ids.push_back(f.buttonId(i, b));
      } else {
        ids.push_back(f.controlId(i));
      }
    }
  return ids;
}

void StationPage::setDataControlsEnabled(bool enabled) {
  if (!hasWindow()) return;
  for (int id : dataControls())
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(enabled);
}

void StationPage::requestStationData(int port) {
  // The port before the flags: the thread reads the port once it sees them.
  g_port_request_index = port;
  g_port_request = 1;
  g_send_requested = 1;
  g_group_waiting[qx::core::WAITING_STATIONS] = 1;
  setDataControlsEnabled(false);
}

bool StationPage::leaveStation() {
  if (!hasWindow() || m_awaiting) return true;
  if (!runFocusedFieldCheck(window())) return false;
  if (!UpdateData(true)) return false;
  if (!keepChangesOnNavigation(differsFromTables())) {
    // No, or nothing to keep: the next load shows the tables.
    SetModified(false);
    return true;
  }
  return StoreToDatabase();
}

void StationPage::showStation(int station) {
  g_current_station = station;
  if (online())
    for ([[maybe_unused]] int program :
         qx::core::stationProgramsMissing(g_change_flags, station, g_system_model))
      requestStationData(station - 1);
  OnSetActive();
}

bool StationPage::OnFirst(int) {
  if (!leaveStation()) return false;
  showStation(1);
  return true;
}

bool StationPage::OnNext(int station) {
  if (!leaveStation()) return false;
  showStation(currentNextStation(station));
  return true;
}

bool StationPage::OnPrev(int station) {
  if (!leaveStation()) return false;
  showStation(currentPrevStation(station));
  return true;
}

bool StationPage::OnGoto(int station) {
  if (!leaveStation()) return false;
  // Cancel: the page stays as it is and the workspace keeps its station.
  if (const auto chosen = chooseGotoStation(station)) showStation(*chosen);
  return true;
}

}  // namespace qx::gui
