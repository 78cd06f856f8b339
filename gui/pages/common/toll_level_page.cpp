/*
 * Lets one page class serve tables with toll levels and tables without, by handing ItemPage a
 * different set of navigation callbacks at construction. Levels count from 1 in those callbacks
 * and in the workspace's global, but page items and received flags count from 0, so going from
 * level to item subtracts one. The four move handlers run ItemPage's version inside move(), which
 * marks the page as moving meanwhile.
 */
#include "gui/pages/common/toll_level_page.h"

#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {

namespace {

std::optional<int> chooseGotoLevel(int level) {
  // g_goto_entry is read only after the dialog reports success; otherwise no level is chosen.
  if (!runGotoEntry(GotoMode::Level, level, 1, kLastTollLevel)) return std::nullopt;
  return std::clamp(g_goto_entry, 1, kLastTollLevel);
}

// The workspace refuses the toll moves online until every level has arrived: nothing to fetch.
const ItemAxis kLevelAxis{
    PageItem::TollLevel,
    [](int level) { return TollLevelPage::levelDataArrived(level - 1); },
    [](int) {},
    [](int) {},
    [](int level) { g_current_toll_level = level; },
    [](int level) { return level >= kLastTollLevel ? 1 : level + 1; },
    [](int level) { return std::max(1, level - 1); },
    chooseGotoLevel,
};

// The caller-ID tables: one table, never moved over.
const ItemAxis kNoLevels{
    PageItem::None,
    [](int) { return true; },
    [](int) {},
    [](int) {},
    [](int) {},
    [](int) { return 1; },
    [](int) { return 1; },
    [](int) -> std::optional<int> { return 1; },
};

}  // namespace

TollLevelPage::TollLevelPage(int templateId, QString caption, std::span<const FieldRow> fields,
                             bool levels)
    : ItemPage(templateId, std::move(caption), fields, levels ? kLevelAxis : kNoLevels),
      m_levels(levels) {}

bool TollLevelPage::levelDataArrived(int levelIndex) {
  // Offline this answers before the range check, so even index -1 counts as arrived; online it
  // does not.
  if (!qx::session::g_session_control.online()) return true;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(TOLL_LEVEL_COUNT)) return false;
  for (std::size_t program = 0; program < qx::core::TOLL_PROGRAM_COUNT; ++program)
    if (g_toll_level_received.get(program, static_cast<std::size_t>(levelIndex)) != 1) return false;
  return true;
}

int TollLevelPage::currentItem() const {
  // Workspace level 3 gives item 2; 0 and 9 are clamped to levels 1 and 7, giving items 0 and 6.
  return m_levels ? std::clamp(g_current_toll_level.load(), 1, kLastTollLevel) - 1 : 0;
}

bool TollLevelPage::itemDataArrived(int item) const {
  if (!m_levels) return FieldPage::itemDataArrived(item);
  return levelDataArrived(item);
}

template <class Move>
bool TollLevelPage::move(Move&& step) {
  // Without levels the step is never run, and the move still reports success.
  if (!m_levels) return true;
  m_moving = true;
  const bool moved = step();
  // Cleared after a refused move too, so a later activation does not pass for a move.
  m_moving = false;
  return moved;
}

bool TollLevelPage::OnFirst(int level) {
  return move([&] { return ItemPage::OnFirst(level); });
}
bool TollLevelPage::OnNext(int level) {
  return move([&] { return ItemPage::OnNext(level); });
}
bool TollLevelPage::OnPrev(int level) {
  return move([&] { return ItemPage::OnPrev(level); });
}
bool TollLevelPage::OnGoto(int level) {
  return move([&] { return ItemPage::OnGoto(level); });
}

}  // namespace qx::gui
