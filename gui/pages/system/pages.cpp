/*
 * Describes the System group's sheets to the page catalog, with one addSheet call per sub-group.
 * Each description joins the sub-group with the models it serves, a number, a commit call, a
 * restore rule and its list of pages. Most lists are written out here, while the trunk group and
 * DID lists come from functions of their own.
 */
#include "gui/pages/system/pages.h"

#include "gui/pages/system/account_codes_page.h"
#include "gui/pages/system/caller_id_code_pages.h"
#include "gui/pages/system/caller_id_options_page.h"
#include "gui/pages/system/cos_grid_pages.h"
#include "gui/pages/system/did_setup_pages.h"
#include "gui/pages/system/options_page.h"
#include "gui/pages/system/pbx_codes_page.h"
#include "gui/pages/system/ring_over_page.h"
#include "gui/pages/system/ring_tone_pages.h"
#include "gui/pages/system/setup_page.h"
#include "gui/pages/system/system_messages_page.h"
#include "gui/pages/system/system_passwords_page.h"
#include "gui/pages/system/timer_pages.h"
#include "gui/pages/system/trunk_group_pages.h"

namespace qx::gui {

void registerSystemPages(PageCatalog& catalog) {
  using C = CommitCall;
  using RR = RestoreRule;
  // The list order is the page order: SystemTenantOptionsPPage stands second here and is the
  // second page of the sheet, so moving an entry moves its page.
  catalog.addSheet({GROUP_SYSTEM,
                    SYSTEM_OPTIONS,
                    ModelSel::Both,
                    5695,
                    C::Store,
                    RR::Remembered,
                    {place<SystemOptionsPPage>(), place<SystemTenantOptionsPPage>(),
                     place<SystemMessagesPPage>(), place<SystemPasswordsPPage>(),
                     place<DistinctiveRingToneAssignmentsPPage>(),
                     place<DistinctiveRingTypeSetupAssignmentsPPage>(),
                     place<SystemPagingOptions>(), place<SystemPBXCodes>()}});
  // ClassOfServicePart1PPageTry2 opens the list and ClassOfServicePart1PPageTry1 closes it. They
  // are two different classes, not one page placed twice.
  catalog.addSheet(
      {GROUP_SYSTEM,
       SYSTEM_COS,
       ModelSel::Both,
       5696,
       C::Store,
       RR::Remembered,
       {place<ClassOfServicePart1PPageTry2>(), place<ClassOfServicePart2aPPageTry1>(),
        place<ClassOfServicePart2bPPageTry1>(), place<ClassOfServicePart3aPPageTry1>(),
        place<ClassOfServicePart3bPPageTry1>(), place<ClassOfServicePart3cPPageTry1>(),
        place<ClassOfServicePart4aPPageTry1>(), place<ClassOfServicePart4bPPageTry1>(),
        place<ClassOfServicePart4cPPageTry1>(), place<ClassOfServicePart1PPageTry1>()}});
  // With a single page in the sheet, RR::First leaves no other page to open on.
  catalog.addSheet({GROUP_SYSTEM,
                    SYSTEM_ACCOUNTS,
                    ModelSel::Both,
                    5698,
                    C::Store,
                    RR::First,
                    {place<SystemVerifiableAccountCodes>()}});
  // The pages come from trunkGroupPlacements(), so one is added or moved there and not in this
  // call.
  catalog.addSheet({GROUP_SYSTEM, SYSTEM_GROUPS, ModelSel::Both, 5699, C::Store, RR::Remembered,
                    trunkGroupPlacements()});
  // The sheet serves both models, but its last three pages are placed for the QX2000 only, which
  // leaves three on the QX1000. The numbers given with the pages run from 15 to 22 and no two
  // pages share one; the third and the last page take two each, so a page with several numbers
  // must list them all.
  catalog.addSheet({GROUP_SYSTEM,
                    SYSTEM_TIMERS,
                    ModelSel::Both,
                    5709,
                    C::Store,
                    RR::UnsentFirst,
                    {placeWithUnsent<SystemTimersPPage>(ModelSel::Both, {15}),
                     placeWithUnsent<TrunkTimersPPage>(ModelSel::Both, {16}),
                     placeWithUnsent<ExtensionTimersPPage>(ModelSel::Both, {17, 18}),
                     placeWithUnsent<TrunkT1E1CombinedTimersDialog>(ModelSel::QX2000, {19}),
                     placeWithUnsent<TrunkT1SeparateTimersDialog>(ModelSel::QX2000, {20}),
                     placeWithUnsent<TrunkT1E1SeparateTimersDialog>(ModelSel::QX2000, {21, 22})}});
  // This sheet and the DID sheet below pass C::KillActive, where the five above pass C::Store; an
  // entry copied from one kind to the other has to change this argument too.
  catalog.addSheet(
      {GROUP_SYSTEM,
       SYSTEM_CALLER_ID,
       ModelSel::Both,
       5712,
       C::KillActive,
       RR::Remembered,
       {place<SystemIDOptionsPPage>(), place<TollRestrictCallerIDHNPAPPage>(),
        place<TollRestrictCallerIDHNPANXXPPage>(), place<TollRestrictCallerIDFNPAPPage>()}});
  // The first DID page marks itself active whenever the sheet is made: it always opens there.
  catalog.addSheet({GROUP_SYSTEM, SYSTEM_DID, ModelSel::Both, 5720, C::KillActive, RR::First,
                    didSetupPlacements()});
}

}  // namespace qx::gui
