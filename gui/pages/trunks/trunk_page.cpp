#include "gui/pages/trunks/trunk_page.h"

#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {
namespace {

using qx::session::g_session_control;
using qx::session::ItemKind;

// The Trunks group waits for the trunk's data: it is refreshed once they have come.
void requestTrunk(int trunk) {
  g_session_control.requestItem(ItemKind::Trunk, trunk - 1, /*groupWaits=*/true);
}

// Without a fetch of its own: the thread reads the current trunk's missing data as the
// download goes on, and the group waits to show them.
void awaitTrunk(int) { g_session_control.groupWaits(qx::core::WAITING_TRUNKS); }

void makeCurrentTrunk(int trunk) { g_session_control.setCurrentTrunk(trunk); }

std::optional<int> chooseGotoTrunk(int trunk) {
  if (!runGotoEntry(GotoMode::Trunk, trunk, 1, currentLastTrunk())) return std::nullopt;
  return g_goto_entry;
}

// Every move asks about edits, also on a trunk no download marked present: none go unasked.
const ItemAxis kTrunkAxis{
    PageItem::Trunk,
    trunkDataReceived,
    requestTrunk,
    awaitTrunk,
    makeCurrentTrunk,
    [](int trunk) { return std::min(trunk + 1, currentLastTrunk()); },
    [](int trunk) { return std::max(trunk - 1, 1); },
    chooseGotoTrunk,
};

}  // namespace

bool trunkDataReceived(int trunk) {
  if (trunk < 1 || trunk > static_cast<int>(TRUNK_COUNT)) return false;
  for (std::size_t row = 0; row < qx::core::TRUNK_PROGRAM_COUNT; ++row)
    if (g_trunk_received.get(static_cast<long long>(row), trunk - 1) != 1) return false;
  return true;
}

TrunkPage::TrunkPage(int templateId, QString caption, std::span<const FieldRow> fields)
    : ItemPage(templateId, std::move(caption), fields, kTrunkAxis) {}

}  // namespace qx::gui
