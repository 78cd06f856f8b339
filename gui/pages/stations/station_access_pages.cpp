/*
 * Runs three trunk pages with one class: each constructor hands StationAccessPage a grid layout
 * and a field row, and the base builds the grid from the one and lets the field table load and
 * store through the other. The grid is fitted to the system model when it is created and again
 * after each load.
 */
#include "gui/pages/stations/station_access_pages.h"

#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr const char* kRingAssignItems[] = {"Lamp Only", "Ring Day/Night", "Ring Night, Lamp Day",
                                            "Delay Ring Day/Night"};

const AccessGridLayout kLineAccessGrid{"Trunk Line Access (1803)", "Line Access", kLineAccessItems,
                                       lineAccessListId};
const AccessGridLayout kRingAssignGrid{"Trunk Ring Assignments (1805)", "Ring Assignment",
                                       kRingAssignItems, ringAssignListId};

// The table is indexed by trunk first (c.element), then station (c.group). The flag is indexed by
// station alone, so changing trunk 3 or trunk 40 raises the same one.
const FieldRow kLineAccessField = accessGridField(
    kLineAccessGrid, QX_INT_CELL(db.g_station_trunk_line_access[c.element][c.group]),
    QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1803][c.group]));
const FieldRow kRingAssignField = accessGridField(
    kRingAssignGrid, QX_INT_CELL(db.g_station_trunk_ring_assign[c.element][c.group]),
    QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1805][c.group]));

}  // namespace

// The span only views the caller's single row, so rows should be long-lived, as the constants
// above are; the grid layout is copied into m_grid.
StationAccessPage::StationAccessPage(int templateId, QString caption, const AccessGridLayout& grid,
                                     const FieldRow& field, qx::core::StationLanguage language)
    : StationPage(templateId, std::move(caption), std::span<const FieldRow>(&field, 1), language),
      m_grid(grid) {
  // First asks nothing of station 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

void StationAccessPage::CreateControls(QWidget* window) {
  buildAccessGrid(window, m_grid);
  showAccessGridForModel(window, m_grid, g_system_model);
}

// Reads g_system_model anew, not as it was when the controls were made.
void StationAccessPage::afterLoad() { showLoadedAccessGrid(window(), m_grid, g_system_model); }

ExtensionTrunkLineAccessPPage::ExtensionTrunkLineAccessPPage()
    : StationAccessPage(IDD, QStringLiteral("Trunk Access"), kLineAccessGrid, kLineAccessField,
                        qx::core::StationLanguage::TravelsWith1807) {}

ExtensionTrunkRingAssignPPage::ExtensionTrunkRingAssignPPage()
    : StationAccessPage(IDD, QStringLiteral("Ring Assign"), kRingAssignGrid, kRingAssignField,
                        qx::core::StationLanguage::TravelsWith1807) {}

// Shares grid and row with the extension page, but leaves the language at its default, Stays.
VMExtensionTrunkLineAccessPPage::VMExtensionTrunkLineAccessPPage()
    : StationAccessPage(IDD, QStringLiteral("Trunk Access"), kLineAccessGrid, kLineAccessField) {}

}  // namespace qx::gui
