/*
 * Adds the Toll Restriction sheet to the catalog in a single addSheet call. Its list of places
 * alternates the two regions: a United States page, then the Latin America page that takes the
 * same tab position, for six positions in all. The first pair comes from the options pages and the
 * other five from the dial-code table pages.
 */
#include "gui/pages/toll/pages.h"

#include "gui/pages/toll/toll_code_pages.h"
#include "gui/pages/toll/toll_options_pages.h"

namespace qx::gui {

void registerTollRestrictionPages(PageCatalog& catalog) {
  // The two regions share the six tab positions' flags; every region but 0 is Latin America.
  const RegionSel us = RegionSel::UnitedStates;
  const RegionSel la = RegionSel::LatinAmerica;
  // Both places of a pair carry the same string, "toll 0" to "toll 5", so a page added or moved
  // for one region needs the string of its partner.
  catalog.addSheet({GROUP_TOLL_RESTRICTION,
                    0,
                    ModelSel::Both,
                    5710,
                    CommitCall::Store,
                    RestoreRule::Remembered,
                    {placeForRegion<TollRestrictionDialog>(us, "toll 0"),
                     placeForRegion<TollRestrictLASCOptions>(la, "toll 0"),
                     placeForRegion<TollRestrictionEqualAccessPPage>(us, "toll 1"),
                     placeForRegion<TollRestrictLASCLocal>(la, "toll 1"),
                     placeForRegion<TollRestrictionNPATablePPage>(us, "toll 2"),
                     placeForRegion<TollRestrictLASCThreeDigitA>(la, "toll 2"),
                     placeForRegion<TollRestrictionSixDigitAnalysisPPage>(us, "toll 3"),
                     placeForRegion<TollRestrictLASCSixDigitA>(la, "toll 3"),
                     placeForRegion<TollRestrictionNxxTablePPage>(us, "toll 4"),
                     placeForRegion<TollRestrictLASCThreeDigitB>(la, "toll 4"),
                     placeForRegion<TollRestrictionNon1PlusSixDigitPPage>(us, "toll 5"),
                     placeForRegion<TollRestrictLASCSixDigitB>(la, "toll 5")}});
}

}  // namespace qx::gui
