#include "gui/pages/trunks/trunk_page.h"

#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {
namespace {

using qx::session::g_session_control;
using qx::session::ItemKind;

void requestTrunk(int trunk) {
  // The group waits before the request wakes the thread: the fetch refreshes only a group that
  // waits for it.
  g_group_waiting[qx::core::WAITING_TRUNKS] = 1;
  g_session_control.requestItem(ItemKind::Trunk, trunk - 1);
}

// The thread downloads the current trunk's programs: it is woken to look at the new one.
void makeCurrentTrunk(int trunk) {
  g_current_trunk = trunk;
  g_session_control.wake();
}

std::optional<int> chooseGotoTrunk(int trunk) {
  if (!runGotoEntry(GotoMode::Trunk, trunk, 1, currentLastTrunk())) return std::nullopt;
  return g_goto_entry;
}

// Every move asks about edits, also on a trunk no download marked present: none go unasked.
const ItemAxis kTrunkAxis{
    PageItem::Trunk,
    trunkDataReceived,
    requestTrunk,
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
