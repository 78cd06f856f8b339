#pragma once
// The base every station page moves with: the navigation core (gui/pages/common/item_page.h)
// over the stations. Online, a station counts as there once every program its port fetch brings
// has arrived (core/database/station_fetch.h); the new station comes from navigation_bounds.h
// (Goto: runStationGoto).
//
// A page declares its rows and overrides only what is special: FieldPage's checkPage,
// loadExtra/storeExtra/captureExtra/afterLoad, and ItemPage's differsFromTables (its own members)
// and dataControls (controls that are not rows).
#include <span>

#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/pages/common/item_page.h"

namespace qx::gui {

// Where a page's Goto may lead: the model's stations, or with the Setup page also the
// voice-mail ports while they are in the navigation.
enum class StationGoto { Stations, StationsAndVoiceMailPorts };

class StationPage : public ItemPage {
  Q_OBJECT
 public:
  // `language`: whether this page's Copy, Swap and Default carry the display language with
  // program 1807 (the pages that show it among their options do).
  StationPage(int templateId, QString caption, std::span<const FieldRow> fields,
              qx::core::StationLanguage language = qx::core::StationLanguage::Stays,
              StationGoto reach = StationGoto::Stations);

  qx::core::StationLanguage displayLanguage() const override { return m_language; }

 private:
  qx::core::StationLanguage m_language;
};

}  // namespace qx::gui
