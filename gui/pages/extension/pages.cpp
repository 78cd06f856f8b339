/*
 * Fills the page catalog with the sheets of the Extension Numbering group: one System sheet for
 * both models, then a Stations and a Trunks sheet for each model. Each entry gives the group,
 * sub-group and model it belongs to, its commit call and restore rule, and its pages in tab order.
 * One further page is added to the catalog without a place in a sheet.
 */
#include "gui/pages/extension/pages.h"

#include "gui/pages/extension/acd_master_data_page.h"
#include "gui/pages/extension/numbering_plan_page.h"
#include "gui/pages/extension/ring_group_page.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/pages/extension/trunk_number_pages.h"

namespace qx::gui {

void registerExtensionNumberingPages(PageCatalog& catalog) {
  using M = ModelSel;
  using C = CommitCall;
  using RR = RestoreRule;
  catalog.addSheet({GROUP_EXT_NUMBERING,
                    EXT_NUM_SYSTEM,
                    M::Both,
                    5707,
                    C::KillActive,
                    RR::Remembered,
                    {place<SystemNumberingPPage>(), place<ACDUCDMasterDataPPage>(),
                     place<ExtensionRingGroupsPPage>()}});
  // The two models share the flags of the tab positions.
  catalog.addSheet(
      {GROUP_EXT_NUMBERING,
       EXT_NUM_STATIONS,
       M::QX1000,
       5715,
       C::KillActive,
       RR::Remembered,
       {placeForModel<ExtensionPortAssignmentsQX1000DigitalPPage>(M::QX1000,
                                                                  "station assignments 1"),
        placeForModel<ExtensionPortAssignmentsPPage4>(M::QX1000, "station assignments 4")},
       "station assignments"});
  // Group and sub-group are those of the entry above, so the model alone tells the two apart. The
  // text "station assignments 4" goes with the second tab there and the fourth here: its digit is
  // not a tab position within the sheet.
  catalog.addSheet(
      {GROUP_EXT_NUMBERING,
       EXT_NUM_STATIONS,
       M::QX2000,
       5700,
       C::KillActive,
       RR::Remembered,
       {placeForModel<ExtensionPortAssignmentsPPage1>(M::QX2000, "station assignments 1"),
        placeForModel<ExtensionPortAssignmentsPPage2>(M::QX2000, "station assignments 2"),
        placeForModel<ExtensionPortAssignmentsPPage3>(M::QX2000, "station assignments 3"),
        placeForModel<ExtensionPortAssignmentsPPage4a>(M::QX2000, "station assignments 4")},
       "station assignments"});
  // This sheet has a single tab, so there is no other one to come back to.
  catalog.addSheet(
      {GROUP_EXT_NUMBERING,
       EXT_NUM_TRUNKS,
       M::QX1000,
       5716,
       C::KillActive,
       RR::First,
       {placeForModel<TrunkPortAssignmentsQX1000PPage>(M::QX1000, "trunk assignments 1")},
       "trunk assignments"});
  catalog.addSheet({GROUP_EXT_NUMBERING,
                    EXT_NUM_TRUNKS,
                    M::QX2000,
                    5701,
                    C::KillActive,
                    RR::Remembered,
                    {placeForModel<TrunkAssignmentsPPage>(M::QX2000, "trunk assignments 1"),
                     placeForModel<TrunkAssignmentsPPage2>(M::QX2000, "trunk assignments 2")},
                    "trunk assignments"});
  // Listed in none of the sheets above, so it is in the catalog but has no tab.
  catalog.addPage<ExtensionPortAssignmentsQX1000AnalogPPage>();
}

}  // namespace qx::gui
