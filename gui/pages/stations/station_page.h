#pragma once
// The base every station page moves with: the navigation core (gui/pages/common/item_page.h)
// over the stations. Online, a station counts as there once every program its port fetch brings
// has arrived (core/app/station_fetch.h); the new station comes from navigation_bounds.h (Goto:
// runStationGoto).
//
// A page declares its rows and overrides only what is special: FieldPage's checkPage,
// loadExtra/storeExtra/captureExtra/afterLoad, and ItemPage's differsFromTables (its own members)
// and dataControls (controls that are not rows).
#include <span>

#include "gui/pages/common/item_page.h"

namespace qx::gui {

class StationPage : public ItemPage {
  Q_OBJECT
 public:
  StationPage(int templateId, QString caption, std::span<const FieldRow> fields);
};

}  // namespace qx::gui
