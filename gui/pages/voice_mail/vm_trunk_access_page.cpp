/*
 * Puts the access grid on the page and ties its lists to the arrival of their program. The grid is
 * built and fitted to g_system_model when the controls are created, and shown again after each
 * load. Activation sets the enabled state before the base class runs its own part.
 */
#include "gui/pages/voice_mail/vm_trunk_access_page.h"

#include <QWidget>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

using namespace qx::core;

namespace {

const AccessGridLayout kGrid{"Trunk Line Access (8003)", "Line Access", kLineAccessItems,
                             lineAccessListId};
const FieldRow kField = accessGridField(kGrid, QX_INT_CELL(db.g_vm_trunk_line_access[c.element]),
                                        QX_FLAG_CELL(f.g_vm_trunk_line_access_modified));

// Received entries are counted from program 8001, so 8003 sits 8003 - 8001 = 2 entries further on.
constexpr int kReceived8003 = RECEIVED_8001 + 2;

}  // namespace

VMailSystemTrunkLineAccessPPage::VMailSystemTrunkLineAccessPPage()
    : FieldPage(IDD, QStringLiteral("Trunk Access"), std::span<const FieldRow>(&kField, 1)) {}

void VMailSystemTrunkLineAccessPPage::CreateControls(QWidget* window) {
  buildAccessGrid(window, kGrid);
  showAccessGridForModel(window, kGrid, g_system_model);
}

bool VMailSystemTrunkLineAccessPPage::OnSetActive() {
  // Offline, or before the window exists, the lists keep the state they have.
  if (hasWindow() && data().online()) {
    // The lists are the program's: they take edits once it has come from the system.
    const bool arrived = g_program_received.get(kReceived8003) == 1;
    for (int t = 0; t < kAccessGridTrunks; ++t)
      if (QWidget* w = GetDlgItem(kGrid.listId(t))) w->setEnabled(arrived);
  }
  return FieldPage::OnSetActive();
}

void VMailSystemTrunkLineAccessPPage::afterLoad() {
  showLoadedAccessGrid(window(), kGrid, g_system_model);
}

}  // namespace qx::gui
