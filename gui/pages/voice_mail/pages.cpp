#include "gui/pages/voice_mail/pages.h"

#include "gui/pages/voice_mail/answer_table_pages.h"
#include "gui/pages/voice_mail/dial_action_pages.h"
#include "gui/pages/voice_mail/internal_schedule_pages.h"
#include "gui/pages/voice_mail/master_mailbox_pages.h"
#include "gui/pages/voice_mail/routing_mailbox_pages.h"
#include "gui/pages/voice_mail/vm_options_page.h"
#include "gui/pages/voice_mail/vm_setup_page.h"
#include "gui/pages/voice_mail/vm_trunk_access_page.h"

namespace qx::gui {

void registerVoiceMailPages(PageCatalog& catalog) {
  using C = CommitCall;
  using RR = RestoreRule;
  catalog.addSheet({GROUP_VOICE_MAIL,
                    VM_SYSTEM,
                    ModelSel::Both,
                    5729,
                    C::KillActive,
                    RR::Remembered,
                    {place<VMailSystemSetupPPage>(), place<VMailSystemTrunkLineAccessPPage>()}});
  catalog.addSheet({GROUP_VOICE_MAIL,
                    VM_OPTIONS,
                    ModelSel::Both,
                    5722,
                    C::KillActive,
                    RR::First,
                    {place<VoiceMailConfigPPage>()}});
  catalog.addSheet({GROUP_VOICE_MAIL, VM_MASTER, ModelSel::Both, 5725, C::KillActive,
                    RR::Remembered, masterMailboxPlacements()});
  catalog.addSheet({GROUP_VOICE_MAIL, VM_ROUTING, ModelSel::Both, 5726, C::KillActive,
                    RR::Remembered, routingMailboxPlacements()});
  catalog.addSheet({GROUP_VOICE_MAIL, VM_ANSWER, ModelSel::Both, 5727, C::KillActive,
                    RR::Remembered, answerTablePlacements()});
  catalog.addSheet({GROUP_VOICE_MAIL, VM_ACTION, ModelSel::Both, 5728, C::KillActive,
                    RR::Remembered, dialActionPlacements()});
  addInternalSchedulePages(catalog);
}

}  // namespace qx::gui
